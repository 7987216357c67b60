#pragma once
// One part of a rigged sprite's view: the part's name, its sprite's file name (ending in ".png"), where
// the sprite's pixel (x, y), counted from its top-left corner with y downwards, sits on its container
// (w and h are the sprite's size in pixels), and the container's depth (its local z is -z). Plain data.
#include <string>

#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Animation {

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
        m.member("Name", &RiggerDataItem::Name)
            .member("SpriteName", &RiggerDataItem::SpriteName)
            .member("x", &RiggerDataItem::x)
            .member("y", &RiggerDataItem::y)
            .member("z", &RiggerDataItem::z)
            .member("w", &RiggerDataItem::w)
            .member("h", &RiggerDataItem::h);
    }
};

}  // namespace VerrinGamePlatform::Animation
