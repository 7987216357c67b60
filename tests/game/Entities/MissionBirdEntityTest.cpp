/*
 * Runs the mission bird's state machine over a real mission manager and real collection rules,
 * while the fixture supplies the save, the dialogs, the flights and the frames. Most tests write a
 * mission into the save with saved(), make the bird with bird(), step time with run(), then
 * compare the bird's state with the manager's and the save's. The save has to be filled before
 * bird(), because that call starts the manager and runs the first frame. A butterfly on a mission
 * exists as a saved record and, at both ends of the trip, as a double; it comes back through the
 * creation functions registered in the constructor.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "game/Entities/MissionBirdEntity.h"
#include "game/Entities/MissionExecutorEntity.h"
#include "game/Managers/GardenCensus.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MissionExtraData.h"
#include "platform/Data/MissionItem.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MissionManager.h"
#include "tests/game/Entities/MothMovementFixture.h"

namespace {

using Glissom::Entities::MissionBirdEntity;
using Glissom::Entities::MissionExecutorEntity;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::Enumerations::MissionStates;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// The bird over the real mission rules in the small garden: "m1" (level 1, half an hour, "SC:100") asks
// for a Small butterfly (species "S2"); "m2" (level 5) for any. The perch is "g15".
class MissionBirdEntityTest : public test::MothMovementFixture {
protected:
    // The tables and the unlock score are filled first, then the rules are initialised on them,
    // then the manager, which takes a pointer to the rules.
    MissionBirdEntityTest() {
        auto mission = [](const char* id, int level, std::vector<std::string> flags) {
            auto item = std::make_shared<VerrinGamePlatform::Data::MissionItem>();
            item->id = id;
            item->groupID = 1;
            item->forceCost = 5;
            item->title = std::string(id) + "_TITLE";
            // Hours: 0.5 is 1800 seconds, so a mission started 600 seconds ago has 20 minutes left
            // and one started 3600 seconds ago is long overdue.
            item->time = 0.5f;
            item->baseReward = "SC:100";
            item->chanceBase = level;
            item->restrictFlags = std::move(flags);
            item->startDesc = std::string(id) + "_START";
            item->endDesc = std::string(id) + "_END";
            return item;
        };
        // Only these two ids exist. A save that names another, such as "m9", gives a bird without
        // a current mission.
        table<VerrinGamePlatform::Data::MissionItem>().items = {mission("m1", 1, {"SMALL"}),
                                                                mission("m2", 5, {})};
        // One entry for each kind of line, so a random pick can have only one result.
        auto extra = std::make_shared<VerrinGamePlatform::Data::MissionExtraData>();
        extra->GenericNo = {{0, "BIRD_NO"}};
        extra->ByeText = {{0, "BIRD_BYE"}};
        extra->GenericInProgress = {{0, "BIRD_BUSY"}};
        extra->GenericFailText = {{0, "BIRD_FAIL"}};
        // An entry of 100 reaches any chance up to 100, so this line qualifies whatever the
        // butterfly's chance is.
        extra->ContextYes = {{0, 100, "BIRD_YES"}};
        table<VerrinGamePlatform::Data::MissionExtraData>().items = {extra};
        reference.ManualStart();
        // An unlock score of 0 opens missions to a new player; the census test raises it to 50 to
        // see them locked.
        setMisc({{"cycMssnUnlckScr", "0"}});
        rules.Init(*inventory, reference, misc, registry, analytics, nullptr, nullptr, nullptr, &missions);
        missions.Init(reference, time, misc, inventory.get(), &dialogs, &rules, registry, &localisation,
                      analytics, nullptr);
        // What the marker manager's kinds make: the double, and a returning butterfly.
        registry.AddEntityCreationFunc(
            VerrinConstants::entityTypes().at("TYPE_MISSIONEXECUTOR"),
            [this](EntityDataItem& record) -> GameEntity* { return &executor(record); });
        // The flag is read at each call, so a test can refuse the return and allow it later. A
        // refused call leaves before the GUID is noted, so the list holds only butterflies really
        // made.
        registry.AddEntityCreationFunc(VerrinConstants::entityTypes().at("TYPE_BUTTERFLY"),
                                       [this](EntityDataItem& record) -> GameEntity* {
                                           if (refuseReturn) return nullptr;
                                           returned.push_back(record.GUID.value_or(""));
                                           return &returning(record);
                                       });
    }
    // This body runs before the members and the fixture's base are destroyed, so the manager is
    // cleaned up while the inventory, dialogs and registry given to its Init still exist.
    ~MissionBirdEntityTest() override { missions.CleanupManager(); }

    using GameEntity = VerrinGamePlatform::Entities::GameEntity;

    // The room manager and the base's services go in before the record, so SetData works on a
    // fully wired double.
    MissionExecutorEntity& executor(EntityDataItem& record) {
        eng::SceneObject& object = engine.createObject("MissionExecutor");
        MissionExecutorEntity::Template().build(object);
        auto& made = *object.getComponent<MissionExecutorEntity>();
        made.InitOwn(*roomManager);
        injectBase(made);
        made.SetData(record);
        return made;
    }

    // A butterfly made again from its record, held still; made within the frame, so it takes no frame.
    MothEntity& returning(EntityDataItem& record) {
        eng::SceneObject& object = engine.createObject("Moth");
        MothEntity::Template().build(object);
        auto& made = *object.getComponent<MothEntity>();
        injectBase(made);
        made.InitOwn(markers, nullptr, *roomManager, nullptr, nullptr, nullptr, nullptr, nullptr);
        made.SetData(record);
        made.disableAI = true;
        return made;
    }

    // The bird made with the map, then the rules started, as the game's start-up orders them.
    MissionBirdEntity& bird(bool startRules = true) {
        // Without startRules the manager is initialised but not started, which is enough for the
        // skins: they depend only on the save and the HC balance.
        eng::SceneObject& object = engine.createObject("MissionBird");
        MissionBirdEntity::Template().build(object);
        auto& made = *object.getComponent<MissionBirdEntity>();
        made.InitOwn(&missions, *roomManager, {}, nullptr, {});
        injectBase(made);
        made.data.entityType = VerrinConstants::entityTypes().at("TYPE_MISSIONBIRD");
        made.data.layerID = "7";
        made.data.SetPos(3.0f, -3.0f, 0.0f);
        // The manager starts after the bird is wired and before its first frame, so that frame
        // already sees the saved mission.
        if (startRules) missions.ManualStart();
        frame();
        return made;
    }

    // A still butterfly of the species, of the level, on the mission perch.
    MothEntity& onPerch(const std::string& species, int level = 1) {
        MothEntity& made = moth({0.0f, -3.0f}, false, species);
        made.disableAI = true;
        made.data.currLevel = level;
        // The slot is filled before the message goes out, so a listener that looks at the perch
        // finds the butterfly there. offPerch keeps the same order: empty the slot, then tell.
        roomManager->PlaceEntityInSlot(made, SlotType::mission, "g15", true);
        MessagePost<>::Instance().Broadcast(MessageIDs::OnEntityEnterMissionPerch);
        return made;
    }
    void offPerch(MothEntity& sitting) {
        roomManager->RemoveEntityFromSlot(sitting, SlotType::mission, "g15", false, false, false);
        MessagePost<>::Instance().Broadcast(MessageIDs::OnMissionPerchOccupierChanged);
    }

    // A saved mission, as a restart finds it.
    void saved(const char* id, MissionStates state, std::int64_t startedAgo,
               const std::string& species = "S2") {
        // Writes straight into the save's bucket. A manager already running is not told; a test
        // that changes the save later has to restart it or move the bird along itself.
        auto& bucket = save.missionBucket.attributes;
        bucket.currCycMission = id;
        bucket.cycMssnStatus = static_cast<int>(state);
        bucket.cycMssnStrtTm = now() - startedAgo;
        bucket.cycMssnRdcTm = 0;
        // A start clears the last outcome; a true flag while running marks a paid hurry.
        bucket.cycMssnWin = false;
        // A mission not started has no butterfly away, so no record is made; one already in the
        // bucket stays.
        if (state == MissionStates::NotStarted) return;
        auto record = std::make_shared<EntityDataItem>();
        // A fixed GUID, so the tests can recognise this same butterfly in the returned list and in
        // the census text.
        record->GUID = "g650";
        record->entityType = VerrinConstants::entityTypes().at("TYPE_BUTTERFLY");
        record->speciesIdentifier = species;
        // Level 0 matters for "m2": against its level 5 the chance comes to 0, so an unhurried
        // roll is certain to fail.
        record->currLevel = 0;
        bucket.missionButterfly = record;
    }
    MissionStates state() const { return missions.CurrentMissionState(); }
    // The field fb holds the HC balance that hc() reads back.
    void setHC(std::int64_t value) { save.playerBucket.Inventory.fb = value; }

    // Declared before the manager so that it is destroyed after it: members go in reverse order,
    // and the manager keeps a pointer to the rules.
    VerrinGamePlatform::Managers::CollectionManager rules;
    VerrinGamePlatform::Managers::MissionManager missions;
    std::vector<std::string> returned;
    bool refuseReturn = false;
};

// The fault mended here: an empty list gave an index into nothing; now no line, and a chance above every
// entry takes the highest one.
TEST_F(MissionBirdEntityTest, TheQualifiedLineIsTheLeastEntryReachingTheChanceElseTheHighest) {
    using Item = VerrinGamePlatform::Data::SpeechChanceTextItem;
    // Unsorted on purpose, with two entries of 50: the search may not rely on order, and the first
    // of equals has to win.
    const std::vector<Item> lines{
        {0, 50, "FIFTY"}, {1, 100, "HUNDRED"}, {2, 50, "FIFTY_TOO"}, {3, 80, "EIGHTY"}};
    struct Case {
        std::vector<Item> list;
        int chance;
        const char* text;
    };
    // For 30 every entry reaches and the least is 50; for 60 only 80 and 100 reach, so 80; for 100
    // an equal entry counts as reaching. With 40 and 60 nothing reaches 80, so the highest, 60, is
    // taken.
    for (const Case& c : {Case{lines, 30, "FIFTY"}, Case{lines, 60, "EIGHTY"}, Case{lines, 100, "HUNDRED"},
                          Case{{{0, 40, "FORTY"}, {1, 60, "SIXTY"}}, 80, "SIXTY"}, Case{{}, 80, nullptr}}) {
        SCOPED_TRACE(c.chance);
        const Item* item = MissionBirdEntity::GetQualifiedSpeech(c.list, c.chance);
        if (c.text == nullptr) {
            EXPECT_EQ(item, nullptr);
        } else {
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text, c.text);
        }
    }
    EXPECT_EQ(MissionBirdEntity::RandomSpeech({}), nullptr);
}

TEST_F(MissionBirdEntityTest, AMissionThatRanOutWhileClosedCompletesAboutASecondAfterLoad) {
    saved("m1", MissionStates::Started, 3600);
    MissionBirdEntity& made = bird();
    // The mission ended 1800 seconds ago, yet at half a second it still counts as running, because
    // nothing is rolled at load. The next 0.7 seconds bring the total to 1.2, past the first tick.
    run(0.5);
    EXPECT_EQ(made._fsm.GetCurrentState(), "Executing");
    EXPECT_EQ(state(), MissionStates::Started);
    run(0.7);
    EXPECT_EQ(state(), MissionStates::ReadyToFinish) << "rolled at the timer's first tick";
    ASSERT_NE(made._missionExecutorEntity.get(), nullptr) << "made again from the saved record to fly back";
    EXPECT_EQ(made._missionExecutorEntity->data.speciesIdentifier, "S2");
}

// The panel stays open when the butterfly leaves; the start pressed then waits for a qualified one.
TEST_F(MissionBirdEntityTest, APendingStartWaitsForAQualifiedButterflyOnThePerch) {
    saved("m1", MissionStates::NotStarted, 0);
    MissionBirdEntity& made = bird();
    MothEntity& small = onPerch("S2");
    run(0.1);
    ASSERT_EQ(made._fsm.GetCurrentState(), "RightExecutor");
    offPerch(small);
    run(0.1);
    ASSERT_EQ(made._fsm.GetCurrentState(), "NoExecutor");
    // Pressed with the perch empty: nothing can start now, so the bird has to remember the press.
    made.StartMission();
    // "S1" lacks the Small size that "m1" asks for, so the bird turns it down and the pending
    // press must survive.
    MothEntity& medium = onPerch("S1");
    run(0.2);
    EXPECT_EQ(made._fsm.GetCurrentState(), "WrongExecutor");
    EXPECT_EQ(state(), MissionStates::NotStarted) << "an unqualified butterfly does not start it";
    offPerch(medium);
    onPerch("S2");
    run(0.2);
    EXPECT_EQ(state(), MissionStates::Started) << "started without a second press";
    EXPECT_EQ(made._fsm.GetCurrentState(), "StartExecution");
    ASSERT_NE(made._missionExecutorEntity.get(), nullptr);
    // The fixture's flights end only when told to, by GUID; until then the bird would stay in
    // "StartExecution".
    flights.arrive(made._missionExecutorEntity->data.GUID.value_or(""));
    run(0.1);
    EXPECT_EQ(made._fsm.GetCurrentState(), "Executing");
    EXPECT_EQ(made._missionExecutorEntity.get(), nullptr) << "the double goes when the bird leaves the start";
}

// A hurried mission always wins; the next one, of level 5 flown by a level 0 butterfly, rolls its chance
// of 0 and fails: the hurry helped one mission only. A doubled hurry press spends once.
TEST_F(MissionBirdEntityTest, AHurryHelpsOneMissionOnlyAndADoubledPressSpendsOnce) {
    // Only 60 of the 1800 seconds have passed, so there is time left to pay for.
    saved("m2", MissionStates::Started, 60, "S1");
    setHC(100);
    MissionBirdEntity& made = bird();
    run(0.1);
    ASSERT_EQ(made._fsm.GetCurrentState(), "Executing");
    // Taken while the mission still runs. Two presses that both spent would leave 100 minus twice
    // this cost.
    const int cost = missions.CurrentMissionHurryCost();
    made.HurryMission();
    made.HurryMission();
    EXPECT_EQ(hc(), 100 - cost);
    run(0.1);
    EXPECT_EQ(state(), MissionStates::ReadyToFinish);
    EXPECT_TRUE(missions.CurrentMissionWinFlag());
    ASSERT_NE(made._missionExecutorEntity.get(), nullptr);
    flights.arrive(made._missionExecutorEntity->data.GUID.value_or(""));
    run(0.1);
    ASSERT_EQ(made._fsm.GetCurrentState(), "RewardReady");
    // The tap on the waiting double claims the reward; the 3.5 seconds after it give the bird time
    // to finish the claim and make the butterfly again.
    made._missionExecutorEntity->OnTouchDown({0.0f, 0.0f});
    run(3.5);
    EXPECT_EQ(returned, (std::vector<std::string>{"g650"}));
    // If this flag stayed set, the next mission would win as well, whatever its chance.
    EXPECT_FALSE(made._hurried);

    // The next mission, found running (as after a restart) and overdue.
    saved("m2", MissionStates::Started, 3600, "S1");
    // The same bird is kept, so its own flags are set by hand to agree with the new save, and
    // "Showing" lets it find the running mission. The 1.5 seconds then cover the timer's first
    // tick.
    made._missionActive = true;
    made._executing = true;
    made._fsm.SetCurrentState("Showing");
    run(1.5);
    EXPECT_EQ(state(), MissionStates::ReadyToFinish);
    EXPECT_FALSE(missions.CurrentMissionWinFlag()) << "a chance of 0, not hurried";
}

// A claim that cannot make the butterfly again leaves the mission waiting; the bird must not select a new
// one over it, which would drop the butterfly's record.
TEST_F(MissionBirdEntityTest, ARewardThatCannotBeClaimedWaitsWithItsButterfly) {
    saved("m2", MissionStates::ReadyToFinish, 3600, "S1");
    save.missionBucket.attributes.cycMssnWin = true;
    // The creation function now gives null, so the claim cannot produce the butterfly.
    refuseReturn = true;
    MissionBirdEntity& made = bird();
    run(0.1);
    ASSERT_EQ(made._fsm.GetCurrentState(), "RewardReady");
    made.ClaimMissionReward();
    // Longer than the 3.5 seconds a successful claim is given above, so a bird that wrongly moved
    // on to a new mission would have done so by now.
    run(4.0);
    EXPECT_EQ(state(), MissionStates::ReadyToFinish);
    ASSERT_NE(save.missionBucket.attributes.missionButterfly, nullptr);
    EXPECT_EQ(save.missionBucket.attributes.missionButterfly->GUID, "g650");
    EXPECT_EQ(made._fsm.GetCurrentState(), "RewardReady") << "offered again";
    refuseReturn = false;
    // Claimed again from the same record, now that creation works. The list below holds "g650"
    // once, as the refused attempt noted nothing.
    made.ClaimMissionReward();
    run(0.1);
    EXPECT_EQ(state(), MissionStates::None);
    EXPECT_EQ(returned, (std::vector<std::string>{"g650"}));
}

TEST_F(MissionBirdEntityTest, ASkinCostsTwoHundredOnceAndTooLittleHCOpensBuyHC) {
    MissionBirdEntity& made = bird(false);
    EXPECT_EQ(save.missionBucket.attributes.birdSkin, "MissionbirdBrown") << "a new player's first start";
    EXPECT_TRUE(inventory->IsMissionBirdSkinOwned("MissionbirdBrown"));
    struct Case {
        std::int64_t hc;
        std::int64_t left;
        int buyDialogs;
        const char* equipped;
    };
    // With 199 both presses are refused, each opening the dialog, and the balance stays. With 200
    // the first press spends everything and equips the skin; the second finds it owned, so it
    // neither spends nor opens the dialog. The buying case comes last because it changes the
    // equipped skin.
    for (const Case& c : {Case{199, 199, 1, "MissionbirdBrown"}, Case{200, 0, 0, "MissionbirdBlack"}}) {
        SCOPED_TRACE(c.hc);
        // Goes back to the equipped brown skin, so the next skin is black in both rounds.
        made.ResetSkinToEquipedSkin();
        dialogs.buyHC = 0;
        setHC(c.hc);
        made.SwitchToNextSkin();
        EXPECT_EQ(made._skinName, "MissionbirdBlack");
        made.BuySkin();
        made.BuySkin();
        EXPECT_EQ(hc(), c.left);
        EXPECT_EQ(dialogs.buyHC, c.buyDialogs * 2);
        EXPECT_EQ(save.missionBucket.attributes.birdSkin, c.equipped);
    }
    made.ResetSkinToEquipedSkin();
    EXPECT_EQ(made._skinName, "MissionbirdBlack");
}

TEST_F(MissionBirdEntityTest, NextSkinWrapsAndClosingThePanelPutsTheEquippedSkinBack) {
    MissionBirdEntity& made = bird(false);
    // Index 10 is the last skin, so the next step has to wrap to the first. Index and name are set
    // together, as they describe the same skin.
    made._currentSkinIndex = 10;
    made._skinName = "MissionbirdSummer";
    made.SwitchToNextSkin();
    EXPECT_EQ(made._skinName, "MissionbirdBrown");
    made.SwitchToNextSkin();
    EXPECT_EQ(made._skinName, "MissionbirdBlack");
    made.ResetSkinToEquipedSkin();
    EXPECT_EQ(made._skinName, "MissionbirdBrown");
    // Looking through the skins must not add any to the owned ones.
    EXPECT_EQ(save.missionBucket.attributes.ownedBirdSkins, (std::vector<std::string>{"MissionbirdBrown"}));
}

// The panel refuses a bird without a mission; the tap goes on and nothing escapes into the touch routing.
TEST_F(MissionBirdEntityTest, ATapWithoutACurrentMissionOpensNoPanelAndThrowsNothing) {
    // The save names a mission that is not in the table, so the manager has no current one to
    // show.
    saved("m9", MissionStates::NotStarted, 0);
    MissionBirdEntity& made = bird();
    run(0.1);
    // Put by hand into a state where a tap asks for the panel.
    made._fsm.SetCurrentState("NoExecutor");
    bool consumed = false;
    EXPECT_NO_THROW(consumed = made.OnTouchDown({0.0f, 0.0f}));
    EXPECT_TRUE(consumed);
}

// The census tells how the mission stands and where its butterfly is.
TEST_F(MissionBirdEntityTest, TheCensusTellsTheMissionAndWhereItsButterflyIs) {
    using Glissom::Managers::GardenCensus;
    EXPECT_EQ(GardenCensus::DescribeMission(nullptr, roomManager.get()), "");
    // The unlock score is looked at before any mission, so the locked text needs none in the save.
    setMisc({{"cycMssnUnlckScr", "50"}});
    EXPECT_EQ(GardenCensus::DescribeMission(&missions, roomManager.get()), "locked until score 50");
    setMisc({{"cycMssnUnlckScr", "0"}});
    saved("m1", MissionStates::NotStarted, 0);
    EXPECT_EQ(GardenCensus::DescribeMission(&missions, roomManager.get()),
              "\"m1\" not started, the perch empty");
    const MothEntity& sitting = onPerch("S2");
    EXPECT_EQ(GardenCensus::DescribeMission(&missions, roomManager.get()),
              "\"m1\" not started, the butterfly " + *sitting.data.GUID + " on the perch");
    saved("m1", MissionStates::Started, 600);
    // The manager's first start in this test; the descriptions above need only its Init. 600 of
    // 1800 seconds are gone, which leaves 1200, the 20 minutes in the text.
    missions.ManualStart();
    EXPECT_EQ(GardenCensus::DescribeMission(&missions, roomManager.get()),
              "\"m1\" running, 20 min left, the butterfly g650 away on it");
    // Changed in the save alone, without another start: the description follows the bucket, and
    // the record of "g650" is still in it.
    save.missionBucket.attributes.cycMssnStatus = static_cast<int>(MissionStates::ReadyToFinish);
    save.missionBucket.attributes.cycMssnWin = true;
    EXPECT_EQ(GardenCensus::DescribeMission(&missions, roomManager.get()),
              "\"m1\" won, the butterfly g650 back by the pad to be claimed");
}

}  // namespace
