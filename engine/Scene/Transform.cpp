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
    const Vector3 scale = p.lossyScale();
    const Vector3 d = world - p.position();
    localPosition_ = {divideOr(d.x, scale.x, localPosition_.x), divideOr(d.y, scale.y, localPosition_.y),
                      divideOr(d.z, scale.z, localPosition_.z)};
}

Vector3 Transform::lossyScale() const {
    Vector3 scale = localScale_;
    for (const SceneObject* p = owner_->parent(); p; p = p->parent()) {
        const Vector3 s = p->transform().localScale();
        scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
    }
    return scale;
}

Vector3 Transform::transformPoint(Vector3 local) const {
    const Vector3 scale = lossyScale();
    const Vector3 origin = position();
    return {origin.x + local.x * scale.x, origin.y + local.y * scale.y, origin.z + local.z * scale.z};
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    const Vector3 scale = lossyScale();
    const Vector3 d = world - position();
    return {divideOr(d.x, scale.x, 0.0f), divideOr(d.y, scale.y, 0.0f), divideOr(d.z, scale.z, 0.0f)};
}

}  // namespace eng
