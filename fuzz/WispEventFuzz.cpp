// The wisp mini events' rules over a saved mini-event bucket and downloaded goal rewards: the input's
// first two bytes pick the clock and the presses, its first line (after them) is the misc dictionaries
// as downloaded (their "wispCaptureGoalRewards"), the rest the bucket as the save holds it. The rules
// start (a new or a resumed event), then the mother is claimed, a burst queued and spawned, and every
// kind tapped and paid until goals are reached; nothing throws, the saved state the rules run on is
// mended (five kinds, no negative count, pools of catches and misses only, a bag within one refill) and
// stays so.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/MiniEventInventory.h"
#include "fuzz/WispRules.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/Reference.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/support/WispTables.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
namespace D = VerrinGamePlatform::Data;
using Wisps = M::MiniEventWispSubmanager;

// The saved state as the rules may run on it.
void CheckMended(const D::MiniEventWispData& data, const std::array<int, Wisps::WISP_KIND_COUNT>& bagRow) {
    FUZZ_CHECK(data.WispsInForest.size() == Wisps::WISP_KIND_COUNT);
    for (std::int32_t count : data.WispsInForest) FUZZ_CHECK(count >= 0);
    FUZZ_CHECK(data.videoWisps.value_or(0) >= 0);
    for (const auto& pool : data.WispCapturePools)
        for (std::int32_t outcome : pool) FUZZ_CHECK(outcome == 0 || outcome == 1);
    FUZZ_CHECK(data.wispSpawnPool && data.wispSpawnPool->size() == Wisps::WISP_KIND_COUNT);
    for (std::size_t kind = 0; kind < Wisps::WISP_KIND_COUNT; ++kind)
        FUZZ_CHECK((*data.wispSpawnPool)[kind] >= 0 && (*data.wispSpawnPool)[kind] <= bagRow[kind]);
    FUZZ_CHECK(data.captureGoals && data.captureGoals->size() == Wisps::WISP_KIND_COUNT);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    if (size < 2) return 0;
    auto& [runner, audio] = fuzz::miniEventServices(engine);
    const std::int64_t now = 1767225600 + static_cast<std::int64_t>(data[0]) * 3000;
    const std::uint8_t presses = data[1];
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t split = std::min(rest.find('\n'), rest.size());
    const std::string_view goalRewards = rest.substr(0, split);
    const std::string_view saved = split < rest.size() ? rest.substr(split + 1) : std::string_view();

    fuzz::MiniEventInventory player(audio);
    player.time.SetEpoch(now);
    test::FillWispTables(player.reference, player.misc);
    D::MiscDictionaries downloaded;
    if (eng::json::fromJsonOverwrite(goalRewards, downloaded))
        player.misc.miscDict->wispCaptureGoalRewards = downloaded.wispCaptureGoalRewards;
    (void)eng::json::fromJsonOverwrite(saved, player.save.miniEventTarsuBucket);
    D::MiniEventTarsuBucket& bucket = player.save.miniEventTarsuBucket;
    if (!bucket.activeMiniEvent) {
        bucket.activeMiniEvent = std::make_shared<D::MiniEventData>();
        bucket.activeMiniEvent->id = "wisps";
        bucket.activeMiniEvent->startTime = now - 10;
        bucket.activeMiniEvent->endTime = now + 86400;
        bucket.activeMiniEvent->type =
            (presses & 2) != 0 ? D::MiniEventType::Customer : D::MiniEventType::Capture;
    }

    {
        fuzz::WispRules rules(player, runner);
        Wisps& wisps = rules.wisps;
        const int& made = rules.made;
        wisps.InitEvent((presses & 1) != 0);
        FUZZ_CHECK(wisps.Active);
        const auto bagRow = wisps.GetWispConfigArray("spawnPool");
        CheckMended(bucket.wispData, bagRow);
        FUZZ_CHECK(made == wisps.GetWispsInForestCount());

        wisps.HurryMother();
        wisps.ClaimWispMother();
        wisps.QueueWisps(presses >> 4);
        wisps.SpawnQueuedWisps(eng::Vector3{0.0f, 0.0f, -75.0f});
        FUZZ_CHECK(wisps.QueuedWisps().empty());
        for (int round = 0; round < 12; ++round)
            for (int kind = 0; kind < Wisps::WISP_KIND_COUNT; ++kind) {
                (void)wisps.TryCaptureWisp(kind);
                wisps.RewardWisp(wisps.WispIDs[static_cast<std::size_t>(kind)], true);
                wisps.RemoveWisp(wisps.WispIDs[static_cast<std::size_t>(kind)], (presses & 4) != 0);
            }
        CheckMended(bucket.wispData, bagRow);
        for (int kind = 0; kind < Wisps::WISP_KIND_COUNT; ++kind)
            if (const D::MiniEventCaptureGoalData* goal = wisps.GetCaptureGoalData(kind))
                FUZZ_CHECK(goal->progress.value_or(0) < goal->target.value_or(0) ||
                           goal->target.value_or(0) <= 0);
    }
    engine.tick(1.0 / 60.0);
    return 0;
}
