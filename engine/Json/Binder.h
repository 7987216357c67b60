#pragma once
// The binders: how each kind of C++ value is written and read, in both forms. Dispatch is by kind:
// a Converter specialisation, a type's own writeJson/readJson, a record (static describe), bool,
// enumerations, integers, float and double, std::string, std::vector, std::optional, std::unique_ptr,
// std::shared_ptr, std::map / std::unordered_map (a JSON object; string, integer or enumeration keys),
// std::pair ({"Item1":..,"Item2":..}) and Value.
//
// Null: optional and pointers are nullable. In the Json form a null read into a plain record makes it
// a default one, into a string makes it empty and into a list or map empties it; a null for bool, a
// number or an enumeration is a conversion error. In the field form records are never null: a null
// pointer to a record is written as a default record, and a null read gives a default record.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Core/TypeName.h"
#include "engine/Json/Converter.h"
#include "engine/Json/EnumNames.h"
#include "engine/Json/Flags.h"
#include "engine/Json/Form.h"
#include "engine/Json/MemberAccess.h"
#include "engine/Json/MemberTable.h"
#include "engine/Json/Members.h"
#include "engine/Json/Reader.h"
#include "engine/Json/Value.h"
#include "engine/Json/Writer.h"

namespace eng::json::detail {

// ---- kinds

template <class T>
struct VectorOf : std::false_type {};
template <class E, class A>
struct VectorOf<std::vector<E, A>> : std::true_type {
    using Element = E;
};
template <class T>
struct OptionalOf : std::false_type {};
template <class E>
struct OptionalOf<std::optional<E>> : std::true_type {
    using Element = E;
};
template <class T>
struct UniquePtrOf : std::false_type {};
template <class E>
struct UniquePtrOf<std::unique_ptr<E>> : std::true_type {
    using Element = E;
};
template <class T>
struct SharedPtrOf : std::false_type {};
template <class E>
struct SharedPtrOf<std::shared_ptr<E>> : std::true_type {
    using Element = E;
};
template <class T>
struct MapOf : std::false_type {};
template <class K, class V, class C, class A>
struct MapOf<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct MapOf<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T>
struct PairOf : std::false_type {};
template <class A, class B>
struct PairOf<std::pair<A, B>> : std::true_type {};

template <class T>
concept HasConverter = !requires {
    typename Converter<T>::NotSpecialised;
};

template <class T>
concept SelfConverting = requires(const T& c, T& m, Writer& w, Reader& r) {
    c.writeJson(w);
    { m.readJson(r) } -> std::convertible_to<bool>;
};

template <class T>
concept IsRecord = requires(Members<T>& m) {
    T::describe(m);
};

template <class T>
concept HasBeforeSerialize = requires(T& t) {
    t.OnBeforeSerialize();
};

template <class T>
concept HasAfterDeserialize = requires(T& t) {
    t.OnAfterDeserialize();
};

enum class Kind {
    Unsupported,
    Custom,
    SelfConverting,
    Record,
    Bool,
    Enum,
    Integer,
    Floating,
    String,
    Vector,
    Optional,
    UniquePtr,
    SharedPtr,
    Map,
    Pair,
    Tree,
};

template <class T>
consteval Kind kindOf() {
    if constexpr (HasConverter<T>) {
        return Kind::Custom;
    } else if constexpr (SelfConverting<T>) {
        return Kind::SelfConverting;
    } else if constexpr (IsRecord<T>) {
        return Kind::Record;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Kind::Bool;
    } else if constexpr (std::is_enum_v<T>) {
        return Kind::Enum;
    } else if constexpr (std::is_integral_v<T>) {
        return Kind::Integer;
    } else if constexpr (std::is_floating_point_v<T>) {
        return Kind::Floating;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Kind::String;
    } else if constexpr (VectorOf<T>::value) {
        return Kind::Vector;
    } else if constexpr (OptionalOf<T>::value) {
        return Kind::Optional;
    } else if constexpr (UniquePtrOf<T>::value) {
        return Kind::UniquePtr;
    } else if constexpr (SharedPtrOf<T>::value) {
        return Kind::SharedPtr;
    } else if constexpr (MapOf<T>::value) {
        return Kind::Map;
    } else if constexpr (PairOf<T>::value) {
        return Kind::Pair;
    } else if constexpr (std::is_same_v<T, Value>) {
        return Kind::Tree;
    } else {
        return Kind::Unsupported;
    }
}

template <class T, Kind K = kindOf<T>()>
struct Bind;

// The integer type a dictionary key is written as.
template <class K, bool = std::is_enum_v<K>>
struct KeyInteger {
    using type = K;
};
template <class K>
struct KeyInteger<K, true> {
    using type = std::underlying_type_t<K>;
};

template <class T>
struct Binder : Bind<T> {};

template <class T>
inline constexpr bool kRecordLike = kindOf<T>() == Kind::Record;

// ---- shared helpers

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

template <class I>
bool readInteger(Reader& r, I& out, std::string_view (*name)()) {
    const std::size_t at = r.offset();
    Reader::Number n;
    if (!r.readNumber(n)) return false;
    if (!n.integer || n.overflow) return r.conversionError(at, name());
    if (n.negative) {
        if constexpr (std::is_signed_v<I>) {
            const auto limit =
                static_cast<std::uint64_t>(-(static_cast<std::int64_t>(std::numeric_limits<I>::min()) + 1)) +
                1;
            if (n.magnitude > limit) return r.conversionError(at, name());
            out = static_cast<I>(static_cast<std::int64_t>(0 - n.magnitude));
        } else {
            if (n.magnitude != 0) return r.conversionError(at, name());
            out = 0;
        }
    } else {
        if (n.magnitude > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
            return r.conversionError(at, name());
        }
        out = static_cast<I>(n.magnitude);
    }
    return true;
}

template <class I>
void writeInteger(Writer& w, I value) {
    if constexpr (std::is_signed_v<I>) {
        w.writeInt(static_cast<std::int64_t>(value));
    } else {
        w.writeUInt(static_cast<std::uint64_t>(value));
    }
}

template <class E>
std::string_view enumName(E value) {
    if constexpr (HasEnumNames<E>) {
        for (const auto& [v, name] : EnumNames<E>::names) {
            if (v == value) return name;
        }
    }
    return {};
}

template <class E>
bool enumFromName(std::string_view text, E& out) {
    if constexpr (HasEnumNames<E>) {
        for (const auto& [v, name] : EnumNames<E>::names) {
            if (name == text) {
                out = v;
                return true;
            }
        }
        for (const auto& [v, name] : EnumNames<E>::names) {
            if (equalsIgnoreAsciiCase(name, text)) {
                out = v;
                return true;
            }
        }
    }
    return false;
}

// ---- kinds

template <class T>
struct Bind<T, Kind::Unsupported> {
    static_assert(kindOf<T>() != Kind::Unsupported,
                  "eng::json: this type has no member table (static describe), no Converter and no "
                  "writeJson/readJson");
};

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
        for (const std::uint32_t index : table.writeList(form)) {
            const MemberTable::Entry& e = table.entry(index);
            if (form == Form::Json) {
                if (e.omitNull && e.access->isNull(&v)) continue;
                if (e.omitDefault && e.access->isDefault(&v)) continue;
            }
            w.writeQuotedKey(e.quotedKey);
            e.access->write(&v, w);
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
        const bool reuse = form == Form::Field ||
                           (r.options().reuseObjects && !has(table.options(), RecordOptions::ReplaceOnRead));
        if (!r.beginObject()) return false;
        std::size_t hint = 0;
        std::string_view key;
        while (r.nextKey(key)) {
            const MemberTable::Entry* e = table.find(form, key, caseInsensitive, hint);
            if (!e) {
                if (!r.skipValue()) return false;
                continue;
            }
            const Reader::Mark start = r.mark();
            const bool inPlace = reuse && (form == Form::Field || !has(e->flags, MemberFlags::ReplaceOnRead));
            if (!e->access->read(&v, r, inPlace ? Fill::InPlace : Fill::New)) {
                if (!r.recover(start)) return false;
            }
        }
        if (r.failed()) return false;
        if constexpr (HasAfterDeserialize<T>) {
            if (form == Form::Field) v.OnAfterDeserialize();
        }
        return true;
    }

