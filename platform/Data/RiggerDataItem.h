/*
 * Holds a part's two names and five floats and binds them to JSON, with no step after reading that
 * derives or checks anything.
 */
#pragma once
// One part of a rigged animation.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class RiggerDataItem {
public:
    std::string Name;
    std::string SpriteName;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    template <class = void>
    static void describe(eng::json::Members<RiggerDataItem>& m) {
        // The keys repeat the members' spelling, capitals included: Name and SpriteName start with
        // a capital, the five floats do not.
        m.member("Name", &RiggerDataItem::Name)
            .member("SpriteName", &RiggerDataItem::SpriteName)
            .member("x", &RiggerDataItem::x)
            .member("y", &RiggerDataItem::y)
            .member("z", &RiggerDataItem::z)
            .member("w", &RiggerDataItem::w)
            .member("h", &RiggerDataItem::h);
    }
};

}  // namespace VerrinGamePlatform::Data
