// The shop's animated pack displays: templates found by name, displays made from them, and the premium
// decoration's idle loop with its ticks every 6 s, read from the skeleton's tracks.
#include "platform/UI/Shop/ShopSpineUIAnim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Animation/Skeleton.h"
#include "engine/Injection/InjectionException.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "platform/UI/Shop/ShopSpinePremDecorUIAnim.h"
#include "platform/UI/Shop/ShopSpineUIAnimPrefabs.h"
#include "tests/support/EngineTest.h"

namespace {
namespace shop_spine_test {

using VerrinGamePlatform::Installers::ObjectTemplate;
using VerrinGamePlatform::UI::ShopSpinePremDecorUIAnim;
using VerrinGamePlatform::UI::ShopSpineUIAnim;
using VerrinGamePlatform::UI::ShopSpineUIAnimPrefabs;

// Holds a template list and the factory that copies from it. Tests drive the displays by engine
// frames and read the result from the skeleton: track 0 carries the idle loop, track 1 the ticks.
class ShopSpineUIAnimTest : public test::EngineTest {
protected:
    // Adds a template to the list and makes a display from that newest entry. The cast to a
    // reference throws if the template yields another kind of display, so a wrong type fails the
    // test at once.
    ShopSpinePremDecorUIAnim& Make(const std::string& name, int tickCount = 3) {
        prefabs._shopSpineUIAnimList.push_back(ShopSpineUIAnimPrefabs::PremDecorTemplate(name, tickCount));
        ShopSpineUIAnim& made = factory.Create(prefabs._shopSpineUIAnimList.back(), name);
        return dynamic_cast<ShopSpinePremDecorUIAnim&>(made);
    }
    static const eng::TrackEntry* Track(ShopSpineUIAnim& display, int track) {
        return display.sceneObject().getComponent<eng::Skeleton>()->state().getCurrent(track);
    }
    // An empty track gives an empty string, so a test can compare names without checking for null
    // first.
    static std::string TrackName(ShopSpineUIAnim& display, int track) {
        const eng::TrackEntry* entry = Track(display, track);
        return entry == nullptr ? "" : entry->name();
    }

