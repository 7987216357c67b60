/*
 * Works out world placement on demand by walking the owner's parents. Nothing is cached, so a
 * parent's change shows at the next read, and each read costs a step per level. Points go up by
 * scale, rotation and translation, and come down by undoing these in reverse.
 */
#include "engine/Scene/Transform.h"

#include "engine/Scene/SceneObject.h"

namespace eng {

namespace {
float divideOr(float value, float divisor, float otherwise) {
    return divisor != 0.0f ? value / divisor : otherwise;
}
}  // namespace

Vector3 Transform::position() const {
    const SceneObject* parent = owner_->parent();
    return parent ? parent->transform().transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 world) {
    const SceneObject* parent = owner_->parent();
    if (!parent) {
        localPosition_ = world;
        return;
    }
    const Transform& p = parent->transform();
    const Vector3 inParent = p.inverseTransformPoint(world);
    const Vector3 scale = p.lossyScale();
    // The scale is the product of all the parents', so a 0 anywhere above keeps the old local
    // value; the inverse would give 0 there.
    localPosition_ = {scale.x != 0.0f ? inParent.x : localPosition_.x,
                      scale.y != 0.0f ? inParent.y : localPosition_.y,
                      scale.z != 0.0f ? inParent.z : localPosition_.z};
}

Vector3 Transform::lossyScale() const {
    Vector3 scale = localScale_;
    for (const SceneObject* p = owner_->parent(); p; p = p->parent()) {
        const Vector3 s = p->transform().localScale();
        scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
    }
    return scale;
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Each parent multiplies from the left, so its turn applies after those below it.
    for (const SceneObject* p = owner_->parent(); p; p = p->parent()) q = p->transform().localRotation() * q;
    return q;
}

void Transform::setRotation(Quaternion world) {
    const SceneObject* parent = owner_->parent();
    localRotation_ = parent ? parent->transform().rotation().inverse() * world : world;
}

Vector3 Transform::transformPoint(Vector3 local) const {
    // Scale, turn and place at each level on the way up.
    for (const SceneObject* o = owner_; o; o = o->parent()) {
        const Transform& t = o->transform();
        const Vector3 s = t.localScale_;
        // Without rotation, local x 3 at scale 2 and position 5 gives 11.
        local = t.localPosition_ + t.localRotation_ * Vector3{local.x * s.x, local.y * s.y, local.z * s.z};
    }
    return local;
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    const SceneObject* parent = owner_->parent();
    // The recursion reaches the root first, so the outermost level is undone first. The example
    // above runs back as 11 - 5 = 6, then 6 / 2 = 3.
    const Vector3 inParent = parent ? parent->transform().inverseTransformPoint(world) : world;
    const Vector3 d = localRotation_.inverse() * (inParent - localPosition_);
    return {divideOr(d.x, localScale_.x, 0.0f), divideOr(d.y, localScale_.y, 0.0f),
            divideOr(d.z, localScale_.z, 0.0f)};
}

}  // namespace eng
