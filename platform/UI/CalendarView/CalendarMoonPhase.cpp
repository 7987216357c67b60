/*
 * Picks a cell's moon picture by comparing each image's object name with the phase found in the
 * game's data, so renaming such an object hides its phase.
 */
#include "platform/UI/CalendarView/CalendarMoonPhase.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "platform/Data/LunarPhaseItem.h"
#include "platform/Data/Reference.h"

namespace VerrinGamePlatform::UI {

void CalendarMoonPhase::ShowMoonOfDate(const eng::DateTime& dateTime, bool isCurrentMonth) {
    if (Reference == nullptr) return;
    const auto phase = Reference->GetDateTimeLunarPhaseItem(dateTime);
    for (const eng::Ref<eng::Image>& held : MoonPhaseImages) {
        eng::Image* image = held.get();
        if (image == nullptr) continue;
        // A date without a phase item turns every picture off.
        image->setEnabled(phase != nullptr && image->sceneObject().name() == phase->LunarPhase);
        image->color.a = isCurrentMonth ? 1.0f : OTHER_MONTH_ALPHA;
    }
}

}  // namespace VerrinGamePlatform::UI
