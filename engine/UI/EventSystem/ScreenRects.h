#pragma once
// Where an interface rectangle is on the screen, in pixels from the lower-left corner: laid out through
// its parents' rectangles from its root canvas (which covers the screen) and scaled by that canvas's
// scale factor. The canvases are screen-space overlays; local scales are not applied. Plain functions.
#include "engine/UI/Rect.h"

namespace eng {

class SceneObject;
class UiRect;

class ScreenRects {
public:
    // In the root canvas's units, from its lower-left corner.
    static Rect canvasRectOf(const UiRect& rect);
    static Rect screenRectOf(const UiRect& rect);
    // The scale factor of the root canvas over an object (the topmost canvas at or above it); 1 without one.
    static float rootScaleOf(const SceneObject& object);
    static bool contains(const Rect& rect, float x, float y) {
        return x >= rect.x && x <= rect.xMax() && y >= rect.y && y <= rect.yMax();
    }
};

}  // namespace eng
