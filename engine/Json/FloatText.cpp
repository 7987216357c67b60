#include "engine/Json/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace eng::json::detail {

namespace {

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The exact shortcut: a significand of at most 2^53 and a power of ten of at most 22 are both exact
// doubles, so one multiplication or division rounds the true value once, to nearest. False when the
// text falls outside that (more digits, a larger exponent).
bool shortDouble(std::string_view text, double& out) {
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    std::uint64_t significand = 0;
    int digits = 0;  // significant digits taken, leading zeros left out
    int scale = 0;   // the power of ten the significand is multiplied by
    auto take = [&](char c) {
        const auto d = static_cast<std::uint64_t>(c - '0');
        if (significand == 0 && d == 0) return true;
        if (++digits > 19) return false;
        significand = significand * 10 + d;
        return true;
    };
    for (; p != end && *p >= '0' && *p <= '9'; ++p) {
        if (!take(*p)) return false;
    }
    if (p != end && *p == '.') {
        for (++p; p != end && *p >= '0' && *p <= '9'; ++p) {
            if (!take(*p)) return false;
            --scale;
        }
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negativeExponent = p != end && *p == '-';
        if (p != end && (*p == '+' || *p == '-')) ++p;
        int exponent = 0;
        for (; p != end && *p >= '0' && *p <= '9'; ++p) {
            exponent = exponent * 10 + (*p - '0');
            if (exponent > 400) return false;
        }
        scale += negativeExponent ? -exponent : exponent;
    }
    if (p != end) return false;
    if (significand == 0) {
        out = negative ? -0.0 : 0.0;
        return true;
    }
    if (significand > (std::uint64_t{1} << 53) || scale < -22 || scale > 22) return false;
    double value = static_cast<double>(significand);
    value = scale < 0 ? value / kPowersOfTen[-scale] : value * kPowersOfTen[scale];
    out = negative ? -value : value;
    return true;
}

// A float from the double nearest the text: right unless that double lies exactly halfway between two
// floats, where the true value may lie on either side. Normal floats only.
bool shortFloat(std::string_view text, float& out) {
    double wide = 0;
    if (!shortDouble(text, wide)) return false;
    const double magnitude = std::fabs(wide);
    if (magnitude > static_cast<double>(std::numeric_limits<float>::max())) return false;
    if (magnitude != 0 && magnitude < static_cast<double>(std::numeric_limits<float>::min())) return false;
    const auto nearest = static_cast<float>(wide);
    if (static_cast<double>(nearest) != wide) {
        const float beyond = std::nextafter(nearest, wide > static_cast<double>(nearest)
                                                         ? std::numeric_limits<float>::infinity()
                                                         : -std::numeric_limits<float>::infinity());
        if ((static_cast<double>(nearest) + static_cast<double>(beyond)) / 2 == wide) return false;
    }
    out = nearest;
    return true;
}

template <class T>
bool fullConversion(std::string_view text, T& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    T parsed{};
    const auto result = std::from_chars(first, last, parsed);
    if (result.ec == std::errc()) {
        out = parsed;
        return true;
    }
    // Out of range: too small a value reads as zero (or the nearest subnormal); too large is refused.
    double wide = 0;
    const auto wideResult = std::from_chars(first, last, wide);
    if (wideResult.ec == std::errc() &&
        std::fabs(wide) <= static_cast<double>(std::numeric_limits<T>::max())) {
        out = static_cast<T>(wide);
        return true;
    }
    const auto e = text.find_first_of("eE");
    if (e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-') {
        out = !text.empty() && text[0] == '-' ? -T(0) : T(0);
        return true;
    }
    return false;
}

}  // namespace

bool floatFromText(std::string_view text, float& out) {
    return shortFloat(text, out) || fullConversion(text, out);
}

bool floatFromText(std::string_view text, double& out) {
    return shortDouble(text, out) || fullConversion(text, out);
}

}  // namespace eng::json::detail
