// The garden's hints: the score gate, the choice by priority 3 s after a hint ends, the waits each start
// message begins for its kind of entity only, ends per entity, the opt-out list, the toast that carries
// a hint and the arrow that points at it off screen, and the clean-up.
#include "platform/Managers/SoftGuidanceManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Camera/Camera.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Display.h"
#include "engine/UI/WorldText.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Installers/WidgetTemplates.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/IRoomManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/SoftGuidanceArrowTemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/ToastTemplate.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using VerrinGamePlatform::Data::SlotDataItem;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Managers::EntityManager;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::SoftGuidanceManager;
using VerrinGamePlatform::UI::ToastDisplayType;
using VerrinGamePlatform::UI::ToastTemplate;

// The incubator's egg slot, in room "g1", when the test gives it one.
class HintRooms : public VerrinGamePlatform::Managers::IRoomManager {
public:
    // Empty unless a test fills it in. The slot's room has to equal the home room of the
    // caterpillar that is meant to be in the incubator.
    std::optional<SlotDataItem> incubatorEggSlot;
    std::string GetNearestRoomToPoint(eng::Vector3) const override { return "g1"; }
    int GetRoomId(eng::Vector2) const override { return 1; }
    SlotDataItem GetSlotData(SlotType, const std::string&) const override { return {}; }
    std::optional<SlotDataItem> GetIncubatorEggSlot() const override { return incubatorEggSlot; }
    std::vector<SlotDataItem> GetSlotsOfTypeFromRoomID(const std::string&, SlotType, bool) const override {
        return {};
    }
};

// Answers from canAfford whether an expansion chop can be paid for. The flag stays true in these
// tests, so the expansion cases turn on the score alone.
class AffordingExpansions : public test::FakeExpansionManager {
public:
    bool canAfford = true;
    bool GetCanAffordAExpansionChop() const override { return canAfford; }
};

// Builds the scene the hints need: a camera, the coroutine runner, an entity registry and an
// interface root with a hidden arrow layer. The constructor calls hints.Init but leaves
// ManualStart to each test, which can first set the score or choose an opt-out list. A test then
// registers entities, sends messages by GUID, runs time forward and looks at the records, the
// toasts and the arrow.
class SoftGuidanceManagerTest : public test::PlayerInventoryFixture {
protected:
    SoftGuidanceManagerTest() {
        eng::display().setSize(1000, 500);
        eng::SceneObject& eye = engine.createObject("Camera");
        eye.addComponent<eng::Camera>();
        // The camera stands at z -10, back from the z = 0 plane of the entities. With the fixed
        // display size this decides what counts as on screen: an entity at x = 0 is in view, one
        // at x = 500 is not.
        eye.transform().setPosition({0, 0, -10});
        runner = &engine.createObject(Gatewise::CoroutineManager::ObjectName)
                      .addComponent<Gatewise::CoroutineManager>();
        registry.Init(reference, &collection, &rooms);
        eng::SceneObject& rootObject = engine.createObject("StaticInterfaceLayer");
        root = &rootObject.addComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
        arrowLayer = &rootObject.createChild("SoftGuidance");
        eng::SceneObject& arrowObject = arrowLayer->createChild("Arrow");
        arrow = &arrowObject.addComponent<VerrinGamePlatform::UI::SoftGuidanceArrowTemplate>();
        arrow->ArrowImage = arrowObject.addComponent<eng::Image>();
        arrowLayer->setActive(false);
        root->_softGuidanceArrowLayer = *arrowLayer;
        // Each text equals its key, so a toast's label can be compared directly with the key of
        // the hint it should carry.
        for (const char* key : {"ATTRACT", "HATCH", "COLLECT", "FEED", "CAN_FUSE"})
            localisation.texts[key] = key;
        hints.Init(registry, rooms, *runner, localisation, root, *inventory, &expansions);
    }

