// The scripted player's part in a wisp event: a floating wisp tapped and its capture tried through the
// tap button of its panel, as a player working the garden would; the wisp's own log tells the outcome.
#include <optional>
#include <string>

#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "game/Entities/WispBabyEntity.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Managers/EntityManager.h"

namespace Glissom::Managers {

namespace {

// A run tries this many captures at most: every wisp of its bursts, one a step, so none is left
// floating over the creatures the other plays tap.
constexpr int MaxWispTries = 40;

}  // namespace

void ScriptedPlayer::PlayWisps() {
    if (_wispTries >= MaxWispTries) return;
    const double now = eng::engine().time().time;
    if (_wispTriedAt >= 0 && now - _wispTriedAt < StepSeconds) return;
    _wispTriedAt = now;
    auto* context = eng::engine().sceneDirector().findFirstActiveComponent<Injection::GameSceneContext>();
    eng::Container* container = context != nullptr ? context->SceneContainer() : nullptr;
    auto* entities =
        container != nullptr ? container->tryResolve<VerrinGamePlatform::Managers::EntityManager>() : nullptr;
    if (entities == nullptr) return;
    for (auto* entity : entities->GetEntitiesOfTypeList("wispBaby", true)) {
        auto* wisp = dynamic_cast<Entities::WispBabyEntity*>(entity);
        if (wisp == nullptr || !wisp->Floating() || wisp->InTransition()) continue;
        ++_wispTries;
        const std::string told = "Tapped wisp " + wisp->SpeciesID() + " (" + wisp->ChanceText() +
                                 " to catch, " + wisp->PointsText() + ") and tried to catch it";
        // The touch routing's down and up on the wisp, then the panel's tap button.
        if (wisp->OnTouchDown({}) && wisp->OnTouchUp({})) wisp->TryCapture();
        const std::optional<bool> caught = wisp->Caught();
        Say(told + (!caught ? ": nothing happened" : *caught ? ": caught" : ": it escaped"));
        return;
    }
}

}  // namespace Glissom::Managers
