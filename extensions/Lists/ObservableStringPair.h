#pragma once
// A string key with an observable string value; stored as {"k": key, "v": value}.
#include <optional>
#include <string>

#include "extensions/Lists/ObservableObject.h"

namespace Quorrel::Lists {

class ObservableStringPair {
public:
    using Text = std::optional<std::string>;

    ObservableStringPair() = default;
    ObservableStringPair(Text key, Text value) : k(std::move(key)), v(std::move(value)) {}

    const Text& Key() const { return k; }
    const Text& Value() const { return v; }
    void SetValue(Text newValue) { detail::assignObserved(v, std::move(newValue), OnValueUpdated); }
    // Pairs order by key (ordinal; a missing key first), then by value.
    int CompareTo(const ObservableStringPair* other) const;

    eng::Multicast<const Text&, const Text&> OnValueUpdated;

    template <class = void>
    static void describe(eng::json::Members<ObservableStringPair>& m) {
        m.member("k", &ObservableStringPair::k).member("v", &ObservableStringPair::v);
    }

private:
    Text k;
    Text v;
};

}  // namespace Quorrel::Lists
