#pragma once
// The one declaration per record type that both binders use. A record describes itself in a static
// member function:
//
//   struct Rec {
//       int a = 0;
//       std::string b;
//       std::vector<Item> items;
//       template <class = void>
//       static void describe(eng::json::Members<Rec>& m) {
//           m.member("a", &Rec::a).member("b", &Rec::b).member("items", &Rec::items);
//       }
//   };
//
// A describe written in a header is a template (`template <class = void>`): each member() builds the
// member's binders, and a plain inline function would have every unit that includes the header build
// them all, used or not. As a template it is compiled only where the record's table is made. (One
// defined in a .cpp file needs no template.)
// Members are written in the order listed. m.base<Base>() lists the base's members at that place; a
// member the record lists under a key its base also uses owns the key alone (the base's member is then
// neither written nor read). property() lists a computed value by getter (and setter): the Json form
// writes it (and reads it only with a setter); the field form never sees it.
// The builder lives only during describe(); the table it fills is kept for the process.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Json/Flags.h"
#include "engine/Json/MemberAccess.h"
#include "engine/Json/MemberTable.h"

namespace eng::json {

namespace detail {

template <class T>
struct Binder;

// The finished table of a record type (defined with the binders).
template <class T>
const MemberTable& tableOf();

// One member's key and value, or nothing where the Json form's omission rules leave it out. (W is the
// Writer, a parameter so that this header need not include it.)
template <class V, class W>
void writeOne(const V& value, W& writer, std::string_view quotedKey, unsigned omit, MemberFlags flags) {
    if ((omit & kOmitNull) != 0 && Binder<V>::isNull(value)) return;
    if ((omit & kOmitDefault) != 0 && Binder<V>::isDefault(value)) return;
    writer.writeQuotedKey(quotedKey);
    Binder<V>::write(writer, value, flags);
}

template <class T, class C, class M>
class FieldAccess final : public MemberAccess {
public:
    FieldAccess(M C::*field, MemberFlags flags) : field_(field), flags_(flags) {}
    void writeMember(const void* object, Writer& writer, std::string_view quotedKey,
                     unsigned omit) const override {
        writeOne<M>(self(object).*field_, writer, quotedKey, omit, flags_);
    }
    bool read(void* object, Reader& reader, Fill fill) const override {
        return Binder<M>::read(reader, static_cast<T*>(object)->*field_, fill, flags_);
    }

private:
    static const T& self(const void* object) { return *static_cast<const T*>(object); }
    M C::*field_;
    MemberFlags flags_;
};

template <class T, class Get, class Set>
class PropertyAccess final : public MemberAccess {
public:
    using V = std::remove_cvref_t<std::invoke_result_t<const Get&, const T&>>;

    PropertyAccess(Get get, Set set, MemberFlags flags)
        : get_(std::move(get)), set_(std::move(set)), flags_(flags) {}
    void writeMember(const void* object, Writer& writer, std::string_view quotedKey,
                     unsigned omit) const override {
        writeOne<V>(std::invoke(get_, self(object)), writer, quotedKey, omit, flags_);
    }
    bool read(void* object, Reader& reader, Fill) const override {
        if constexpr (std::is_same_v<Set, std::nullptr_t>) {
            return false;  // not in the read lists
        } else {
            V fresh{};
            if (!Binder<V>::read(reader, fresh, Fill::InPlace, flags_)) return false;
            std::invoke(set_, *static_cast<T*>(object), std::move(fresh));
            return true;
        }
    }

private:
    static const T& self(const void* object) { return *static_cast<const T*>(object); }
    Get get_;
    Set set_;
    MemberFlags flags_;
};

// A base class's member, reached from the derived record.
template <class T, class B>
class BaseAccess final : public MemberAccess {
public:
    explicit BaseAccess(std::shared_ptr<const MemberAccess> inner) : inner_(std::move(inner)) {}
    void writeMember(const void* object, Writer& writer, std::string_view quotedKey,
                     unsigned omit) const override {
        inner_->writeMember(base(object), writer, quotedKey, omit);
    }
    bool read(void* object, Reader& reader, Fill fill) const override {
        return inner_->read(static_cast<B*>(static_cast<T*>(object)), reader, fill);
    }

private:
    static const void* base(const void* object) {
        return static_cast<const B*>(static_cast<const T*>(object));
    }
    std::shared_ptr<const MemberAccess> inner_;
};

}  // namespace detail

template <class T>
class Members {
public:
    explicit Members(detail::MemberTable& table) : table_(table) {}

    // A data member, of the record or of one of its bases.
    template <class M, class C>
    requires(!std::is_function_v<M> &&
             std::is_base_of_v<C, T>) Members& member(std::string_view key, M C::*field,
                                                      MemberFlags flags = MemberFlags::None) {
        return add(key, flags, true, true, std::make_shared<detail::FieldAccess<T, C, M>>(field, flags));
    }

    // A computed value, written only (e.g. a getter `int Level() const`, or a lambda taking const T&).
    template <class Get>
    requires std::invocable<const Get&, const T&> Members& property(std::string_view key, Get get,
                                                                    MemberFlags flags = MemberFlags::None) {
        using Access = detail::PropertyAccess<T, Get, std::nullptr_t>;
        return add(key, flags, false, false, std::make_shared<Access>(std::move(get), nullptr, flags));
    }

    // A computed value with a setter (a member function or a callable taking T& and the value).
    template <class Get, class Set>
    requires std::invocable<const Get&, const T&> Members& property(std::string_view key, Get get, Set set,
                                                                    MemberFlags flags = MemberFlags::None) {
        using Access = detail::PropertyAccess<T, Get, Set>;
        return add(key, flags, false, true, std::make_shared<Access>(std::move(get), std::move(set), flags));
    }

    // Lists the members of base class B (which describes itself) at this place.
    template <class B>
    requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) Members& base() {
        for (const detail::MemberTable::Entry& e : detail::tableOf<B>().entries()) {
            detail::MemberTable::Entry copy = e;
            copy.depth = e.depth + 1;
            copy.access = std::make_shared<detail::BaseAccess<T, B>>(e.access);
            table_.add(std::move(copy));
        }
        return *this;
    }

    Members& options(RecordOptions options) {
        table_.setOptions(options);
        return *this;
    }

private:
    Members& add(std::string_view key, MemberFlags flags, bool field, bool readable,
                 std::shared_ptr<const detail::MemberAccess> access) {
        detail::MemberTable::Entry e;
        e.key = std::string(key);
        e.flags = flags;
        e.field = field;
        e.readable = readable;
        e.access = std::move(access);
        table_.add(std::move(e));
        return *this;
    }

    detail::MemberTable& table_;
};

}  // namespace eng::json
