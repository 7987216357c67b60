#pragma once
// Type-erased access to one member of a record, made by Members<T> and kept by the record's
// MemberTable. The object pointers are the record (the table's own type, not a base).
#include <string_view>

#include "engine/Json/Flags.h"

namespace eng::json {

class Reader;
class Writer;

namespace detail {

// How a read treats the value already there: New replaces it with a value newly made from the text;
// InPlace fills an existing object (members present overwritten, lists appended in the Json form).
enum class Fill : unsigned char { New, InPlace };

// Which members the Json form leaves out of the text (see MemberTable::Entry).
enum Omit : unsigned char { kOmitNone = 0, kOmitNull = 1, kOmitDefault = 2 };

class MemberAccess {
public:
    virtual ~MemberAccess() = default;
    // Writes the pre-quoted key and the value, unless `omit` leaves the value out: one call per member,
    // the tests and the writing together.
    virtual void writeMember(const void* object, Writer& writer, std::string_view quotedKey,
                             unsigned omit) const = 0;
    virtual bool read(void* object, Reader& reader, Fill fill) const = 0;
};

}  // namespace detail
}  // namespace eng::json
