// The mission rules over the real inventory, collection manager, registry and buffs: the catalogue, the
// success chance, durations and prices under buffs, selection, the paid switch and hurry, the start and
// claim that move the butterfly's record, group rewards and the saved bucket read back.
#include "platform/Managers/MissionManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/DecorData.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/HurryTierItem.h"
#include "platform/Data/MissionBucket.h"
#include "platform/Data/MissionExtraData.h"
#include "platform/Data/MissionItem.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/RecordingDialogManager.h"
#include "tests/support/RulesFixture.h"

namespace {
namespace mission_rules_test {

using namespace VerrinGamePlatform;
using Enumerations::MissionExecutorStates;
using Enumerations::MissionStates;
using Managers::MessageIDs;
using Managers::MessagePost;
using Managers::MissionManager;

// The clock is set to this fixed second, so start times in the tests are written as offsets:
// kMissionNow - 800 means a mission that has been running for 800 seconds.
constexpr std::int64_t kMissionNow = 1'800'000'000;

// Three missions in two groups ("m1" and "m2" in group 1, "m3" in group 2), a half-time and half-price
// buff, missions unlocked at score 100, one HC per started minute for a hurry, and the real rule holders.
class MissionManagerTest : public test::RulesFixture {
protected:
    MissionManagerTest() {
        time.SetEpoch(kMissionNow);
        auto species = Species("001", "S001", "Rare", "Small");
        species->flagList = {"SPOTTED"};
        table<SpeciesItem>().items = {species};
        // m2 is stored before m1, so table order (m2, m1, m3) and id order within group 1 (m1, m2)
        // can be told apart.
        Mission("m2", 1, 30, 0.5f, 3, {"SPOTTED"}, "HC_5");
        Mission("m1", 1, 1, 1.0f, 1, {}, "HC_7");
        // The unlock score of 500 lies above the 150 the player starts with, so m3 begins locked
        // while the other two are open.
        Mission("m3", 2, 40, 2.0f, 5, {"LEVEL5"}, "HC_9", 500);
        auto extra = std::make_shared<Data::MissionExtraData>();
        // The first reward is for completing a group and the second for perfecting it. Group 2
        // pays HC for completion, which is the case of a group reward that is no decoration.
        extra->MissionGroupRewards = {Group(1, "DECOR_100A", "DECOR_100B"), Group(2, "HC_3", "DECOR_200B")};
        table<Data::MissionExtraData>().items = {extra};
        auto buff = std::make_shared<Data::BuffItem>();
        buff->id = "B_MISSION_HALF";
        buff->multipliers = "multTimeMissions:0.5,multMissionPrice:0.5";
        // The multipliers are given as text, and the row is built in code, so the step that
        // follows deserialising is called by hand.
        buff->OnAfterDeserialize();
        table<Data::BuffItem>().items.push_back(buff);
        reference.ManualStart();
        setMisc({{"cycMssnUnlckScr", "100"}});
        Data::HurryTierItem tier;
        // A thousand steps of 60 seconds reach 60,000 seconds. The longest mission here lasts two
        // hours, 7200 seconds, and uses 120 of them, so no price in these tests runs past the end
        // of the tier.
        tier.numIterations = 1000;
        tier.seconds = 60;
        misc.miscDict->hurryTiers = {tier};

        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        // Each level is an optional inside the one before, so they must be filled from the outside
        // in. Reaching through an empty one would be undefined behaviour.
        settings.Data->settings.emplace();
        settings.Data->settings->platformSettings.emplace();
        settings.Data->settings->platformSettings->Glissom.emplace();
        buffManager.Init(time, reference, inventory.get(), build, settings);
        buffManager.ManualStart();

        // The collection manager reads the butterfly away from these rules, as in the game.
        rules.Init(*inventory, reference, misc, registry, analytics, &miniEvents, &stored, &panel, &manager);
        // The entity gets its own copy of the record, and the counter shows how many butterflies
        // were made again through the registry.
        registry.AddEntityCreationFunc("butterfly", [this](Data::EntityDataItem& record) -> GameEntity* {
            auto& entity = engine.createObject("butterfly").addComponent<GameEntity>();
            entity.data = record;
            ++made;
            return &entity;
        });
        // Saving a live butterfly puts its record back into the creature list of the save, the
        // list CreaturesWith counts.
        registry.SetSaveEntityDataFunc(
            [this](Data::EntityDataItem& record) { inventory->AddToCreatures(record); });
        // The rules were given the manager's address before this call, and the manager now
        // receives theirs. Both are members of the fixture, so the two pointers stay valid
        // throughout a test.
        manager.Init(reference, time, misc, inventory.get(), &dialogs, &rules, registry, &localisation,
                     analytics, &buffManager);
        // A score of 150 is past the 100 that unlocks missions but short of the 500 m3 asks for.
        // The fb field is the HC balance that hc() reads back.
        save.playerBucket.Inventory.score = 150;
        save.playerBucket.Inventory.fb = 100;
    }

