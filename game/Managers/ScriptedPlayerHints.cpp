// The scripted player's look at the garden's hints: a hint that shows is noticed with its word and what
// it is on, and so is its arrow while the hinted thing is off screen and its end, as a person watching
// the garden would; while the score holds hints back, how many are ready to show.
#include <string>

#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WorldText.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/FirstShown.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/SoftGuidanceManager.h"
#include "platform/UI/ToastTemplate.h"

namespace Glissom::Managers {

namespace {

VerrinGamePlatform::Managers::SoftGuidanceManager* GardenHints() {
    const auto* context = FirstShown<Injection::GameSceneContext>();
    eng::Container* container = context != nullptr ? context->SceneContainer() : nullptr;
    return container != nullptr ? container->tryResolve<VerrinGamePlatform::Managers::SoftGuidanceManager>()
                                : nullptr;
}

}  // namespace

void ScriptedPlayer::WatchHints() {
    const double now = eng::engine().time().time;
    if (_hintsLookedAt >= 0 && now - _hintsLookedAt < StepSeconds) return;
    _hintsLookedAt = now;
    const VerrinGamePlatform::Managers::SoftGuidanceManager* hints = GardenHints();
    if (hints == nullptr) {
        _hintTold.clear();
        _hintArrowTold = false;
        _hintsHeldBackTold = 0;
        return;
    }
    const std::string& guid = hints->OnScreenGuidanceGUID();
    const std::string shown = guid.empty() ? std::string() : hints->OnScreenGuidanceID() + " " + guid;
    if (shown != _hintTold) {
        if (!_hintTold.empty()) Say("Hint ended: " + _hintTold);
        _hintTold = shown;
        _hintArrowTold = false;
        if (const VerrinGamePlatform::UI::ToastTemplate* toast = hints->ActiveToast(); toast != nullptr) {
            const eng::WorldText* label = toast->label.get();
            const auto* entity =
                toast->sceneObject().getComponentInParent<VerrinGamePlatform::Entities::GameEntity>();
            Say("Hint shown: \"" + (label != nullptr ? label->text : std::string()) + "\" (" +
                hints->OnScreenGuidanceID() + ") on the " +
                (entity != nullptr ? entity->data.entityType.value_or("entity") : std::string("entity")) +
                " " + guid);
        }
    }
    if (!shown.empty() && hints->ActiveGuidanceOffScreen() != _hintArrowTold) {
        _hintArrowTold = hints->ActiveGuidanceOffScreen();
        Say(_hintArrowTold ? "Hint arrow: " + guid + " is off screen"
                           : "Hint arrow gone: " + guid + " is in view");
    }
    if (hints->SoftGuidanceUnlocked()) return;
    // Counted in place, and named only when their count changed: a garden holds a record for each creature.
    using Timer = VerrinGamePlatform::Managers::SoftGuidanceManager::ActiveTimer;
    const auto heldBack = [&](const Timer& record) {
        return record.OnScreenReady && record.EntityGUID != guid;
    };
    std::size_t ready = 0;
    hints->ForEachTimer([&](const Timer& record) { ready += heldBack(record) ? 1 : 0; });
    if (ready == _hintsHeldBackTold) return;
    _hintsHeldBackTold = ready;
    std::string which;
    std::size_t named = 0;
    hints->ForEachTimer([&](const Timer& record) {
        if (heldBack(record))
            which += std::string(named++ == 0 ? " (" : ", ") + record.GuidanceID + " " + record.EntityGUID;
    });
    Say("Hints held back below a score of " +
        std::to_string(VerrinGamePlatform::Managers::SoftGuidanceManager::_unlockSoftGuidanceScore) + ": " +
        std::to_string(ready) + " ready to show" + (which.empty() ? std::string() : which + ")"));
}

}  // namespace Glissom::Managers
