#pragma once
// A flash of light over an entity: its type picks a sprite, a tint, a start and an end scale, a time T
// and which of the three particle systems play. When it starts it scales from the start to the end scale
// over T while it fades in over the first tenth of T and out over the rest; then it runs onComplete
// (when given) and takes its object away. A type outside the presets runs nothing and stays. All timing
// is routines of this component, so a flare that goes with its parent first never calls onComplete.
// Main thread only.
#include <functional>
#include <memory>

#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Color.h"
#include "game/Effects/FlareEffectTypes.h"

namespace Glissom::Effects {

class FlareEffect : public eng::Component {
public:
    using Action = std::function<void()>;

    class Factory : public eng::Factory<FlareEffect> {
    public:
        using eng::Factory<FlareEffect>::Create;
        FlareEffect& Create(FlareEffectTypes flareType, Action onComplete) {
            return eng::Factory<FlareEffect>::Create().Setup(flareType, std::move(onComplete));
        }
    };

    // What a type shows; the particle flags say which systems play.
    struct Preset {
        std::shared_ptr<eng::Sprite> FlareEffect::*sprite = nullptr;
        eng::Color tint;
        float startScale = 0.0f;
        float endScale = 0.0f;
        float actionTime = 0.0f;
        bool flare = false;
        bool reverseFlare = false;
        bool burst = false;
    };

    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::shared_ptr<eng::Sprite> LevelUpSprite;
    std::shared_ptr<eng::Sprite> ApplyFBSprite;
    std::shared_ptr<eng::Sprite> BurstEffectSprite;
    eng::Ref<eng::ParticleSystem> flareSparkles;
    eng::Ref<eng::ParticleSystem> reverseFlareSparkles;
    eng::Ref<eng::ParticleSystem> burstSparkles;
    FlareEffectTypes flareType = FlareEffectTypes::HurryEntity;
    Action onComplete;

    FlareEffect& Setup(FlareEffectTypes type, Action complete);

    // The preset of a type; none for a value outside them.
    static const Preset* PresetOf(FlareEffectTypes type);

protected:
    void onStart() override;

private:
    void Display(const Preset& preset);
    void Finish();
};

}  // namespace Glissom::Effects
