#pragma once
// Moves a float toward a goal at a speed proportional to the distance left, with a floor, and never past
// it; plus one-step helpers that do the same for floats, 3D vectors and wrapping values through getter
// and setter callbacks (each called exactly once per step: intended, current, then set). Owned by one
// caller; main thread.
#include <functional>

#include "engine/Maths/KeyCurve.h"
#include "engine/Maths/Vector3.h"

namespace Quorrel::Extensions::Animation {

class ValueInterpolator {
public:
    static constexpr float MIN_RATE = 0.2f;
    static constexpr float RATE_MULT = 4.0f;

    ValueInterpolator() = default;

    float MinRate() const { return _minRate; }
    void SetMinRate(float value) { _minRate = value; }
    float RateMult() const { return _rateMult; }
    void SetRateMult(float value) { _rateMult = value; }
    float GoalValue() const { return _goalValue; }
    void SetGoalValue(float value) { _goalValue = value; }
    float CurrentValue() const { return _currentValue; }
    void SetCurrentValue(float value) { _currentValue = value; }
    float LastValue() const { return _lastValue; }
    void SetLastValue(float value) { _lastValue = value; }
    // The speed factor, read at the signed distance left; the constant 1 by default.
    const eng::KeyCurve& EasingCurve() const { return _easingCurve; }
    void SetEasingCurve(eng::KeyCurve value) { _easingCurve = std::move(value); }

    // One step toward the goal; returns the new current value.
    float Update(float deltaTime);

    static void Interpolate(const std::function<float()>& getIntended,
                            const std::function<float()>& getCurrent, const std::function<void(float)>& set,
                            float deltaTime, float rateMult, float minRate);
    static void Interpolate(const std::function<eng::Vector3()>& getIntended,
                            const std::function<eng::Vector3()>& getCurrent,
                            const std::function<void(eng::Vector3)>& set, float deltaTime, float rateMult,
                            float minRate);
    // A value that wraps at loopMax, moved along the shorter way round.
    static void InterpolateLooped(const std::function<float()>& getIntended,
                                  const std::function<float()>& getCurrent,
                                  const std::function<void(float)>& set, float loopMax, float deltaTime,
                                  float rateMult, float minRate);

private:
    float _minRate = MIN_RATE;
    float _rateMult = RATE_MULT;
    float _goalValue = 0.0f;
    float _currentValue = 0.0f;
    float _lastValue = 0.0f;
    eng::KeyCurve _easingCurve;
};

}  // namespace Quorrel::Extensions::Animation
