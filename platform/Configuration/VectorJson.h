/*
 * Adds JSON converters for the two vector types and for char16_t to the engine's Converter
 * template. Vectors are copied through small field structs that carry the member names, so the
 * engine's Binder does the reading and writing. A character travels as a std::string of UTF-8
 * bytes, encoded and decoded by hand. Each converter assigns its target only after the read has
 * succeeded, so a failed read leaves the old value in place.
 */
#pragma once
// How the configuration's vectors and single characters are stored: a vector as {"x": .., "y": ..[, "z":
// ..]}, a character as a text of that one character (a code point of the basic plane).
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "engine/Json/Reader.h"
#include "engine/Json/Writer.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"

namespace VerrinGamePlatform::Configuration::detail {

// The Binder's view of a vector. The converter fills it by position with {value.x, value.y}, so
// the members must stay in this order.
struct Vector2Fields {
    float x = 0.0f;
    float y = 0.0f;
    template <class = void>
    static void describe(eng::json::Members<Vector2Fields>& m) {
        m.member("x", &Vector2Fields::x).member("y", &Vector2Fields::y);
    }
};

struct Vector3Fields {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    template <class = void>
    static void describe(eng::json::Members<Vector3Fields>& m) {
        m.member("x", &Vector3Fields::x).member("y", &Vector3Fields::y).member("z", &Vector3Fields::z);
    }
};

}  // namespace VerrinGamePlatform::Configuration::detail

namespace eng::json {

template <>
struct Converter<eng::Vector2> {
    static void write(Writer& writer, const eng::Vector2& value) {
        detail::Binder<VerrinGamePlatform::Configuration::detail::Vector2Fields>::write(
            writer, {value.x, value.y}, MemberFlags::None);
    }
    static bool read(Reader& reader, eng::Vector2& value) {
        // Starts from the current value, since the Binder fills these fields in place.
        VerrinGamePlatform::Configuration::detail::Vector2Fields fields{value.x, value.y};
        if (!detail::Binder<VerrinGamePlatform::Configuration::detail::Vector2Fields>::read(
                reader, fields, detail::Fill::InPlace, MemberFlags::None))
            return false;
        value = {fields.x, fields.y};
        return true;
    }
};

template <>
struct Converter<eng::Vector3> {
    static void write(Writer& writer, const eng::Vector3& value) {
        detail::Binder<VerrinGamePlatform::Configuration::detail::Vector3Fields>::write(
            writer, {value.x, value.y, value.z}, MemberFlags::None);
    }
    static bool read(Reader& reader, eng::Vector3& value) {
        VerrinGamePlatform::Configuration::detail::Vector3Fields fields{value.x, value.y, value.z};
        if (!detail::Binder<VerrinGamePlatform::Configuration::detail::Vector3Fields>::read(
                reader, fields, detail::Fill::InPlace, MemberFlags::None))
            return false;
        value = {fields.x, fields.y, fields.z};
        return true;
    }
};

template <>
struct Converter<char16_t> {
    static void write(Writer& writer, char16_t value) {
        std::string text;
        const unsigned c = value;
        // The size of the code picks the UTF-8 length: 0xE9 becomes the two bytes C3 A9, and
        // 0x20AC the three bytes E2 82 AC. A char16_t never needs a fourth.
        if (c < 0x80) {
            text.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            text.push_back(static_cast<char>(0xC0 | (c >> 6)));
            text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            text.push_back(static_cast<char>(0xE0 | (c >> 12)));
            text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
        writer.writeString(text);
    }
    static bool read(Reader& reader, char16_t& value) {
        // Taken before the read moves the reader on, so that an error points at the start of the
        // text.
        const std::size_t at = reader.offset();
        std::string text;
        if (!detail::Binder<std::string>::read(reader, text, detail::Fill::New, MemberFlags::None))
            return false;
        // Unsigned, so that bytes from 0x80 up do not compare as negative where char is signed.
        const auto* b = reinterpret_cast<const unsigned char*>(text.data());
        unsigned c = 0;
        // The size is tested first, so b[1] and b[2] are read only when they exist. Empty text, or
        // more than three bytes, ends in the error.
        if (text.size() == 1 && b[0] < 0x80) {
            c = b[0];
        } else if (text.size() == 2 && (b[0] & 0xE0) == 0xC0 && (b[1] & 0xC0) == 0x80) {
            c = ((b[0] & 0x1Fu) << 6) | (b[1] & 0x3Fu);
        } else if (text.size() == 3 && (b[0] & 0xF0) == 0xE0 && (b[1] & 0xC0) == 0x80 &&
                   (b[2] & 0xC0) == 0x80) {
            // E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC. The 4 + 6 + 6 bits fill 16 at most, so
            // the cast below loses nothing.
            c = ((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
        } else {
            return reader.conversionError(at, "char");
        }
        value = static_cast<char16_t>(c);
        return true;
    }
};

}  // namespace eng::json
