/*
 * Routes every change of value, bound or rounding through store(), which applies clampValue and
 * raises the event only when the kept value differs. The getters can therefore read the fields
 * directly.
 */
#include "engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Slider::clampValue(float value) const {
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    // NaN would pass through the clamp and never equal the stored value, so it is replaced by the
    // lower bound.
    if (std::isnan(value)) value = low;
    value = std::clamp(value, low, high);
    // Banker's rounding, as the engine's maths rounds; the bounds may be fractional, so clamp again.
    if (wholeNumbers_) value = std::clamp(std::nearbyint(value), std::ceil(low), std::floor(high));
    return value;
}

void Slider::store(float value, bool notify) {
    const float kept = clampValue(value);
    // Compares the kept value, not the requested one: asking for 5 on a 0 to 1 slider already at 1
    // changes nothing and raises nothing.
    if (kept == value_) return;
    value_ = kept;
    if (notify) onValueChanged(value_);
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0.0f;
    // Reversed bounds work too: from 10 to 0, a value of 2 gives -8 / -10 = 0.8.
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::setMinValue(float value) {
    minValue_ = value;
    store(value_, true);
}

void Slider::setMaxValue(float value) {
    maxValue_ = value;
    store(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    store(value_, true);
}

void Slider::setValue(float value) { store(value, true); }

void Slider::setValueWithoutNotify(float value) { store(value, false); }

void Slider::setNormalizedValue(float fraction) {
    setValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

}  // namespace eng
