/*
 * Keeps one summon's rolls as a small vector of trait and roll pairs and answers by linear search.
 * Adding checks for an existing entry first, so a lookup has one match at most. The resolve order
 * looks only at the flowers' percentages, while the success and failure queries look at the
 * statuses, which the caller sets through the returned references.
 */
#include "platform/Managers/SummonResult.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Text/Format.h"
#include "platform/Data/SummonFlowerItem.h"

namespace VerrinGamePlatform::Managers {

using Enumerations::SummonTrait;

namespace {
std::string Name(SummonTrait trait) {
    for (const auto& [value, name] : eng::json::EnumNames<SummonTrait>::names)
        if (value == trait) return std::string(name);
    return std::to_string(static_cast<int>(trait));
}
}  // namespace

float SummonResult::SummonFlowerRoll::Percentage() const {
    return _flower ? _flower->percentage : -1.0f;
}

// The returned reference points into the vector, so a later add can move the entries and leave it
// dangling. Add every roll first, then fetch the ones to change with `GetFlowerRoll`.
SummonResult::SummonFlowerRoll& SummonResult::AddFlowerRoll(SummonTrait flowerType,
                                                            std::shared_ptr<Data::SummonFlowerItem> summonFlower) {
    if (HasFlowerRoll(flowerType))
        throw eng::InvalidOperationException("Flower roll of type " + Name(flowerType) + " has already been added");
    _flowers.emplace_back(flowerType, SummonFlowerRoll(std::move(summonFlower)));
    return _flowers.back().second;
}

SummonResult::SummonFlowerRoll& SummonResult::GetFlowerRoll(SummonTrait flowerType) {
    // Casting the const away is sound because this overload runs only on a non-const result.
    return const_cast<SummonFlowerRoll&>(std::as_const(*this).GetFlowerRoll(flowerType));
}

const SummonResult::SummonFlowerRoll& SummonResult::GetFlowerRoll(SummonTrait flowerType) const {
    for (const auto& [trait, roll] : _flowers)
        if (trait == flowerType) return roll;
    throw std::out_of_range("Flower roll of Type " + Name(flowerType) + " has not been added");
}

SummonResult::RollStatus SummonResult::GetFlowerRollStatus(SummonTrait flowerType) const {
    return GetFlowerRoll(flowerType).Status;
}

bool SummonResult::HasFlowerRoll(SummonTrait flowerType) const {
    return std::any_of(_flowers.begin(), _flowers.end(), [&](const auto& entry) { return entry.first == flowerType; });
}

std::vector<SummonTrait> SummonResult::GetPlacedFlowerResolveOrder() const {
    std::vector<SummonTrait> order = {SummonTrait::Set, SummonTrait::Rarity, SummonTrait::Size};
    const auto percentage = [this](SummonTrait trait) {
        return HasFlowerRoll(trait) ? GetFlowerRoll(trait).Percentage() : -1.0f;
    };
    // Three compare-and-swap steps sort three entries, but not stably. With Set 0.2, Rarity 0.2
    // and Size 0.5, the second step swaps Set with Size, giving Size, Rarity, Set: the tied pair
    // has changed places.
    for (const auto& [first, second] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}})
        if (percentage(order[second]) > percentage(order[first])) std::swap(order[first], order[second]);
    return order;
}

int SummonResult::GetSuccessfulRollCount() const {
    return static_cast<int>(std::count_if(_flowers.begin(), _flowers.end(),
                                          [](const auto& entry) { return entry.second.Status == RollStatus::Success; }));
}

bool SummonResult::HasFailedRoll() const {
    return std::any_of(_flowers.begin(), _flowers.end(),
                       [](const auto& entry) { return entry.second.Status == RollStatus::Failure; });
}

}  // namespace VerrinGamePlatform::Managers
