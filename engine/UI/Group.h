#pragma once
// Opacity and input switches for an interface object and everything below it: plain data.
#include "engine/Scene/Component.h"

namespace eng {

class Group : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace eng
