/*
 * Loads the pictures of a reward marker made of an icon, rays and a label, and plays timed
 * sequences on them. Each animation schedules its steps with After; a step starts moves, scales
 * and fades as routines of this component, and completion callbacks start the step that follows.
 * The steps work on a Part, which stands for a sprite or a text, so one sequence serves both.
 * Sprite loads are tasks that end on a cancel token. Nothing timed starts while the component is
 * inactive, and ResetIcon cuts off whatever is running.
 */
#include "platform/UI/RewardIconTemplate.h"

#include <algorithm>
#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Scene/Routine.h"
#include "extensions/Extensions/GraphicExtensions.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/WorldWidgets.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::UI {

using Utilities::CoroutineUtils;

namespace {

// A callback that may be absent.
void Run(const RewardIconTemplate::Callback& callback) {
    if (callback) callback();
}


}  // namespace

// ---- Parts ----

eng::SceneObject* RewardIconTemplate::Part::object() const {
    // The sprite wins when both references are set. Null means the part is unassigned or has been
    // freed, so callers test the result on each use.
    if (eng::SpriteRenderer* drawn = sprite.get()) return &drawn->sceneObject();
    if (eng::WorldText* shown = text.get()) return &shown->sceneObject();
    return nullptr;
}

void RewardIconTemplate::Part::setAlpha(float alpha) const {
    if (eng::SpriteRenderer* drawn = sprite.get()) GraphicExtensions::SetAlpha(*drawn, alpha);
    if (eng::WorldText* shown = text.get()) GraphicExtensions::SetAlpha(*shown, alpha);
}

// ---- Placement and set-up ----

void RewardIconTemplate::AddRewardIconToGameObject(eng::SceneObject& parent, eng::Vector3 offset) {
    // The offset is applied to the object that AttachUpright returns, not directly to this one.
    WorldWidgets::AttachUpright(sceneObject(), parent).transform().setLocalPosition(offset);
}

void RewardIconTemplate::DestroyRewardIcon() {
    // The parent is what gets destroyed; an icon without a parent is left as it is.
    if (eng::SceneObject* holder = sceneObject().parent()) holder->destroy();
}

eng::Task<std::shared_ptr<eng::Sprite>> RewardIconTemplate::LoadSprite(std::string itemID,
                                                                       eng::CancelToken token) {
    // Without a loader the error is logged and the result is a null sprite, so the caller goes on
    // and assigns an empty picture instead of failing.
    if (_assetLoader == nullptr) {
        eng::logError("The reward icon has no asset loader for '" + itemID + "'", this);
        co_return nullptr;
    }
    std::shared_ptr<eng::Sprite> sprite = co_await _assetLoader->GetItemSprite(std::move(itemID), token);
    // The load may come back after a cancel. Throwing here ends the awaiting set-up before it
    // touches the icon or the rays, which may be gone by then.
    token.throwIfCancellationRequested();
    co_return sprite;
}

eng::Task<> RewardIconTemplate::SetUpIconAsync(std::string itemID, eng::CancelToken token) {
    std::shared_ptr<eng::Sprite> sprite = co_await LoadSprite(std::move(itemID), token);
    // The icon is looked up after the wait, not before, because it can be freed while the sprite
    // loads. A null sprite is assigned too and replaces the former picture.
    if (eng::SpriteRenderer* drawn = icon.get()) drawn->sprite = std::move(sprite);
}

eng::Task<> RewardIconTemplate::SetUpIconAtAsync(std::string itemID, eng::Vector3 startPos, eng::CancelToken token) {
    co_await SetUpIconAsync(std::move(itemID), token);
    eng::SpriteRenderer* drawn = icon.get();
    if (drawn == nullptr) co_return;
    eng::Transform& transform = drawn->sceneObject().transform();
    // The bounds depend on the sprite, so they are read only after the load has put it in place.
    const eng::Rect bounds = drawn->worldBounds();
    const eng::Vector3 centre{bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f,
                              transform.position().z};
    // Bounds starting at x = 1 with a width of 4 have their centre at 3, so a startPos.x of 10
    // gives a local x of 7. The centre's z is the transform's own world z.
    transform.setLocalPosition(startPos - centre);
}

