/*
 * Passes the shape on to the emitter held in ps, looked up afresh on each call.
 */
#include "platform/Effects/DragTrailTemplate.h"

namespace VerrinGamePlatform::Effects {

void DragTrailTemplate::SetCollider(eng::Component* collider, int index) {
    if (eng::ParticleSystem* system = ps.get()) system->trigger.setCollider(index, collider);
}

}  // namespace VerrinGamePlatform::Effects
