// The wisp mini events' rules under a running Capture (or Customer) event on the manual clock: the
// capture pools and the forced catch, the spawn bag and its bursts, the video wisp, the spawn points on
// the camera's view, the garden rebuilt from the save, the rewards of a catch, the capture goals and
// their rewards across a kill, the mother's cooldown, and the saved and downloaded data read as outside
// input. Wisps are recorded by a stand-in creation function of the entity registry.
#include "platform/Managers/MiniEventWispSubmanager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera/Camera.h"
#include "engine/Random/Rng.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/RandomManager.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/MiniEventFixture.h"
#include "tests/support/WispTables.h"

namespace {

using VerrinGamePlatform::Data::MiniEventCaptureGoalData;
using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Managers::BuffManager;
using VerrinGamePlatform::Managers::MiniEventWispSubmanager;
using VerrinGamePlatform::Managers::RandomManager;
using WispSpawn = MiniEventWispSubmanager::WispSpawn;

// A wisp in the garden as the rules made it; its death is recorded.
class RecordedWisp : public GameEntity {
public:
    // Set when the rules let the wisp die. The object itself is not destroyed by that, so Live()
    // has to look at this flag as well.
    bool dying = false;
    void StartDeath(GameEntity*, int) override { dying = true; }
};

// Runs the real manager and rules over a save, a clock and tables that the test controls. The made
// wisps are recorded, so a test can compare the garden on show with the counts in the save.
class MiniEventWispTest : public test::MiniEventFixture {
protected:
    MiniEventWispTest() {
        setMisc({{"miniEvntUnlckScr", "0"}});
        test::FillWispTables(reference, misc);
        accounts.userGameID = 1000;
        random.Init(*inventory, accounts);
        // The function registers the wisp with the registry, as the rules expect of a created
        // entity, and also keeps a reference for the test. It captures the fixture, whose lists it
        // fills.
        registry.AddEntityCreationFunc("wispBaby", [this](VerrinGamePlatform::Data::EntityDataItem& data) {
            auto& wisp = engine.createObject("wisp").addComponent<RecordedWisp>();
            wisp.data = data;
            registry.AddEntityToEntityList(wisp);
            wisps.emplace_back(wisp);
            return &wisp;
        });
        MakeRules();
    }

    // Init receives the buff manager as a plain pointer, read at this moment. A test that creates
    // the buffs later has to call this again, or the rules keep the null from the constructor.
    void MakeRules() {
        rules = std::make_unique<MiniEventWispSubmanager>();
        rules->Init(*manager, misc, reference, *inventory, time, &dialogs, nullptr, buffs.get(), registry,
                    nullptr, nullptr, nullptr, random);
    }

    // A running event of the type that began `ago` seconds ago, started by the manager.
    void StartEvent(MiniEventType type = MiniEventType::Capture, std::int64_t ago = 10) {
        // The event begins before the clock's T0 and ends 14 days after it, so it is running
        // throughout these tests.
        Item("wisps", T0 - ago, T0 + 14 * DaySeconds, type);
        manager->ManualStart(false);
    }

    // The game ends and starts again over the same save (or over the saved text given).
    void RestartGame(const std::string& savedText = {}) {
        // The old manager is cleaned up while the rules still exist, and the rules are dropped
        // after that.
        manager->CleanupManager();
        rules.reset();
        Frame();
        // The text is loaded after the old game is torn down, so nothing its cleanup writes can
        // get into the restored save, and before the new manager is made, so that one starts from
        // it.
        if (!savedText.empty()) save.FromJsonOverwrite(savedText);
        // Forgets the wisps of the old game, so that Live() counts just those the new one creates.
        wisps.clear();
        manager = Made();
        MakeRules();
        manager->ManualStart(false);
    }

    void Frame() { engine.tickFrames(1, 1.0 / 60.0); }

    std::vector<RecordedWisp*> Live() const {
        // A wisp can be gone in two ways: the object was destroyed and its reference yields null,
        // or its death was started and the flag is set. Neither counts as live.
        std::vector<RecordedWisp*> live;
        for (const auto& wisp : wisps)
            if (RecordedWisp* still = wisp.get(); still != nullptr && !still->dying) live.push_back(still);
        return live;
    }
    std::map<std::string, int> LiveBySpecies() const {
        std::map<std::string, int> bySpecies;
        // A wisp without a species is counted under an empty key instead of being skipped, so it
        // makes a comparison with an expected map fail.
        for (RecordedWisp* wisp : Live()) ++bySpecies[wisp->data.speciesIdentifier.value_or("")];
        return bySpecies;
    }
    auto& wispData() { return bucket().wispData; }
    std::vector<int> Counts() { return {wispData().WispsInForest.begin(), wispData().WispsInForest.end()}; }
    int Points() { return bucket().rewardData.playerPoints.value_or(0); }

