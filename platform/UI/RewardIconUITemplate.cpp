/*
 * Fills a UI reward widget (icon, rays, backing, label) and plays its appearance in one of two
 * ways. ShowReward loads the sprite and text, hands them to SetUp, then fades the parts with tween
 * sequences while the whole object floats up. The Animate methods instead move, scale and fade
 * single parts with routines started on this component, chained through After and completion
 * callbacks. SetUp comes before either, because it settles which of the two layouts is shown and
 * therefore which parts get animated. ResetIcon clears both kinds of animation and also runs on
 * disable.
 */
#include "platform/UI/RewardIconUITemplate.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/Maths/Quaternion.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Utilities::CoroutineUtils;
using Game = Enumerations::QuorrelGame;

namespace {

// Both flags are compile-time constants, so the branches under if constexpr are chosen when the
// program is built for one game, not at run time.
constexpr bool kGlissom = VerrinConstants::GAME_TYPE == Game::Glissom;
constexpr bool kGlissomOrNocterra = kGlissom || VerrinConstants::GAME_TYPE == Game::Nocterra;
constexpr float kShowFadeIn = 0.1f;
constexpr float kShowFloat = 0.4f;
constexpr float kShowWait = 0.05f;
// Period of one full turn, not a speed: 20 gives 360 / 20 = 18 degrees per unit of time, and the
// secondary layer's 10 gives 36, twice as fast.
constexpr float kRaysTurn = 20.0f;
constexpr float kSecondaryRaysTurn = 10.0f;

// Calling an empty std::function throws, and the completion callbacks here may be empty, so they
// are run through this check.
void RunCallback(const RewardIconUITemplate::Callback& callback) {
    if (callback) callback();
}

void SetAlpha(eng::Graphic* graphic, float alpha) {
    if (graphic != nullptr) graphic->color.a = alpha;
}

// Switches the graphic component, not its object. SetUp picks the layout with this switch, while
// the fades use setActive on the object; a part needs both on to be seen.
void SetShown(eng::Graphic* graphic, bool shown) {
    if (graphic != nullptr) graphic->setEnabled(shown);
}

// Turns the object for ever, one full turn about the axis per period; it turns by the change of the
// eased angle each frame, so any rotation given meanwhile stays.
eng::Routine Turn(eng::Ref<eng::SceneObject> object, eng::Vector3 axis, float period) {
    float elapsed = 0.0f;
    float turned = 0.0f;
    for (;;) {
        // The reference is read again on each pass, so the routine ends by itself once the object
        // is gone.
        eng::SceneObject* target = object.get();
        if (target == nullptr) co_return;
        elapsed += eng::engine().time().delta;
        const float angle = elapsed / period * 360.0f;
        eng::Transform& transform = target->transform();
        // Elapsed time only grows, so the step is not negative and the direction comes from the
        // axis alone. With a period of 20 and a frame of 0.5, the angle goes from 0 to 9 and the
        // object turns by 9 degrees.
        transform.setLocalRotation(transform.localRotation() *
                                   eng::Quaternion::angleAxis(std::fabs(angle - turned), axis));
        turned = angle;
        co_yield nullptr;
    }
}

}  // namespace

// Keeps plain pointers and owns none of the three, so they must outlive the widget. They stay null
// until this has run, which is why the users below test them.
void RewardIconUITemplate::Init(Sprites::AssetLoader& assetLoader, Data::Reference& reference,
                                Managers::DecorationManager& decorManager) {
    _assetLoader = &assetLoader;
    _reference = &reference;
    _decorManager = &decorManager;
}

// A rect assigned beforehand is kept; otherwise it is looked up on this object. Hiding changes
// alpha only, so the parts' objects stay as active as they were.
void RewardIconUITemplate::onCreate() {
    if (!_rectTransform) _rectTransform = eng::Ref<eng::UiRect>(sceneObject().getComponent<eng::UiRect>());
    if (!_hideOnAwake) return;
    // The casts give the mixed image and label pointers one common type for the list. An
    // unassigned part stays null through the cast and SetAlpha skips it.
    for (eng::Graphic* part : {static_cast<eng::Graphic*>(_backing.get()), static_cast<eng::Graphic*>(_backingAlt.get()),
                               static_cast<eng::Graphic*>(icon.get()), static_cast<eng::Graphic*>(_iconAlt.get()),
                               static_cast<eng::Graphic*>(rays.get()), static_cast<eng::Graphic*>(label.get()),
                               static_cast<eng::Graphic*>(_labelAlt.get())})
        SetAlpha(part, 0.0f);
}

