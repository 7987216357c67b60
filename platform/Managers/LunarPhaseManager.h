#pragma once
// The moon-phase kind of the calendar: collection sets of type LUNAR, switched by the platform's
// ShowCalendarLunar. Main thread only.
#include "platform/Managers/CalendarPhaseManager.h"

namespace VerrinGamePlatform::Managers {

class LunarPhaseManager : public CalendarPhaseManager {
public:
    Enumerations::SetType SetType() const override { return Enumerations::SetType::LUNAR; }
    bool VerrinConstantsUnlocked() const override;
    std::shared_ptr<Data::CalendarPhaseItem> GetCurrentCalendarPhaseItem() const override;
};

}  // namespace VerrinGamePlatform::Managers
