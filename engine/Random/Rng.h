#pragma once
// The engine's shared random generator (its one instance belongs to the engine). Xorshift128 over
// 32-bit integer arithmetic and exact float conversions, so a seed gives the same sequence on every
// run, compiler and platform.
//   range(int a, int b)     a whole number in [a, b): b is never returned; a >= b gives a.
//   range(float a, float b) a float in [a, b]: both ends can come out (also for a > b: [b, a]).
//   value()                 a float in [0, 1], both ends included.
//   insideUnitDisc()        a point with x*x + y*y <= 1.
// Script mode: tests queue exact results; while a queue holds values, the matching calls return them
// in order instead of drawing, and the generator's state is left alone. Integers serve range(int),
// floats serve value() and range(float), points serve insideUnitDisc(). A degenerate integer range
// (a >= b) neither draws nor takes a scripted value.
// Main thread only.
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace eng {

class Rng {
public:
    struct State {
        std::uint32_t x = 0, y = 0, z = 0, w = 0;
        bool operator==(const State&) const = default;
    };
    struct Point {
        float x = 0.0f, y = 0.0f;
        bool operator==(const Point&) const = default;
    };

    // The current engine's generator (eng::engine().random()), for code that draws without the engine
    // at hand; throws std::logic_error when no engine exists.
    static Rng& shared();

    // Seeded with 0 until someone seeds it.
    Rng();
    explicit Rng(std::int32_t seed);

    void seed(std::int32_t seed);
    State state() const { return state_; }
    // An all-zero state would stick at zero for ever; it is replaced by the state of seed 0.
    void setState(const State& state);

    int range(int a, int b);
    float range(float a, float b);
    float value();
    Point insideUnitDisc();

    // Script mode.
    void queueInt(int result);
    void queueInts(std::initializer_list<int> results);
    void queueFloat(float result);
    void queueFloats(std::initializer_list<float> results);
    void queuePoint(Point result);
    void clearScript();
    std::size_t scriptedIntsLeft() const { return ints_.size(); }
    std::size_t scriptedFloatsLeft() const { return floats_.size(); }
    std::size_t scriptedPointsLeft() const { return points_.size(); }

private:
    std::uint32_t nextU32();
    float nextUnit();  // [0, 1] from the generator, never from the script
    float lerpClamped(float a, float b, float t) const;

    State state_;
    std::deque<int> ints_;
    std::deque<float> floats_;
    std::deque<Point> points_;
};

}  // namespace eng
