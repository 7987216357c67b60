// The scripted player's part in a wisp mini event: once the event's entity is ready, a tap on the wisp
// mother whenever she is ready, as a person would, and each burst she queues and brings into the garden
// told.
#include <string>

#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/FirstShown.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/Managers/MiniEventWispSubmanager.h"

namespace Glissom::Managers {

namespace {

std::string Kinds(
    const std::vector<VerrinGamePlatform::Managers::MiniEventWispSubmanager::WispSpawn>& spawns) {
    std::string kinds;
    for (const auto& spawn : spawns)
        kinds += (kinds.empty() ? "" : ", ") + std::to_string(spawn.Type) + (spawn.Video ? " (video)" : "");
    return kinds;
}

}  // namespace

void ScriptedPlayer::PlayWispEvent() {
    using VerrinGamePlatform::Managers::MiniEventWispSubmanager;
    if (_miniEventEntityStep != MiniEventEntityStep::Ready) return;
    VerrinGamePlatform::Entities::MiniEventEntity* entity = _miniEventEntity.get();
    const double now = eng::engine().time().time;
    if (entity == nullptr || (_wispEventLookedAt >= 0 && now - _wispEventLookedAt < StepSeconds)) return;
    _wispEventLookedAt = now;
    const auto* context = FirstShown<Injection::GameSceneContext>();
    eng::Container* container = context != nullptr ? context->SceneContainer() : nullptr;
    auto* wisps = container != nullptr ? container->tryResolve<MiniEventWispSubmanager>() : nullptr;
    if (wisps == nullptr || !wisps->Active) return;
    if (!_wispBirths.connected())
        _wispBirths = wisps->OnMotherBirth.connect([this, wisps] {
            Say("Wisp event: a burst came into the garden, " +
                std::to_string(wisps->GetWispsInForestCount()) + " wisp(s) there now");
        });
    if (!entity->Controller().CanActivate() || !entity->GameEntityInteractable()) return;
    // The tap on the ready mother claims her; her birth brings the burst.
    if (!entity->OnTouchUp({})) return;
    _changed = true;
    Say("Wisp event: the mother's claim queued " + std::to_string(wisps->QueuedWisps().size()) +
        " wisp(s) of kinds " + Kinds(wisps->QueuedWisps()) + "; the next claim in " +
        std::to_string(wisps->TimeUntilMotherReady()) + " s");
}

}  // namespace Glissom::Managers
