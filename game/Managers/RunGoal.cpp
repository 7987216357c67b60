/*
 * Picks the next step by testing the garden's figures in a fixed order: done, raise, chop, store,
 * nothing left. The first match wins, so each later test relies on the earlier ones having failed.
 */
#include "game/Managers/RunGoal.h"

namespace Glissom::Managers {

namespace {

std::string Butterflies(int count) {
    return std::to_string(count) + (count == 1 ? " butterfly" : " butterflies");
}

}  // namespace

RunGoal RunGoal::Choose(const Garden& g) {
    const std::string target = Butterflies(g.toRaise) + (g.toRaise == 1 ? " is" : " are") +
                               " raised in this run and " + (g.toRaise == 1 ? "has" : "each has") +
                               " paid its first yield";
    const bool inProgress = g.young > 0 || g.pupae > 0;
    // Reaching the count is not enough: with toRaise 2, raised 2 and unpaidYields 1 this fails,
    // and the next test returns Raise until that yield is paid.
    if (g.raised >= g.toRaise && !inProgress && g.unpaidYields == 0)
        return {Step::Done, "the run ends now: " + target};
    // Past this test the target is still unmet, nothing is growing, no yield is owed and the
    // population is at or above its cap.
    if (inProgress || g.unpaidYields > 0 || g.population < g.populationCap)
        return {Step::Raise, "the run ends when " + target};

    const std::string cap = "the garden is at its cap (" + std::to_string(g.population) + " of " +
                            std::to_string(g.populationCap) + ")";
    // Chopping is preferred to storing. With chopPrice 500, holding exactly 500 is enough, while
    // 499 falls through to the storage test.
    if (!g.nextRoom.empty() && g.sc >= g.chopPrice)
        return {Step::Chop, cap + ": the next chop of room " + g.nextRoom + " costs " +
                                std::to_string(g.chopPrice) + " SC of the " + std::to_string(g.sc) +
                                " held, so the room is chopped open; the run ends when " + target};
    const bool storageOpen = g.score >= g.storageUnlockScore;
    if (storageOpen && g.storageFree > 0 && g.butterflyStorable)
        return {Step::Store, cap + ": a butterfly goes to storage (" + std::to_string(g.storageFree) +
                                 " place" + (g.storageFree == 1 ? "" : "s") + " free); the run ends when " +
                                 target};

    const std::string noChop = g.nextRoom.empty() ? "no room is left to open"
                                                  : "the next chop of room " + g.nextRoom + " costs " +
                                                        std::to_string(g.chopPrice) +
                                                        " SC and the garden has " + std::to_string(g.sc);
    // Names the first storage condition that failed, in the order the Store test checks them, so
    // the last branch means only butterflyStorable was false.
    const std::string noStore = !storageOpen
                                    ? "storage opens at score " + std::to_string(g.storageUnlockScore) +
                                          " (the garden's is " + std::to_string(g.score) + ")"
                                : g.storageFree <= 0 ? "storage is full"
                                                     : "no butterfly can go to storage now";
    return {Step::NothingLeft,
            "the run ends now, with nothing left to do: " + cap + ", " + noChop + " and " + noStore};
}

}  // namespace Glissom::Managers
