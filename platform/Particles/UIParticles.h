#pragma once
// An interface sparkle burst. The sparkles (objects under the burst, each with an image) fly out from the
// centre in random directions on the lower half-circle (mirrored to the upper half at random), grow and
// fade in, sway, shrink and fade out; _lifeTimeMax seconds after they start the burst destroys its object
// or switches it off. Callers switch the object off, call Initialise, and switch it on: switching it on
// starts the burst (after _delay seconds), switching it off stops it and resets the sparkles.
//
// Every motion is a tween routine of this component, so they all stop with it. Main thread only.
#include <memory>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"

namespace VerrinGamePlatform::Particles {

class UIParticles : public eng::Component {
public:
    class Factory : public eng::Factory<UIParticles> {};

    static constexpr float DefaultLifeTimeMin = 1.0f;
    static constexpr float DefaultLifeTimeMax = 2.0f;
    static constexpr float DefaultScaleMin = 0.5f;
    static constexpr float DefaultScaleMax = 1.5f;
    static constexpr float DefaultLengthMin = 500.0f;
    static constexpr float DefaultLengthMax = 1000.0f;

    // What one sparkle drew for the burst under way.
    struct SparkleDraw {
        float time = 0.0f;
        eng::Vector3 startScale;
        float direction = 1.0f;
        float degree = 0.0f;
        float length = 0.0f;
    };

    std::shared_ptr<eng::Sprite> sprite;
    std::vector<eng::Ref<eng::SceneObject>> sparkles;
    bool _destroyAfterLifeTime = false;
    float _delay = 0.0f;
    float _lifeTimeMin = DefaultLifeTimeMin;
    float _lifeTimeMax = DefaultLifeTimeMax;
    float _scaleMin = DefaultScaleMin;
    float _scaleMax = DefaultScaleMax;
    float _lengthMin = DefaultLengthMin;
    float _lengthMax = DefaultLengthMax;
    bool Initialised = false;

    // Gives every sparkle the sprite and switches it off, and keeps the settings; a range value of
    // exactly 0 takes its default.
    void Initialise(eng::Vector3 position, bool destroyAfterLifeTime, float delay, float lifeTimeMin,
                    float lifeTimeMax, float scaleMin, float scaleMax, float lengthMin, float lengthMax);
    void SetDestroyAfterLifeTime(bool destroyAfterLifeTime) { _destroyAfterLifeTime = destroyAfterLifeTime; }

    const std::vector<SparkleDraw>& Draws() const { return _draws; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void StartSparkles();
    void AnimateSparkle(eng::SceneObject& sparkle, SparkleDraw& draw);
    void EndBurst();

    std::vector<SparkleDraw> _draws;
};

}  // namespace VerrinGamePlatform::Particles
