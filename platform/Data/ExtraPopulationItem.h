/*
 * Holds a row whose key is a number in the data, and keeps a text copy of it because ID() must
 * return a reference to a string.
 */
#pragma once
// An extra-population shape of the data format.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class ExtraPopulationItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    int id = 0;
    std::string publisher;
    int extraPopulation = 0;
    int hdCost = 0;

    // The id as decimal text.
    const std::string& ID() const override { return _idText; }

    // Has to run after id changes, or ID() goes on returning the old text: with id 42 loaded, it
    // gives "0" until this sets "42".
    void OnAfterDeserialize() { _idText = std::to_string(id); }

    template <class = void>
    static void describe(eng::json::Members<ExtraPopulationItem>& m) {
        m.member("id", &ExtraPopulationItem::id)
            .member("publisher", &ExtraPopulationItem::publisher)
            .member("extraPopulation", &ExtraPopulationItem::extraPopulation)
            .member("hdCost", &ExtraPopulationItem::hdCost);
    }

private:
    // Matches the default id of 0, so a new record is already consistent. Derived from id, hence
    // not listed in describe.
    std::string _idText = "0";
};

}  // namespace VerrinGamePlatform::Data
