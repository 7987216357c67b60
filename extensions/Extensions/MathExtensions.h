#pragma once
// Small closed-form maths in single precision: vectors from angles, a spring ease, polynomial shaping
// curves, a circle test, the cosine between vectors and rounding to a step; and 64-bit sums held to
// their range. Stateless. The transcendental
// functions are evaluated in double and rounded once to float, so the last bit does not depend on a
// float maths library.
#include <cstdint>

#include "engine/Maths/Vector2.h"

namespace Quorrel::Extensions {

class MathExtensions {
public:
    // (1 - 10^(-0.5 value)) * maximum: 0 at 0, 0.9 maximum at 2, 0.99 maximum at 4.
    static float LimitExtreme(float value, float maximum);

    static eng::Vector2 RadianToVector2(float radian);
    static eng::Vector2 RadianToVector2(float radian, float length);
    static eng::Vector2 DegreeToVector2(float degree);
    static eng::Vector2 DegreeToVector2(float degree, float length);
    // DegreeToVector2(degree, length); note the order of the arguments.
    static eng::Vector2 GetPointInDirection(float length, float degree);

    // From from to to along a curve that overshoots to and settles on it; time is held to [0, 1].
    static float Spring(float from, float to, float time);

    // a x^2 + b x + c
    static float EvaluateBinomial(float a, float b, float c, float x);
    // a x^3 + b x^2 + c x + d
    static float EvaluateTrinomial(float a, float b, float c, float d, float x);

    // Shaping curves of a progress value x, mapping [0, 1] onto [0, 1] (the inverse ones from 1 down to
    // 0); x is not clamped.
    static float WeightLow(float x);             // 2x - x^2
    static float WeightHigh(float x);            // x^2
    static float WeightLowTri(float x);          // 2x^3 - 3x^2 + 2x
    static float WeightHighTri(float x);         // 3x^2 - 2x^3
    static float WeightLowInverseTri(float x);   // 2x^3 - 3x^2 + 1, that is 1 - WeightHighTri
    static float WeightHighInverseTri(float x);  // -2x^3 + 3x^2 - 2x + 1, that is 1 - WeightLowTri

    // Strictly inside: a point on the circle is not in it.
    static bool IsPointInCircle(eng::Vector2 point, eng::Vector2 origin, float radius);
    // (a . b) / (|a| |b|); NaN when either vector has length 0.
    static float CosAngleBetweenVectors(eng::Vector2 a, eng::Vector2 b);

    // num rounded to a multiple of step, halves away from zero (for a positive step): 14 -> 10,
    // 15 -> 20, -15 -> -20 for a step of 10. A step of 0 gives 0. Computed in 64 bits, so it does not
    // overflow; a result beyond the int range wraps.
    static int RoundIntByStep(int num, int step);

    // a + b and a - b held to the 64-bit range instead of overflowing: for saved times and counts, which
    // come from outside.
    static std::int64_t SaturatedAdd(std::int64_t a, std::int64_t b);
    static std::int64_t SaturatedSubtract(std::int64_t a, std::int64_t b);

    // The whole percentage that price takes off worth, (1 - price / worth) x 100, halves to the even
    // neighbour; 0 for a worth that is not above 0 (an offer without a worth takes nothing off).
    static int PercentOff(double price, double worth);
};

}  // namespace Quorrel::Extensions
