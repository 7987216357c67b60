#pragma once
// One player event for the games service: its name and its properties by name. A property holds one of
// the kinds the service takes (32- and 64-bit integers, single and double reals, text, bool); none
// (std::monostate) and a list of texts are kinds it refuses, so an event holding one is not recorded.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Quorrel::Achievements {

struct GoogleGameStatsEvent {
    using Value = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, std::string, bool,
                               std::vector<std::string>>;
    using PropertyMap = std::map<std::string, Value>;

    std::string EventName;
    PropertyMap Properties;
};

}  // namespace Quorrel::Achievements
