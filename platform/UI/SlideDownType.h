#pragma once
// The kinds of slide-down notice, stored in each banner.
#include <cstdint>

namespace VerrinGamePlatform::UI {

enum class SlideDownType : std::int32_t {
    PollenFlowerUpgraded = 0,
    BeeFlyUpgraded = 1,
    NewSpecies = 2,
    LevelUp = 3,
    GoalComplete = 4,
    TutorialFinished = 5,
    StorageUnlocked = 6,
    SetUnlocked = 7,
    ScoreMilestone = 8,
    RemarkableDiscovered = 9,
    RemarkableUnlocked = 10,
    MiniEvent = 11,
    MiniEventCaptureGoal = 12,
};

}  // namespace VerrinGamePlatform::UI
