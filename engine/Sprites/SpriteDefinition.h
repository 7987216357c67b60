#pragma once
// What a sprite is made from: its name, its rectangle on the texture (pixels, from the lower-left corner),
// its pivot (a fraction of the rectangle, (0.5, 0.5) is the centre), pixels per world unit and border.
// Sprite files and the sprite entries of atlas files hold it as
//   {"name": "Leaf", "rect": [x, y, width, height], "pivot": [0.5, 0.5], "pixelsPerUnit": 100,
//    "border": [left, bottom, right, top]}
// where every member but the name may be left out: the rectangle defaults to the whole texture.
#include <string>

#include "engine/Json/Fwd.h"
#include "engine/Maths/Vector2.h"
#include "engine/Sprites/SpriteBorder.h"
#include "engine/UI/Rect.h"

namespace eng {

class Texture;

struct SpriteDefinition {
    std::string name;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;

    // Reads one entry against the texture it cuts from. False, with the reason in outError, for a member
    // of the wrong kind, a rectangle that leaves the texture or is empty, a pixels-per-unit that is not
    // positive, a negative border or any value that is not a finite number.
    static bool read(const json::Value& entry, const Texture& texture, SpriteDefinition& out,
                     std::string& outError);
    // The entry form, every member written; reads back as the same definition.
    json::Value toJson() const;

    bool operator==(const SpriteDefinition&) const = default;
};

}  // namespace eng