eng::Task<> RewardIconTemplate::SetUpIconSizedAsync(std::string itemID, eng::Vector3 startPos, float size,
                                                    eng::CancelToken token) {
    co_await SetUpIconAsync(std::move(itemID), token);
    eng::SpriteRenderer* drawn = icon.get();
    // With no sprite there is nothing to measure, and both scale and position stay as they were.
    if (drawn == nullptr || drawn->sprite == nullptr) co_return;
    const eng::Rect own = drawn->sprite->bounds();
    const float longest = std::max(own.width, own.height);
    eng::Transform& transform = drawn->sceneObject().transform();
    // A sprite without extent would make the division below fail; it keeps its scale but is still
    // placed.
    if (longest > 0.0f) {
        // One factor for all axes keeps the proportions and brings the longer side to the given
        // size: a 4 by 2 sprite with size 1 gets 0.25 and measures 1 by 0.5.
        const float scale = size / longest;
        transform.setLocalScale({scale, scale, scale});
    }
    transform.setLocalPosition(startPos);
}

// The overloads taking a token leave cancelling to the caller; those without one pass
// destroyToken(), which ties the load to this component's life.
eng::Task<> RewardIconTemplate::SetUpIcon(std::string itemID, eng::CancelToken cancellationToken) {
    return startTask(SetUpIconAsync(std::move(itemID), std::move(cancellationToken)));
}

eng::Task<> RewardIconTemplate::SetUpIcon(std::string itemID) {
    return SetUpIcon(std::move(itemID), destroyToken());
}

eng::Task<> RewardIconTemplate::SetUpIcon(std::string itemID, eng::Vector3 startPos,
                                          eng::CancelToken cancellationToken) {
    return startTask(SetUpIconAtAsync(std::move(itemID), startPos, std::move(cancellationToken)));
}

eng::Task<> RewardIconTemplate::SetUpIcon(std::string itemID, eng::Vector3 startPos) {
    return SetUpIcon(std::move(itemID), startPos, destroyToken());
}

eng::Task<> RewardIconTemplate::SetUpIcon(std::string itemID, eng::Vector3 startPos, float size,
                                          eng::CancelToken cancellationToken) {
    return startTask(SetUpIconSizedAsync(std::move(itemID), startPos, size, std::move(cancellationToken)));
}

eng::Task<> RewardIconTemplate::SetUpIcon(std::string itemID, eng::Vector3 startPos, float size) {
    return SetUpIcon(std::move(itemID), startPos, size, destroyToken());
}

void RewardIconTemplate::SetUpRays(std::shared_ptr<eng::Sprite> sprite) {
    if (eng::SpriteRenderer* drawn = rays.get()) drawn->sprite = std::move(sprite);
}

void RewardIconTemplate::SetUpRays(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 pos) {
    SetUpRays(std::move(sprite));
    SetRaysPosition(pos);
}

// These loads always use destroyToken(). The position is applied only once the sprite is there, so
// the old rays do not jump while the new ones load; without a position the rays stay where they
// are.
eng::Task<> RewardIconTemplate::SetUpRaysAsync(std::string itemID, std::optional<eng::Vector3> pos) {
    std::shared_ptr<eng::Sprite> sprite = co_await LoadSprite(std::move(itemID), destroyToken());
    SetUpRays(std::move(sprite));
    if (pos) SetRaysPosition(*pos);
}

eng::Task<> RewardIconTemplate::SetUpRays(std::string itemID) {
    return startTask(SetUpRaysAsync(std::move(itemID), std::nullopt));
}

eng::Task<> RewardIconTemplate::SetUpRays(std::string itemID, eng::Vector3 pos) {
    return startTask(SetUpRaysAsync(std::move(itemID), pos));
}

void RewardIconTemplate::SetRaysPosition(eng::Vector3 pos) {
    if (eng::SpriteRenderer* drawn = rays.get()) drawn->sceneObject().transform().setLocalPosition(pos);
}

void RewardIconTemplate::SetUpLabel(const std::string& text) {
    eng::WorldText* shown = label.get();
    // An empty text leaves the label's current text in place instead of clearing it.
    if (shown != nullptr && !text.empty()) shown->text = text;
}

