#pragma once
// Base of the interface's drawn elements (pictures, labels): the colour they are tinted with. Plain data.
#include "engine/Scene/Component.h"
#include "engine/UI/Color.h"

namespace eng {

class Graphic : public Component {
public:
    Color color;
};

}  // namespace eng
