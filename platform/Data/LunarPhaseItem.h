#pragma once
// A moon phase record; ids "1" to "8" are NewMoon to WaningCrescent.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/CalendarPhaseItem.h"
#include "platform/Enumerations/LunarPhaseID.h"

namespace VerrinGamePlatform::Data {

class LunarPhaseItem : public CalendarPhaseItem {
public:
    std::string LunarPhase;
    // After load: the id minus one.
    Enumerations::LunarPhaseID lunarPhaseID = static_cast<Enumerations::LunarPhaseID>(-1);

    // After each read: lunarPhaseID from the id; an id that is no number is logged and matches no phase.
    void OnAfterDeserialize();

    template <class = void>
    static void describe(eng::json::Members<LunarPhaseItem>& m) {
        m.base<CalendarPhaseItem>().member("LunarPhase", &LunarPhaseItem::LunarPhase);
    }
};

}  // namespace VerrinGamePlatform::Data
