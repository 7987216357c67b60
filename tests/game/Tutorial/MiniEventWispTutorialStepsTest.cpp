// The wisp events' tutorial steps over the real mini-event and wisp rules, the stand made from its
// template with the wisp mother, and wisps made from theirs: the intro's scripted burst and sure
// catches, which wisp the capture lessons point at, the net lesson's outcomes and its one net, and the
// orders lesson outside a Customer event.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "game/Entities/MiniEventGardenCharacter.h"
#include "game/Entities/MiniEventWispCharacter.h"
#include "game/Entities/WispBabyEntity.h"
#include "game/Tutorial/MiniEventTutorialSteps.h"
#include "game/Tutorial/TutorialWispCustomerOrder.h"
#include "game/Tutorial/TutorialWispEventIntro.h"
#include "game/Tutorial/TutorialWispFirstCapture.h"
#include "game/Tutorial/TutorialWispHCCapture.h"
#include "game/Tutorial/TutorialWispSecondCapture.h"
#include "platform/Data/MiniEventCustomerOrder.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/UI/MiniEventCustomerPage.h"
#include "platform/UI/MiniEventOrder.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "tests/game/Tutorial/TutorialRig.h"
#include "tests/support/MiniEventEntityFixture.h"

namespace {

using Glissom::Entities::MiniEventWispCharacter;
using Glissom::Entities::WispBabyEntity;
using test::tutorial::TutorialRig;
using VerrinGamePlatform::Entities::MiniEventCharacter;
using VerrinGamePlatform::Entities::MiniEventEntity;

// Runs the wisp tutorial steps against real event and wisp rules and reads the outcome from those
// rules, the inventory, the customer page and the rig's record of completed steps. Tests start an
// event, make the stand, add wisps where a lesson needs them, then start a step and let frames or
// seconds pass. The stand, its wisp mother, the wisps and the tests share one wispRules, so what a
// step scripts there shows up in the next capture or spawn. StartEvent comes before MakeStand,
// which announces the event's start to the stand it has just registered.
class MiniEventWispTutorialStepsTest : public test::MiniEventEntityFixture {
protected:
    using TutorialNode = VerrinGamePlatform::Tutorials::TutorialNode;

    MiniEventWispTutorialStepsTest() {
        TutorialNode::Services services;
        services.miniEventManager = manager.get();
        services.entityManager = &registry;
        services.coroutineManager = &runner;
        services.localisationProvider = &texts;
        // The mini-event steps reach the selector through this hook, so it is set before Build is
        // called.
        rig.registerMore = [](auto& selector) {
            Glissom::Tutorial::RegisterMiniEventTutorialSteps(selector);
        };
        rig.Build(engine, *root, *inventory, analytics, services);
    }
    ~MiniEventWispTutorialStepsTest() override {
        // The rig goes first, while the wisps still exist, because a live step can hold one of
        // them as its target.
        rig.Kill();
        // A reference gives null once its wisp is gone, so only wisps that outlived the test are
        // destroyed here.
        for (const eng::Ref<WispBabyEntity>& wisp : wisps)
            if (WispBabyEntity* still = wisp.get()) still->sceneObject().destroy();
        // The blocker's handler list is static and outlives the fixture. Clearing it keeps a
        // handler from this test out of the next one.
        VerrinGamePlatform::UI::StaticInterfaceLayer::OnBlockerPressed().clear();
        Frame();
    }

