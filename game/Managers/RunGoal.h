#pragma once
// What the headless run is after, chosen afresh at each of the scripted player's steps from the garden as
// it stands: raise the run's butterflies while the population cap leaves a place; at the cap
// free or add a place the way the rules offer (chop the next room open while the soft currency pays the
// chop, or put a butterfly in storage once storing is unlocked and a place there is free); and when
// neither is open, end the run. Each choice comes with its goal line, "the run ends when ...", which says
// what the player does next and when the run is over, in the garden's own figures.
//
// A value; it reads nothing but what it is given.
#include <cstdint>
#include <string>

namespace Glissom::Managers {

class RunGoal {
public:
    // The garden as the player reads it before a step.
    struct Garden {
        // Eggs and caterpillars, and pupae: a creature on its way to a butterfly.
        int young = 0;
        int pupae = 0;
        int population = 0;
        int populationCap = 0;
        // The butterflies the run raises, and those raised so far (emerged in this run).
        int toRaise = 0;
        int raised = 0;
        // Butterflies raised in this run whose first yield is still to come.
        int unpaidYields = 0;
        std::int64_t sc = 0;
        // The next closed room the rules let the player chop, with the price of its next chop; empty when
        // no room is left to open.
        std::string nextRoom;
        std::int64_t chopPrice = 0;
        // Storing opens at a score; the places left there; whether a butterfly may go there now.
        int score = 0;
        int storageUnlockScore = 0;
        int storageFree = 0;
        bool butterflyStorable = false;
    };

    enum class Step {
        // Raise the young creature, summon the next egg, collect a first yield.
        Raise,
        // At the cap: one chop of the next room.
        Chop,
        // At the cap: a butterfly to storage.
        Store,
        // The target is reached: save and end.
        Done,
        // At the cap with nothing the rules offer: end with the census.
        NothingLeft,
    };

    Step step = Step::Raise;
    // "the run ends when ...".
    std::string line;

    static RunGoal Choose(const Garden& garden);
    bool Ends() const { return step == Step::Done || step == Step::NothingLeft; }
};

}  // namespace Glissom::Managers