void RewardIconTemplate::SetUpLabel(const std::string& text, eng::Vector3 pos) {
    // The position is set even when the text is empty and the wording therefore stays.
    if (eng::WorldText* shown = label.get()) shown->sceneObject().transform().setLocalPosition(pos);
    SetUpLabel(text);
}

void RewardIconTemplate::SetUpLabel(const std::string& text, eng::Vector3 pos, eng::Vector2 size) {
    if (eng::WorldText* shown = label.get()) {
        shown->sceneObject().transform().setLocalPosition(pos);
        shown->size = size;
    }
    SetUpLabel(text);
}

void RewardIconTemplate::ResetIcon() {
    // Stopped before the alphas are set, since a running fade would write its own alpha on the
    // next frame. Delays that are still waiting end as well, so their steps and callbacks do not
    // run.
    stopAllRoutines();
    for (const Part& part : {Of(icon), Of(rays), Of(label)}) part.setAlpha(0.0f);
}

// ---- Timed steps ----

void RewardIconTemplate::After(float delay, Callback step) {
    // On an inactive component the step is dropped, not postponed, and so are the callbacks that
    // it would have led to.
    if (isActiveAndEnabled()) startRoutine(CoroutineUtils::DelayAction(delay, std::move(step)));
}

void RewardIconTemplate::Show(const Part& part) {
    // Alpha is set before the object is activated, so it does not appear with the alpha left over
    // from an earlier fade.
    part.setAlpha(1.0f);
    if (eng::SceneObject* object = part.object()) object->setActive(true);
}

void RewardIconTemplate::FadePart(const Part& part, float duration, float endAlpha, Callback onComplete,
                                  const Easement& easement) {
    // When no fade can start, because the component is inactive or the part is empty, onComplete
    // is not run either. A sequence that chains on it stops here.
    if (!isActiveAndEnabled()) return;
    if (part.sprite.get() != nullptr) {
        startRoutine(CoroutineUtils::FadeSprite(part.sprite, duration, endAlpha, std::move(onComplete), easement));
    } else if (eng::WorldText* shown = part.text.get()) {
        startRoutine(CoroutineUtils::FadeText(eng::Ref<eng::RichLabel>(shown), duration, endAlpha,
                                              std::move(onComplete), easement));
    }
}

void RewardIconTemplate::FadeInPart(const Part& part, float duration, Callback onComplete, Easement easement) {
    // Made transparent first; activating a part that is still opaque would show it for a moment
    // before the fade begins.
    part.setAlpha(0.0f);
    if (eng::SceneObject* object = part.object()) object->setActive(true);
    FadePart(part, duration, 1.0f, std::move(onComplete), easement);
}

// The part is copied into the callback, because the fade outlives this call and the caller's part
// is often a temporary. The object is switched off only at the end of the fade, and before the
// caller's callback, which may therefore show it again.
void RewardIconTemplate::FadeOutPart(const Part& part, float duration, Callback onComplete, Easement easement) {
    FadePart(part, duration, 0.0f,
             [part, onComplete = std::move(onComplete)] {
                 if (eng::SceneObject* object = part.object()) object->setActive(false);
                 Run(onComplete);
             },
             easement);
}

// Each stage starts the next from its completion: fade in, wait, fade out, then onComplete. With
// 0.2, 1.0 and 0.3 s the callback comes after about 1.5 s. If the component is inactive when a
// stage is due, the rest of the chain does not follow.
void RewardIconTemplate::FadeInOutPart(const Part& part, float fadeIn, float wait, float fadeOut,
                                       Callback onComplete, Easement easement) {
    FadeInPart(part, fadeIn,
               [this, part, wait, fadeOut, onComplete = std::move(onComplete), easement] {
                   After(wait, [this, part, fadeOut, onComplete, easement] {
                       FadeOutPart(part, fadeOut, onComplete, easement);
                   });
               },
               easement);
}

void RewardIconTemplate::FadeInOutAfter(const Part& part, float delay, float fade, float wait, Callback onComplete,
                                        Easement easement) {
    // Although the part comes in by reference, the capture copies the part itself, so the delayed
    // step does not depend on the caller's object. The one fade time serves both directions.
    After(delay, [=, this] { FadeInOutPart(part, fade, wait, fade, onComplete, easement); });
}

