#pragma once
// An interface picture: the sprite it shows (shared; none shows nothing), a tint and whether it takes
// pointer hits. Plain data.
#include <memory>

#include "engine/Fwd.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Color.h"

namespace eng {

class Image : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;
    bool raycastTarget = true;
};

}  // namespace eng
