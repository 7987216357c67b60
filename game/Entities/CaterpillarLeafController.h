#pragma once
// The caterpillar leaf's state machine as an engine animator controller: the states "GrowingIn" (the
// first), "Idling", "Dragging", "GrowingOut" and "Returning", the bool parameters "touchesDown",
// "atStartingPosition", "atEndingPosition" and "animating", and the rules that move between them, held by
// a behaviour on every state: grown in (not animating, its clip played) to idling; idling to dragging
// while touched; on release to growing out at the caterpillar, else returning; returning to idling once
// at the start. Growing out is the end. Shared, never changed once built; main thread only.
#include <memory>

#include "engine/Animation/AnimatorController.h"

namespace Glissom::Entities {

class CaterpillarLeafController {
public:
    // One controller for every leaf.
    static std::shared_ptr<const eng::AnimatorController> Shared();
    static std::shared_ptr<eng::AnimatorController> Build();
};

}  // namespace Glissom::Entities
