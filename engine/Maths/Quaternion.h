#pragma once
// A rotation as a unit quaternion (x, y, z, w): a plain value in single precision. The rotation of
// θ degrees about an axis is (n sin(θ/2), cos(θ/2)) with n the normalised axis; a * b is the Hamilton
// product (b first, then a); q * v rotates v as q v q⁻¹, so a positive angle about z turns x towards y.
#include <cmath>

#include "engine/Maths/Vector3.h"

namespace eng {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr float kDegToRad = 0.017453292f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    constexpr bool operator==(const Quaternion&) const = default;

    static constexpr Quaternion identity() { return {}; }

    // A zero axis gives the identity rather than NaN.
    static Quaternion angleAxis(float degrees, Vector3 axis) {
        const float length = axis.magnitude();
        if (!(length > 0.0f)) return {};
        const float half = degrees * kDegToRad * 0.5f;
        const float s = std::sin(half) / length;
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
    }

    // Degrees about z first, then x, then y (all about the parent's axes).
    static Quaternion euler(float xDegrees, float yDegrees, float zDegrees) {
        return angleAxis(yDegrees, {0, 1, 0}) * angleAxis(xDegrees, {1, 0, 0}) *
               angleAxis(zDegrees, {0, 0, 1});
    }
    static Quaternion euler(Vector3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }

    constexpr Quaternion operator*(const Quaternion& b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
    }

    // Rotates v (q assumed of unit length).
    constexpr Vector3 operator*(const Vector3& v) const {
        // t = 2 (q.xyz × v); v' = v + w t + q.xyz × t
        const float tx = 2.0f * (y * v.z - z * v.y);
        const float ty = 2.0f * (z * v.x - x * v.z);
        const float tz = 2.0f * (x * v.y - y * v.x);
        return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz),
                v.z + w * tz + (x * ty - y * tx)};
    }

    static constexpr float dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // The opposite rotation; a zero quaternion stays zero.
    constexpr Quaternion inverse() const {
        const float n = dot(*this, *this);
        if (!(n > 0.0f)) return {0, 0, 0, 0};
        return {-x / n, -y / n, -z / n, w / n};
    }

    Quaternion normalized() const {
        const float n = std::sqrt(dot(*this, *this));
        if (!(n > 0.0f)) return {};
        return {x / n, y / n, z / n, w / n};
    }

    // Spherical interpolation the short way round; t is not clamped, so an overshooting ease turns past b.
    static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t) {
        float cosine = dot(a, b);
        if (cosine < 0.0f) {
            b = {-b.x, -b.y, -b.z, -b.w};
            cosine = -cosine;
        }
        float wa = 1.0f - t;
        float wb = t;
        if (cosine < 0.9995f) {
            const float angle = std::acos(cosine);
            const float s = std::sin(angle);
            wa = std::sin((1.0f - t) * angle) / s;
            wb = std::sin(t * angle) / s;
        }
        return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
            .normalized();
    }

    // The angle in degrees between two rotations (0 to 180).
    static float angle(const Quaternion& a, const Quaternion& b) {
        const float d = std::fabs(dot(a.normalized(), b.normalized()));
        return 2.0f * std::acos(d > 1.0f ? 1.0f : d) / kDegToRad;
    }
};

}  // namespace eng
