/*
 * Turns a one-finger touch or a left-button drag into swipe callbacks and a page step. Each update
 * feeds the pointer to StartSwipe, MoveSwipe or EndSwipe, which share the start position and the
 * flag telling whether the drag began inside the bounds. Nothing is read while the menu is
 * inactive.
 */
#include "platform/UI/UISwipeController.h"

#include <algorithm>
#include <cmath>

#include "engine/Input/Input.h"
#include "engine/UI/Display.h"
#include "engine/UI/EventSystem/ScreenRects.h"

namespace VerrinGamePlatform::UI {

namespace {

float Distance(eng::Vector3 a, eng::Vector3 b) {
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return std::sqrt(x * x + y * y + z * z);
}

}  // namespace

void UISwipeController::onCreate() {
    const eng::Display& screen = eng::display();
    // The shorter side is used, so the threshold is the same in portrait and landscape. It is
    // worked out once, at creation.
    _minimumDragDistance = static_cast<float>(std::min(screen.width(), screen.height())) * MINIMUM_DRAG_PERCENTAGE;
    _isMobile = !eng::input().isDesktop();
    setTicks(eng::TickUpdate);
}

void UISwipeController::SetMenuActive(bool active) {
    // Closing the menu in mid-swipe still reports the end, so each OnSwipeStart gets its
    // OnSwipeEnd, but no page is turned. Clearing the flag keeps a later release from reporting it
    // again.
    if (!active && _validSwipeStart) {
        OnSwipeEnd();
        _validSwipeStart = false;
    }
    _menuActive = active;
}

void UISwipeController::onUpdate() {
    if (!_menuActive) return;
    const eng::Input& input = eng::input();
    if (_isMobile) {
        if (input.touchCount() != 1) return;
        const eng::Touch& touch = input.touch(0);
        const eng::Vector3 position{touch.position.x, touch.position.y, 0.0f};
        switch (touch.phase) {
            case eng::TouchPhase::Began: StartSwipe(position); break;
            case eng::TouchPhase::Moved: MoveSwipe(position); break;
            case eng::TouchPhase::Ended:
            case eng::TouchPhase::Canceled: EndSwipe(position); break;
            case eng::TouchPhase::Stationary: break;
        }
        return;
    }
    const eng::Vector3 mouse{input.mousePosition().x, input.mousePosition().y, 0.0f};
    // The press is tested before the held state, so a frame in which both are true starts a swipe
    // and does not move an old one.
    if (input.mouseButtonDown(0))
        StartSwipe(mouse);
    else if (input.mouseButton(0))
        MoveSwipe(mouse);
    else if (input.mouseButtonUp(0))
        EndSwipe(mouse);
}

void UISwipeController::StartSwipe(eng::Vector3 position) {
    _initialTouchPosition = position;
    _validSwipeStart = InsideBounds(position);
    if (_validSwipeStart) OnSwipeStart(position);
}

void UISwipeController::MoveSwipe(eng::Vector3 position) {
    // Once past the threshold the state stays Swiping, even if the pointer comes back, until
    // EndSwipe resets it.
    if (Distance(position, _initialTouchPosition) > _minimumDragDistance) _state = States::Swiping;
    if (_validSwipeStart) OnSwipeMove(position);
}

void UISwipeController::EndSwipe(eng::Vector3 position) {
    // Only a drag that began inside the bounds turns a page: one that began elsewhere (on another part
    // of the menu) is no swipe of this area.
    if (_validSwipeStart) {
        OnSwipeEnd();
        const float across = std::fabs(position.x - _initialTouchPosition.x);
        const float upOrDown = std::fabs(position.y - _initialTouchPosition.y);
        // The drag must be long enough and more sideways than upright. From (800, 400) to (300,
        // 450) it goes 500 across and 50 up, so if 502 is over the threshold the step is 1; the
        // same drag to the right gives -1.
        if (Distance(position, _initialTouchPosition) > _minimumDragDistance && across > upOrDown)
            OnDragComplete(_initialTouchPosition.x < position.x ? -1 : 1);
    }
    _state = States::None;
    _validSwipeStart = false;
}

bool UISwipeController::InsideBounds(eng::Vector3 position) const {
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    // Explicit corners win over the parent rectangle; with neither, no swipe can start.
    if (_bounds) {
        const Corners& corners = *_bounds;
        left = corners[0].x;
        bottom = corners[0].y;
        top = corners[1].y;
        right = corners[2].x;
    } else if (const eng::UiRect* rect = _boundsParent.get()) {
        const eng::Rect onScreen = eng::ScreenRects::screenRectOf(*rect);
        left = onScreen.x;
        bottom = onScreen.y;
        right = onScreen.xMax();
        top = onScreen.yMax();
    } else {
        return false;
    }
    // The comparisons are strict, so a point on the edge is outside and an empty area holds no
    // point.
    return position.x > left && position.x < right && position.y > bottom && position.y < top;
}

}  // namespace VerrinGamePlatform::UI
