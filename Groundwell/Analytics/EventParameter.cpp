/*
 * Each constructor fills the one value field that fits its type and tags it in DataType, and
 * ToString follows that tag to pick the field it prints.
 */
#include "Groundwell/Analytics/EventParameter.h"

#include "engine/Text/Culture.h"
#include "engine/Text/Format.h"

namespace Quorrel::Groundwell::Managers::Analytics {

EventParameter::EventParameter(std::string key, std::string value)
    : Key(std::move(key)), Value(std::move(value)), DataType(EventDataType::String) {}

EventParameter::EventParameter(std::string key, std::int64_t value)
    : Key(std::move(key)), LongValue(value), DataType(EventDataType::Long) {}

EventParameter::EventParameter(std::string key, double value)
    : Key(std::move(key)), DoubleValue(value), DataType(EventDataType::Double) {}

std::string EventParameter::ToString() const {
    switch (DataType) {
        case EventDataType::Long:
            return Key + "=" + std::to_string(LongValue);
        case EventDataType::Double:
            return Key + "=" + eng::toString(DoubleValue, "", eng::Culture::invariant());
        case EventDataType::String:
            break;
    }
    // A text leaves the switch to be joined here: key "mode" with text "hard" gives mode=hard,
    // while "level" with 3 has already returned level=3 above.
    return Key + "=" + Value;
}

}  // namespace Quorrel::Groundwell::Managers::Analytics
