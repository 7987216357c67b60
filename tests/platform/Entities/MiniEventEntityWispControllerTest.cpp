// The wisp events' controller of the event entity on the manual clock: a tap on a ready mother claims
// her, otherwise her status panel with the hurries; the HC, item and video hurries (through the real
// rewarded-video manager, a reward told twice), and the announcement of a reached capture goal on the
// entity, which brings the mother's birth for a burst.
#include "platform/Entities/MiniEventEntityWispController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Data/HurryTierItem.h"
#include "platform/UI/MiniEventCustomerPage.h"
#include "platform/UI/MiniEventOrderItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/UI/SlideDownPanelTemplate.h"
#include "tests/support/MiniEventEntityFixture.h"

namespace {

using VerrinGamePlatform::Data::MiniEventCaptureGoalData;
using VerrinGamePlatform::UI::SlideDownPanelTemplate;

constexpr int HC_SLOT = 0, ITEMS_SLOT = 1, VIDEO_SLOT = 2;
constexpr int Cooldown = 14400;

// The wisp mother as the entity wears her: her activations are counted.
class CountingMother : public VerrinGamePlatform::Entities::MiniEventCharacter {
public:
    int activations = 0;
    void OnActivate() override { ++activations; }
};

class MiniEventEntityWispControllerTest : public test::MiniEventEntityFixture {
protected:
    MiniEventEntityWispControllerTest() {
        wispPanel = &AddStatusLayer(*root, "EntityStatusMiniEventWisp", root->_entityStatusMiniEventWisp,
                                    time, userData, texts);
        wispPanel->interfaceButtons[VIDEO_SLOT].get()->isVideoHurryButton = true;
        root->_sliderMiniEventCaptureGoalTemplate = {
            "CaptureGoal", [this](eng::SceneObject& copy) {
                auto& banner = copy.addComponent<SlideDownPanelTemplate>();
                banner.title = copy.createChild("Title").addComponent<eng::RichLabel>();
                banner.description = copy.createChild("Description").addComponent<eng::RichLabel>();
                banners.emplace_back(banner);
            }};
        // 1 HC for each 10 minutes of a wait.
        VerrinGamePlatform::Data::HurryTierItem tier;
        tier.numIterations = 1000;
        tier.seconds = 600;
        misc.miscDict->hurryTiers = {tier};
        // The panel offers HC hurries from the second summon on, and its buttons once the orders' step of
        // the tutorial is done.
        inventory->ModifyNumRandomSummons(2);
        inventory->CompleteTutorial("WISP_TUT_ORDERS");
        texts.texts["WISP_CAPTURE_GOAL_REACHED"] = "Goal reached!";
        texts.texts["GIFTED"] = "gifted";
    }

    // A running Capture event with the entity ready, wearing a counting mother.
    MiniEventEntity& ReadyEntity() {
        StartEvent(10, MiniEventType::Capture);
        eng::SceneObject& object = engine.createObject("Mother");
        mother = &object.addComponent<CountingMother>();
        mother->_animationNode = object.createChild("AnimationNode");
        MiniEventEntity& entity = MakeEntity();
        entity._wispCharacter = *mother;
        entity.SetCharacter(mother);
        Frame(2);
        return entity;
    }
    // The mother claimed `ago` seconds ago.
    void ClaimedAgo(std::int64_t ago) {
        bucket().wispData.motherTimestamp = time.GetCurrentTimestamp() - ago;
    }
    std::int64_t Left() const { return wispRules.TimeUntilMotherReady(); }
    Button& WispSlot(int slot) const { return *wispPanel->interfaceButtons[slot].get(); }
    bool WispShown(int slot) const { return WispSlot(slot).sceneObject().activeSelf(); }
    bool WispPanelShowing() const {
        return root->CurrentLayer() == &wispPanel->sceneObject() && root->CurrentState() == "LayerVisible" &&
               !root->ChangingLayer() && !root->Animating();
    }
    // A tap on the entity that opens the mother's panel, then the frames until it shows.
    void OpenPanel(MiniEventEntity& entity) {
        ASSERT_TRUE(entity.OnTouchUp({0, 0}));
        ASSERT_TRUE(FramesUntil([&] { return WispPanelShowing(); }));
    }

