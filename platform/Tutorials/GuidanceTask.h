#pragma once
// One entry of a guidance task list: which target, and what the pointer does at it. A value, copied
// into lists; the panel reads a list as a priority list (see GuidancePanel::RefreshTarget).
#include <cstdint>

#include "platform/Tutorials/GuidanceTargetNames.h"

namespace VerrinGamePlatform::Tutorials {

enum class GuidanceActions : std::int32_t {
    Tap = 0,
    Drag = 1,
    Routine = 2,
    Arrow = 3,
    DisableInteractive = 4,
    EnableInteractive = 5,
};

struct GuidanceTask {
    GuidanceTargetNames GuidanceTargetName = GuidanceTargetNames::Foliage;
    GuidanceActions GuidanceAction = GuidanceActions::Tap;

    GuidanceTask() = default;
    GuidanceTask(GuidanceTargetNames targetName, GuidanceActions action)
        : GuidanceTargetName(targetName), GuidanceAction(action) {}
};

}  // namespace VerrinGamePlatform::Tutorials
