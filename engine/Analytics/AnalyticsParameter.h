#pragma once
// One typed parameter of an analytics event, as the hosted service takes it: a key and a text, whole
// number or floating value. A plain value.
#include <cstdint>
#include <string>

namespace eng {

struct AnalyticsParameter {
    enum class Type { String = 0, Long = 1, Double = 2 };

    std::string key;
    Type type = Type::String;
    std::string stringValue;
    std::int64_t longValue = 0;
    double doubleValue = 0;

    static AnalyticsParameter text(std::string key, std::string value) {
        return {std::move(key), Type::String, std::move(value), 0, 0};
    }
    static AnalyticsParameter whole(std::string key, std::int64_t value) {
        return {std::move(key), Type::Long, {}, value, 0};
    }
    static AnalyticsParameter floating(std::string key, double value) {
        return {std::move(key), Type::Double, {}, 0, value};
    }

    bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace eng
