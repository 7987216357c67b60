#pragma once
// Turns a horizontal drag inside a screen area into a step to the previous or the next page (the book and
// the calendar's date view use it). While its menu is active it reads, each frame, the one touch on a
// handheld or the primary mouse button on a desktop: a drag that starts strictly inside the bounds (four
// custom corners, else the bounds rectangle's place on the screen) raises the start, move and end events,
// and at its end, when it went further than a tenth of the shorter screen side and more across than up or
// down, OnDragComplete with -1 for a drag to the right and +1 for one to the left. A drag that started
// outside the bounds raises nothing. Main thread only.
#include <array>
#include <optional>

#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::UI {

class UISwipeController : public eng::Component {
public:
    enum class States { None = 0, Swiping = 1 };
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    using Corners = std::array<eng::Vector3, 4>;

    static constexpr float MINIMUM_DRAG_PERCENTAGE = 0.1f;

    float _minimumDragDistance = 0.0f;
    bool _isMobile = true;
    bool _menuActive = false;
    eng::Vector3 _initialTouchPosition;
    bool _validSwipeStart = false;
    std::optional<Corners> _bounds;
    eng::Ref<eng::UiRect> _boundsParent;

    States State() const { return _state; }
    void SetMenuActive(bool active);
    void SetCustomBounds(const Corners& corners) { _bounds = corners; }
    void SetBoundsParent(eng::UiRect& rectangle) { _boundsParent = rectangle; }

    eng::Multicast<int> OnDragComplete;
    eng::Multicast<eng::Vector3> OnSwipeStart;
    eng::Multicast<eng::Vector3> OnSwipeMove;
    eng::Multicast<> OnSwipeEnd;

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void StartSwipe(eng::Vector3 position);
    void MoveSwipe(eng::Vector3 position);
    void EndSwipe(eng::Vector3 position);
    bool InsideBounds(eng::Vector3 position) const;

    States _state = States::None;
};

}  // namespace VerrinGamePlatform::UI
