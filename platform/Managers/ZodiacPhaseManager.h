#pragma once
// The zodiac phase kind of the calendar: collection sets of type ZODIAC, switched by the platform's
// ShowCalendarZodiac. Main thread only.
#include "platform/Managers/CalendarPhaseManager.h"

namespace VerrinGamePlatform::Managers {

class ZodiacPhaseManager : public CalendarPhaseManager {
public:
    Enumerations::SetType SetType() const override { return Enumerations::SetType::ZODIAC; }
    bool VerrinConstantsUnlocked() const override;
    std::shared_ptr<Data::CalendarPhaseItem> GetCurrentCalendarPhaseItem() const override;
};

}  // namespace VerrinGamePlatform::Managers
