#pragma once
// Where a scene object is: its position, rotation and scale in its parent's space, and the same in the
// world through the parents. Held by value in its SceneObject, so it lives and goes with it. Reparenting
// keeps the local values. Main thread only.
#include "engine/Maths/Quaternion.h"
#include "engine/Maths/Vector3.h"

namespace eng {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return *owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 value) { localPosition_ = value; }
    // The drawing order of 2D objects: only the local z changes.
    void setLocalDepth(float z) { localPosition_.z = z; }
    // A component may be 0 (a flattened object).
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 value) { localScale_ = value; }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion value) { localRotation_ = value; }

    // In the world: the parent's world point of the local position.
    Vector3 position() const;
    // Sets the local position that puts the object there; a parent scaled to 0 on an axis keeps that
    // axis where it is.
    void setPosition(Vector3 world);
    // The product of the scales up the tree (exact while no rotation lies in between).
    Vector3 lossyScale() const;
    // The parents' rotations, then this one's.
    Quaternion rotation() const;
    void setRotation(Quaternion world);

    // A point of this object's space in the world, and back (an axis scaled to 0 maps back to 0).
    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;

private:
    SceneObject* owner_;
    Vector3 localPosition_;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Quaternion localRotation_;
};

}  // namespace eng
