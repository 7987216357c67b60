#pragma once
// One argument of a composite format, held by reference: it must outlive the call it is passed to (as
// the arguments of eng::format() do). Built implicitly from:
// - bool ("True"/"False"), characters, every integer type, float and double;
// - std::string, std::string_view, const char* (null prints nothing), nullptr (prints nothing);
// - std::optional<T> (empty prints nothing), pointers to a formattable T (null prints nothing);
// - a type with a member `ToString(std::string_view format, const Culture&)` or `ToString()`, or with a
//   free `toString(const T&)` found by argument-dependent lookup (DateTime and TimeSpan take their date
//   and duration formats this way, so text formatting does not depend on the time types).
// Strings and characters ignore the format, as do bool, nullptr and a plain ToString().
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

class Culture;

namespace format_detail {

template <class T>
concept HasFormattedToString = requires(const T& v, std::string_view f, const Culture& c) {
    { v.ToString(f, c) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

// Only argument-dependent lookup finds a hook: the deleted overload hides every enclosing toString.
void toString() = delete;
template <class T>
concept HasToStringHook = requires(const T& v) {
    { toString(v) } -> std::convertible_to<std::string>;
};
template <class T>
std::string callHook(const T& v) {
    return toString(v);
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
inline constexpr bool isCharacter =
    std::is_same_v<T, char> || std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
    std::is_same_v<T, char32_t> || std::is_same_v<T, wchar_t>;

template <class T>
inline constexpr bool isCharPointer =
    std::is_pointer_v<T>&& std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>;

template <class T>
constexpr bool formattable() {
    if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_arithmetic_v<T>) {
        return !std::is_same_v<T, long double>;
    } else if constexpr (isCharPointer<T> || std::is_convertible_v<const T&, std::string_view>) {
        return true;
    } else if constexpr (IsOptional<T>::value) {
        return formattable<std::remove_cv_t<typename T::value_type>>();
    } else if constexpr (std::is_pointer_v<T>) {
        return std::is_class_v<std::remove_pointer_t<T>> &&
               formattable<std::remove_cv_t<std::remove_pointer_t<T>>>();
    } else if constexpr (HasFormattedToString<T> || HasToString<T>) {
        return true;
    } else {
        return HasToStringHook<T>;
    }
}

}  // namespace format_detail

template <class T>
concept Formattable = format_detail::formattable<std::remove_cvref_t<std::decay_t<T>>>();

class FormatArg {
public:
    enum class Type : std::uint8_t {
        Null,
        Bool,
        Byte,
        Char,
        Signed,
        Unsigned,
        Float,
        Double,
        String,
        Custom
    };
    // Renders a held object of a user type.
    using Render = void (*)(const void* object, std::string_view format, const Culture& culture,
                            std::string& out);

    FormatArg() = default;

    template <class T>
    requires Formattable<T> FormatArg(const T& value) {  // NOLINT: implicit on purpose
        assign(value);
    }

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }

    // Appends the argument's text by `format` (empty for the default text).
    void append(std::string& out, std::string_view format, const Culture& culture) const;

private:
    template <class T>
    void assign(const T& value) {
        using namespace format_detail;
        using U = std::remove_cvref_t<std::decay_t<T>>;
        if constexpr (std::is_same_v<U, std::nullptr_t>) {
            type_ = Type::Null;
        } else if constexpr (std::is_same_v<U, bool>) {
            type_ = Type::Bool, bool_ = value;
        } else if constexpr (std::is_same_v<U, char>) {
            type_ = Type::Byte, byte_ = value;
        } else if constexpr (isCharacter<U>) {
            type_ = Type::Char, char_ = static_cast<char32_t>(value);
        } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
            type_ = Type::Signed, signed_ = value, width_ = sizeof(U);
        } else if constexpr (std::is_integral_v<U>) {
            type_ = Type::Unsigned, unsigned_ = value, width_ = sizeof(U);
        } else if constexpr (std::is_same_v<U, float>) {
            type_ = Type::Float, float_ = value;
        } else if constexpr (std::is_same_v<U, double>) {
            type_ = Type::Double, double_ = value;
        } else if constexpr (IsOptional<U>::value) {
            if (value) {
                assign(*value);
            } else {
                type_ = Type::Null;
            }
        } else if constexpr (std::is_array_v<std::remove_cvref_t<T>>) {
            assign(std::string_view(value));  // a character array holds a C string
        } else if constexpr (isCharPointer<U>) {
            if (value != nullptr) {
                assign(std::string_view(value));
            } else {
                type_ = Type::Null;
            }
        } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
            const std::string_view text = value;
            type_ = Type::String, text_ = {text.data(), text.size()};
        } else if constexpr (std::is_pointer_v<U>) {
            if (value != nullptr) {
                assign(*value);
            } else {
                type_ = Type::Null;
            }
        } else {
            type_ = Type::Custom;
            custom_ = {&value, &renderCustom<U>};
        }
    }

    template <class U>
    static void renderCustom(const void* object, std::string_view format, const Culture& culture,
                             std::string& out) {
        const U& value = *static_cast<const U*>(object);
        if constexpr (format_detail::HasFormattedToString<U>) {
            out += value.ToString(format, culture);
        } else if constexpr (format_detail::HasToString<U>) {
            out += value.ToString();
        } else {
            out += format_detail::callHook(value);
        }
    }

    struct Text {
        const char* data;
        std::size_t size;
    };
    struct Object {
        const void* object;
        Render render;
    };

    Type type_ = Type::Null;
    std::uint8_t width_ = 0;  // bytes of the original integer type
    union {
        bool bool_;
        char byte_;
        char32_t char_;
        std::int64_t signed_;
        std::uint64_t unsigned_;
        float float_;
        double double_;
        Text text_;
        Object custom_{};
    };
};

}  // namespace eng