    // A registered entity of the stored type at a place the camera sees, with a toast below it unless
    // told otherwise.
    GameEntity& Entity(const std::string& type, const std::string& guid, bool withToast = true) {
        eng::SceneObject& object = engine.createObject(type);
        auto& entity = object.addComponent<GameEntity>();
        entity.data.entityType = type;
        entity.data.GUID = guid;
        // Room "g2" is not the incubator's "g1", so an entity counts as outside the incubator
        // unless the test changes this field.
        entity.data.homeRoomID = "g2";
        registry.AddEntityToEntityList(entity);
        if (withToast) {
            eng::SceneObject& copy = engine.createObject("Toast");
            VerrinGamePlatform::Installers::WidgetTemplates::Toast().build(copy);
            auto* toast = copy.getComponentInChildren<ToastTemplate>(true);
            toast->AddToastToGameObject(object, ToastDisplayType::BelowEntity, {0, -1, 0}, true, false);
        }
        return entity;
    }
    static ToastTemplate* ToastOf(const GameEntity& entity) {
        return entity.sceneObject().getComponentInChildren<ToastTemplate>(true);
    }
    // The word the entity's toast shows, or empty while its label is off.
    static std::string Shown(const GameEntity& entity) {
        const ToastTemplate* toast = ToastOf(entity);
        const eng::WorldText* label = toast != nullptr ? toast->label.get() : nullptr;
        return label != nullptr && label->enabled() ? label->text : std::string();
    }
    static void Send(MessageIDs message, const std::string& guid) {
        // The post is one shared instance, so a message reaches whichever managers are listening,
        // not just hints. A test that starts a second manager has to clean it up for that reason.
        MessagePost<std::string>::Instance().Broadcast(message, guid);
    }
    // Time moves in steps of 0.05 s, so the tests look a little before and a little after a limit,
    // such as 2.9 s and 3.1 s for 3 s, and not exactly on it.
    void Run(double seconds) { engine.tickSeconds(seconds, 0.05); }

    HintRooms rooms;
    AffordingExpansions expansions;
    EntityManager registry;
    Gatewise::CoroutineManager* runner = nullptr;
    test::FakeLocalisationProvider localisation;
    VerrinGamePlatform::UI::StaticInterfaceLayer* root = nullptr;
    eng::SceneObject* arrowLayer = nullptr;
    VerrinGamePlatform::UI::SoftGuidanceArrowTemplate* arrow = nullptr;
    // Declared last, so it is destroyed before the registry, rooms, localisation and expansions it
    // was initialised with.
    SoftGuidanceManager hints;
};

TEST_F(SoftGuidanceManagerTest, NothingShowsBelowNinetyAndFromNinetyTheBestReadyHintShowsThreeSecondsLater) {
    GameEntity& egg = Entity("egg", "g2");
    GameEntity& incubator = Entity("summonSpot", "g1");
    inventory->SetPlayerScore(89);
    hints.ManualStart();
    // The egg is met first in the records; the incubator's priority still goes first.
    Send(MessageIDs::OnEggReadyToBeHatched, "g2");
    Send(MessageIDs::OnIncubatorReadyToSummon, "g1");
    // 25 s outlasts both waits, so the records are ready while the score of 89 still holds them
    // back. When the score then rises, the hint comes from the 3 s choice and not from a wait
    // running out.
    Run(25);
    ASSERT_TRUE(hints.TimerOf("g1") && hints.TimerOf("g2"));
    EXPECT_TRUE(hints.TimerOf("g1")->OnScreenReady && hints.TimerOf("g2")->OnScreenReady);
    EXPECT_EQ(hints.OnScreenGuidanceGUID(), "") << "at 89 ready records wait";
    EXPECT_EQ(Shown(incubator), "");
    EXPECT_EQ(Shown(egg), "");

    inventory->SetPlayerScore(90);
    Run(2.9);
    EXPECT_EQ(Shown(incubator), "") << "not before 3 s";
    Run(0.2);
    EXPECT_EQ(Shown(incubator), "ATTRACT");
    EXPECT_EQ(hints.OnScreenGuidanceID(), "IncubatorReadyForSummon");
    EXPECT_TRUE(ToastOf(incubator)->flashLabelText);
    EXPECT_FLOAT_EQ(ToastOf(incubator)->label->fontSize, SoftGuidanceManager::HintFontSize);
    EXPECT_FALSE(ToastOf(incubator)->progressbar->Enabled()) << "the label only";
    EXPECT_EQ(Shown(egg), "") << "one hint at a time";

    // The summon ends the incubator's hint; the egg's follows 3 s later.
    Send(MessageIDs::OnIncubatorSummon, "g1");
    // The message ends the record and the flashing at once, with no tick in between; the label's
    // fade needs the time that is run next.
    EXPECT_FALSE(hints.TimerOf("g1"));
    EXPECT_FALSE(ToastOf(incubator)->flashLabelText);
    Run(1);
    EXPECT_EQ(Shown(incubator), "") << "faded out";
    EXPECT_EQ(Shown(egg), "");
    Run(2.1);
    EXPECT_EQ(Shown(egg), "HATCH");
    EXPECT_EQ(hints.OnScreenGuidanceGUID(), "g2");
}

