/*
 * Moves values toward a target by a step that shrinks with the distance left. Each variant takes
 * the larger of a distance-based step and a minimum step, then cuts it to the distance, so a large
 * deltaTime lands on the target instead of passing it. Update keeps its state in the object, while
 * the static helpers keep none and work through callbacks.
 */
#include "extensions/Extensions/Animation/ValueInterpolator.h"

#include <cmath>

namespace Quorrel::Extensions::Animation {

// With goal 10, current 0, deltaTime 0.1, the default rates and a curve value of 1, the
// proportional step is 10 * 0.1 * 4 = 4 and the value becomes 4; the next call moves 6 * 0.4 =
// 2.4, to 6.4.
float ValueInterpolator::Update(float deltaTime) {
    const float diff = _goalValue - _currentValue;
    const float c = _easingCurve.evaluate(diff);
    const float dist = std::fabs(diff);
    const float proportional = dist * deltaTime * _rateMult * c;
    const float floor = _minRate * deltaTime * _goalValue * c;
    float step = floor > proportional ? floor : proportional;
    if (dist < step) step = dist;
    _lastValue = _currentValue;
    _currentValue = diff >= 0.0f ? _currentValue + step : _currentValue - step;
    return _currentValue;
}

void ValueInterpolator::Interpolate(const std::function<float()>& getIntended,
                                    const std::function<float()>& getCurrent,
                                    const std::function<void(float)>& set, float deltaTime, float rateMult,
                                    float minRate) {
    const float intended = getIntended();
    const float current = getCurrent();
    const float dist = std::fabs(intended - current);
    // The minimum step ends the approach, which would otherwise only get ever slower. From 9.9 to
    // 10 with deltaTime 0.1, minRate 2 and rateMult 4 it is 0.2 against 0.04, then cut to the 0.1
    // left.
    const float byFloor = deltaTime * minRate;
    const float byDistance = dist * deltaTime * rateMult;
    float step = byFloor > byDistance ? byFloor : byDistance;
    if (dist < step) step = dist;
    set(intended - current >= 0.0f ? current + step : current - step);
}

void ValueInterpolator::Interpolate(const std::function<eng::Vector3()>& getIntended,
                                    const std::function<eng::Vector3()>& getCurrent,
                                    const std::function<void(eng::Vector3)>& set, float deltaTime,
                                    float rateMult, float minRate) {
    const eng::Vector3 intended = getIntended();
    const eng::Vector3 current = getCurrent();
    const eng::Vector3 d = intended - current;
    // The small addition keeps the direction defined when the value has arrived.
    const float length = d.magnitude() + 0.001f;
    const float byFloor = deltaTime * minRate;
    const float byDistance = length * deltaTime * rateMult;
    float step = byFloor > byDistance ? byFloor : byDistance;
    // The cut uses the same padded length that divides d below, so a full step adds d itself and
    // arrives at the target.
    if (length < step) step = length;
    set(current + (d / length) * step);
}

void ValueInterpolator::InterpolateLooped(const std::function<float()>& getIntended,
                                          const std::function<float()>& getCurrent,
                                          const std::function<void(float)>& set, float loopMax,
                                          float deltaTime, float rateMult, float minRate) {
    const float intended = getIntended();
    const float current = getCurrent();
    // For values in 0 to loopMax, a is the way down (zero or negative) and b the way up. With
    // loopMax 360, going from 350 to 10 gives a = -340 and b = 20, so the value climbs through the
    // wrap. At exactly half a loop a is kept and the value moves down.
    const float a = std::fmod(intended - current - loopMax, loopMax);
    const float b = std::fmod(a + loopMax, loopMax);
    const float diff = std::fabs(a) > std::fabs(b) ? b : a;
    const float dist = std::fabs(diff);
    const float byFloor = deltaTime * minRate;
    const float byDistance = dist * deltaTime * rateMult;
    float step = byFloor > byDistance ? byFloor : byDistance;
    if (dist < step) step = dist;
    if (diff < 0.0f) step = -step;
    set(std::fmod(current + step + loopMax, loopMax));
}

}  // namespace Quorrel::Extensions::Animation
