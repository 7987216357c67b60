// The start-up loading bar: load markers raise its target a sixth at a time up to full, a late marker
// catches the bar up, an error dialog empties it and a login screen hides it; its stage and fact texts,
// a missing key shown as itself; and the fake mode that fills over its duration and then hides.
#include "platform/UI/LoadingBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Core/EventBus.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeLocalisationProvider.h"

namespace {

using Quorrel::Groundwell::Core::Events::EventBus;
using Quorrel::Groundwell::Core::Events::GlobalEventType;
using VerrinGamePlatform::UI::LoadingBar;

class LoadingBarTest : public test::EngineTest {
protected:
    // The bars go before the bus they listen on.
    ~LoadingBarTest() override {
        for (const eng::Ref<eng::SceneObject>& holder : holders)
            if (eng::SceneObject* still = holder.get()) still->destroy();
        engine.tick(0.0);
    }

    // A bar with every part; started on its first frame unless the test changes it first.
    LoadingBar& Make(bool fake = false, int firstFact = 1, int lastFact = 3) {
        eng::SceneObject& holder = engine.createObject("LoadingBar");
        holders.emplace_back(holder);
        root = &holder.createChild("Root");
        barObject = &root->createChild("Bar");
        fill = &barObject->addComponent<eng::Image>();
        stage = &root->createChild("Stage").addComponent<eng::RichLabel>();
        facts = &root->createChild("Facts");
        fact = &facts->createChild("Fact").addComponent<eng::RichLabel>();
        auto& made = holder.addComponent<LoadingBar>();
        made.fillImage = *fill;
        made.loadingText = *stage;
        made.rootObject = *root;
        made.barObject = *barObject;
        made.factContainer = *facts;
        made.factText = *fact;
        made.shouldFakeProgress = fake;
        made.loadingTextStartIndex = firstFact;
        made.loadingTextEndIndex = lastFact;
        made.Init(&bus, &texts, nullptr);
        return made;
    }

    void Marker() { bus.FireEvent(GlobalEventType::IncrementLoadingProgress); }
    void Frame(double seconds = 1.0 / 60.0) { engine.tick(seconds); }
    // The bar's first frame, taking no time: an empty bar with an empty target would otherwise creep
    // one frame's worth above its target.
    void Start() { engine.tick(0.0); }

