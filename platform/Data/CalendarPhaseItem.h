#pragma once
// A calendar phase (moon phase or zodiac sign) tied to a species; its id is `id`.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class CalendarPhaseItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    std::string DisplayLocKey;
    std::string SpeciesID;

    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<CalendarPhaseItem>& m) {
        m.member("id", &CalendarPhaseItem::id)
            .member("DisplayLocKey", &CalendarPhaseItem::DisplayLocKey)
            .member("SpeciesID", &CalendarPhaseItem::SpeciesID);
    }
};

}  // namespace VerrinGamePlatform::Data