    static bool isNull(const T&) { return false; }
    static bool isDefault(const T&) { return false; }
};

template <>
struct Bind<bool, Kind::Bool> {
    static std::string_view name() { return "bool"; }
    static void write(Writer& w, bool v, MemberFlags) { w.writeBool(v); }
    static bool read(Reader& r, bool& v, Fill, MemberFlags) {
        const std::size_t at = r.offset();
        const Reader::Token token = r.peek();
        if (token != Reader::Token::True && token != Reader::Token::False) return r.mismatch(at, name());
        return r.readBool(v);
    }
    static bool isNull(bool) { return false; }
    static bool isDefault(bool v) { return !v; }
};

template <class T>
struct Bind<T, Kind::Integer> {
    static std::string_view name() {
        static const std::string text =
            std::string(std::is_signed_v<T> ? "int" : "uint") + std::to_string(sizeof(T) * 8);
        return text;
    }
    static void write(Writer& w, T v, MemberFlags) { writeInteger(w, v); }
    static bool read(Reader& r, T& v, Fill, MemberFlags) {
        const std::size_t at = r.offset();
        if (r.peek() != Reader::Token::Number) return r.mismatch(at, name());
        return readInteger(r, v, &name);
    }
    static bool isNull(T) { return false; }
    static bool isDefault(T v) { return v == 0; }
};

