/*
 * Works out a rectangle in root-canvas units by recursion: a call first gets its parent's finished
 * rectangle and then places itself inside it, until a root canvas or a rectangle without a parent
 * ends the climb. The screen version multiplies that result by the root canvas's scale factor. No
 * result is kept, so asking again walks the parents again.
 */
#include "engine/UI/EventSystem/ScreenRects.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UiRect.h"

namespace eng {

Rect ScreenRects::canvasRectOf(const UiRect& rect) {
    if (Canvas* canvas = rect.sceneObject().getComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        const Vector2 size = rect.size();
        return Rect{0.0f, 0.0f, size.x, size.y};
    }
    // The size as UiRect::size() reckons it, within the parent's rect already walked: asking each level
    // for its size would walk up to the root again at every level.
    const Vector2 pivot = rect.pivot();
    Vector2 size = rect.sizeDelta();
    Vector2 pivotAt = rect.anchoredPosition();
    if (const UiRect* parent = rect.parentRect()) {
        const Rect outer = canvasRectOf(*parent);
        size = rect.sizeWithin({outer.width, outer.height});
        const Vector2 lo{outer.x + rect.anchorMin().x * outer.width,
                         outer.y + rect.anchorMin().y * outer.height};
        const Vector2 hi{outer.x + rect.anchorMax().x * outer.width,
                         outer.y + rect.anchorMax().y * outer.height};
        // The anchored position is measured from a point between the anchors, at the pivot's
        // fraction. In an 800 by 600 parent at 0, 0 with anchors and pivot at 0.5 that point is
        // 400, 300, so a 100 by 50 child with no offset starts at 350, 275.
        pivotAt = pivotAt + Vector2{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    }
    return Rect{pivotAt.x - pivot.x * size.x, pivotAt.y - pivot.y * size.y, size.x, size.y};
}

Rect ScreenRects::screenRectOf(const UiRect& rect) {
    const Rect r = canvasRectOf(rect);
    const float scale = rootScaleOf(rect.sceneObject());
    return Rect{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

float ScreenRects::rootScaleOf(const SceneObject& object) {
    Canvas* nearest = object.getComponentInParent<Canvas>();
    return nearest != nullptr ? nearest->rootCanvas().scaleFactor() : 1.0f;
}

}  // namespace eng
