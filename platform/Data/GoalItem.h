/*
 * Serves one goal row to two readers: the database finds it by id, and the achievements service
 * sees it through a second interface with its own ids, target and progress. Most fields are fixed
 * data, but currentProgress is changed through SetCurrentValue. The target is worked out from text
 * on each call, so it follows testValue without a cached copy.
 */
#pragma once
// One goal (achievement); its id is `id`. It is also the view the achievements service reads
// (the Achievement... operations), whose id is `gameCenterID`.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "engine/Text/NumberParsing.h"
#include "services/Achievements/IAchievementItem.h"

namespace VerrinGamePlatform::Data {

class GoalItem : public Quorrel::Groundwell::Data::IDatabaseRecord,
                 public Quorrel::Achievements::IAchievementItem {
public:
    std::string id;
    int orderIndex = 0;
    int tier = 0;
    std::string name;
    std::string desc;
    std::string testID;
    std::string groupID;
    std::string testType;
    // Text, so it can also hold values that are not numbers. TargetValue turns "25" into 25, while
    // "abc" and "3000000000", which is too large for 32 bits, both give 1. A "0" parses and stays
    // 0.
    std::string testValue;
    std::string reward;
    std::string gameCenterID;
    std::string googlePlayID;
    // The two staging ids are loaded with the row, but the interface methods below do not return
    // them.
    std::string gameCenterIDStaging;
    std::string googlePlayIDStaging;
    bool active = false;
    std::int64_t currentProgress = 0;

    // The database key. It is separate from AchievementID(), so the two must not be swapped in a
    // lookup.
    const std::string& ID() const override { return id; }

    // The achievements service's view.
    const std::string& AchievementID() const override { return gameCenterID; }
    const std::string& GooglePlayID() const override { return googlePlayID; }
    // The same answer for every goal, whatever its target.
    bool IsGoogleIncremental() const override { return false; }
    // testValue as a decimal 32-bit integer; 1 when it is not one.
    int TargetValue() const override { return eng::tryParseInt(testValue).value_or(1); }
    // 64 bits wide, while TargetValue is an int; keep the wider type when comparing or storing
    // progress.
    std::int64_t CurrentValue() const override { return currentProgress; }
    // Overwrites the progress without adding or limiting: with a target of 10, setting 12 stores
    // 12, and a lower value moves it back.
    void SetCurrentValue(std::int64_t value) override { currentProgress = value; }

    template <class = void>
    static void describe(eng::json::Members<GoalItem>& m) {
        m.member("id", &GoalItem::id)
            .member("orderIndex", &GoalItem::orderIndex)
            .member("tier", &GoalItem::tier)
            .member("name", &GoalItem::name)
            .member("desc", &GoalItem::desc)
            .member("testID", &GoalItem::testID)
            .member("groupID", &GoalItem::groupID)
            .member("testType", &GoalItem::testType)
            .member("testValue", &GoalItem::testValue)
            .member("reward", &GoalItem::reward)
            .member("gameCenterID", &GoalItem::gameCenterID)
            .member("googlePlayID", &GoalItem::googlePlayID)
            .member("gameCenterIDStaging", &GoalItem::gameCenterIDStaging)
            .member("googlePlayIDStaging", &GoalItem::googlePlayIDStaging)
            .member("active", &GoalItem::active)
            .member("currentProgress", &GoalItem::currentProgress);
    }
};

}  // namespace VerrinGamePlatform::Data