    ShopSpineUIAnimPrefabs prefabs;
    ShopSpineUIAnim::Factory factory;
};

TEST_F(ShopSpineUIAnimTest, ATemplateIsFoundByItsNameTheFirstOfTwinsWinning) {
    // The twins differ only in their tick count. Since their names are equal, the test compares
    // addresses within the list to see which one was found.
    prefabs._shopSpineUIAnimList = {ShopSpineUIAnimPrefabs::PremDecorTemplate("decor_fountain"),
                                    ShopSpineUIAnimPrefabs::PremDecorTemplate("decor_arch"),
                                    ShopSpineUIAnimPrefabs::PremDecorTemplate("decor_arch", 2)};
    struct Case {
        const char* id;
        int index;  // -1: none
    };
    // The name must match in full and in case: neither DECOR_ARCH nor the prefix decor finds
    // anything, and an empty name finds nothing either.
    for (const Case& c : {Case{"decor_fountain", 0}, Case{"decor_arch", 1}, Case{"DECOR_ARCH", -1},
                          Case{"decor", -1}, Case{"", -1}}) {
        const ObjectTemplate* found = prefabs.GeShopSpineUIAnimPrefabByDecorID(c.id);
        if (c.index < 0) {
            EXPECT_EQ(found, nullptr) << c.id;
        } else {
            EXPECT_EQ(found, &prefabs._shopSpineUIAnimList[static_cast<std::size_t>(c.index)]) << c.id;
        }
    }
}

// Making a display and starting it are separate steps. Track 0 stays empty until RefreshDisplay is
// called.
TEST_F(ShopSpineUIAnimTest, TheFactoryMakesADisplayNamedAfterItsTemplateAndRefusesAnEmptyOne) {
    ShopSpinePremDecorUIAnim& display = Make("decor_fountain");
    EXPECT_EQ(display.sceneObject().name(), "decor_fountain");
    EXPECT_EQ(display.ShopAnimID(), "decor_fountain");
    ASSERT_NE(display._spineUIAnimation.get(), nullptr);
    EXPECT_EQ(TrackName(display, 0), "") << "nothing plays before it is shown";

    // Two ways to have no display: a template with nothing to build from, and one that builds but
    // adds no display component. The factory throws for both, so it never returns a reference to
    // nothing.
    EXPECT_THROW(factory.Create(ObjectTemplate{}, "decor_none"), eng::InjectionException);
    const ObjectTemplate bare{"decor_bare", [](eng::SceneObject&) {}};
    EXPECT_THROW(factory.Create(bare, "decor_bare"), eng::InjectionException);
}

// The interval must be passed, not just reached. After 24 frames the sum is exactly 6.0 and
// nothing happens; the 25th makes it 6.25 and plays a tick.
TEST_F(ShopSpineUIAnimTest, TheDecorationIdlesAndTicksOnceEverySixSeconds) {
    ShopSpinePremDecorUIAnim& display = Make("decor_fountain");
    display.RefreshDisplay();
    ASSERT_NE(Track(display, 0), nullptr);
    EXPECT_EQ(TrackName(display, 0), "Idle");
    EXPECT_TRUE(Track(display, 0)->loop);

    // Frames of a quarter second: the sum passes 6 s on the 25th frame, then again 25 frames later.
    eng::Rng::shared().queueInts({3, 1, 2});
    struct Tick {
        int frame;
        const char* name;
    };
    // The frames are 25 apart because the timer restarts at 0. Were the surplus 0.25 carried over,
    // the second tick would come on frame 49 instead of 50.
    const std::vector<Tick> ticks = {{25, "Tick_3"}, {50, "Tick_1"}, {75, "Tick_2"}};
    std::size_t next = 0;
    for (int frame = 1; frame <= 80; ++frame) {
        engine.tick(0.25);
        // The check on next keeps the index inside the list during the frames after the last tick.
        if (next < ticks.size() && frame == ticks[next].frame) {
            EXPECT_EQ(TrackName(display, 1), ticks[next].name) << "frame " << frame;
            EXPECT_FALSE(Track(display, 1)->loop);
            // Exactly zero is expected, so the time beyond 6 s is dropped.
            EXPECT_EQ(display._timeSinceLastTick, 0.0f);
            ++next;
        } else if (frame < ticks[0].frame) {
            // Up to frame 24 the tick track must be untouched, which rules out a tick at the
            // start.
            EXPECT_EQ(TrackName(display, 1), "") << "frame " << frame;
        }
        EXPECT_EQ(TrackName(display, 0), "Idle") << "the loop goes on under the ticks";
    }
    // Guards against a loop that passes without having compared all three ticks.
    EXPECT_EQ(next, ticks.size());
}

// The names run from tickMin + 1 up to and including tickMax: 0 and 3 allow Tick_1 to Tick_3,
// while 1 and 2 leave only Tick_2.
TEST_F(ShopSpineUIAnimTest, TicksAreDrawnFromTheTemplatesRange) {
    struct Case {
        int tickMin, tickMax;
        std::vector<std::string> allowed;
    };
    for (const Case& c : {Case{0, 3, {"Tick_1", "Tick_2", "Tick_3"}}, Case{1, 2, {"Tick_2"}}}) {
        // Both displays are made with a count of 3, so only the two fields set below narrow the
        // second case.
        ShopSpinePremDecorUIAnim& display = Make("decor_" + std::to_string(c.tickMin), 3);
        display._tickMin = c.tickMin;
        display._tickMax = c.tickMax;
        display.RefreshDisplay();
        for (int tick = 0; tick < 12; ++tick) {
            // 25 frames of 0.25 s bring one tick per round. Nothing is queued here, so the draw is
            // free and only its range can be checked; an empty name would fail as well.
            engine.tickSeconds(6.25, 0.25);
            const std::string name = TrackName(display, 1);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), name), c.allowed.end())
                << name << " from " << c.tickMin << " to " << c.tickMax;
        }
        // Removed so that it does not go on ticking and drawing numbers beside the next case's
        // display.
        display.sceneObject().destroy();
    }
}

}  // namespace shop_spine_test
}  // namespace
