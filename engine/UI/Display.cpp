/*
 * Setters store the new value first and then raise the event, so listeners read the new state;
 * repeating the last value set raises nothing.
 */
#include "engine/UI/Display.h"

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace eng {

Rect Display::safeArea() const {
    if (safeAreaSet_) return safeArea_;
    return Rect{0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)};
}

void Display::setSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    changed();
}

void Display::setDpi(float dpi) {
    if (dpi == dpi_) return;
    dpi_ = dpi;
    changed();
}

void Display::setSafeArea(Rect area) {
    // The first call counts as a change even when the area equals the default, since it stops the
    // safe area following the screen.
    if (safeAreaSet_ && area == safeArea_) return;
    safeAreaSet_ = true;
    safeArea_ = area;
    changed();
}

void Display::setOrientation(DisplayOrientation orientation) {
    if (orientation == orientation_) return;
    orientation_ = orientation;
    changed();
}

Display& display() {
    return engine().state().get<Display>();
}

}  // namespace eng