void RewardIconTemplate::MovePart(const Part& part, eng::Vector3 from, eng::Vector3 to, float duration,
                                  Callback onComplete, Easement easement) {
    eng::SceneObject* object = part.object();
    // The object is looked up when the move starts, which is often after a delay in which it may
    // have been freed. In that case onComplete does not run.
    if (object == nullptr || !isActiveAndEnabled()) return;
    // Only x and y are passed on; the z of both points plays no part in the move.
    startRoutine(CoroutineUtils::MoveToPosition(eng::Ref<eng::SceneObject>(object), duration, {from.x, from.y},
                                                {to.x, to.y}, std::move(onComplete), std::move(easement)));
}

// Moves the icon, reports, waits, fades it out and reports again. It does not make the icon
// visible, so its callers use Show beforehand. With move 1, wait 2 and fade 0.5 s, onMoved comes
// after about 1 s and onFaded after about 3.5 s.
void RewardIconTemplate::IconRun(eng::Vector3 from, eng::Vector3 to, float move, float wait, float fade,
                                 Callback onMoved, Callback onFaded, Easement easementMove,
                                 Easement easementFade) {
    MovePart(Of(icon), from, to, move,
             [this, wait, fade, onMoved = std::move(onMoved), onFaded = std::move(onFaded),
              easementFade = std::move(easementFade)] {
                 // Runs before the wait is scheduled, so a callback that deactivates the component
                 // also keeps the fade-out from starting.
                 Run(onMoved);
                 After(wait, [this, fade, onFaded, easementFade] { FadeOutPart(Of(icon), fade, onFaded, easementFade); });
             },
             std::move(easementMove));
}

// ---- Animations ----

void RewardIconTemplate::AnimateAllToPoint(eng::Vector3 startPosIcon, eng::Vector3 endPosIcon,
                                           eng::Vector3 startPosLabel, eng::Vector3 endPosLabel, float move,
                                           float delay, float fade, float wait, float delayRays, float fadeRays,
                                           float waitRays, Callback onCompleteRays, Callback onCompleteLabelMove,
                                           Callback onCompleteLabelFade, Callback onCompleteIconMove,
                                           Callback onCompleteIconFade, Easement easementMove,
                                           Easement easementFade) {
    // Icon and label are visible from the call on, through the delay as well; only their movement
    // waits.
    Show(Of(icon));
    Show(Of(label));
    // The label takes the same steps as the icon on the same times, but with its own points and
    // callbacks. With delay 0.5, move 1, wait 2 and fade 0.25 s, both are gone after about 3.75 s.
    After(delay, [=, this] {
        MovePart(Of(label), startPosLabel, endPosLabel, move,
                 [=, this] {
                     Run(onCompleteLabelMove);
                     After(wait, [=, this] { FadeOutPart(Of(label), fade, onCompleteLabelFade, easementFade); });
                 },
                 easementMove);
    });
    After(delay, [=, this] {
        IconRun(startPosIcon, endPosIcon, move, wait, fade, onCompleteIconMove, onCompleteIconFade, easementMove,
                easementFade);
    });
    // The rays run on their own clock: delayRays counts from the call, not from the end of the
    // delay used above.
    FadeInOutAfter(Of(rays), delayRays, fadeRays, waitRays, onCompleteRays, easementFade);
}

