#pragma once
// A string key with a value, stored as {"K": key, "V": value}: the entry record of the serialisable
// dictionaries and of the keyed observable lists. Either part may be missing: the key is a string that
// may be absent, and so is the value when it is a string or a date-time holder (a missing value is
// written as null). Records are shared by the containers that hold them, through std::shared_ptr; such
// a shared record is never absent (see the converter at the end).
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "engine/Text/Format.h"

namespace Quorrel::Extensions {
class SerializableDateTime;
}

namespace Quorrel::Lists {

namespace detail {
// How a value of the given kind is held: kinds that can be missing are optional.
template <class T>
struct PairValue {
    using type = T;
};
template <>
struct PairValue<std::string> {
    using type = std::optional<std::string>;
};
template <>
struct PairValue<Quorrel::Extensions::SerializableDateTime> {
    using type = std::optional<Quorrel::Extensions::SerializableDateTime>;
};
}  // namespace detail

template <class T>
class SerializableKeyValuePair {
public:
    using Value = T;
    using Key_t = std::optional<std::string>;
    using Value_t = typename detail::PairValue<T>::type;

    SerializableKeyValuePair() = default;
    SerializableKeyValuePair(Key_t key, Value_t value) : K(std::move(key)), V(std::move(value)) {}
    virtual ~SerializableKeyValuePair() = default;
    SerializableKeyValuePair(const SerializableKeyValuePair&) = default;
    SerializableKeyValuePair& operator=(const SerializableKeyValuePair&) = default;
    SerializableKeyValuePair(SerializableKeyValuePair&&) = default;
    SerializableKeyValuePair& operator=(SerializableKeyValuePair&&) = default;

    // "K:key,V:value"; a missing part gives empty text.
    virtual std::string ToString() const { return eng::format("K:{0},V:{1}", K, V); }

    Key_t K;
    Value_t V{};

    template <class = void>
    static void describe(eng::json::Members<SerializableKeyValuePair>& m) {
        m.member("K", &SerializableKeyValuePair::K).member("V", &SerializableKeyValuePair::V);
    }
};

// An entry record type; a type without a Value member simply does not satisfy it.
template <class P>
concept KeyValueRecord = std::is_base_of_v<SerializableKeyValuePair<typename P::Value>, P>;

}  // namespace Quorrel::Lists

namespace eng::json {

// A shared entry record read from a null (which the Json form would otherwise keep as an empty pointer)
// becomes an empty record, as the field form already does: the containers walk their records without
// looking for absent ones. An empty pointer is written as an empty record for the same reason.
template <Quorrel::Lists::KeyValueRecord P>
struct Converter<std::shared_ptr<P>> {
    static void write(Writer& writer, const std::shared_ptr<P>& record) {
        detail::Binder<P>::write(writer, record ? *record : P{}, MemberFlags::None);
    }
    static bool read(Reader& reader, std::shared_ptr<P>& record) {
        if (reader.peek() == Reader::Token::Null) {
            if (!reader.readNull()) return false;
            record = std::make_shared<P>();
            return true;
        }
        auto fresh = std::make_shared<P>();
        if (!detail::Binder<P>::read(reader, *fresh, detail::Fill::InPlace, MemberFlags::None)) return false;
        record = std::move(fresh);
        return true;
    }
};

}  // namespace eng::json
