#pragma once
// The rectangle of an interface object, laid out in its parent's rectangle: anchors (fractions of the
// parent's size), pivot, anchored position and size delta, as plain data. Its size is the parent's size
// between the anchors plus the size delta; a root canvas's rectangle is the screen divided by the canvas's
// scale factor; without a parent rectangle it is the size delta. Sizes are computed when read.
//
// `sizeChanged` is raised, within the call that caused it, when a change of this rectangle, an ancestor's
// or the screen (through the root canvas) changes this rectangle's size; children follow their parent.
#include "engine/Maths/Vector2.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"
#include "engine/UI/Rect.h"

namespace eng {

class UiRect : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vector2 value);
    void setAnchorMax(Vector2 value);
    void setAnchors(Vector2 min, Vector2 max);
    void setPivot(Vector2 value) { pivot_ = value; }
    void setAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
    void setSizeDelta(Vector2 value);

    // Width and height as laid out now.
    Vector2 size() const;
    // Width and height inside a parent rectangle of that size: its size between the anchors plus the
    // size delta.
    Vector2 sizeWithin(Vector2 outer) const {
        return {outer.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                outer.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    // In its own space: the lower-left corner at minus pivot times size.
    Rect rect() const;
    // The nearest rectangle above it, or null.
    UiRect* parentRect() const;

    // Compares the size with the last one seen, raises sizeChanged when it differs, then does the same
    // for the rectangles below it.
    void refreshLayout();

    Multicast<> sizeChanged;

protected:
    void onCreate() override;

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 lastSize_;
};

}  // namespace eng