// Disabling stops all routines, so the turning has to be started anew at each enable. The two
// layers turn about opposite axes and so run against each other.
void RewardIconUITemplate::onEnable() {
    if constexpr (kGlissom) {
        if (!rotatingRays) return;
        if (eng::Image* turning = rays.get())
            startRoutine(Turn(eng::Ref<eng::SceneObject>(turning->sceneObject()), {0, 0, -1}, kRaysTurn));
        if (eng::Image* turning = secondaryRays.get())
            startRoutine(Turn(eng::Ref<eng::SceneObject>(turning->sceneObject()), {0, 0, 1}, kSecondaryRaysTurn));
    }
}

void RewardIconUITemplate::onDisable() {
    ResetIcon();
}

// ---- Set-up ----

void RewardIconUITemplate::SetUp(std::shared_ptr<eng::Sprite> sprite, const std::string* text) {
    // A null text means "change the sprite only": the layout, the label and the length flag stay
    // as they are. An empty text is not null and does clear the label.
    if (text != nullptr) {
        // Counts bytes, with 4 still short: "x100" is short and "x1000" is long. The flag is set
        // before the layout is asked for, and it later lengthens the hold in FadeInOut.
        _currentTextIsLong = text->size() > 4;
        const bool alternate = ShouldUseAlternateLayout();
        SetShown(_backing.get(), !alternate);
        SetShown(icon.get(), !alternate);
        SetShown(label.get(), !alternate);
        SetShown(_backingAlt.get(), alternate);
        SetShown(_iconAlt.get(), alternate);
        SetShown(_labelAlt.get(), alternate);
        if (label) {
            if (eng::RichLabel* shown = Label()) shown->text = *text;
        }
    }
    // Both layouts get the sprite, whichever is shown, so a later change of layout does not bring
    // up an old picture.
    if (eng::Image* drawn = icon.get()) drawn->sprite = sprite;
    if (eng::Image* drawn = _iconAlt.get()) drawn->sprite = sprite;
}

// Shows the reward under its decoration name instead of an amount. The reward is also stored,
// because ShowRewardAsync later passes it to ShowParticle.
void RewardIconUITemplate::SetUp(Reward reward, std::shared_ptr<eng::Sprite> sprite) {
    _reward = std::move(reward);
    // Read from the member, since the parameter has just been moved from.
    std::string id = _reward.first;
    if constexpr (kGlissomOrNocterra) {
        // This game's decoration rewards are the decoration's own id ("DECOR_033A"), which keeps its name
        // only whole; the part after the first "_" serves a string that wraps the id.
        const bool namesADecoration = _decorManager != nullptr && _decorManager->GetDecorTypeByID(id).has_value();
        // Cuts at the first underscore: a wrapped "BOX_DECOR_033A" becomes "DECOR_033A". An id
        // that contains DECOR but no underscore becomes empty.
        if (id.find("DECOR") != std::string::npos && !namesADecoration) {
            const std::size_t underscore = id.find('_');
            id = underscore == std::string::npos ? std::string() : id.substr(underscore + 1);
        }
    }
    // Without a manager the name is empty, and passing its address still counts as a text, so the
    // label is cleared rather than left with the previous reward's name.
    const std::string name = _decorManager != nullptr ? _decorManager->GetDecorNameByID(id) : std::string();
    SetUp(std::move(sprite), &name);
}

void RewardIconUITemplate::SetUp(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 iconPosition,
                                 const std::string& text, eng::Vector3 endScale) {
    SetUp(std::move(sprite), &text);
    // Fetched after the call above, which has just settled the layout for this text.
    eng::Image* drawn = Icon();
    if (drawn != nullptr) drawn->sceneObject().transform().setLocalPosition(iconPosition);
    float iconHeight = 0.0f;
    if (drawn != nullptr)
        if (eng::UiRect* rect = drawn->sceneObject().getComponent<eng::UiRect>()) iconHeight = rect->rect().height;
    // Puts the label below the origin by 0.7 of the icon's height at its final scale: a height of
    // 100 and a scale of 2 give y = -140. The scale is used only for this sum and is not applied
    // to the icon here. Without an icon rect the height counts as 0 and the label sits at the
    // origin.
    if (eng::RichLabel* shown = Label())
        shown->sceneObject().transform().setLocalPosition({0, endScale.y * iconHeight * -0.7f, 0});
}

