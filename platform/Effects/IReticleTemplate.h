#pragma once
// The world-space target reticle an entity wears when it can be selected, targeted or needs attention.
// A component made from its template through the factory; the world's effects implement it. Main
// thread only.
#include <cstdint>

#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector3.h"
#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::Effects {

class IReticleTemplate : public eng::Component {
public:
    class Factory : public eng::Factory<IReticleTemplate> {};
    enum class ReticleMode : std::int32_t { Attention = 0, Select = 1, Bounce = 2 };

    // Makes the reticle a child of the parent at the offset (local coordinates), in the mode.
    virtual void AddReticleToGameObject(eng::SceneObject& parent, eng::Vector3 offset, ReticleMode mode) = 0;
    virtual void SetVisible(bool visible, bool instant, float delay, float scaleDuration, float fadeDuration,
                            float alphaIn, float alphaOut, float minScale, float maxScale) = 0;
};

}  // namespace VerrinGamePlatform::Effects
