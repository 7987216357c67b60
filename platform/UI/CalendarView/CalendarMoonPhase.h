#pragma once
// The moon picture of a calendar day cell: one image per lunar phase, named after the phase, of which
// the one of the day's phase shows (faint outside the shown month). Without the game's data (a lifted
// copy of a cell has none) it keeps the pictures as they are. Main thread only.
#include <vector>

#include "engine/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Time/DateTime.h"

namespace VerrinGamePlatform::Data {
class Reference;
}

namespace VerrinGamePlatform::UI {

class CalendarMoonPhase : public eng::Component {
public:
    static constexpr float OTHER_MONTH_ALPHA = 0.25f;

    std::vector<eng::Ref<eng::Image>> MoonPhaseImages;

    using Inject = eng::Deps<eng::Optional<Data::Reference>>;
    void Init(Data::Reference* reference) { Reference = reference; }
    Data::Reference* Reference = nullptr;

    void ShowMoonOfDate(const eng::DateTime& dateTime, bool isCurrentMonth);
};

}  // namespace VerrinGamePlatform::UI
