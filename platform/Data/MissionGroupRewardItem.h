#pragma once
// The rewards of completing (reward1) and perfecting (reward2) a mission group `id` (a row of
// MissionExtraData).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MissionGroupRewardItem {
public:
    int index = 0;
    int id = 0;
    std::string reward1;
    std::string reward2;

    template <class = void>
    static void describe(eng::json::Members<MissionGroupRewardItem>& m) {
        m.member("index", &MissionGroupRewardItem::index)
            .member("id", &MissionGroupRewardItem::id)
            .member("reward1", &MissionGroupRewardItem::reward1)
            .member("reward2", &MissionGroupRewardItem::reward2);
    }
};

}  // namespace VerrinGamePlatform::Data
