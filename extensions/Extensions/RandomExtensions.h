#pragma once
// Chance tests, weighted choices and random orders. Two random sources are used, each operation using
// exactly one:
//   - the engine's shared generator, eng::Rng::shared(): float draws over [min, max] (both ends
//     included) and integer draws over [min, max) (the upper end excluded);
//   - a generator the caller owns and seeds, eng::SysRandom: real draws over [0, 1) and integer draws
//     over [min, max).
// Nothing here seeds either. Weighted walks go through their entries in the given order (lists by
// index, dictionaries in their iteration order: pass a std::map, or a vector of pairs, when the order
// must be known) and take weights off the roll until an entry covers what is left. Integer weights are
// summed in 64 bits, so large weights do not wrap; a draw's upper bound is held to the int range.
// Main thread only.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Fwd.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Random/SysRandom.h"

namespace eng {
class Component;
}

namespace Quorrel::Extensions {

class RandomExtensions {
public:
    // An entry of RandomWeightedAction: ActionFunc is handed back (not called) when the entry is chosen;
    // WeightFunc, when set, supplies a fresh weight before each draw.
    template <class T>
    class WeightedAction {
    public:
        WeightedAction(std::int32_t weight, std::function<T()> action,
                       std::function<std::int32_t()> weightFunc = {})
            : ActionWeight(weight), ActionFunc(std::move(action)), WeightFunc(std::move(weightFunc)) {}

        std::int32_t ActionWeight;
        std::function<T()> ActionFunc;
        std::function<std::int32_t()> WeightFunc;

        // Stores and returns WeightFunc's value when there is one; otherwise returns ActionWeight.
        std::int32_t UpdateWeight() {
            if (WeightFunc) ActionWeight = WeightFunc();
            return ActionWeight;
        }
    };

    // An entry of RandomPercentWeightedAction, its weight a fraction of 1.
    template <class T>
    class PercentWeightedAction {
    public:
        PercentWeightedAction(float weight, std::function<T()> action, std::function<float()> weightFunc = {})
            : ActionWeight(weight), ActionFunc(std::move(action)), WeightFunc(std::move(weightFunc)) {}

        float ActionWeight;
        std::function<T()> ActionFunc;
        std::function<float()> WeightFunc;

        float UpdateWeight() {
            if (WeightFunc) ActionWeight = WeightFunc();
            return ActionWeight;
        }
    };

    // An entry of RandomWeightedCoroutine: ActionFunc makes a frame-stepped routine for a component.
    class WeightedCoroutine {
    public:
        using Action = std::function<eng::Routine(eng::Component&)>;

        WeightedCoroutine(std::int32_t weight, Action action, std::function<std::int32_t()> weightFunc = {});

        std::int32_t ActionWeight;
        Action ActionFunc;
        std::function<std::int32_t()> WeightFunc;

        std::int32_t UpdateWeight();
    };

    // Weighted choice of a dictionary key; the dictionary is any range of (key, weight) pairs whose
    // weights are all int or all float.
    template <class T>
    class WeightedDictionary {
    public:
        // int weights: roll over [0, total), and the first key whose weight exceeds what is left of the
        // roll; every key covers exactly its weight, so a key of weight 0 never comes out. float
        // weights: the same walk with a float roll over [0, total] (both ends), so a roll of exactly
        // the total finds nothing. No entries, or nothing found, gives T's default value.
        template <class TDict>
        static T GetWeightedValue(const TDict& weightedDict) {
            using W = std::remove_cvref_t<decltype(std::ranges::begin(weightedDict)->second)>;
            static_assert(std::is_same_v<W, std::int32_t> || std::is_same_v<W, float>,
                          "Weights are int or float");
            if constexpr (std::is_same_v<W, std::int32_t>) {
                std::int64_t total = 0;
                for (const auto& pair : weightedDict) total += pair.second;
                std::int64_t roll = eng::Rng::shared().range(0, ClampToInt(total));
                for (const auto& pair : weightedDict) {
                    if (roll < pair.second) return pair.first;
                    roll -= pair.second;
                }
            } else {
                float total = 0.0f;
                for (const auto& pair : weightedDict) total += pair.second;
                float roll = eng::Rng::shared().range(0.0f, total);
                for (const auto& pair : weightedDict) {
                    if (roll < pair.second) return pair.first;
                    roll -= pair.second;
                }
            }
            return T{};
        }
    };

    // True when a float draw over [0, 1] is at most percentChance, a fraction (0.25 is a 25 % chance).
    static bool RandomChance(float percentChance);
    // True when a float draw over [0, 1] is at most 0.5.
    static bool FlipCoin();

    // Refreshes every weight once, then rolls an integer over 0 to the total, both included: the first
    // entry covers rolls 0 to its weight and every later one exactly its weight, so with all weights 0
    // the first entry comes out. Returns the chosen ActionFunc; nothing (an empty function) after
    // logging "RandomWeightedAction failed to find an action!" when there are no entries.
    template <class T>
    static std::function<T()> RandomWeightedAction(std::span<WeightedAction<T>> args) {
        std::int64_t total = 0;
        for (auto& entry : args) total += entry.UpdateWeight();
        std::int64_t roll = eng::Rng::shared().range(0, ClampToInt(total + 1));
        for (auto& entry : args) {
            if (entry.ActionWeight >= roll) return entry.ActionFunc;
            roll -= entry.ActionWeight;
        }
        eng::logError("RandomWeightedAction failed to find an action!");
        return {};
    }
    template <class T>
    static std::function<T()> RandomWeightedAction(std::vector<WeightedAction<T>>& args) {
        return RandomWeightedAction(std::span<WeightedAction<T>>(args));
    }

