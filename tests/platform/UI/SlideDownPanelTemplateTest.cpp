#include "platform/UI/SlideDownPanelTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Group.h"
#include "engine/UI/UiRect.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Managers/IMiniEventManager.h"
#include "tests/support/AssetLoaderFixture.h"
#include "tests/support/EngineTest.h"

namespace {
namespace slidedown_test {

using VerrinGamePlatform::Data::MiniEventType;
using VerrinGamePlatform::UI::SlideDownPanelTemplate;
using VerrinGamePlatform::UI::SlideDownType;

// At this step half a second is exactly 32 frames and a quarter is 16, and adding the steps up
// gathers no rounding error.
constexpr double kStep = 1.0 / 64;  // exact in binary, so the half-second boundaries land on a frame

// An event manager that reports whatever type the test last wrote into it and claims no current or
// next event set.
class RunningEvent : public VerrinGamePlatform::Managers::IMiniEventManager {
public:
    MiniEventType type = MiniEventType::Undefined;
    bool IsCurrentMiniEventSet(const std::string&) const override { return false; }
    bool IsNextMiniEventSet(const std::string&) const override { return false; }
    MiniEventType ActiveType() const override { return type; }
};

// Adds rewards and a variant as plain strings. They start empty, and an empty string stands for no
// such reward.
class RewardingEvent : public RunningEvent {
public:
    std::string species1, species2, decor;
    std::string GetRewardSpecies1() const override { return species1; }
    std::string GetRewardSpecies2() const override { return species2; }
    std::string GetRewardDecor() const override { return decor; }
    std::string variant;
    std::string GetMiniEventDecorationVariant() const override { return variant; }
};

// Places a bare panel of 400 by 200 with its two labels on an object, and keeps a clock of its own
// beside the engine's so that callbacks can be timed.
class SlideDownPanelTemplateTest : public test::EngineTest {
protected:
    SlideDownPanelTemplate* panel = nullptr;
    eng::UiRect* rect = nullptr;
    // Each callback that ran, in order, with the time at which it did.
    std::vector<std::pair<std::string, double>> calls;
    double seconds = 0.0;

