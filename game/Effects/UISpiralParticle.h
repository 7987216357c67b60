#pragma once
// The collection book's spiral: when it starts, each sparkle takes a random place around the effect,
// fades in and spirals in over 1 s to a point just below the centre, where it goes; 2 s after the start
// the spiral takes its object away, and switching it off does the same at once. Main thread only.
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/UiRect.h"

namespace Glissom::Effects {

class UISpiralParticle : public eng::Component {
public:
    class Factory : public eng::Factory<UISpiralParticle> {};

    static constexpr float Lifetime = 2.0f;
    static constexpr float SpiralTime = 1.0f;
    // How far below the centre the sparkles gather.
    static constexpr float Drop = 20.0f;

    std::vector<eng::Ref<eng::UiRect>> sparkles;

protected:
    void onStart() override;
    void onDisable() override;
};

}  // namespace Glissom::Effects