void RewardIconUITemplate::SetUp(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 customWorldPosition,
                                 const std::string& text) {
    SetUp(std::move(sprite), &text);
    // Good for one show: ShowRewardAsync uses the position and then clears it.
    _customWorldPosition = customWorldPosition;
}

// Prepares the rays and leaves them switched off; the animations switch them on. Without a main
// rays image it returns at once, leaving the secondary layer, the glow and the rotation flag
// untouched.
void RewardIconUITemplate::SetUpRays(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 pos, bool rotateRays) {
    eng::Image* drawn = rays.get();
    if (drawn == nullptr) return;
    drawn->sprite = sprite;
    drawn->sceneObject().transform().setLocalPosition(pos);
    drawn->sceneObject().setActive(false);
    if constexpr (kGlissomOrNocterra) {
        if (eng::Image* second = secondaryRays.get()) {
            second->sceneObject().setActive(false);
            second->sprite = sprite;
            // Turn adds to whatever rotation it finds, so the layers are put back to none here to
            // start from a known angle.
            second->sceneObject().transform().setLocalRotation(eng::Quaternion::identity());
        }
        if (eng::Image* lit = glow.get()) lit->sceneObject().setActive(false);
        rotatingRays = rotateRays;
        drawn->sceneObject().transform().setLocalRotation(eng::Quaternion::identity());
    }
}

// ---- Shows ----

void RewardIconUITemplate::ShowReward(Reward reward, float fadeTime, float holdTime) {
    // Done before the load begins, so the previous reward does not stay on screen while the new
    // sprite is on its way.
    ResetIcon();
    _reward = reward;
    startTask(ShowRewardLoaded(std::move(reward), fadeTime, holdTime));
}

// The reward is taken by value because the coroutine is suspended during the load and must not
// depend on the caller's object.
eng::Task<> RewardIconUITemplate::ShowRewardLoaded(Reward reward, float fadeTime, float holdTime) {
    std::shared_ptr<eng::Sprite> sprite;
    if (_assetLoader != nullptr) sprite = co_await _assetLoader->GetItemSprite(reward.first, destroyToken());
    std::string text;
    // Without a reference the text stays empty. Otherwise the id and amount are joined into one
    // item string: "COIN" with 3 is looked up as "COIN:3".
    if (_reference != nullptr) {
        std::vector<std::string> groups;
        if (_reference->GetCategoryForItem(reward.first, groups) == Enumerations::SheetItemCategories::Unknown)
            // A name made from a string the grammar refuses would be a missing-key text; show none.
            eng::logError("[RewardIconUITemplate] The reward item \"" + reward.first +
                          "\" is no item string; the icon shows no name");
        else
            text = _reference->GetLocalisedNameOrAmount(reward.first + ":" + std::to_string(reward.second));
    }
    SetUp(std::move(sprite), &text);
    co_await ShowRewardAsync(fadeTime, holdTime);
}

// Shows what an earlier SetUp put in place; unlike the overload with a reward, it does not reset
// the parts first.
void RewardIconUITemplate::ShowReward(float fadeTime, float holdTime) {
    startTask(ShowRewardAsync(fadeTime, holdTime));
}

// Starts the fades and the float side by side and waits for neither. The task ends after the short
// delay and the ShowParticle call, so awaiting it does not mean that the show is over.
eng::Task<> RewardIconUITemplate::ShowRewardAsync(float fadeTime, float holdTime) {
    eng::Transform& transform = sceneObject().transform();
    // A float left over from an earlier show would go on pulling the object away from the start
    // position set below. ResetIcon does not stop it, as it kills only the tweens of the parts.
    eng::Tween::kill(sceneObject(), false);
    eng::Vector3 end;
    if (_customWorldPosition) {
        transform.setPosition(*_customWorldPosition);
        _customWorldPosition.reset();
        // The float runs in local space, so the end is worked out from the local position that the
        // world position has just produced: local (10, 20, 0) with a rise of 80 ends at (10, 100,
        // 0).
        end = transform.localPosition() + eng::Vector3{0, _endYPositionForFloatUp, 0};
    } else {
        if (eng::UiRect* rect = _rectTransform.get()) rect->setAnchoredPosition({0, 0});
        const eng::Vector3 local = transform.localPosition();
        // Written after the anchored position, so x and y end at 0 in the parent's space whatever
        // the anchors are; z is kept.
        transform.setLocalPosition({0, 0, local.z});
        end = {0, _endYPositionForFloatUp, 0};
    }
    // The caller's fadeTime is the fade-out only; the fade-in is the fixed short one.
    FadeInOut(kShowFadeIn, fadeTime, holdTime);
    FloatUp(end, kShowFloat, eng::Ease::OutQuart);
    co_await eng::delay(kShowWait, destroyToken());
    ShowParticle(_reward, ShouldUseAlternateLayout() ? end + eng::Vector3{0, 50, 0} : end);
}

