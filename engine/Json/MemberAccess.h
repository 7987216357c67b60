#pragma once
// Type-erased access to one member of a record, made by Members<T> and kept by the record's
// MemberTable. The object pointers are the record (the table's own type, not a base).
#include "engine/Json/Flags.h"

namespace eng::json {

class Reader;
class Writer;

namespace detail {

// How a read treats the value already there: New replaces it with a value newly made from the text;
// InPlace fills an existing object (members present overwritten, lists appended in the Json form).
enum class Fill : unsigned char { New, InPlace };

class MemberAccess {
public:
    virtual ~MemberAccess() = default;
    virtual void write(const void* object, Writer& writer) const = 0;
    virtual bool read(void* object, Reader& reader, Fill fill) const = 0;
    virtual bool isNull(const void* object) const = 0;
    virtual bool isDefault(const void* object) const = 0;
};

}  // namespace detail
}  // namespace eng::json
