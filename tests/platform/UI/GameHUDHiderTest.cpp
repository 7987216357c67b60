// The heads-up display's hider: after its idle delay with nothing open the button groups slide off
// towards their sides in a quartic ease-in and a touch slides them back; an open menu keeps them shown;
// a held finger keeps them shown; a missing container is skipped; a desktop counts mouse presses only.
#include "platform/UI/GameHUDHider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Input/Input.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {

using VerrinGamePlatform::UI::GameHUDHider;

class GameHUDHiderTest : public test::StaticInterfaceLayerFixture {
protected:
    // The hider with a one-second delay over all five containers at (10, 20), except those left out.
    GameHUDHider& MakeHider(bool withTopLeft = true) {
        eng::SceneObject& object = root->sceneObject().createChild("HUDHider");
        auto& made = object.addComponent<GameHUDHider>();
        made.hideHUDInactivityDelay = 1.0f;
        made.Init(root);
        auto container = [&object](const char* name) -> eng::UiRect& {
            auto& rect = object.createChild(name).addComponent<eng::UiRect>();
            rect.setAnchoredPosition({10.0f, 20.0f});
            return rect;
        };
        if (withTopLeft) topLeft = &container("TopLeft"), made.topLeftButtonsContainer = *topLeft;
        bottomPortrait = &container("BottomPortrait");
        made.bottomButtonsPortraitContainer = *bottomPortrait;
        bottomLandscape = &container("BottomLandscape");
        made.bottomButtonsLandscapeContainer = *bottomLandscape;
        topRightPortrait = &container("TopRightPortrait");
        made.topRightButtonsPortraitContainer = *topRightPortrait;
        topRightLandscape = &container("TopRightLandscape");
        made.topRightButtonsLandscapeContainer = *topRightLandscape;
        Frame();
        return made;
    }

    static eng::Vector2 At(const eng::UiRect* rect) { return rect->anchoredPosition(); }

    // Frames until the hider has hidden the HUD and its slides have ended (at most the bound).
    bool HiddenAndStill(const GameHUDHider& hider, int bound = 200) {
        return FramesUntil([&hider] { return !hider.hudShowing() && !hider.Sliding(); }, bound);
    }

    eng::UiRect* topLeft = nullptr;
    eng::UiRect* bottomPortrait = nullptr;
    eng::UiRect* bottomLandscape = nullptr;
    eng::UiRect* topRightPortrait = nullptr;
    eng::UiRect* topRightLandscape = nullptr;
};

TEST_F(GameHUDHiderTest, AfterTheIdleDelayTheGroupsSlideToTheirSidesAndATouchBringsThemBack) {
    GameHUDHider& hider = MakeHider();
    Frame(50);
    EXPECT_TRUE(hider.hudShowing()) << "not before the delay";
    ASSERT_TRUE(HiddenAndStill(hider, 40));
    struct Case {
        const eng::UiRect* rect;
        eng::Vector2 hidden;
    };
    const Case cases[] = {
        {topLeft, {-490.0f, 20.0f}},           {bottomPortrait, {10.0f, -480.0f}},
        {bottomLandscape, {510.0f, 20.0f}},    {topRightPortrait, {510.0f, 20.0f}},
        {topRightLandscape, {10.0f, 520.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(At(c.rect).x, c.hidden.x);
        EXPECT_FLOAT_EQ(At(c.rect).y, c.hidden.y);
    }

    // A touch: the slide back starts from the hidden place and eases in by the fourth power of time.
    eng::input().script().tap({500.0f, 500.0f});
    engine.tick(GameHUDHider::TRANSITION_DURATION / 2.0);
    EXPECT_TRUE(hider.hudShowing());
    EXPECT_NEAR(At(topLeft).x, -490.0f + 500.0f * 0.0625f, 1e-3f);
    ASSERT_TRUE(FramesUntil([&hider] { return !hider.Sliding(); }, 30));
    for (const eng::UiRect* rect : {topLeft, bottomPortrait, bottomLandscape, topRightPortrait, topRightLandscape}) {
        EXPECT_FLOAT_EQ(At(rect).x, 10.0f);
        EXPECT_FLOAT_EQ(At(rect).y, 20.0f);
    }
    EXPECT_GT(hider.hideHudTimer(), 0.5f) << "the touch restarted the countdown";
}

TEST_F(GameHUDHiderTest, AnOpenMenuKeepsTheHUDUntilATouchAfterItHasClosed) {
    GameHUDHider& hider = MakeHider();
    ASSERT_NE(OpenMenu("SHOP"), nullptr);
    ASSERT_TRUE(FramesUntil([this] { return Settled() && !root->NoLayerShowing(); }));
    Frame(120);
    EXPECT_TRUE(hider.hudShowing()) << "a menu is current";
    EXPECT_LE(hider.hideHudTimer(), 0.0f) << "the countdown waits for a touch";

    root->OpenBottomButtons();
    ASSERT_TRUE(FramesUntil([this] { return Settled() && root->NoLayerShowing(); }));
    Frame(120);
    EXPECT_TRUE(hider.hudShowing()) << "closing the menu alone restarts nothing";
    eng::input().script().tap({500.0f, 500.0f});
    Frame(30);
    EXPECT_TRUE(hider.hudShowing());
    EXPECT_TRUE(HiddenAndStill(hider, 60)) << "a full delay after the touch";
}

TEST_F(GameHUDHiderTest, AHeldFingerKeepsTheHUDShownOnAHandheld) {
    GameHUDHider& hider = MakeHider();
    EXPECT_TRUE(hider.isMobile());
    eng::input().script().drag(std::vector<eng::Vector2>(180, eng::Vector2{300.0f, 300.0f}));
    Frame(175);
    EXPECT_TRUE(hider.hudShowing()) << "three seconds held against a one-second delay";
    EXPECT_GT(hider.hideHudTimer(), 0.9f);
}

TEST_F(GameHUDHiderTest, AContainerLeftOutIsSkippedAndTheOthersStillSlide) {
    GameHUDHider& hider = MakeHider(false);
    ASSERT_TRUE(HiddenAndStill(hider, 80));
    EXPECT_FLOAT_EQ(At(bottomPortrait).y, -480.0f);
    EXPECT_FLOAT_EQ(At(topRightLandscape).y, 520.0f);
}

TEST_F(GameHUDHiderTest, ADesktopCountsPressesOfThePrimaryMouseButtonOnly) {
    eng::input().setDeviceType(eng::DeviceType::Desktop);
    GameHUDHider& hider = MakeHider();
    EXPECT_FALSE(hider.isMobile());
    Frame(50);
    eng::input().script().tap({300.0f, 300.0f});
    Frame(20);
    EXPECT_FALSE(hider.hudShowing()) << "a touch is no press on a desktop";
    ASSERT_TRUE(HiddenAndStill(hider, 30));
    eng::input().script().click({300.0f, 300.0f});
    Frame();
    EXPECT_TRUE(hider.hudShowing());
}

}  // namespace
