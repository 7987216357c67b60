/*
 * Keeps a JSON value as text: reading copies the span that skipValue checked, writing gives it
 * back unparsed, empty as null.
 */
#include "engine/Json/RawJson.h"

#include <cstddef>

#include "engine/Json/Reader.h"
#include "engine/Json/Writer.h"

namespace eng::json {

void RawJson::writeJson(Writer& writer) const {
    writer.writeRaw(text.empty() ? std::string_view("null") : std::string_view(text));
}

bool RawJson::readJson(Reader& reader) {
    reader.peek();  // past the white space before the value
    const std::size_t from = reader.offset();
    if (!reader.skipValue()) return false;
    text.assign(reader.text().substr(from, reader.offset() - from));
    return true;
}

bool RawJson::isNull() const {
    return text.empty() || text == "null";
}

// The first character decides, as readJson stores no leading white space.
bool RawJson::isObject() const {
    return !text.empty() && text.front() == '{';
}

}  // namespace eng::json