template <class T>
struct Bind<T, Kind::Enum> {
    using U = std::underlying_type_t<T>;
    static std::string_view name() {
        static const std::string text = ::eng::demangledTypeName(typeid(T));
        return text;
    }
    static void write(Writer& w, T v, MemberFlags flags) {
        if (has(flags, MemberFlags::EnumName)) {
            const std::string_view text = enumName(v);
            if (!text.empty()) {
                w.writeString(text);
                return;
            }
        }
        writeInteger(w, static_cast<U>(v));
    }
    static bool read(Reader& r, T& v, Fill, MemberFlags) {
        const std::size_t at = r.offset();
        const Reader::Token token = r.peek();
        if (token == Reader::Token::Number) {
            U u{};
            if (!readInteger(r, u, &name)) return false;
            v = static_cast<T>(u);
            return true;
        }
        if (token == Reader::Token::String) {
            std::string_view text;
            if (!r.readString(text)) return false;
            if (enumFromName(text, v)) return true;
            return r.conversionError(at, name());
        }
        return r.mismatch(at, name());
    }
    static bool isNull(T) { return false; }
    static bool isDefault(T v) { return static_cast<U>(v) == 0; }
};

template <class T>
struct Bind<T, Kind::Floating> {
    static std::string_view name() { return sizeof(T) == sizeof(float) ? "float" : "double"; }
    static void write(Writer& w, T v, MemberFlags) {
        if constexpr (std::is_same_v<T, float>) {
            w.writeFloat(v);
        } else {
            w.writeDouble(static_cast<double>(v));
        }
    }
    static bool read(Reader& r, T& v, Fill, MemberFlags) {
        const std::size_t at = r.offset();
        if (r.peek() != Reader::Token::Number) return r.mismatch(at, name());
        Reader::Number n;
        if (!r.readNumber(n)) return false;
        const char* first = n.text.data();
        const char* last = first + n.text.size();
        T parsed{};
        const auto result = std::from_chars(first, last, parsed);
        if (result.ec == std::errc()) {
            v = parsed;
            return true;
        }
        // Out of range: too small a value reads as zero (or the nearest subnormal); too large is refused.
        double wide = 0;
        const auto wideResult = std::from_chars(first, last, wide);
        if (wideResult.ec == std::errc() &&
            std::fabs(wide) <= static_cast<double>(std::numeric_limits<T>::max())) {
            v = static_cast<T>(wide);
            return true;
        }
        const std::string_view text = n.text;
        const auto e = text.find_first_of("eE");
        if (e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-') {
            v = n.negative ? -T(0) : T(0);
            return true;
        }
        return r.conversionError(at, name());
    }
    static bool isNull(T) { return false; }
    static bool isDefault(T v) { return v == 0; }
};

