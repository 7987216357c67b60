/*
 * Passes Value trees straight through to Value::write and Value::read, ignoring member flags and
 * fill, with null counting as the default.
 */
#pragma once
// The binder of a Value tree, taken and given as it stands.
#include <utility>

#include "engine/Json/BindKind.h"
#include "engine/Json/Flags.h"
#include "engine/Json/MemberAccess.h"
#include "engine/Json/Reader.h"
#include "engine/Json/Value.h"
#include "engine/Json/Writer.h"

namespace eng::json::detail {

template <>
struct Bind<Value, Kind::Tree> {
    static void write(Writer& w, const Value& v, MemberFlags) { v.write(w); }
    static bool read(Reader& r, Value& v, Fill, MemberFlags) {
        // Parsed into a local first, so a failed read leaves `v` with its old content.
        Value fresh;
        if (!Value::read(r, fresh)) return false;
        v = std::move(fresh);
        return true;
    }
    static bool isNull(const Value& v) { return v.isNull(); }
    static bool isDefault(const Value& v) { return v.isNull(); }
};

}  // namespace eng::json::detail
