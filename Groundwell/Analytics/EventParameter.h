#pragma once
// The typed key and value of one analytics event parameter: a text, a whole number or a floating value.
// A plain value.
#include <cstdint>
#include <string>

namespace Quorrel::Groundwell::Managers::Analytics {

enum class EventDataType : std::int32_t { String = 0, Long = 1, Double = 2 };

class EventParameter {
public:
    std::string Key;
    std::string Value;
    std::int64_t LongValue = 0;
    double DoubleValue = 0;
    EventDataType DataType = EventDataType::String;

    EventParameter(std::string key, std::string value);
    EventParameter(std::string key, const char* value) : EventParameter(std::move(key), std::string(value)) {}
    EventParameter(std::string key, std::int64_t value);
    EventParameter(std::string key, int value)
        : EventParameter(std::move(key), static_cast<std::int64_t>(value)) {}
    EventParameter(std::string key, double value);

    // Key + "=" + the value: a double in the invariant culture, a long in plain decimals, a text as it is.
    std::string ToString() const;

    bool operator==(const EventParameter&) const = default;
};

}  // namespace Quorrel::Groundwell::Managers::Analytics
