// The pollen flower in a small garden: a launch and its messages, a shift that ran out while the game was
// closed, the pollen-time buff, the harvest with its nectar saved at every frame, the pick-up of its clumps,
// the upgrade, out-of-range saved values, its status panel and its purchases through its menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/Button.h"
#include "engine/UI/EventSystem/PointerEventData.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuPollen/MenuPollenView.h"
#include "platform/UI/PollenShiftButton.h"
#include "tests/support/PollenFlowerFixture.h"

namespace {
namespace pollen_flower_test {

using test::pollen::PollenFlowerFixture;

// A butterfly below its top level, as the pick-up sees it.
class Butterfly : public VerrinGamePlatform::Entities::GameEntity {
public:
    int GetMaxLevel() const override { return 10; }
};

class PollenFlowerEntityTest : public PollenFlowerFixture {
protected:
    PollenFlowerEntity& TheFlower() {
        PollenFlowerEntity* flower = Flower();
        EXPECT_NE(flower, nullptr);
        return *flower;
    }
    // A shift launched as the menu does once it has charged it: the row's duration and buffed nectar.
    void Launch(PollenFlowerEntity& flower, int shiftID) {
        const auto offer = pollenRules->GetPollenShiftItemForShiftIDFlowerLevel(shiftID, flower.Level());
        flower.LaunchFlowerShift(static_cast<int>(offer.buffedTimeSpan.TotalSeconds()), offer.buffedYield,
                                 shiftID);
    }
    void ReadyNow(PollenFlowerEntity& flower) {
        flower.Mature();
        Seconds(1.5);
        ASSERT_TRUE(flower.Ready());
    }
    void Buff(float multiplier) {
        eggBuffs.pollenTime = multiplier;
        Post<std::string>::Instance().Broadcast(MessageIDs::OnBuffActivityChanged,
                                                std::string("B_POLLEN_TIME"));
    }
};

TEST_F(PollenFlowerEntityTest, TheRoomsSpotMakesOneIdleSavedFlowerThatLightsUp) {
    PollenFlowerEntity& flower = TheFlower();
    EXPECT_TRUE(flower.Idling());
    EXPECT_TRUE(flower.LightOn());
    EXPECT_EQ(flower.Level(), 1);
    EXPECT_EQ(flower.ColorID(), 1) << "the only flower takes the first colour";
    EXPECT_EQ(flower.LevelName(), "Stage1_");
    EXPECT_EQ(flower.SkinName(), "NectarFlower01");
    ASSERT_NE(SavedFlower(), nullptr);
    EXPECT_EQ(animator.Actions(flower).back(), "Stage1_idling");
}

TEST_F(PollenFlowerEntityTest, ALaunchBroadcastsItsStartTwiceItsSecondsAndTheLastRowsGoal) {
    std::vector<std::string> heard;
    eng::Delegate<std::string, int> withShift = [&](std::string guid, int shift) {
        heard.push_back("82:" + guid + ":" + std::to_string(shift));
    };
    eng::Delegate<std::string> alone = [&](std::string guid) { heard.push_back("82:" + guid); };
    eng::Delegate<int> seconds = [&](int s) { heard.push_back("146:" + std::to_string(s)); };
    eng::Delegate<> set = [&] { heard.push_back("142"); };
    eng::Delegate<> longShift = [&] { heard.push_back("143"); };
    Post<std::string, int>::Instance().Listen(MessageIDs::OnPollenFlowerShiftStarted, withShift);
    Post<std::string>::Instance().Listen(MessageIDs::OnPollenFlowerShiftStarted, alone);
    Post<int>::Instance().Listen(MessageIDs::Goal_PollenFlowerTotalTime, seconds);
    Post<>::Instance().Listen(MessageIDs::Goal_SetPollenFlowerShift, set);
    Post<>::Instance().Listen(MessageIDs::Goal_SetLongPollenFlowerShift, longShift);

    PollenFlowerEntity& flower = TheFlower();
    const std::string guid = flower.data.GUID.value_or("");
    Launch(flower, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"82:" + guid + ":3", "82:" + guid, "146:180", "142", "143"}));
    EXPECT_TRUE(flower.Working());
    EXPECT_EQ(flower.waitTime, 180);
    EXPECT_EQ(flower.PollenProduced(), 30);
    ASSERT_NE(SavedFlower(), nullptr);
    EXPECT_EQ(SavedFlower()->shift, 3);
    EXPECT_EQ(SavedFlower()->state, 1);
    EXPECT_EQ(SavedFlower()->lastTimeStamp, time.GetCurrentTimestamp());

