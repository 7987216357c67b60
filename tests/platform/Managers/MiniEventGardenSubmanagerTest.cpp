// The garden mini event's rules under a running garden event on the manual clock: the start, packs and
// their seeds across a restored save, presses that find nothing to use, planting, ripening, harvest,
// fertiliser, buying, the saved garden read as outside input, and the on-plant bonus pool with its
// countdown.
#include "platform/Managers/MiniEventGardenSubmanager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RandomManager.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/GardenTables.h"
#include "tests/support/MiniEventFixture.h"

namespace {

using VerrinGamePlatform::Enumerations::MiniEventPlantBonusTypes;
using VerrinGamePlatform::Enumerations::MiniEventSeedPackTypes;
using VerrinGamePlatform::Managers::MiniEventGardenSubmanager;
using VerrinGamePlatform::Managers::RandomManager;
using Pack = MiniEventSeedPackTypes;
using Bonus = MiniEventPlantBonusTypes;

// Runs the garden rules against a real save, inventory and event manager, with time moved by hand.
// Starting the manager is what makes the rules active. Tests then press buttons through the rules
// object and check the outcome in the saved bucket, the inventory counts or the reported signals.
class MiniEventGardenTest : public test::MiniEventFixture {
protected:
    MiniEventGardenTest() {
        // The account ID is fixed before the random manager receives the accounts, so seeded draws
        // work from the same player in all these tests, whenever the ID is read.
        accounts.userGameID = 1000;
        random.Init(*inventory, accounts);
        test::FillGardenTables(reference, misc);
        SetBonusTuning("[5, 10, 20, 40, 80]", "3", "60");
        // Comes last because the rules are initialised with the tables, the tuning and the random
        // manager, which the lines above fill.
        MakeRules();
    }

    // Replaces the misc values: the bonus tuning (an empty text leaves its key out).
    void SetBonusTuning(const std::string& amounts, const std::string& frequency,
                        const std::string& seconds) {
        // An unlock score of 0 lets the event start for a player without any score; with a higher
        // value the manager would wait for it.
        std::vector<std::pair<std::string, std::string>> values{{"miniEvntUnlckScr", "0"}};
        if (!amounts.empty()) values.emplace_back("GardenEventOnPlantBonusArray", amounts);
        if (!frequency.empty()) values.emplace_back("GardenEventOnPlantNoBonusFrequency", frequency);
        if (!seconds.empty()) values.emplace_back("GardenEventOnPlantBonusDurationSeconds", seconds);
        // The prices are held aside and put back around setMisc, so changing the bonus tuning
        // leaves the cost of packs and fertiliser as it was.
        auto prices = misc.miscDict;
        setMisc(values);
        misc.miscDict = prices;
    }

    // Builds fresh rules over whatever manager and tuning currently point to. Both are handed over
    // here, so replacing either one has no effect on the rules until this runs again.
    void MakeRules() {
        garden = std::make_unique<MiniEventGardenSubmanager>();
        garden->Init(*manager, *tuning, reference, *inventory, time, &dialogs, nullptr, nullptr, registry,
                     &audio, random, &runner, analytics);
    }

    // The game ends and starts again over the same save: new manager, new rules.
    void RestartGame() {
        // The order matters: the old rules go before the manager they were initialised with is
        // replaced, and the new rules exist before the new manager starts, so that the start can
        // activate them. Signal connections and plant views taken from the old rules do not carry
        // over, so a test must connect again.
        manager->CleanupManager();
        garden.reset();
        manager = Made();
        MakeRules();
        manager->ManualStart(false);
    }

    // A garden event starting `ago` seconds before now.
    void StartEvent(std::int64_t ago = 10) {
        // The start lies in the past because an item starting exactly now is not active yet when
        // the manager starts. The end, two weeks ahead, stays out of reach of the times these
        // tests use.
        Item("garden", T0 - ago, T0 + 14 * DaySeconds);
        manager->ManualStart(false);
        ASSERT_TRUE(garden->Active);
    }