// Of equal priorities the record met last in the stored order wins, and a record added after one was
// removed takes the removed one's place.
TEST_F(SoftGuidanceManagerTest, OfEqualPrioritiesTheLastInStoredOrderShowsAndANewRecordTakesAFreedPlace) {
    struct Case {
        const char* what;
        bool freeTheFirst;
        const char* shows;
    };
    const Case cases[] = {
        {"in the order they came", false, "g22"},
        {"the third in the first's place, before the second", true, "g22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoftGuidanceManager fresh;
        fresh.Init(registry, rooms, *runner, localisation, root, *inventory, &expansions);
        for (const char* guid : {"g21", "g22", "g23"})
            if (registry.GetEntityByGUID(guid) == nullptr) Entity("butterfly", guid);
        // At 50 nothing can show during the 30 s waits, so the records are all ready before the
        // score opens the gate, and the choice is made between equals.
        inventory->SetPlayerScore(50);
        fresh.ManualStart();
        Send(MessageIDs::OnEntityReadyToFuse, "g21");
        Send(MessageIDs::OnEntityReadyToFuse, "g22");
        // Ending g21 frees its place and g23 takes it, which gives the order g23, g22, so g22
        // still wins. Had g23 gone to the end, it would be the one shown.
        if (c.freeTheFirst) {
            Send(MessageIDs::OnEntityCannotFuse, "g21");
            Send(MessageIDs::OnEntityReadyToFuse, "g23");
        }
        Run(30.1);
        inventory->SetPlayerScore(90);
        Run(3.1);
        EXPECT_EQ(fresh.OnScreenGuidanceGUID(), c.shows);
        // Needed before fresh goes out of scope, since the message post and the runner outlive it.
        // Without the clean-up, the next case's messages could still reach this manager.
        fresh.CleanupManager();
        Run(0.6);
    }
}

TEST_F(SoftGuidanceManagerTest, EachStartMessageBeginsAWaitOnlyForItsKindOfEntity) {
    rooms.incubatorEggSlot = SlotDataItem({}, 0.0f, "", "g1", 1, SlotType::egg, "egg1", 1, 0, nullptr);
    Entity("butterfly", "g10");
    Entity("egg", "g11");
    Entity("caterpillar", "g12");
    Entity("caterpillar", "g13").data.homeRoomID = "g1";
    Entity("expansionBlock", "g14");
    Entity("fyberCreature", "g15");
    hints.ManualStart();
    struct Case {
        const char* what;
        MessageIDs message;
        const char* guid;
        std::int32_t score;
        const char* waitsFor;  // none: no wait
    };
    const Case cases[] = {
        {"a butterfly ready to fuse", MessageIDs::OnEntityReadyToFuse, "g10", 100, "ButterflyReadyForFuse"},
        {"an egg is no butterfly", MessageIDs::OnEntityReadyToFuse, "g11", 100, nullptr},
        {"no caterpillar is hinted to move", MessageIDs::OnEntityReadyToMove, "g12", 100, nullptr},
        {"a hungry caterpillar outside the incubator", MessageIDs::OnEntityReadyToBeFed, "g12", 100,
         "CaterpillarReadyToFeed"},
        {"a hungry caterpillar in the incubator's room", MessageIDs::OnEntityReadyToBeFed, "g13", 100,
         nullptr},
        {"an affordable expansion below 300", MessageIDs::OnExpansionChopCanAfford, "g14", 299,
         "ExpansionReadyToChop"},
        {"an affordable expansion at 300", MessageIDs::OnExpansionChopCanAfford, "g14", 300, nullptr},
        {"the snail's video", MessageIDs::OnFyberCreatureVideoReady, "g15", 100,
         "FyberCreatureVideoAvailable"},
        {"an id the registry does not hold", MessageIDs::OnEggReadyToBeHatched, "g99", 100, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The score is set before the message, because the limit of 300 for expansions is applied
        // when the wait would begin, not when the hint would show.
        inventory->SetPlayerScore(c.score);
        Send(c.message, c.guid);
        const auto record = hints.TimerOf(c.guid);
        EXPECT_EQ(record ? record->GuidanceID : std::string("none"), c.waitsFor ? c.waitsFor : "none");
        // Some ids come up in more than one case, such as g12 and g14, so a record left over from
        // one case could be taken for the result of the next.
        if (record) Send(MessageIDs::OnEntityDestroyed, c.guid);  // any end message ends the entity's wait
        EXPECT_FALSE(hints.TimerOf(c.guid));
    }
    Send(MessageIDs::OnEntityReadyToMove, "g12");
    // The last case left the score at 100, which is past the gate, so the score is not what keeps
    // the label empty here.
    Run(10);
    EXPECT_EQ(Shown(*registry.GetEntityByGUID("g12")), "") << "a caterpillar never shows MOVE";
}

TEST_F(SoftGuidanceManagerTest,
       WaitsRestartOnASecondStartAndAHarvestTurnsTheFlowersPopHintIntoItsPollenHint) {
    Entity("butterfly", "g5");
    Entity("hdFlower", "g6");
    inventory->SetPlayerScore(50);
    hints.ManualStart();
    Send(MessageIDs::OnEntityReadyToCollectYield, "g5");
    Run(20);
    Send(MessageIDs::OnEntityReadyToCollectYield, "g5");
    // Counted from the first message this is 20 + 15 = 35 s, past the 30 s wait. Counted from the
    // second it is 15 s, so the record must not be ready.
    Run(15);
    EXPECT_FALSE(hints.TimerOf("g5")->OnScreenReady) << "restarted from zero: 15 of 30 s";
    Run(15.5);
    EXPECT_TRUE(hints.TimerOf("g5")->OnScreenReady);

    Send(MessageIDs::OnPollenFlowerReady, "g6");
    EXPECT_EQ(hints.TimerOf("g6")->GuidanceID, "FlowerReadyToPop");
    // This one message ends the pop record and begins the pollen record under the same id, with a
    // wait of its own counted from zero.
    Send(MessageIDs::OnPollenFlowerHarvested, "g6");
    ASSERT_TRUE(hints.TimerOf("g6"));
    EXPECT_EQ(hints.TimerOf("g6")->GuidanceID, "FlowerReadyToMakePollen");
    Run(89);
    EXPECT_FALSE(hints.TimerOf("g6")->OnScreenReady) << "90 s for the pollen hint";
    Send(MessageIDs::OnPollenFlowerShiftStarted, "g6");
    EXPECT_FALSE(hints.TimerOf("g6"));
}

TEST_F(SoftGuidanceManagerTest, OptingOutOfTheEggsHintLeavesEggsWithoutHints) {
    GameEntity& egg = Entity("egg", "g2");
    // 100 is over the gate and the 30 s run below is longer than an egg's wait, so the missing
    // hint can be put down to the opt-out list.
    inventory->SetPlayerScore(100);
    hints.ManualStart(std::vector<std::string>{"EggReadyToHatch"});
    EXPECT_FALSE(hints.HasGuidance("EggReadyToHatch"));
    EXPECT_TRUE(hints.HasGuidance("IncubatorReadyForSummon"));
    Send(MessageIDs::OnEggReadyToBeHatched, "g2");
    EXPECT_FALSE(hints.TimerOf("g2"));
    Run(30);
    EXPECT_EQ(Shown(egg), "");
    EXPECT_EQ(hints.OnScreenGuidanceGUID(), "");
}

TEST_F(SoftGuidanceManagerTest, AnUnlockedHintShowsWhenItsWaitRunsOutAndItsArrowFollowsTheToastOffScreen) {
    GameEntity& butterfly = Entity("butterfly", "g5");
    inventory->SetPlayerScore(90);
    hints.ManualStart();
    Send(MessageIDs::OnEntityReadyToCollectYield, "g5");
    Run(29.9);
    EXPECT_EQ(Shown(butterfly), "");
    Run(0.2);
    EXPECT_EQ(Shown(butterfly), "COLLECT") << "no 3 s wait when nothing is on screen";
    Run(0.1);
    EXPECT_FALSE(arrowLayer->activeSelf()) << "on screen: no arrow";
    Send(MessageIDs::OnEntityReadyToCollectYield, "g5");
    EXPECT_EQ(Shown(butterfly), "COLLECT") << "a start for the shown entity changes nothing";

    // The toast hangs below the entity in the scene and moves with it, so shifting the entity to x
    // = 500 takes the toast out of view.
    butterfly.sceneObject().transform().setPosition({500, 0, 0});
    Run(0.1);
    EXPECT_TRUE(arrowLayer->activeSelf());
    EXPECT_TRUE(hints.ActiveGuidanceOffScreen());
    EXPECT_EQ(arrow->_targetTransform.get(), &ToastOf(butterfly)->sceneObject());
    butterfly.sceneObject().transform().setPosition({0, 0, 0});
    Run(0.1);
    EXPECT_FALSE(arrowLayer->activeSelf());

    butterfly.sceneObject().transform().setPosition({500, 0, 0});
    Run(0.1);
    ASSERT_TRUE(arrowLayer->activeSelf());
    // Ends are per entity: a fuse end ends the yield's hint, and takes the arrow with it.
    Send(MessageIDs::OnEntityCannotFuse, "g5");
    EXPECT_FALSE(arrowLayer->activeSelf());
    EXPECT_EQ(hints.ActiveToast(), nullptr);
    EXPECT_FALSE(hints.TimerOf("g5"));
}

TEST_F(SoftGuidanceManagerTest, AKindWhoseEntityHasNoToastIsDroppedAndAnEntityGoneBeforeItsHintIsSkipped) {
    Entity("pupa", "g3", false);
    GameEntity& egg = Entity("egg", "g4");
    GameEntity& gone = Entity("egg", "g7");
    inventory->SetPlayerScore(90);
    hints.ManualStart();
    Send(MessageIDs::OnPupaReadyToBeHatched, "g3");
    Run(23.1);
    // The drop applies to the kind and not just to g3: its guidance is gone, and the next pupa
    // message begins no wait.
    EXPECT_FALSE(hints.HasGuidance("PupaReadyToHatch")) << "no toast to carry it";
    EXPECT_FALSE(hints.TimerOf("g3"));
    EXPECT_EQ(hints.OnScreenGuidanceGUID(), "");
    Send(MessageIDs::OnPupaReadyToBeHatched, "g3");
    EXPECT_FALSE(hints.TimerOf("g3")) << "left out until the next start";

    Send(MessageIDs::OnEggReadyToBeHatched, "g7");
    // Taken out of the registry first and destroyed after, because gone refers into that object
    // and must not be used once it is destroyed. No end message is sent, so g7's record keeps
    // running.
    registry.RemoveEntityFromEntityList(gone);
    gone.sceneObject().destroy();
    Run(1);
    Send(MessageIDs::OnEggReadyToBeHatched, "g4");
    // g7's record is now 22.2 s old and has come up for showing, while g4's is 21.2 s old and has
    // not. The next second brings g4 to 22.2 s as well.
    Run(21.2);
    EXPECT_FALSE(hints.TimerOf("g7")) << "its record ended when its hint found it gone";
    EXPECT_EQ(hints.OnScreenGuidanceGUID(), "");
    Run(1);
    EXPECT_EQ(Shown(egg), "HATCH");
}

// The mended fault: a hinted entity that left the garden without an end message (stored, sold) kept its
// id on screen, so no other hint showed for the rest of the session.
TEST_F(SoftGuidanceManagerTest, AHintedEntityThatLeavesTheGardenLetsTheNextHintShow) {
    GameEntity& stored = Entity("butterfly", "g5");
    GameEntity& egg = Entity("egg", "g2");
    inventory->SetPlayerScore(90);
    hints.ManualStart();
    Send(MessageIDs::OnEntityReadyToCollectYield, "g5");
    Run(30.1);
    ASSERT_EQ(Shown(stored), "COLLECT");
    Send(MessageIDs::OnEggReadyToBeHatched, "g2");
    // The egg's wait is over by now, but the butterfly's hint still holds the screen, so the egg
    // has to stay back.
    Run(22.1);
    EXPECT_EQ(Shown(egg), "");
    registry.RemoveEntityFromEntityList(stored);
    stored.sceneObject().destroy();
    // A short run is enough for the manager to notice that the entity is gone and to clear its id.
    // The 3 s choice counts from there, so the egg shows within the next 3.1 s.
    Run(0.1);
    EXPECT_EQ(hints.OnScreenGuidanceGUID(), "");
    Run(3.1);
    EXPECT_EQ(Shown(egg), "HATCH");
}

TEST_F(SoftGuidanceManagerTest, CleanUpHidesTheHintAndLaterMessagesAndSelectionsDoNothing) {
    GameEntity& egg = Entity("egg", "g2");
    GameEntity& incubator = Entity("summonSpot", "g1");
    inventory->SetPlayerScore(90);
    hints.ManualStart();
    Send(MessageIDs::OnEggReadyToBeHatched, "g2");
    Send(MessageIDs::OnIncubatorReadyToSummon, "g1");
    Run(20.1);
    ASSERT_EQ(Shown(incubator), "ATTRACT");
    Send(MessageIDs::OnIncubatorCannotSummon, "g1");  // a selection is pending now
    hints.CleanupManager();
    EXPECT_FALSE(ToastOf(incubator)->flashLabelText);
    EXPECT_FALSE(hints.HasGuidance("EggReadyToHatch"));
    Send(MessageIDs::OnEggReadyToBeHatched, "g2");
    // 30 s covers both the pending 3 s choice and a full egg wait, so either would have shown a
    // hint by now if the clean-up had left it running.
    Run(30);
    EXPECT_FALSE(hints.TimerOf("g2"));
    EXPECT_EQ(Shown(egg), "");
    EXPECT_EQ(hints.OnScreenGuidanceGUID(), "");

    // A new start builds everything again, with one handler a message.
    hints.ManualStart();
    // A handler left from before the clean-up would make this 2, and each message would be handled
    // twice. Init is not called again, as what it handed over outlasts the clean-up.
    EXPECT_EQ(MessagePost<std::string>::Instance().ListenerCount(MessageIDs::OnEggReadyToBeHatched), 1u);
    Send(MessageIDs::OnEggReadyToBeHatched, "g2");
    Run(22.1);
    EXPECT_EQ(Shown(egg), "HATCH");
}

}  // namespace