    // Refreshes every weight once, then rolls a float over [0, max(total, 1)]: the first entry whose
    // weight reaches what is left of the roll is chosen. When the weights leave part of the unit
    // uncovered, that part falls to a function returning defaultValue (captured now), which is also
    // the result when nothing is found.
    template <class T>
    static std::function<T()> RandomPercentWeightedAction(T defaultValue,
                                                          std::span<PercentWeightedAction<T>> args) {
        std::function<T()> fallback = [value = std::move(defaultValue)]() { return value; };
        float total = 0.0f;
        for (auto& entry : args) total += entry.UpdateWeight();
        const float range = total < 1.0f ? 1.0f : total;
        float roll = eng::Rng::shared().range(0.0f, range);
        for (auto& entry : args) {
            if (roll <= entry.ActionWeight) return entry.ActionFunc;
            roll -= entry.ActionWeight;
        }
        return fallback;
    }
    template <class T>
    static std::function<T()> RandomPercentWeightedAction(T defaultValue,
                                                          std::vector<PercentWeightedAction<T>>& args) {
        return RandomPercentWeightedAction(std::move(defaultValue),
                                           std::span<PercentWeightedAction<T>>(args));
    }

    // Refreshes every weight once, then rolls an integer over 1 to the total, both included: every entry
    // covers exactly its weight. Returns the chosen ActionFunc; nothing after logging
    // "RandomWeightedCoroutine failed to find an action! Rolled a {roll}/{total}" when none qualifies (no
    // entries, or a total of 0).
    static WeightedCoroutine::Action RandomWeightedCoroutine(std::span<WeightedCoroutine> args);

    // The index of a weighted pick from list, weights taken as they are: cumulative sums in double, a
    // target of total times a real draw over [0, 1), and the first index whose cumulative sum exceeds
    // the target, so an element of weight 0 is never chosen. An empty list logs the warning "Tried to
    // return result from empty list" and gives -1 without drawing. A total that is not positive (zero,
    // negative or NaN) or not finite is no valid input either: a warning, and -1 without drawing.
    static int WeightedRandomIndex(eng::SysRandom& random, std::span<const float> list);
    template <std::ranges::random_access_range R, class Accessor>
    static int WeightedRandomIndex(eng::SysRandom& random, const R& list, Accessor accessor) {
        const auto count = static_cast<std::size_t>(std::ranges::size(list));
        if (count == 0) {
            eng::logWarning("Tried to return result from empty list");
            return -1;
        }
        std::vector<double> cumulative(count);
        double total = 0.0;
        auto element = std::ranges::begin(list);
        for (std::size_t i = 0; i < count; ++i, ++element) {
            total += static_cast<double>(static_cast<float>(accessor(*element)));
            cumulative[i] = total;
        }
        // Without a positive, finite total the walk has no sound answer: a zero or negative total
        // can pick an arbitrary index or none, and NaN or infinity none at all.
        if (!(total > 0.0) || !std::isfinite(total)) {
            eng::logWarning("Tried to return result from list without a positive total weight");
            return -1;
        }
        const double target = total * random.nextDouble();
        for (std::size_t i = 0; i < count; ++i) {
            if (cumulative[i] > target) return static_cast<int>(i);
        }
        return -1;  // not reached: a finite positive total exceeds total * r for every r < 1
    }

    // The element at WeightedRandomIndex; T's default value when the list is empty (after the warning
    // "Tried to return result from empty list") or no index could be chosen.
    template <std::ranges::random_access_range R, class Accessor>
    static std::ranges::range_value_t<R> WeightedRandom(eng::SysRandom& random, const R& list,
                                                        Accessor accessor) {
        using V = std::ranges::range_value_t<R>;
        if (std::ranges::size(list) < 1) {
            eng::logWarning("Tried to return result from empty list");
            return V{};
        }
        const int index = WeightedRandomIndex(random, list, std::move(accessor));
        if (index < 0) return V{};
        return std::ranges::begin(list)[index];
    }

    // A uniformly chosen element; an absent (null) or empty list gives T's default value.
    template <std::ranges::random_access_range R>
    static std::ranges::range_value_t<R> NextItem(eng::SysRandom& random, const R* list) {
        if (list == nullptr) return {};
        return NextItem(random, *list);
    }
    template <std::ranges::random_access_range R>
    static std::ranges::range_value_t<R> NextItem(eng::SysRandom& random, const R& list) {
        const auto count = std::ranges::size(list);
        if (count == 0) return {};
        return std::ranges::begin(list)[NextInRange(random, 0, static_cast<int>(count))];
    }

    // min + (max - min) * a real draw, in double, truncated toward zero: [min, max - 1] for min < max.
    // The difference wraps as a 32-bit int; a result outside the int range is held at its nearest end.
    static int NextInRange(eng::SysRandom& random, int min, int max);
    // min + (max - min) * a real draw, the difference taken in float and the rest in double: [min, max).
    static float NextInRange(eng::SysRandom& random, float min, float max);

    // As many indices as weights, each drawn with replacement: roll an integer over [0, total) and take
    // the first index whose running sum exceeds it, or 0 when none does.
    static std::vector<int> RandomOrder(eng::SysRandom& random, std::span<const int> weights);
    // The indices drawn without replacement, heavier ones tending to come first; once only zero weights
    // are left, every further entry is 0.
    static std::vector<int> RandomUniqueOrder(eng::SysRandom& random, std::span<const int> weights);

private:
    static int ClampToInt(std::int64_t value) {
        if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }
};

}  // namespace Quorrel::Extensions