    // Puts seeds straight into the inventory, so planting tests know which type they hold without
    // depending on a pack's draw.
    void GiveSeeds(int type, int count) { inventory->MiniEventModifySeed(type, count); }
    void Owns(Pack pack, int count) { garden->SetOwnedSeedPackNum(pack, count); }
    // Returns a copy with the seed type as index, 0 to 4, so a snapshot taken before an action can
    // be compared with one taken after it.
    std::vector<int> OwnedSeeds() const {
        std::vector<int> seeds;
        for (int type = 0; type < 5; ++type) seeds.push_back(garden->GetOwnedSeedNum(type));
        return seeds;
    }
    // Sets the clock to an absolute time and runs no update. Ripeness and cooldowns follow at once
    // because they are worked out when asked for; the bonus countdown needs a step of its own.
    void At(std::int64_t t) { time.SetEpoch(t); }

    // Declared before the random manager and the rules, so it is destroyed after both of them.
    test::FakeAccountProvider accounts;
    RandomManager random;
    // The misc values the rules read.
    VerrinGamePlatform::Managers::MiscManager* tuning = &misc;
    // Hides the base fixture's member of the same name, which records calls in the manager's own
    // tests. Being declared last, the rules are destroyed before the random manager and the base
    // fixture's manager and inventory.
    std::unique_ptr<MiniEventGardenSubmanager> garden;
};

// Two fertilisers are owned beforehand, so the expected 3 shows that the new event adds one to the
// stock instead of setting it. The restart resumes the same saved event and must leave it at 3.
TEST_F(MiniEventGardenTest, ANewEventGivesOneFertiliserAReadyFreePackAndFiveEmptySpotsAndAResumedOneNothing) {
    inventory->MiniEventModifyFertiliser(2);
    StartEvent();
    EXPECT_EQ(garden->GetOwnedFertiliserNum(), 3);
    EXPECT_TRUE(garden->AnyFreePackAvailable());
    // A stamp of 0 means ready now, since no claim has started a cooldown.
    EXPECT_EQ(garden->GetFreePackReadyTimeStamp(), 0);
    EXPECT_EQ(garden->PlantViewDataList().size(), 5u);
    EXPECT_EQ(bucket().gardenData.plantSpotList.size(), 5u);
    EXPECT_TRUE(garden->IsThereAnEmptyPlantSpot());
    EXPECT_EQ(garden->GetNumGrowingPlants() + garden->GetNumReadyPlants(), 0);
    EXPECT_TRUE(garden->AnySeedNews()) << "the free pack is ready";

    RestartGame();
    EXPECT_TRUE(garden->Active);
    EXPECT_EQ(garden->GetOwnedFertiliserNum(), 3);
}

TEST_F(MiniEventGardenTest, WithoutTheTableRowsTheRulesDoNotRunAndEveryPressIsRefused) {
    // The rows are removed before the start because that is when the rules decide whether they can
    // run.
    reference.MiniEventSeedData.clear();
    Item("garden", T0 - 10, T0 + DaySeconds);
    manager->ManualStart(false);
    EXPECT_FALSE(garden->Active);
    EXPECT_TRUE(log.contains("The garden's table rows or prices are missing"));
    // A pack and a seed are in stock, so the refusals below come from the inactive rules and not
    // from having nothing to use. The pack must still be there afterwards.
    Owns(Pack::seedPackA, 1);
    GiveSeeds(0, 1);
    EXPECT_FALSE(garden->OpenPack(Pack::seedPackA));
    EXPECT_FALSE(garden->ClaimFreeSeedPack());
    EXPECT_FALSE(garden->PlantSeedOnSpot(0, 0));
    EXPECT_EQ(garden->GetOwnedSeedPackNum(Pack::seedPackA), 1);
}

// A pack holds three seeds, and only the basic one grows to five during the tutorial. The premium
// case shows that the tutorial flag alone does not change the count.
TEST_F(MiniEventGardenTest, APackYieldsItsSeedCountInAscendingOrderAndTheTutorialsBasicPackFive) {
    StartEvent();
    struct Case {
        const char* name;
        Pack pack;
        bool tutorialing;
        std::size_t seeds;
    };
    const Case cases[] = {
        {"basic", Pack::seedPackA, false, 3},
        {"basic in the tutorial", Pack::seedPackA, true, 5},
        {"premium in the tutorial", Pack::seedPackB, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Owns(c.pack, 1);
        garden->Tutorialing = c.tutorialing;
        // Stock piles up over the cases (3, then 8, then 11 seeds), so each one is measured
        // against its own starting point.
        const std::vector<int> before = OwnedSeeds();
        std::vector<int> reported;
        eng::Connection heard = garden->OnSeedPackOpenedAction.connect(
            [&](Pack, const std::vector<int>& seeds) { reported = seeds; });
        ASSERT_TRUE(garden->OpenPack(c.pack));
        EXPECT_EQ(reported.size(), c.seeds);
        EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
        // Tallies the reported seeds by type and compares that with the growth in stock. A report
        // of {0, 0, 2} gives {2, 0, 1, 0, 0}, so a seed that is reported but not granted, or the
        // reverse, fails here.
        std::vector<int> added(5, 0);
        for (int seed : reported) ++added[static_cast<std::size_t>(seed)];
        for (int type = 0; type < 5; ++type)
            EXPECT_EQ(OwnedSeeds()[type] - before[type], added[static_cast<std::size_t>(type)]);
        EXPECT_EQ(garden->GetOwnedSeedPackNum(c.pack), 0);
    }
}

// The running sums of {55, 25, 12, 6, 2} are 55, 80, 92, 98 and 100, so 54 is the last roll for
// index 0, 55 the first for index 1, and 99 lands on index 4. With {10, 10} a roll of 50 lies
// beyond the sum of 20 and falls back to index 0, as does an empty list.
TEST_F(MiniEventGardenTest, ChanceListsWalkDownFromCommonAndGiveTheirMissingShareToCommon) {
    eng::Rng& rng = eng::Rng::shared();
    struct Case {
        std::vector<int> chances;
        int r;
        int index;
    };
    const Case cases[] = {
        {{55, 25, 12, 6, 2}, 0, 0},  {{55, 25, 12, 6, 2}, 54, 0}, {{55, 25, 12, 6, 2}, 55, 1},
        {{55, 25, 12, 6, 2}, 99, 4}, {{10, 10}, 50, 0},           {{}, 7, 0},
    };
    for (const Case& c : cases) {
        // Queues the roll on the shared generator, so the static function draws exactly this
        // number.
        rng.queueInt(c.r);
        EXPECT_EQ(MiniEventGardenSubmanager::RandomIndexFromChanceList(c.chances), c.index) << c.r;
    }
}

// A restored save gives the same seeds: the pack's draw is seeded from the save and its pack counter,
// which the opening advances in the same save.
TEST_F(MiniEventGardenTest, APackReopenedFromARestoredSaveGivesTheSameSeeds) {
    StartEvent();
    Owns(Pack::seedPackB, 2);
    // Taken with both packs owned and neither opened, so it holds the counter from before the
    // first draw.
    const std::string beforeOpening = save.ToJson();
    std::vector<int> first, second, again;
    // The first report fills first and the next one second. This works because a pack reports at
    // least one seed, so first is no longer empty when the second pack opens.
    eng::Connection heard = garden->OnSeedPackOpenedAction.connect(
        [&](Pack, const std::vector<int>& seeds) { (first.empty() ? first : second) = seeds; });
    ASSERT_TRUE(garden->OpenPack(Pack::seedPackB));
    ASSERT_TRUE(garden->OpenPack(Pack::seedPackB));
    const std::vector<int> ownedAfter = OwnedSeeds();

    // The save is reset before the text is read over it, so a field the text leaves out cannot
    // keep a value from the two openings.
    save.GenerateDefaultState();
    save.FromJsonOverwrite(beforeOpening);
    RestartGame();
    // Other draws in between do not change a pack's seeds.
    for (int i = 0; i < 7; ++i) eng::Rng::shared().range(0, 100);
    eng::Connection heardAgain =
        garden->OnSeedPackOpenedAction.connect([&](Pack, const std::vector<int>& seeds) { again = seeds; });
    ASSERT_TRUE(garden->OpenPack(Pack::seedPackB));
    EXPECT_EQ(again, first);
    ASSERT_TRUE(garden->OpenPack(Pack::seedPackB));
    EXPECT_EQ(again, second);
    EXPECT_EQ(OwnedSeeds(), ownedAfter);
    // Four packs were opened in all, but the restore took the counter back with the rest of the
    // save, so only the two after it count.
    EXPECT_EQ(random.GetCounterValue("MiniEventSeedPackB"), 2);
}

// The second press finds no pack. It must report nothing, grant nothing and leave the draw counter
// at 1; a refused press that advanced the counter would change the seeds of the next pack.
TEST_F(MiniEventGardenTest, ADoublePressOpensOnePack) {
    StartEvent();
    Owns(Pack::seedPackA, 1);
    int openings = 0;
    eng::Connection heard =
        garden->OnSeedPackOpenedAction.connect([&](Pack, const std::vector<int>&) { ++openings; });
    EXPECT_TRUE(garden->OpenPack(Pack::seedPackA));
    const std::vector<int> seeds = OwnedSeeds();
    EXPECT_FALSE(garden->OpenPack(Pack::seedPackA));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(OwnedSeeds(), seeds);
    EXPECT_EQ(bucket().persistentInventory.seedPackA, 0);
    EXPECT_EQ(random.GetCounterValue("MiniEventSeedPackA"), 1);
    EXPECT_EQ(garden->GetOwnedSeedNum(), 3);
}

TEST_F(MiniEventGardenTest, AFreePackClaimedTwiceAddsOne) {
    StartEvent();
    EXPECT_TRUE(garden->ClaimFreeSeedPack());
    EXPECT_FALSE(garden->ClaimFreeSeedPack());
    EXPECT_EQ(garden->GetOwnedSeedPackNum(Pack::seedPackA), 1);
    EXPECT_EQ(bucket().seedData.freePackClaimStamp, T0);
    // The cooldown is 28800 s, eight hours, counted from the claim stamp at T0.
    EXPECT_EQ(garden->GetFreePackLeftSec(), 28800);
    // Ready again once the cooldown is over; a video hurry moves the claim back.
    At(T0 + 28800 - 1800);
    // At T0 + 27000 there are 1800 s of cooldown left. The hurry moves the stamp back far enough
    // for the cooldown to end now, so the next claim succeeds without moving the clock.
    garden->DecrementFreePackLeftSec(MiniEventGardenSubmanager::VIDEO_HURRY_SECONDS);
    EXPECT_TRUE(garden->ClaimFreeSeedPack());
    EXPECT_EQ(garden->GetOwnedSeedPackNum(Pack::seedPackA), 2);
}

// Without a claim there is no stamp to move back. The hurry must not create one, because a stamp
// would put a cooldown on a pack that is ready.
TEST_F(MiniEventGardenTest, AVideoHurryOfAFreePackNeverClaimedLeavesItReady) {
    StartEvent();
    garden->DecrementFreePackLeftSec(1800);
    EXPECT_FALSE(bucket().seedData.freePackClaimStamp.has_value());
    EXPECT_TRUE(garden->AnyFreePackAvailable());
}

// Spot 1 is occupied and another seed of type 2 is in hand, so the spot cases fail because of the
// spot alone. Valid spots and seed types both run from 0 to 4, and the cases try the values just
// outside.
TEST_F(MiniEventGardenTest, PlantingIsRefusedWithNothingChangedForASpotOrSeedItCannotUse) {
    StartEvent();
    GiveSeeds(2, 1);
    ASSERT_TRUE(garden->PlantSeedOnSpot(1, 2));
    GiveSeeds(2, 1);
    struct Case {
        const char* name;
        int spot;
        int seed;
    };
    const Case cases[] = {
        {"a seed not owned", 0, 3}, {"an occupied spot", 1, 2},  {"no such spot", 5, 2},
        {"a negative spot", -1, 2}, {"no such seed type", 0, 5}, {"a negative seed type", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the whole save as text also catches side effects nobody listed, such as a seed
        // taken before the spot was checked.
        const std::string before = save.ToJson();
        EXPECT_FALSE(garden->PlantSeedOnSpot(c.spot, c.seed));
        EXPECT_EQ(save.ToJson(), before);
    }
}

// Seed type 1 grows for 600 s, so at 599 s both the readiness check and the harvest refuse, and at
// 600 s both accept.
TEST_F(MiniEventGardenTest, APlantIsRipeExactlyAtItsGrowTimeAndItsHarvestPaysOnceAndEmptiesTheSpot) {
    StartEvent();
    GiveSeeds(1, 1);
    ASSERT_TRUE(garden->PlantSeedOnSpot(3, 1));
    EXPECT_EQ(garden->GetOwnedSeedNum(1), 0);
    EXPECT_EQ(audio.played.back(), "MiniEvent/MiniEvent_PlantSeed");
    auto& view = garden->PlantViewDataList()[3];
    At(T0 + 599);
    EXPECT_FALSE(garden->IsPlantReady(3));
    EXPECT_FALSE(garden->HarvestSpot(view));
    EXPECT_EQ(garden->GetNumGrowingPlants(), 1);
    At(T0 + 600);
    EXPECT_TRUE(garden->IsPlantReady(3));
    EXPECT_TRUE(garden->AnyTimerEnded());
    // The points are read just before the harvest, so the 20 it pays is measured as a difference.
    const int points = manager->GetPoints(false);
    EXPECT_TRUE(view.TryHarvestAction());
    EXPECT_EQ(manager->GetPoints(false), points + 20);
    EXPECT_EQ(inventory->GetHarvestsByRarity(1), 1);
    // An emptied spot goes back to type 0 and stamp 0. Type 0 is also a real seed, so the type
    // alone cannot tell an empty spot from a planted one.
    EXPECT_EQ(bucket().gardenData.plantSpotList[3].seedType, 0);
    EXPECT_EQ(bucket().gardenData.plantSpotList[3].plantTimeStamp, 0);
    EXPECT_FALSE(garden->IsPlantSpotOccupied(3));
    EXPECT_FALSE(garden->HarvestSpot(view)) << "a second tap pays nothing";
    EXPECT_EQ(manager->GetPoints(false), points + 20);
}

// Type 0 is ripe after 300 s, so at first fertiliser would be wasted and is refused with the stock
// kept. Once type 4 grows beside it, one use moves both stamps back by 1800 s, the ripe plant's
// included: T0 becomes T0 - 1800 and T0 + 300 becomes T0 - 1500.
TEST_F(MiniEventGardenTest, FertiliserIsRefusedWhenNothingGrowsAndMovesEveryPlantBackWhenOneDoes) {
    StartEvent();
    GiveSeeds(0, 1);
    GiveSeeds(4, 1);
    ASSERT_TRUE(garden->PlantSeedOnSpot(0, 0));
    At(T0 + 300);
    EXPECT_FALSE(garden->UseFertiliser()) << "the only plant is ripe";
    EXPECT_EQ(garden->GetOwnedFertiliserNum(), 1);
    ASSERT_TRUE(garden->PlantSeedOnSpot(1, 4));
    EXPECT_TRUE(garden->UseFertiliser());
    EXPECT_EQ(garden->GetOwnedFertiliserNum(), 0);
    EXPECT_EQ(bucket().gardenData.plantSpotList[0].plantTimeStamp, T0 - 1800);
    EXPECT_EQ(bucket().gardenData.plantSpotList[1].plantTimeStamp, T0 + 300 - 1800);
    EXPECT_FALSE(garden->UseFertiliser()) << "none is left";
}

// The slowest plant decides. Type 1 needs 600 s, so at T0 + 481 it has 119 s left while type 0 is
// already ripe. Asked in minutes, 119 s gives 1, rounded down. An empty garden and one long ripe
// both give 0, not a negative time.
TEST_F(MiniEventGardenTest, TheTimeUntilEveryPlantIsReady) {
    StartEvent();
    EXPECT_EQ(garden->TimeLeftUntilAllPlantsReady(true), 0);
    GiveSeeds(0, 1);
    GiveSeeds(1, 1);
    ASSERT_TRUE(garden->PlantSeedOnSpot(0, 1));
    ASSERT_TRUE(garden->PlantSeedOnSpot(1, 0));
    At(T0 + 600 - 119);
    EXPECT_EQ(garden->TimeLeftUntilAllPlantsReady(true), 1);
    EXPECT_EQ(garden->TimeLeftUntilAllPlantsReady(false), 119);
    At(T0 + 5000);
    EXPECT_EQ(garden->TimeLeftUntilAllPlantsReady(false), 0);
}

// With 7 HC the premium pack is out of reach, but fertiliser at 2 is not, which leaves 5. The
// basic pack at 4 then leaves 1.
TEST_F(MiniEventGardenTest, BuyingWithTooLittleHCOpensTheBuyHCDialogAndOtherwiseChargesOnceForOnePack) {
    StartEvent();
    save.playerBucket.Inventory.fb = 7;
    EXPECT_FALSE(garden->ConfirmBuyPack(Pack::seedPackB));
    EXPECT_EQ(dialogs.buyHC, 1);
    EXPECT_TRUE(garden->BuyFertiliser());
    EXPECT_EQ(hc(), 5) << "the fertiliser at 2 HC was bought";

    // Trying to buy checks the balance first: too little HC leads to the buy-HC dialog and no
    // confirmation is opened.
    garden->TryBuyPack(Pack::seedPackB);
    EXPECT_EQ(dialogs.buyHC, 2);
    EXPECT_TRUE(dialogs.opened.empty());
    garden->TryBuyPack(Pack::seedPackA);
    ASSERT_EQ(dialogs.opened.size(), 1u);
    // Nothing is charged until the confirmation's callback runs, so the test calls it as the
    // player's press would.
    dialogs.opened[0].confirm();
    EXPECT_EQ(hc(), 1);
    EXPECT_EQ(garden->GetOwnedSeedPackNum(Pack::seedPackA), 1);
    EXPECT_EQ(EventCount("MiniEventSeedPackBought"), 1);
    const auto& calls = ledgerCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().text, "MiniEventSeedPackBought__ type: seedPackA");
    EXPECT_EQ(calls.back().amount, -4);
}

// The bad values are written before the start, since the rules repair the saved data when they
// take up the event. Spot 2 holds valid data and must come through untouched.
TEST_F(MiniEventGardenTest, SavedGardenDataIsReadAsTheRulesCanRunItAndEachRepairIsLogged) {
    auto& spots = bucket().gardenData.plantSpotList;
    spots.resize(3);
    spots[0].seedType = 7;
    spots[0].plantTimeStamp = T0 - 50;
    spots[1].seedType = -2;
    spots[1].plantTimeStamp = T0 - 50;
    spots[2].seedType = 4;
    spots[2].plantTimeStamp = T0 - 50;
    bucket().seedData.ownedSeedNum = {2, -3};
    bucket().persistentInventory.seedPackA = -1;
    bucket().persistentInventory.seedPackB = -4;
    bucket().harvestData.harvestsByRarity = {-1, 2};
    // Resumed: the saved event is the calendar's.
    inventory->SetActiveMiniEvent(Item("garden", T0 - 100, T0 + DaySeconds));
    manager->ManualStart(false);
    ASSERT_TRUE(garden->Active);
    EXPECT_FALSE(garden->IsPlantSpotOccupied(0));
    EXPECT_FALSE(garden->IsPlantSpotOccupied(1));
    EXPECT_TRUE(garden->IsPlantSpotOccupied(2));
    EXPECT_EQ(OwnedSeeds(), (std::vector<int>{2, 0, 0, 0, 0}));
    EXPECT_EQ(bucket().seedData.ownedSeedNum.size(), 5u);
    EXPECT_EQ(garden->GetOwnedSeedPackNum(), 0);
    EXPECT_EQ(inventory->GetHarvestsByRarity(0), 0);
    int repairs = 0;
    for (const std::string& line : log.lines(eng::LogType::Error))
        repairs += line.find("Saved garden data:") != std::string::npos;
    // Six values are out of range: two seed types on spots, one seed count, two pack counts and
    // one harvest count. Lists that are merely too short are extended without adding to this
    // number.
    EXPECT_EQ(repairs, 6);
    // A pack "repaired" from -1 is still not owned.
    EXPECT_FALSE(garden->OpenPack(Pack::seedPackA));
}

// ---- The on-plant bonus pool ----

class MiniEventGardenBonusTest : public MiniEventGardenTest {
protected:
    // The featured rarities of blocks 0 to count - 1, each read as a fresh start in that block would.
    std::vector<Bonus> FreshStarts(int count) {
        // Reads each block at its middle, for example block 3 at T0 + 210. This relies on an event
        // starting at T0 and blocks of 60 s. The clock and the game are left in the last block, so
        // a caller that goes on must set both again.
        std::vector<Bonus> types;
        for (int block = 0; block < count; ++block) {
            At(T0 + block * 60 + 30);
            RestartGame();
            types.push_back(garden->GetCurrentOnPlantBonusType());
        }
        return types;
    }
};

// A frequency of 3 empties blocks 3, 6 and 9, which leaves nine drawn blocks and one full cycle of
// five to check. A frequency of 0 empties none, giving two full cycles. With -1, none joins the
// five rarities as a sixth entry in the pool.
TEST_F(MiniEventGardenBonusTest,
       EveryCycleOfDrawnBlocksFeaturesEachRarityOnceAndTheFrequencyEmptiesItsBlocks) {
    struct Case {
        const char* frequency;
        std::vector<int> emptied;
        bool noneInPool;
    };
    const Case cases[] = {
        {"3", {3, 6, 9}, false},
        {"0", {}, false},
        {"-1", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        SetBonusTuning("[5, 10, 20, 40, 80]", c.frequency, "60");
        // The calendar and the saved event are cleared, so each case begins a new event under its
        // own frequency instead of resuming the previous one.
        settings.Data->settings->platformSettings->Glissom->calendar.clear();
        bucket().activeMiniEvent.reset();
        Item("garden", T0, T0 + 14 * DaySeconds);
        const std::vector<Bonus> types = FreshStarts(12);
        EXPECT_NE(types[0], Bonus::none) << "block 0 always draws";
        std::vector<Bonus> drawn;
        for (int block = 0; block < 12; ++block) {
            const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), block) != c.emptied.end();
            if (emptied) {
                EXPECT_EQ(types[block], Bonus::none) << block;
            } else {
                drawn.push_back(types[block]);
            }
        }
        if (!c.noneInPool) {
            for (std::size_t cycle = 0; cycle + 5 <= drawn.size(); cycle += 5) {
                std::vector<Bonus> five(drawn.begin() + cycle, drawn.begin() + cycle + 5);
                std::sort(five.begin(), five.end());
                EXPECT_EQ(five, (std::vector<Bonus>{Bonus::common, Bonus::uncommon, Bonus::rare, Bonus::epic,
                                                    Bonus::legendary}));
            }
        } else {
            // Six entries make one cycle here. None sorts after the rarities, so it must be last
            // among the first six once they are sorted.
            std::vector<Bonus> six(drawn.begin(), drawn.begin() + 6);
            std::sort(six.begin(), six.end());
            EXPECT_EQ(six.back(), Bonus::none) << "none is drawn like a rarity";
        }
    }
}

TEST_F(MiniEventGardenBonusTest, ABlockLengthBelowOneSecondGivesTwoHourBlocksAndNoListTurnsThePoolOff) {
    SetBonusTuning("[5, 10, 20, 40, 80]", "3", "0");
    StartEvent();
    EXPECT_EQ(garden->BonusBlockLength(), 7200);
    EXPECT_TRUE(garden->PlantBonusesInitialised());
    // Misc values without the list: the prices only.
    VerrinGamePlatform::Managers::MiscManager untuned;
    untuned.ApplyValues({}, {});
    untuned.miscDict = misc.miscDict;
    // The rules receive the tuning when they are made, so the switch takes effect with the restart
    // below.
    tuning = &untuned;
    RestartGame();
    EXPECT_FALSE(garden->PlantBonusesInitialised());
    EXPECT_EQ(garden->GetCurrentOnPlantBonusType(), Bonus::none);
}

TEST_F(MiniEventGardenBonusTest, ARestartMidBlockKeepsTheRarityAndTheCountdownSeesZeroThenMinusOne) {
    // Block 1 begins now.
    StartEvent(60);
    std::vector<int> told;
    eng::Connection heard = garden->OnPlantBonusTimeUpdated.connect([&](int left) { told.push_back(left); });
    const Bonus first = garden->GetCurrentOnPlantBonusType();
    // The countdown on the shared runner tells the seconds once a second.
    const std::size_t atStart = told.size();
    // Ticking drives the countdown through the runner. The loop below calls the step itself and
    // sets absolute times, so the seconds ticked here do not shift its results.
    Tick(3.0);
    EXPECT_GE(told.size(), atStart + 2);
    // Its steps, one a second on the clock.
    for (int second = 1; second <= 61; ++second) {
        At(T0 + second);
        garden->PlantBonusSlowUpdate();
    }
    ASSERT_GE(told.size(), 3u);
    // 1 s before the boundary, at it, then a second past it; the next step starts the new block.
    EXPECT_EQ(std::vector<int>(told.end() - 2, told.end()), (std::vector<int>{0, -1}));
    // At T0 + 61 the block is over by the clock, but the step that reports -1 does not yet change
    // it. The step at T0 + 62 does, and finds 58 of the new block's 60 s left.
    EXPECT_EQ(garden->CurrentBonusBlock(), 1);
    At(T0 + 62);
    garden->PlantBonusSlowUpdate();
    EXPECT_EQ(garden->CurrentBonusBlock(), 2);
    EXPECT_EQ(told.back(), 58);
    const Bonus second = garden->GetCurrentOnPlantBonusType();

    // T0 + 90 is the middle of block 2, which runs from T0 + 60 to T0 + 120, so the restart must
    // work out the same rarity again.
    At(T0 + 90);
    RestartGame();
    EXPECT_EQ(garden->GetCurrentOnPlantBonusType(), second);
    EXPECT_NE(first, Bonus::none);
}

// The game in the background for several blocks: the countdown's next step draws the blocks it did not
// see before the current one, so the rarity is the one a fresh start gives.
TEST_F(MiniEventGardenBonusTest, BlocksSkippedInTheBackgroundAreReplayedBeforeTheCurrentOneIsDrawn) {
    Item("garden", T0, T0 + 14 * DaySeconds);
    // These nine starts give the expected values; the game is then taken back to block 0 and jumps
    // straight to block 8.
    const std::vector<Bonus> fresh = FreshStarts(9);
    At(T0 + 30);
    RestartGame();
    At(T0 + 8 * 60 + 30);
    garden->PlantBonusSlowUpdate();  // the step that sees the block has passed
    garden->PlantBonusSlowUpdate();  // the step that starts the current block
    EXPECT_EQ(garden->CurrentBonusBlock(), 8);
    // Draws depend on those before them. Blocks 3 and 6 are empty, so block 8 is the seventh draw;
    // without replaying 1 to 7 it would be taken as the second.
    EXPECT_EQ(garden->GetCurrentOnPlantBonusType(), fresh[8]);
}

TEST_F(MiniEventGardenBonusTest, AFeaturedSeedPaysItsBonusOnlyOnceTheClaimTutorialIsDone) {
    StartEvent();
    const Bonus featured = garden->GetCurrentOnPlantBonusType();
    ASSERT_NE(featured, Bonus::none);
    // The bonus types share their numbers with the seed types, so the featured rarity can be used
    // directly as the seed to plant.
    const int type = static_cast<int>(featured);
    GiveSeeds(type, 3);
    std::vector<int> awarded;
    eng::Connection heard = garden->OnPlantBonusAwarded.connect([&](int spot) { awarded.push_back(spot); });
    EXPECT_EQ(garden->GetCurrentOnPlantBonusPoints(), 0);
    ASSERT_TRUE(garden->PlantSeedOnSpot(0, type));
    EXPECT_TRUE(awarded.empty());
    EXPECT_EQ(manager->GetPoints(false), 0);

    inventory->CompleteTutorial("MINI_EVENT_TUT_CLAIMREWARD");
    const int bonus = std::vector<int>{5, 10, 20, 40, 80}[static_cast<std::size_t>(type)];
    EXPECT_EQ(garden->GetCurrentOnPlantBonusPoints(), bonus);
    ASSERT_TRUE(garden->PlantSeedOnSpot(1, type));
    ASSERT_TRUE(garden->PlantSeedOnSpot(2, type));
    EXPECT_EQ(awarded, (std::vector<int>{1, 2})) << "the rarity stays featured for the block";
    EXPECT_EQ(manager->GetPoints(false), 2 * bonus);
    // The modulo keeps the other type within 0 to 4: type 4 wraps round to 0. Planting it must add
    // no points.
    const int other = (type + 1) % 5;
    GiveSeeds(other, 1);
    ASSERT_TRUE(garden->PlantSeedOnSpot(3, other));
    EXPECT_EQ(manager->GetPoints(false), 2 * bonus);
}

// Thirty minutes into the event, 30 blocks of 60 s have passed and are gone through at the start.
// Neither those draws nor the pack's may move the shared generator, or other users of it would see
// their sequence change.
TEST_F(MiniEventGardenBonusTest, TheDrawsLeaveTheSharedGeneratorAsTheyFoundIt) {
    eng::Rng& rng = eng::Rng::shared();
    rng.seed(42);
    const eng::Rng::State before = rng.state();
    StartEvent(30 * 60);
    EXPECT_EQ(rng.state(), before);
    Owns(Pack::seedPackA, 1);
    ASSERT_TRUE(garden->OpenPack(Pack::seedPackA));
    EXPECT_EQ(rng.state(), before);
}

}  // namespace
