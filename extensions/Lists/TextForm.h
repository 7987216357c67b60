#pragma once
// The text form of a collection element, for the joining and printing helpers of this library:
//   bool           "True" / "False"
//   char           the character itself
//   text           unchanged (std::string, string views, C strings)
//   other numbers  their default text in the current culture, as the runtime writes them ("1E+20")
//   pointers       the text form of what they point at; an absent (null) element is an error
//   other types    their ToString() member, or else their stream output
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Text/Format.h"

namespace Quorrel::Lists {

namespace detail {

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

}  // namespace detail

template <class T>
std::string TextForm(const T& value) {
    using V = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<V, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        if constexpr (std::is_pointer_v<V>) {
            if (value == nullptr)
                throw std::invalid_argument("Cannot take the text form of an absent element");
        }
        return std::string(std::string_view(value));
    } else if constexpr (std::is_arithmetic_v<V>) {
        return eng::toString(value, "");
    } else if constexpr (std::is_pointer_v<V> || detail::IsSmartPointer<V>::value) {
        if (value == nullptr) throw std::invalid_argument("Cannot take the text form of an absent element");
        return TextForm(*value);
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else {
        static_assert(
            requires(std::ostream & out) { out << value; },
            "An element needs a ToString() member or a stream output to have a text form");
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

}  // namespace Quorrel::Lists
