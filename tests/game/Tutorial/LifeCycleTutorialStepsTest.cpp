// The life-cycle tutorial steps over a code-built garden: the real incubator, eggs, summon rules, player
// inventory and interface root, with the real selector, manager and guidance panel running the chain.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "game/Tutorial/TutorialHurryingEgg.h"
#include "game/Tutorial/TutorialPlacingFlower.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/TutorialBucket.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/Tutorials/GuidanceTargetManager.h"
#include "platform/Tutorials/TutorialManager.h"
#include "platform/Tutorials/TutorialSelector.h"
#include "tests/support/IncubatorFixture.h"

namespace {
namespace life_cycle_steps_test {

using namespace VerrinGamePlatform::Tutorials;
using test::incubator::IncubatorFixture;
using Names = GuidanceTargetNames;

TutorialStepTemplate Template(const std::string& stepClass, const std::string& id) {
    TutorialStepTemplate made;
    made.StepClass = stepClass;
    made.TutorialID = id;
    return made;
}

class LifeCycleTutorialStepsTest : public IncubatorFixture {
protected:
    LifeCycleTutorialStepsTest() {
        Load();
        Constants::freeEggHurries() = 0;
        panel = &GuidancePanel::BuildDefault(interfaceRoot.root->sceneObject());
        panel->Init(targets);
        tutorials.OnTutorialBegin.add(
            eng::Delegate<const std::string&>([this](const std::string& id) { begun.push_back(id); }));
        NewSelector();
    }
    ~LifeCycleTutorialStepsTest() override { Constants::freeEggHurries() = 0; }

    // A selector as a new start of the game scene makes one: the old one's steps go with its object.
    void NewSelector() {
        if (selector != nullptr) {
            selector->Cleanup();
            selector->sceneObject().destroy();
            engine.tick(1.0 / 60.0);
        }
        selector = &engine.createObject("TutorialSelector").addComponent<TutorialSelector>();
        Glissom::Tutorial::RegisterLifeCycleTutorialSteps(*selector);
        TutorialNode::Services services;
        services.playerInventory = inventory.get();
        services.entityManager = &registry;
        services.expansionManager = &expansions;
        services.summonManager = summons;
        services.coroutineManager = runner;
        services.localisationProvider = &localisation;
        services.guidancePanel = panel;
        services.staticInterfaceLayer = interfaceRoot.root;
        tutorials.Init(*inventory, eng::LazyRef<TutorialSelector>(selector), analytics, &persistence);
        selector->Init(tutorials, touches, services);
    }
    void Start(std::vector<TutorialStepTemplate> chain) {
        selector->TutorialNodes = std::move(chain);
        selector->ManualStart();
    }
    bool Complete(const std::string& id) const { return inventory->IsTutorialStepComplete(id); }
    int Held(const char* flower) const { return inventory->GetFlowerCountInInventory(flower); }
    std::vector<Names> TaskTargets() const {
        std::vector<Names> out;
        for (const GuidanceTask& task : panel->Tasks()) out.push_back(task.GuidanceTargetName);
        return out;
    }

