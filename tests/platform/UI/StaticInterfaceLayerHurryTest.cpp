// A protected HC hurry on the caterpillar and pupa panel, paid from a real player inventory: the spent
// button cannot be bought twice while the panel updates.
#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "platform/Entities/GameEntity.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "tests/support/StaticInterfaceLayerFixture.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::UI::EntityStatusLayerTemplate;
using VerrinGamePlatform::UI::InterfaceButton;
using VerrinGamePlatform::UI::StaticInterfaceLayer;

// Sets up one panel that caterpillar and pupa share, with slot 0 as the HC hurry and slot 1 as the
// video hurry.
class StaticInterfaceLayerHurryTest : public test::PlayerInventoryFixture {
protected:
    StaticInterfaceLayerHurryTest() {
        const test::PanelRoot made = test::BuildPanelRoot(engine, "EntityStatusCaterpillarPupa");
        layer = made.layer;
        panel = made.panel;
        catcher = made.catcher;
        root = made.root;
        root->_entityStatusCaterpillarPupa = *layer;
        // No text provider is passed, so the tests here check the state of the buttons and not
        // their texts.
        root->Init(nullptr, nullptr, nullptr, nullptr, nullptr, inventory.get(), nullptr, &audio, nullptr, nullptr);
        engine.tickFrames(1, 1.0 / 60.0);
        root->GameSceneLoaded = true;
        save.playerBucket.Inventory.fb = 100;
        // The hurry is offered only from two random summons on; without these the button in slot 0
        // would never show.
        inventory->ModifyNumRandomSummons(2);
    }

    ~StaticInterfaceLayerHurryTest() override {
        // Destroys the root and runs a frame while the fixture's inventory and audio, which it was
        // given by address, still exist.
        root->sceneObject().destroy();
        engine.tickFrames(1, 1.0 / 60.0);
    }

    // Gives up after 600 frames, ten simulated seconds, and returns false, so a panel that never
    // settles fails the test.
    template <class Check>
    bool FramesUntil(Check check) {
        for (int i = 0; i < 600 && !check(); ++i) engine.tickFrames(1, 1.0 / 60.0);
        return check();
    }

    InterfaceButton& Slot(int i) { return *panel->interfaceButtons[i].get(); }

    StaticInterfaceLayer* root = nullptr;
    eng::SceneObject* layer = nullptr;
    EntityStatusLayerTemplate* panel = nullptr;
    eng::SceneObject* catcher = nullptr;
};

// Runs the same purchase for both stages, since the shared panel reacts differently: the pupa's
// button stays visible but disabled, the caterpillar's disappears. The expected interactable value
// is read only where the button still shows.
TEST_F(StaticInterfaceLayerHurryTest, AfterAProtectedHurryThePupaDisablesItsButtonAndTheCaterpillarHidesIt) {
    struct Case {
        bool isPupa;
        bool shownAfter;
        bool interactableAfter;
    };
    for (const Case& c : {Case{true, true, false}, Case{false, false, true}}) {
        GameEntity& owner = engine.createObject(c.isPupa ? "Pupa" : "Caterpillar").addComponent<GameEntity>();
        owner.data.GUID = c.isPupa ? "pupa" : "caterpillar";
        int hurried = 0;
        root->EntityCanUseVideoHurryCheck = [] { return true; };
        eng::Task<> open = root->OpenCaterpillarStatus(owner, true, "Monarch", 1, 4, 10, [&hurried] { ++hurried; },
                                                       [] {}, c.isPupa ? nullptr : std::function<void()>([] {}),
                                                       c.isPupa);
        // Three things must hold before the press: the opening task has finished, the panel is the
        // current one, and it no longer moves.
        ASSERT_TRUE(FramesUntil([&] { return open.isCompleted() && root->CurrentLayer() == layer && !root->Animating(); }));
        ASSERT_TRUE(Slot(0).sceneObject().activeSelf());
        Slot(0).Button()->invoke();
        ASSERT_TRUE(FramesUntil([&] { return hurried == 1; }));
        EXPECT_EQ(Slot(0).sceneObject().activeSelf(), c.shownAfter) << c.isPupa;
        if (c.shownAfter) {
            EXPECT_EQ(Slot(0).Interactable(), c.interactableAfter);
        }
        // The video hurry was given an action and its check says yes, yet it must be gone once the
        // hurry has been paid.
        EXPECT_FALSE(Slot(1).sceneObject().activeSelf());
        EXPECT_EQ(hurried, 1);
    }
}

TEST_F(StaticInterfaceLayerHurryTest, TheHurryShowsOnlyFromTheSecondRandomSummon) {
    struct Case {
        int summons;
        bool shown;
    };
    // The fixture has made two summons already.
    inventory->ModifyNumRandomSummons(-2);
    int made = 0;
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}}) {
        // The inventory takes a change, not a total. The totals 0, 1, 2 and 3 are therefore
        // reached by adding 0, 1, 1 and 1, with made holding the total so far.
        inventory->ModifyNumRandomSummons(c.summons - made);
        made = c.summons;
        GameEntity& owner = engine.createObject("Caterpillar").addComponent<GameEntity>();
        // Each round gets its own GUID, so the panel is opened for a new caterpillar and not for
        // the one before.
        owner.data.GUID = "caterpillar" + std::to_string(c.summons);
        eng::Task<> open = root->OpenCaterpillarStatus(owner, true, "Monarch", 1, 4, 10, [] {}, {}, [] {}, false);
        ASSERT_TRUE(FramesUntil([&] { return open.isCompleted() && root->CurrentLayer() == layer && !root->Animating(); }));
        EXPECT_EQ(Slot(0).sceneObject().activeSelf(), c.shown) << c.summons;
    }
}

}  // namespace
