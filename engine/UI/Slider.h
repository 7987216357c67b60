#pragma once
// An interface slider as plain data: a value kept inside [minValue, maxValue] (the bounds in either
// order), rounded to whole numbers when asked, and an event with the new value each time setting it
// changes it. setValueWithoutNotify stores the same way without the event. Changing a bound or the
// whole-number switch re-applies the rules to the value, with the event when it moves. Main thread only.
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"

namespace eng {

class Slider : public Component {
public:
    Multicast<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    float value() const { return value_; }
    // The value's place between the bounds, 0 to 1 (0 when the bounds meet).
    float normalizedValue() const;

    void setMinValue(float value);
    void setMaxValue(float value);
    void setWholeNumbers(bool whole);
    void setValue(float value);
    void setValueWithoutNotify(float value);
    void setNormalizedValue(float fraction);

private:
    // The value as the rules keep it.
    float clampValue(float value) const;
    void store(float value, bool notify);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace eng
