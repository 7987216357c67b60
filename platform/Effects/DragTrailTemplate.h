#pragma once
// The finger trail of a dragged creature: a particle trail whose main emitter tests its particles against
// the creature's shape. Made by its factory from the scene's template; the movement of a drag holds it
// and lets it finish when the drag ends. Main thread only.
#include "engine/Injection/Factory.h"
#include "platform/Effects/TrailParticles.h"

namespace VerrinGamePlatform::Effects {

class DragTrailTemplate : public TrailParticles {
public:
    class Factory : public eng::Factory<DragTrailTemplate> {};

    // The main emitter's trigger shape at the index; nothing without a main emitter.
    void SetCollider(eng::Component* collider, int index);
};

}  // namespace VerrinGamePlatform::Effects
