#pragma once
// One way of theming the garden while an environment theming item of the calendar runs: whether it can
// theme the item, and its start and end. Registered with the theming manager; main thread only.
#include "platform-server/CalendarItem.h"

namespace VerrinGamePlatform::Managers {

class IEnvironmentThemeStrategy {
public:
    virtual ~IEnvironmentThemeStrategy() = default;
    virtual bool SupportsEvent(const Stagehold::CalendarItem& calendarItem) = 0;
    virtual void OnThemeStarted(const Stagehold::CalendarItem& calendarItem) = 0;
    virtual void OnThemeEnded() = 0;
};

}  // namespace VerrinGamePlatform::Managers