    // The stand with the wisp mother, ready in the running event.
    MiniEventEntity& MakeStand() {
        // Builds the stand from two character builders, the second of which supplies the wisp
        // mother that is fetched back below. The mother gets her reticles, buttons layer and wisp
        // rules before the stand's own Init, so she is ready when the stand starts up.
        eng::SceneObject& object = engine.createObject("MiniEventEntity");
        MiniEventEntity::Template(
            [](eng::SceneObject& o) -> MiniEventCharacter& {
                return o.addComponent<Glissom::Entities::MiniEventGardenCharacter>();
            },
            [](eng::SceneObject& o) -> MiniEventCharacter& { return MiniEventWispCharacter::Build(o); })
            .build(object);
        MiniEventEntity& stand = *object.getComponent<MiniEventEntity>();
        stand.data.GUID = "g144";
        stand.data.entityType = "miniEvent";
        made.emplace_back(stand);
        auto* mother = dynamic_cast<MiniEventWispCharacter*>(stand._wispCharacter.get());
        eng::SceneObject& hudObject = engine.createObject("TopLeft");
        auto& hud = hudObject.addComponent<VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate>();
        hud.SettingsContainer = hudObject.createChild("Settings");
        mother->Init(nullptr, &reticles, &hud, &wispRules);
        stand.Init(eng::LazyRef<Quorrel::Groundwell::CameraManager>(camera), manager.get(), &gardenRules,
                   nullptr, &controller, &wispController, *map, registry, time, rooms, runner, texts, toasts,
                   bubbles, *touches, *root, animator, movement, reticles, rewardIcons, *inventory, expansion,
                   misc, dialogs, pollen, summons, reference, *manager, events, decorations, abilities,
                   effects, collection, remarkables, audio, analytics, creatures);
        stand.RegisterEntityWithEntityManager();
        Frame();
        // The start is announced only after the stand is registered and has had a frame. Two more
        // frames pass before a test sees the stand.
        manager->OnMiniEventStarted(false);
        Frame(2);
        return stand;
    }
    // A wisp of the kind and species id, counted in the garden and registered.
    WispBabyEntity& MakeWisp(const std::string& species, int kind = 0) {
        // The garden's count goes up before the wisp exists, so the rules already include it when
        // it is initialised. The kind passed here is separate from the species: wisps made with
        // the default are all kind 0, whatever their species id.
        wispRules.ModifyWisps(kind, false, 1);
        eng::SceneObject& object = engine.createObject("WispBaby");
        WispBabyEntity::Template().build(object);
        WispBabyEntity& wisp = *object.getComponent<WispBabyEntity>();
        wisp.data.speciesIdentifier = species;
        wisp.data.entityType = "wispBaby";
        // The id comes from the list's size before this wisp joins it, so the first is "wisp0" and
        // the second "wisp1".
        wisp.data.GUID = "wisp" + std::to_string(wisps.size());
        wisp.Init(nullptr, &wispRules, &videos, nullptr, nullptr, nullptr, *map, registry, time, rooms,
                  runner, texts, toasts, bubbles, *touches, *root, animator, movement, reticles, rewardIcons,
                  *inventory, expansion, misc, dialogs, pollen, summons, reference, *manager, events,
                  decorations, abilities, effects, collection, remarkables, audio, analytics, creatures);
        wisp.RegisterEntityWithEntityManager();
        wisps.emplace_back(wisp);
        Frame();
        return wisp;
    }
    // Starts one step and waits up to 120 frames until it is live or already recorded complete,
    // then gives it two frames more. The result is null when no live step is found, so callers
    // assert on it before use.
    template <class Step>
    Step* Begin(const char* stepClass, const char* id) {
        rig.Start(TutorialRig::Step(stepClass, id));
        FramesUntil([&] { return rig.Live<Step>(id) != nullptr || rig.Complete(id); }, 120);
        Frame(2);
        return rig.Live<Step>(id);
    }
    // Each try goes through the real capture rule and uses up whatever outcome is scripted next.
    // The list keeps the order of the tries, so {true, false} means a catch followed by a miss.
    std::vector<bool> Attempts(int rarity, int count) {
        std::vector<bool> outcomes;
        for (int i = 0; i < count; ++i) outcomes.push_back(wispRules.TryCaptureWisp(rarity));
        return outcomes;
    }
    // A null pointer reads "none" and a wisp without a species reads as empty text, so a failed
    // check tells the two apart.
    static std::string SpeciesOf(const VerrinGamePlatform::Entities::GameEntity* wisp) {
        return wisp != nullptr ? wisp->data.speciesIdentifier.value_or("") : "none";
    }