    // Fills the table row only; the manager turns it into a MissionDetail at its start. The time
    // is in hours, so 0.5 becomes a duration of 1800 seconds, and the level goes into chanceBase,
    // which the success chance is measured against.
    void Mission(const std::string& id, int group, int cost, float hours, int level,
                 std::vector<std::string> flags, const std::string& reward, int unlockScore = 0) {
        auto row = std::make_shared<Data::MissionItem>();
        row->id = id;
        row->groupID = group;
        row->forceCost = cost;
        row->title = id + "_TITLE";
        row->time = hours;
        row->chanceBase = level;
        row->restrictFlags = std::move(flags);
        row->baseReward = reward;
        row->unlockScore = unlockScore;
        table<Data::MissionItem>().items.push_back(row);
    }

    static Data::MissionGroupRewardItem Group(int id, const std::string& reward1,
                                              const std::string& reward2) {
        Data::MissionGroupRewardItem item;
        item.id = id;
        item.reward1 = reward1;
        item.reward2 = reward2;
        return item;
    }

    // A butterfly in the garden and in the saved creature list.
    GameEntity& Garden(const std::string& guid, int level) {
        // The level is set before the record goes to the creature list and to the live entity, so
        // both carry the same one.
        EntityDataItem record = Record("butterfly", "001", 0, guid);
        record.currLevel = level;
        inventory->AddToCreatures(record);
        return Live(record);
    }

    // A reference into the live save, so what a test writes here is what the manager reads on its
    // next call.
    Data::MissionBucketAttributes& bucket() { return save.missionBucket.attributes; }

    // Counting by GUID shows both ways of going wrong: 0 means the butterfly was lost, 2 that it
    // was duplicated.
    int CreaturesWith(const Data::VerrinGameSaveData& data, const std::string& guid) const {
        return static_cast<int>(std::count_if(data.creatureBucket.creatures.begin(),
                                              data.creatureBucket.creatures.end(),
                                              [&](const Data::EntityDataItem& r) { return r.GUID == guid; }));
    }

    Stagehold::PlatformSettingsManager settings;
    Managers::BuffManager buffManager;
    test::RecordingDialogManager dialogs;
    test::FakeLocalisationProvider localisation;
    // Declared after the settings, buffs, dialogs and localisation it is given, and so destroyed
    // before them.
    MissionManager manager;
    int made = 0;
};

TEST_F(MissionManagerTest, TheCatalogueHoldsEveryRowWithItsGroupsInIdOrder) {
    int initialised = 0;
    auto connection = manager.OnMissionInitialised.connect([&] { ++initialised; });
    manager.ManualStart();
    EXPECT_EQ(initialised, 1);
    // The id list follows the table rows, while the page below is sorted by id. Code that walks
    // one must not assume the order of the other.
    EXPECT_EQ(manager.GetAllMissionIDStrings(), (std::vector<std::string>{"m2", "m1", "m3"}));
    EXPECT_EQ(manager.PageCount(), 2);
    const auto page = manager.GetMissionsInPage(1);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0]->MissionID, "m1");
    EXPECT_EQ(page[1]->MissionID, "m2");
    EXPECT_TRUE(manager.GetMissionsInPage(9).empty());
    const Data::MissionDetail& m2 = *manager.GetMissionDetail("m2");
    // The question mark comes from the fake localisation, which marks a key that has no text of
    // its own.
    EXPECT_EQ(m2.Title, "?m2_TITLE");
    EXPECT_EQ(m2.OriginalDuration, 1800);
    EXPECT_EQ(manager.GetRewardsForMissionGroup(2), (std::vector<std::string>{"HC_3", "DECOR_200B"}));
    EXPECT_TRUE(manager.GetRewardsForMissionGroup(7).empty());
    // A group without missions counts as neither completed nor perfected, so an unknown id can't
    // pass as finished merely because nothing in it is open.
    EXPECT_FALSE(manager.IsGroupCompleted(7));
    EXPECT_FALSE(manager.IsGroupPerfected(7));
}

