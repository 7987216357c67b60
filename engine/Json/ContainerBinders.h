#pragma once
// The binders of std::vector (a JSON array), std::map, std::unordered_map and eng::FlatMap (a JSON
// object; string, integer or enumeration keys) and std::pair ({"Item1":..,"Item2":..}).
#include <charconv>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/Json/BindKind.h"
#include "engine/Json/Flags.h"
#include "engine/Json/Form.h"
#include "engine/Json/MemberAccess.h"
#include "engine/Json/MemberTable.h"
#include "engine/Json/Reader.h"
#include "engine/Json/ScalarBinders.h"
#include "engine/Json/Writer.h"
#include "engine/Runtime/TypeName.h"

namespace eng::json::detail {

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
        // A list of strings is counted first (cheaply: its text is mostly strings, scanned in blocks)
        // and gets its room at once rather than regrowing and moving them.
        if constexpr (std::is_same_v<E, std::string>) {
            const std::size_t count = r.countElements();
            if (count > 1) target.reserve(target.size() + count);
        }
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
                // Small elements come in runs: room for a few at once spares the first regrowths.
                if constexpr (sizeof(E) <= 64) {
                    if (target.capacity() == 0) target.reserve(sizeof(E) <= 16 ? 8 : 4);
                }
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
            out.append(text);  // a fresh key: appending skips assign's overlap handling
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
        bool ok = false;
        if constexpr (FlatMapOf<T>::value) {
            // Keys in rising order, as a text written from a map holds them, go straight to the end; any
            // other (out of order, repeated) is read aside and merged once, so a text in no order costs a
            // sort rather than moving the entries for each key. What was read stays even if the read fails.
            typename T::container_type late;
            ok = readFlatEntries(r, target, late, flags);
            target.overwriteWith(std::move(late));
        } else {
            ok = readEntries(r, target, flags);
        }
        if (!ok) return false;
        if (!merge) v = std::move(fresh);
        return true;
    }
    static bool isNull(const T&) { return false; }
    static bool isDefault(const T&) { return false; }

private:
    // Calls `entry(key, start)` for each member whose key converts (a key that does not is a recovered
    // conversion error); false from either stops the read.
    template <class Entry>
    static bool forEachEntry(Reader& r, Entry&& entry) {
        std::string_view text;
        while (r.nextKey(text)) {
            const Reader::Mark start = r.mark();
            K k{};
            if (!keyFromText(text, k)) {
                r.conversionError(r.lastKeyOffset(), keyName());
                if (!r.recover(start)) return false;
                continue;
            }
            if (!entry(std::move(k), start)) return false;
        }
        return !r.failed();
    }

    template <class Late>
    static bool readFlatEntries(Reader& r, T& target, Late& late, MemberFlags flags) {
        return forEachEntry(r, [&](K&& k, Reader::Mark start) {
            // Most dictionaries are small: room for a few at once spares the first regrowths.
            if (target.capacity() == 0) target.reserve(4);
            // A failed value leaves the map as it was.
            if (V* value = target.emplaceAtEnd(std::move(k))) {
                if (Binder<V>::read(r, *value, Fill::InPlace, flags)) return true;
                target.erase(std::prev(target.end()));
                return r.recover(start);
            }
            late.emplace_back(std::move(k), V{});
            if (Binder<V>::read(r, late.back().second, Fill::InPlace, flags)) return true;
            late.pop_back();
            return r.recover(start);
        });
    }

    static bool readEntries(Reader& r, T& target, MemberFlags flags) {
        return forEachEntry(r, [&](K&& k, Reader::Mark start) {
            // A new key's value is read straight into its entry (written maps come in key order: for an
            // ordered map the end is the place to try first); a key already there gets a new value read
            // beside it, so a failed read leaves the map as it was.
            const std::size_t before = target.size();
            const auto it = target.try_emplace(target.end(), std::move(k));
            if (target.size() != before) {
                if (Binder<V>::read(r, it->second, Fill::InPlace, flags)) return true;
                target.erase(it);
                return r.recover(start);
            }
            V value{};
            if (!Binder<V>::read(r, value, Fill::InPlace, flags)) return r.recover(start);
            it->second = std::move(value);
            return true;
        });
    }
};

// Reader::nextKey probes of the pair's keys.
alignas(16) inline constexpr char kItem1Probe[16] = "\"Item1\":";
alignas(16) inline constexpr char kItem2Probe[16] = "\"Item2\":";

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
        int expected = 1;  // the item a written pair has next (0: none)
        for (;;) {
            bool matched = false;
            const bool more = expected == 1   ? r.nextKey(key, kItem1Probe, 8, matched)
                              : expected == 2 ? r.nextKey(key, kItem2Probe, 8, matched)
                                              : r.nextKey(key);
            if (!more) break;
            const int item = matched ? expected : is(key, "Item1") ? 1 : is(key, "Item2") ? 2 : 0;
            expected = item == 1 ? 2 : 0;
            const Reader::Mark start = r.mark();
            bool ok = true;
            if (item == 1) {
                ok = Binder<A>::read(r, fresh.first, Fill::InPlace, flags);
            } else if (item == 2) {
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

}  // namespace eng::json::detail
