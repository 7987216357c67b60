#pragma once
// Operations on hash sets (std::unordered_set, or any other set with insert), taking the set first.
#include <iterator>

namespace Quorrel::Extensions {

// Adds each item of the sequence; items already in the set are skipped.
template <class TSet, class TItems>
requires(!requires { typename TSet::mapped_type; }) void AddRange(TSet& set, const TItems& items) {
    for (const auto& item : items) set.insert(item);
}

}  // namespace Quorrel::Extensions
