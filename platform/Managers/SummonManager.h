#pragma once
// The incubator's four attraction-flower slots: places and removes flowers by the slot rules, keeps the
// slots in the save, tells the world and the menus when a slot changes, and performs the summon the
// incubator asks for through its summoning pool. It also picks the special species a set-egg flower
// summons per set type and tells the placement menu whether a flower could still lead to a species.
//
// A single instance of the game scene; the start-up calls `ManualStart` once. The debug summon test is
// bound to the manager's lifetime, so it ends where it waits when the manager goes. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "platform/Enumerations/SetType.h"
#include "platform/Enumerations/SummonFlowerType.h"
#include "platform/Managers/ISummonManager.h"
#include "platform/Managers/SocialPointsManager.h"
#include "platform/Managers/SummoningPool.h"

namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}

namespace VerrinGamePlatform::Managers {

class SummonManager : public ISummonManager {
public:
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using FlowerType = Enumerations::SummonFlowerType;
    using FlowerPtr = std::shared_ptr<Data::SummonFlowerItem>;
    using SpeciesPtr = std::shared_ptr<Data::SpeciesItem>;

    SummonManager() = default;
    ~SummonManager() { _lifetime.cancel(); }
    SummonManager(const SummonManager&) = delete;
    SummonManager& operator=(const SummonManager&) = delete;

    using Inject = eng::Deps<Data::Reference&, PlayerInventory&, SummoningPool::Factory&, CollectionManager&,
                             AnalyticsManager&, eng::Lazy<SocialPointsManager>>;
    // Without the social levels no locked social species is open.
    void Init(Data::Reference& speciesReference, PlayerInventory& playerInventory,
              SummoningPool::Factory& summoningPoolFactory, CollectionManager& collectionManager,
              AnalyticsManager& analyticsManager, eng::LazyRef<SocialPointsManager> socialPointsManager = {});

    // Restores the saved slots (raising a placement for each) and makes and starts the summoning pool.
    void ManualStart();

    eng::Multicast<FlowerType, const FlowerPtr&> OnAttractionFlowerPlaced;
    eng::Multicast<FlowerType> OnAttractionFlowerRemoved;
    eng::Multicast<> OnSummonItemMenuOpened;

    // A flower goes to the slot of its trait type: "set" Region, "rarity" Rarity, "size" Size, any other
    // Special. A special flower clears all four slots first; a trait flower clears the special slot
    // and its own.
    void PlaceFlower(const FlowerPtr& flower);
    void PlaceFlower(FlowerType flowerType, const FlowerPtr& flowerItem);
    // Raises the removal also for an empty slot.
    void RemoveFlower(FlowerType flowerType);
    void RemoveAllFlowers();
    bool IsFlowerPlaced(FlowerType type) const;
    bool TryGetPlacedFlower(FlowerType type, FlowerPtr& flower) const;
    FlowerPtr GetSummonFlowerItem(FlowerType type) const;
    int PlacedFlowerCount() const { return static_cast<int>(_placedFlowers.size()); }

    // The summoned species id, consuming one of each placed flower; nothing without a species.
    std::optional<std::string> RollForSummon(bool removeOnComplete);
    std::optional<std::string> GetSpeciesIDFromSummonRoll(bool removeOnComplete) { return RollForSummon(removeOnComplete); }
    // Spends the pool entry of the last summon, once the egg exists.
    void RemoveLastSummon();

    bool CheckFlowerValidForCurrentSummon(const Data::SummonFlowerItem& testFlower) const;
    // Null for set types without special species, and for the socially locked ones while no species of
    // theirs is open.
    SpeciesPtr GetCurrentSpecialSummonForSetType(Enumerations::SetType setType) const;
    // A species of the list, its rarity group chosen by weight; an empty list throws.
    SpeciesPtr DoRarityRollOnSpeciesList(const std::vector<SpeciesPtr>& list) const;
    void TriggerOnSummonItemMenuOpened() { OnSummonItemMenuOpened(); }

    // Debug: one fully random summon, then 1000 passes that each place random trait flowers (each
    // slot with a chance of 0.7), summon, and empty the slots again, every summon logged. Started
    // without waiting; `SummonTestAsync` is the same run for a caller that follows it.
    void SummonTest();
    eng::Task<> SummonTestAsync();
    // Debug: a species id from the table's rows after the first.
    std::string GetRandomSpeciesID() const;
    // Debug: one of the species folders of the pupa animations in the content, when the content has
    // them (development machines); otherwise one of "001" to "009".
    std::string GetRandomDebugSpecies() const;

    SummoningPool* Pool() const { return _summoningPool; }

    // The flower record of a saved slot's flower id; null, with a logged error, when the id does not
    // read, so the slot stays empty and its saved text stays as it is.
    static FlowerPtr ReadSavedFlower(Data::Reference& reference, const std::string& flowerID);

private:
    static FlowerType SlotOfTraitType(const std::string& traitType);
    eng::Task<> RunSummonTest();

    Data::Reference* _reference = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    SummoningPool::Factory* _summoningPoolFactory = nullptr;
    CollectionManager* _collectionManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    eng::LazyRef<SocialPointsManager> _socialPointsManager;

    std::map<FlowerType, FlowerPtr> _placedFlowers;
    SummoningPool* _summoningPool = nullptr;
    eng::CancelSource _lifetime;
};

}  // namespace VerrinGamePlatform::Managers