template <>
struct Bind<std::string, Kind::String> {
    static std::string_view name() { return "string"; }
    static void write(Writer& w, const std::string& v, MemberFlags) { w.writeString(v); }
    static bool read(Reader& r, std::string& v, Fill, MemberFlags) {
        const std::size_t at = r.offset();
        const Reader::Token token = r.peek();
        if (token == Reader::Token::Null) {
            if (!r.readNull()) return false;
            v.clear();
            return true;
        }
        if (token != Reader::Token::String) return r.mismatch(at, name());
        std::string_view text;
        if (!r.readString(text)) return false;
        v.assign(text);
        return true;
    }
    static bool isNull(const std::string&) { return false; }
    static bool isDefault(const std::string& v) { return v.empty(); }
};

template <class T>
struct Bind<T, Kind::Vector> {
    using E = typename VectorOf<T>::Element;
    static std::string_view name() {
        static const std::string text = ::eng::demangledTypeName(typeid(T));
        return text;
    }
    static void write(Writer& w, const T& v, MemberFlags flags) {
        w.beginArray();
        for (const auto& e : v) Binder<E>::write(w, e, flags);
        w.endArray();
    }
    static bool read(Reader& r, T& v, Fill fill, MemberFlags flags) {
        const std::size_t at = r.offset();
        const Reader::Token token = r.peek();
        if (token == Reader::Token::Null) {
            if (!r.readNull()) return false;
            v.clear();
            return true;
        }
        if (token != Reader::Token::BeginArray) return r.mismatch(at, name());
        const bool append = fill == Fill::InPlace && r.form() == Form::Json;
        T fresh;
        T& target = append ? v : fresh;
        if (!r.beginArray()) return false;
        while (r.nextElement()) {
            const Reader::Mark start = r.mark();
            if constexpr (std::is_same_v<E, bool>) {
                bool b = false;
                if (Binder<bool>::read(r, b, Fill::New, flags)) {
                    target.push_back(b);
                } else if (!r.recover(start)) {
                    return false;
                }
            } else {
                // A fresh element filled in place is a new value made from the text.
                E& e = target.emplace_back();
                if (!Binder<E>::read(r, e, Fill::InPlace, flags)) {
                    target.pop_back();
                    if (!r.recover(start)) return false;
                }
            }
        }
        if (r.failed()) return false;
        if (!append) v = std::move(fresh);
        return true;
    }
    static bool isNull(const T&) { return false; }
    static bool isDefault(const T&) { return false; }
};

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
                v.emplace();
            } else {
                v.reset();
            }
            return true;
        }
        if (fill == Fill::InPlace && v) return Binder<E>::read(r, *v, Fill::InPlace, flags);
        E fresh{};
        if (!Binder<E>::read(r, fresh, Fill::InPlace, flags)) return false;
        v = std::move(fresh);
        return true;
    }
    static bool isNull(const T& v) { return !v.has_value(); }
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
        if ((fill == Fill::InPlace || r.form() == Form::Field) && v) {
            return Binder<E>::read(r, *v, Fill::InPlace, flags);
        }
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

template <class T>
struct Bind<T, Kind::Map> {
    using K = typename T::key_type;
    using V = typename T::mapped_type;
    static_assert(std::is_same_v<K, std::string> || std::is_integral_v<K> || std::is_enum_v<K>,
                  "eng::json: dictionary keys are strings, integers or enumerations");

    static std::string_view name() {
        static const std::string text = ::eng::demangledTypeName(typeid(T));
        return text;
    }
    static std::string_view keyName() {
        static const std::string text = ::eng::demangledTypeName(typeid(K));
        return text;
    }

    static void writeKey(Writer& w, const K& k) {
        if constexpr (std::is_same_v<K, std::string>) {
            w.writeKey(k);
        } else if constexpr (std::is_enum_v<K>) {
            const std::string_view text = enumName(k);
            if (!text.empty()) {
                w.writeKey(text);
            } else {
                w.writeKey(std::to_string(static_cast<std::underlying_type_t<K>>(k)));
            }
        } else {
            w.writeKey(std::to_string(k));
        }
    }

