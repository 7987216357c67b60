/*
 * Turns random draws into chance tests, numbers in a range, weighted picks and orders of indices.
 * The weighted picks here share one pattern: total the weights, draw a number within that total,
 * then walk the entries until their weights cover it. The chance tests and the coroutine pick draw
 * from the engine's shared generator, the rest from the generator the caller passes in.
 */
#include "extensions/Extensions/RandomExtensions.h"

#include <cmath>

namespace Quorrel::Extensions {

namespace {

// Truncation toward zero that holds values outside the int range at its ends (NaN gives 0) instead of
// the undefined out-of-range conversion.
int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0) return std::numeric_limits<int>::max();
    // Values between -2147483649 and -2147483648 still truncate to the lowest int, so the cast
    // below can take them; on the upper side 2147483648 is the first value it cannot.
    if (value <= -2147483649.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Lets the plain list overload reuse the accessor template, each element being its own weight.
float Identity(float weight) {
    return weight;
}

}  // namespace

RandomExtensions::WeightedCoroutine::WeightedCoroutine(std::int32_t weight, Action action,
                                                       std::function<std::int32_t()> weightFunc)
    : ActionWeight(weight), ActionFunc(std::move(action)), WeightFunc(std::move(weightFunc)) {}

std::int32_t RandomExtensions::WeightedCoroutine::UpdateWeight() {
    if (WeightFunc) ActionWeight = WeightFunc();
    return ActionWeight;
}

bool RandomExtensions::RandomChance(float percentChance) {
    // Both ends of the draw and the comparison are inclusive: a chance of 1 or more always
    // succeeds, and a chance of 0 succeeds only on a draw of exactly 0.
    return eng::Rng::shared().range(0.0f, 1.0f) <= percentChance;
}

bool RandomExtensions::FlipCoin() {
    return eng::Rng::shared().range(0.0f, 1.0f) <= 0.5f;
}

RandomExtensions::WeightedCoroutine::Action RandomExtensions::RandomWeightedCoroutine(
    std::span<WeightedCoroutine> args) {
    std::int64_t total = 0;
    // WeightFunc runs only in this pass; the walk below reads the stored weights, so it agrees
    // with the total even if WeightFunc would now answer differently.
    for (auto& entry : args) total += entry.UpdateWeight();
    // The upper end is excluded, hence total + 1. Weights 2 and 3 roll 1 to 5: 1 and 2 take the
    // first entry, while 3 to 5 leave 1 to 3 for the second.
    const int rolled = eng::Rng::shared().range(1, ClampToInt(total + 1));
    std::int64_t roll = rolled;
    for (auto& entry : args) {
        if (entry.ActionWeight >= roll) return entry.ActionFunc;
        roll -= entry.ActionWeight;
    }
    eng::logError("RandomWeightedCoroutine failed to find an action! Rolled a " + std::to_string(rolled) +
                  "/" + std::to_string(total));
    return {};
}

int RandomExtensions::WeightedRandomIndex(eng::SysRandom& random, std::span<const float> list) {
    return WeightedRandomIndex(random, list, Identity);
}

int RandomExtensions::NextInRange(eng::SysRandom& random, int min, int max) {
    // The difference as a 32-bit int that wraps, without relying on signed overflow.
    const auto difference =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
    // With min 2 and max 5, a draw of 0.5 gives 3 * 0.5 + 2 = 3.5, returned as 3.
    return TruncateToInt(static_cast<double>(difference) * random.nextDouble() + static_cast<double>(min));
}

float RandomExtensions::NextInRange(eng::SysRandom& random, float min, float max) {
    const float difference = max - min;
    return static_cast<float>(static_cast<double>(difference) * random.nextDouble() +
                              static_cast<double>(min));
}

std::vector<int> RandomExtensions::RandomOrder(eng::SysRandom& random, std::span<const int> weights) {
    std::vector<int> result;
    if (weights.empty()) return result;
    std::int64_t total = 0;
    for (int weight : weights) total += weight;
    result.reserve(weights.size());
    for (std::size_t n = 0; n < weights.size(); ++n) {
        const int roll = random.next(0, ClampToInt(total));
        int chosen = 0;
        std::int64_t running = 0;
        for (std::size_t j = 0; j < weights.size(); ++j) {
            running += weights[j];
            // The strict comparison passes over zero weights: 0, 2 and 3 give running sums 0, 2
            // and 5, so a roll of 0 picks index 1 and a roll of 2 picks index 2.
            if (running > roll) {
                chosen = static_cast<int>(j);
                break;
            }
        }
        result.push_back(chosen);
    }
    return result;
}

std::vector<int> RandomExtensions::RandomUniqueOrder(eng::SysRandom& random, std::span<const int> weights) {
    std::vector<int> remaining(weights.begin(), weights.end());
    // Erased in step with remaining, so ids[j] stays the original index of the weight at
    // remaining[j].
    std::vector<int> ids(weights.size());
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<int>(i);
    std::vector<int> result;
    result.reserve(weights.size());
    for (std::size_t n = 0; n < weights.size(); ++n) {
        std::int64_t total = 0;
        // Summed afresh each round because the last pick has left the list: weights 2, 3 and 5
        // total 10, then 7 once index 1 is taken.
        for (int weight : remaining) total += weight;
        const int roll = random.next(0, ClampToInt(total));
        bool found = false;
        std::int64_t running = 0;
        for (std::size_t j = 0; j < remaining.size(); ++j) {
            running += remaining[j];
            if (roll < running) {
                result.push_back(ids[j]);
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(j));
                ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(j));
                found = true;
                break;
            }
        }
        if (!found) result.push_back(0);
    }
    return result;
}

}  // namespace Quorrel::Extensions
