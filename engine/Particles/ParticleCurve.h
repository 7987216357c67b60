#pragma once
// The values an emitter's modules take, as plain data: a value curve (one constant, a random value
// between two constants, a keyed curve or a random value between two keyed curves, the curves scaled by
// a multiplier) and a colour gradient (one colour or keyed colours). Nothing is simulated here, so a
// value is only read back by whoever set it (tests, mostly).
#include <vector>

#include "engine/Maths/KeyCurve.h"
#include "engine/UI/Color.h"

namespace eng {

enum class ParticleCurveMode { Constant, Curve, TwoCurves, TwoConstants };

struct ParticleCurve {
    ParticleCurveMode mode = ParticleCurveMode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    float curveMultiplier = 1.0f;
    KeyCurve curve;
    KeyCurve curveMin;
    KeyCurve curveMax;

    ParticleCurve() = default;
    // A constant (converts from a plain number, as the modules' settings read).
    ParticleCurve(float value) : constant(value) {}  // NOLINT(google-explicit-constructor)
    // The value the curve scales by: the constant, the larger of two constants, else the curves'
    // multiplier.
    float multiplier() const {
        switch (mode) {
            case ParticleCurveMode::Constant:
                return constant;
            case ParticleCurveMode::TwoConstants:
                return constantMax;
            default:
                return curveMultiplier;
        }
    }
    static ParticleCurve twoConstants(float min, float max) {
        ParticleCurve c;
        c.mode = ParticleCurveMode::TwoConstants;
        c.constantMin = min;
        c.constantMax = max;
        return c;
    }
};

struct GradientColorKey {
    Color color;
    float time = 0.0f;
    bool operator==(const GradientColorKey&) const = default;
};

struct Gradient {
    std::vector<GradientColorKey> keys;
    bool operator==(const Gradient&) const = default;
};

enum class ParticleGradientMode { Color, Gradient };

struct ParticleGradient {
    ParticleGradientMode mode = ParticleGradientMode::Color;
    Color color;
    Gradient gradient;

    ParticleGradient() = default;
    ParticleGradient(Color value) : color(value) {}  // NOLINT(google-explicit-constructor)
    ParticleGradient(Gradient value)                 // NOLINT(google-explicit-constructor)
        : mode(ParticleGradientMode::Gradient), gradient(std::move(value)) {}
};

}  // namespace eng
