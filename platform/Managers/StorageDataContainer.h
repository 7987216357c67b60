#pragma once
// A copy of the butterfly storage: its five counts and, when the storage has a list, its creatures.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Data/EntityDataItem.h"

namespace VerrinGamePlatform::Managers {

class StorageDataContainer {
public:
    std::int32_t ExpRsrcA = 0;
    std::int32_t ExpRsrcB = 0;
    std::int32_t ExpRsrcC = 0;
    std::int32_t GiftedSlots = 0;
    std::int32_t PurchasedSlots = 0;
    std::optional<std::vector<Data::EntityDataItem>> StorageItems;
};

}  // namespace VerrinGamePlatform::Managers
