#pragma once
// The device's screen as the game reads it: size in pixels, dots per inch, the safe area (the part not
// covered by notches and bars, in pixels from the lower-left corner), the orientation and which
// orientations it may rotate to. Plain data that tests and the app loop set; each setter that changes
// something raises `changed` (the canvases re-lay their rectangles on it). One per engine: eng::display().
// Main thread only.
#include "engine/Signals/Multicast.h"
#include "engine/UI/DisplayOrientation.h"
#include "engine/UI/Rect.h"

namespace eng {

class Display {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    float dpi() const { return dpi_; }
    // The whole screen unless set.
    Rect safeArea() const;
    DisplayOrientation orientation() const { return orientation_; }

    // The safe area stays as set; a safe area never set follows the screen.
    void setSize(int width, int height);
    void setDpi(float dpi);
    void setSafeArea(Rect area);
    void setOrientation(DisplayOrientation orientation);

    bool autoRotatePortrait = true;
    bool autoRotatePortraitUpsideDown = false;
    bool autoRotateLandscapeLeft = false;
    bool autoRotateLandscapeRight = false;

    Multicast<> changed;

private:
    int width_ = 1080;
    int height_ = 1920;
    float dpi_ = 420.0f;
    bool safeAreaSet_ = false;
    Rect safeArea_;
    DisplayOrientation orientation_ = DisplayOrientation::Portrait;
};

// The current engine's display.
Display& display();

}  // namespace eng
