#pragma once
// Decides which species a summon at the incubator yields. With no flower placed the summon draws from
// the saved draw pools, refilled by tier from the count of random summons; with flowers, each flower's
// percentage is its chance to force its trait and the other traits are rolled on weight tables that
// narrow the candidate species step by step.
//
// One per summon manager, made by its factory when the summon manager starts; the summon manager is
// its only caller. The draw pools are the save's own lists, changed in place. Every roll uses the
// engine's shared generator and never seeds it. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "platform/Data/PoolItem.h"
#include "platform/Enumerations/Rarity.h"
#include "platform/Enumerations/SummonTrait.h"
#include "platform/Enumerations/SummonType.h"
#include "platform/Managers/SummonResult.h"

namespace VerrinGamePlatform::Data {
class Reference;
class SetDetailsItem;
class SpeciesItem;
class SummonFlowerItem;
}  // namespace VerrinGamePlatform::Data

namespace VerrinGamePlatform::Utilities {
class WeightTable;
}

namespace VerrinGamePlatform::Managers {

class CollectionManager;
class MiscManager;
class PlayerInventory;
class SummonManager;

class SummoningPool {
public:
    class Factory : public eng::Factory<SummoningPool> {};

    using SpeciesPtr = std::shared_ptr<Data::SpeciesItem>;
    using SpeciesList = std::vector<SpeciesPtr>;
    using FlowerPtr = std::shared_ptr<Data::SummonFlowerItem>;
    // Tier (the count of random summons it starts at) to its pool, in table order.
    using StaticSummoningPoolData = std::vector<std::pair<int, std::vector<Data::PoolItem>>>;

    struct TraitResult {
        bool Success = false;
        std::string Trait;
    };

    using Inject = eng::Deps<PlayerInventory&, Data::Reference&, CollectionManager&, MiscManager&, SummonManager&>;
    void Init(PlayerInventory& playerInventory, Data::Reference& speciesReference,
              CollectionManager& collectionManager, MiscManager& miscManager, SummonManager& summonManager);

    // Takes the saved draw pools and builds the pool tiers from the static data.
    void ManualStart();

    // The summon for the placed flowers; any may be null, and at least one is set.
    SummonResult GetSummonForPlacedFlowers(const FlowerPtr& specialFlower, const FlowerPtr& regionFlower,
                                           const FlowerPtr& rarityFlower, const FlowerPtr& sizeFlower);
    // A random summon: None draws from the random summon pool. Null when nothing could be summoned.
    SpeciesPtr SummonRandomSpecies(Enumerations::SummonType summonType, bool removeOnComplete);
    SpeciesList GetPossibleSpeciesListForNewRandomSummon(Enumerations::Rarity rarity,
                                                         Enumerations::SummonType summonType,
                                                         bool forceAtLeastOneDuplicate) const;
    // Spends the entry of this summon's draw, when it drew one that it kept; afterwards nothing is
    // remembered, so a second call, or a call after a summon that drew nothing, changes no pool.
    void RemoveLastSummon();

    // What the random summon's last kept draw was: its pool key, empty for none, and index.
    const std::string& LastSummonType() const { return _lastSummonType; }
    int LastSummonIndex() const { return _lastSummonIndex; }

private:
    TraitResult RollForSummonTrait(const Data::SummonFlowerItem& flower);
    std::string DoSummonTraitRollTraitType(Enumerations::SummonTrait traitType);
    void FillTraitsForRolledSpecies(SummonResult& summonResult) const;
    void TrimSpeciesListForFlower(const Data::SummonFlowerItem& flower);
    void RecalculateWeightsForPossibleSummons(Utilities::WeightTable& weights, Enumerations::SummonTrait traitType) const;
    void ClearSpeciesAfterTraitRoll(Enumerations::SummonTrait traitType, const std::string& rolledTrait);
    std::vector<std::string> GetTraitsOfSpecies(Enumerations::SummonTrait summonTrait) const;
    std::string TraitOfSpecies(const Data::SpeciesItem& species, Enumerations::SummonTrait summonTrait) const;
    std::optional<std::string> GetSummon(const std::string& summonType, const StaticSummoningPoolData& poolDetails,
                                         bool removeOnComplete);
    void RebuildPool(const std::string& summonType, const StaticSummoningPoolData& poolDetails);
    void BuildSpawnPoolDetails();
    void ForgetLastSummon();
    // The set whose trait index the flower names, or null with a logged error.
    std::shared_ptr<const Data::SetDetailsItem> SetOfFlower(const Data::SummonFlowerItem& flower) const;
    SpeciesPtr FallbackSpecies() const;
    SummonResult SpecialSummon(const FlowerPtr& flowerPtr);

    PlayerInventory* _playerInventory = nullptr;
    Data::Reference* _reference = nullptr;
    CollectionManager* _collectionManager = nullptr;
    MiscManager* _miscManager = nullptr;
    SummonManager* _summonManager = nullptr;

    StaticSummoningPoolData _summonPoolDetails;
    StaticSummoningPoolData _duplicatePoolDetails;
    StaticSummoningPoolData _newPoolDetails;
    // "summonPool", "dupePool", "newPool" to the save's own lists.
    std::map<std::string, std::vector<std::string>*> _currSummonPools;
    SpeciesList _potentialSpecies;
    std::string _lastSummonType;
    int _lastSummonIndex = -1;
};

}  // namespace VerrinGamePlatform::Managers
