#pragma once
// The darkness over one room: a sprite faded between a lit and a dark alpha. Only the dormant room
// lighting uses it, so the garden shows none. A component on the overlay's own object, made by its
// factory. Main thread only.
#include <functional>
#include <string>

#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Color.h"

namespace VerrinGamePlatform::Managers {

class OverlayMask : public eng::Component {
public:
    class Factory : public eng::Factory<OverlayMask> {};

    eng::Ref<eng::SceneObject> overlayMaskTransform;
    eng::Ref<eng::SpriteRenderer> overlayMaskSprite;
    bool isLight = false;

    // Fades to the lit alpha; lit at once, before the fade ends.
    void LightUp();
    // Fades to the dark alpha; dark at once.
    void Darken();
    float SetFadeDuration(float duration) { return _fadeDuration = duration; }
    void SetIsLight(bool light) { isLight = light; }
    bool GetIsLight() const { return isLight; }
    // The map layer the overlay is placed in, in decimal.
    std::string GetGameMapLayer() const { return std::to_string(_gameMapLayer); }

protected:
    void onStart() override;

private:
    void FadeTo(float alpha);

    float _zPosition = -12.0f;
    float _lightAlpha = 1.0f;
    float _darkAlpha = 0.0f;
    int _gameMapLayer = 5;
    float _fadeDuration = 0.5f;
    std::function<float(float)> _easement;
    eng::Color _color;
    eng::RoutineHandle _fade;
};

}  // namespace VerrinGamePlatform::Managers
