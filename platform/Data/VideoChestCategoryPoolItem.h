#pragma once
// How often a reward kind appears in the video chest. (a row of MiscDictionaries)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiscDictItem.h"

namespace VerrinGamePlatform::Data {

class VideoChestCategoryPoolItem : public MiscDictItem {
public:
    std::string rewardType;
    int frequency = 0;

    template <class = void>
    static void describe(eng::json::Members<VideoChestCategoryPoolItem>& m) {
        m.base<MiscDictItem>()
            .member("rewardType", &VideoChestCategoryPoolItem::rewardType)
            .member("frequency", &VideoChestCategoryPoolItem::frequency);
    }
};

}  // namespace VerrinGamePlatform::Data
