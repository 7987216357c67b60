#pragma once
// This frame's input as the game reads it: the touches, the mouse buttons (held, pressed this frame,
// released this frame), the mouse position, the "Mouse X" and "Mouse Y" axes, the wheel, the back key,
// and whether the device is a desktop (the mouse) or a handheld (touches, the default). The frame
// loop's input step takes the next frame of the script (see InputScript) into it; between two steps it
// does not change. One per engine: eng::input(). Main thread only.
#include <array>
#include <string_view>
#include <vector>

#include "engine/Input/DeviceType.h"
#include "engine/Input/InputScript.h"
#include "engine/Input/Touch.h"
#include "engine/Maths/Vector2.h"

namespace eng {

class Input {
public:
    static constexpr float MouseAxisPerPixel = 0.1f;

    InputScript& script() { return script_; }

    DeviceType deviceType() const { return deviceType_; }
    void setDeviceType(DeviceType type) { deviceType_ = type; }
    bool isDesktop() const { return deviceType_ == DeviceType::Desktop; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Raises std::out_of_range beyond touchCount().
    const Touch& touch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }

    // Button 0 is the left one; other numbers read as not held.
    bool mouseButton(int button) const;
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mousePosition_; }
    // "Mouse X" or "Mouse Y"; any other name reads 0.
    float axis(std::string_view name) const;
    Vector2 mouseScrollDelta() const { return scroll_; }
    // A key or a mouse button is held.
    bool anyKey() const;
    // The back key (Escape) went down in this frame.
    bool backPressed() const { return back_; }

    // The frame loop's input step: the next scripted frame becomes this frame's input.
    void advanceFrame();

private:
    InputScript script_;
    DeviceType deviceType_ = DeviceType::Handheld;
    std::vector<Touch> touches_;
    std::array<bool, 3> held_{};
    std::array<bool, 3> heldBefore_{};
    Vector2 mousePosition_;
    Vector2 axes_;
    Vector2 scroll_;
    bool back_ = false;
    bool keyHeld_ = false;
};

// The current engine's input.
Input& input();

}  // namespace eng
