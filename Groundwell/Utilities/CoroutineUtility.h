#pragma once
// A scene component that runs frame-stepped routines on behalf of plain objects. The routines live as
// long as the component's scene object.
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"

namespace Quorrel::Groundwell::Utilities {

class CoroutineUtility : public eng::Component {
public:
    eng::RoutineHandle RunCoroutine(eng::Routine routine) { return startRoutine(std::move(routine)); }
};

}  // namespace Quorrel::Groundwell::Utilities