TEST_F(MissionManagerTest, TheSuccessChanceFollowsTheLevelsBetweenButterflyAndMission) {
    manager.ManualStart();
    // The chance is taken against the current mission, so one has to be selected first.
    manager.SelectMission("m2");  // level 3
    struct Case {
        int butterflyLevel;
        int missionLevel;
        int chance;
    };
    // The cases fit 100 less 20 for each level the butterfly is short, held between 0 and 100.
    // Level 2 on 3 gives 80, and 0 on 5 gives 0. Level 0 on 9 would be -80 but stays 0, and 7 on 3
    // gains nothing beyond 100.
    const Case cases[] = {{3, 3, 100}, {2, 3, 80}, {0, 5, 0}, {7, 3, 100}, {0, 9, 0}, {4, 5, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.butterflyLevel) + " on " + std::to_string(c.missionLevel));
        // The level is written straight into the catalogue's detail, so one selected mission
        // serves for every case.
        manager.GetMissionDetail("m2")->Level = c.missionLevel;
        EntityDataItem record;
        record.currLevel = c.butterflyLevel;
        EXPECT_EQ(manager.GetMissionSuccessChance(&record), c.chance);
    }
    // With no butterfly to compare, the chance shown is the full 100.
    EXPECT_EQ(manager.GetMissionSuccessChance(nullptr), 100);
}

