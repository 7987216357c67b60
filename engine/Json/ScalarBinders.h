/*
 * Each read looks at the token before consuming it, so a value of the wrong kind ends in mismatch,
 * while one of the right kind that the type cannot hold ends in conversionError. Null counts as
 * the wrong kind for all of these types. Integers and enumerations given as numbers share
 * readInteger and writeInteger, which pass values through 64 bits; readInteger checks the target's
 * range before narrowing.
 */
#pragma once
// The binders of bool, enumerations (by number, or by name with MemberFlags::EnumName), integers and
// floating-point numbers, and the integer and enumeration-name helpers the dictionary keys share.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <typeinfo>

#include "engine/Json/BindKind.h"
#include "engine/Json/EnumNames.h"
#include "engine/Json/Flags.h"
#include "engine/Json/FloatText.h"
#include "engine/Json/MemberAccess.h"
#include "engine/Json/MemberTable.h"
#include "engine/Json/Reader.h"
#include "engine/Json/Writer.h"
#include "engine/Runtime/TypeName.h"

namespace eng::json::detail {

// Expects peek to have given Number. `out` is assigned only once the value is known to fit, so a
// failure leaves it as it was. The type name comes as a function, so its text is asked for only
// when an error needs it.
template <class I>
bool readInteger(Reader& r, I& out, std::string_view (*name)()) {
    const std::size_t at = r.offset();
    Reader::Number n;
    if (!r.readNumber(n)) return false;
    if (!n.integer || n.overflow) return r.conversionError(at, name());
    if (n.negative) {
        if constexpr (std::is_signed_v<I>) {
            // The magnitude of the lowest value, worked out without negating that value itself,
            // which would overflow for 64 bits. For an 8-bit type: -128 + 1 is -127, negated 127,
            // plus 1 gives 128. So -128 passes and -129 is refused.
            const auto limit =
                static_cast<std::uint64_t>(-(static_cast<std::int64_t>(std::numeric_limits<I>::min()) + 1)) +
                1;
            if (n.magnitude > limit) return r.conversionError(at, name());
            // The subtraction is unsigned and wraps: magnitude 128 becomes 2^64 - 128, which
            // converts to -128. This also covers the lowest 64-bit value, whose magnitude has no
            // positive signed counterpart.
            out = static_cast<I>(static_cast<std::int64_t>(0 - n.magnitude));
        } else {
            // Minus zero is still zero, so an unsigned target takes -0 but refuses -1.
            if (n.magnitude != 0) return r.conversionError(at, name());
            out = 0;
        }
    } else {
        if (n.magnitude > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
            return r.conversionError(at, name());
        }
        out = static_cast<I>(n.magnitude);
    }
    return true;
}

template <class I>
void writeInteger(Writer& w, I value) {
    if constexpr (std::is_signed_v<I>) {
        w.writeInt(static_cast<std::int64_t>(value));
    } else {
        w.writeUInt(static_cast<std::uint64_t>(value));
    }
}

// When several names share a value, the first in the table is given. The result is empty when the
// value has no name or the enumeration has no table.
template <class E>
std::string_view enumName(E value) {
    if constexpr (HasEnumNames<E>) {
        for (const auto& [v, name] : EnumNames<E>::names) {
            if (v == value) return name;
        }
    }
    return {};
}

// Exact spelling is tried over the whole table before case is ignored. With names Red and RED, in
// that order, the text RED finds the second, while red falls to the first. `out` is left alone
// when nothing matches.
template <class E>
bool enumFromName(std::string_view text, E& out) {
    if constexpr (HasEnumNames<E>) {
        for (const auto& [v, name] : EnumNames<E>::names) {
            if (name == text) {
                out = v;
                return true;
            }
        }
        for (const auto& [v, name] : EnumNames<E>::names) {
            if (equalsIgnoreAsciiCase(name, text)) {
                out = v;
                return true;
            }
        }
    }
    return false;
}

template <>
struct Bind<bool, Kind::Bool> {
    static std::string_view name() { return "bool"; }
    static void write(Writer& w, bool v, MemberFlags) { w.writeBool(v); }
    static bool read(Reader& r, bool& v, Fill, MemberFlags) {
        const std::size_t at = r.offset();
        const Reader::Token token = r.peek();
        if (token != Reader::Token::True && token != Reader::Token::False) return r.mismatch(at, name());
        return r.readBool(v);
    }
    static bool isNull(bool) { return false; }
    static bool isDefault(bool v) { return !v; }
};

template <class T>
struct Bind<T, Kind::Integer> {
    static std::string_view name() {
        // Built from signedness and width, so a signed 4-byte type gives int32. It is static
        // because the returned view points into it.
        static const std::string text =
            std::string(std::is_signed_v<T> ? "int" : "uint") + std::to_string(sizeof(T) * 8);
        return text;
    }
    static void write(Writer& w, T v, MemberFlags) { writeInteger(w, v); }
    static bool read(Reader& r, T& v, Fill, MemberFlags) {
        const std::size_t at = r.offset();
        if (r.peek() != Reader::Token::Number) return r.mismatch(at, name());
        return readInteger(r, v, &name);
    }
    static bool isNull(T) { return false; }
    static bool isDefault(T v) { return v == 0; }
};

template <class T>
struct Bind<T, Kind::Enum> {
    using U = std::underlying_type_t<T>;
    static std::string_view name() {
        static const std::string text = ::eng::demangledTypeName(typeid(T));
        return text;
    }
    static void write(Writer& w, T v, MemberFlags flags) {
        if (has(flags, MemberFlags::EnumName)) {
            const std::string_view text = enumName(v);
            if (!text.empty()) {
                w.writeString(text);
                return;
            }
        }
        // Also reached with EnumName set when the value has no name, such as a combination of
        // flags, so the value is still written.
        writeInteger(w, static_cast<U>(v));
    }
    // Numbers and names are both accepted whatever the member's flags. A number is checked against
    // the underlying type's range only, not against the named values, so v can end up with a value
    // that has no name.
    static bool read(Reader& r, T& v, Fill, MemberFlags) {
        const std::size_t at = r.offset();
        const Reader::Token token = r.peek();
        if (token == Reader::Token::Number) {
            U u{};
            if (!readInteger(r, u, &name)) return false;
            v = static_cast<T>(u);
            return true;
        }
        if (token == Reader::Token::String) {
            std::string_view text;
            if (!r.readString(text)) return false;
            if (enumFromName(text, v)) return true;
            return r.conversionError(at, name());
        }
        return r.mismatch(at, name());
    }
    static bool isNull(T) { return false; }
    static bool isDefault(T v) { return static_cast<U>(v) == 0; }
};

template <class T>
struct Bind<T, Kind::Floating> {
    static std::string_view name() { return sizeof(T) == sizeof(float) ? "float" : "double"; }
    static void write(Writer& w, T v, MemberFlags) {
        if constexpr (std::is_same_v<T, float>) {
            w.writeFloat(v);
        } else {
            w.writeDouble(static_cast<double>(v));
        }
    }
    static bool read(Reader& r, T& v, Fill, MemberFlags) {
        const std::size_t at = r.offset();
        if (r.peek() != Reader::Token::Number) return r.mismatch(at, name());
        Reader::Number n;
        if (!r.readNumber(n)) return false;
        // Converts from the number's text, not its integer magnitude, so an integer too large for
        // 64 bits is not refused for that reason.
        if (floatFromText(n.text, v)) return true;
        return r.conversionError(at, name());
    }
    static bool isNull(T) { return false; }
    // Negative zero compares equal to 0 and so counts as default; NaN does not.
    static bool isDefault(T v) { return v == 0; }
};

}  // namespace eng::json::detail
