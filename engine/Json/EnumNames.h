#pragma once
// Names of an enumeration, for members flagged EnumName and for dictionary keys:
//
//   template <> struct eng::json::EnumNames<Weekday> {
//       static constexpr std::pair<Weekday, std::string_view> names[] = {{Weekday::Mon, "Mon"}, ...};
//   };
//
// Reading takes a name in any letter case, or the integer.
#include <string_view>
#include <utility>

namespace eng::json {

template <class E>
struct EnumNames {};

template <class E>
concept HasEnumNames = requires {
    EnumNames<E>::names;
};

}  // namespace eng::json