// The ray times come here as fade, wait, delay, while the other animations take the ray delay
// first. All are plain floats, so the compiler does not notice a swapped pair.
void RewardIconTemplate::AnimateFadeAllToPoint(eng::Vector3 startPosIcon, eng::Vector3 endPosIcon,
                                               eng::Vector3 startPosLabel, eng::Vector3 endPosLabel,
                                               float moveDuration, float delayMove, float fadeInDuration,
                                               float fadeOutDuration, float waitDuration, float delayFade,
                                               float fadeRays, float waitRays, float delayRays,
                                               Callback onCompleteRays, Callback onCompleteLabelMove,
                                               Callback onCompleteLabelFade, Callback onCompleteIconMove,
                                               Callback onCompleteIconFade, Easement easementMove,
                                               Easement easementFade) {
    // Moving and fading are separate chains, both timed from the call. With delayMove 1 and
    // moveDuration 1, the move ends at 2 s; with delayFade 0, fade-in 0.5, wait 1 and fade-out
    // 0.5, the fade ends at 2 s too.
    After(delayMove, [=, this] {
        MovePart(Of(label), startPosLabel, endPosLabel, moveDuration, onCompleteLabelMove, easementMove);
    });
    After(delayMove, [=, this] {
        MovePart(Of(icon), startPosIcon, endPosIcon, moveDuration, onCompleteIconMove, easementMove);
    });
    // There is no Show in this animation: the fade-in activates the parts, so before delayFade is
    // over they keep the state they had.
    After(delayFade, [=, this] {
        FadeInOutPart(Of(label), fadeInDuration, waitDuration, fadeOutDuration, onCompleteLabelFade, easementFade);
    });
    After(delayFade, [=, this] {
        FadeInOutPart(Of(icon), fadeInDuration, waitDuration, fadeOutDuration, onCompleteIconFade, easementFade);
    });
    FadeInOutAfter(Of(rays), delayRays, fadeRays, waitRays, onCompleteRays, easementFade);
}

void RewardIconTemplate::AnimateScaleToPoint(eng::Vector3 startPos, eng::Vector3 endPos, eng::Vector3 startScale,
                                             eng::Vector3 endScale, float moveIcon, float scaleIcon,
                                             float delayIcon, float fadeIcon, float waitIcon, float delayLabel,
                                             float fadeLabel, float waitLabel, float delayRays, float fadeRays,
                                             float waitRays, Callback onCompleteLabel, Callback onCompleteRays,
                                             Callback onCompleteIconMove, Callback onCompleteIconFade,
                                             Easement easementMove, Easement easementFade,
                                             Easement easementScale) {
    Show(Of(icon));
    FadeInOutAfter(Of(label), delayLabel, fadeLabel, waitLabel, onCompleteLabel, easementFade);
    After(delayIcon, [=, this] {
        // The fade-out inside this run depends on the move and the wait, not on the scaling
        // started below. With a move of 1, a wait of 0.5 and a scaling of 2 s, the icon begins to
        // fade at 1.5 s while it is still changing size.
        IconRun(startPos, endPos, moveIcon, waitIcon, fadeIcon, onCompleteIconMove, onCompleteIconFade, easementMove,
                easementFade);
        // Looked up again because this step runs after the delay, when the icon may have been
        // freed or the component switched off.
        if (eng::SpriteRenderer* drawn = icon.get(); drawn != nullptr && isActiveAndEnabled())
            startRoutine(CoroutineUtils::ScaleTransform(eng::Ref<eng::SceneObject>(drawn->sceneObject()), scaleIcon,
                                                        startScale, endScale, {}, easementScale));
    });
    FadeInOutAfter(Of(rays), delayRays, fadeRays, waitRays, onCompleteRays, easementFade);
}

void RewardIconTemplate::AnimateToPoint(eng::Vector3 startPos, eng::Vector3 endPos, float moveIcon, float delayIcon,
                                        float fadeIcon, float waitIcon, float delayLabel, float fadeLabel,
                                        float waitLabel, float delayRays, float fadeRays, float waitRays,
                                        Callback onCompleteLabel, Callback onCompleteRays,
                                        Callback onCompleteIconMove, Callback onCompleteIconFade,
                                        Easement easementMove, Easement easementFade) {
    // The icon stands fully visible through delayIcon, whereas label and rays appear only with
    // their own fade-in.
    Show(Of(icon));
    FadeInOutAfter(Of(label), delayLabel, fadeLabel, waitLabel, onCompleteLabel, easementFade);
    // The same course as AnimateScaleToPoint without the scaling. Icon, label and rays are timed
    // independently, so none of them waits for another to finish.
    After(delayIcon, [=, this] {
        IconRun(startPos, endPos, moveIcon, waitIcon, fadeIcon, onCompleteIconMove, onCompleteIconFade, easementMove,
                easementFade);
    });
    FadeInOutAfter(Of(rays), delayRays, fadeRays, waitRays, onCompleteRays, easementFade);
}

