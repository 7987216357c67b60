/*
 * Turns a class that lists its own members into a JSON object and back, and hands classes with
 * their own conversion over to it. The first use of a record type builds one member table, which
 * its later writes and reads share. Writing walks the table's list for the writer's form; reading
 * follows the keys of the text and matches each to a table entry, trying the expected one first.
 * When a member fails to read, the reader's recover decides whether the object goes on.
 */
#pragma once
// The binders of records (a static describe member table), of types with their own writeJson/readJson
// and of types with a Converter.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/Json/BindKind.h"
#include "engine/Json/Flags.h"
#include "engine/Json/Form.h"
#include "engine/Json/MemberAccess.h"
#include "engine/Json/MemberTable.h"
#include "engine/Json/Members.h"
#include "engine/Json/Reader.h"
#include "engine/Json/Writer.h"
#include "engine/Runtime/TypeName.h"

namespace eng::json::detail {

// The static local is initialised once, on the first call for this T, even when threads race.
// T::describe must not lead back to tableOf for the same T: re-entering the initialiser is
// undefined behaviour.
template <class T>
const MemberTable& tableOf() {
    static const MemberTable table = [] {
        MemberTable t;
        Members<T> members(t);
        T::describe(members);
        t.finish(::eng::demangledTypeName(typeid(T)));
        return t;
    }();
    return table;
}

// Fill and flags are not passed on, so a converter cannot tell an in-place read from a new one.
template <class T>
struct Bind<T, Kind::Custom> {
    static void write(Writer& w, const T& v, MemberFlags) { Converter<T>::write(w, v); }
    static bool read(Reader& r, T& v, Fill, MemberFlags) { return Converter<T>::read(r, v); }
    static bool isNull(const T&) { return false; }
    static bool isDefault(const T&) { return false; }
};

template <class T>
struct Bind<T, Kind::SelfConverting> {
    static void write(Writer& w, const T& v, MemberFlags) { v.writeJson(w); }
    static bool read(Reader& r, T& v, Fill, MemberFlags) { return v.readJson(r); }
    static bool isNull(const T&) { return false; }
    static bool isDefault(const T&) { return false; }
};

template <class T>
struct Bind<T, Kind::Record> {
    static std::string_view name() {
        static const std::string text = ::eng::demangledTypeName(typeid(T));
        return text;
    }

    static void write(Writer& w, const T& v, MemberFlags) {
        const MemberTable& table = tableOf<T>();
        const Form form = w.form();
        if constexpr (HasBeforeSerialize<T>) {
            // The field writer is handed a mutable root (toJsonField takes T&), so this is sound.
            if (form == Form::Field) const_cast<T&>(v).OnBeforeSerialize();
        }
        w.beginObject();
        const bool json = form == Form::Json;
        for (const std::uint32_t index : table.writeList(form)) {
            const MemberTable::Entry& e = table.entry(index);
            e.access->writeMember(&v, w, e.quotedKey, json ? e.omit : 0u);
        }
        w.endObject();
    }

    static bool read(Reader& r, T& v, Fill fill, MemberFlags) {
        const std::size_t at = r.offset();
        const Reader::Token token = r.peek();
        if (token == Reader::Token::Null) {
            if (!r.readNull()) return false;
            v = T{};
            return true;
        }
        if (token != Reader::Token::BeginObject) return r.mismatch(at, name());
        // Reading into a fresh object leaves v untouched when the read fails and gives members
        // absent from the text their T{} values. Otherwise absent members keep what v held, and a
        // failure can leave v partly filled.
        if (fill == Fill::New && r.form() == Form::Json) {
            T fresh{};
            if (!fillObject(r, fresh)) return false;
            v = std::move(fresh);
            return true;
        }
        return fillObject(r, v);
    }

    // Reads the members present in the text over `v`, in document order.
    static bool fillObject(Reader& r, T& v) {
        const MemberTable& table = tableOf<T>();
        const Form form = r.form();
        const bool caseInsensitive = r.options().caseInsensitiveKeys;
        // The field form reads over existing members whatever the options say. In the JSON form
        // the read options must ask for it, and either the record or the single member can still
        // refuse.
        const bool reuse = form == Form::Field ||
                           (r.options().reuseObjects && !has(table.options(), RecordOptions::ReplaceOnRead));
        if (!r.beginObject()) return false;
        std::size_t hint = 0;
        std::string_view key;
        for (;;) {
            // The member expected next is tried on the text itself first.
            const MemberTable::Entry* e = table.expected(form, hint);
            bool matched = false;
            const bool more = e ? r.nextKey(key, e->probe.data(), e->probeSize, matched) : r.nextKey(key);
            if (!more) break;
            if (matched) {
                ++hint;
            } else {
                e = table.find(form, key, caseInsensitive, hint);
            }
            if (!e) {
                if (!r.skipValue()) return false;
                continue;
            }
            // Marked after the key and its colon, so recover skips just the value and the loop
            // resumes at the next key.
            const Reader::Mark start = r.mark();
            const bool inPlace = reuse && (form == Form::Field || !has(e->flags, MemberFlags::ReplaceOnRead));
            if (!e->access->read(&v, r, inPlace ? Fill::InPlace : Fill::New)) {
                if (!r.recover(start)) return false;
            }
        }
        // nextKey returns false both at the closing brace and on an error; only the first may
        // reach the hook.
        if (r.failed()) return false;
        if constexpr (HasAfterDeserialize<T>) {
            if (form == Form::Field) v.OnAfterDeserialize();
        }
        return true;
    }

    static bool isNull(const T&) { return false; }
    static bool isDefault(const T&) { return false; }
};

}  // namespace eng::json::detail