    // A shorter row leaves the last row's goal out.
    ReadyNow(flower);
    flower.OnTouchUp({});
    heard.clear();
    Launch(flower, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"82:" + guid + ":1", "82:" + guid, "146:60", "142"}));
}

TEST_F(PollenFlowerEntityTest, AShiftThatRanOutWhileClosedIsReadyAtLoadAndSaysSoAtEveryLoad) {
    int ready = 0;
    eng::Delegate<std::string> onReady = [&ready](std::string) { ++ready; };
    Post<std::string>::Instance().Listen(MessageIDs::OnPollenFlowerReady, onReady);
    PollenFlowerEntity& flower = TheFlower();
    Launch(flower, 2);
    ASSERT_NE(SavedFlower(), nullptr);
    // Closed at once, opened an hour later.
    time.SetEpoch(time.GetCurrentTimestamp() + 3600);
    PollenFlowerEntity* reopened = Reload();
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->Ready());
    EXPECT_EQ(reopened->PollenProduced(), 20) << "the row's nectar at the flower's level";
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(SavedFlower()->state, 2);

    // Saved as ready: ready again at the next load, until harvested.
    PollenFlowerEntity* again = Reload();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Ready());
    EXPECT_EQ(ready, 2);
}

TEST_F(PollenFlowerEntityTest, AHalfTimeBuffHalvesTheWholeWaitAndItsEndRestoresIt) {
    PollenFlowerEntity& flower = TheFlower();
    Launch(flower, 3);
    ASSERT_EQ(flower.waitTime, 180);
    Seconds(60.0);
    Buff(0.5f);
    EXPECT_EQ(flower.waitTime, 90);
    EXPECT_TRUE(flower.Working());
    Buff(1.0f);
    EXPECT_EQ(flower.waitTime, 180);

    // Past half the shift, the buff ends it at once.
    Seconds(40.0);
    Buff(0.5f);
    Seconds(1.5);
    EXPECT_TRUE(flower.Ready());
}

TEST_F(PollenFlowerEntityTest, EveryFrameOfAHarvestSavesEachNectarUnitOnceAndAReloadRestoresThem) {
    PollenFlowerEntity& flower = TheFlower();
    Launch(flower, 2);
    ReadyNow(flower);
    ASSERT_EQ(SavedNectar(*SavedFlower()), 20);

    ASSERT_TRUE(flower.OnTouchUp({}));
    EXPECT_TRUE(flower.Idling());
    EXPECT_EQ(SavedFlower()->shift, 0);
    // Every frame of the burst and the flight, the save holds the flower once and its 20 nectar once.
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_NE(SavedFlower(), nullptr);
        EXPECT_EQ(SavedNectar(*SavedFlower()), 20) << frame;
        engine.tick(0.1);
    }
    EXPECT_EQ(pollenRules->TotalCurrentPollen(), 20);
    EXPECT_EQ(pollenRules->GetPollenOfFlower(flower).size(), 2u) << "two landed 10-clumps";

    // A burst after the harvest has nothing left to release.
    flower.Burst();
    Seconds(2.0);
    EXPECT_EQ(SavedNectar(*SavedFlower()), 20);
    EXPECT_EQ(pollenRules->TotalCurrentPollen(), 20);

    PollenFlowerEntity* reloaded = Reload();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(pollenRules->TotalCurrentPollen(), 20);
    EXPECT_EQ(Clumps().size(), 2u);
    EXPECT_EQ(pollenRules->GetPollenOfFlower(*reloaded).size(), 2u);
    EXPECT_EQ(SavedNectar(*SavedFlower()), 20);
}

