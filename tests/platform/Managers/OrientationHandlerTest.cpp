// The orientation rules of the game scene: the device setting filled by form factor and progress, the
// screen's shape, and when the change event is raised.
#include "platform/Managers/OrientationHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Display.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Data/VerrinLocalSettingsData.h"
#include "platform/Managers/MessagePost.h"
#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::Data::VerrinGameSaveData;
using VerrinGamePlatform::Data::VerrinLocalSettingsData;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::Orientation;
using VerrinGamePlatform::Managers::OrientationHandler;

// The settings and the save live as long as the test, while a handler is made anew for each pass.
// Each pass therefore has to set the values it depends on before it makes its handler.
class OrientationHandlerTest : public test::EngineTest {
protected:
    // The handler as the game scene makes it, with the display's rotation flags as they stand now.
    OrientationHandler& MakeHandler() {
        auto& handler = engine.createObject("OrientationHandler").addComponent<OrientationHandler>();
        handler.Init(nullptr, settings, save);
        return handler;
    }

    // These flags belong to the shared display, not to a handler, so they stay on for handlers
    // made later in the same test.
    static void AllowAllRotations() {
        eng::Display& screen = eng::display();
        screen.autoRotatePortrait = screen.autoRotatePortraitUpsideDown = true;
        screen.autoRotateLandscapeLeft = screen.autoRotateLandscapeRight = true;
    }

    VerrinLocalSettingsData settings;
    VerrinGameSaveData save{true};
};

TEST_F(OrientationHandlerTest, TheSettingIsFilledOnceByFormFactorAndProgress) {
    struct Case {
        const char* device;
        int width, height;
        float dpi;
        std::optional<int> score;
        // The stored value goes in and the setting is what must come out. A stored 0 means nothing
        // has been chosen yet and is filled with 1 (portrait only) or 2 (landscape as well); a
        // stored 1 or 2 is kept whatever the device or the score.
        int stored;
        int setting;
        bool tablet;
    };
    // The size is the pixel diagonal divided by the dpi. 1080 x 2340 has a diagonal of about 2577
    // pixels, which at 422 dpi is 6.1 inches; 414 x 552 gives 690 / 100 = 6.9 and 450 x 600 gives
    // 750 / 100 = 7.5, so the limit for a tablet lies between those two. On a phone a score above
    // 0 marks a returning player and gives 2.
    const Case cases[] = {
        {"6.1-inch phone, new player", 1080, 2340, 422.0f, std::nullopt, 0, 1, false},
        {"6.1-inch phone, no score yet", 1080, 2340, 422.0f, 0, 0, 1, false},
        {"6.1-inch phone, returning player", 1080, 2340, 422.0f, 12, 0, 2, false},
        {"10-inch tablet, new player", 1600, 2560, 300.0f, std::nullopt, 0, 2, true},
        {"unknown dpi counts as 160: 13.8 inches", 1080, 1920, 0.0f, std::nullopt, 0, 2, true},
        {"6.9 inches is still a phone", 414, 552, 100.0f, std::nullopt, 0, 1, false},
        {"7.5 inches is a tablet", 450, 600, 100.0f, std::nullopt, 0, 2, true},
        {"stored portrait-only on a tablet", 1600, 2560, 300.0f, 50, 1, 1, true},
        {"stored landscape on a phone, new player", 1080, 2340, 422.0f, std::nullopt, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        eng::Display& screen = eng::display();
        screen.setSize(c.width, c.height);
        screen.setDpi(c.dpi);
        // Every case begins in landscape, so finding portrait afterwards shows that the handler
        // turned the screen itself.
        screen.setOrientation(eng::DisplayOrientation::LandscapeLeft);
        save.playerBucket.Inventory.score = c.score;
        settings.OrientationSetting.SetValue(c.stored);
        OrientationHandler& handler = MakeHandler();
        EXPECT_EQ(OrientationHandler::IsTablet(), c.tablet);

        handler.ApplyOrientationByFormFactor();
        EXPECT_EQ(settings.OrientationSetting.Value(), c.setting);
        // A setting of 2 leaves the screen in landscape with both landscape flags on; 1 turns it
        // to portrait and switches them off. The two portrait flags are on either way.
        const bool landscape = c.setting == 2;
        EXPECT_EQ(screen.orientation(),
                  landscape ? eng::DisplayOrientation::LandscapeLeft : eng::DisplayOrientation::Portrait);
        EXPECT_TRUE(screen.autoRotatePortrait);
        EXPECT_TRUE(screen.autoRotatePortraitUpsideDown);
        EXPECT_EQ(screen.autoRotateLandscapeLeft, landscape);
        EXPECT_EQ(screen.autoRotateLandscapeRight, landscape);
        const std::string line = std::string("Locking rotation: isTablet? ") + (c.tablet ? "True" : "False");
        EXPECT_EQ(log.entries().back().text, line);
        handler.sceneObject().destroy();
        engine.tick(1.0 / 60.0);
    }
}

TEST_F(OrientationHandlerTest, TheScreensShapeGivesTheOrientationAndIsAnnouncedOnlyWhenRotationIsAllowed) {
    struct Case {
        int width, height;
        Orientation orientation;
    };
    // The square screen settles the boundary: equal width and height count as landscape.
    const Case cases[] = {{1920, 1080, Orientation::landscape},
                          {1080, 1920, Orientation::portrait},
                          {1000, 1000, Orientation::landscape}};
    // The pass without rotation has to come first, because AllowAllRotations changes the shared
    // display and the loop has no step of its own to undo it.
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "rotation allowed at start" : "landscape disabled at start");
        if (allowed) AllowAllRotations();
        OrientationHandler& handler = MakeHandler();
        // The permission to announce is taken from the display's flags as the handler is made,
        // which is why they are set before MakeHandler.
        EXPECT_EQ(handler.AllowOrientationChange, allowed);
        std::vector<Orientation> heard;
        handler.OnOrientationChange += eng::Delegate<Orientation>([&](Orientation o) { heard.push_back(o); });
        std::vector<Orientation> expected;
        for (const Case& c : cases) {
            eng::display().setSize(c.width, c.height);
            handler.OnRectTransformDimensionsChange();
            // The orientation is kept up to date in both passes; only the event depends on the
            // permission.
            EXPECT_EQ(handler.currentOrientation(), c.orientation);
            if (allowed) expected.push_back(c.orientation);
        }
        EXPECT_EQ(heard, expected);
        // Opening a menu re-evaluates the screen once the handler has started.
        handler.ManualStart();
        eng::display().setSize(1080, 1920);
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnMenuEnabled, std::string("Shop"));
        EXPECT_EQ(handler.currentOrientation(), Orientation::portrait);
        // The landscape comes from ManualStart, which still sees the 1000 x 1000 screen of the
        // last case, and the portrait from the menu message after the resize. The handler was
        // already in landscape before ManualStart, so an evaluation is announced even when it
        // changes nothing.
        if (allowed) expected.insert(expected.end(), {Orientation::landscape, Orientation::portrait});
        EXPECT_EQ(heard, expected);
        // Clean-up drops every subscriber.
        handler.CleanupManager();
        handler.OnRectTransformDimensionsChange();
        EXPECT_EQ(heard, expected);
        // The bus is emptied at teardown.
        MessagePost<std::string>::Instance().ClearAllListens();
        handler.sceneObject().destroy();
        engine.tick(1.0 / 60.0);
    }
}

}  // namespace
