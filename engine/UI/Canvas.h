#pragma once
// The root of a tree of interface objects: how it is drawn (plain data here), its sorting, and the scale
// factor that turns screen pixels into its units (its CanvasScaler's, when the object has an enabled one).
// A root canvas re-lays the rectangles below it when the screen changes; it listens to the display only
// while enabled, holding itself by handle.
#include <cstdint>

#include "engine/Scene/Component.h"
#include "engine/Signals/Delegate.h"

namespace eng {

enum class CanvasRenderMode { Overlay, Camera, World };

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::Overlay;
    int sortingOrder = 0;
    bool overrideSorting = false;

    float scaleFactor() const;
    // Used when the object has no enabled CanvasScaler.
    void setScaleFactor(float scale);

    // No canvas above it.
    bool isRootCanvas() const;
    // The topmost canvas above it, or itself.
    Canvas& rootCanvas();

    // Re-lays the rectangles of this canvas's object and below.
    void refreshLayout();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float scaleFactor_ = 1.0f;
    Delegate<> displayHandler_;
};

}  // namespace eng
