#pragma once
// A reward shown on a menu: a backing plate, an item icon, a label and a ray burst (with optional
// secondary rays and glow), in interface images and an interface label. Texts longer than four
// characters may switch it to an alternate backing, icon and label. The pop-up show runs on the tweening
// library with fixed timings; the fly animations are frame-stepped routines of this component with every
// timing from the caller. Disabling the widget resets it. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Tasks/Task.h"
#include "engine/Tween/Ease.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Managers {
class DecorationManager;
}

namespace VerrinGamePlatform::UI {

class RewardIconUITemplate : public eng::Component {
public:
    class Factory : public eng::Factory<RewardIconUITemplate> {};
    using Inject = eng::Deps<Sprites::AssetLoader&, Data::Reference&, Managers::DecorationManager&>;
    using Callback = std::function<void()>;
    // Progress 0..1 to eased progress; empty is linear.
    using Easement = std::function<float(float)>;
    // An item string and its count.
    using Reward = std::pair<std::string, int>;

    eng::Ref<eng::Image> _backing;
    eng::Ref<eng::Image> _backingAlt;
    eng::Ref<eng::UiRect> _rectTransform;
    float _backingAlpha = 1.0f;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Image> _iconAlt;
    eng::Ref<eng::Image> rays;
    eng::Ref<eng::Image> secondaryRays;
    eng::Ref<eng::Image> glow;
    eng::Ref<eng::RichLabel> label;
    eng::Ref<eng::RichLabel> _labelAlt;
    bool rotatingRays = false;
    bool _currentTextIsLong = false;
    Reward _reward;
    bool _hideOnAwake = false;
    bool _enableAlternateLayoutForLongText = false;
    float _endYPositionForFloatUp = 0.0f;
    eng::Vector3 _labelOffsetFromIcon;
    std::optional<eng::Vector3> _customWorldPosition;

    void Init(Sprites::AssetLoader& assetLoader, Data::Reference& reference,
              Managers::DecorationManager& decorManager);

    bool ShouldUseAlternateLayout() const { return _enableAlternateLayoutForLongText && _currentTextIsLong; }
    eng::Image* Backing() const { return (ShouldUseAlternateLayout() ? _backingAlt : _backing).get(); }
    eng::Image* Icon() const { return (ShouldUseAlternateLayout() ? _iconAlt : icon).get(); }
    eng::RichLabel* Label() const { return (ShouldUseAlternateLayout() ? _labelAlt : label).get(); }

    // ---- Set-up ----
    // A null text leaves the layout and label as they are.
    void SetUp(std::shared_ptr<eng::Sprite> sprite, const std::string* text);
    void SetUp(std::shared_ptr<eng::Sprite> sprite, const std::string& text) { SetUp(std::move(sprite), &text); }
    // Names the reward: a decoration's name for a decoration item, else through the decoration lookup.
    void SetUp(Reward reward, std::shared_ptr<eng::Sprite> sprite);
    void SetUp(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 iconPosition, const std::string& text,
               eng::Vector3 endScale);
    // The position is used by the next show only.
    void SetUp(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 customWorldPosition, const std::string& text);
    void SetUpRays(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 pos, bool rotateRays);

    // ---- Shows ----
    void ShowReward(Reward reward, float fadeTime, float holdTime);
    void ShowReward(float fadeTime, float holdTime);
    void AnimateToPoint(eng::Vector3 startPos, eng::Vector3 endPos, float moveIcon, float delayIcon,
                        float fadeIcon, float waitIcon, float delayLabel, float fadeLabel, float waitLabel,
                        float delayRays, float fadeRays, float waitRays, Callback onCompleteLabel = {},
                        Callback onCompleteRays = {}, Callback onCompleteIconMove = {},
                        Callback onCompleteIconFade = {}, Easement easementMove = {}, Easement easementFade = {});
    // The two-stage throw: from startPos to midPos, then on to endPos, scaling as it goes, with the rays
    // fading in. With moveLabelWithIcon the label flies along and onComplete runs once for each.
    void AnimateScaleToPointIn(bool showLabel, bool showRays, eng::Vector3 startPos, eng::Vector3 midPos,
                               eng::Vector3 endPos, eng::Vector3 startScale, eng::Vector3 endScale,
                               float moveIcon1, float moveIcon2, float scaleIcon, float delayIcon, float delayRays,
                               float fadeRays, float alpha, float delayLabel, float fadeLabel,
                               Callback onComplete = {}, Easement move1Ease = {}, Easement move2Ease = {},
                               Easement fadeEase = {}, Easement scaleEase = {}, bool moveLabelWithIcon = false);
    // The same throw with the rays scaling in: shown at once at raysAlpha and raysStartScale, scaled to
    // raysEndScale after delayRays when showRays; no secondary rays or glow.
    void AnimateScaleToPointIn(bool showLabel, bool showRays, eng::Vector3 startPos, eng::Vector3 midPos,
                               eng::Vector3 endPos, eng::Vector3 iconStartScale, eng::Vector3 iconEndScale,
                               float moveIcon1, float moveIcon2, float scaleIcon, float delayIcon, float delayRays,
                               float scaleRays, float raysAlpha, eng::Vector3 raysStartScale,
                               eng::Vector3 raysEndScale, float delayLabel, float fadeLabel,
                               Callback onComplete = {}, Easement move1Ease = {}, Easement move2Ease = {},
                               Easement fadeEase = {}, Easement scaleEaseIcon = {}, Easement scaleEaseRays = {},
                               bool moveLabelWithIcon = false);

    // ---- Building blocks ----
    void FadeInOut(float fadeInTime, float fadeOutTime, float holdTime);
    void FadeIn(eng::Graphic& graphic, float fadeDuration, float alpha, Callback onComplete = {},
                Easement ease = {});
    void FadeOut(eng::Graphic& graphic, float delay, float fadeDuration, float alpha, Callback onComplete = {},
                 Easement easement = {});
    void FadeInOut(eng::Graphic& graphic, float fadeDuration, float waitDuration, Callback onComplete = {},
                   Easement easement = {});
    void FloatUp(eng::Vector3 endPos, float duration, eng::Ease ease);
    // Stops every routine (the turning too), clears the parts and kills their tweens completed, and puts
    // the icon and rays back on their row.
    void ResetIcon();

    virtual void ShowParticle(const Reward& reward, eng::Vector3 offset);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    eng::Task<> ShowRewardLoaded(Reward reward, float fadeTime, float holdTime);
    eng::Task<> ShowRewardAsync(float fadeTime, float holdTime);
    void After(float delay, Callback step);
    // The throw's shared steps: the icon made ready at its start, and after delayIcon its two moves (the
    // label's too, when it goes along) with its scale.
    void ReadyThrownIcon(eng::Vector3 startPos, eng::Vector3 startScale);
    void ThrowIcon(eng::Vector3 startPos, eng::Vector3 midPos, eng::Vector3 endPos, eng::Vector3 startScale,
                   eng::Vector3 endScale, float moveIcon1, float moveIcon2, float scaleIcon, float delayIcon,
                   Callback onComplete, Easement move1Ease, Easement move2Ease, Easement scaleEase,
                   bool moveLabelWithIcon);
    void FadeInThrownLabel(bool showLabel, float delayLabel, float fadeLabel, Easement fadeEase);

    Sprites::AssetLoader* _assetLoader = nullptr;
    Data::Reference* _reference = nullptr;
    Managers::DecorationManager* _decorManager = nullptr;
};

}  // namespace VerrinGamePlatform::UI
