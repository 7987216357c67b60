#pragma once
// The member table of a record read in the field form: one declaration per record type,
//
//   struct SpeciesRecord {
//       std::string id; int rarity = 0;
//       static void describe(FieldTable<SpeciesRecord>& m) { m.member("ID", &SpeciesRecord::id)
//                                                               .member("Rarity", &SpeciesRecord::rarity); }
//   };
//
// Reading overwrites the fields the text holds and keeps the others; unknown keys are ignored. Lists
// present in the text are replaced by new ones; nested records (also behind shared_ptr) are never null:
// a null or missing one reads as a default record. An OnAfterDeserialize() member runs after a record is
// filled. Supported fields: bool, integers, enums (as integers), float, double, std::string,
// std::vector of these, nested records and std::shared_ptr to records.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Groundwell/Database/FieldFormError.h"
#include "Groundwell/Database/FieldNode.h"

namespace Quorrel::Groundwell::Data {

template <class T>
class FieldTable;

template <class T>
concept FieldRecord = requires(FieldTable<T>& table) {
    T::describe(table);
};

template <class M>
void readFieldValue(const FieldNode& node, M& out);

template <class T>
class FieldTable {
public:
    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T> FieldTable& member(std::string key, M Owner::*field) {
        entries_.push_back({std::move(key), [field](T& object, const FieldNode& node) {
                                readFieldValue(node, static_cast<Owner&>(object).*field);
                            }});
        return *this;
    }
    // Takes the members of a base record's table; a key declared again here belongs to this table alone.
    template <class Base>
    requires std::is_base_of_v<Base, T> FieldTable& base() {
        for (const auto& [key, read] : FieldTable<Base>::of().entries_) {
            auto baseRead = read;
            entries_.push_back({key, [baseRead](T& object, const FieldNode& node) {
                                    baseRead(static_cast<Base&>(object), node);
                                }});
        }
        return *this;
    }

    static const FieldTable& of() {
        static const FieldTable table = [] {
            FieldTable t;
            T::describe(t);
            t.dropHiddenKeys();
            return t;
        }();
        return table;
    }

    // Fills the record from an object node; null leaves it as it is.
    void read(const FieldNode& node, T& object) const {
        if (node.isNull()) return;
        if (node.kind() != FieldNode::Kind::Object)
            throw FieldFormError("Error converting value " + node.dump() + " to a record.");
        for (const auto& [key, readMember] : entries_) {
            try {
                node.visitMember(key, [&](const FieldNode& value) { readMember(object, value); });
            } catch (const FieldFormError& e) {
                throw e.under(key);
            }
        }
        if constexpr (requires { object.OnAfterDeserialize(); }) object.OnAfterDeserialize();
    }

private:
    template <class U>
    friend class FieldTable;

    void dropHiddenKeys() {
        // Later declarations (the subclass's own, after base()) win over earlier ones with the same key.
        for (std::size_t i = 0; i < entries_.size(); ++i)
            for (std::size_t j = i + 1; j < entries_.size(); ++j)
                if (entries_[i].first == entries_[j].first) {
                    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                    --i;
                    break;
                }
    }

    std::vector<std::pair<std::string, std::function<void(T&, const FieldNode&)>>> entries_;
};

namespace detail {
template <class M>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class M>
struct IsSharedPtr : std::false_type {};
template <class E>
struct IsSharedPtr<std::shared_ptr<E>> : std::true_type {};

template <class M>
M checkedInteger(const FieldNode& node) {
    auto fail = [&] { return FieldFormError("Error converting value " + node.dump() + " to an integer."); };
    switch (node.kind()) {
        case FieldNode::Kind::Integer: {
            std::int64_t v = node.asInt64();
            if (!std::in_range<M>(v)) throw fail();
            return static_cast<M>(v);
        }
        case FieldNode::Kind::Unsigned: {
            std::uint64_t v = node.asUInt64();
            if (!std::in_range<M>(v)) throw fail();
            return static_cast<M>(v);
        }
        case FieldNode::Kind::Float: {
            double v = node.asDouble();
            // A whole number written with a decimal point still fits an integer field.
            if (std::trunc(v) != v || v < -9.2e18 || v > 9.2e18) throw fail();
            auto whole = static_cast<std::int64_t>(v);
            if (!std::in_range<M>(whole)) throw fail();
            return static_cast<M>(whole);
        }
        default:
            throw fail();
    }
}
}  // namespace detail

template <class M>
void readFieldValue(const FieldNode& node, M& out) {
    if constexpr (std::is_same_v<M, bool>) {
        if (!node.isNull()) out = node.asBool();
    } else if constexpr (std::is_enum_v<M>) {
        std::underlying_type_t<M> value = static_cast<std::underlying_type_t<M>>(out);
        readFieldValue(node, value);
        out = static_cast<M>(value);
    } else if constexpr (std::is_integral_v<M>) {
        if (!node.isNull()) out = detail::checkedInteger<M>(node);
    } else if constexpr (std::is_floating_point_v<M>) {
        if (!node.isNull()) out = static_cast<M>(node.asDouble());
    } else if constexpr (std::is_same_v<M, std::string>) {
        out = node.isNull() ? std::string() : node.asString();
    } else if constexpr (detail::IsVector<M>::value) {
        M list;
        if (!node.isNull()) {
            std::size_t index = 0;
            node.forEachElement([&](const FieldNode& element) {
                typename M::value_type value{};
                try {
                    readFieldValue(element, value);
                } catch (const FieldFormError& e) {
                    throw e.under("[" + std::to_string(index) + "]");
                }
                list.push_back(std::move(value));
                ++index;
            });
        }
        out = std::move(list);
    } else if constexpr (detail::IsSharedPtr<M>::value) {
        using Record = typename M::element_type;
        auto record = std::make_shared<Record>();
        FieldTable<Record>::of().read(node, *record);
        out = std::move(record);
    } else if constexpr (FieldRecord<M>) {
        FieldTable<M>::of().read(node, out);
    } else {
        static_assert(!sizeof(M), "This field type has no field-form reading");
    }
}

}  // namespace Quorrel::Groundwell::Data
