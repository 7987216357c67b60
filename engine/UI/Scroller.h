#pragma once
// A scroll view as plain data: a content rectangle moved inside a viewport. The content's local position
// is the scroll (a vertical scroll down raises the content: local y from 0 at the top to the content's
// height less the viewport's at the bottom); the normalised position reads it as 1 at the top and 0 at
// the bottom (1 while the content fits). Whoever moves the content (a drag, a tween, a setter) is heard:
// after the frame's updates the scroller compares the position with the last one it saw and raises
// onValueChanged with the normalised position when it moved; the setters raise it at once. Headless,
// it has no inertia, so stopMovement only forgets the last position seen. Main thread only.
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"

namespace eng {

class UiRect;

class Scroller : public Component {
public:
    Ref<UiRect> content;
    // The visible area; the scroller's own rectangle when unset.
    Ref<UiRect> viewport;
    bool horizontal = false;
    bool vertical = true;

    // The normalised position (x, y) each time it changes.
    Multicast<Vector2> onValueChanged;

    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float value);
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void stopMovement();

protected:
    void onCreate() override;
    void onLateUpdate() override;

private:
    // The content's size less the viewport's on an axis (0 x, 1 y), at least 0.
    float range(int axis) const;
    Vector2 contentPosition() const;
    void notifyIfMoved();

    Vector2 lastPosition_;
};

}  // namespace eng