    TutorialRig rig;
    std::vector<eng::Ref<WispBabyEntity>> wisps;
};

TEST_F(MiniEventWispTutorialStepsTest, TheIntroScriptsTheBurstAndTheNextFourCapturesOfEveryRaritySucceed) {
    StartEvent(10, MiniEventType::Capture);
    MakeStand();
    // Outcomes that would all miss, to show the intro's own.
    for (int rarity = 0; rarity < 5; ++rarity)
        wispRules.SetCustomCaptureChanceSpawnPool({0, 0, 0, 0, 0}, rarity);
    // The intro starts after the all-miss pools are set, so the catches below can only come from
    // what it scripts over them.
    auto* intro = Begin<Glissom::Tutorial::TutorialWispEventIntro>("TutorialWispEventIntro", "WISP_TUT_TAP");
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(intro->Begun());
    // Four tries at each of the five rarities make twenty catches in a row.
    for (int rarity = 0; rarity < 5; ++rarity)
        EXPECT_EQ(Attempts(rarity, 4), std::vector<bool>(4, true)) << "rarity " << rarity;
    // Claiming the mother only queues her wisps. The queue is read before SpawnQueuedWisps
    // releases it, and the step must still be open at that point.
    wispRules.ClaimWispMother();
    std::vector<int> kinds;
    for (const auto& spawn : wispRules.QueuedWisps()) kinds.push_back(spawn.Type);
    // Seven wisps are expected: two each of kinds 0, 1 and 2 and one of kind 3. The order counts
    // too, with the kind 3 wisp next to last.
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 1, 1, 2, 3, 2}));
    EXPECT_FALSE(rig.Complete("WISP_TUT_TAP"));
    wispRules.SpawnQueuedWisps();
    EXPECT_TRUE(rig.Complete("WISP_TUT_TAP")) << "the mother's birth ends the intro";
}

TEST_F(MiniEventWispTutorialStepsTest, TheFirstCapturePointsAtTheLowestSpeciesAndTheSecondAtTheHighest) {
    StartEvent(10, MiniEventType::Capture);
    MakeStand();
    // The lowest species is made second of the three, so a step that merely took the first or last
    // wisp made would fail the first check.
    for (const char* species : {"3", "1", "2"}) MakeWisp(species);
    auto* first = Begin<Glissom::Tutorial::TutorialWispFirstCapture>("TutorialWispFirstCapture", "first");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TargetWisp(), nullptr) << "the pointer waits 5 s";
    Seconds(5.1);
    EXPECT_EQ(SpeciesOf(first->TargetWisp()), "1");
    auto* second = Begin<Glissom::Tutorial::TutorialWispSecondCapture>("TutorialWispSecondCapture", "second");
    ASSERT_NE(second, nullptr);
    // No extra wait here: the second lesson has its target as soon as Begin returns.
    EXPECT_EQ(SpeciesOf(second->TargetWisp()), "3");
}

TEST_F(MiniEventWispTutorialStepsTest, TheNetLessonCatchesTheRarestOnceAndTheOthersTwiceAndGivesOneNetOnce) {
    StartEvent(10, MiniEventType::Capture);
    MakeStand();
    MakeWisp("1");
    // The count is taken before the lesson starts, so the checks measure what the lesson adds,
    // whatever the inventory held.
    const int nets = inventory->MiniEventGetWispNets();
    ASSERT_NE(Begin<Glissom::Tutorial::TutorialWispHCCapture>("TutorialWispHCCapture", "WISP_TUT_HC_CAPTURE"),
              nullptr);
    Seconds(1.6);
    EXPECT_EQ(inventory->MiniEventGetWispNets(), nets + 1);
    struct Case {
        int rarity;
        std::vector<bool> next;
    };
    // Two tries per rarity show where the script stops: rarities 0 and 2 catch twice, while 3 and
    // 4 catch once and then miss.
    for (const Case& c :
         {Case{0, {true, true}}, Case{2, {true, true}}, Case{3, {true, false}}, Case{4, {true, false}}})
        EXPECT_EQ(Attempts(c.rarity, 2), c.next) << "rarity " << c.rarity;
    // Killed before a catch: the step runs again and gives no second net.
    rig.Restart();
    // Waiting for the step to be live again makes the 1.6 seconds count from its second run, the
    // same time in which the first run gave its net. An unchanged count then means the net was
    // withheld, not late.
    FramesUntil(
        [&] { return rig.Live<Glissom::Tutorial::TutorialWispHCCapture>("WISP_TUT_HC_CAPTURE") != nullptr; },
        120);
    Seconds(1.6);
    EXPECT_EQ(inventory->MiniEventGetWispNets(), nets + 1);
}