    // A wisp points buff of the multiplier, active for a day.
    void WispBuff(const std::string& multiplier) {
        // To be called before MakeRules(), since this replaces the buff manager that the rules are
        // given.
        auto buff = std::make_shared<VerrinGamePlatform::Data::BuffItem>();
        buff->id = "B_MINIEVENT_POINTS_WISP";
        buff->multipliers = "multMiniEventPoints:" + multiplier;
        // Called by hand because the item is built in code and not read from serialized data.
        buff->OnAfterDeserialize();
        table<VerrinGamePlatform::Data::BuffItem>().items.push_back(buff);
        // The reference data is started again with the new item in its table, and the wisp tables
        // are filled once more after it, before the buff manager reads them.
        reference.ManualStart();
        test::FillWispTables(reference, misc);
        buffs = std::make_unique<BuffManager>();
        buffs->Init(time, reference, inventory.get(), build, settings);
        buffs->ManualStart();
        // The saved value is the time at which the buff ends, one day after T0.
        save.buffBucket.buffs["B_MINIEVENT_POINTS_WISP"] = T0 + DaySeconds;
    }

    // Members are destroyed in reverse order, so the rules go before the buff manager and the
    // random manager they were given.
    test::FakeAccountProvider accounts;
    RandomManager random;
    std::unique_ptr<BuffManager> buffs;
    std::unique_ptr<MiniEventWispSubmanager> rules;
    std::vector<eng::Ref<RecordedWisp>> wisps;
};

// ---- Capture pools ----

TEST_F(MiniEventWispTest, APoolHoldsTheChanceInTenthsTruncatedAndIsSaved) {
    struct Case {
        int chance;
        int catches;
    };
    // Ten entries, the chance divided by ten and cut: 35 gives 3 catches, 9 gives none, and 150 is
    // held at 10 because the pool has no more places.
    const Case cases[] = {{35, 3}, {100, 10}, {150, 10}, {0, 0}, {9, 0}, {60, 6}};
    StartEvent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chance);
        test::SetWispRow(reference, "captureChances", {c.chance, 45, 30, 20, 10});
        // The event is set up again over the changed row and the saved pool is emptied, so the
        // next request has to draw a pool with the new chance.
        rules->InitEvent(false);
        wispData().WispCapturePools[0].clear();
        const auto& pool = rules->GetWispCaptureChancePool(0);
        ASSERT_EQ(pool.size(), 10u);
        EXPECT_EQ(std::count(pool.begin(), pool.end(), 1), c.catches);
        EXPECT_EQ(std::count(pool.begin(), pool.end(), 0), 10 - c.catches);
        // The same address, not just equal contents: what an attempt takes from this pool is taken
        // from the saved data.
        EXPECT_EQ(&pool, &wispData().WispCapturePools[0]) << "kept in the save";
    }
}

TEST_F(MiniEventWispTest, ANewEventsFirstAttemptsFollowTheScriptEvenAtAChanceOfZero) {
    // With a chance of zero a drawn pool holds no catch, so the early catches below can come only
    // from the script.
    test::SetWispRow(reference, "captureChances", {0, 0, 0, 0, 0});
    StartEvent();
    // One row per kind. The script holds misses too: the fourth attempt at kind 1 and the second
    // at kind 4 fail.
    const std::vector<std::vector<bool>> expected = {
        {true, true, true, true}, {true, true, true, false}, {true, true}, {true, true}, {true, false}};
    for (int kind = 0; kind < 5; ++kind) {
        SCOPED_TRACE(kind);
        std::vector<bool> outcomes;
        for (std::size_t i = 0; i < expected[static_cast<std::size_t>(kind)].size(); ++i)
            outcomes.push_back(rules->TryCaptureWisp(kind));
        EXPECT_EQ(outcomes, expected[static_cast<std::size_t>(kind)]);
    }
}

