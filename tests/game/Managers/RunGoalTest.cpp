// What the headless run does next, chosen from the garden as it stands, and its goal line in that
// garden's figures: it raises while a place is free or a creature is on its way, frees or adds a place at
// the cap the way the rules offer, and ends when the target is met or nothing is left to do.
#include "game/Managers/RunGoal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Glissom::Managers::RunGoal;
using Step = RunGoal::Step;

// A later run's garden at its cap: three butterflies of three places, one to raise, 140 SC against a
// 2500 SC chop of g57, storage locked below score 25.
RunGoal::Garden AtTheCap() {
    RunGoal::Garden g;
    g.population = 3;
    g.populationCap = 3;
    g.toRaise = 1;
    g.sc = 140;
    g.nextRoom = "g57";
    g.chopPrice = 2500;
    g.score = 12;
    g.storageUnlockScore = 25;
    g.storageFree = 10;
    g.butterflyStorable = true;
    return g;
}

TEST(RunGoalTest, EachGardenGetsTheStepTheRulesOfferAndAGoalLineInItsFigures) {
    struct Case {
        const char* garden;
        void (*change)(RunGoal::Garden&);
        Step step;
        const char* line;
    };
    const std::string target = "1 butterfly is raised in this run and has paid its first yield";
    const Case cases[] = {
        {"a place is free", [](RunGoal::Garden& g) { g.populationCap = 6; }, Step::Raise, ""},
        {"a caterpillar on its way at the cap", [](RunGoal::Garden& g) { g.young = 1; }, Step::Raise, ""},
        {"a pupa on its way at the cap", [](RunGoal::Garden& g) { g.pupae = 1; }, Step::Raise, ""},
        {"a first yield still due at the cap",
         [](RunGoal::Garden& g) {
             g.raised = 1;
             g.unpaidYields = 1;
         },
         Step::Raise, ""},
        {"the target is met", [](RunGoal::Garden& g) { g.raised = 1; }, Step::Done,
         "the run ends now: 1 butterfly is raised in this run and has paid its first yield"},
        {"the chop is paid for", [](RunGoal::Garden& g) { g.sc = 2500; }, Step::Chop,
         "the garden is at its cap (3 of 3): the next chop of room g57 costs 2500 SC of the 2500 "
         "held, so the room is chopped open; the run ends when 1 butterfly is raised in this run "
         "and has paid its first yield"},
        {"storing is unlocked", [](RunGoal::Garden& g) { g.score = 25; }, Step::Store,
         "the garden is at its cap (3 of 3): a butterfly goes to storage (10 places free); the run "
         "ends when 1 butterfly is raised in this run and has paid its first yield"},
        {"nothing is offered", [](RunGoal::Garden&) {}, Step::NothingLeft,
         "the run ends now, with nothing left to do: the garden is at its cap (3 of 3), the next "
         "chop of room g57 costs 2500 SC and the garden has 140 and storage opens at score 25 (the "
         "garden's is 12)"},
        {"storage is full",
         [](RunGoal::Garden& g) {
             g.score = 30;
             g.storageFree = 0;
         },
         Step::NothingLeft,
         "the run ends now, with nothing left to do: the garden is at its cap (3 of 3), the next "
         "chop of room g57 costs 2500 SC and the garden has 140 and storage is full"},
        {"no butterfly may go to storage",
         [](RunGoal::Garden& g) {
             g.score = 30;
             g.butterflyStorable = false;
         },
         Step::NothingLeft,
         "the run ends now, with nothing left to do: the garden is at its cap (3 of 3), the next "
         "chop of room g57 costs 2500 SC and the garden has 140 and no butterfly can go to storage "
         "now"},
        {"every room is open",
         [](RunGoal::Garden& g) {
             g.nextRoom.clear();
             g.sc = 1000000;
         },
         Step::NothingLeft,
         "the run ends now, with nothing left to do: the garden is at its cap (3 of 3), no room is "
         "left to open and storage opens at score 25 (the garden's is 12)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.garden);
        RunGoal::Garden garden = AtTheCap();
        c.change(garden);
        const RunGoal goal = RunGoal::Choose(garden);
        EXPECT_EQ(goal.step, c.step);
        EXPECT_EQ(goal.line,
                  std::string(c.line).empty() ? "the run ends when " + target : std::string(c.line));
        EXPECT_EQ(goal.Ends(), c.step == Step::Done || c.step == Step::NothingLeft);
    }
}

// A first run raises two butterflies: the goal line counts them.
TEST(RunGoalTest, TheGoalLineCountsTheButterfliesToRaise) {
    RunGoal::Garden first;
    first.populationCap = 3;
    first.toRaise = 2;
    EXPECT_EQ(RunGoal::Choose(first).line,
              "the run ends when 2 butterflies are raised in this run and each has paid its first yield");
    first.raised = 2;
    EXPECT_EQ(RunGoal::Choose(first).line,
              "the run ends now: 2 butterflies are raised in this run and each has paid its first yield");
}

}  // namespace
