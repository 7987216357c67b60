/*
 * Builds one item place and switches it between open and served. SetCompleted sets the icon's
 * alpha, the tick and the button together, while HandleItemFilled plays the burst and the rays
 * separately, so a place can be marked served without the effect. A tap leaves through
 * OnOrderItemPressed with itemIndex. The timed fades are routines of a component, and onDisable
 * stops them and puts the effects back to their resting state.
 */
#include "platform/UI/MiniEventOrderItemDisplay.h"

#include <tuple>
#include <utility>

#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiBuilder.h"
#include "platform/Particles/UIParticles.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::UI {

using Utilities::CoroutineUtils;

namespace {

void SetAlpha(const eng::Ref<eng::Image>& image, float alpha) {
    if (eng::Image* found = image.get()) found->color.a = alpha;
}

}  // namespace

void MiniEventOrderItemDisplay::FlashRays(eng::Component& owner, const eng::Ref<eng::Image>& rays) {
    if (rays.get() == nullptr) return;
    owner.startRoutine(CoroutineUtils::FadeImage(rays, 0.5f, 1.0f));
    // The handle is captured by copy because the reference parameter may be gone when the delay
    // ends.
    owner.startRoutine(CoroutineUtils::DelayAction(1.0f, [&owner, rays] {
        // The delay is the owner's own routine, so the owner is alive when it ends.
        owner.startRoutine(CoroutineUtils::FadeImage(rays, 0.5f, 0.0f));
    }));
}

bool MiniEventOrderItemDisplay::ReplayBurst(const eng::Ref<Particles::UIParticles>& burst) {
    Particles::UIParticles* particles = burst.get();
    if (particles == nullptr) return false;
    particles->sceneObject().setActive(false);
    particles->Initialise(eng::Vector3{}, false, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    particles->sceneObject().setActive(true);
    return true;
}

MiniEventOrderItemDisplay& MiniEventOrderItemDisplay::Build(eng::SceneObject& parent, const std::string& name,
                                                            eng::Vector2 anchor) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, {90.0f, 90.0f});
    auto& display = object.addComponent<MiniEventOrderItemDisplay>();
    // This transparent image keeps its default raycastTarget, while the other images made here
    // switch theirs off.
    object.addComponent<eng::Image>().color = eng::Color{1.0f, 1.0f, 1.0f, 0.0f};
    auto& button = object.addComponent<eng::Button>();
    button.onClick.add(eng::bind(&display, &MiniEventOrderItemDisplay::OnItemTapped));
    // The button stays closed until SetCompleted(true) opens it.
    button.interactable = false;
    display._button = button;
    eng::SceneObject& rays = eng::UiBuilder::makeRect(object, "Rays", {0.5f, 0.5f}, {140.0f, 140.0f});
    auto& raysImage = rays.addComponent<eng::Image>();
    raysImage.color.a = 0.0f;
    raysImage.raycastTarget = false;
    display._rays = raysImage;
    // Each tuple carries the address of a member handle, so one loop body makes both images and
    // fills both handles, the shadow before the icon.
    for (auto [held, label, offset] : {std::tuple{&display._shadow, "Shadow", eng::Vector2{0.55f, 0.45f}},
                                       std::tuple{&display._icon, "Icon", eng::Vector2{0.5f, 0.5f}}}) {
        auto& image =
            eng::UiBuilder::makeRect(object, label, offset, {80.0f, 80.0f}).addComponent<eng::Image>();
        image.raycastTarget = false;
        *held = image;
    }
    display._tick = eng::UiBuilder::makeRect(object, "Tick", {0.8f, 0.2f}, {36.0f, 36.0f});
    display._tick->addComponent<eng::Image>().raycastTarget = false;
    display._tick->setActive(false);
    eng::SceneObject& burst = eng::UiBuilder::makeRect(object, "Particles", {0.5f, 0.5f}, {0.0f, 0.0f});
    display._uiParticles = burst.addComponent<Particles::UIParticles>();
    burst.setActive(false);
    return display;
}

// The shadow takes a copy before the icon takes the pointer by move; in the other order the shadow
// would get an empty one.
void MiniEventOrderItemDisplay::SetIcon(std::shared_ptr<eng::Sprite> sprite) {
    if (eng::Image* shadow = _shadow.get()) shadow->sprite = sprite;
    if (eng::Image* icon = _icon.get()) icon->sprite = std::move(sprite);
}

void MiniEventOrderItemDisplay::SetCompleted(bool completed) {
    _completed = completed;
    SetAlpha(_icon, completed ? _CompletedAlpha : 1.0f);
    if (eng::SceneObject* tick = _tick.get()) tick->setActive(completed);
    if (eng::Button* button = _button.get()) button->interactable = completed;
}

// _completed, the tick and the dimming stay as they are, and a later SetCompleted(true) opens the
// button again.
void MiniEventOrderItemDisplay::DisableRefundButton() {
    if (eng::Button* button = _button.get()) button->interactable = false;
}

void MiniEventOrderItemDisplay::HandleItemFilled() {
    // The count goes up even when there is no burst or rays to play.
    ++_filledEffects;
    ReplayBurst(_uiParticles);
    FlashRays(*this, _rays);
}

void MiniEventOrderItemDisplay::OnItemTapped() {
    OnOrderItemPressed(itemIndex);
}

void MiniEventOrderItemDisplay::onDisable() {
    // Stopping the routines also drops a pending fade-out, so the rays are set to zero by hand
    // below or they would stay lit.
    stopAllRoutines();
    if (Particles::UIParticles* particles = _uiParticles.get()) particles->sceneObject().setActive(false);
    SetAlpha(_rays, 0.0f);
}

}  // namespace VerrinGamePlatform::UI
