#pragma once
// A table of weights by trait (or set) id that summoning and flower drops roll on and reshape. It is an
// ordinary map; the three static operations roll on it and move weight between its entries.
#include <string>
#include <unordered_map>
#include <vector>

namespace VerrinGamePlatform::Utilities {

class WeightTable : public std::unordered_map<std::string, float> {
public:
    using std::unordered_map<std::string, float>::unordered_map;

    struct WeightEntry {
        std::string Trait;
        float Weight = 0.0f;
        bool operator==(const WeightEntry&) const = default;
    };

    // The sum of every weight whose key is not exactly `excludeTrait`.
    static float GetWeightTotal(const WeightTable& weights, const std::string& excludeTrait);
    // One entry per key, ascending by key in the current culture's text order.
    static std::vector<WeightEntry> BuildOrderedWeightTable(const WeightTable& weights);
    // A key drawn from the engine's shared generator with probability proportional to its weight; ""
    // for an empty table.
    static std::string RollOnWeightArray(const WeightTable& weights);
    // Moves `targetTrait` by `weightDelta` (kept in [0, 100]) and takes the change out of (or gives it
    // to) the other positive weights in proportion, so the total stays where it can. A missing target
    // throws std::out_of_range and changes nothing.
    static void ModifyWeights(WeightTable& weights, const std::string& targetTrait, float weightDelta);
};

}  // namespace VerrinGamePlatform::Utilities