void RewardIconTemplate::ScaleToPoint(eng::Vector3 startScale, eng::Vector3 endScale, float scaleIcon,
                                      eng::Vector3 startPos, eng::Vector3 endPos, float moveIcon, float delayIcon,
                                      float fadeIcon, float waitIcon, float delayLabel, float fadeLabel,
                                      float waitLabel, float delayRays, float fadeRays, float waitRays,
                                      Callback onCompleteLabel, Callback onCompleteRays, Callback onStartIconMove,
                                      Callback onCompleteIconMove, Callback onCompleteIconFade,
                                      Easement easementScale, Easement easementMove, Easement easementFade) {
    Show(Of(icon));
    // Applied at once, so the icon already has its start size while it waits; AnimateScaleToPoint
    // leaves the size alone until its delay is over.
    if (eng::SpriteRenderer* drawn = icon.get()) drawn->sceneObject().transform().setLocalScale(startScale);
    After(delayIcon, [=, this] {
        // Runs after the delay and before either routine starts. The icon and the active state are
        // tested after it, since the callback may change both.
        Run(onStartIconMove);
        if (eng::SpriteRenderer* drawn = icon.get(); drawn != nullptr && isActiveAndEnabled())
            startRoutine(CoroutineUtils::ScaleTransform(eng::Ref<eng::SceneObject>(drawn->sceneObject()), scaleIcon,
                                                        startScale, endScale, {}, easementScale));
        IconRun(startPos, endPos, moveIcon, waitIcon, fadeIcon, onCompleteIconMove, onCompleteIconFade, easementMove,
                easementFade);
    });
    FadeInOutAfter(Of(label), delayLabel, fadeLabel, waitLabel, onCompleteLabel, easementFade);
    FadeInOutAfter(Of(rays), delayRays, fadeRays, waitRays, onCompleteRays, easementFade);
}

void RewardIconTemplate::FadeAtPoint(float delayIcon, float fadeIcon, float waitIcon, float delayLabel,
                                     float fadeLabel, float waitLabel, float delayRays, float fadeRays,
                                     float waitRays, Callback onCompleteLabel, Callback onCompleteRays,
                                     Callback onCompleteIcon, Easement easementFade) {
    // The three parts fade in and out where they stand, each with its own delay. onCompleteIcon
    // comes at the end of the icon's fade-out, not when it has become visible.
    FadeInOutAfter(Of(label), delayLabel, fadeLabel, waitLabel, onCompleteLabel, easementFade);
    FadeInOutAfter(Of(icon), delayIcon, fadeIcon, waitIcon, onCompleteIcon, easementFade);
    FadeInOutAfter(Of(rays), delayRays, fadeRays, waitRays, onCompleteRays, easementFade);
}

void RewardIconTemplate::FadeOutAtPoint(float fade, Callback onCompleteIconFade, Callback onCompleteLabel,
                                        Callback onCompleteRays, Easement easementFade) {
    // The number of leading floats selects the overload: one is a common fade time, two are a
    // delay and a fade, three are fade times for icon, label and rays, and six are a delay and a
    // fade for each part.
    FadeOutAtPoint(fade, fade, fade, std::move(onCompleteIconFade), std::move(onCompleteLabel),
                   std::move(onCompleteRays), std::move(easementFade));
}

void RewardIconTemplate::FadeOutAtPoint(float fadeIcon, float fadeLabel, float fadeRays, Callback onCompleteIconFade,
                                        Callback onCompleteLabel, Callback onCompleteRays, Easement easementFade) {
    // The easement is copied for each part, as moving it into one call would leave nothing for the
    // next. Each callback is used once and can be moved.
    FadeOutPart(Of(label), fadeLabel, std::move(onCompleteLabel), easementFade);
    FadeOutPart(Of(icon), fadeIcon, std::move(onCompleteIconFade), easementFade);
    FadeOutPart(Of(rays), fadeRays, std::move(onCompleteRays), easementFade);
}