TEST_F(MissionManagerTest, DurationsPricesAndProgressFollowTheRules) {
    manager.ManualStart();
    Data::MissionDetail& m1 = *manager.GetMissionDetail("m1");
    Data::MissionDetail& m2 = *manager.GetMissionDetail("m2");
    EXPECT_EQ(m1.RealCost, 1);
    buffManager.ApplyBuff("B_MISSION_HALF", 60);
    // The details hold their computed price and duration, so they are refreshed here after the
    // buff begins. Half of 30 HC is 15 and half of 1800 seconds is 900, while half of 1 HC is kept
    // at 1 so that a buff can't make a mission free.
    m1.RefreshReal();
    m2.RefreshReal();
    EXPECT_EQ(m1.RealCost, 1) << "half of 1 HC is still 1";
    EXPECT_EQ(m2.RealCost, 15);
    EXPECT_EQ(m2.RealDuration, 900);

    struct Case {
        int successes;
        int shown;
        bool perfected;
    };
    // Five successes perfect a mission. The shown count stops there, so seven successes read "5 /
    // 5", while the bucket keeps the real 7.
    for (const Case c : {Case{7, 5, true}, Case{5, 5, true}, Case{4, 4, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.successes);
        bucket().mssCmptTbl["m1"] = c.successes;
        // The count was written directly into the bucket, so the detail's progress has to be
        // brought up to date before it is read.
        manager.UpdateMissionStatus(m1, false);
        EXPECT_EQ(m1.ProcessNum, c.shown);
        EXPECT_EQ(m1.ProcessString(), std::to_string(c.shown) + " / 5");
        EXPECT_EQ(manager.IsMissionPerfected("m1"), c.perfected);
    }
}

TEST_F(MissionManagerTest, AStartUnderABuffCarriesItsReductionAndALaterBuffShortensTheRestOnce) {
    Garden("g1", 3);
    manager.ManualStart();
    manager.SelectMission("m2");
    buffManager.ApplyBuff("B_MISSION_HALF", 600);
    manager.StartMission(registry.GetEntityByGUID("g1"));
    // m2 lasts 1800 seconds. Started under the half-time buff, it records a reduction of 900 at
    // once, which leaves 900.
    EXPECT_EQ(bucket().cycMssnRdcTm, 900);
    EXPECT_EQ(manager.CurrentMissionLeftSeconds(), 900);

    // A mission started without a buff: a buff beginning with 1000 s left takes 500 off, once.
    bucket().cycMssnRdcTm = 0;
    // Started 800 seconds ago with no reduction, the mission has 1800 - 800 = 1000 seconds left.
    // The buff applied above is still running because the clock hasn't moved, so the check takes
    // half of that, 500.
    bucket().cycMssnStrtTm = kMissionNow - 800;
    manager.CheckMissionBuff();
    EXPECT_EQ(bucket().cycMssnRdcTm, 500);
    EXPECT_EQ(manager.CurrentMissionLeftSeconds(), 500);
    // A reduction already recorded blocks another one. Halving the remaining 500 again would have
    // raised it to 750.
    buffManager.ApplyBuff("B_MISSION_HALF", 900);
    EXPECT_EQ(bucket().cycMssnRdcTm, 500);
}

TEST_F(MissionManagerTest, AnOverdueHurryCostsTenAndTheTimeLeftAddsAMinuteAChunk) {
    Garden("g1", 3);
    manager.ManualStart();
    manager.SelectMission("m2");
    manager.StartMission(registry.GetEntityByGUID("g1"));
    // The full 1800 seconds are 30 started minutes at 1 HC each, on top of a fixed 10.
    EXPECT_EQ(manager.CurrentMissionHurryCost(), 30 + 10);
    // Started 5000 seconds ago, the mission is 3200 seconds overdue. The negative time adds
    // nothing and takes nothing off, so the fixed 10 remains.
    bucket().cycMssnStrtTm = kMissionNow - 5000;
    EXPECT_LT(manager.CurrentMissionLeftSeconds(), 0);
    EXPECT_EQ(manager.CurrentMissionHurryCost(), 10);
}

TEST_F(MissionManagerTest, AHurryIsPaidOnceAndTheMissionItBoughtAlwaysSucceeds) {
    Garden("g1", 0);
    manager.ManualStart();
    manager.SelectMission("m3");  // level 5: a level 0 butterfly always fails
    bucket().mssCmptTbl.clear();
    // m3 asks for LEVEL5, which a level 0 butterfly doesn't meet. Without its flags the butterfly
    // can be sent, and its chance of success is 0, so a win below can only come from the hurry.
    manager.GetMissionDetail("m3")->RestrictFlags.clear();
    manager.StartMission(registry.GetEntityByGUID("g1"));
    // Two hours are 120 started minutes, so the hurry costs 120 + 10 = 130, more than the 100 HC
    // the fixture gives.
    save.playerBucket.Inventory.fb = 500;
    // The price is read before paying, because a paid hurry leaves no time and the same call would
    // then give a different figure.
    const int cost = manager.CurrentMissionHurryCost();
    EXPECT_TRUE(manager.TryHurryCurrentMission());
    // The second call reports success, since the mission is already hurried, but charges nothing.
    EXPECT_TRUE(manager.TryHurryCurrentMission()) << "a doubled press";
    EXPECT_EQ(hc(), 500 - cost);
    EXPECT_LE(manager.CurrentMissionLeftSeconds(), 0)
        << "the hurry is in the save: due at once after a restart";
    // Even told "not hurried" (the bird restarted), the paid mission succeeds.
    manager.OnMissionCompleted(false);
    EXPECT_TRUE(manager.CurrentMissionWinFlag());
    EXPECT_EQ(manager.CurrentMissionState(), MissionStates::ReadyToFinish);
    // With a chance of 0, rolling again would turn the win into a loss, so the flag must survive a
    // repeated completion.
    manager.OnMissionCompleted(false);
    EXPECT_TRUE(manager.CurrentMissionWinFlag()) << "no second roll";
}

TEST_F(MissionManagerTest, AHurryWithTooLittleHCOpensBuyHCAndSpendsNothing) {
    Garden("g1", 3);
    manager.ManualStart();
    manager.SelectMission("m2");
    manager.StartMission(registry.GetEntityByGUID("g1"));
    // One HC short of the price of 30 + 10 = 40. The refusal must leave the balance and the win
    // flag as they were, and it opens the buy dialog once.
    save.playerBucket.Inventory.fb = 39;
    EXPECT_FALSE(manager.TryHurryCurrentMission());
    EXPECT_EQ(dialogs.buyHC, 1);
    EXPECT_EQ(hc(), 39);
    EXPECT_FALSE(manager.CurrentMissionWinFlag());
}

TEST_F(MissionManagerTest, ALosingMissionCountsNothingButTheButterflyComesHome) {
    Garden("g1", 0);
    manager.ManualStart();
    manager.SelectMission("m3");
    manager.GetMissionDetail("m3")->RestrictFlags.clear();
    manager.StartMission(registry.GetEntityByGUID("g1"));
    // Level 0 against level 5 has a chance of 0, so the loss is certain and the test doesn't
    // depend on the random roll.
    manager.OnMissionCompleted(false);
    EXPECT_FALSE(manager.CurrentMissionWinFlag());
    manager.ClaimActiveMissionReward();
    EXPECT_EQ(inventory->GetMissionCompletedTimes("m3"), 0);
    EXPECT_EQ(hc(), 100);
    // The claim made one live butterfly through the registry and put its record back in the
    // creature list. The away record is then cleared, so the butterfly is held in one place only.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(CreaturesWith(save, "g1"), 1);
    EXPECT_EQ(bucket().missionButterfly, nullptr);
    // After a claim there is no current mission until the next selection.
    EXPECT_EQ(manager.CurrentMissionState(), MissionStates::None);
}

// Starting moves the butterfly's record from the creature list to the mission bucket, and claiming
// moves it back. A snapshot of the save is taken before the start and after each call, so a
// restart from any of them must find the butterfly exactly once.
TEST_F(MissionManagerTest, EverySaveFromStartToClaimHoldsTheButterflyOnceAndTheRewardAtMostOnce) {
    Garden("g1", 3);
    manager.ManualStart();
    manager.SelectMission("m2");
    int finished = 0;
    auto& messages = MessagePost<>::Instance();
    // The delegate is kept in a variable because the same one has to be handed to Unlisten later.
    const auto onFinished = eng::Delegate<>([&] { ++finished; });
    messages.Listen(MessageIDs::OnMissionFinished, onFinished);
    std::vector<std::string> saves{save.ToJson()};
    manager.StartMission(registry.GetEntityByGUID("g1"));
    saves.push_back(save.ToJson());
    // 2000 seconds ago is past the 1800 the mission lasts. The butterfly's level 3 equals the
    // mission's, so the chance is 100 and the win is certain.
    bucket().cycMssnStrtTm = kMissionNow - 2000;
    manager.OnMissionCompleted(false);
    saves.push_back(save.ToJson());
    manager.ClaimActiveMissionReward();
    saves.push_back(save.ToJson());
    // The second claim finds no mission to pay for: the balance stays at 105 and the finished
    // message is not sent again.
    manager.ClaimActiveMissionReward();
    saves.push_back(save.ToJson());
    // The message post is a shared instance that outlives this test, and the delegate refers to a
    // local counter, so it must be taken off before the test returns.
    messages.Unlisten(MessageIDs::OnMissionFinished, onFinished);

    for (std::size_t i = 0; i < saves.size(); ++i) {
        SCOPED_TRACE("save " + std::to_string(i));
        Data::VerrinGameSaveData back(true);
        back.FromJsonOverwrite(saves[i]);
        const auto& away = back.missionBucket.attributes.missionButterfly;
        // The butterfly is either at home or away. A sum of 0 would mean it was lost between the
        // two, and 2 that a claim after loading would duplicate it.
        EXPECT_EQ(CreaturesWith(back, "g1") + (away && away->GUID == "g1" ? 1 : 0), 1);
        // The balance is 100 before the claim and 105 after it, as m2 pays HC_5.
        const std::int64_t hcBack = back.playerBucket.Inventory.fb.value_or(0);
        EXPECT_TRUE(hcBack == 100 || hcBack == 105) << hcBack;
        const int successes = back.missionBucket.attributes.mssCmptTbl.contains("m2")
                                  ? back.missionBucket.attributes.mssCmptTbl.at("m2")
                                  : 0;
        EXPECT_EQ(successes, hcBack == 105 ? 1 : 0) << "the reward and its count land together";
    }
    EXPECT_EQ(hc(), 105);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(bucket().ttlMssCmpt, 1);
}

TEST_F(MissionManagerTest, StartRefusesWithoutAMissionOrButterflyAndNeverTwice) {
    GameEntity& g1 = Garden("g1", 3);
    GameEntity& g2 = Garden("g2", 3);
    manager.ManualStart();
    // Starting without a selected mission throws, and so does starting without a butterfly. The
    // failed start below leaves the mission at NotStarted, so a proper start can still follow.
    EXPECT_THROW(manager.StartMission(&g1), eng::InvalidOperationException);
    manager.SelectMission("m2");
    EXPECT_THROW(manager.StartMission(nullptr), eng::InvalidOperationException);
    EXPECT_EQ(manager.CurrentMissionState(), MissionStates::NotStarted);
    manager.StartMission(&g1);
    // A second start is ignored without an exception. Accepting it would overwrite the away record
    // and lose g1, so g2 has to stay in the creature list.
    manager.StartMission(&g2);
    ASSERT_NE(bucket().missionButterfly, nullptr);
    EXPECT_EQ(bucket().missionButterfly->GUID, "g1") << "the first butterfly's record is kept";
    EXPECT_EQ(CreaturesWith(save, "g2"), 1);
}

TEST_F(MissionManagerTest, TheExecutorCheckReadsThePerchAgainstTheCurrentMission) {
    GameEntity& low = Garden("g1", 1);
    GameEntity& high = Garden("g2", 5);
    manager.ManualStart();
    // Selecting m3 works although its score lock is still closed at 150 points; the lock is tested
    // when a switch is requested.
    manager.SelectMission("m3");  // LEVEL5
    EXPECT_EQ(manager.CheckExecutorState(nullptr), MissionExecutorStates::None);
    EXPECT_EQ(manager.CheckExecutorState(&low), MissionExecutorStates::Unqualified);
    // Level 5 exactly is enough for the LEVEL5 flag, level 1 is not, and an empty perch is its own
    // state rather than a failed check.
    EXPECT_EQ(manager.CheckExecutorState(&high), MissionExecutorStates::Qualified);
}

TEST_F(MissionManagerTest, SelectionPicksAnAvailableMissionOrAnyWhenNoneIs) {
    Garden("g1", 0);
    manager.ManualStart();
    int selected = 0;
    auto connection = manager.OnMissionSelected.connect([&] { ++selected; });
    // The first mission is m1, although m2 comes first in the table.
    manager.SelectFirstMission();
    EXPECT_EQ(manager.CurrentMissionID(), "m1");
    EXPECT_EQ(manager.CurrentMissionState(), MissionStates::NotStarted);
    EXPECT_TRUE(manager.GetMissionDetail("m1")->IsActive);
    // m1 and m2 can be flown by a spotted level 0 butterfly; m3 is locked and needs level 5.
    for (int i = 0; i < 20; ++i) {
        manager.SelectRandomMission();
        EXPECT_NE(manager.CurrentMissionID(), "m3");
    }
    // With nothing available, any mission may come.
    for (auto& [id, detail] :
         const_cast<std::map<std::string, Data::MissionDetail>&>(manager.MissionDetails()))
        detail.IsRestricted = true;
    // With even odds among the three missions, missing one of them in 60 draws is vanishingly
    // unlikely, so the size check below doesn't fail by chance.
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        manager.SelectRandomMission();
        // A draw that selected nothing would add an empty id, a fourth entry, and the size check
        // would fail.
        seen.insert(manager.CurrentMissionID().value_or(""));
    }
    EXPECT_EQ(seen.size(), 3u);
    // One first selection, 20 draws and 60 draws make 81. The signal is sent for each selection,
    // even when the same mission is drawn again.
    EXPECT_EQ(selected, 81);
}

