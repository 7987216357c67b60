/*
 * Runs a countdown in each frame's update and flips one shown flag when it runs out or when a
 * touch arrives. Both changes take the same path: ResetHUDContainerPositions stops running slides
 * and snaps the containers to the starting end, then StartSlideRoutines moves them to the other
 * end. That order matters, because a slide measures its target from wherever its container stands
 * when it begins. The slots hold the shared state: home, direction and the handle of a running
 * slide.
 */
#include "platform/UI/GameHUDHider.h"

#include <algorithm>

#include "engine/Input/Input.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/RoutineRunner.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

namespace {

eng::Vector3 Anchored(const eng::UiRect& rect) {
    const eng::Vector2 at = rect.anchoredPosition();
    return {at.x, at.y, 0.0f};
}

void Place(eng::UiRect& rect, eng::Vector3 at) {
    rect.setAnchoredPosition({at.x, at.y});
}

}  // namespace

void GameHUDHider::onStart() {
    _isMobile = !eng::input().isDesktop();
    InitialiseHudHiding();
    setTicks(eng::TickUpdate);
}

void GameHUDHider::InitialiseHudHiding() {
    _hudShowing = true;
    _hideHudTimer = hideHUDInactivityDelay;
    // An unset container keeps a zero home, which is never used because the reset skips it.
    for (Slot& slot : _slots)
        if (const eng::UiRect* rect = (this->*slot.container).get()) slot.originalPosition = Anchored(*rect);
}

void GameHUDHider::onUpdate() {
    // Input comes before the countdown, so a touch in the very frame the timer would run out
    // refills it first and the HUD stays.
    CheckInput();
    if (_hideHudTimer <= 0.0f) return;
    _hideHudTimer -= eng::engine().time().delta;
    // Once at the frame the timer runs out: a layer showing then leaves the HUD up until the next touch.
    if (_hideHudTimer <= 0.0f) HandleHideHUDTimerUp();
}

void GameHUDHider::CheckInput() {
    const eng::Input& input = eng::input();
    const bool touched = _isMobile ? input.touchCount() > 0 : input.mouseButtonDown(0);
    if (touched) HandleTouchDetected();
}

void GameHUDHider::HandleTouchDetected() {
    // Refilled even while the HUD is showing, so each touch restarts the full delay.
    _hideHudTimer = hideHUDInactivityDelay;
    if (_hudShowing) return;
    _hudShowing = true;
    ResetHUDContainerPositions(false);
    StartSlideRoutines(true);
}

void GameHUDHider::HandleHideHUDTimerUp() {
    // Without an interface layer, nothing counts as open and the HUD may hide.
    const bool nothingOpen = _staticInterfaceLayer == nullptr || _staticInterfaceLayer->NoLayerShowing();
    if (!nothingOpen || !_hudShowing) return;
    _hudShowing = false;
    ResetHUDContainerPositions(true);
    StartSlideRoutines(false);
}

// The flag says where the containers stand now, not where they are going: true puts them home
// ahead of a slide out, false puts them off screen ahead of a slide in.
void GameHUDHider::ResetHUDContainerPositions(bool show) {
    for (Slot& slot : _slots) {
        // All slides stop before any container is moved, or a running one would overwrite the new
        // position at its next step. The handle is cleared here because a stopped slide never
        // reaches its end callback.
        if (slot.routine.valid()) stopRoutine(slot.routine);
        slot.routine = {};
    }
    for (const Slot& slot : _slots) {
        eng::UiRect* rect = (this->*slot.container).get();
        if (rect == nullptr) continue;
        Place(*rect, show ? slot.originalPosition
                          : Moved(slot.originalPosition, slot.direction, 1.0f));
    }
}

void GameHUDHider::StartSlideRoutines(bool slideIn) {
    for (Slot& slot : _slots) {
        // The slot is this component's own, which the routine cannot outlive. A slide that ends in its
        // first step has ended before its handle could be stored, so only a running one is kept.
        Slot* held = &slot;
        const eng::RoutineHandle handle = startRoutine(
            SlideHUDComponent(this->*slot.container, slideIn, slot.direction, [held] { held->routine = {}; }));
        slot.routine = eng::engine().routines().isRunning(handle) ? handle : eng::RoutineHandle{};
    }
}

eng::Vector3 GameHUDHider::GetHUDEndPosition(bool slideIn, HUDDirection hudDirection,
                                            eng::Vector3 currentPosition) const {
    // Sliding in reverses the outward move. With the default distance of 500, a Right container
    // with home x = 20 waits at 520, and 520 - 500 brings it back to 20.
    return Moved(currentPosition, hudDirection, slideIn ? -1.0f : 1.0f);
}

bool GameHUDHider::Sliding() const {
    return std::any_of(std::begin(_slots), std::end(_slots), [](const Slot& slot) { return slot.routine.valid(); });
}

eng::Vector3 GameHUDHider::Moved(eng::Vector3 from, HUDDirection direction, float sign) const {
    const float distance = OFF_SCREEN_POSITION_CONSTANT * sign;
    switch (direction) {
        case HUDDirection::Up: return {from.x, from.y + distance, 0.0f};
        case HUDDirection::Left: return {from.x - distance, from.y, 0.0f};
        case HUDDirection::Down: return {from.x, from.y - distance, 0.0f};
        case HUDDirection::Right: return {from.x + distance, from.y, 0.0f};
    }
    return {from.x, from.y, 0.0f};
}

eng::Routine GameHUDHider::SlideHUDComponent(eng::Ref<eng::UiRect> hudComponent, bool slideIn,
                                             HUDDirection hudDirection, std::function<void()> onEnd) {
    eng::UiRect* rect = hudComponent.get();
    if (rect == nullptr) {
        // An unset container still reports its end, so its slot does not look busy.
        if (onEnd) onEnd();
        co_return;
    }
    const eng::Vector3 start = Anchored(*rect);
    const eng::Vector3 end = GetHUDEndPosition(slideIn, hudDirection, start);
    float elapsed = 0.0f;
    while (elapsed < TRANSITION_DURATION) {
        elapsed += eng::engine().time().delta;
        const float t = elapsed / TRANSITION_DURATION;
        // The fourth power starts slowly: halfway through, t = 0.5 gives 0.0625, about 31 of 500
        // units. The last step usually overshoots t = 1, and the clamp makes it land exactly on
        // the end.
        const float a = std::clamp(t * t * t * t, 0.0f, 1.0f);
        // Looked up again at each step, since the container may be destroyed between frames.
        if (eng::UiRect* moving = hudComponent.get()) Place(*moving, start + (end - start) * a);
        co_yield nullptr;
    }
    if (onEnd) onEnd();
}

}  // namespace VerrinGamePlatform::UI