TEST_F(PollenFlowerEntityTest, ADraggedButterflyTakesAClumpAndItsLeftOverIsRecordedBeforeItFlies) {
    PollenFlowerEntity& flower = TheFlower();
    // A butterfly whose level needs little nectar: a 5-clump leaves some over.
    flower.FakeInitialisePollen(10);
    Seconds(0.2);
    const auto clumps = pollenRules->GetPollenOfFlower(flower);
    ASSERT_EQ(clumps.size(), 2u);
    auto* butterfly = &engine.createObject("butterfly").addComponent<Butterfly>();
    butterfly->data.entityType = "butterfly";
    butterfly->data.speciesIdentifier = "001";
    butterfly->data.currLevel = 1;
    butterfly->data.fuseLevel = 1;
    butterfly->sceneObject().transform().setLocalPosition(
        clumps[0].get()->sceneObject().transform().position());
    int stored = 0;
    const auto targets = reference.GetNectarTargetForEntity(butterfly->data, stored);
    ASSERT_EQ(targets.size(), 1u);
    butterfly->data.currNectar = targets[0] - 2;

    pollenRules->CheckPickupWithEntity(*butterfly);
    // At once: the clump is out of the record and its 3 left over are in it, so a save holds 8.
    EXPECT_EQ(SavedNectar(*SavedFlower()), 8);
    EXPECT_EQ(pollenRules->TotalCurrentPollen(), 8);
    Seconds(2.5);
    EXPECT_EQ(pollenRules->GetPollenOfFlower(flower).size(), 4u) << "one 5-clump and three 1-clumps landed";
    EXPECT_EQ(SavedNectar(*SavedFlower()), 8);
    butterfly->sceneObject().destroy();
}

TEST_F(PollenFlowerEntityTest, UpgradesRaiseTheLevelToFiveAndAnnounceTheTop) {
    int upgrades = 0, top = 0;
    eng::Delegate<> up = [&upgrades] { ++upgrades; };
    eng::Delegate<> max = [&top] { ++top; };
    Post<>::Instance().Listen(MessageIDs::Goal_UpgradePollenFlower, up);
    Post<>::Instance().Listen(MessageIDs::Goal_MaxUpgradePollenFlower, max);
    PollenFlowerEntity& flower = TheFlower();
    for (int i = 0; i < 6; ++i) flower.UpgradeFlowerLevel(10);
    EXPECT_EQ(flower.Level(), 5);
    EXPECT_EQ(upgrades, 4);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(flower.LevelName(), "Stage5_");
    EXPECT_EQ(SavedFlower()->currLevel, 5);
    Launch(flower, 1);
    EXPECT_EQ(flower.PollenProduced(), 10 + 2 * 1 * 4);
}

TEST_F(PollenFlowerEntityTest, OutOfRangeSavedValuesStartAsAnIdleFirstLevelFlower) {
    PollenFlowerEntity& flower = TheFlower();
    EntityDataItem* saved = nullptr;
    for (auto& record : inventory->GetCreatures())
        if (record.entityType == std::string("hdFlower")) saved = &record;
    ASSERT_NE(saved, nullptr);
    saved->state = 7;
    saved->shift = 99;
    saved->currLevel = 9;
    saved->colorID = 6;
    saved->generatedNectar = std::vector<std::string>{"g1_x_9", "broken"};
    (void)flower;
    PollenFlowerEntity* reloaded = Reload();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_TRUE(reloaded->Idling());
    EXPECT_EQ(reloaded->data.shift, 0);
    EXPECT_EQ(reloaded->Level(), 1);
    EXPECT_EQ(reloaded->ColorID(), 1);
    EXPECT_EQ(pollenRules->TotalCurrentPollen(), 2) << "each broken record a 1-clump of the home room";
    EXPECT_EQ(Clumps().size(), 2u);

    // Working without a shift: it could never be harvested, so it starts idle too.
    for (auto& record : inventory->GetCreatures())
        if (record.entityType == std::string("hdFlower")) record.state = 1;
    PollenFlowerEntity* unstuck = Reload();
    ASSERT_NE(unstuck, nullptr);
    EXPECT_TRUE(unstuck->Idling());
    EXPECT_EQ(SavedFlower()->state, 0);
}