// The switch: its refusals in order, the price charged on confirmation, and the mends: the guards and HC
// are taken again at confirmation, and a confirmation spends once.
TEST_F(MissionManagerTest, ASwitchIsGuardedThenChargedOnceAtTheConfirmedPrice) {
    Garden("g1", 3);
    manager.ManualStart();
    manager.SelectMission("m1");
    localisation.texts["MISSION_SCORE_NOT_HIGH_ENOUGH"] = "score";
    localisation.texts["MISSION_ALREADY_IN_PROGRESS"] = "busy";
    localisation.texts["MISSION_NO_BUTTERFLIES"] = "none";

    // The score of 150 is below the 500 m3 needs, and this refusal comes before the one about
    // butterflies.
    manager.TrySwitchMission("m3");
    EXPECT_EQ(dialogs.notices, (std::vector<std::string>{"score"}));
    // With the lock opened by hand, the next guard is reached: g1 is level 3 and m3 needs level 5,
    // so no butterfly could fly it.
    manager.GetMissionDetail("m3")->IsLocked = false;
    manager.TrySwitchMission("m3");
    EXPECT_EQ(dialogs.notices.back(), "none");

    int refreshed = 0;
    // The callback belongs to the completed switch: it runs after a confirmation that went
    // through, not when the dialog opens.
    manager.TrySwitchMission("m2", [&] { ++refreshed; });
    ASSERT_EQ(dialogs.switches.size(), 1u);
    EXPECT_EQ(dialogs.switches[0].mission.RealCost, 30);
    // The buff begins while the dialog is open. The dialog was opened at 30 HC, but the
    // confirmation computes the price anew and charges 15.
    buffManager.ApplyBuff("B_MISSION_HALF", 60);
    dialogs.switches[0].confirm();
    // The second press of the same dialog must not charge again, run the callback again or switch
    // again.
    dialogs.switches[0].confirm();
    EXPECT_EQ(hc(), 100 - 15) << "the price at confirmation, once";
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(manager.CurrentMissionID(), "m2");
    EXPECT_TRUE(capture.contains("SwitchMission"));
    ASSERT_FALSE(ledgerCalls().empty());
    // The ledger entry names the mission that was left, m1, not the one switched to.
    EXPECT_EQ(ledgerCalls().back().text, "SwitchMission__ id: ?m1_TITLE");
}

