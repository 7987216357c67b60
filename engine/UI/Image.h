#pragma once
// An interface picture: the sprite it shows (shared; none shows nothing), a tint and whether it takes
// pointer hits. Plain data.
#include <memory>

#include "engine/Fwd.h"
#include "engine/UI/Graphic.h"

namespace eng {

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    bool raycastTarget = true;
};

}  // namespace eng
