/*
 * Checks when a button reports a click, both from a scripted tap that travels through the event
 * system and raycaster and from a direct invoke. The fixture builds the canvas, button and event
 * system and counts the calls of one listener.
 */
#include "engine/UI/Button.h"

#include <gtest/gtest.h>

#include "engine/Input/Input.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"
#include "engine/UI/EventSystem/EventSystem.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/Group.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"
#include "tests/support/EngineTest.h"

namespace {

// A 200 x 200 button at the lower left of a 1000 x 1000 screen.
class ButtonTest : public test::EngineTest {
protected:
    void SetUp() override {
        eng::display().setSize(1000, 1000);
        eng::SceneObject& canvas = engine.createObject("canvas");
        canvas.addComponent<eng::UiRect>();
        canvas.addComponent<eng::Canvas>();
        canvas.addComponent<eng::GraphicRaycaster>();
        eng::SceneObject& object = canvas.createChild("button");
        auto& rect = object.addComponent<eng::UiRect>();
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 0});
        rect.setSizeDelta({200, 200});
        object.addComponent<eng::Image>();
        // The scene object owns the component; the fixture keeps only a pointer to it.
        button = &object.addComponent<eng::Button>();
        engine.createObject("events").addComponent<eng::EventSystem>();
        connection = button->onClick.connect([this] { ++clicks; });
    }
    // The point is the middle of the button. Press and release fall in separate frames, so it
    // takes two ticks to get the click.
    void tap() {
        eng::input().script().tap({100, 100});
        engine.tickFrames(2);
    }

    eng::Button* button = nullptr;
    int clicks = 0;
    eng::Connection connection;
};

// Each block must stop the tap and the direct invoke alike, so the count stays at 1. It is undone
// before the next case, so that only one block acts at a time.
TEST_F(ButtonTest, ATapCallsTheListenersWhileTheButtonIsInteractable) {
    tap();
    EXPECT_EQ(clicks, 1);
    struct Case {
        const char* name;
        std::function<void()> block, unblock;
    };
    // Sits on the canvas, the button's parent, to show that a group acts on what lies below it.
    eng::Group& group = button->sceneObject().parent()->addComponent<eng::Group>();
    const std::vector<Case> cases = {
        {"not interactable", [&] { button->interactable = false; }, [&] { button->interactable = true; }},
        {"disabled", [&] { button->setEnabled(false); }, [&] { button->setEnabled(true); }},
        {"group above", [&] { group.interactable = false; }, [&] { group.interactable = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.block();
        tap();
        button->invoke();
        EXPECT_EQ(clicks, 1);
        c.unblock();
    }
    button->invoke();
    EXPECT_EQ(clicks, 2);
    // With the listeners cleared, a tap on a working button changes nothing.
    button->onClick.clear();
    tap();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