TEST_F(MiniEventWispTutorialStepsTest, TheOrdersLessonInACaptureEventIsRecordedDoneAtOnce) {
    StartEvent(10, MiniEventType::Capture);
    MakeStand();
    // Started without Begin, since no live step is needed: the record of completion is the whole
    // result.
    rig.Start(TutorialRig::Step("TutorialWispCustomerOrder", "WISP_TUT_ORDERS"));
    Seconds(0.6);
    Frame(2);
    EXPECT_TRUE(rig.Complete("WISP_TUT_ORDERS"));
}

TEST_F(MiniEventWispTutorialStepsTest,
       TheOrdersLessonGivesNothingAtItsFirstOpeningAndTheLackingItemsAtTheNext) {
    StartEvent(10, MiniEventType::Customer);
    MiniEventEntity& stand = MakeStand();
    VerrinGamePlatform::UI::MiniEventCustomerPage* page = stand.CustomerPage();
    ASSERT_NE(page, nullptr);
    page->Init(&wispRules, manager.get(), &time, inventory.get(), nullptr, &dialogs, nullptr, nullptr, &texts,
               nullptr);
    page->SetEntity(stand);
    page->ManualStart();
    auto& orders = bucket().orderData;
    // The five counts go by rarity, from common at index 0 to legendary at index 4. Nine of each
    // is enough for the first milestone, which the next line confirms before the lesson starts.
    orders.OwnedOrderItemsList = {9, 9, 9, 9, 9};
    ASSERT_TRUE(wispRules.CheckOrderItemPointsTotalForFirstMilestone());
    auto* lesson =
        Begin<Glissom::Tutorial::TutorialWispCustomerOrder>("TutorialWispCustomerOrder", "WISP_TUT_ORDERS");
    ASSERT_NE(lesson, nullptr);
    // Being live is not the same as having begun: the page is not forced open yet, and is 1.6
    // seconds later.
    EXPECT_FALSE(page->ForceShowMenu);
    Seconds(1.6);
    ASSERT_TRUE(lesson->Begun());
    EXPECT_TRUE(page->ForceShowMenu) << "the page opens before the lesson is done";

    page->ShowPage();
    ASSERT_TRUE(page->PageShowing);
    EXPECT_EQ(orders.OwnedOrderItemsList, (std::vector<std::int32_t>{9, 9, 9, 9, 9})) << "the first opening";
    page->HidePage();
    // Orders asking for two commons, an uncommon and a legendary, of which one common is held.
    const auto order = [](std::vector<std::int32_t> asked) {
        // The asked counts use the same rarity order as the owned list. Five zeros for completed
        // items mean nothing has been handed in yet, so the full amount is still wanted.
        VerrinGamePlatform::Data::MiniEventCustomerOrder made;
        made.RequiredOrderItemList = std::move(asked);
        made.CompletedItemsByIndexList = std::vector<std::int32_t>{0, 0, 0, 0, 0};
        made.CustomerID = std::string();
        made.TimeStamp = 0;
        return made;
    };
    inventory->MiniEventSetMiniEventCustomerOrder(order({2, 0, 0, 0, 0}), 0);
    inventory->MiniEventSetMiniEventCustomerOrder(order({0, 1, 0, 0, 0}), 1);
    inventory->MiniEventSetMiniEventCustomerOrder(order({0, 0, 0, 0, 1}), 2);
    // The nines would cover every order, so the stock is cut to a single common. The three orders
    // want {2, 1, 0, 0, 1} together, which leaves one common, one uncommon and one legendary
    // lacking.
    orders.OwnedOrderItemsList = {1, 0, 0, 0, 0};
    // The second opening tops the stock up to exactly what the orders ask: 1 + 1 commons, 0 + 1
    // uncommon and 0 + 1 legendary.
    page->ShowPage();
    EXPECT_EQ(orders.OwnedOrderItemsList, (std::vector<std::int32_t>{2, 1, 0, 0, 1}));
    page->HidePage();
    // A third opening finds nothing lacking. A gift repeated at each opening would push the counts
    // past the orders.
    page->ShowPage();
    EXPECT_EQ(orders.OwnedOrderItemsList, (std::vector<std::int32_t>{2, 1, 0, 0, 1})) << "nothing twice";
    page->HidePage();
}

}  // namespace