void RewardIconUITemplate::ShowParticle(const Reward&, eng::Vector3) {}

// Runs three timelines, each with its own delay. The label and rays fade in, while the icon is
// opaque from the start and moves, waits for waitIcon and fades. The label and rays leave together
// with the icon over fadeIcon, not at times of their own.
void RewardIconUITemplate::AnimateToPoint(eng::Vector3 startPos, eng::Vector3 endPos, float moveIcon,
                                          float delayIcon, float fadeIcon, float waitIcon, float delayLabel,
                                          float fadeLabel, float /*waitLabel*/, float delayRays, float fadeRays,
                                          float /*waitRays*/, Callback onCompleteLabel, Callback onCompleteRays,
                                          Callback onCompleteIconMove, Callback onCompleteIconFade,
                                          Easement easementMove, Easement easementFade) {
    if (eng::Image* drawn = Icon()) {
        drawn->color.a = 1.0f;
        drawn->sceneObject().setActive(true);
    }
    if (eng::Image* burst = rays.get()) {
        // In the other games the burst waits where the icon will land; in Glissom it keeps the
        // position given to it by SetUpRays.
        if constexpr (!kGlissom) burst->sceneObject().transform().setLocalPosition(endPos);
        After(delayRays, [this, fadeRays, onCompleteRays, easementFade] {
            if (eng::Image* shown = rays.get()) FadeIn(*shown, fadeRays, 1.0f, onCompleteRays, easementFade);
        });
    }
    After(delayLabel, [this, fadeLabel, onCompleteLabel, easementFade] {
        if (eng::RichLabel* shown = label.get()) FadeIn(*shown, fadeLabel, 1.0f, onCompleteLabel, easementFade);
    });
    // Everything is captured by value because the step and its nested callbacks run after this
    // method has returned. The icon is fetched again at each stage, as it may be gone by then.
    After(delayIcon, [=, this] {
        eng::Image* drawn = Icon();
        if (drawn == nullptr) return;
        startRoutine(CoroutineUtils::MoveToPosition(
            eng::Ref<eng::SceneObject>(drawn->sceneObject()), moveIcon, {startPos.x, startPos.y},
            {endPos.x, endPos.y},
            [=, this] {
                RunCallback(onCompleteIconMove);
                After(waitIcon, [=, this] {
                    if (eng::Image* moved = Icon())
                        startRoutine(CoroutineUtils::FadeGraphic(
                            eng::Ref<eng::Graphic>(moved), fadeIcon, 0.0f,
                            [this, onCompleteIconFade] {
                                if (eng::Image* plain = icon.get()) plain->sceneObject().setActive(false);
                                RunCallback(onCompleteIconFade);
                            },
                            easementFade));
                    // FadeOut with no delay also switches the object off once the fade has ended.
                    if (eng::Image* burst = rays.get()) FadeOut(*burst, 0.0f, fadeIcon, 0.0f, {}, easementFade);
                    if (eng::RichLabel* shown = label.get()) FadeOut(*shown, 0.0f, fadeIcon, 0.0f, {}, easementFade);
                });
            },
            easementMove));
    });
}

