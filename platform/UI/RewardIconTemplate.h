#pragma once
// The small world-space feedback of a gain or a spend over a garden entity: an item icon, a ray burst
// behind it and a label, each with its own object switched on and off and its own alpha. Callers fill it
// (SetUpIcon, SetUpRays, SetUpLabel) and run its animations; every duration, delay, position, scale and
// easing is theirs. Every timed step is a routine of this component, so all stop when it is disabled or
// destroyed or when ResetIcon stops them. A delay no longer than the current frame's time runs its step
// within the call; a fade or move applies its first frame within the call too. Moves change only x and
// y. Where a step says "then", the next starts from the previous one's completion. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/WorldText.h"

namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class RewardIconTemplate : public eng::Component {
public:
    class Factory : public eng::Factory<RewardIconTemplate> {};
    using Inject = eng::Deps<Sprites::AssetLoader&>;
    using Callback = std::function<void()>;
    // Progress 0..1 to eased progress; empty is linear.
    using Easement = std::function<float(float)>;

    eng::Ref<eng::SpriteRenderer> icon;
    eng::Ref<eng::SpriteRenderer> rays;
    eng::Ref<eng::WorldText> label;

    void Init(Sprites::AssetLoader& assetLoader) { _assetLoader = &assetLoader; }

    // ---- Placement and set-up ----
    // The template's topmost root goes under the parent at the offset, turned back by the parent's
    // local rotation so that it stays upright.
    void AddRewardIconToGameObject(eng::SceneObject& parent, eng::Vector3 offset);
    // Destroys the widget's parent object.
    void DestroyRewardIcon();
    // Loads the item's sprite onto the icon (a missing one leaves it without). A cancelled load ends the
    // task cancelled and changes nothing. Without a token, the widget's own destruction cancels.
    eng::Task<> SetUpIcon(std::string itemID, eng::CancelToken cancellationToken);
    eng::Task<> SetUpIcon(std::string itemID);
    // Then places the icon so that its drawn centre lands at startPos.
    eng::Task<> SetUpIcon(std::string itemID, eng::Vector3 startPos, eng::CancelToken cancellationToken);
    eng::Task<> SetUpIcon(std::string itemID, eng::Vector3 startPos);
    // Then, only when a sprite came, scales the icon so that its longer side is `size`, and puts it at
    // startPos.
    eng::Task<> SetUpIcon(std::string itemID, eng::Vector3 startPos, float size,
                          eng::CancelToken cancellationToken);
    eng::Task<> SetUpIcon(std::string itemID, eng::Vector3 startPos, float size);
    void SetUpRays(std::shared_ptr<eng::Sprite> sprite);
    void SetUpRays(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 pos);
    eng::Task<> SetUpRays(std::string itemID);
    eng::Task<> SetUpRays(std::string itemID, eng::Vector3 pos);
    void SetRaysPosition(eng::Vector3 pos);
    // An empty text keeps the old one; the position and size are applied anyway.
    void SetUpLabel(const std::string& text);
    void SetUpLabel(const std::string& text, eng::Vector3 pos);
    void SetUpLabel(const std::string& text, eng::Vector3 pos, eng::Vector2 size);
    // Stops every timed step and makes the parts transparent, leaving them switched on and in place.
    void ResetIcon();

    // ---- Animations ----
    void AnimateAllToPoint(eng::Vector3 startPosIcon, eng::Vector3 endPosIcon, eng::Vector3 startPosLabel,
                           eng::Vector3 endPosLabel, float move, float delay, float fade, float wait,
                           float delayRays, float fadeRays, float waitRays, Callback onCompleteRays = {},
                           Callback onCompleteLabelMove = {}, Callback onCompleteLabelFade = {},
                           Callback onCompleteIconMove = {}, Callback onCompleteIconFade = {},
                           Easement easementMove = {}, Easement easementFade = {});
    void AnimateFadeAllToPoint(eng::Vector3 startPosIcon, eng::Vector3 endPosIcon, eng::Vector3 startPosLabel,
                               eng::Vector3 endPosLabel, float moveDuration, float delayMove,
                               float fadeInDuration, float fadeOutDuration, float waitDuration, float delayFade,
                               float fadeRays, float waitRays, float delayRays, Callback onCompleteRays = {},
                               Callback onCompleteLabelMove = {}, Callback onCompleteLabelFade = {},
                               Callback onCompleteIconMove = {}, Callback onCompleteIconFade = {},
                               Easement easementMove = {}, Easement easementFade = {});
    void AnimateScaleToPoint(eng::Vector3 startPos, eng::Vector3 endPos, eng::Vector3 startScale,
                             eng::Vector3 endScale, float moveIcon, float scaleIcon, float delayIcon,
                             float fadeIcon, float waitIcon, float delayLabel, float fadeLabel, float waitLabel,
                             float delayRays, float fadeRays, float waitRays, Callback onCompleteLabel = {},
                             Callback onCompleteRays = {}, Callback onCompleteIconMove = {},
                             Callback onCompleteIconFade = {}, Easement easementMove = {},
                             Easement easementFade = {}, Easement easementScale = {});
    void AnimateToPoint(eng::Vector3 startPos, eng::Vector3 endPos, float moveIcon, float delayIcon,
                        float fadeIcon, float waitIcon, float delayLabel, float fadeLabel, float waitLabel,
                        float delayRays, float fadeRays, float waitRays, Callback onCompleteLabel = {},
                        Callback onCompleteRays = {}, Callback onCompleteIconMove = {},
                        Callback onCompleteIconFade = {}, Easement easementMove = {}, Easement easementFade = {});
    void ScaleToPoint(eng::Vector3 startScale, eng::Vector3 endScale, float scaleIcon, eng::Vector3 startPos,
                      eng::Vector3 endPos, float moveIcon, float delayIcon, float fadeIcon, float waitIcon,
                      float delayLabel, float fadeLabel, float waitLabel, float delayRays, float fadeRays,
                      float waitRays, Callback onCompleteLabel = {}, Callback onCompleteRays = {},
                      Callback onStartIconMove = {}, Callback onCompleteIconMove = {},
                      Callback onCompleteIconFade = {}, Easement easementScale = {}, Easement easementMove = {},
                      Easement easementFade = {});
    void FadeAtPoint(float delayIcon, float fadeIcon, float waitIcon, float delayLabel, float fadeLabel,
                     float waitLabel, float delayRays, float fadeRays, float waitRays, Callback onCompleteLabel = {},
                     Callback onCompleteRays = {}, Callback onCompleteIcon = {}, Easement easementFade = {});
    void FadeOutAtPoint(float fade, Callback onCompleteIconFade = {}, Callback onCompleteLabel = {},
                        Callback onCompleteRays = {}, Easement easementFade = {});
    void FadeOutAtPoint(float fadeIcon, float fadeLabel, float fadeRays, Callback onCompleteIconFade = {},
                        Callback onCompleteLabel = {}, Callback onCompleteRays = {}, Easement easementFade = {});
    void FadeOutAtPoint(float delay, float fade, Callback onCompleteIconFade = {}, Callback onCompleteLabel = {},
                        Callback onCompleteRays = {}, Easement easementFade = {});
    void FadeOutAtPoint(float delayIcon, float fadeIcon, float delayLabel, float fadeLabel, float delayRays,
                        float fadeRays, Callback onCompleteIconFade = {}, Callback onCompleteLabel = {},
                        Callback onCompleteRays = {}, Easement easementFade = {});

    // ---- Building blocks, for a sprite part or the label ----
    void FadeInOut(eng::SpriteRenderer& part, float fadeDuration, float waitDuration, Callback onComplete = {},
                   Easement easement = {});
    void FadeInOut(eng::SpriteRenderer& part, float fadeInDuration, float waitDuration, float fadeOutDuration,
                   Callback onComplete = {}, Easement easement = {});
    void FadeInOut(eng::WorldText& part, float fadeDuration, float waitDuration, Callback onComplete = {},
                   Easement easement = {});
    void FadeInOut(eng::WorldText& part, float fadeInDuration, float waitDuration, float fadeOutDuration,
                   Callback onComplete = {}, Easement easement = {});
    void FadeIn(eng::SpriteRenderer& part, float fadeDuration, Callback onComplete = {}, Easement easement = {});
    void FadeIn(eng::WorldText& part, float fadeDuration, Callback onComplete = {}, Easement easement = {});
    void FadeOut(eng::SpriteRenderer& part, float fadeDuration, Callback onComplete = {}, Easement easement = {});
    void FadeOut(eng::WorldText& part, float fadeDuration, Callback onComplete = {}, Easement easement = {});

private:
    // One of the three parts, by what it is drawn with.
    struct Part {
        eng::Ref<eng::SpriteRenderer> sprite;
        eng::Ref<eng::WorldText> text;
        eng::SceneObject* object() const;
        void setAlpha(float alpha) const;
    };
    static Part Of(const eng::Ref<eng::SpriteRenderer>& sprite) { return {sprite, {}}; }
    static Part Of(const eng::Ref<eng::WorldText>& text) { return {{}, text}; }

    void After(float delay, Callback step);
    void Show(const Part& part);
    void FadePart(const Part& part, float duration, float endAlpha, Callback onComplete, const Easement& easement);
    void FadeInPart(const Part& part, float duration, Callback onComplete, Easement easement);
    void FadeOutPart(const Part& part, float duration, Callback onComplete, Easement easement);
    void FadeInOutPart(const Part& part, float fadeIn, float wait, float fadeOut, Callback onComplete,
                       Easement easement);
    void FadeInOutAfter(const Part& part, float delay, float fade, float wait, Callback onComplete,
                        Easement easement);
    void MovePart(const Part& part, eng::Vector3 from, eng::Vector3 to, float duration, Callback onComplete,
                  Easement easement);
    void IconRun(eng::Vector3 from, eng::Vector3 to, float move, float wait, float fade, Callback onMoved,
                 Callback onFaded, Easement easementMove, Easement easementFade);
    eng::Task<std::shared_ptr<eng::Sprite>> LoadSprite(std::string itemID, eng::CancelToken token);
    eng::Task<> SetUpIconAsync(std::string itemID, eng::CancelToken token);
    eng::Task<> SetUpIconAtAsync(std::string itemID, eng::Vector3 startPos, eng::CancelToken token);
    eng::Task<> SetUpIconSizedAsync(std::string itemID, eng::Vector3 startPos, float size,
                                    eng::CancelToken token);
    eng::Task<> SetUpRaysAsync(std::string itemID, std::optional<eng::Vector3> pos);

    Sprites::AssetLoader* _assetLoader = nullptr;
};

}  // namespace VerrinGamePlatform::UI
