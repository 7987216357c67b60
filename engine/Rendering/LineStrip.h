#pragma once
// A line drawn through points as plain data: the points (in world space), the widths and colours at its
// start and end, its place in the draw order and the shader of its material. Nothing draws it; tests read
// it. Main thread only.
#include <string>
#include <vector>

#include "engine/Maths/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Color.h"

namespace eng {

class LineStrip : public Component {
public:
    std::vector<Vector3> points;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor;
    Color endColor;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    std::string shaderName;
};

}  // namespace eng
