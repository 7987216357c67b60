#pragma once
// A zodiac sign record; ids "1" to "12" are Aries to Pisces.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/CalendarPhaseItem.h"
#include "platform/Enumerations/ZodiacPhaseID.h"

namespace VerrinGamePlatform::Data {

class ZodiacPhaseItem : public CalendarPhaseItem {
public:
    std::string ZodiacPhase;
    // After load: the id minus one.
    Enumerations::ZodiacPhaseID zodiacPhaseID = Enumerations::ZodiacPhaseID::Nil;

    // After each read: zodiacPhaseID from the id; an id that is no number is logged and gives Nil.
    void OnAfterDeserialize();

    template <class = void>
    static void describe(eng::json::Members<ZodiacPhaseItem>& m) {
        m.base<CalendarPhaseItem>().member("ZodiacPhase", &ZodiacPhaseItem::ZodiacPhase);
    }
};

}  // namespace VerrinGamePlatform::Data