TEST_F(PollenFlowerEntityTest, ATapOnAWorkingFlowerShowsItsPanelAndAHurryReadiesIt) {
    PollenFlowerEntity& flower = TheFlower();
    Launch(flower, 1);
    save.playerBucket.Inventory.fb = 50;
    ASSERT_TRUE(flower.OnTouchUp({}));
    Seconds(1.0);
    EXPECT_EQ(pollenPanel->owner(), &flower) << "the flower owns its panel";
    flower.HurryShift();
    Seconds(1.5);
    EXPECT_TRUE(flower.Ready());
    EXPECT_EQ(hc(), 49) << "one minute's hard currency";
}

}  // namespace pollen_flower_test
}  // namespace

namespace {
namespace pollen_flower_menu_test {

using test::pollen::PollenFlowerFixture;
using VerrinGamePlatform::UI::MenuPollenView;

// The flower's menu as its tap opens it, charging from the garden's inventory.
class PollenFlowerMenuTest : public PollenFlowerFixture {
protected:
    MenuPollenView& Menu(PollenFlowerEntity& flower) {
        reference.NectarFlowerData[1]->upgradeCost = 40;
        MenuPollenView& menu = MenuPollenView::BuildScene(engine.activeScene());
        menu.Init(&localisation, pollenRules.get(), inventory.get(), &dialogs, &analytics, nullptr, &audio,
                  nullptr);
        const eng::Ref<PollenFlowerEntity> held(flower);
        menu.SetUp(
            [held](int duration, int produced, int shiftID) {
                if (PollenFlowerEntity* shown = held.get())
                    shown->LaunchFlowerShift(duration, produced, shiftID);
            },
            [held](int paid) {
                if (PollenFlowerEntity* shown = held.get()) shown->UpgradeFlowerLevel(paid);
            },
            flower.Level(), flower.GetNextShiftCostMultiplier());
        return menu;
    }
    static void Tap(VerrinGamePlatform::UI::PollenShiftButton& button) {
        eng::PointerEventData at;
        button.onPointerDown(at);
        button.onPointerUp(at);
    }
    int Spends() {
        int spends = 0;
        for (const auto& call : ledger.calls)
            spends += call.kind == "spend" && call.text == "upgradePollenFlower";
        return spends;
    }
};

// A kill falls between frames: the save it leaves was taken before the purchase (holding neither the
// payment nor the flower's change) or after it (holding both), and the ledger hears of the hard currency
// only from a save that holds it, once.
TEST_F(PollenFlowerMenuTest,
       AShiftAndAnUpgradeArePaidInTheCallThatChangesTheFlowerAndTheLedgerFollowsTheSave) {
    PollenFlowerEntity& flower = *Flower();
    save.playerBucket.Inventory.hd = 12;
    save.playerBucket.Inventory.fb = 100;

    MenuPollenView& menu = Menu(flower);
    const std::string beforeUpgrade = save.ToJson();
    menu.upgradePollenFlowerButton->sceneObject().getComponent<eng::Button>()->invoke();
    menu.upgradePollenFlowerButton->sceneObject().getComponent<eng::Button>()->invoke();
    EXPECT_EQ(flower.Level(), 2);
    EXPECT_EQ(SavedFlower()->currLevel, 2);
    EXPECT_EQ(hc(), 60) << "one upgrade of 40, in the same call as the level";
    inventory->SendSavedLedgerChanges(beforeUpgrade);
    EXPECT_EQ(Spends(), 0) << "killed before the save: the server never hears of it";
    const std::string afterUpgrade = save.ToJson();
    inventory->SendSavedLedgerChanges(afterUpgrade);
    inventory->SendSavedLedgerChanges(afterUpgrade);
    EXPECT_EQ(Spends(), 1);
    EXPECT_EQ(100 - 40 * Spends(), hc()) << "the ledger and the save agree";

    // The next opening sells a shift: its coins go with the flower's start, and no second tap charges.
    MenuPollenView& again = Menu(flower);
    Tap(*again.pollenShiftButtons[0].get());
    Tap(*again.pollenShiftButtons[0].get());
    EXPECT_TRUE(flower.Working());
    EXPECT_EQ(SavedFlower()->shift, 1);
    EXPECT_EQ(sc(), 7) << "12 less the first shift's 5, once";
    EXPECT_EQ(Spends(), 1) << "coins send nothing to the ledger";
}

}  // namespace pollen_flower_menu_test
}  // namespace