    Panel* wispPanel = nullptr;
    CountingMother* mother = nullptr;
    std::vector<eng::Ref<SlideDownPanelTemplate>> banners;
};

TEST_F(MiniEventEntityWispControllerTest,
       ATapOnAReadyMotherClaimsHerAndOtherwiseOpensHerPanelPricedByTheWait) {
    MiniEventEntity& entity = ReadyEntity();
    ASSERT_EQ(&manager->EntityController(), &wispController);
    EXPECT_TRUE(wispController.CanActivate());
    EXPECT_EQ(wispController.HurryCost(), -1) << "nothing to hurry";
    ASSERT_TRUE(entity.OnTouchUp({0, 0}));
    EXPECT_EQ(bucket().wispData.motherTimestamp, time.GetCurrentTimestamp());
    EXPECT_EQ(wispRules.QueuedWisps().size(), 4u);
    EXPECT_EQ(mother->activations, 1);
    EXPECT_FALSE(root->CheckPanelOwner(entity));
    EXPECT_EQ(wispController.GetReadyTimestamp(), time.GetCurrentTimestamp() + Cooldown);
    EXPECT_EQ(wispController.GetCooldownTime(), Cooldown);

    OpenPanel(entity);
    EXPECT_EQ(mother->activations, 1) << "a second tap claims nothing";
    EXPECT_EQ(wispRules.QueuedWisps().size(), 4u);
    EXPECT_TRUE(root->CheckPanelOwner(entity));
    EXPECT_EQ(wispController.HurryCost(), 24) << "four hours at 1 HC for each 10 minutes";
    EXPECT_TRUE(WispShown(HC_SLOT));
    EXPECT_FALSE(WispShown(ITEMS_SLOT));
}

TEST_F(MiniEventEntityWispControllerTest, AnHCHurryChargesOnceAndReadiesTheMotherAndTooLittleHCOpensTheShop) {
    MiniEventEntity& entity = ReadyEntity();
    ClaimedAgo(1000);
    const int cost = wispController.HurryCost();
    ASSERT_GT(cost, 0);
    save.playerBucket.Inventory.fb = cost - 1;
    EXPECT_FALSE(wispController.HurryHC(entity));
    EXPECT_EQ(dialogs.buyHC, 1);
    EXPECT_EQ(hc(), cost - 1);
    EXPECT_EQ(Left(), Cooldown - 1000);

    save.playerBucket.Inventory.fb = cost + 3;
    EXPECT_TRUE(wispController.HurryHC(entity));
    EXPECT_EQ(hc(), 3);
    EXPECT_TRUE(wispRules.IsMotherReady());
    const auto calls = ledgerCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().text, "hurryEntity__miniEvent :: id: Capture");
    EXPECT_EQ(calls.back().amount, -cost);
    EXPECT_FALSE(wispController.HurryHC(entity)) << "nothing waits any more";
    EXPECT_EQ(hc(), 3);
    EXPECT_EQ(ledgerCalls().size(), calls.size());
}

TEST_F(MiniEventEntityWispControllerTest, AnItemHurrySpendsOneItemAndNoneChangesNothing) {
    MiniEventEntity& entity = ReadyEntity();
    ClaimedAgo(10);
    EXPECT_FALSE(wispController.HurryItems(entity));
    EXPECT_EQ(Left(), Cooldown - 10);
    inventory->MiniEventModifyWispHurryItems(2);
    OpenPanel(entity);
    EXPECT_TRUE(WispShown(ITEMS_SLOT));
    EXPECT_FALSE(WispShown(HC_SLOT));
    WispSlot(ITEMS_SLOT).Button()->invoke();
    EXPECT_EQ(inventory->MiniEventGetWispHurryItems(), 1);
    EXPECT_TRUE(wispRules.IsMotherReady());
    EXPECT_FALSE(wispController.HurryItems(entity));
    EXPECT_EQ(inventory->MiniEventGetWispHurryItems(), 1);
}

TEST_F(MiniEventEntityWispControllerTest, AVideoHurryRewardedTwiceMovesTheCooldownOnce) {
    MiniEventEntity& entity = ReadyEntity();
    ClaimedAgo(1000);
    OpenPanel(entity);
    ASSERT_TRUE(WispShown(VIDEO_SLOT));
    WispSlot(VIDEO_SLOT).GoOnline();
    WispSlot(VIDEO_SLOT).Button()->invoke();
    service.callbacks().displayed("unit");
    service.callbacks().rewarded("unit");
    service.callbacks().rewarded("unit");
    service.callbacks().hidden("unit");
    EXPECT_EQ(Left(), Cooldown - 1000 - 1800);
    EXPECT_EQ(EventCount("WispMotherVideoHurry"), 1);
    // Opened again over the new wait: priced by it, the video hurry spent for the video manager's gap.
    EXPECT_TRUE(root->CheckPanelOwner(entity));
    EXPECT_EQ(WispSlot(HC_SLOT).costLabel.get()->text, std::to_string(wispController.HurryCost()));
    EXPECT_FALSE(WispShown(VIDEO_SLOT));
    Seconds(2.0);
    EXPECT_EQ(Left(), Cooldown - 1000 - 1800 - 2);
}

TEST_F(MiniEventEntityWispControllerTest,
       AReachedBurstGoalIsAnnouncedAndBringsTheBirthAndAnItemGoalOnlyTheNotice) {
    ReadyEntity();
    ClaimedAgo(100);
    const std::int64_t claimed = *bucket().wispData.motherTimestamp;
    auto& goals = *bucket().wispData.captureGoals;
    ASSERT_EQ(goals[0].reward, "WispBurst_3");
    goals[0].progress = 2;
    wispRules.RewardWisp("01", true);
    ASSERT_EQ(wispRules.QueuedWisps().size(), 3u);
    Seconds(0.9);
    EXPECT_TRUE(banners.empty()) << "a second's delay";
    Seconds(0.2);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].get()->title.get()->text, "Goal reached!");
    EXPECT_EQ(banners[0].get()->description.get()->text.find("gifted"), std::string::npos);
    EXPECT_EQ(mother->activations, 0);
    Seconds(0.6);
    EXPECT_EQ(mother->activations, 1) << "the birth of the queued burst";
    EXPECT_EQ(bucket().wispData.motherTimestamp, claimed) << "the mother's cooldown runs on";

    goals[2] = MiniEventCaptureGoalData{0, 1, "HC_5"};
    wispRules.RewardWisp("03", true);
    Seconds(3.0);
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_NE(banners[1].get()->description.get()->text.find(" gifted"), std::string::npos);
    EXPECT_EQ(mother->activations, 1);
}

