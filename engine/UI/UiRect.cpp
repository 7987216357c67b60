/*
 * Computes rectangle sizes on demand by climbing to the nearest rectangle above, and spreads size
 * changes downwards. A setter that affects the size calls refreshLayout, which compares with the
 * last size seen, raises the event and goes on to the rectangles below.
 */
#include "engine/UI/UiRect.h"

#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"

namespace eng {

namespace {
// Objects without a rectangle are looked through, just as parentRect skips them going up. The
// descent stops at the first rectangle on each branch, since its own refreshLayout continues from
// there.
void refreshBelow(SceneObject& object) {
    for (auto& child : object.children()) {
        if (UiRect* rect = child->getComponent<UiRect>())
            rect->refreshLayout();
        else
            refreshBelow(*child);
    }
}
}  // namespace

void UiRect::onCreate() {
    // Records the starting size, so that a later refresh raises the event only for a real change.
    lastSize_ = size();
}

void UiRect::setAnchorMin(Vector2 value) {
    setAnchors(value, anchorMax_);
}

void UiRect::setAnchorMax(Vector2 value) {
    setAnchors(anchorMin_, value);
}

void UiRect::setAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    refreshLayout();
}

void UiRect::setSizeDelta(Vector2 value) {
    if (value == sizeDelta_) return;
    sizeDelta_ = value;
    refreshLayout();
}

UiRect* UiRect::parentRect() const {
    for (SceneObject* p = sceneObject().parent(); p; p = p->parent())
        if (UiRect* rect = p->getComponent<UiRect>()) return rect;
    return nullptr;
}

Vector2 UiRect::size() const {
    // A root canvas ignores its anchors and size delta: a 1920 by 1080 display at scale 2 gives
    // 960 by 540. With a scale of 0 or less it falls back to the rules below.
    if (Canvas* canvas = sceneObject().getComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        const float scale = canvas->scaleFactor();
        if (scale > 0.0f)
            return {static_cast<float>(display().width()) / scale,
                    static_cast<float>(display().height()) / scale};
    }
    const UiRect* parent = parentRect();
    if (!parent) return sizeDelta_;
    return sizeWithin(parent->size());
}

Rect UiRect::rect() const {
    const Vector2 s = size();
    return Rect{-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void UiRect::refreshLayout() {
    // A handler may destroy this object: hold it by handle across the fire.
    Ref<UiRect> self(this);
    const Vector2 now = size();
    if (!(now == lastSize_)) {
        // Stored before the event, so a handler that causes another refresh does not raise it
        // again for the same size.
        lastSize_ = now;
        sizeChanged();
    }
    // Runs even when this size is unchanged, as each rectangle below compares for itself.
    if (UiRect* still = self.get(); still && !still->isPendingDestroy()) refreshBelow(still->sceneObject());
}

}  // namespace eng
