#pragma once
// A date-time kept in save data and data files as one 64-bit file time (100-nanosecond intervals since
// 1601-01-01 00:00:00 UTC; 0 means no value), stored in both JSON forms as {"_iDT": n}. The converted
// value is cached: reading converts once, writing refreshes both, and filling from JSON drops the cache.
// The field form also reads the integer under the older key "InternalDateTime".
//
// A plain value owned by whatever holds it; main thread.
#include <cstdint>
#include <string>

#include "engine/Json/Fwd.h"
#include "engine/Time/DateTime.h"

namespace Quorrel::Extensions {

class SerializableDateTime {
public:
    // The current UTC time.
    SerializableDateTime();
    explicit SerializableDateTime(eng::DateTime time);

    // The cached value, or the stored file time converted (UTC). A file time past the last representable
    // instant reads, and is stored back, as the maximum date-time. A negative one is logged and gives the
    // cache as it stands, left invalid so the next read tries again.
    eng::DateTime DateTime() const;
    // Caches the value; unless it is the minimum date-time also stores its file time (a local value made
    // UTC first). A value before 1601-01-01 UTC has no file time: it throws
    // eng::ArgumentOutOfRangeException and leaves the holder as it was.
    void SetDateTime(eng::DateTime value);
    operator eng::DateTime() const { return DateTime(); }

    // Clears the stored file time only; the cache stays.
    void SetZero() { _iDT = 0; }
    bool IsZero() const { return _iDT == 0; }

    // "SerializableDateTime(...)" with the cached value in the current culture's default text.
    std::string ToString() const;

    void OnBeforeSerialize() {}
    void OnAfterDeserialize() { _isCached = false; }

    // The stored form, for both JSON forms. Reading a null gives a zero holder; a value that does not fit
    // leaves the holder unchanged.
    void writeJson(eng::json::Writer& writer) const;
    bool readJson(eng::json::Reader& reader);

private:
    // Reading may settle an out-of-range file time and fills the cache, so these change under const.
    mutable std::int64_t _iDT = 0;
    mutable eng::DateTime _dateTimeCache;
    mutable bool _isCached = false;
};

}  // namespace Quorrel::Extensions
