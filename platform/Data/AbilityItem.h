/*
 * Holds one ability as a database record, with ID() exposing its key and describe() tying each
 * field to its JSON name.
 */
#pragma once
// One ability; its id is `id`. "SELF" abilities act on their host, "OTHER" on a target.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class AbilityItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    std::string abilityType;
    int arg1 = 0;
    int arg2 = 0;
    int arg3 = 0;
    int cooldown = 0;
    int abilityLevel = 0;

    // Returns a reference to the field itself, so it is valid only while the record lives and
    // follows later changes to `id`.
    const std::string& ID() const override { return id; }

    // The defaulted template parameter delays compiling the body until something uses it, so
    // including this header alone does not instantiate it.
    template <class = void>
    static void describe(eng::json::Members<AbilityItem>& m) {
        // The quoted names are the data's keys, separate from the C++ names; a new field is bound
        // only once it is listed here.
        m.member("id", &AbilityItem::id)
            .member("abilityType", &AbilityItem::abilityType)
            .member("arg1", &AbilityItem::arg1)
            .member("arg2", &AbilityItem::arg2)
            .member("arg3", &AbilityItem::arg3)
            .member("cooldown", &AbilityItem::cooldown)
            .member("abilityLevel", &AbilityItem::abilityLevel);
    }
};

}  // namespace VerrinGamePlatform::Data
