/*
 * Ties manager events to the watch's one re-test and undoes those ties together. Each handler
 * carries its own delay, which Fire hands to the re-test; the step then passes it to RunAfter if
 * its prerequisite holds.
 */
#include "game/Tutorial/PrerequisiteWatch.h"

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace Glissom::Tutorial {

void PrerequisiteWatch::Score(VerrinGamePlatform::Managers::PlayerInventory* inventory, float delaySeconds) {
    // A missing manager just leaves this trigger out; the others still work.
    if (inventory == nullptr) return;
    _connections.push_back(
        inventory->OnScoreChange.connect([this, delaySeconds](std::int32_t) { Fire(delaySeconds); }));
}

void PrerequisiteWatch::Creatures(VerrinGamePlatform::Managers::CreatureManager* creatures,
                                  float delaySeconds) {
    if (creatures == nullptr) return;
    _connections.push_back(
        creatures->OnCreaturesChange.connect([this, delaySeconds] { Fire(delaySeconds); }));
}

void PrerequisiteWatch::ExpansionCleared(VerrinGamePlatform::Managers::ExpansionManager* expansions,
                                         float delaySeconds) {
    if (expansions == nullptr) return;
    _connections.push_back(expansions->OnExpansionCleared.connect(
        [this, delaySeconds](const std::string&) { Fire(delaySeconds); }));
}

void PrerequisiteWatch::Stop() {
    // Taken out first: an unlisten may run while a broadcast holds its own snapshot.
    auto unlisten = std::move(_unlisten);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly; Watching relies
    // on that.
    _unlisten.clear();
    for (auto& remove : unlisten) remove();
    _connections.clear();
}

void PrerequisiteWatch::RunAfter(Gatewise::CoroutineManager* runner, float delaySeconds,
                                 std::function<void()> action) {
    // A delay of 0 still goes through the runner; AtOnce, being -1, runs the action before this
    // call returns.
    if (delaySeconds < 0.0f || runner == nullptr) {
        action();
        return;
    }
    runner->RunActionAfterDelay(std::move(action), delaySeconds, true);
}

}  // namespace Glissom::Tutorial
