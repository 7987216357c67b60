#include "engine/UI/EventSystem/ScreenRects.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UiRect.h"

namespace eng {

Rect ScreenRects::canvasRectOf(const UiRect& rect) {
    const Vector2 size = rect.size();
    const Vector2 pivot = rect.pivot();
    if (Canvas* canvas = rect.sceneObject().getComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return Rect{0.0f, 0.0f, size.x, size.y};
    Vector2 pivotAt = rect.anchoredPosition();
    if (const UiRect* parent = rect.parentRect()) {
        const Rect outer = canvasRectOf(*parent);
        const Vector2 lo{outer.x + rect.anchorMin().x * outer.width,
                         outer.y + rect.anchorMin().y * outer.height};
        const Vector2 hi{outer.x + rect.anchorMax().x * outer.width,
                         outer.y + rect.anchorMax().y * outer.height};
        pivotAt = pivotAt + Vector2{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    }
    return Rect{pivotAt.x - pivot.x * size.x, pivotAt.y - pivot.y * size.y, size.x, size.y};
}

Rect ScreenRects::screenRectOf(const UiRect& rect) {
    const Rect r = canvasRectOf(rect);
    float scale = 1.0f;
    for (const SceneObject* o = &rect.sceneObject(); o; o = o->parent())
        if (const Canvas* canvas = o->getComponent<Canvas>(); canvas && canvas->isRootCanvas())
            scale = canvas->scaleFactor();
    return Rect{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

}  // namespace eng
