/*
 * Builds curves from time-sorted keys and evaluates them by finding the two keys around a time and
 * blending their values and tangents.
 */
#include "engine/Maths/KeyCurve.h"

#include <algorithm>
#include <cmath>

namespace eng {

KeyCurve::KeyCurve() : KeyCurve(constant(0.0f, 1.0f, 1.0f)) {}

KeyCurve::KeyCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // The stable sort keeps keys of equal time in the order given, which decides the value at a
    // step.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

KeyCurve KeyCurve::constant(float timeStart, float timeEnd, float value) {
    return KeyCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

KeyCurve KeyCurve::linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return KeyCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

float KeyCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN fails both range tests below, and the search would then return the end iterator, which
    // must not be dereferenced.
    if (std::isnan(time)) return keys_.front().value;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    const Key& a = *(after - 1);
    const Key& b = *after;
    const float span = b.time - a.time;
    if (!(span > 0.0f)) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, hence the factor span. For linear(0, 0, 2, 4) at 0.5,
    // s is 0.25 and the terms 0 + 0.5625 + 0.625 - 0.1875 give 1.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace eng