// Brings the parts in and leaves them there: nothing in this method fades them out, so the caller
// ends the display. In this overload the rays appear by fading up to alpha.
void RewardIconUITemplate::AnimateScaleToPointIn(bool showLabel, bool showRays, eng::Vector3 startPos,
                                                 eng::Vector3 midPos, eng::Vector3 endPos, eng::Vector3 startScale,
                                                 eng::Vector3 endScale, float moveIcon1, float moveIcon2,
                                                 float scaleIcon, float delayIcon, float delayRays, float fadeRays,
                                                 float alpha, float delayLabel, float fadeLabel, Callback onComplete,
                                                 Easement move1Ease, Easement move2Ease, Easement fadeEase,
                                                 Easement scaleEase, bool moveLabelWithIcon) {
    ReadyThrownIcon(startPos, startScale);
    if (eng::Image* burst = rays.get()) {
        burst->color.a = 0.0f;
        burst->sceneObject().setActive(true);
    }
    if constexpr (kGlissomOrNocterra) {
        if (showRays) {
            // The secondary rays and the glow follow the main rays, with the same delay, duration
            // and final alpha. Without showRays they are not touched.
            for (const eng::Ref<eng::Image>& layer : {secondaryRays, glow}) {
                eng::Image* shown = layer.get();
                if (shown == nullptr) continue;
                shown->color.a = 0.0f;
                shown->sceneObject().setActive(true);
                After(delayRays, [this, layer, fadeRays, alpha, fadeEase] {
                    if (layer)
                        startRoutine(CoroutineUtils::FadeGraphic(eng::Ref<eng::Graphic>(layer.get()), fadeRays, alpha,
                                                                 {}, fadeEase));
                });
            }
        }
    }
    ThrowIcon(startPos, midPos, endPos, startScale, endScale, moveIcon1, moveIcon2, scaleIcon, delayIcon,
              std::move(onComplete), std::move(move1Ease), std::move(move2Ease), std::move(scaleEase),
              moveLabelWithIcon);
    // The ease is copied here, not moved, because the rays' step below still needs it.
    FadeInThrownLabel(showLabel, delayLabel, fadeLabel, fadeEase);
    if (showRays)
        After(delayRays, [this, fadeRays, alpha, fadeEase] {
            if (eng::Image* burst = rays.get()) FadeIn(*burst, fadeRays, alpha, {}, fadeEase);
        });
}

// In this overload the rays are at raysAlpha from the first moment and grow instead of fading in.
// showRays decides only whether they grow.
void RewardIconUITemplate::AnimateScaleToPointIn(bool showLabel, bool showRays, eng::Vector3 startPos,
                                                 eng::Vector3 midPos, eng::Vector3 endPos, eng::Vector3 iconStartScale,
                                                 eng::Vector3 iconEndScale, float moveIcon1, float moveIcon2,
                                                 float scaleIcon, float delayIcon, float delayRays, float scaleRays,
                                                 float raysAlpha, eng::Vector3 raysStartScale,
                                                 eng::Vector3 raysEndScale, float delayLabel, float fadeLabel,
                                                 Callback onComplete, Easement move1Ease, Easement move2Ease,
                                                 Easement fadeEase, Easement scaleEaseIcon, Easement scaleEaseRays,
                                                 bool moveLabelWithIcon) {
    ReadyThrownIcon(startPos, iconStartScale);
    if (eng::Image* burst = rays.get()) {
        burst->color.a = raysAlpha;
        // Set at once and not left to the scaling routine, which starts only after delayRays;
        // until then the rays would show at their old size.
        burst->sceneObject().transform().setLocalScale(raysStartScale);
        burst->sceneObject().setActive(true);
    }
    ThrowIcon(startPos, midPos, endPos, iconStartScale, iconEndScale, moveIcon1, moveIcon2, scaleIcon, delayIcon,
              std::move(onComplete), std::move(move1Ease), std::move(move2Ease), std::move(scaleEaseIcon),
              moveLabelWithIcon);
    FadeInThrownLabel(showLabel, delayLabel, fadeLabel, std::move(fadeEase));
    if (showRays)
        After(delayRays, [this, scaleRays, raysStartScale, raysEndScale, scaleEaseRays] {
            if (eng::Image* burst = rays.get())
                startRoutine(CoroutineUtils::ScaleTransform(eng::Ref<eng::SceneObject>(burst->sceneObject()),
                                                            scaleRays, raysStartScale, raysEndScale, {},
                                                            scaleEaseRays));
        });
}

// Runs before delayIcon is counted, so the icon is already visible at its start position and scale
// while it waits to be thrown.
void RewardIconUITemplate::ReadyThrownIcon(eng::Vector3 startPos, eng::Vector3 startScale) {
    eng::Image* drawn = Icon();
    if (drawn == nullptr) return;
    drawn->color.a = 1.0f;
    eng::Transform& transform = drawn->sceneObject().transform();
    transform.setLocalScale(startScale);
    transform.setLocalPosition(startPos);
    drawn->sceneObject().setActive(true);
}

