/*
 * Keeps a date-time as a 64-bit file time beside a converted copy, and reads and writes the
 * integer as JSON. Setting a value fills both, so the next read needs no conversion. Loading
 * replaces only the integer and then calls OnAfterDeserialize; without that call a read would go
 * on answering the date-time from before the load.
 */
#include "extensions/Extensions/SerializableDateTime.h"

#include <exception>
#include <string_view>

#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "engine/Text/Format.h"
#include "engine/Text/Strings.h"

namespace Quorrel::Extensions {

namespace {

constexpr std::string_view kKey = "_iDT";
constexpr std::string_view kFormerKey = "InternalDateTime";

bool sameKey(std::string_view key, std::string_view want, bool ignoreCase) {
    return key == want || (ignoreCase && eng::equalsOrdinalIgnoreCase(key, want));
}

}  // namespace

SerializableDateTime::SerializableDateTime() {
    SetDateTime(eng::DateTime::UtcNow());
}

SerializableDateTime::SerializableDateTime(eng::DateTime time) {
    SetDateTime(time);
}

eng::DateTime SerializableDateTime::DateTime() const {
    if (_isCached) return _dateTimeCache;
    // The integer is lowered along with the cache, so a later writeJson stores the maximum and not
    // the out-of-range number.
    if (_iDT > eng::DateTime::MaxFileTime) {
        _dateTimeCache = eng::DateTime::MaxValue();
        _iDT = eng::DateTime::MaxFileTime;
    } else {
        try {
            _dateTimeCache = eng::DateTime::FromFileTimeUtc(_iDT);
        } catch (const std::exception& error) {
            eng::logInfo(eng::format("Error trying to convert {0} to a DateTime:\n{1}", _iDT, error.what()));
            eng::logInfo(eng::format("{0}\n{1}", _iDT, eng::DateTime::MaxFileTime));
            return _dateTimeCache;
        }
    }
    _isCached = true;
    return _dateTimeCache;
}

void SerializableDateTime::SetDateTime(eng::DateTime value) {
    // Work out the file time first, so a value without one changes nothing.
    const bool minimum = value == eng::DateTime::MinValue();
    // Skipping the conversion for the minimum date-time lets it reach the cache without a throw;
    // the earlier integer stays.
    const std::int64_t fileTime = minimum ? _iDT : value.ToFileTimeUtc();
    _dateTimeCache = value;
    _isCached = true;
    _iDT = fileTime;
}

std::string SerializableDateTime::ToString() const {
    return eng::format("SerializableDateTime({0})", _dateTimeCache);
}

void SerializableDateTime::writeJson(eng::json::Writer& writer) const {
    writer.beginObject();
    writer.writeKey(kKey);
    writer.writeInt(_iDT);
    writer.endObject();
}

bool SerializableDateTime::readJson(eng::json::Reader& reader) {
    using Token = eng::json::Reader::Token;
    // Taken before anything is read, so a mismatch is reported at the start of the value.
    const std::size_t at = reader.offset();
    const Token token = reader.peek();
    if (token == Token::Null) {
        if (!reader.readNull()) return false;
        _iDT = 0;
        OnAfterDeserialize();
        return true;
    }
    if (token != Token::BeginObject) return reader.mismatch(at, "SerializableDateTime");
    const bool ignoreCase = reader.options().caseInsensitiveKeys;
    const bool field = reader.form() == eng::json::Form::Field;
    // Collected in a local, so a failure part-way leaves the holder alone, and an object without
    // the key keeps the present integer. When the key occurs twice, the last value that reads as
    // an integer wins.
    std::int64_t stored = _iDT;
    if (!reader.beginObject()) return false;
    std::string_view key;
    while (reader.nextKey(key)) {
        if (sameKey(key, kKey, ignoreCase) || (field && sameKey(key, kFormerKey, ignoreCase))) {
            // Marks the value's start so the reader can recover from one that is not an integer;
            // the loop then goes on with the next key.
            const eng::json::Reader::Mark start = reader.mark();
            std::int64_t value = 0;
            if (eng::json::readValue(reader, value)) {
                stored = value;
            } else if (!reader.recover(start)) {
                return false;
            }
        } else if (!reader.skipValue()) {
            return false;
        }
    }
    // The loop ends both at the closing brace and on a reader error; this tells them apart before
    // the member is touched.
    if (reader.failed()) return false;
    _iDT = stored;
    OnAfterDeserialize();
    return true;
}

}  // namespace Quorrel::Extensions
