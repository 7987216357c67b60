#pragma once
// A keyframed curve of floats: keys of (time, value, in and out tangent), evaluated by cubic Hermite
// pieces between neighbouring keys and held at the end values outside them. A new curve is the constant
// 1 over times 0 to 1. A plain value.
#include <vector>

namespace eng {

class KeyCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    // The constant 1 over [0, 1].
    KeyCurve();
    // The keys, sorted by time; an empty list evaluates to 0 everywhere.
    explicit KeyCurve(std::vector<Key> keys);
    static KeyCurve constant(float timeStart, float timeEnd, float value);
    static KeyCurve linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace eng
