#pragma once
// The soft-guidance arrow on the interface, as far as the interface root uses it until the guidance is
// built: the arrow's image, made transparent each time the root shows the arrow's layer.
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Image.h"

namespace VerrinGamePlatform::UI {

class SoftGuidanceArrowTemplate : public eng::Component {
public:
    eng::Ref<eng::Image> ArrowImage;
};

}  // namespace VerrinGamePlatform::UI
