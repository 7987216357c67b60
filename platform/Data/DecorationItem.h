/*
 * Carries one row of decoration data as plain values. A loader fills the fields through the key
 * table in describe, and a database table then asks for the key through ID(), which is the loaded
 * text itself. Nothing is computed or checked here. The table and member tables for this type are
 * instantiated explicitly in DecorationItem.cpp.
 */
#pragma once
// One decoration; its id is `id`.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class DecorationItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    std::string title;
    std::string sciName;
    std::string fact;
    std::string desc;
    std::string setName;
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    std::string effectName;
    int effectX = 0;
    // Held as an int, unlike the bool of the same name in EventDetailItem and GoalItem.
    int active = 0;
    int effectY = 0;
    int value = 0;
    std::string spriteName;
    std::string abilityID;
    int decorType = 0;

    // Returns a reference to the field, so it lasts no longer than the record and follows any
    // change to id.
    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<DecorationItem>& m) {
        // The quoted names are the JSON keys: renaming a C++ field is harmless while its quoted
        // name stays as the data spells it.
        m.member("id", &DecorationItem::id)
            .member("title", &DecorationItem::title)
            .member("sciName", &DecorationItem::sciName)
            .member("fact", &DecorationItem::fact)
            .member("desc", &DecorationItem::desc)
            .member("setName", &DecorationItem::setName)
            .member("anchorX", &DecorationItem::anchorX)
            .member("anchorY", &DecorationItem::anchorY)
            .member("effectName", &DecorationItem::effectName)
            .member("effectX", &DecorationItem::effectX)
            .member("active", &DecorationItem::active)
            .member("effectY", &DecorationItem::effectY)
            .member("value", &DecorationItem::value)
            .member("spriteName", &DecorationItem::spriteName)
            .member("abilityID", &DecorationItem::abilityID)
            .member("decorType", &DecorationItem::decorType);
    }
};

}  // namespace VerrinGamePlatform::Data
