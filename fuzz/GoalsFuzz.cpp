// The goal table (downloaded) and the saved goal bucket through the goals' handlers: the input is the
// table's records as a JSON array, a blank line, then the bucket. Any bytes run without a crash or an
// overflow: every goal kept has a known type and, for a counting type, a whole target; every counter
// read is at least 0; a round of every message the goals listen to moves no status backwards, and a
// claim pays only a goal that was complete and announced, once.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Text/NumberParsing.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/MiniEventInventory.h"
#include "game/Managers/GameGoalsManager.h"
#include "platform/Data/GoalBucket.h"
#include "platform/Data/GoalItem.h"
#include "platform/Enumerations/GoalStatuses.h"
#include "platform/Managers/GoalsManager.h"
#include "platform/Managers/MessagePost.h"

using VerrinGamePlatform::Data::GoalItem;
using VerrinGamePlatform::Enumerations::GoalStatuses;
using VerrinGamePlatform::Managers::GoalsManager;
using VerrinGamePlatform::Managers::MessagePost;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find("\n\n");
    const std::string_view tableText = text.substr(0, split);
    const std::string_view bucketText =
        split == std::string_view::npos ? std::string_view{} : text.substr(split + 2);

    fuzz::MiniEventInventory player(fuzz::miniEventServices(engine).audio);
    player.time.set_Epoch(1'800'000'000);
    std::vector<GoalItem> records;
    (void)eng::json::fromJsonFieldOverwrite(tableText, records);
    // A table this long is no goal table; the handlers' work grows with it.
    if (records.size() > 64) return 0;
    for (const GoalItem& record : records)
        player.reference.GoalData.push_back(std::make_shared<GoalItem>(record));
    (void)eng::json::fromJsonOverwrite(bucketText, *player.inventory.GoalBucketData());

    static const Glissom::Managers::GameGoalsManager game;
    GoalsManager goals;
    goals.Init(player.reference, player.inventory, player.time, nullptr, nullptr);
    goals.msgIDTestIDReflects = game.msgIDTestIDReflects();
    goals.ManualStart(false);

    std::map<std::string, GoalStatuses> before;
    for (const GoalItem& goal : goals.GoalsDetails()) {
        const bool counting =
            goal.testType == "Times_Sum" || goal.testType == "IntValue_Sum" || goal.testType == "IntValue";
        FUZZ_CHECK(counting || goal.testType == "StringValue");
        if (counting) FUZZ_CHECK(eng::tryParseInt(goal.testValue).has_value());
        FUZZ_CHECK(player.inventory.GetCounterOfTestID(goal.testID) >= 0);
        FUZZ_CHECK(goals.GetProcessNum(goal.id) <= goals.GetProcessMax(goal.id));
        before[goal.id] = player.inventory.GetGoalStatus(goal.id);
    }
    for (const auto& [message, test] : game.msgIDTestIDReflects()) {
        MessagePost<>::Instance().Broadcast(message);
        MessagePost<int>::Instance().Broadcast(message, 2147483647);
        MessagePost<int>::Instance().Broadcast(message, -5);
        MessagePost<std::string>::Instance().Broadcast(message, std::string("S001"));
    }
    for (const GoalItem& goal : goals.GoalsDetails()) {
        const GoalStatuses now = player.inventory.GetGoalStatus(goal.id);
        const GoalStatuses was = before[goal.id];
        if (static_cast<int>(was) >= 0 && static_cast<int>(was) <= 3) FUZZ_CHECK(now >= was);
        const bool claimable = now == GoalStatuses::CompletedUnclaimed;
        FUZZ_CHECK(goals.ClaimReward(goal.id) == claimable);
        FUZZ_CHECK(!goals.ClaimReward(goal.id));
    }
    goals.CleanupManager();
    return 0;
}