    EventBus bus;
    test::FakeLocalisationProvider texts;
    std::vector<eng::Ref<eng::SceneObject>> holders;
    eng::SceneObject* root = nullptr;
    eng::SceneObject* barObject = nullptr;
    eng::SceneObject* facts = nullptr;
    eng::Image* fill = nullptr;
    eng::RichLabel* stage = nullptr;
    eng::RichLabel* fact = nullptr;
};

TEST_F(LoadingBarTest, EachMarkerRaisesTheTargetASixthAndASeventhLeavesItFull) {
    LoadingBar& bar = Make();
    Start();
    EXPECT_FALSE(root->activeSelf()) << "hidden until the first marker";
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    const float expected[] = {1 / 6.0f, 2 / 6.0f, 3 / 6.0f, 4 / 6.0f, 5 / 6.0f, 1.0f, 1.0f};
    for (int marker = 1; marker <= 7; ++marker) {
        SCOPED_TRACE(marker);
        Marker();
        EXPECT_TRUE(root->activeSelf());
        EXPECT_EQ(bar.currentLoadMilestone(), marker);
        EXPECT_NEAR(bar.currentTargetPercentage(), expected[marker - 1], 1e-5f);
    }
    EXPECT_LE(bar.currentTargetPercentage(), 1.0f) << "the target is clamped";
}

TEST_F(LoadingBarTest, AMarkerBeforeTheBarHasCrawledToTheLastStageJumpsItThereThenItCrawls) {
    LoadingBar& bar = Make();
    Start();
    Marker();
    EXPECT_FLOAT_EQ(bar.currentPercentage(), 0.0f) << "the first stage starts from empty";
    Frame(0.5);
    EXPECT_NEAR(bar.currentPercentage(), 0.05f, 1e-5f) << "crawling at 0.1 a second";
    Marker();
    EXPECT_NEAR(bar.currentPercentage(), 1 / 6.0f, 1e-5f) << "caught up with the stage before";
    EXPECT_NEAR(fill->fillAmount(), 1 / 6.0f, 1e-5f);
    Frame(1.0);
    EXPECT_NEAR(bar.currentPercentage(), 1 / 6.0f + 0.1f, 1e-5f);

    // Smoothly, the rate is what is left to the new target, reached in about a second.
    LoadingBar& smooth = Make();
    smooth.smoothProgress = true;
    Start();
    smooth.SetFillPercentage(0.1f);
    Marker();
    EXPECT_NEAR(smooth.fillRate(), 1 / 6.0f - 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(smooth.currentPercentage(), 0.1f);
}

TEST_F(LoadingBarTest, AnErrorDialogEmptiesAndHidesTheBarWhileALoginScreenOnlyHidesIt) {
    LoadingBar& bar = Make();
    Start();
    Marker();
    Marker();
    Frame(1.0);
    bus.FireEvent(GlobalEventType::LoginUIActive);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(facts->activeSelf());
    EXPECT_EQ(bar.currentLoadMilestone(), 2) << "a login screen keeps the progress";
    EXPECT_GT(bar.currentPercentage(), 0.0f);

    bus.FireEvent(GlobalEventType::ErrorDialogueActive);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(bar.currentLoadMilestone(), 0);
    EXPECT_FLOAT_EQ(bar.currentPercentage(), 0.0f);
    EXPECT_FLOAT_EQ(bar.currentTargetPercentage(), 0.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_TRUE(bar.factSet()) << "the fact stays chosen";
    Marker();
    EXPECT_NEAR(bar.currentTargetPercentage(), 1 / 6.0f, 1e-5f) << "counting starts again";

    // Once the bar has gone its listeners are skipped.
    bar.sceneObject().destroy();
    Frame();
    Marker();
    bus.FireEvent(GlobalEventType::ErrorDialogueActive);
}

TEST_F(LoadingBarTest, TheStageTextFollowsTheMarkersAndOneFactIsDrawnFromItsRange) {
    texts.texts = {{"LOADING_TEXT_1", "Waking"}, {"LOADING_TEXT_2", "Fetching"}, {"LOADING_FACT_TEXT_03", "Scales"}};
    LoadingBar& bar = Make(false, 3, 3);
    Start();
    Marker();
    EXPECT_EQ(stage->text, "Waking");
    EXPECT_EQ(fact->text, "Scales") << "a range of 3 to 3 always draws the fact ending 03";
    EXPECT_TRUE(facts->activeSelf());
    fact->text = "kept";
    Marker();
    EXPECT_EQ(stage->text, "Fetching");
    EXPECT_EQ(fact->text, "kept") << "one fact per bar";
    EXPECT_TRUE(bar.factSet());

    // A key the tables lack shows as the key, logged.
    Marker();
    EXPECT_EQ(stage->text, "LOADING_TEXT_3");
    EXPECT_TRUE(log.contains("LOADING_TEXT_3 is missing"));
    LoadingBar& second = Make(false, 7, 7);
    Start();
    bus.FireEvent(GlobalEventType::IncrementLoadingProgress);
    EXPECT_EQ(fact->text, "LOADING_FACT_TEXT_07");
    EXPECT_TRUE(log.contains("LOADING_FACT_TEXT_07 is missing"));
    EXPECT_TRUE(second.factSet());
}

TEST_F(LoadingBarTest, AReversedFactRangeShowsNoFactAndSaysSo) {
    LoadingBar& bar = Make(false, 5, 2);
    Start();
    fact->text = "";
    Marker();
    EXPECT_EQ(fact->text, "");
    EXPECT_TRUE(log.contains("The fact range 5 to 2 is empty"));
    EXPECT_TRUE(bar.factSet());
}

TEST_F(LoadingBarTest, TheFakeModeFillsOverItsDurationThenHidesTheBarAndHearsNoMarkers) {
    LoadingBar& bar = Make(true);
    bar.SetDuration(10.0f);
    Start();
    Marker();
    EXPECT_EQ(bar.currentLoadMilestone(), 0) << "the fake mode listens to nothing";
    for (int i = 0; i < 9; ++i) Frame(1.0);
    EXPECT_NEAR(bar.currentPercentage(), 0.9f, 1e-4f);
    EXPECT_TRUE(barObject->activeSelf());
    Frame(1.0);
    Frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(bar.currentPercentage(), 1.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_FALSE(barObject->activeSelf()) << "full, the bar hides";
}

// A game stopped during its login frees its services, the bus among them, before the scenes: the bar
// then goes without touching the bus; while the bus lives, a bar that is gone hears nothing.
TEST_F(LoadingBarTest, ABarDestroyedAfterItsBusOrBeforeItHearsNothingMore) {
    auto early = std::make_unique<EventBus>();
    LoadingBar& orphan = Make();
    orphan.Init(early.get(), &texts, nullptr);
    Start();
    early->FireEvent(GlobalEventType::IncrementLoadingProgress);
    EXPECT_EQ(orphan.currentLoadMilestone(), 1);
    early.reset();
    holders.front().get()->destroy();
    Frame();

    Make();
    Start();
    holders.back().get()->destroy();
    Frame();
    Marker();
    Frame();
    EXPECT_FALSE(holders.back().get());
}

}  // namespace