    static bool keyFromText(std::string_view text, K& out) {
        if constexpr (std::is_same_v<K, std::string>) {
            out.assign(text);
            return true;
        } else {
            if constexpr (std::is_enum_v<K>) {
                if (enumFromName(text, out)) return true;
            }
            using I = typename KeyInteger<K>::type;
            I value{};
            const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
            if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
            out = static_cast<K>(value);
            return true;
        }
    }

    static void write(Writer& w, const T& v, MemberFlags flags) {
        w.beginObject();
        for (const auto& [k, value] : v) {
            writeKey(w, k);
            Binder<V>::write(w, value, flags);
        }
        w.endObject();
    }

    static bool read(Reader& r, T& v, Fill fill, MemberFlags flags) {
        const std::size_t at = r.offset();
        const Reader::Token token = r.peek();
        if (token == Reader::Token::Null) {
            if (!r.readNull()) return false;
            v.clear();
            return true;
        }
        if (token != Reader::Token::BeginObject) return r.mismatch(at, name());
        const bool merge = fill == Fill::InPlace && r.form() == Form::Json;
        T fresh;
        T& target = merge ? v : fresh;
        if (!r.beginObject()) return false;
        std::string_view text;
        while (r.nextKey(text)) {
            const Reader::Mark start = r.mark();
            K k{};
            if (!keyFromText(text, k)) {
                r.conversionError(r.lastKeyOffset(), keyName());
                if (!r.recover(start)) return false;
                continue;
            }
            V value{};
            if (!Binder<V>::read(r, value, Fill::InPlace, flags)) {
                if (!r.recover(start)) return false;
                continue;
            }
            target.insert_or_assign(std::move(k), std::move(value));
        }
        if (r.failed()) return false;
        if (!merge) v = std::move(fresh);
        return true;
    }
    static bool isNull(const T&) { return false; }
    static bool isDefault(const T&) { return false; }
};

template <class T>
struct Bind<T, Kind::Pair> {
    using A = typename T::first_type;
    using B = typename T::second_type;
    static std::string_view name() {
        static const std::string text = ::eng::demangledTypeName(typeid(T));
        return text;
    }
    static void write(Writer& w, const T& v, MemberFlags flags) {
        w.beginObject();
        w.writeQuotedKey("\"Item1\"");
        Binder<A>::write(w, v.first, flags);
        w.writeQuotedKey("\"Item2\"");
        Binder<B>::write(w, v.second, flags);
        w.endObject();
    }
    static bool read(Reader& r, T& v, Fill, MemberFlags flags) {
        const std::size_t at = r.offset();
        const Reader::Token token = r.peek();
        if (token == Reader::Token::Null) {
            if (!r.readNull()) return false;
            v = T{};
            return true;
        }
        if (token != Reader::Token::BeginObject) return r.mismatch(at, name());
        T fresh{};
        const bool caseInsensitive = r.options().caseInsensitiveKeys;
        auto is = [caseInsensitive](std::string_view key, std::string_view want) {
            return key == want || (caseInsensitive && equalsIgnoreAsciiCase(key, want));
        };
        if (!r.beginObject()) return false;
        std::string_view key;
        while (r.nextKey(key)) {
            const Reader::Mark start = r.mark();
            bool ok = true;
            if (is(key, "Item1")) {
                ok = Binder<A>::read(r, fresh.first, Fill::InPlace, flags);
            } else if (is(key, "Item2")) {
                ok = Binder<B>::read(r, fresh.second, Fill::InPlace, flags);
            } else {
                ok = r.skipValue();
            }
            if (!ok && !r.recover(start)) return false;
        }
        if (r.failed()) return false;
        v = std::move(fresh);
        return true;
    }
    static bool isNull(const T&) { return false; }
    static bool isDefault(const T&) { return false; }
};

template <>
struct Bind<Value, Kind::Tree> {
    static void write(Writer& w, const Value& v, MemberFlags) { v.write(w); }
    static bool read(Reader& r, Value& v, Fill, MemberFlags) {
        Value fresh;
        if (!Value::read(r, fresh)) return false;
        v = std::move(fresh);
        return true;
    }
    static bool isNull(const Value& v) { return v.isNull(); }
    static bool isDefault(const Value& v) { return v.isNull(); }
};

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
