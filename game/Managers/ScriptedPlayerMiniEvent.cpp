// The scripted player's look at the mini event's entity: each step of its presentation told once, as a
// person watching the garden would notice it.
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Entities/MiniEventEntity.h"

namespace Glissom::Managers {

void ScriptedPlayer::WatchMiniEventEntity() {
    using VerrinGamePlatform::Entities::MiniEventEntity;
    MiniEventEntity* entity = _miniEventEntity.get();
    if (entity == nullptr) {
        // Looked for again at most each step while the garden has none.
        const double now = eng::engine().time().time;
        if (_miniEventEntitySoughtAt >= 0 && now - _miniEventEntitySoughtAt < StepSeconds) return;
        _miniEventEntitySoughtAt = now;
        entity = eng::engine().sceneDirector().findFirstActiveComponent<MiniEventEntity>();
        if (entity == nullptr) return;
        _miniEventEntity = eng::Ref<MiniEventEntity>(*entity);
    }
    const bool shown =
        entity->GetCharacter() != nullptr && entity->GetCharacter()->sceneObject().activeSelf();
    const MiniEventEntityStep step = entity->IsReady() ? MiniEventEntityStep::Ready
                                     : shown           ? MiniEventEntityStep::Presenting
                                                       : MiniEventEntityStep::Hidden;
    if (step == _miniEventEntityStep) return;
    _miniEventEntityStep = step;
    switch (step) {
        case MiniEventEntityStep::Hidden:
            Say("The mini event's entity waits hidden in the garden");
            break;
        case MiniEventEntityStep::Presenting:
            Say("The mini event's entity presents the event");
            break;
        case MiniEventEntityStep::Ready:
            Say("The mini event's entity is ready: a tap opens the event's panel");
            break;
        case MiniEventEntityStep::None:
            break;
    }
}

}  // namespace Glissom::Managers