// The video wisp follows the rewarded-video manager's secondary check: at most one in the garden, the
// check's stamp taken by every burst that passed it, even one that drew no eligible kind.
TEST_F(MiniEventEntityWispControllerTest, ABurstGetsOneVideoWispOnlyWhileNoneIsInTheGardenAndTheCheckPasses) {
    ReadyEntity();
    const auto videoWisps = [this] {
        int n = 0;
        for (const auto& spawn : wispRules.QueuedWisps()) n += spawn.Video ? 1 : 0;
        return n;
    };
    const auto stamp = [this] { return inventory->GetLastMiniEventSecondaryHurryTimestamp(); };
    ASSERT_TRUE(videos.MiniEventCanUseSecondaryVideoHurryCheck());
    wispRules.OverrideQueuedWisps({0, 0, 1}, true);
    wispRules.ClaimWispMother();
    EXPECT_EQ(videoWisps(), 0) << "a scripted burst is plain";
    wispRules.SpawnQueuedWisps();

    // Only ineligible kinds drawn: no video wisp, the stamp taken all the same.
    test::SetWispRow(reference, "spawnPool", {5, 0, 0, 0, 0});
    bucket().wispData.wispSpawnPool = std::vector<std::int32_t>(5, 0);
    wispRules.InitEvent(false);
    wispRules.QueueWisps(3);
    EXPECT_EQ(videoWisps(), 0);
    EXPECT_EQ(stamp(), time.GetCurrentTimestamp());
    wispRules.SpawnQueuedWisps();

    // After the video manager's gap, a burst with eligible kinds gets one, on its rarest kind.
    time.SetEpoch(time.GetCurrentTimestamp() + 5401);
    test::SetWispRow(reference, "spawnPool", {2, 0, 2, 0, 1});
    bucket().wispData.wispSpawnPool = std::vector<std::int32_t>(5, 0);
    wispRules.InitEvent(false);
    wispRules.QueueWisps(5);
    ASSERT_EQ(videoWisps(), 1);
    for (const auto& spawn : wispRules.QueuedWisps())
        if (spawn.Video) {
            EXPECT_EQ(spawn.Type, 4);
        }
    EXPECT_EQ(wispRules.GetVideoWispCount(), 1);
    const auto stamped = stamp();
    wispRules.SpawnQueuedWisps();

    // With the video wisp still in the garden, the next burst has none and leaves the stamp.
    time.SetEpoch(time.GetCurrentTimestamp() + 5401);
    wispRules.QueueWisps(5);
    EXPECT_EQ(videoWisps(), 0);
    EXPECT_EQ(stamp(), stamped);
}

}  // namespace

namespace {

// In a Customer event the entity starts its customer page with the presentation, a tap that opens the
// event's panel opens the page too, and a capture's particle reaches the page's slot of its tier.
TEST_F(MiniEventEntityWispControllerTest, InACustomerEventTheTapOpensTheCustomerPageAndALandingReachesItsSlot) {
    StartEvent(10, MiniEventType::Customer);
    ClaimedAgo(10);
    MiniEventEntity& entity = MakeEntity();
    VerrinGamePlatform::UI::MiniEventCustomerPage* page = entity.CustomerPage();
    ASSERT_NE(page, nullptr);
    page->Init(&wispRules, manager.get(), &time, inventory.get(), nullptr, &dialogs, nullptr, nullptr, &texts,
               nullptr);
    Frame(2);
    EXPECT_TRUE(entity.GetCustomerCanvas()->activeSelf());
    EXPECT_FALSE(page->PageShowing);
    ASSERT_TRUE(entity.OnTouchUp({0, 0}));
    EXPECT_TRUE(page->PageShowing);
    EXPECT_EQ(bucket().orderData.CurrentCustomerOrders.size(), 3u);

    bucket().orderData.OwnedOrderItemsList = {0, 0, 2, 0, 0};
    entity.HandleEventPointObjectReachSlot(2, 2, 2, true);
    Seconds(0.3);
    EXPECT_EQ(page->GetOrderItemSlotObject(2)->ItemCount(), 1);
    const eng::Vector3 slot = page->GetOrderItemSlotObject(2)->sceneObject().transform().position();
    const eng::Vector3 told = entity.GetPositionOfOrderItemSlot(2);
    EXPECT_FLOAT_EQ(told.x, slot.x);
    EXPECT_FLOAT_EQ(told.y, slot.y);
}

}  // namespace
