/*
 * Supplies the zodiac kind's unlock switch and current phase to the calendar phase logic of its
 * base class.
 */
#include "platform/Managers/ZodiacPhaseManager.h"

#include <exception>

#include "engine/Logging/Log.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/ZodiacPhaseItem.h"

namespace VerrinGamePlatform::Managers {

bool ZodiacPhaseManager::VerrinConstantsUnlocked() const {
    return Constants::VerrinConstants::ShowCalendarZodiac;
}

std::shared_ptr<Data::CalendarPhaseItem> ZodiacPhaseManager::GetCurrentCalendarPhaseItem() const {
    // Data without the phase's record answers none rather than stopping the check.
    try {
        // Null therefore has several meanings for a caller: no reference data, no current phase,
        // or a lookup that threw, and only the last leaves a warning in the log.
        return PhaseReference() != nullptr ? PhaseReference()->GetCurrentZodiacPhaseItem() : nullptr;
    } catch (const std::exception& error) {
        eng::logWarning(std::string("ZodiacPhaseManager: ") + error.what());
        return nullptr;
    }
}

}  // namespace VerrinGamePlatform::Managers
