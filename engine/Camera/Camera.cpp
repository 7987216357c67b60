/*
 * Converts points between world, viewport and screen for a camera looking along +z, and answers
 * what the enabled cameras can see. Both rest on one figure, half the view's height at distance 1,
 * scaled by depth and then by the aspect for the width. Enabling and disabling maintain a list in
 * the engine's state, which main() and the static questions read. The views taken from that list
 * are cached for one frame, and any change to the list discards them.
 */
#include "engine/Camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Display.h"

namespace eng {

namespace {
// What a camera sees, as the visibility questions of one frame take it.
struct CameraView {
    Vector3 at;
    float halfHeightPerDistance = 0.0f;
    float aspect = 1.0f;
    float nearClipPlane = 0.0f;
    float farClipPlane = 0.0f;
};

// The enabled cameras, in the order they were enabled, and their views of the frame they were read in.
struct EnabledCameras {
    // The order matters: main() searches from the back.
    std::vector<Ref<Camera>> list;
    std::vector<CameraView> views;
    // The frame the views are of; -1 when a camera came or went since.
    std::int64_t viewsFrame = -1;
    // Kept beside the list, so a listener can subscribe before any camera exists. The slot may
    // therefore be there with an empty list, which is why readers test for both.
    Multicast<> firstEnabled;
};

// The box is treated as flat, at its centre's depth. With a 60 degree field of view, aspect 2 and
// a depth of 10, the view's half height is about 5.77 and its half width 11.55, so a box of half
// width 1 is seen up to 12.55 to either side. Touching the edge counts.
bool viewSees(const CameraView& view, Vector3 centre, Vector2 halfSize) {
    const float depth = centre.z - view.at.z;
    if (depth < view.nearClipPlane || depth > view.farClipPlane) return false;
    const float halfHeight = view.halfHeightPerDistance * depth;
    const float halfWidth = halfHeight * view.aspect;
    return std::fabs(centre.x - view.at.x) <= halfWidth + halfSize.x &&
           std::fabs(centre.y - view.at.y) <= halfHeight + halfSize.y;
}

Vector2 screenSize() {
    const Display& d = display();
    return {static_cast<float>(d.width()), static_cast<float>(d.height())};
}
}  // namespace

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    const Vector2 size = screenSize();
    // A display without height gives a square view instead of a division by zero.
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

Vector3 Camera::position() const {
    return sceneObject().transform().position();
}

void Camera::setPosition(Vector3 world) {
    sceneObject().transform().setPosition(world);
}

float Camera::halfHeightPerDistance() const {
    // Dividing by 360 halves the angle and converts it to radians in one step: 60 degrees becomes
    // the tangent of 30, about 0.577, and 90 gives 1.
    const double radians = static_cast<double>(fieldOfView) * std::numbers::pi / 360.0;
    return static_cast<float>(std::tan(radians));
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    const float halfHeight = halfHeightPerDistance() * viewport.z;
    const float halfWidth = halfHeight * aspect();
    const Vector3 at = position();
    // Maps 0..1 onto -1..1 around the camera: 0.5 lands on its axis, 1 on the right or upper edge
    // at that distance.
    return {at.x + (viewport.x * 2.0f - 1.0f) * halfWidth, at.y + (viewport.y * 2.0f - 1.0f) * halfHeight,
            at.z + viewport.z};
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const Vector3 d = world - position();
    const float halfHeight = halfHeightPerDistance() * d.z;
    const float halfWidth = halfHeight * aspect();
    // At the camera's own depth the view has no size to divide by, so the point is reported at the
    // centre. Behind the camera both halves are negative and x and y come out mirrored, so check
    // that z is positive before using them.
    if (halfHeight == 0.0f || halfWidth == 0.0f) return {0.5f, 0.5f, d.z};
    return {(d.x / halfWidth + 1.0f) * 0.5f, (d.y / halfHeight + 1.0f) * 0.5f, d.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
    const Vector2 size = screenSize();
    return {size.x > 0.0f ? screen.x / size.x : 0.0f, size.y > 0.0f ? screen.y / size.y : 0.0f, screen.z};
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
    const Vector2 size = screenSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Ray Camera::viewportPointToRay(Vector2 viewportPoint) const {
    // The direction is taken from the camera to this point, so nearClipPlane must not be 0, or the
    // two would coincide.
    const Vector3 onNear = viewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane});
    return Ray(onNear, onNear - position());
}

Ray Camera::screenPointToRay(Vector2 screenPoint) const {
    const Vector3 v = screenToViewportPoint({screenPoint.x, screenPoint.y, 0.0f});
    return viewportPointToRay({v.x, v.y});
}

bool Camera::sees(Vector3 centre, Vector2 halfSize) const {
    // Reads the camera as it is now, so after a move it can differ from anySees, which uses the
    // frame's cached views. It does not ask whether the camera is enabled.
    return viewSees({position(), halfHeightPerDistance(), aspect(), nearClipPlane, farClipPlane}, centre,
                    halfSize);
}

bool Camera::anyEnabled() {
    const auto* cameras = engine().state().find<EnabledCameras>();
    return cameras != nullptr && !cameras->list.empty();
}

bool Camera::anySees(Vector3 centre, Vector2 halfSize) {
    auto* cameras = engine().state().find<EnabledCameras>();
    if (cameras == nullptr || cameras->list.empty()) return false;
    // Every skeleton asks each frame: the cameras' places and lenses are read once for all of them.
    const std::int64_t frame = engine().time().frameCount;
    if (cameras->viewsFrame != frame) {
        cameras->views.clear();
        for (const Ref<Camera>& ref : cameras->list) {
            const Camera* camera = ref.get();
            // Listed cameras may be gone, inactive or about to be destroyed; these add no view.
            if (camera == nullptr || !camera->isActiveAndEnabled() || camera->isPendingDestroy()) continue;
            cameras->views.push_back({camera->position(), camera->halfHeightPerDistance(), camera->aspect(),
                                      camera->nearClipPlane, camera->farClipPlane});
        }
        cameras->viewsFrame = frame;
    }
    for (const CameraView& view : cameras->views)
        if (viewSees(view, centre, halfSize)) return true;
    return false;
}

void Camera::onEnable() {
    auto& cameras = engine().state().get<EnabledCameras>();
    const bool first = cameras.list.empty();
    cameras.list.emplace_back(this);
    cameras.viewsFrame = -1;
    // Raised last, so that listeners already find anyEnabled() true.
    if (first) cameras.firstEnabled.invoke();
}

Multicast<>& Camera::onFirstEnabled() {
    return engine().state().get<EnabledCameras>().firstEnabled;
}

void Camera::onDisable() {
    auto& cameras = engine().state().get<EnabledCameras>();
    // Entries whose camera no longer exists are swept out along with this one.
    std::erase_if(cameras.list, [this](const Ref<Camera>& c) { return c.isMissing() || c.get() == this; });
    cameras.viewsFrame = -1;
}

Camera* Camera::main() {
    auto* cameras = engine().state().find<EnabledCameras>();
    if (!cameras) return nullptr;
    // The latest enabled comes first: of two main cameras the second wins, and when it is disabled
    // the first takes over again. A camera is also passed over when only its object is about to be
    // destroyed.
    for (auto it = cameras->list.rbegin(); it != cameras->list.rend(); ++it) {
        Camera* camera = it->get();
        if (camera && camera->isMain && camera->isActiveAndEnabled() && !camera->isPendingDestroy() &&
            !camera->sceneObject().isPendingDestroy())
            return camera;
    }
    return nullptr;
}

}  // namespace eng
