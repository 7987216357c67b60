/*
 * Converts between a rectangle's size, pivot and position and the offsets of its corners from its
 * anchors, and stretches rectangles across their parent. The expand methods work out anchors and
 * offsets and end in one helper that applies both. Methods that return a rectangle return the one
 * passed in, so calls can be chained.
 */
#include "extensions/Extensions/RectTransformPositionExtensions.h"

#include "engine/UI/UiRect.h"

namespace Quorrel::Extensions {

namespace {
eng::UiRect& stretch(eng::UiRect& rect, eng::Vector2 anchorMin, eng::Vector2 anchorMax,
                     eng::Vector2 offsetMin, eng::Vector2 offsetMax) {
    rect.setAnchors(anchorMin, anchorMax);
    // This overwrites size and position, so their earlier values do not matter; the pivot is left
    // as it was.
    RectTransformPositionExtensions::SetOffsets(rect, offsetMin, offsetMax);
    return rect;
}
}  // namespace

eng::Vector2 RectTransformPositionExtensions::OffsetMin(const eng::UiRect& rectTransform) {
    const eng::Vector2 size = rectTransform.sizeDelta();
    const eng::Vector2 pivot = rectTransform.pivot();
    const eng::Vector2 position = rectTransform.anchoredPosition();
    // Size 100, pivot 0.25 and position 10 put the low edge at 10 - 25 = -15; OffsetMax puts the
    // high edge at 10 + 75 = 85.
    return {position.x - size.x * pivot.x, position.y - size.y * pivot.y};
}

eng::Vector2 RectTransformPositionExtensions::OffsetMax(const eng::UiRect& rectTransform) {
    const eng::Vector2 size = rectTransform.sizeDelta();
    const eng::Vector2 pivot = rectTransform.pivot();
    const eng::Vector2 position = rectTransform.anchoredPosition();
    return {position.x + size.x * (1.0f - pivot.x), position.y + size.y * (1.0f - pivot.y)};
}

void RectTransformPositionExtensions::SetOffsets(eng::UiRect& rectTransform, eng::Vector2 offsetMin,
                                                 eng::Vector2 offsetMax) {
    const eng::Vector2 size{offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y};
    const eng::Vector2 pivot = rectTransform.pivot();
    rectTransform.setSizeDelta(size);
    // Inverse of OffsetMin and OffsetMax for the current pivot: offsets -15 and 85 with pivot 0.25
    // give size 100 and position -15 + 25 = 10.
    rectTransform.setAnchoredPosition({offsetMin.x + size.x * pivot.x, offsetMin.y + size.y * pivot.y});
}

eng::UiRect& RectTransformPositionExtensions::SetPivot(eng::UiRect& rectTransform, float x, float y) {
    rectTransform.setAnchoredPosition({x, y});
    return rectTransform;
}

eng::UiRect& RectTransformPositionExtensions::ExpandRectFull(eng::UiRect& rectTransform, float bottom,
                                                             float left, float top, float right) {
    // The upper offset counts upward from the parent's top edge, so top is negated: 20 puts the
    // edge 20 below it. The right value is passed unchanged, so a negative one moves that edge
    // inward.
    return stretch(rectTransform, {0, 0}, {1, 1}, {left, bottom}, {right, -top});
}

eng::UiRect& RectTransformPositionExtensions::ExpandRectFull(eng::UiRect& rectTransform) {
    return ExpandRectFull(rectTransform, 0, 0, 0, 0);
}

eng::UiRect& RectTransformPositionExtensions::ExpandRectTop(eng::UiRect& rectTransform, float left, float top,
                                                            float right, float height) {
    // Both anchors lie on the parent's top edge, so the offsets alone set the height: top 10 and
    // height 30 give y offsets -40 and -10.
    return stretch(rectTransform, {0, 1}, {1, 1}, {left, -top - height}, {right, -top});
}

eng::UiRect& RectTransformPositionExtensions::ExpandRectBottom(eng::UiRect& rectTransform, float left,
                                                               float height, float right) {
    return stretch(rectTransform, {0, 1}, {1, 1}, {left, -height}, {right, 0});
}

eng::UiRect& RectTransformPositionExtensions::ExpandRectMiddle(eng::UiRect& rectTransform, float left,
                                                               float right) {
    // Both offsets must be read before stretch rewrites size and position. Passing them back keeps
    // the vertical size and position values, now measured from the parent's half-height line.
    const float lowerY = OffsetMin(rectTransform).y;
    const float upperY = OffsetMax(rectTransform).y;
    return stretch(rectTransform, {0, 0.5f}, {1, 0.5f}, {left, lowerY}, {right, upperY});
}

}  // namespace Quorrel::Extensions
