/*
 * Climbs from a widget to the top of its parent chain and works on that root: AttachUpright builds
 * on Attach, which builds on TopmostRoot.
 */
#include "platform/UI/WorldWidgets.h"

#include <cmath>

#include "engine/Maths/Quaternion.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

eng::SceneObject& WorldWidgets::TopmostRoot(eng::SceneObject& widget) {
    eng::SceneObject* root = &widget;
    while (root->parent() != nullptr) root = root->parent();
    return *root;
}

eng::SceneObject& WorldWidgets::Attach(eng::SceneObject& widget, eng::SceneObject& parent) {
    eng::SceneObject& root = TopmostRoot(widget);
    // Expects a widget not yet hung: once attached, the climb passes through the parent to the top
    // of its tree.
    root.setParent(&parent);
    return root;
}

eng::SceneObject& WorldWidgets::AttachUpright(eng::SceneObject& widget, eng::SceneObject& parent) {
    eng::SceneObject& root = Attach(widget, parent);
    root.transform().setLocalRotation(parent.transform().localRotation().inverse());
    return root;
}

float WorldWidgets::ZDegrees(const eng::SceneObject& object) {
    const eng::Quaternion q = object.transform().localRotation();
    // The z angle of the rotation taken in z, x, y order, as the engine's Euler angles read it.
    const float radians = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    float degrees = radians / eng::Quaternion::kDegToRad;
    // atan2 answers -180 to 180, so -90 becomes 270.
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees;
}

}  // namespace VerrinGamePlatform::UI