TEST_F(MissionManagerTest, ASwitchConfirmedWithTooLittleHCOrAfterTheStartSpendsNothing) {
    Garden("g1", 3);
    manager.ManualStart();
    manager.SelectMission("m1");
    manager.TrySwitchMission("m2");
    ASSERT_EQ(dialogs.switches.size(), 1u);
    // The dialog opened with enough HC, so the balance has to be checked again on confirmation. 20
    // is below the price of 30, which leads to the buy dialog and leaves m1 selected.
    save.playerBucket.Inventory.fb = 20;  // spent elsewhere while the dialog was open
    dialogs.switches[0].confirm();
    EXPECT_EQ(hc(), 20);
    EXPECT_EQ(dialogs.buyHC, 1);
    EXPECT_EQ(manager.CurrentMissionID(), "m1");

    save.playerBucket.Inventory.fb = 100;
    manager.TrySwitchMission("m2");
    ASSERT_EQ(dialogs.switches.size(), 2u);
    // The mission starts while the second dialog is still open. Its confirmation must then do
    // nothing, since replacing a started mission would drop the butterfly that is away on it.
    manager.StartMission(registry.GetEntityByGUID("g1"));
    dialogs.switches[1].confirm();
    EXPECT_EQ(hc(), 100);
    EXPECT_EQ(manager.CurrentMissionID(), "m1");
    EXPECT_EQ(manager.CurrentMissionState(), MissionStates::Started);

    // Too little HC before the dialog: buy HC at once.
    manager.ClaimActiveMissionReward();
    save.playerBucket.Inventory.fb = 29;
    manager.TrySwitchMission("m2");
    EXPECT_EQ(dialogs.switches.size(), 2u);
}

