#pragma once
// The light behind a species' first appearance: a glow that grows from `initalScale` to 1.4 times it and
// rays that grow from nothing to `initalScale`, both over `fadeInTime` from the start, while each fades in
// over `fadeInTime`, holds `fadeHoldTime` and fades out over `fadeOutTime`. Mode New waits the camera's
// move (1.1 s) before the fades; Event and None fade at once; any other mode does nothing. The caller's
// actions follow the rays; the glow's fade-out takes the object away (1.8 s, or 2.9 s for New).
// Main thread only.
#include <cstdint>

#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector3.h"
#include "game/Effects/FadeSequenceEffect.h"

namespace Glissom::Effects {

enum class SpeciesMode : std::int32_t { New = 0, Event = 1, None = 2 };

class SpeciesLight : public FadeSequenceEffect {
public:
    class Factory : public eng::Factory<SpeciesLight> {};

    static constexpr float GlowGrowth = 1.4f;

    eng::Ref<eng::SpriteRenderer> rays;
    eng::Ref<eng::SpriteRenderer> glow;
    SpeciesMode mode = SpeciesMode::New;
    eng::Vector3 initalScale{1.0f, 1.0f, 1.0f};
    int sortingOrder = 0;
    float fadeInTime = 1.0f;
    float fadeHoldTime = 0.5f;
    float fadeOutTime = 0.3f;

protected:
    void onStart() override;
};

}  // namespace Glissom::Effects