    void SetUp() override {
        eng::SceneObject& object = engine.createObject("Notice");
        rect = &object.addComponent<eng::UiRect>();
        // The height matters to the motion: the panel starts and ends that far above its anchor,
        // here at 200.
        rect->setSizeDelta({400.0f, 200.0f});
        panel = &object.addComponent<SlideDownPanelTemplate>();
        panel->title = object.createChild("Title").addComponent<eng::RichLabel>();
        panel->description = object.createChild("Description").addComponent<eng::RichLabel>();
    }
    void Step() {
        // The clock the callbacks read: the end of the frame being run.
        seconds += kStep;
        engine.tick(kStep);
    }
    // The callback keeps a pointer to the fixture and to the name, so the name has to outlive it;
    // the tests pass string literals.
    SlideDownPanelTemplate::Callback Record(const char* name) {
        return [this, name] { calls.emplace_back(name, seconds); };
    }
    float Y() const { return rect->anchoredPosition().y; }
    // Reads the group without a null check, and the fixture does not add one. The notice test
    // therefore asserts that it exists before the first call.
    float Alpha() const { return panel->sceneObject().getComponent<eng::Group>()->alpha; }
};

// The whole course takes 4 s: 0.5 s sliding in, 3 s of hang time and 0.5 s fading, which is 32,
// 192 and 32 frames.
TEST_F(SlideDownPanelTemplateTest, ANoticeSlidesInRestsForItsHangTimeAndFadesOut) {
    panel->SetUp(SlideDownType::LevelUp, "Level up", "Level 4", Record("in"), Record("out"), 3.0f);
    EXPECT_EQ(panel->title.get()->text, "Level up");
    EXPECT_EQ(panel->description.get()->text, "Level 4");
    panel->ShowForAMoment();
    EXPECT_FLOAT_EQ(Y(), 200.0f) << "it starts just above the screen, its own height up";

    float lastY = Y();
    bool fell = true;
    // Runs until the first callback, comparing each frame with the one before. The limit of 1 s
    // stops the loop if the callback never comes.
    while (calls.empty()) {
        Step();
        fell = fell && Y() < lastY;
        lastY = Y();
        ASSERT_LT(seconds, 1.0);
    }
    EXPECT_TRUE(fell) << "it moves down every frame of the slide";
    EXPECT_EQ(calls.back().first, "in");
    // Half a step of tolerance accepts only the one frame that ends at 0.5 s.
    EXPECT_NEAR(calls.back().second, 0.5, kStep / 2);
    // The distance from the top was not set here, so the panel rests at its default of 310 below
    // the anchor.
    EXPECT_FLOAT_EQ(Y(), -310.0f);

    // Resting: no fade before 3.5 s.
    while (seconds < 3.5 - kStep / 2) Step();
    // The time is now 3.5 s, the end of the rest, and the panel is still fully opaque; the very
    // next frame must show the fade.
    ASSERT_NE(panel->sceneObject().getComponent<eng::Group>(), nullptr);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Step();
    EXPECT_LT(Alpha(), 1.0f) << "fading starts at 3.5 s";
    EXPECT_FLOAT_EQ(Y(), -310.0f) << "the panel does not move while it fades";

    while (calls.size() < 2) {
        Step();
        ASSERT_LT(seconds, 5.0);
    }
    EXPECT_EQ(calls.back().first, "out");
    EXPECT_NEAR(calls.back().second, 4.0, kStep / 2);
    // With position and opacity both restored, the same panel can be shown again without starting
    // out faded or on screen.
    EXPECT_FLOAT_EQ(Y(), 200.0f) << "it goes back above the screen";
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "at full opacity";
}

// Calls the two halves directly, without the hang time, and samples each at its middle and its
// end.
TEST_F(SlideDownPanelTemplateTest, TheHalvesFollowTheirEasesAndTheRestingDistance) {
    struct Case {
        float distance, height;
    };
    // The second case runs on the same panel, so it also depends on the first one having left it
    // opaque.
    for (const Case c : {Case{310.0f, 200.0f}, Case{120.0f, 80.0f}}) {
        SCOPED_TRACE(c.distance);
        panel->distFromTopOfScreen = c.distance;
        rect->setSizeDelta({400.0f, c.height});
        bool in = false;
        panel->SlideIn([&in] { in = true; });
        EXPECT_FLOAT_EQ(Y(), c.height);
        // The way is height plus distance. In the first case that is 510, of which 0.9375 is done
        // at half time, so y is 200 - 478.125 = -278.125; in the second it is 200 - 120 of way
        // covered from 80, giving -107.5.
        for (int frame = 0; frame < 16; ++frame) Step();  // a quarter of a second
        // Quartic ease-out at half time: 1 - 0.5^4 of the way.
        EXPECT_NEAR(Y(), c.height - (1.0f - 0.0625f) * (c.distance + c.height), 0.01f);
        for (int frame = 0; frame < 16; ++frame) Step();
        EXPECT_TRUE(in);
        EXPECT_FLOAT_EQ(Y(), -c.distance);

        bool out = false;
        // The ease-in starts slowly, so after a quarter of a second the alpha is still 0.9375
        // while the position has not changed.
        panel->SlideOut([&out] { out = true; });
        for (int frame = 0; frame < 16; ++frame) Step();
        // Quartic ease-in at half time: 0.5^4 faded.
        EXPECT_NEAR(Alpha(), 1.0f - 0.0625f, 1e-4f);
        EXPECT_FLOAT_EQ(Y(), -c.distance);
        for (int frame = 0; frame < 16; ++frame) Step();
        EXPECT_TRUE(out);
        // The jump back above the screen comes only when the fade has ended, so it is not seen as
        // a movement.
        EXPECT_FLOAT_EQ(Y(), c.height);
        EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    }
}

// Capture and Customer share an icon, an undefined type gets the generic one, and the Verrin type
// shows none of the three.
TEST_F(SlideDownPanelTemplateTest, AMiniEventNoticeShowsTheIconOfTheRunningEventsType) {
    eng::SceneObject& object = panel->sceneObject();
    eng::SceneObject& teaser = object.createChild("Teaser");
    // The teaser starts hidden, so the first case shows that the set-up turns it on.
    teaser.setActive(false);
    panel->_eventTeaserContainer = teaser;
    panel->_eventIconGeneric = teaser.createChild("Generic");
    panel->_eventIconCapture = teaser.createChild("Capture");
    panel->_eventIconGarden = teaser.createChild("Garden");
    RunningEvent running;
    // Only the event manager is given. Choosing the icon works without the loader, the reference
    // data or the texts.
    panel->Initialise(&running, nullptr, nullptr, nullptr);

    struct Case {
        MiniEventType type;
        bool generic, capture, garden;
    };
    // One panel goes through all the types, so each set-up must also switch off the icon that the
    // previous type had turned on.
    for (const Case c : {Case{MiniEventType::Undefined, true, false, false},
                         Case{MiniEventType::Garden, false, false, true},
                         Case{MiniEventType::Capture, false, true, false},
                         Case{MiniEventType::Customer, false, true, false},
                         Case{MiniEventType::Verrin, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        running.type = c.type;
        panel->SetUp(SlideDownType::MiniEvent, "Event", "Starts", {}, {}, 3.0f);
        EXPECT_TRUE(teaser.activeSelf());
        EXPECT_EQ(panel->_eventIconGeneric.get()->activeSelf(), c.generic);
        EXPECT_EQ(panel->_eventIconCapture.get()->activeSelf(), c.capture);
        EXPECT_EQ(panel->_eventIconGarden.get()->activeSelf(), c.garden);
    }

    // Another kind of notice leaves the teaser alone.
    teaser.setActive(false);
    // The teaser was hidden just before, so a set-up of this kind that touched it would be
    // noticed.
    panel->SetUp(SlideDownType::GoalComplete, "Goal", "Done", {}, {}, 3.0f);
    EXPECT_FALSE(teaser.activeSelf());
}

// The teaser's rewards over a loader whose meadow atlas holds the large sprites of 012 (Common) and
// 104 (Rare) and whose shop atlas holds the present.
class SlideDownTeaserTest : public test::AssetLoaderFixture {
protected:
    SlideDownPanelTemplate* panel = nullptr;
    RewardingEvent running;

    // Only the teaser's parts are assigned. Title, description and event icons stay empty
    // references, and SetUp has to cope with that.
    void SetUp() override {
        // The sprite name is the species code followed by -butterfly, so reward 012 is looked up
        // as 012-butterfly.
        addAtlas(setAtlasAddress("Meadow"), {"012-butterfly", "104-butterfly"});
        addAtlas(address("shopAtlasPath"), {"ShopPresent"});
        staticAtlases.Add("MiniEventDecoration", makeAtlas("MiniEventDecoration", {"spring_Banner"}));
        start();
        eng::SceneObject& object = engine.createObject("Notice");
        panel = &object.addComponent<SlideDownPanelTemplate>();
        panel->_eventTeaserContainer = object.createChild("Teaser");
        panel->_species1Container = object.createChild("Species1");
        panel->_species2Container = object.createChild("Species2");
        panel->_species1Icon = panel->_species1Container.get()->addComponent<eng::Image>();
        panel->_species2Icon = panel->_species2Container.get()->addComponent<eng::Image>();
        panel->_decorIcon = object.createChild("Decor").addComponent<eng::Image>();
        // The panel is given the address of the fixture's event, which is why the tests can change
        // the rewards later and only need another SetUp.
        panel->Initialise(&running, &loader, &reference, &texts);
    }
};

// The two species are independent: the third case has only the second one, which keeps its own
// container instead of moving up to the first. A missing species has rarity 0.
TEST_F(SlideDownTeaserTest, TheTeaserShowsTheRewardSpeciesWithTheirRarityAndThePresentForNoDecoration) {
    struct Case {
        const char *species1, *species2;
        bool shows1, shows2;
        int rarity1, rarity2;
        const char *icon1, *icon2;
    };
    for (const Case c : {Case{"012", "", true, false, 1, 0, "012-butterfly", "<none>"},
                         Case{"012", "104", true, true, 1, 3, "012-butterfly", "104-butterfly"},
                         Case{"", "104", false, true, 0, 3, "<none>", "104-butterfly"}}) {
        SCOPED_TRACE(std::string(c.species1) + "/" + c.species2);
        panel->_species1Icon.get()->sprite = nullptr;
        panel->_species2Icon.get()->sprite = nullptr;
        panel->_decorIcon.get()->sprite = nullptr;
        running.species1 = c.species1;
        running.species2 = c.species2;
        panel->SetUp(SlideDownType::MiniEvent, "Event", "Starts", {}, {}, 3.0f);
        // The set-up only starts the loading, so the sprites are read after its task has finished.
        ASSERT_TRUE(test::tickUntilDone(engine, panel->TeaserLoad()));
        EXPECT_EQ(panel->_species1Container.get()->activeSelf(), c.shows1);
        EXPECT_EQ(panel->_species2Container.get()->activeSelf(), c.shows2);
        EXPECT_EQ(panel->Species1Rarity(), c.rarity1);
        EXPECT_EQ(panel->Species2Rarity(), c.rarity2);
        EXPECT_EQ(nameOf(panel->_species1Icon.get()->sprite), c.icon1);
        EXPECT_EQ(nameOf(panel->_species2Icon.get()->sprite), c.icon2);
        // The decoration reward stays empty in every case, so the present from the shop atlas is
        // expected each time.
        EXPECT_EQ(nameOf(panel->_decorIcon.get()->sprite), "ShopPresent") << "no decoration: the present";
    }
}

// A mini-event notice starts its variant controller with its services, so the teaser takes the running
// event's variant; another kind of notice leaves the controller unstarted.
TEST_F(SlideDownTeaserTest, AMiniEventNoticeThemesItsTeaserWithTheRunningEventsVariant) {
    eng::SceneObject& object = panel->sceneObject();
    auto& variants = object.createChild("Variants").addComponent<VerrinGamePlatform::UI::MiniEventUIVariantController>();
    auto& banner = object.createChild("Banner").addComponent<eng::Image>();
    // The target's suffix is joined to the running event's variant: spring and _Banner give
    // spring_Banner, the sprite registered in the static atlas.
    variants._uiVariantTargets = {{"_Banner", {eng::Ref<eng::Image>(banner)}}};
    panel->_miniEventUIVariantController = variants;
    running.variant = "spring";

    // This notice comes first because the controller must still be unstarted for the check to mean
    // anything.
    panel->SetUp(SlideDownType::GoalComplete, "Goal", "Done", {}, {}, 3.0f);
    EXPECT_FALSE(variants._started);

    panel->SetUp(SlideDownType::MiniEvent, "Event", "Starts", {}, {}, 3.0f);
    // Waiting for the teaser's task covers the theming too, since the banner is read directly
    // after it.
    ASSERT_TRUE(test::tickUntilDone(engine, panel->TeaserLoad()));
    EXPECT_TRUE(variants._started);
    EXPECT_TRUE(banner.enabled());
    EXPECT_EQ(nameOf(banner.sprite), "spring_Banner");
}

}  // namespace slidedown_test
}  // namespace