TEST_F(MissionManagerTest, BetweenAClaimAndTheNextSelectionASwitchIsBusyAndBeforeTheUnlockSilent) {
    manager.ManualStart();
    localisation.texts["MISSION_ALREADY_IN_PROGRESS"] = "busy";
    // No mission has been selected yet, the same state a claim leaves behind, and a switch is
    // answered with the busy notice.
    manager.TrySwitchMission("m1");
    EXPECT_EQ(dialogs.notices, (std::vector<std::string>{"busy"}));
    // At 10 points missions are still locked. That guard comes first and returns without a notice,
    // so the count stays at one.
    save.playerBucket.Inventory.score = 10;
    manager.TrySwitchMission("m1");
    EXPECT_EQ(dialogs.notices.size(), 1u);
    EXPECT_TRUE(dialogs.switches.empty());
}

TEST_F(MissionManagerTest, GroupClaimsGrantOnceAndSetTheirFlagInTheSameCall) {
    manager.ManualStart();
    // No mission of group 1 has been completed here and the reward is granted all the same: the
    // claim tests its own flag, not the progress of the group.
    manager.ClaimGroupCompleteReward(1);
    EXPECT_TRUE(manager.IsGroupCompleteRewardClaimed(1));
    EXPECT_FALSE(manager.IsGroupPerfectRewardClaimed(1));
    manager.ClaimGroupCompleteReward(1);
    EXPECT_EQ(save.decorationBucket.decorInventory.size(), 1u) << "a doubled press grants once";
    manager.ClaimGroupPerfectReward(1);
    EXPECT_TRUE(manager.IsGroupPerfectRewardClaimed(1));
    // The complete and perfect rewards have separate flags, so the second claim adds its own
    // decoration to the first.
    EXPECT_EQ(save.decorationBucket.decorInventory.size(), 2u);
}

// The repair at start: a claimed decoration that is missing comes back once; one that is there, or a group
// reward that is no decoration, is left alone (the latter would be granted at every start).
TEST_F(MissionManagerTest, TheStartRepairGrantsMissingClaimedDecorationsOnlyOnce) {
    // Five successes on all three missions make both groups complete and perfected.
    for (const char* id : {"m1", "m2"}) bucket().mssCmptTbl[id] = 5;
    bucket().mssCmptTbl["m3"] = 5;
    // The claim flags are set directly, without granting anything. That is the state of a save in
    // which a reward was marked as claimed but its decoration is not there.
    inventory->ModifyMissionGroupCompleteRewardClaimData(1, true);
    inventory->ModifyMissionGroupPerfectRewardClaimData(1, true);
    inventory->ModifyMissionGroupCompleteRewardClaimData(2, true);
    inventory->GiveItems("DECOR_100B", 1, "");
    manager.ManualStart();
    std::vector<std::string> owned;
    for (const Data::DecorData& piece : save.decorationBucket.decorInventory)
        owned.push_back(piece.decorID.value_or(""));
    // DECOR_100B was already owned and stays single. DECOR_100A was claimed but missing, so the
    // start adds it after the other.
    EXPECT_EQ(owned, (std::vector<std::string>{"DECOR_100B", "DECOR_100A"}));
    EXPECT_EQ(hc(), 100) << "the HC group reward is not granted again";
    EXPECT_TRUE(capture.contains("is not a decoration"));

    // A second start finds both decorations in place and adds nothing, so the repair can run at
    // every start.
    manager.CleanupManager();
    manager.ManualStart();
    EXPECT_EQ(save.decorationBucket.decorInventory.size(), 2u);
    EXPECT_EQ(hc(), 100);
}

