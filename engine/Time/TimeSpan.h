#pragma once
// A signed duration in 100-nanosecond ticks, with the runtime's semantics: components truncate toward
// zero and carry the sign; arithmetic that leaves the int64 range throws OverflowException.
#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class Culture;

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Throws OverflowException when the total does not fit.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    // From a real count of units: kept to the tick, the rest truncated toward zero. NaN throws
    // ArgumentException; a result past the int64 range throws OverflowException.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    // Whole units are exact.
    template <std::integral I>
    static TimeSpan FromSeconds(I value) {
        return fromUnits(static_cast<std::int64_t>(value), TicksPerSecond);
    }
    template <std::integral I>
    static TimeSpan FromMinutes(I value) {
        return fromUnits(static_cast<std::int64_t>(value), TicksPerMinute);
    }
    template <std::integral I>
    static TimeSpan FromHours(I value) {
        return fromUnits(static_cast<std::int64_t>(value), TicksPerHour);
    }
    template <std::integral I>
    static TimeSpan FromDays(I value) {
        return fromUnits(static_cast<std::int64_t>(value), TicksPerDay);
    }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // Both throw OverflowException for MinValue, which has no positive counterpart.
    TimeSpan Negate() const;
    TimeSpan Duration() const;
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Multiply(double factor) const;
    TimeSpan Divide(double divisor) const;

    // "c" (the default): [-][d.]hh:mm:ss[.fffffff]; "g": [-][d:]h:mm:ss[.FFFFFFF]; "G":
    // [-]d:hh:mm:ss.fffffff; custom: d, hh, mm, ss, f and F runs with literals quoted or escaped
    // ("hh\\:mm\\:ss", "%d"). A bad format throws FormatException.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const Culture& culture) const;

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan fromUnits(std::int64_t value, std::int64_t ticksPerUnit);

    std::int64_t ticks_ = 0;
};

inline TimeSpan operator-(TimeSpan span) {
    return span.Negate();
}
inline TimeSpan operator+(TimeSpan span) {
    return span;
}
inline TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return a.Add(b);
}
inline TimeSpan operator-(TimeSpan a, TimeSpan b) {
    return a.Subtract(b);
}
inline TimeSpan operator*(TimeSpan a, double factor) {
    return a.Multiply(factor);
}
inline TimeSpan operator*(double factor, TimeSpan a) {
    return a.Multiply(factor);
}
inline TimeSpan operator/(TimeSpan a, double divisor) {
    return a.Divide(divisor);
}
inline double operator/(TimeSpan a, TimeSpan b) {
    return static_cast<double>(a.Ticks()) / static_cast<double>(b.Ticks());
}
inline TimeSpan& operator+=(TimeSpan& a, TimeSpan b) {
    return a = a + b;
}
inline TimeSpan& operator-=(TimeSpan& a, TimeSpan b) {
    return a = a - b;
}

}  // namespace eng
