/*
 * Drives a speech bubble that has two prepared layouts, one of which is picked when it is
 * attached. AddSpeechBubbleToGameObject has to run first: it resolves spriteRenderer and
 * speechLabel for that layout, measures the margins and leaves the bubble at scaleOff. Refresh
 * then uses the local scale itself as the state: scaleOff is hidden, scaleOn is shown, and
 * anything else is taken for an animation under way. Showing a hidden bubble writes the text,
 * resizes the sprite and shifts the bubble before the scale routine starts.
 */
#include "platform/UI/SpeechBubble.h"

#include <cmath>
#include <utility>

#include "engine/Scene/Routine.h"
#include "engine/Text/ArgumentOutOfRangeException.h"
#include "extensions/Extensions/Easing.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/UI/WorldWidgets.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Utilities::CoroutineUtils;

namespace {

// The engine's vector equality.
bool Same(eng::Vector3 a, eng::Vector3 b) {
    // Vectors less than 1e-5 apart count as equal, and the scale tests in Refresh and
    // PlayScaleAnimation rest on that.
    return (a - b).sqrMagnitude() < 1e-10f;
}

// Mirrors a label's edge offsets on one axis: each edge takes the other's negated.
void Mirror(float& min, float& max) {
    // The old minimum is saved because the next line overwrites it. Offsets of 0.95 and -0.3
    // become 0.3 and -0.95, so the wider margin changes sides.
    const float oldMin = min;
    min = -max;
    max = -oldMin;
}

template <class T>
eng::Ref<T> PartOf(const eng::Ref<eng::SceneObject>& object) {
    eng::SceneObject* found = object.get();
    return eng::Ref<T>(found != nullptr ? found->getComponent<T>() : nullptr);
}

}  // namespace

void SpeechBubble::AddSpeechBubbleToGameObject(eng::SceneObject& parent, eng::Vector3 offset, bool horiz,
                                               SpeechBubblePivotPoint pivotPoint, bool forceFlipY,
                                               bool forceFlipX,
                                               SpeechBubbleExpandDirection speechBubbleExpandDirection) {
    _speechBubbleExpandDirection = speechBubbleExpandDirection;
    horizontal = horiz;
    if (eng::SceneObject* h = containerH.get()) h->setActive(horiz);
    if (eng::SceneObject* v = containerV.get()) v->setActive(!horiz);
    speechBubbleRectTransform = eng::Ref<eng::UiRect>(sceneObject().getComponent<eng::UiRect>());
    // Resolved before any flip: FlipX and FlipY work through these two Refs and do nothing while
    // they are null.
    spriteRenderer = PartOf<eng::SpriteRenderer>(horiz ? bubbleH : bubbleV);
    speechLabel = PartOf<eng::WorldText>(horiz ? speechLabelH : speechLabelV);
    if (horiz) {
        if (offset.x > 0.0f) FlipX();
    } else {
        if (offset.y < 0.0f) FlipY();
        if (offset.x < 0.0f && VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Glissom) FlipX();
    }
    if (forceFlipY) FlipY();
    if (forceFlipX) FlipX();
    if (const eng::WorldText* label = speechLabel.get())
        margins = std::fabs(label->offsetMin.y) + std::fabs(label->offsetMax.y);
    eng::SceneObject& root = WorldWidgets::Attach(sceneObject(), parent);
    root.transform().setLocalPosition(offset);
    // Starts at the scale that Refresh knows as hidden. At a scale that is neither scaleOff nor
    // scaleOn, Refresh would take the bubble for one in mid-animation and not show it.
    sceneObject().transform().setLocalScale(scaleOff);
    sceneObject().setActive(true);
    SetSpeechBubblePivotAnchor(pivotPoint);
}

void SpeechBubble::FlipX() {
    if (eng::SpriteRenderer* sprite = spriteRenderer.get()) sprite->flipX = true;
    if (eng::WorldText* label = speechLabel.get()) Mirror(label->offsetMin.x, label->offsetMax.x);
}

void SpeechBubble::FlipY() {
    if (eng::SpriteRenderer* sprite = spriteRenderer.get()) sprite->flipY = true;
    if (eng::WorldText* label = speechLabel.get()) Mirror(label->offsetMin.y, label->offsetMax.y);
}