// What a damaged or odd bucket reads as: an absent key stays absent, a status out of range or an unknown id
// is no mission (said once), and a butterfly still away is brought home before a new mission replaces it.
TEST_F(MissionManagerTest, ADamagedBucketReadsAsNoMissionAndLosesNoButterfly) {
    // Asked before the manager has started, the state is None, and the question itself must not
    // write a default status into the save.
    EXPECT_EQ(manager.CurrentMissionState(), MissionStates::None);
    EXPECT_FALSE(bucket().cycMssnStatus.has_value());
    struct Case {
        const char* what;
        std::optional<std::string> id;
        std::optional<int> status;
        MissionStates state;
    };
    // A status counts only with a known id and a value inside the enumeration. 7 and -1 are
    // outside it, "gone" is not in the catalogue even with the valid status 2, and only "m1" with
    // 2 reads as Started.
    const Case cases[] = {
        {"absent", std::nullopt, std::nullopt, MissionStates::None},
        {"status 7", "m1", 7, MissionStates::None},
        {"status -1", "m1", -1, MissionStates::None},
        {"unknown id", "gone", 2, MissionStates::None},
        {"running", "m1", 2, MissionStates::Started},
    };
    manager.ManualStart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bucket is changed after the start, and the next call already answers from it, so the
        // state is read from the save rather than from a stored copy.
        bucket().currCycMission = c.id;
        bucket().cycMssnStatus = c.status;
        EXPECT_EQ(manager.CurrentMissionState(), c.state);
        EXPECT_EQ(manager.HasCurrentMission(), c.state != MissionStates::None);
        // Reading a running mission that has no start time doesn't fill one in.
        EXPECT_FALSE(bucket().cycMssnStrtTm.has_value());
    }
    manager.CleanupManager();
    bucket().currCycMission = "m1";
    bucket().cycMssnStatus = 9;
    EntityDataItem away = Record("butterfly", "001", 0, "g7");
    bucket().missionButterfly = std::make_shared<EntityDataItem>(away);
    // Emptying the capture here means that the message found below was written by this start.
    capture.clear();
    manager.ManualStart();
    EXPECT_TRUE(capture.contains("is not a mission state"));
    // The selection overwrites the bucket's mission data, including the away record, so the
    // butterfly has to go back to the creature list first.
    manager.SelectFirstMission();
    EXPECT_EQ(CreaturesWith(save, "g7"), 1) << "home before its record goes";
    EXPECT_EQ(bucket().missionButterfly, nullptr);
    EXPECT_EQ(manager.CurrentMissionState(), MissionStates::NotStarted);
}

TEST_F(MissionManagerTest, TheUnlockMessageRefreshesTheMissionsAndTellsTheBird) {
    // 50 points are below the 100 that unlock missions. Even m1, which asks for no flags and has a
    // butterfly at hand, is restricted until then.
    save.playerBucket.Inventory.score = 50;
    Garden("g1", 0);
    manager.ManualStart();
    EXPECT_FALSE(manager.IsMissionUnlocked());
    EXPECT_TRUE(manager.GetMissionDetail("m1")->IsRestricted);
    int unlocked = 0;
    auto connection = manager.OnMissionUnlocked.connect([&] { ++unlocked; });
    save.playerBucket.Inventory.score = 100;
    // Raising the score alone doesn't refresh the details; the message does, and the manager then
    // passes it on through its own signal.
    MessagePost<>::Instance().Broadcast(MessageIDs::OnMissionUnlocked);
    EXPECT_EQ(unlocked, 1);
    EXPECT_FALSE(manager.GetMissionDetail("m1")->IsRestricted);
    // After the cleanup the manager no longer listens, so a further broadcast reaches nobody
    // through it and the count stays at 1.
    manager.CleanupManager();
    MessagePost<>::Instance().Broadcast(MessageIDs::OnMissionUnlocked);
    EXPECT_EQ(unlocked, 1);
}

}  // namespace mission_rules_test
}  // namespace

namespace {
namespace mission_rules_test {

// The bucket as a save holds it: an absent key stays absent through a read and a write, and a damaged away
// record refuses the read rather than replace the record already held.
TEST_F(MissionManagerTest, TheSavedBucketKeepsAbsentKeysAndAnUnreadableAwayRecordLeavesTheHeldOne) {
    Data::MissionBucket read;
    ASSERT_TRUE(eng::json::fromJsonOverwrite(R"({"attributes":{"currCycMission":"m1"}})", read).ok());
    EXPECT_FALSE(read.attributes.cycMssnStatus.has_value());
    // A mission id without a status is no mission, the same rule the live manager follows. The
    // function is static, so a saved bucket can be judged without a started manager.
    EXPECT_EQ(MissionManager::SavedMissionState(read.attributes, nullptr), MissionStates::None);
    // An absent status must not be written out as a number, or the next read would take it for a
    // real one.
    EXPECT_EQ(eng::json::toJson(read).find("cycMssnStatus"), std::string::npos);

    bucket().missionButterfly = std::make_shared<EntityDataItem>(Record("butterfly", "001", 0, "g7"));
    const auto held = bucket().missionButterfly;
    // The record is given as a number where an object belongs. The read reports failure and the
    // pointer already in the save is left in place, so g7 is not lost to a damaged text.
    EXPECT_FALSE(
        eng::json::fromJsonOverwrite(R"({"attributes":{"missionButterfly":17}})", save.missionBucket).ok());
    ASSERT_NE(bucket().missionButterfly, nullptr);
    EXPECT_EQ(bucket().missionButterfly->GUID, "g7");
}

}  // namespace mission_rules_test
}  // namespace
