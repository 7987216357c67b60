#pragma once
// The world-space bar under an entity's toast or timer: a container shown or hidden, a backing and a
// fill, and an anchor whose x scale is the filled fraction. A rise in progress on an active bar that is
// shown grows over a second; anything else jumps, a rise too small to see included (a long timer's bar
// rises by a sliver a second, which would keep a growth running for every waiting creature). Main
// thread only.
#include "engine/Objects/Ref.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

class SpriteProgressBar : public eng::Component {
public:
    static constexpr float GrowTime = 1.0f;
    // The smallest rise that grows: below it, less than a pixel of a bar 256 pixels wide.
    static constexpr float MinGrowth = 1.0f / 256.0f;

    eng::Ref<eng::SceneObject> container;
    eng::Ref<eng::SpriteRenderer> backing;
    eng::Ref<eng::SpriteRenderer> fill;
    eng::Ref<eng::SceneObject> anchor;
    float backingAlpha = 0.25f;
    eng::RoutineHandle scaleRoutine;

    // Shows or hides the container and remembers it.
    void SetEnabled(bool enable);
    // Whether the bar was last shown (the component's own enabled flag is another thing).
    bool Enabled() const { return _enabled; }
    bool Persistant() const { return _persistant; }
    // True also shows the bar.
    void SetPersistant(bool persistant);

    // Clamped to 0..1; stops a running growth.
    void SetProgress(float progress);
    // The backing at backingAlpha × alpha, the fill at alpha.
    void SetAlpha(float tarAlpha);

private:
    bool _enabled = false;
    bool _persistant = false;
};

}  // namespace VerrinGamePlatform::UI

// The design files the bar under this spelling of the platform's namespace.
namespace VorrinGamePlatform::UI {
using VerrinGamePlatform::UI::SpriteProgressBar;
}  // namespace VorrinGamePlatform::UI