    GuidanceTargetManager targets;
    GuidancePanel* panel = nullptr;
    TutorialManager tutorials;
    TutorialSelector* selector = nullptr;
    std::vector<std::string> begun;
};

TEST_F(LifeCycleTutorialStepsTest, AStepCutByAKillAndRunAgainGivesItsFlowersOnce) {
    // The rarity flower is held already: only the other two are given, one each.
    inventory->ModifyFlowerInventory("rarity_1_100", 2);
    Start({Template("TutorialPlacingFlower", "fplc1")});
    Seconds(5.0);
    EXPECT_EQ(Held("set_1_100"), 0) << "given only after the step's 5.5 s";
    Seconds(1.5);
    auto* step = dynamic_cast<Glissom::Tutorial::TutorialPlacingFlower*>(selector->ActiveStep("fplc1"));
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(step->Begun());
    EXPECT_EQ(Held("set_1_100"), 1);
    EXPECT_EQ(Held("rarity_1_100"), 2);
    EXPECT_EQ(Held("size_1_100"), 1);
    // With the flowers not placed, the attract button is held off and the flowers are pointed at.
    ASSERT_EQ(panel->Tasks().size(), 3u);
    EXPECT_EQ(panel->Tasks()[0].GuidanceTargetName, Names::IncubatorButton);
    EXPECT_EQ(panel->Tasks()[0].GuidanceAction, GuidanceActions::DisableInteractive);
    EXPECT_EQ(panel->Tasks()[1].GuidanceTargetName, Names::PlaceFlowerButton);

    // The kill: the step never ended, so the next start makes it again, and it gives nothing more.
    NewSelector();
    Start({Template("TutorialPlacingFlower", "fplc1")});
    Seconds(6.5);
    ASSERT_NE(selector->ActiveStep("fplc1"), nullptr);
    EXPECT_EQ(Held("set_1_100"), 1);
    EXPECT_EQ(Held("rarity_1_100"), 2);
    EXPECT_EQ(Held("size_1_100"), 1);
    EXPECT_FALSE(Complete("fplc1"));

    // Any egg summoned ends it, whatever flowers brought it.
    Post<std::string>::Instance().Broadcast(MessageIDs::OnEggSummoned, std::string("g-an-egg"));
    EXPECT_TRUE(Complete("fplc1"));
}

// The summon spends the placed flowers (saved with the egg) seconds before the egg lands and ends the step:
// a kill between the two once gave the three flowers again and held the attract for flowers gone.
TEST_F(LifeCycleTutorialStepsTest, AStepWhoseFlowersWentIntoASummonBeforeAKillEndsGivingNothing) {
    Start({Template("TutorialPlacingFlower", "fplc1")});
    Seconds(6.5);
    ASSERT_EQ(Held("set_1_100"), 1);
    for (const char* flower : {"set_1_100", "rarity_1_100", "size_1_100"})
        inventory->ModifyFlowerInventory(flower, -1);  // as the summon spends them

    NewSelector();
    Start({Template("TutorialPlacingFlower", "fplc1")});
    Seconds(6.5);
    EXPECT_TRUE(Complete("fplc1"));
    const TutorialNode* step = selector->ActiveStep("fplc1");
    EXPECT_TRUE(step == nullptr || step->Ended());
    for (const char* flower : {"set_1_100", "rarity_1_100", "size_1_100"}) EXPECT_EQ(Held(flower), 0) << flower;
    EXPECT_TRUE(selector->ProcessingTutorialID().empty());
}

// A stop between a pupa's emergence and the step's record leaves no pupa: the steps that wait on it (and
// hold the incubator while they do) once waited for good, and no egg could be summoned again.
TEST_F(LifeCycleTutorialStepsTest, ThePupaStepsEndAtOnceWhenThePupaHasEmergedAlready) {
    for (const auto& [stepClass, id] : {std::pair{"TutorialWaitingPupa", "pw1"}, {"TutorialHatchingPupa", "ph1"}}) {
        SCOPED_TRACE(id);
        NewSelector();
        Start({Template(stepClass, id)});
        Seconds(1.0);
        EXPECT_TRUE(Complete(id));
        EXPECT_TRUE(selector->ProcessingTutorialID().empty());
    }
    // A caterpillar still to become a pupa is waited for.
    EggEntity* egg = SummonEgg();
    ASSERT_NE(egg, nullptr);
    egg->SetEggReadyToBeHatched();
    ASSERT_TRUE(egg->OnTouchUp({0.0f, 0.0f}));
    animator.End("Stage_0/Tansition", egg);
    Seconds(1.5);
    NewSelector();
    Start({Template("TutorialWaitingPupa", "pw1b")});
    Seconds(1.0);
    EXPECT_FALSE(Complete("pw1b"));
}

TEST_F(LifeCycleTutorialStepsTest,
       ThePlacingStepWaitsForTheIncubatorToBeReadyAndThenBeginsWithoutAskingAgain) {
    EggEntity* egg = SummonEgg();
    ASSERT_NE(egg, nullptr);
    Start({Template("TutorialPlacingFlower", "fplc1")});
    Seconds(7.0);
    auto* step = dynamic_cast<Glissom::Tutorial::TutorialPlacingFlower*>(selector->ActiveStep("fplc1"));
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(step->Begun()) << "the incubator holds an egg";
    EXPECT_EQ(Held("set_1_100"), 0);
    Post<std::string>::Instance().Broadcast(MessageIDs::OnIncubatorReadyToSummon,
                                            Incubator()->data.GUID.value_or(""));
    EXPECT_TRUE(step->Begun());
    EXPECT_EQ(Held("set_1_100"), 1);
    // Another menu than the flower menu changes nothing.
    const std::vector<Names> before = TaskTargets();
    Post<std::string>::Instance().Broadcast(MessageIDs::OnMenuEnabled, std::string("SHOP"));
    EXPECT_EQ(TaskTargets(), before);
}

TEST_F(LifeCycleTutorialStepsTest, TheFreeEggHurryIsTakenBackWhenTheEggReadiesByItself) {
    EggEntity* egg = SummonEgg();
    ASSERT_NE(egg, nullptr);
    inventory->ModifyNumRandomSummons(5 - inventory->GetNumberRandomSummons());
    Start({Template("TutorialHurryingEgg", "hegg1")});
    Seconds(0.7);
    ASSERT_NE(selector->ActiveStep("hegg1"), nullptr);
    EXPECT_TRUE(begun.empty()) << "five random summons are one short";
    EXPECT_EQ(Constants::freeEggHurries(), 0);
    // The sixth: the next egg summoned has the step test again and begin.
    inventory->ModifyNumRandomSummons(1);
    Post<std::string>::Instance().Broadcast(MessageIDs::OnEggSummoned, egg->data.GUID.value_or(""));
    ASSERT_FALSE(begun.empty());
    EXPECT_EQ(begun.back(), "hegg1");
    EXPECT_EQ(Constants::freeEggHurries(), 1);
    EXPECT_TRUE(egg->WaitTimeSetManually);
    EXPECT_EQ(TaskTargets(), (std::vector<Names>{Names::HurryEggButton, Names::HatchingEgg}));
    // The egg had started: it keeps the tutorial's 5 s and readies with the hurry unspent.
    EXPECT_TRUE(Until([&] { return Complete("hegg1"); }, 10.0));
    EXPECT_TRUE(egg->ReadyToHatch());
    EXPECT_EQ(Constants::freeEggHurries(), 0);
}

TEST_F(LifeCycleTutorialStepsTest, AnEggHurriedWithTheFreeHurrySpendsItOnceAndCostsNothing) {
    EggEntity* egg = SummonEgg();
    ASSERT_NE(egg, nullptr);
    inventory->ModifyNumRandomSummons(6 - inventory->GetNumberRandomSummons());
    const auto hc = inventory->GetHC();
    Start({Template("TutorialHurryingEgg", "hegg1")});
    Seconds(0.7);
    ASSERT_EQ(Constants::freeEggHurries(), 1);
    auto* step = dynamic_cast<Glissom::Tutorial::TutorialHurryingEgg*>(selector->ActiveStep("hegg1"));
    ASSERT_NE(step, nullptr);
    egg->HurryWithHC();
    EXPECT_TRUE(Until([&] { return Complete("hegg1"); }, 3.0));
    EXPECT_EQ(step->HurriedEntityGUID(), egg->data.GUID.value_or(""));
    EXPECT_EQ(Constants::freeEggHurries(), 0);
    EXPECT_EQ(inventory->GetHC(), hc);
}

TEST_F(LifeCycleTutorialStepsTest, TheWaitingStepFindingTheEggReadyEndsAtOnceWithoutABegin) {
    EggEntity* egg = SummonEgg();
    ASSERT_NE(egg, nullptr);
    egg->SetEggReadyToBeHatched();
    Seconds(1.0);
    Start({Template("TutorialWaitingEgg", "ew1")});
    Seconds(1.0);
    EXPECT_TRUE(Complete("ew1"));
    EXPECT_TRUE(begun.empty());
}

TEST_F(LifeCycleTutorialStepsTest, TheWaitingStepHidesTheHurryAndCutsTheEggsWaitToFiveSeconds) {
    // Past the tutorial's first egg, an egg waits its species' time.
    inventory->CompleteTutorial("eh2");
    EggEntity* egg = SummonEgg();
    ASSERT_NE(egg, nullptr);
    Seconds(1.0);
    ASSERT_GT(egg->timeLeft, 5);
    Start({Template("TutorialWaitingEgg", "ew1")});
    Seconds(1.0);
    EXPECT_EQ(begun, std::vector<std::string>{"ew1"});
    ASSERT_EQ(panel->Tasks().size(), 1u);
    EXPECT_EQ(panel->Tasks()[0].GuidanceTargetName, Names::HurryEggButton);
    EXPECT_EQ(panel->Tasks()[0].GuidanceAction, GuidanceActions::DisableInteractive);
    EXPECT_LE(egg->timeLeft, 5);
    EXPECT_TRUE(Until([&] { return Complete("ew1"); }, 7.0));
}

TEST_F(LifeCycleTutorialStepsTest, TheAttractStepPointsAtTheIncubatorAndEndsWithItsSummon) {
    std::vector<TutorialStepTemplate> chain{Template("TutorialAttractingEgg", "atrct4"),
                                            Template("TutorialWaitingEgg", "ew1")};
    chain[1].PreviousTutorialID = "atrct4";
    Start(std::move(chain));
    Seconds(1.0);
    EXPECT_EQ(begun, std::vector<std::string>{"atrct4"});
    EXPECT_EQ(TaskTargets(), (std::vector<Names>{Names::IncubatorButton, Names::Incubator}));
    ASSERT_TRUE(PressAttract());
    EXPECT_TRUE(Complete("atrct4"));
    // The next step follows, and the summoned egg (the tutorial's 5 s wait) ends it.
    EXPECT_TRUE(Until([&] { return Complete("ew1"); }, 30.0));
}

// Holds the grant for the fusing step's test; it does nothing by itself.
class GrantHolderStep : public TutorialNode {};

TEST_F(LifeCycleTutorialStepsTest, AFusingStepRefusedTheStartKeepsListeningAndBeginsOnceTheGrantIsFree) {
    selector->StepClasses["GrantHolderStep"] = [](eng::SceneObject& object) -> TutorialNode& {
        return object.addComponent<GrantHolderStep>();
    };
    Start({Template("GrantHolderStep", "holder"), Template("TutorialFusingMoths", "fuse1")});
    Seconds(1.0);
    TutorialNode* holder = selector->ActiveStep("holder");
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->RequestStart());
    // No butterfly can fuse yet: the step waits for one ready to fuse, and asks then.
    Post<std::string>::Instance().Broadcast(MessageIDs::OnEntityReadyToFuse, std::string("g-a-butterfly"));
    EXPECT_EQ(begun, std::vector<std::string>{"holder"}) << "refused while the other step holds the start";
    holder->TutorialFinish();
    Post<std::string>::Instance().Broadcast(MessageIDs::OnEntityReadyToFuse, std::string("g-a-butterfly"));
    EXPECT_EQ(begun, (std::vector<std::string>{"holder", "fuse1"}));
    EXPECT_EQ(TaskTargets(),
              (std::vector<Names>{Names::CancelFuseButton, Names::FuseMothButton, Names::Moth}));
    // Granted once, it listens no more: a later ready butterfly asks nothing.
    Post<std::string>::Instance().Broadcast(MessageIDs::OnEntityReadyToFuse, std::string("g-a-butterfly"));
    EXPECT_EQ(begun.size(), 2u);
    Post<std::pair<std::string, std::string>>::Instance().Broadcast(
        MessageIDs::OnEntityFused, std::pair<std::string, std::string>("a", "b"));
    EXPECT_TRUE(Complete("fuse1"));
}

TEST_F(LifeCycleTutorialStepsTest, TheFeedingStepWithoutACaterpillarEndsAtOnce) {
    Start({Template("TutorialFeedingCaterpillar", "fcat")});
    Seconds(1.0);
    EXPECT_TRUE(Complete("fcat"));
}

}  // namespace life_cycle_steps_test
}  // namespace
