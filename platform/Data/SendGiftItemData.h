#pragma once
// A gift the player sent; nulls omitted, the recipient under a key of its own.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class SendGiftItemData {
public:
    std::optional<std::string> recipientUserGameID;
    std::int64_t timestamp = 0;
    bool giftOpened = false;

    template <class = void>
    static void describe(eng::json::Members<SendGiftItemData>& m) {
        using R = SendGiftItemData;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("recipient", &R::recipientUserGameID)
            .member("timestamp", &R::timestamp)
            .member("giftOpened", &R::giftOpened);
    }
};

}  // namespace VerrinGamePlatform::Data