// Each flying part runs onComplete at the end of its own second move, so it runs twice when the
// label flies along with the icon.
void RewardIconUITemplate::ThrowIcon(eng::Vector3 startPos, eng::Vector3 midPos, eng::Vector3 endPos,
                                     eng::Vector3 startScale, eng::Vector3 endScale, float moveIcon1,
                                     float moveIcon2, float scaleIcon, float delayIcon, Callback onComplete,
                                     Easement move1Ease, Easement move2Ease, Easement scaleEase,
                                     bool moveLabelWithIcon) {
    // One part's two moves, the second from the end of the first.
    const auto fly = [this](eng::Graphic* graphic, eng::Vector3 from, eng::Vector3 mid, eng::Vector3 to, float first,
                            float second, Callback done, Easement ease1, Easement ease2) {
        // A missing part is skipped together with its completion, so without an icon or a flying
        // label onComplete does not run.
        if (graphic == nullptr) return;
        const eng::Ref<eng::SceneObject> object(graphic->sceneObject());
        startRoutine(CoroutineUtils::MoveToPosition(
            object, first, {from.x, from.y}, {mid.x, mid.y},
            [this, object, mid, to, second, done, ease2] {
                startRoutine(CoroutineUtils::MoveToPosition(object, second, {mid.x, mid.y}, {to.x, to.y}, done, ease2));
            },
            std::move(ease1)));
    };
    After(delayIcon, [=, this] {
        // The label flies the same path shifted by a fixed offset: with an offset of (0, -40) and
        // a middle point of (50, 100) it passes through (50, 60). Sharing the durations and eases
        // keeps the two in step.
        if (moveLabelWithIcon)
            fly(Label(), startPos + _labelOffsetFromIcon, midPos + _labelOffsetFromIcon, endPos + _labelOffsetFromIcon,
                moveIcon1, moveIcon2, onComplete, move1Ease, move2Ease);
        eng::Image* drawn = Icon();
        fly(drawn, startPos, midPos, endPos, moveIcon1, moveIcon2, onComplete, move1Ease, move2Ease);
        // The scaling starts with the first move and has its own length. With moves of 0.3 and 0.5
        // and a scaling of 0.4, the icon reaches its final size early in the second move.
        if (drawn != nullptr)
            startRoutine(CoroutineUtils::ScaleTransform(eng::Ref<eng::SceneObject>(drawn->sceneObject()), scaleIcon,
                                                        startScale, endScale, {}, scaleEase));
    });
}

void RewardIconUITemplate::FadeInThrownLabel(bool showLabel, float delayLabel, float fadeLabel, Easement fadeEase) {
    if (!showLabel) return;
    After(delayLabel, [this, fadeLabel, fadeEase = std::move(fadeEase)] {
        if (eng::RichLabel* shown = Label()) FadeIn(*shown, fadeLabel, 1.0f, {}, fadeEase);
    });
}

// ---- Building blocks ----

void RewardIconUITemplate::FadeInOut(float fadeInTime, float fadeOutTime, float holdTime) {
    // Long texts get half as much time again to be read: a hold of 2 becomes 3.
    const float hold = _currentTextIsLong ? holdTime * 1.5f : holdTime;
    // The part rises to its alpha, holds, then falls to 0. With 0.1 in, a hold of 2 and 0.5 out it
    // is gone after 2.6. Capturing by reference is fine, as the lambda is used only within this
    // call.
    const auto fade = [&](eng::Graphic* graphic, float fadeIn, float to, float held) {
        if (graphic == nullptr) return;
        eng::Ref<eng::Graphic> target(graphic);
        eng::Sequence sequence = eng::Sequence::create();
        sequence.append(eng::Tween::fade(target, to, fadeIn).setEase(eng::Ease::OutQuart))
            .appendInterval(held)
            .append(eng::Tween::fade(target, 0.0f, fadeOutTime).setEase(eng::Ease::InQuart));
        // Targeted at the part so that a reset can kill it.
        sequence.setTarget(*graphic);
    };
    fade(Backing(), fadeInTime, _backingAlpha, hold);
    fade(Label(), fadeInTime, 1.0f, hold);
    fade(Icon(), fadeInTime, 1.0f, hold);
    // The rays appear without a fade-in, so their fade-out starts that much earlier than the other
    // parts'. In Wyrmfell they have no hold and begin to fade at once.
    fade(rays.get(), 0.0f, 1.0f, VerrinConstants::GAME_TYPE == Game::Wyrmfell ? 0.0f : hold);
}

