#pragma once
// One globally limited pack of a calendar event running now: its pack row and what is left of its
// server-wide stock, as read when the calendar was last checked.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/Data/ShopPackItem.h"

namespace VerrinGamePlatform::Managers {

class GlobalPackData {
public:
    std::shared_ptr<Data::ShopPackItem> packInfo;
    // None when the event gives no quantity (the stock is not limited).
    std::optional<std::int32_t> quantityRemaining;
    // Seconds until the event ends, taken when the calendar was read.
    std::int32_t secondsRemaining = 0;
};

}  // namespace VerrinGamePlatform::Managers
