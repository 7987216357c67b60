#pragma once
// A perspective camera on its scene object: it sits at the object's world position and looks along +z
// (the world is 2D at depth 0 and beyond; the camera's z is negative), with a vertical field of view in
// degrees, an aspect (the screen's width over height unless set) and a near plane. It draws to the whole
// screen (eng::display()). The conversions:
//   viewport: (0, 0) lower left to (1, 1) upper right, z the distance in front of the camera;
//   screen: the same in pixels.
// The main camera is the last enabled camera marked `isMain` on an active object. Main thread only.
#include <optional>

#include "engine/Maths/Ray.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"

namespace eng {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool isMain = true;

    // The screen's width over height unless set.
    float aspect() const;
    void setAspect(float value) { aspect_ = value; }
    void resetAspect() { aspect_.reset(); }

    Vector3 position() const;
    void setPosition(Vector3 world);

    // From the near plane through the screen point, away from the camera.
    Ray screenPointToRay(Vector2 screenPoint) const;
    Ray viewportPointToRay(Vector2 viewportPoint) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 screenToWorldPoint(Vector3 screen) const;
    Vector3 worldToScreenPoint(Vector3 world) const;
    Vector3 screenToViewportPoint(Vector3 screen) const;
    Vector3 viewportToScreenPoint(Vector3 viewport) const;

    // Whether the box (its centre in the world, half its width and height) lies at least partly in what
    // the camera sees: within its near and far planes at the box's depth, and within the view there.
    bool sees(Vector3 centre, Vector2 halfSize) const;
    // The same for the enabled cameras on active objects; false without one, as nothing is drawn then.
    // The cameras are read once a frame (at the frame's first question), so a camera moved since is
    // seen where it stood; one enabled or disabled counts at once.
    static bool anySees(Vector3 centre, Vector2 halfSize);
    // Whether any camera is enabled: without one nothing is on screen.
    static bool anyEnabled();
    // Raised when a camera is enabled while none was: what stops working out its looks without one
    // waits on it.
    static Multicast<>& onFirstEnabled();

    // The main camera now, or null.
    static Camera* main();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Half the view's height at distance 1.
    float halfHeightPerDistance() const;

    std::optional<float> aspect_;
};

}  // namespace eng
