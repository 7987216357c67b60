/*
 * Fills and dims one menu option and turns a pointer press on it into a call of its action. The
 * background's resting position is read once at start-up; a press and its release then place the
 * background relative to it. The pointer position stored on the way down is compared with the one
 * on the way up to tell a tap from a drag.
 */
#include "platform/UI/PollenShiftButton.h"

#include <cmath>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/EventSystem/PointerEventData.h"
#include "extensions/Extensions/GraphicExtensions.h"

namespace VerrinGamePlatform::UI {

namespace {

void SetText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

template <class G>
void Fade(const eng::Ref<G>& graphic, float alpha) {
    if (G* shown = graphic.get()) GraphicExtensions::SetAlpha(*shown, alpha);
}

template <class G>
void ShowGraphic(const eng::Ref<G>& graphic, bool shown) {
    if (G* object = graphic.get()) object->sceneObject().setActive(shown);
}

}  // namespace

void PollenShiftButton::onCreate() {
    TakeRestingPlace();
}

void PollenShiftButton::onStart() {
    TakeRestingPlace();
}

// Called from both onCreate and onStart, so a background that is assigned between the two is still
// found. The flag lets only the first successful read count; a later read could take a pressed
// background's offset for its resting place.
void PollenShiftButton::TakeRestingPlace() {
    const eng::Image* back = background.get();
    if (_restingPlaceTaken || back == nullptr) return;
    const eng::Vector3 at = back->sceneObject().transform().localPosition();
    startPosition = {at.x, at.y};
    _restingPlaceTaken = true;
}

void PollenShiftButton::SetLabels(const std::string& shiftName, const std::string& shiftDesc,
                                  const std::string& shiftCost) {
    SetText(titleLabel, shiftName);
    SetText(descriptionLabel, shiftDesc);
    SetText(coinLabel, shiftCost);
}

void PollenShiftButton::SetInteractable(bool active) {
    // The warning label keeps its alpha here; only SetLocked fades and shows it.
    SetAlphas(active ? 1.0f : 0.5f, false);
    ShowGraphic(shadow, active);
}

void PollenShiftButton::SetLocked(bool locked) {
    SetAlphas(locked ? 0.75f : 1.0f, true);
    ShowGraphic(warningLabel, locked);
    ShowGraphic(shadow, !locked);
    _interactable = !locked;
}

void PollenShiftButton::SetAlphas(float alpha, bool withWarning) {
    Fade(background, alpha);
    Fade(pollenIcon, alpha);
    Fade(coinIcon, alpha);
    Fade(titleLabel, alpha);
    Fade(descriptionLabel, alpha);
    Fade(coinLabel, alpha);
    if (withWarning) Fade(warningLabel, alpha);
}

void PollenShiftButton::onPointerDown(const eng::PointerEventData& data) {
    if (!_interactable) return;
    _pointerDownPos = data.position;
    MoveBackground(startPosition + pressOffset);
}

void PollenShiftButton::onPointerUp(const eng::PointerEventData& data) {
    if (!_interactable) return;
    _pointerUpPos = data.position;
    // The background goes back even when the press has turned into a drag; only the action depends
    // on the distance.
    MoveBackground(startPosition);
    // With the threshold at 5, a release 5 to the side and 4 up still counts as a tap, while one 5
    // up does not.
    const bool stayed = std::fabs(_pointerUpPos.x - _pointerDownPos.x) <= draggingThreshold &&
                        std::fabs(_pointerUpPos.y - _pointerDownPos.y) < draggingThreshold;
    if (stayed && OnButtonPress) OnButtonPress();
}

void PollenShiftButton::MoveBackground(eng::Vector2 to) {
    if (eng::Image* back = background.get()) back->sceneObject().transform().setLocalPosition({to.x, to.y, 0.0f});
}

}  // namespace VerrinGamePlatform::UI
