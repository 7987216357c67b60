/*
 * Plain data row that the JSON layer fills through describe, with no logic of its own.
 */
#pragma once
// A reward of the video chest's pool. (a row of MiscDictionaries)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiscDictItem.h"

namespace VerrinGamePlatform::Data {

class VideoChestRewardItem : public MiscDictItem {
public:
    std::string rewardID;
    // Remains 0 when nothing is read into it.
    int quantity = 0;
    std::string rewardType;

    template <class = void>
    static void describe(eng::json::Members<VideoChestRewardItem>& m) {
        // Takes in the keys of MiscDictItem first, then adds its own. The strings are the names
        // used in the data, so changing one stops existing rows from filling that field.
        m.base<MiscDictItem>()
            .member("rewardID", &VideoChestRewardItem::rewardID)
            .member("quantity", &VideoChestRewardItem::quantity)
            .member("rewardType", &VideoChestRewardItem::rewardType);
    }
};

}  // namespace VerrinGamePlatform::Data
