#pragma once
// The outcome of one summon at the incubator: the rolled species, if any, and per trait what its flower
// did. Rolls are kept in the order they were added. A value record of the summon manager's caller.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Enumerations/SummonTrait.h"

namespace VerrinGamePlatform::Data {
class SpeciesItem;
class SummonFlowerItem;
}  // namespace VerrinGamePlatform::Data

namespace VerrinGamePlatform::Managers {

class SummonResult {
public:
    enum class RollStatus { Empty = 0, Success = 1, Failure = 2 };

    // One trait's roll: its flower (null for an empty slot), what it rolled and whether it forced it.
    class SummonFlowerRoll {
    public:
        explicit SummonFlowerRoll(std::shared_ptr<Data::SummonFlowerItem> flower) : _flower(std::move(flower)) {}
        RollStatus Status = RollStatus::Empty;
        std::string RolledTrait;
        const std::shared_ptr<Data::SummonFlowerItem>& SummonFlower() const { return _flower; }
        bool SummonFlowerPlaced() const { return _flower != nullptr; }
        // The flower's percentage, or -1 without a flower.
        float Percentage() const;

    private:
        std::shared_ptr<Data::SummonFlowerItem> _flower;
    };

    std::shared_ptr<Data::SpeciesItem> RolledSpecies;
    bool Success() const { return RolledSpecies != nullptr; }

    // A trait added twice throws eng::InvalidOperationException.
    SummonFlowerRoll& AddFlowerRoll(Enumerations::SummonTrait flowerType,
                                    std::shared_ptr<Data::SummonFlowerItem> summonFlower);
    // A trait never added throws std::out_of_range.
    SummonFlowerRoll& GetFlowerRoll(Enumerations::SummonTrait flowerType);
    const SummonFlowerRoll& GetFlowerRoll(Enumerations::SummonTrait flowerType) const;
    RollStatus GetFlowerRollStatus(Enumerations::SummonTrait flowerType) const;
    bool HasFlowerRoll(Enumerations::SummonTrait flowerType) const;
    const std::vector<std::pair<Enumerations::SummonTrait, SummonFlowerRoll>>& FlowerRolls() const { return _flowers; }
    // Set, Rarity and Size by flower percentage, highest first; an empty slot counts -1 and ties keep
    // the order of insertion where the pairwise swaps leave it.
    std::vector<Enumerations::SummonTrait> GetPlacedFlowerResolveOrder() const;
    int GetSuccessfulRollCount() const;
    bool HasFailedRoll() const;

private:
    std::vector<std::pair<Enumerations::SummonTrait, SummonFlowerRoll>> _flowers;
};

}  // namespace VerrinGamePlatform::Managers
