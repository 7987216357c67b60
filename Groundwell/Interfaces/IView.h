#pragma once
// What the scene loader needs of a view to close it.
#include "engine/Tasks/Task.h"

namespace Quorrel::Groundwell::Interfaces {

class IView {
public:
    virtual ~IView() = default;
    // Lets the view tidy up before its scene goes; the scene is unloaded once the task completes.
    virtual eng::Task<> CleanupSelf() = 0;
    virtual void OnHideSelf() = 0;
};

}  // namespace Quorrel::Groundwell::Interfaces
