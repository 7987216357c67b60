#pragma once
// The binders: how each kind of C++ value is written and read, in both forms. Dispatch is by kind:
// a Converter specialisation, a type's own writeJson/readJson, a record (static describe), bool,
// enumerations, integers, float and double, std::string, std::vector, std::optional, std::unique_ptr,
// std::shared_ptr, std::map / std::unordered_map (a JSON object; string, integer or enumeration keys),
// std::pair ({"Item1":..,"Item2":..}) and Value. Each kind has its header; include this one, which
// brings them all, so that every kind is known wherever a binder is instantiated.
//
// Null: optional and pointers are nullable. In the Json form a null read into a plain record makes it
// a default one, into a string makes it empty and into a list or map empties it; a null for bool, a
// number or an enumeration is a conversion error. In the field form records are never null: a null
// pointer to a record is written as a default record, and a null read gives a default record.
#include <cstddef>

#include "engine/Json/BindKind.h"
#include "engine/Json/ContainerBinders.h"
#include "engine/Json/Form.h"
#include "engine/Json/MemberAccess.h"
#include "engine/Json/NullableBinders.h"
#include "engine/Json/Reader.h"
#include "engine/Json/RecordBinders.h"
#include "engine/Json/ScalarBinders.h"
#include "engine/Json/StringBinder.h"
#include "engine/Json/TreeBinder.h"

namespace eng::json::detail {

// The top value of a text: a record is filled in place (an overwrite never replaces the object itself,
// so a text of null is refused rather than wiping it); anything else gets a new value unless the
// options reuse objects.
template <class T>
bool readRoot(Reader& r, T& value) {
    const Reader::Mark start = r.mark();
    bool ok = false;
    if constexpr (kRecordLike<T>) {
        const std::size_t at = r.offset();
        ok = r.peek() == Reader::Token::BeginObject ? Binder<T>::fillObject(r, value)
                                                    : r.mismatch(at, Binder<T>::name());
    } else {
        const Fill fill = r.options().reuseObjects ? Fill::InPlace : Fill::New;
        ok = Binder<T>::read(r, value, fill, MemberFlags::None);
    }
    if (!ok && !r.recover(start)) return false;
    return r.expectEnd();
}

}  // namespace eng::json::detail
