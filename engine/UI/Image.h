#pragma once
// An interface picture: the sprite's name, a tint and whether it takes pointer hits. Plain data.
#include <string>

#include "engine/Scene/Component.h"
#include "engine/UI/Color.h"

namespace eng {

class Image : public Component {
public:
    std::string sprite;
    Color color;
    bool raycastTarget = true;
};

}  // namespace eng
