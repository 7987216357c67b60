/*
 * Reads and writes values that may be absent, leaving a held value to the Binder of its own type.
 * Null is settled first, by the rules in NullableHelp that depend on the form; anything else is
 * passed on. The two pointers share one implementation and differ only in how a new object is
 * made. A read fills the held object or builds a new one, as the fill and the form decide.
 */
#pragma once
// The binders of std::optional, std::unique_ptr and std::shared_ptr. In the field form a null record
// is written as a default record and read as one.
#include <memory>
#include <optional>
#include <utility>

#include "engine/Json/BindKind.h"
#include "engine/Json/Flags.h"
#include "engine/Json/Form.h"
#include "engine/Json/MemberAccess.h"
#include "engine/Json/Reader.h"
#include "engine/Json/Writer.h"

namespace eng::json::detail {

// Shared by optional and the pointers: E is the held type.
template <class E>
struct NullableHelp {
    static bool nullGivesDefault(const Reader& r) { return r.form() == Form::Field && kRecordLike<E>; }
    static bool writeDefaultForNull(const Writer& w) { return w.form() == Form::Field && kRecordLike<E>; }
    static void writeDefault(Writer& w, MemberFlags flags) {
        // A self-referring record chain ends in an empty object past a fixed depth.
        if (w.depth() > 32) {
            w.beginObject();
            w.endObject();
            return;
        }
        // E{} can have null members of its own, which come back here one level deeper. A record
        // pointing to its own type would never finish without the depth limit.
        Binder<E>::write(w, E{}, flags);
    }
};

template <class T>
struct Bind<T, Kind::Optional> {
    using E = typename OptionalOf<T>::Element;
    using Help = NullableHelp<E>;
    static void write(Writer& w, const T& v, MemberFlags flags) {
        if (v) {
            Binder<E>::write(w, *v, flags);
        } else if (Help::writeDefaultForNull(w)) {
            Help::writeDefault(w, flags);
        } else {
            w.writeNull();
        }
    }
    static bool read(Reader& r, T& v, Fill fill, MemberFlags flags) {
        if (r.peek() == Reader::Token::Null) {
            if (!r.readNull()) return false;
            if (Help::nullGivesDefault(r)) {
                // Replaces a held value too: null stands for a default record, not for the record
                // as it was.
                v.emplace();
            } else {
                v.reset();
            }
            return true;
        }
        if (fill == Fill::InPlace && v) return Binder<E>::read(r, *v, Fill::InPlace, flags);
        if (!v) {
            // Nothing held to keep on failure: read straight into a new value.
            v.emplace();
            if (Binder<E>::read(r, *v, Fill::InPlace, flags)) return true;
            v.reset();
            return false;
        }
        // The value to be replaced stays as it was until the new one has been read in full.
        E fresh{};
        if (!Binder<E>::read(r, fresh, Fill::InPlace, flags)) return false;
        v = std::move(fresh);
        return true;
    }
    static bool isNull(const T& v) { return !v.has_value(); }
    // Only emptiness counts as default: an optional holding 0 is still written when defaults are
    // omitted.
    static bool isDefault(const T& v) { return !v.has_value(); }
};

template <class T, class Make>
struct PointerBind {
    using E = typename T::element_type;
    using Help = NullableHelp<E>;
    static void write(Writer& w, const T& v, MemberFlags flags) {
        if (v) {
            Binder<E>::write(w, *v, flags);
        } else if (Help::writeDefaultForNull(w)) {
            Help::writeDefault(w, flags);
        } else {
            w.writeNull();
        }
    }
    static bool read(Reader& r, T& v, Fill fill, MemberFlags flags) {
        if (r.peek() == Reader::Token::Null) {
            if (!r.readNull()) return false;
            if (Help::nullGivesDefault(r)) {
                v = Make::make();
            } else {
                v.reset();
            }
            return true;
        }
        // In the field form the held object is filled whatever the fill says. Other owners of a
        // shared object then see the new values; the path below gives v an object of its own.
        if ((fill == Fill::InPlace || r.form() == Form::Field) && v) {
            return Binder<E>::read(r, *v, Fill::InPlace, flags);
        }
        // v is assigned only on success, so a failed read leaves it null or with its old object.
        T fresh = Make::make();
        if (!Binder<E>::read(r, *fresh, Fill::InPlace, flags)) return false;
        v = std::move(fresh);
        return true;
    }
    static bool isNull(const T& v) { return v == nullptr; }
    static bool isDefault(const T& v) { return v == nullptr; }
};

template <class E>
struct MakeUnique {
    static std::unique_ptr<E> make() { return std::make_unique<E>(); }
};
template <class E>
struct MakeShared {
    static std::shared_ptr<E> make() { return std::make_shared<E>(); }
};

template <class T>
struct Bind<T, Kind::UniquePtr> : PointerBind<T, MakeUnique<typename T::element_type>> {};
template <class T>
struct Bind<T, Kind::SharedPtr> : PointerBind<T, MakeShared<typename T::element_type>> {};

}  // namespace eng::json::detail
