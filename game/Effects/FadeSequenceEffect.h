#pragma once
// The base of the fading light effects (the bursts, the darkening, the species light): the four caller
// actions, each optional, and the one fade sequence they share. The sequence waits its delay in, runs
// onStartIn and fades the sprite to the alpha in; when that fade ends it runs onCompleteIn, waits its delay
// out, runs onStartOut and fades to the alpha out; when that ends it runs the out-completion its effect
// gives. Every fade eases Sinusoidal.InOut. The steps are routines of the effect, so they stop with it.
// Main thread only.
#include <functional>

#include "engine/Objects/Ref.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Component.h"

namespace Glissom::Effects {

class FadeSequenceEffect : public eng::Component {
public:
    using Action = std::function<void()>;

    Action onCompleteIn;
    Action onCompleteOut;
    Action onStartIn;
    Action onStartOut;

    struct Fades {
        float alphaIn = 1.0f;
        float alphaOut = 0.0f;
        float durationIn = 0.0f;
        float durationOut = 0.0f;
        float delayIn = 0.0f;
        float delayOut = 0.0f;
    };

protected:
    // Starts the sequence on the sprite; with callerActions the four actions above run at their steps.
    void StartFadeSequence(eng::Ref<eng::SpriteRenderer> sprite, Fades fades, bool callerActions,
                           Action outCompletion);
    // The sprite's object switched off, its alpha set, switched on again.
    static void Reset(eng::SpriteRenderer& sprite, float alpha);

private:
    void FadeIn(eng::Ref<eng::SpriteRenderer> sprite, Fades fades, bool callerActions, Action outCompletion);
    void FadeOut(eng::Ref<eng::SpriteRenderer> sprite, Fades fades, bool callerActions, Action outCompletion);
};

}  // namespace Glissom::Effects