// Starts from transparent whatever the alpha was, and switches the object on, so it also serves
// parts that SetUpRays or FadeOut left off.
void RewardIconUITemplate::FadeIn(eng::Graphic& graphic, float fadeDuration, float alpha, Callback onComplete,
                                  Easement ease) {
    graphic.color.a = 0.0f;
    graphic.sceneObject().setActive(true);
    startRoutine(CoroutineUtils::FadeGraphic(eng::Ref<eng::Graphic>(graphic), fadeDuration, alpha,
                                             std::move(onComplete), std::move(ease)));
}

// Here alpha is the value to end at, and the object is switched off at the end even when that is
// not 0. If the graphic is gone when the delay runs out, nothing is faded and onComplete is not
// run.
void RewardIconUITemplate::FadeOut(eng::Graphic& graphic, float delay, float fadeDuration, float alpha,
                                   Callback onComplete, Easement easement) {
    eng::Ref<eng::Graphic> target(graphic);
    After(delay, [this, target, fadeDuration, alpha, onComplete = std::move(onComplete),
                  easement = std::move(easement)] {
        if (!target) return;
        startRoutine(CoroutineUtils::FadeGraphic(
            target, fadeDuration, alpha,
            [target, onComplete] {
                if (eng::Graphic* faded = target.get()) faded->sceneObject().setActive(false);
                RunCallback(onComplete);
            },
            easement));
    });
}

void RewardIconUITemplate::FadeInOut(eng::Graphic& graphic, float fadeDuration, float waitDuration,
                                     Callback onComplete, Easement easement) {
    eng::Ref<eng::Graphic> target(graphic);
    // The wait becomes the delay of the fade-out, and both fades last fadeDuration: 0.2 with a
    // wait of 1 takes 1.4 in all. The easement is copied into the lambda, not moved, because it is
    // also passed as the last argument and the order in which arguments are evaluated is not
    // fixed.
    FadeIn(graphic, fadeDuration, 1.0f,
           [this, target, fadeDuration, waitDuration, onComplete = std::move(onComplete), easement] {
               if (eng::Graphic* shown = target.get())
                   FadeOut(*shown, waitDuration, fadeDuration, 0.0f, onComplete, easement);
           },
           easement);
}

// Moves the widget's own object, not a part, so it does not disturb the positions of the icon and
// label within it.
void RewardIconUITemplate::FloatUp(eng::Vector3 endPos, float duration, eng::Ease ease) {
    eng::Tween::localMove(eng::Ref<eng::SceneObject>(sceneObject()), endPos, duration).setEase(ease);
}

void RewardIconUITemplate::ResetIcon() {
    // Stopped first, so that no pending step or fade can write to the parts after they are
    // cleared. This ends the turning of the rays too, which onEnable starts.
    stopAllRoutines();
    for (eng::Graphic* part :
         {static_cast<eng::Graphic*>(_backing.get()), static_cast<eng::Graphic*>(_backingAlt.get()),
          static_cast<eng::Graphic*>(icon.get()), static_cast<eng::Graphic*>(_iconAlt.get()),
          static_cast<eng::Graphic*>(rays.get()), static_cast<eng::Graphic*>(secondaryRays.get()),
          static_cast<eng::Graphic*>(label.get()), static_cast<eng::Graphic*>(_labelAlt.get())}) {
        if (part == nullptr) continue;
        part->color.a = 0.0f;
        // The sequences made by FadeInOut are tweens, not routines, so they must be killed
        // separately; they are found by the part set as their target.
        eng::Tween::kill(*part, true);
    }
    // Takes back the height and depth but keeps x: (35, 120, 4) becomes (35, 0, 0).
    for (eng::Image* row : {icon.get(), rays.get()}) {
        if (row == nullptr) continue;
        eng::Transform& transform = row->sceneObject().transform();
        transform.setLocalPosition({transform.localPosition().x, 0, 0});
    }
}

// On an inactive component the step is dropped, not postponed, and so are the callbacks that it
// would have run. Callers must not count on a completion when they animate a disabled widget.
void RewardIconUITemplate::After(float delay, Callback step) {
    if (!isActiveAndEnabled()) return;
    startRoutine(CoroutineUtils::DelayAction(delay, std::move(step)));
}

}  // namespace VerrinGamePlatform::UI
