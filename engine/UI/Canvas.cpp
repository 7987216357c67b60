/*
 * Answers scale and nesting questions from components found on the canvas's object and its
 * parents, and passes layout requests to the UiRect beside it. The display listener added on
 * enable is removed through the stored delegate on disable.
 */
#include "engine/UI/Canvas.h"

#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Display.h"
#include "engine/UI/UiRect.h"

namespace eng {

float Canvas::scaleFactor() const {
    if (CanvasScaler* scaler = sceneObject().getComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->scaleFactor();
    return scaleFactor_;
}

void Canvas::setScaleFactor(float scale) {
    if (scale == scaleFactor_) return;
    scaleFactor_ = scale;
    refreshLayout();
}

bool Canvas::isRootCanvas() const {
    for (SceneObject* p = sceneObject().parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return false;
    return true;
}

Canvas& Canvas::rootCanvas() {
    Canvas* top = this;
    // No early exit: each canvas met replaces the last, so the one nearest the root wins.
    for (SceneObject* p = sceneObject().parent(); p; p = p->parent())
        if (Canvas* c = p->getComponent<Canvas>()) top = c;
    return *top;
}

void Canvas::refreshLayout() {
    if (UiRect* rect = sceneObject().getComponent<UiRect>()) rect->refreshLayout();
}

void Canvas::onEnable() {
    Ref<Canvas> self(this);
    displayHandler_ = display().changed.add([self] {
        // Being root is tested when the screen changes, as the object's parents may differ by
        // then.
        if (Canvas* canvas = self.get(); canvas && canvas->isRootCanvas()) canvas->refreshLayout();
    });
}

void Canvas::onDisable() {
    display().changed.remove(displayHandler_);
    displayHandler_ = nullptr;
}

}  // namespace eng
