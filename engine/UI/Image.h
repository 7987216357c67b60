#pragma once
// An interface picture: the sprite's name, a tint and whether it takes pointer hits. Plain data.
#include <string>

#include "engine/UI/Graphic.h"

namespace eng {

class Image : public Graphic {
public:
    std::string sprite;
    bool raycastTarget = true;
};

}  // namespace eng
