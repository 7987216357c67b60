/*
 * Rolls a key by walking the weights in a fixed sorted order until their running sum reaches a
 * random point below the total. Reshaping changes one weight and spreads the opposite change over
 * the others. Both rest on the same summing method, which can leave one key out.
 */
#include "platform/Utilities/WeightTable.h"

#include <algorithm>

#include "engine/Random/Rng.h"
#include "engine/Text/Culture.h"

namespace VerrinGamePlatform::Utilities {

float WeightTable::GetWeightTotal(const WeightTable& weights, const std::string& excludeTrait) {
    float total = 0.0f;
    for (const auto& [trait, weight] : weights) {
        if (trait != excludeTrait) total += weight;
    }
    return total;
}

std::vector<WeightTable::WeightEntry> WeightTable::BuildOrderedWeightTable(const WeightTable& weights) {
    std::vector<WeightEntry> entries;
    entries.reserve(weights.size());
    for (const auto& [trait, weight] : weights) entries.push_back({trait, weight});
    const eng::Culture& culture = eng::Culture::current();
    std::stable_sort(entries.begin(), entries.end(), [&culture](const WeightEntry& a, const WeightEntry& b) {
        const int order = culture.compare(a.Trait, b.Trait);
        // Keys that the culture finds equal still need one fixed order, or a roll would depend on the
        // map's hashing.
        return order != 0 ? order < 0 : a.Trait < b.Trait;
    });
    return entries;
}

std::string WeightTable::RollOnWeightArray(const WeightTable& weights) {
    if (weights.empty()) return {};
    const float total = GetWeightTotal(weights, "");
    const float roll = eng::Rng::shared().range(0.0f, total);
    constexpr float tolerance = 1e-8f;
    float running = 0.0f;
    for (const WeightEntry& entry : BuildOrderedWeightTable(weights)) {
        running += entry.Weight;
        // With weights A = 1 and B = 3, a roll of 2.5 passes A (sum 1) and stops at B (sum 4).
        if (roll - tolerance <= running) return entry.Trait;
    }
    return {};
}

void WeightTable::ModifyWeights(WeightTable& weights, const std::string& targetTrait, float weightDelta) {
    float& target = weights.at(targetTrait);
    const float before = target;
    // The clamp can shorten the step, so the others are charged the real change, not weightDelta.
    const float after = std::clamp(before + weightDelta, 0.0f, 100.0f);
    target = after;
    // Summed once before the loop, so each proportion uses the old weights. Raising A by 20 in A
    // 50, B 30, C 20 gives 70, 18 and 12.
    const float others = GetWeightTotal(weights, targetTrait);
    const float change = after - before;
    for (auto& [trait, weight] : weights) {
        // A weight at zero stays there, even when the target gives weight back.
        if (trait == targetTrait || !(weight > 0.0f)) continue;
        weight = weight - change * (weight / others);
        if (weight < 0.0f) weight = 0.0f;
    }
}

}  // namespace VerrinGamePlatform::Utilities
