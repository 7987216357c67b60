#pragma once
// A ray of light on a map item: its type picks one of four sprites and a scale; flips mirror it. It does
// nothing each frame. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/Sprites/Sprite.h"

namespace Glissom::Effects {

enum class RayType : std::int32_t {
    DIRECTIONAL = 0,
    SPOTLIGHT = 1,
    WIDE_BREAM = 2,
    NARROW_BEAM = 3,
    TORCH = 4
};

class LightRay : public eng::Component {
public:
    class Factory : public eng::Factory<LightRay> {};

    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::shared_ptr<eng::Sprite> spotRay;
    std::shared_ptr<eng::Sprite> torchRay;
    std::shared_ptr<eng::Sprite> beamRay;
    std::shared_ptr<eng::Sprite> wideRay;

    // A type outside the five applies only the flips.
    void SetType(RayType type, bool flipX, bool flipY);
    // Local scale (x, y, 1).
    void SetScale(float scaleX, float scaleY);
    void SetFlip(bool flipX, bool flipY);
};

}  // namespace Glissom::Effects