TEST_F(MiniEventWispTest, AtAChanceOfZeroEveryFourthAttemptCatchesCountedOverAllKinds) {
    test::SetWispRow(reference, "captureChances", {0, 0, 0, 0, 0});
    StartEvent(MiniEventType::Capture);
    // A new event's pools hold the scripted outcomes. Emptying them makes the attempts draw from
    // the zero chance instead.
    wispData().WispCapturePools.clear();
    // Misses on different kinds count together; the fourth failing draw in a row is a catch.
    const int kinds[] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1};
    std::vector<bool> outcomes;
    for (int kind : kinds) outcomes.push_back(rules->TryCaptureWisp(kind));
    // The attempts on kinds 0, 1 and 2 miss and the fourth, on kind 3, is turned into a catch,
    // which sets the count back. The same happens at the eighth and twelfth attempts.
    EXPECT_EQ(outcomes, (std::vector<bool>{false, false, false, true, false, false, false, true, false, false,
                                           false, true}));
    // The counter is not saved: a restart starts it again.
    rules->TryCaptureWisp(0);
    RestartGame();
    // The miss just before the restart had raised the count to 1, so 0 here shows that it was not
    // carried over.
    EXPECT_EQ(rules->MissesInARow(), 0);
}

// ---- The spawn bag and bursts ----

TEST_F(MiniEventWispTest, ABagOfThreeAndOneYieldsFourThenRefillsAndABurstCanSpanARefill) {
    test::SetWispRow(reference, "spawnPool", {3, 1, 0, 0, 0});
    StartEvent();
    // The row gives a number for each kind and the bag is that row spread out: three of kind 0 and
    // one of kind 1.
    ASSERT_EQ(rules->CurrentWispSpawnPool(), (std::vector<int>{0, 0, 0, 1}));
    std::vector<int> kinds;
    for (int i = 0; i < 4; ++i) kinds.push_back(rules->GetWispFromSpawnPool()->Type);
    // The draw order is random, so just the contents are compared.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 0, 1}));
    // The saved counts are full again right after the fourth draw; the refill does not wait for a
    // fifth.
    EXPECT_EQ(*wispData().wispSpawnPool, (std::vector<std::int32_t>{3, 1, 0, 0, 0})) << "refilled at once";
    EXPECT_EQ(rules->CurrentWispSpawnPool().size(), 4u);

    // Six draws: the rest of one bag and the start of the next.
    rules->GetWispFromSpawnPool();
    const auto burst = rules->GenerateWispSpawnList(6);
    ASSERT_EQ(burst.size(), 6u);
    const auto commons =
        std::count_if(burst.begin(), burst.end(), [](const WispSpawn& s) { return s.Type == 0; });
    EXPECT_GE(commons, 4);
    EXPECT_LE(commons, 5);
}

