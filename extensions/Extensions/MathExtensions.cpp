/*
 * Evaluates curves, angle conversions and range-limited arithmetic as pure functions, so calls may
 * come in any order. The local wrappers Sin, Cos, Pow and Sqrt carry the double evaluation and the
 * rounding to float for the functions that need them. Angle calls funnel downwards:
 * GetPointInDirection swaps its arguments into DegreeToVector2, which scales to radians and calls
 * RadianToVector2. The weight curves are just coefficient sets passed to EvaluateBinomial or
 * EvaluateTrinomial.
 */
#include "extensions/Extensions/MathExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Quorrel::Extensions {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kDegreesToRadians = 0.017453292f;

float Sin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float Cos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
float Pow(float x, float y) {
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}
float Sqrt(float x) {
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}

}  // namespace

float MathExtensions::LimitExtreme(float value, float maximum) {
    // The limit holds only upwards: a negative value falls away fast, and -2 already gives -9
    // times maximum.
    return (1.0f - Pow(10.0f, -0.5f * value)) * maximum;
}

eng::Vector2 MathExtensions::RadianToVector2(float radian) {
    return {Cos(radian), Sin(radian)};
}

eng::Vector2 MathExtensions::RadianToVector2(float radian, float length) {
    return {Cos(radian) * length, Sin(radian) * length};
}

eng::Vector2 MathExtensions::DegreeToVector2(float degree) {
    return RadianToVector2(degree * kDegreesToRadians);
}

eng::Vector2 MathExtensions::DegreeToVector2(float degree, float length) {
    return RadianToVector2(degree * kDegreesToRadians, length);
}

eng::Vector2 MathExtensions::GetPointInDirection(float length, float degree) {
    return DegreeToVector2(degree, length);
}

float MathExtensions::Spring(float from, float to, float time) {
    // The clamp also keeps 1 - t from going negative, which Pow with the exponent 2.2 would turn
    // into NaN.
    const float t = std::clamp(time, 0.0f, 1.0f);
    const float s = Sin(t * kPi * (2.5f * t * t * t + 0.2f));
    // The ends are exact: at t = 0 both t and s are 0, so v is 0; at t = 1 both 1 - t terms vanish
    // and v is 1.
    const float v = (1.2f * (1.0f - t) + 1.0f) * (t + Pow(1.0f - t, 2.2f) * s);
    return (to - from) * v + from;
}

float MathExtensions::EvaluateBinomial(float a, float b, float c, float x) {
    return a * x * x + b * x + c;
}

float MathExtensions::EvaluateTrinomial(float a, float b, float c, float d, float x) {
    return a * x * x * x + b * x * x + c * x + d;
}

float MathExtensions::WeightLow(float x) {
    return EvaluateBinomial(-1.0f, 2.0f, 0.0f, x);
}

float MathExtensions::WeightHigh(float x) {
    return EvaluateBinomial(1.0f, 0.0f, 0.0f, x);
}

float MathExtensions::WeightLowTri(float x) {
    return EvaluateTrinomial(2.0f, -3.0f, 2.0f, 0.0f, x);
}

float MathExtensions::WeightHighTri(float x) {
    return EvaluateTrinomial(-2.0f, 3.0f, 0.0f, 0.0f, x);
}

float MathExtensions::WeightLowInverseTri(float x) {
    return EvaluateTrinomial(2.0f, -3.0f, 0.0f, 1.0f, x);
}

float MathExtensions::WeightHighInverseTri(float x) {
    return EvaluateTrinomial(-2.0f, 3.0f, -2.0f, 1.0f, x);
}

bool MathExtensions::IsPointInCircle(eng::Vector2 point, eng::Vector2 origin, float radius) {
    const float dx = point.x - origin.x;
    const float dy = point.y - origin.y;
    // Comparing squares saves a root; a radius of 0 contains nothing.
    return dx * dx + dy * dy < radius * radius;
}

float MathExtensions::CosAngleBetweenVectors(eng::Vector2 a, eng::Vector2 b) {
    const float dot = a.x * b.x + a.y * b.y;
    return dot / (Sqrt(a.x * a.x + a.y * a.y) * Sqrt(b.x * b.x + b.y * b.y));
}

int MathExtensions::RoundIntByStep(int num, int step) {
    if (step == 0) return 0;
    const std::int64_t wide = num;
    // Division truncates towards zero, so the half step takes the sign of num. An odd step loses
    // its fraction: for step 5 the half is 2, so 12 gives 14 / 5 * 5 = 10 and 13 gives 15.
    const std::int64_t half = num >= 0 ? step / 2 : step / -2;
    return static_cast<int>((wide + half) / step * step);
}

std::int64_t MathExtensions::SaturatedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

std::int64_t MathExtensions::SaturatedSubtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    // Here overflow needs opposite signs: subtracting a negative b can only pass the top, as 0
    // minus the minimum does.
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return difference;
}

int MathExtensions::PercentOff(double price, double worth) {
    // Written as a negation so that a NaN worth also gives 0. A price above worth gives a negative
    // result: 12 against 10 is -20.
    if (!(worth > 0.0)) return 0;
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<int>(std::nearbyint((1.0 - price / worth) * 100.0));
}

}  // namespace Quorrel::Extensions
