/*
 * Describes one mission as a flat database record whose JSON keys are bound in describe. The
 * record is looked up by its own text id, so no step is needed after reading, unlike
 * MissionExtraData, which has to convert a number first.
 */
#pragma once
// One mission; its id is `id`.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MissionItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    std::string cyclicMissions;
    int groupID = 0;
    int forceCost = 0;
    std::string title;
    int unlockScore = 0;
    float time = 0.0f;
    std::string baseReward;
    int chanceBase = 0;
    // An int, not a bool, so the JSON value is bound as a number.
    int active = 0;
    std::vector<std::string> restrictFlags;
    std::string startDesc;
    std::string endDesc;

    // Returns a reference to the member itself: a change to id shows at once, and the reference
    // lasts only as long as the record.
    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<MissionItem>& m) {
        m.member("id", &MissionItem::id)
            .member("cyclicMissions", &MissionItem::cyclicMissions)
            .member("groupID", &MissionItem::groupID)
            .member("forceCost", &MissionItem::forceCost)
            .member("title", &MissionItem::title)
            .member("unlockScore", &MissionItem::unlockScore)
            .member("time", &MissionItem::time)
            .member("baseReward", &MissionItem::baseReward)
            .member("chanceBase", &MissionItem::chanceBase)
            .member("active", &MissionItem::active)
            .member("restrictFlags", &MissionItem::restrictFlags)
            .member("startDesc", &MissionItem::startDesc)
            .member("endDesc", &MissionItem::endDesc);
    }
};

}  // namespace VerrinGamePlatform::Data
