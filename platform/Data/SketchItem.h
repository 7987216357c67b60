/*
 * Describes a sprite by number, name and size. The database wants ids as text, so the number is
 * turned into a cached string after each read.
 */
#pragma once
// A sketch shape of the data format.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class SketchItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    int id = 0;
    std::string spriteName;
    int width = 0;
    int height = 0;

    // The id as decimal text.
    const std::string& ID() const override { return _idText; }

    // Needs id to be filled already: 12 gives "12". Setting id by hand leaves the old text in
    // place until this runs again.
    void OnAfterDeserialize() { _idText = std::to_string(id); }

    template <class = void>
    static void describe(eng::json::Members<SketchItem>& m) {
        m.member("id", &SketchItem::id)
            .member("spriteName", &SketchItem::spriteName)
            .member("width", &SketchItem::width)
            .member("height", &SketchItem::height);
    }

private:
    // Matches the initial id of 0, so ID() is right before any read.
    std::string _idText = "0";
};

}  // namespace VerrinGamePlatform::Data