void SpeechBubble::SetSpeechBubblePivotAnchor(SpeechBubblePivotPoint pivotPoint) {
    if (pivotPoint == SpeechBubblePivotPoint::Center) return;
    // Center has returned already, so what throws here is a value outside the enum, such as one
    // cast from an integer.
    if (pivotPoint != SpeechBubblePivotPoint::Left && pivotPoint != SpeechBubblePivotPoint::Right)
        throw eng::ArgumentOutOfRangeException("pivotPoint");
    const bool left = pivotPoint == SpeechBubblePivotPoint::Left;
    if (eng::UiRect* bubble = speechBubbleRectTransform.get()) {
        bubble->setPivot({left ? 0.0f : 1.0f, 0.5f});
        bubble->setAnchoredPosition({left ? -3.6f : 3.6f, 0.0f});
    }
    eng::WorldText* label = speechLabel.get();
    if (label == nullptr) return;
    if (horizontal) {
        label->offsetMin = left ? eng::Vector2{0.95f, 0.3f} : eng::Vector2{0.3f, 0.3f};
        label->offsetMax = left ? eng::Vector2{-0.3f, -0.3f} : eng::Vector2{-0.95f, -0.3f};
    } else {
        label->offsetMin = {0.3f, 0.3f};
        label->offsetMax = {-0.3f, 0.3f};
    }
}

float SpeechBubble::ComputeSpriteRendererHeight() const {
    const eng::WorldText* label = speechLabel.get();
    return (label != nullptr ? label->totalLineHeight() : 0.0f) + margins;
}

void SpeechBubble::SetSpeech(const std::string& speech) {
    if (eng::WorldText* label = speechLabel.get()) label->text = speech;
    // The text goes in first because the sprite's height is computed from the label's lines. A
    // text 1.2 high with margins of 0.6 gives a sprite 1.8 high.
    if (eng::SpriteRenderer* sprite = spriteRenderer.get())
        sprite->size = {sprite->size.x, ComputeSpriteRendererHeight()};
    HandleExpansion();
}

void SpeechBubble::HandleExpansion() {
    if (_speechBubbleExpandDirection == SpeechBubbleExpandDirection::Both) return;
    // For a bubble pivoted at mid-height, moving it by half its height holds one edge still while
    // the text grows: a height of 1.8 puts y at 0.9 for Up and at -0.9 for Down.
    const float half = ComputeSpriteRendererHeight() * 0.5f;
    eng::Transform& bubble = sceneObject().transform();
    const float y = _speechBubbleExpandDirection == SpeechBubbleExpandDirection::Up ? half : -half;
    bubble.setLocalPosition({bubble.localPosition().x, y, 0.0f});
}

void SpeechBubble::PlayScaleAnimation(eng::Vector3 startScale, eng::Vector3 endScale, Action onFinish) {
    if (!Same(sceneObject().transform().localScale(), startScale) || !isActiveAndEnabled()) return;
    startRoutine(CoroutineUtils::ScaleTransform(eng::Ref<eng::SceneObject>(sceneObject()), _animationTime,
                                                startScale, endScale, std::move(onFinish),
                                                Easing::Sinusoidal::InOut));
}

void SpeechBubble::Refresh(bool visible, const std::string& speech, Action onFinish) {
    if (VerrinConstants::DisableAllHudElements()) return;
    const eng::Vector3 scale = sceneObject().transform().localScale();
    if (!visible && Same(scale, scaleOff)) return;
    if (visible && speech.empty()) return;
    if (!visible) {
        PlayScaleAnimation(scaleOn, scaleOff, std::move(onFinish));
        // Changes as the shrinking starts, not when it ends, so IsVisable tells what was last
        // asked for rather than what the scale shows.
        _isVisable = false;
        return;
    }
    // A bubble already shown swaps its text in place, with no animation, so onFinish does not run
    // on this path.
    if (Same(scale, scaleOn)) {
        SetSpeech(speech);
    } else if (Same(scale, scaleOff)) {
        SetSpeech(speech);
        PlayScaleAnimation(scaleOff, scaleOn, std::move(onFinish));
    }
    _isVisable = true;
}

void SpeechBubble::Scale(float scalar) {
    eng::Transform& bubble = sceneObject().transform();
    bubble.setLocalScale(bubble.localScale() * scalar);
    // scaleOn has to follow the bubble's scale, or Refresh would no longer recognise it as shown.
    // A hidden bubble stays at zero here and grows to the new size at its next show.
    scaleOn = scaleOn * scalar;
}

void SpeechBubble::SetSortingOrder(int sortOrder) {
    if (eng::SpriteRenderer* sprite = spriteRenderer.get()) sprite->sortingOrder = sortOrder;
    // The text is drawn one order above its bubble, so an order of 5 also uses 6; neighbouring
    // bubbles need orders at least two apart.
    if (eng::WorldText* label = speechLabel.get()) label->sortingOrder = sortOrder + 1;
}

}  // namespace VerrinGamePlatform::UI