void RewardIconTemplate::FadeOutAtPoint(float delay, float fade, Callback onCompleteIconFade,
                                        Callback onCompleteLabel, Callback onCompleteRays, Easement easementFade) {
    // The common pair is repeated in the order icon, label, rays, which the six-float overload
    // expects.
    FadeOutAtPoint(delay, fade, delay, fade, delay, fade, std::move(onCompleteIconFade), std::move(onCompleteLabel),
                   std::move(onCompleteRays), std::move(easementFade));
}

void RewardIconTemplate::FadeOutAtPoint(float delayIcon, float fadeIcon, float delayLabel, float fadeLabel,
                                        float delayRays, float fadeRays, Callback onCompleteIconFade,
                                        Callback onCompleteLabel, Callback onCompleteRays, Easement easementFade) {
    // The parts are looked up only when their delay ends, so one freed in the meantime is passed
    // over and its callback does not run.
    After(delayLabel, [=, this] { FadeOutPart(Of(label), fadeLabel, onCompleteLabel, easementFade); });
    After(delayIcon, [=, this] { FadeOutPart(Of(icon), fadeIcon, onCompleteIconFade, easementFade); });
    After(delayRays, [=, this] { FadeOutPart(Of(rays), fadeRays, onCompleteRays, easementFade); });
}

// ---- Building blocks ----

void RewardIconTemplate::FadeInOut(eng::SpriteRenderer& part, float fadeDuration, float waitDuration,
                                   Callback onComplete, Easement easement) {
    // The single fade time is used for both the way in and the way out.
    FadeInOut(part, fadeDuration, waitDuration, fadeDuration, std::move(onComplete), std::move(easement));
}

void RewardIconTemplate::FadeInOut(eng::SpriteRenderer& part, float fadeInDuration, float waitDuration,
                                   float fadeOutDuration, Callback onComplete, Easement easement) {
    // The renderer may be one other than the icon or the rays. It is held by reference object from
    // here on, so if it is freed between two stages the later one finds it missing.
    FadeInOutPart(Of(eng::Ref<eng::SpriteRenderer>(part)), fadeInDuration, waitDuration, fadeOutDuration,
                  std::move(onComplete), std::move(easement));
}

void RewardIconTemplate::FadeInOut(eng::WorldText& part, float fadeDuration, float waitDuration, Callback onComplete,
                                   Easement easement) {
    FadeInOut(part, fadeDuration, waitDuration, fadeDuration, std::move(onComplete), std::move(easement));
}

void RewardIconTemplate::FadeInOut(eng::WorldText& part, float fadeInDuration, float waitDuration,
                                   float fadeOutDuration, Callback onComplete, Easement easement) {
    // A text goes through the same chain as a sprite; which kind it is matters again only when a
    // fade routine is chosen.
    FadeInOutPart(Of(eng::Ref<eng::WorldText>(part)), fadeInDuration, waitDuration, fadeOutDuration,
                  std::move(onComplete), std::move(easement));
}

void RewardIconTemplate::FadeIn(eng::SpriteRenderer& part, float fadeDuration, Callback onComplete,
                                Easement easement) {
    // Whatever alpha the renderer had, it starts from 0 and its object is activated.
    FadeInPart(Of(eng::Ref<eng::SpriteRenderer>(part)), fadeDuration, std::move(onComplete), std::move(easement));
}

void RewardIconTemplate::FadeIn(eng::WorldText& part, float fadeDuration, Callback onComplete, Easement easement) {
    FadeInPart(Of(eng::Ref<eng::WorldText>(part)), fadeDuration, std::move(onComplete), std::move(easement));
}

void RewardIconTemplate::FadeOut(eng::SpriteRenderer& part, float fadeDuration, Callback onComplete,
                                 Easement easement) {
    // The renderer's object is inactive once the fade has ended, so showing it again takes more
    // than raising its alpha; FadeIn does both.
    FadeOutPart(Of(eng::Ref<eng::SpriteRenderer>(part)), fadeDuration, std::move(onComplete), std::move(easement));
}

void RewardIconTemplate::FadeOut(eng::WorldText& part, float fadeDuration, Callback onComplete, Easement easement) {
    // As with a sprite, the text's object is switched off before onComplete runs.
    FadeOutPart(Of(eng::Ref<eng::WorldText>(part)), fadeDuration, std::move(onComplete), std::move(easement));
}

}  // namespace VerrinGamePlatform::UI
