/*
 * A database record made up wholly of text fields, found by its id and bound to JSON under the
 * same names.
 */
#pragma once
// One special creature (frog, bees, glowbug and the like); its id is `id`.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class CreatureDetailItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    std::string name;
    std::string iconName;
    std::string spriteName;
    std::string sciName;
    std::string sketchName;
    std::string desc;
    std::string flavor;
    // Text like the other fields, not a flag: an empty string is its default.
    std::string unlock;

    // Returns a reference to the member, so it is good only while the record lives; copy the id to
    // keep it longer.
    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<CreatureDetailItem>& m) {
        // The id is bound like any other field, so a record read without one keeps an empty id.
        m.member("id", &CreatureDetailItem::id)
            .member("name", &CreatureDetailItem::name)
            .member("iconName", &CreatureDetailItem::iconName)
            .member("spriteName", &CreatureDetailItem::spriteName)
            .member("sciName", &CreatureDetailItem::sciName)
            .member("sketchName", &CreatureDetailItem::sketchName)
            .member("desc", &CreatureDetailItem::desc)
            .member("flavor", &CreatureDetailItem::flavor)
            .member("unlock", &CreatureDetailItem::unlock);
    }
};

}  // namespace VerrinGamePlatform::Data
