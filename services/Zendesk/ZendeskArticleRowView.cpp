/*
 * Drives a row that opens and shuts. SetTargets picks the end height and opacity; then Settle
 * jumps there, or SetExpanded turns on the frame updates, in which onUpdate eases both values and
 * Apply writes them to the body area and label. Once both are close enough, Settle snaps to the
 * targets and stops the updates. A press is only passed to the callback given to Initialise; the
 * row does not change its own state.
 */
#include "services/Zendesk/ZendeskArticleRowView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Runtime/Engine.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "engine/UI/UiRect.h"

namespace Quorrel::Zendesk {

namespace {

// Critically damped easing of `current` toward `target` over about `smoothTime` seconds, with no speed
// limit; `velocity` is kept between frames.
float ArticleRowSmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

}  // namespace

void ZendeskArticleRowView::Initialise(const std::string& title, const std::string& body, bool expanded,
                                       std::function<void()> onPressed) {
    if (eng::Label* label = titleLabel.get()) label->text = title;
    if (eng::Label* label = bodyLabel.get()) {
        // Article bodies are plain text: markup in them shows as written.
        label->richText = false;
        label->text = body;
    }
    _onPressed = std::move(onPressed);
    if (eng::Button* button = headerButton.get()) {
        // Removing the handler first keeps a row that is initialised again from reporting each
        // press twice.
        button->onClick -= eng::bind(this, &ZendeskArticleRowView::OnPressed);
        button->onClick += eng::bind(this, &ZendeskArticleRowView::OnPressed);
    }
    ApplyExpandedStateImmediate(expanded);
}

void ZendeskArticleRowView::OnPressed() {
    if (_onPressed) _onPressed();
}

float ZendeskArticleRowView::Measure() const {
    const eng::Label* label = bodyLabel.get();
    return label != nullptr ? label->preferredHeight() : 0.0f;
}

void ZendeskArticleRowView::Apply() {
    if (eng::UiRect* area = bodyArea.get()) area->setSizeDelta({area->sizeDelta().x, _height});
    if (eng::Label* label = bodyLabel.get()) label->color.a = _opacity;
}

void ZendeskArticleRowView::SetTargets(bool expanded) {
    _expanded = expanded;
    _icon = expanded ? "-" : "+";
    // Measured from the label's present text, so the body must be set before the row is expanded.
    _targetHeight = expanded ? Measure() : 0.0f;
    _targetOpacity = expanded ? 1.0f : 0.0f;
}

void ZendeskArticleRowView::Settle() {
    _height = _targetHeight;
    _opacity = _targetOpacity;
    _interactable = _expanded;
    _animating = false;
    _heightVelocity = _opacityVelocity = 0.0f;
    setTicks(eng::TickNone);
    Apply();
}

void ZendeskArticleRowView::ApplyExpandedStateImmediate(bool expanded) {
    SetTargets(expanded);
    Settle();
}

void ZendeskArticleRowView::SetExpanded(bool expanded) {
    SetTargets(expanded);
    // Height, opacity and their speeds are kept, so a row reversed halfway turns smoothly from
    // where it stands.
    _animating = true;
    setTicks(eng::TickUpdate);
    // Opening takes presses at once; closing stops taking them once shut.
    if (expanded) _interactable = true;
}

void ZendeskArticleRowView::onUpdate() {
    if (!_animating) return;
    // The floor keeps a duration of zero from causing a division by zero in the easing.
    const float smoothing = std::max(expandDuration, 0.01f);
    const float dt = eng::engine().time().delta;
    _height = ArticleRowSmoothDamp(_height, _targetHeight, _heightVelocity, smoothing, dt);
    // Opacity gets 0.8 of the time, 0.16 seconds at the default 0.2, so the fade runs ahead of the
    // height.
    _opacity = ArticleRowSmoothDamp(_opacity, _targetOpacity, _opacityVelocity, 0.8f * smoothing, dt);
    if (std::fabs(_height - _targetHeight) <= 0.5f && std::fabs(_opacity - _targetOpacity) <= 0.02f)
        Settle();
    else
        Apply();
}

}  // namespace Quorrel::Zendesk