TEST_F(MiniEventWispTest, TheSamePlayerAndBurstCounterDrawTheSameBurst) {
    StartEvent();
    // Taken before the burst, so the restart goes back to the same burst counter and bag and has
    // no queued wisps from the first run.
    const std::string before = save.ToJson();
    rules->QueueWisps(4);
    // A copy, since the rules that own the queue are destroyed by the restart.
    const auto first = rules->QueuedWisps();
    RestartGame(before);
    rules->QueueWisps(4);
    ASSERT_EQ(rules->QueuedWisps().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(rules->QueuedWisps()[i].Type, first[i].Type);
}

TEST_F(MiniEventWispTest, AnEmptyBagWithAnAllZeroRowRefusesTheDrawLoggedWithoutLooping) {
    test::SetWispRow(reference, "spawnPool", {0, 0, 0, 0, 0});
    StartEvent();
    // An all-zero row is still a row: the event runs, and it is the draw that comes back
    // empty-handed.
    EXPECT_TRUE(rules->Active);
    // The claim finds nothing to draw. The queue stays empty and the garden count must not rise
    // for wisps that never came.
    rules->ClaimWispMother();
    EXPECT_TRUE(rules->QueuedWisps().empty());
    EXPECT_EQ(rules->GetWispsInForestCount(), 0);
    EXPECT_TRUE(capture.contains("the \"spawnPool\" row holds no wisp"));
}

TEST_F(MiniEventWispTest, AQueuedBurstIsCountedAtOnceAndSpawnedFromTheViewsEdges) {
    auto& cameraObject = engine.createObject("camera");
    auto& camera = cameraObject.addComponent<eng::Camera>();
    camera.setAspect(1.0f);
    camera.setPosition({0.0f, 0.0f, -10.0f});
    StartEvent();
    // Both corners are taken 10 units in front of the camera, so the expected edges come from the
    // same view the wisps fly in from.
    const eng::Vector3 bottomLeft = camera.viewportToWorldPoint({0.0f, 0.0f, 10.0f});
    const eng::Vector3 topRight = camera.viewportToWorldPoint({1.0f, 1.0f, 10.0f});
    struct Case {
        const char* side;
        // The number handed to the random source to choose the side: 10 leads to the left edge, 70
        // to the top and bottom edges.
        int sideDraw;
    };
    for (const Case& c : {Case{"horizontal", 10}, Case{"vertical", 70}}) {
        SCOPED_TRACE(c.side);
        // Only the test's records are dropped. The five wisps of the first round stay counted in
        // the garden, which is why the second round expects 5 queued + 5 = 10.
        wisps.clear();
        rules->QueueWisps(5);
        EXPECT_EQ(rules->GetWispsInForestCount(),
                  static_cast<int>(rules->QueuedWisps().size()) + (std::string(c.side) == "vertical" ? 5 : 0))
            << "counted before it shows";
        rng.queueInt(c.sideDraw);
        rules->SpawnQueuedWisps();
        EXPECT_TRUE(rules->QueuedWisps().empty());
        ASSERT_EQ(wisps.size(), 5u);
        // Along the top and bottom, five wisps split into 5 / 2 = 2 above (indexes 0 and 1) and 3
        // below. The lower limits allow one unit beyond the corner.
        for (std::size_t i = 0; i < wisps.size(); ++i) {
            const auto pos = wisps[i].get()->data.GetPos();
            EXPECT_TRUE(wisps[i].get()->maturing) << "born: it flies in";
            if (std::string(c.side) == "horizontal") {
                EXPECT_FLOAT_EQ(pos[0], bottomLeft.x);
                EXPECT_LE(pos[1], topRight.y);
                EXPECT_GE(pos[1], bottomLeft.y - 1.0f);
            } else {
                // The first half (rounded down) along the top, the rest along the bottom.
                EXPECT_FLOAT_EQ(pos[1], i < 2 ? topRight.y : bottomLeft.y);
                EXPECT_LE(pos[0], topRight.x);
                EXPECT_GE(pos[0], bottomLeft.x - 1.0f);
            }
        }
    }
}

// ---- The video wisp ----

TEST_F(MiniEventWispTest, TheVideoFlagGoesToTheRarestEligibleSpawn) {
    StartEvent();
    struct Case {
        const char* what;
        std::vector<int> kinds;
        int flaggedKind;
    };
    // In the first row the rarest kind is neither first nor last, so its place in the burst cannot
    // explain the flag. Kinds 0 and 1 never get it, even when nothing else is there.
    const Case cases[] = {
        {"the rarest eligible", {0, 2, 4, 3}, 4},
        {"only the eligible", {0, 1, 2}, 2},
        {"none eligible", {0, 1, 1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<WispSpawn> spawns;
        for (int kind : c.kinds) spawns.push_back({kind, false});
        rules->TryAssignRandomWispSpawnAsVideoEligible(spawns);
        const auto flagged =
            std::count_if(spawns.begin(), spawns.end(), [](const WispSpawn& s) { return s.Video; });
        // One spawn at most carries the flag; with no eligible kind it is not handed to a lesser
        // one.
        EXPECT_EQ(flagged, c.flaggedKind < 0 ? 0 : 1);
        for (const WispSpawn& s : spawns)
            if (s.Video) {
                EXPECT_EQ(s.Type, c.flaggedKind);
            }
    }
}

TEST_F(MiniEventWispTest, ARestartRecreatesTheGardenWithTheVideoFlagOnTheHighestEligibleKind) {
    StartEvent();
    // One wisp of kind 0 and one of kind 3, with one video wisp saved. The save keeps just the
    // number of video wisps, so the start has to choose again which one it is.
    wispData().WispsInForest = {1, 0, 0, 1, 0};
    wispData().videoWisps = 1;
    RestartGame();
    ASSERT_EQ(Live().size(), 2u);
    // Species are numbered from one, the kinds from zero: kind 3 is "04".
    EXPECT_EQ(LiveBySpecies(), (std::map<std::string, int>{{"01", 1}, {"04", 1}}));
    for (RecordedWisp* wisp : Live()) {
        // The video flag travels in the entity's fuse level, 1 for the flagged wisp and 0 for the
        // others.
        EXPECT_EQ(wisp->data.fuseLevel, wisp->data.speciesIdentifier == "04" ? 1 : 0);
        EXPECT_FALSE(wisp->maturing) << "restored in place";
        EXPECT_FLOAT_EQ(wisp->data.GetPos()[2], MiniEventWispSubmanager::WISP_SPAWN_Z);
    }
    EXPECT_EQ(rules->GetVideoWispCount(), 1);

    // A saved video wisp with no eligible kind left in the garden is forgotten.
    wispData().WispsInForest = {2, 0, 0, 0, 0};
    RestartGame();
    EXPECT_EQ(rules->GetVideoWispCount(), 0);
    EXPECT_EQ(Live().size(), 2u);
}

TEST_F(MiniEventWispTest, ARestartWithAQueuedBurstBuildsItInTheGardenOnce) {
    StartEvent();
    rules->ClaimWispMother();
    // Four wisps are queued, counted in the save but not yet in the garden.
    ASSERT_EQ(rules->QueuedWisps().size(), 4u);
    const std::vector<int> counted = Counts();
    RestartGame();
    // The queue does not survive the restart but the counts do. The garden is rebuilt from them,
    // and because the queue is empty the four are not spawned a second time.
    EXPECT_TRUE(rules->QueuedWisps().empty());
    EXPECT_EQ(Live().size(), 4u);
    EXPECT_EQ(Counts(), counted);
    // Set up again without an end between (a calendar refresh): the same four, not eight.
    rules->InitEvent(false);
    Frame();
    EXPECT_EQ(Live().size(), 4u);
}

// ---- Rewards of a catch ----

TEST_F(MiniEventWispTest, ACatchPaysPointsWithTheBuffRoundedUpOrOrderItemsAndCountsTowardTheGoal) {
    WispBuff("1.5");
    // The rules made by the constructor were given no buff manager, so they are made again now
    // that there is one.
    MakeRules();
    StartEvent(MiniEventType::Capture);
    EXPECT_EQ(rules->GetWispPointsValue(0), (std::pair<int, int>{10, 5}));
    EXPECT_EQ(rules->GetWispPointsValue(4), (std::pair<int, int>{160, 80}));
    rules->RewardWisp("01", true);
    // 10 points at 1.5 make 15.
    EXPECT_EQ(Points(), 15);
    EXPECT_EQ(rules->GetCaptureGoalData(0)->progress, 1);
    rules->RewardWisp("02", false);
    // Kind 1 is worth 20 points, 30 with the buff. They are paid even when the catch does not
    // count toward the goal.
    EXPECT_EQ(Points(), 15 + 30);
    EXPECT_EQ(rules->GetCaptureGoalData(1)->progress, 0) << "a catch that does not count";
    rules->RewardWisp("07", true);
    EXPECT_EQ(Points(), 45) << "an unknown wisp pays nothing";
}

TEST_F(MiniEventWispTest, ACustomerCatchPaysOrderItemsOfItsTierAndTellsTheSuccess) {
    WispBuff("1.5");
    MakeRules();
    StartEvent(MiniEventType::Customer);
    int told = 0;
    const eng::Connection success = rules->OnWispCaptureSuccess.connect([&told] { ++told; });
    EXPECT_EQ(rules->GetOrderItemCountOnCapture(), 3) << "2 at x1.5";
    rules->RewardWisp("03", true);
    // Species "03" is kind 2, and the order items it pays are of the same tier.
    EXPECT_EQ(rules->GetCountOfOrderItem(2), 3);
    EXPECT_EQ(rules->GetCountOfOrderItem(0), 0);
    // In a Customer event the catch pays items instead of points, not both.
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(told, 1);
}

TEST_F(MiniEventWispTest, RemovingAWispNeverLowersACountBelowZero) {
    StartEvent();
    wispData().WispsInForest = {1, 0, 0, 0, 0};
    wispData().videoWisps = 1;
    int told = 0;
    const eng::Connection removed = rules->OnRemoveWisp.connect([&told] { ++told; });
    rules->RemoveWisp("01", true);
    // The one wisp and the one video wisp are already gone, so both counts must stop at 0 here.
    rules->RemoveWisp("01", true);
    rules->RemoveWisp("02", false);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(rules->GetVideoWispCount(), 0);
    // The signal is raised for each call, even for the two that had no count left to lower.
    EXPECT_EQ(told, 3);
}

// ---- Capture goals ----

TEST_F(MiniEventWispTest, TheFirstCommonGoalNeedsThreeAndQueuesABurstOfThreeWithoutTouchingTheMother) {
    StartEvent();
    // The claim gives the mother a time stamp and fills the queue, so there is something the
    // goal's burst could wrongly change.
    rules->ClaimWispMother();
    const std::int64_t stamp = *wispData().motherTimestamp;
    const auto queued = rules->QueuedWisps().size();
    const MiniEventCaptureGoalData* goal = rules->GetCaptureGoalData(0);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->target, 3);
    EXPECT_EQ(goal->reward, "WispBurst_3");
    int claimed = 0;
    const eng::Connection onClaimed = rules->OnCaptureGoalClaimed.connect([&claimed] { ++claimed; });
    // The clock moves on, so a stamp written again by the goal's burst would read T0 + 60 and not
    // the old value.
    time.SetEpoch(T0 + 60);
    rules->RewardWisp("01", true);
    rules->RewardWisp("01", true);
    EXPECT_EQ(rules->QueuedWisps().size(), queued);
    rules->RewardWisp("01", true);
    // The goal's three wisps join those already queued instead of replacing them.
    EXPECT_EQ(rules->QueuedWisps().size(), queued + 3);
    EXPECT_EQ(claimed, 1);
    EXPECT_TRUE(capture.contains("Wisp Capture Goal Reached! [0]"));
    EXPECT_EQ(*wispData().motherTimestamp, stamp) << "the mother's cooldown is not touched";
    // Renewed from the downloaded list, at progress 0.
    goal = rules->GetCaptureGoalData(0);
    // The goal was fetched again because reaching it puts a new one in its place; what was read
    // before describes the old goal.
    EXPECT_EQ(goal->progress, 0);
    EXPECT_EQ(goal->reward, "SC_100");
    EXPECT_GE(*goal->target, 5);
    EXPECT_LE(*goal->target, 8);
}

TEST_F(MiniEventWispTest, AnHCGoalPaysAtOnceAndAStandardBurstGoalQueuesTheBurstSize) {
    StartEvent();
    auto& goals = *wispData().captureGoals;
    // Both goals are one catch from being reached, so each call below pays a single reward.
    goals[2] = MiniEventCaptureGoalData{0, 1, "HC_5"};
    goals[1] = MiniEventCaptureGoalData{0, 1, "WispBurst"};
    const std::int64_t before = hc();
    rules->RewardWisp("03", true);
    EXPECT_EQ(hc(), before + 5);
    EXPECT_TRUE(rules->QueuedWisps().empty()) << "no burst for an item";
    rules->RewardWisp("02", true);
    // "WispBurst" without a number queues four wisps, as many as a claim of the mother, while
    // "WispBurst_3" names its own size.
    EXPECT_EQ(rules->QueuedWisps().size(), 4u);
    EXPECT_EQ(hc(), before + 5) << "paid once";
}

TEST_F(MiniEventWispTest, AGoalsTargetSpansBothEndsAndRepeatsForTheSamePlayerAndCounter) {
    StartEvent();
    const std::string before = save.ToJson();
    std::vector<int> targets;
    // Forty draws over the four values 5 to 8: if they are drawn evenly, a given end is missed
    // about once in 100,000 runs.
    for (int i = 0; i < 40; ++i) targets.push_back(*rules->GenerateCaptureGoal(3)->target);
    EXPECT_EQ(*std::min_element(targets.begin(), targets.end()), 5);
    EXPECT_EQ(*std::max_element(targets.begin(), targets.end()), 8);
    RestartGame(before);
    // The restart restored the text saved before the first draw, so the goal counter runs through
    // the same values and must give the same forty targets in the same order.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(*rules->GenerateCaptureGoal(3)->target, targets[static_cast<std::size_t>(i)]) << i;
}

TEST_F(MiniEventWispTest, AGoalReachedAcrossAKillPaysOnce) {
    StartEvent();
    (*wispData().captureGoals)[2] = MiniEventCaptureGoalData{1, 2, "HC_5"};
    // The goal for kind 2 stands at 1 of 2, so the next catch reaches it.
    const std::int64_t before = hc();
    // One text from just before the catch and one from just after it, the two states a kill can
    // leave behind.
    const std::string beforeTheCatch = save.ToJson();
    rules->RewardWisp("03", true);
    const std::string afterTheCatch = save.ToJson();
    EXPECT_EQ(hc(), before + 5);

    // Killed before the frame's save: neither the progress nor the HC were saved; the catch comes again.
    RestartGame(beforeTheCatch);
    EXPECT_EQ(hc(), before);
    // The progress and the payment go back together. Had just one of them been saved, the goal
    // would pay twice or not at all.
    EXPECT_EQ(rules->GetCaptureGoalData(2)->progress, 1);
    rules->RewardWisp("03", true);
    EXPECT_EQ(hc(), before + 5);

    // Killed after the save: the goal is renewed and paid; nothing pays again at the start.
    RestartGame(afterTheCatch);
    EXPECT_EQ(hc(), before + 5);
    EXPECT_EQ(rules->GetCaptureGoalData(2)->progress, 0);
    EXPECT_EQ(rules->GetCaptureGoalData(2)->reward, "HC_5");
    // The renewed goal offers HC_5 again, so a reward paid twice would show in the balance as
    // another 5.
    rules->RewardWisp("03", true);
    EXPECT_EQ(hc(), before + 5) << "one catch toward the renewed goal pays nothing";
}

// ---- The mother ----

TEST_F(MiniEventWispTest, TheMotherIsReadyAtOnceAndHerCooldownMovesWithHurries) {
    StartEvent();
    // Without a saved stamp the ready time is 0, which lies in the past for the clock, so the
    // first claim needs no wait.
    EXPECT_EQ(rules->GetMotherReadyTimestamp(), 0);
    EXPECT_TRUE(rules->IsMotherReady());
    // There is no cooldown to shorten yet. A stamp written here would start one before the mother
    // was ever claimed.
    rules->HurryMother(1800);
    EXPECT_FALSE(wispData().motherTimestamp.has_value()) << "a video hurry before the first claim";

    int claimed = 0;
    const eng::Connection onClaimed = rules->OnMotherClaimed.connect([&claimed] { ++claimed; });
    rules->ClaimWispMother();
    EXPECT_EQ(*wispData().motherTimestamp, T0);
    EXPECT_EQ(rules->QueuedWisps().size(), 4u);
    EXPECT_EQ(claimed, 1);
    // The clock has not moved, so the cooldown has just begun; a refused claim adds no burst and
    // raises no signal.
    rules->ClaimWispMother();
    EXPECT_EQ(claimed, 1) << "a claim of a mother not ready is refused";
    EXPECT_EQ(rules->QueuedWisps().size(), 4u);

    time.SetEpoch(T0 + 1000);
    rules->HurryMother(1800);
    // The cooldown is 14400 seconds: 1000 have passed and 1800 are taken off by the hurry, which
    // leaves 11600.
    EXPECT_EQ(rules->TimeUntilMotherReady(), 11600);
    // Without an amount the hurry ends the whole cooldown, and the time left reads 0 rather than a
    // negative number.
    rules->HurryMother();
    EXPECT_TRUE(rules->IsMotherReady());
    EXPECT_EQ(rules->TimeUntilMotherReady(), 0);
}

TEST_F(MiniEventWispTest, AScriptedBurstReplacesTheNextClaimsDrawOnlyOnce) {
    StartEvent();
    // Two wisps are scripted where a drawn burst would have four, so the size alone tells which
    // one the claim used.
    rules->OverrideQueuedWisps({4, 4}, false);
    rules->ClaimWispMother();
    ASSERT_EQ(rules->QueuedWisps().size(), 2u);
    EXPECT_EQ(rules->QueuedWisps()[0].Type, 4);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 2}));
    // A burst queued before a scripted claim (a goal's, counted in the garden) stays queued.
    rules->SpawnQueuedWisps(eng::Vector3{});
    // The queue was emptied by the spawn above, so this single wisp stands for a goal's burst
    // waiting when the claim comes.
    rules->QueueWisps(1);
    rules->HurryMother();
    rules->OverrideQueuedWisps({3}, false);
    rules->ClaimWispMother();
    // One waiting and one scripted. The garden count below is 2 spawned + 1 + 1 = 4, so the
    // waiting wisp is counted once.
    EXPECT_EQ(rules->QueuedWisps().size(), 2u);
    EXPECT_EQ(rules->GetWispsInForestCount(), 4);
    rules->SpawnQueuedWisps(eng::Vector3{1.0f, 2.0f, 3.0f});
    rules->HurryMother();
    rules->ClaimWispMother();
    EXPECT_EQ(rules->QueuedWisps().size(), 4u) << "the next claim draws from the bag";
}

