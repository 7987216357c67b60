/*
 * Teaches the JSON layer to write a vector as an object of three floats and to read one back,
 * skipping unknown keys.
 */
#pragma once
// How a 3D vector reads and writes in JSON: {"x": .., "y": .., "z": ..}; absent axes keep their values.
#include "engine/Json/Json.h"
#include "engine/Maths/Vector3.h"

template <>
struct eng::json::Converter<eng::Vector3> {
    static void write(Writer& writer, const Vector3& value) {
        writer.beginObject();
        writer.writeKey("x");
        writer.writeFloat(value.x);
        writer.writeKey("y");
        writer.writeFloat(value.y);
        writer.writeKey("z");
        writer.writeFloat(value.z);
        writer.endObject();
    }
    static bool read(Reader& reader, Vector3& value) {
        // Reading works on a copy that is assigned only on success, so a failure halfway leaves
        // the caller's vector untouched. Reading {"y": 2} into (1, 5, 3) gives (1, 2, 3).
        Vector3 read = value;
        if (reader.peek() != Reader::Token::BeginObject) return reader.mismatch(reader.offset(), "Vector3");
        if (!reader.beginObject()) return false;
        std::string_view key;
        while (reader.nextKey(key)) {
            float* axis = key == "x" ? &read.x : key == "y" ? &read.y : key == "z" ? &read.z : nullptr;
            if (axis) {
                if (!readValue(reader, *axis)) return false;
            } else if (!reader.skipValue()) {
                return false;
            }
        }
        // The key loop also ends on a read error, so this check tells that apart from the object's
        // normal end.
        if (reader.failed()) return false;
        value = read;
        return true;
    }
};
