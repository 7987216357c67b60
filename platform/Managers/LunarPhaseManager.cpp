/*
 * Gives the lunar kind's answers to the shared calendar code: whether the platform constant
 * switches it on, and which item the reference data names as the current phase, with null meaning
 * none.
 */
#include "platform/Managers/LunarPhaseManager.h"

#include <exception>

#include "engine/Logging/Log.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/LunarPhaseItem.h"
#include "platform/Data/Reference.h"

namespace VerrinGamePlatform::Managers {

bool LunarPhaseManager::VerrinConstantsUnlocked() const {
    return Constants::VerrinConstants::ShowCalendarLunar;
}

std::shared_ptr<Data::CalendarPhaseItem> LunarPhaseManager::GetCurrentCalendarPhaseItem() const {
    // Data without the phase's record answers none rather than stopping the check.
    try {
        // A missing reference and a throw both end as null, so a caller has one case to test; the
        // throw also leaves a warning in the log.
        return PhaseReference() != nullptr ? PhaseReference()->GetCurrentLunarPhaseItem() : nullptr;
    } catch (const std::exception& error) {
        eng::logWarning(std::string("LunarPhaseManager: ") + error.what());
        return nullptr;
    }
}

}  // namespace VerrinGamePlatform::Managers
