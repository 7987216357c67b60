#pragma once
// Seconds in a minute, an hour and a day, as 64-bit counts so that products with timestamps do not wrap.
#include <cstdint>

namespace Quorrel::Extensions {

class TimeUtils {
public:
    static constexpr std::int64_t SECONDS_IN_MINUTE = 60;
    static constexpr std::int64_t SECONDS_IN_HOUR = 3600;
    static constexpr std::int64_t SECONDS_IN_DAY = 86400;
};

}  // namespace Quorrel::Extensions