// ---- Outside input ----

TEST_F(MiniEventWispTest, SavedWispDataIsReadAsTheRulesCanRunIt) {
    StartEvent();
    // The reference stays good over the restart, as the save object is kept and only the manager
    // and the rules are made again.
    auto& data = wispData();
    data.WispsInForest = {2, -3};
    data.videoWisps = -1;
    // The first pool holds 7, which is neither a catch nor a miss, so the whole pool is emptied.
    // The second is short but valid, as a partly used pool is, and is kept.
    data.WispCapturePools = {{1, 0, 7}, {1}};
    // The negative count becomes 0, and 99 is cut to 3, what the row gives that kind in one
    // refill. The missing kinds are filled in as 0.
    data.wispSpawnPool = std::vector<std::int32_t>{-1, 99};
    // One goal for five kinds: its negative progress is read as 0 and the other four are drawn.
    data.captureGoals = std::vector<MiniEventCaptureGoalData>{{-2, 5, "SC_100"}};
    RestartGame();
    EXPECT_EQ(Counts(), (std::vector<int>{2, 0, 0, 0, 0})) << "padded, the negative count read 0";
    EXPECT_EQ(rules->GetVideoWispCount(), 0);
    ASSERT_EQ(data.WispCapturePools.size(), 5u);
    EXPECT_TRUE(data.WispCapturePools[0].empty()) << "an unknown outcome: drawn again";
    EXPECT_EQ(data.WispCapturePools[1], (std::vector<std::int32_t>{1}));
    EXPECT_EQ(*data.wispSpawnPool, (std::vector<std::int32_t>{0, 3, 0, 0, 0}))
        << "never more than one refill holds";
    ASSERT_EQ(data.captureGoals->size(), 5u);
    EXPECT_EQ((*data.captureGoals)[0].progress, 0);
    EXPECT_NE(rules->GetCaptureGoalData(4), nullptr) << "a missing goal drawn";
    // The garden is built from the mended counts, so the negative entry adds no wisp and takes
    // none away.
    EXPECT_EQ(Live().size(), 2u);
    EXPECT_TRUE(capture.contains("Saved wisp data"));
    EXPECT_TRUE(rules->Active);
}

