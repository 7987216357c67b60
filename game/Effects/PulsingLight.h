#pragma once
// A light that breathes: while enabled it fades from `alphaOff` to `alphaIn`, then between `alphaOut` and
// `alphaIn` for ever, each fade `fadeDuration` long through `easement`; disabled, it goes dark
// (`alphaOff`). It never removes itself: its creator destroys it. Main thread only.
#include <functional>
#include <memory>

#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/Sprites/Sprite.h"

namespace Glissom::Effects {

class PulsingLight : public eng::Component {
public:
    class Factory : public eng::Factory<PulsingLight> {};
    using Easement = std::function<float(float)>;

    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    float fadeDuration = 0.6f;
    float alphaIn = 0.5f;
    float alphaOut = 0.25f;
    float alphaOff = 0.0f;
    Easement easement;

    PulsingLight();

    // Keeps the values; the sprite replaces the renderer's only when given.
    void SetUp(float duration, float in, float out, Easement easing, std::shared_ptr<eng::Sprite> sprite);
    // Starts the pulse at its fade-in.
    void FadeInOut();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void FadeTo(float alpha, float next);
};

}  // namespace Glissom::Effects
