#pragma once
// Combining and asking the flags of an enumeration whose values are bits (number styles, font styles):
// an enumeration opts in by specialising IsFlagEnum.
#include <type_traits>

namespace eng {

template <class E>
struct IsFlagEnum : std::false_type {};

template <class E>
concept FlagEnum = std::is_enum_v<E> && IsFlagEnum<E>::value;

template <FlagEnum E>
constexpr E operator|(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));
}

template <FlagEnum E>
constexpr E operator&(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) & static_cast<U>(b));
}

// Every bit of flag is set in styles.
template <FlagEnum E>
constexpr bool hasStyle(E styles, E flag) {
    return (styles & flag) == flag;
}

}  // namespace eng