TEST_F(MiniEventWispTest, ABrokenGoalRewardListLeavesThatKindWithoutAGoalAndTheEventRunsOn) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> rewards;
        const char* logged;
    };
    // Each list is unusable in its own way, and the last two also hold a good entry: one bad entry
    // is enough to leave the kind without a goal.
    const Case cases[] = {
        {"zero weights", {{"HC_5", 0}, {"SC_100", 0}}, "hold no positive weight"},
        {"a malformed item", {{"HC_5", 1}, {"no such item", 1}}, "malformed item"},
        {"a negative weight", {{"HC_5", -1}, {"SC_100", 3}}, "negative weight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new event each time, over goal rewards for three kinds only.
        bucket().Clear();
        settings.Data->settings->platformSettings->Glissom->calendar.clear();
        // The broken list sits between two good ones, which shows that the kinds on either side
        // still get their goals. It is set before the restart, so the new rules start with it.
        test::SetWispGoalRewards(misc, {{{"SC_100", 1}}, c.rewards, {{"HC_5", 1}}});
        RestartGame();
        StartEvent();
        EXPECT_TRUE(rules->Active);
        EXPECT_NE(rules->GetCaptureGoalData(0), nullptr);
        EXPECT_EQ(rules->GetCaptureGoalData(1), nullptr);
        EXPECT_NE(rules->GetCaptureGoalData(2), nullptr);
        EXPECT_EQ(rules->GetCaptureGoalData(3), nullptr) << "a missing kind";
        EXPECT_TRUE(capture.contains(c.logged));
        // A catch of a kind without a goal must pass without trouble and must not bring a goal
        // into being.
        rules->RewardWisp("02", true);
        EXPECT_EQ(rules->GetCaptureGoalData(1), nullptr);
    }
}

TEST_F(MiniEventWispTest, WithoutAConfigurationRowTheRulesDoNotRun) {
    // The row is removed before the event starts, because that is when the rules look for their
    // rows and decide whether to run.
    std::erase_if(reference.MiniEventWispData, [](const auto& row) { return row->id == "videoEligible"; });
    StartEvent();
    EXPECT_FALSE(rules->Active);
    EXPECT_TRUE(capture.contains("The wisp row \"videoEligible\" is missing"));
    EXPECT_TRUE(Live().empty());
}

}  // namespace
