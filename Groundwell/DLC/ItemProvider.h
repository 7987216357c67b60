#pragma once
// A replaceable list of records.
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/Random/Rng.h"

namespace Quorrel::Groundwell::Data {

template <class T>
class ItemProvider {
public:
    std::vector<T> Items;

    const std::vector<T>& GetAllItems() const { return Items; }
    // Replaces the list; an absent list is stored as an empty one.
    void SetItems(std::vector<T> items) { Items = std::move(items); }
    void SetItems(std::nullopt_t) { Items.clear(); }

    // An item at an index drawn from [0, count) by the engine's shared generator. Raises
    // std::out_of_range on an empty list.
    const T& GetRandomItem() const {
        if (Items.empty()) throw std::out_of_range("GetRandomItem on an empty list");
        return Items.at(
            static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(Items.size()))));
    }
};

}  // namespace Quorrel::Groundwell::Data
