#pragma once
// The rules of the garden's special creatures (the glowbug, the bees and bee-fly, the frog, the mission
// bird, the video snail, the bugs, the offer beetle and the incubator): when each is unlocked, the
// limited stays of the creatures that come for some days (the glowbug), encounter counts, the book's
// creature entries and claims, and the glowbug's hire offer. It also runs the creature theming events of
// the server calendar (CreatureManagerTheming.cpp): while one lasts, a creature wears another skin, its
// room another background, and it speaks a line that changes each day.
//
// A stay is saved as its end time (epoch seconds; -1 marks a creature that is leaving) and moves from
// active to leaving to gone only when the stays are refreshed: at the start and when the clock's cheat
// offset changes. A saved stay whose id is no special creature is kept as it is, logged. The theming
// events are not saved: each start finds them again in the calendar, which is read once; a calendar
// theming item that names no entity type, or ends before it starts, is skipped with a logged error.
//
// A single instance of the game scene; the game's start-up calls ManualStart once the buffs and storage
// have started, and InitialiseCreatureThemingEvents near its end; its clean-up calls CleanupManager. The
// slow theming update runs on the shared runner and reaches this object through a guard, so it does
// nothing once the object has gone. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "platform-server/CalendarItem.h"
#include "platform/Managers/CreatureDetail.h"
#include "platform/Managers/ICreatureManager.h"

namespace eng {
class Sprite;
}
namespace Gatewise {
class CoroutineManager;
}
namespace Stagehold {
class PlatformSettingsManager;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Configuration {
class VGPGameConfiguration;
}
namespace VerrinGamePlatform::Data {
class CreatureDetailItem;
class Reference;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}
namespace VerrinGamePlatform::UI {
class StaticInterfaceLayer;
}

namespace VerrinGamePlatform::Managers {

class EntityManager;
class MiscManager;
class PlayerInventory;
class ShopManager;
class ShopPurchaseManager;
class StorageManager;

class CreatureManager : public ICreatureManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using VGPGameConfiguration = Configuration::VGPGameConfiguration;
    using CalendarItem = Stagehold::CalendarItem;
    using LockLevelCheck = std::function<int()>;

    // The slow theming update's period, in seconds of frame time.
    static constexpr float SLOW_UPDATE_DELAY = 5.0f;
    static constexpr std::int64_t SecondsPerDay = 86400;
    // The calendar type of the theming items.
    static constexpr const char* CreatureThemingType = "creatureTheming";

    // The player inventory and storage hold this manager (through their own collaborators), so both are
    // reached at first use; the interface root and the sprites are scene objects the scene may lack. The
    // shop and its purchase flow, which only the glowbug's hire offer uses, are reached at first use too.
    using Inject = eng::Deps<eng::Optional<VGPGameConfiguration>, EntityManager&, eng::Lazy<PlayerInventory>,
                             MiscManager&, Data::Reference&, eng::Lazy<StorageManager>, TimeManager&,
                             ILocalisationProvider&, eng::Lazy<UI::StaticInterfaceLayer>,
                             eng::Optional<Stagehold::PlatformSettingsManager>,
                             eng::Optional<Gatewise::CoroutineManager>, eng::Lazy<Sprites::AssetLoader>,
                             eng::Lazy<ShopManager>, eng::Lazy<ShopPurchaseManager>>;

    CreatureManager();
    ~CreatureManager() override;
    CreatureManager(const CreatureManager&) = delete;
    CreatureManager& operator=(const CreatureManager&) = delete;

    void Init(VGPGameConfiguration* gameConfiguration, EntityManager& entityManager,
              eng::LazyRef<PlayerInventory> playerInventory, MiscManager& miscManager,
              Data::Reference& reference, eng::LazyRef<StorageManager> storageManager,
              TimeManager& timeManager, ILocalisationProvider& localisationProvider,
              eng::LazyRef<UI::StaticInterfaceLayer> interfaceLayer,
              Stagehold::PlatformSettingsManager* platformSettingsManager,
              Gatewise::CoroutineManager* coroutineManager, eng::LazyRef<Sprites::AssetLoader> assetLoader,
              eng::LazyRef<ShopManager> shopManager = {},
              eng::LazyRef<ShopPurchaseManager> shopPurchaseManager = {});

    // Builds the book details, corrects the encounter counts, refreshes the stays and follows the clock's
    // cheat offset. Once the save's buckets are assigned and storage has started.
    void ManualStart();
    void CleanupManager();

    // ---- Unlocks ----

    bool IsGlowbugUnlocked() const;
    bool IsBeeflyUnlocked() const;
    int CreaturesTabUnlockScore() const;
    // The misc unlock score of the creature; 0 for the creatures that need no score (and, logged, for an
    // unknown id or a score of -1).
    int GetCreatureUnlockScoreByType(const std::string& creatureID) const;
    // A check giving the creature's lock level (0 or below: unlocked), asked afresh each time.
    LockLevelCheck GetCreatureUnlockLevelActionCheckByType(const std::string& creatureID) const;

    // ---- Stays ----

    // Bees and the bee-fly store nothing here; a glowbug stays daysToAdd days more. Raises the added and
    // changed events in every case.
    void AddCreature(const std::string& creatureID, std::int64_t daysToAdd) override;
    void AddCreatures(const std::string& creatureID, int quantity, std::int64_t daysToAdd) override;
    // From its stored end when that is later than now, else from now.
    void AddLimitedTimeCreature(const std::string& creatureID, std::int64_t daysToAdd);
    void AddUnlimitedTimeCreature(const std::string&) {}
    // Expired stays become leaving; stays already leaving go, with their records and stored creatures.
    void RefreshCreatures();
    bool IsCreatureActive(const std::string& id) const;
    bool IsCreatureLeaving(const std::string& id) const;
    bool IsCreatureActiveOrLeaving(const std::string& id) const;
    bool IsGlowbugActiveOrLeaving() const { return IsCreatureActiveOrLeaving("glowbug"); }
    bool IsGlowbugLeaving() const { return IsCreatureLeaving("glowbug"); }
    bool IsCreatureLastDay(const std::string& id) const;
    // End minus now; -1 without a stay.
    std::int64_t GetTimeLeftForCreature(const std::string& id) const;
    // "LAST_DAY" under a day, "LEAVING" at its end, else the days, a blank and "DAY" or "DAYS", localised.
    std::string GetTimeLeftSplitString(const std::string& id) const;
    // The encounter count of a creature or species; 0 when none is saved.
    int GetEncounterCount(const std::string& id) const;

    // ---- The book ----

    // Throws std::out_of_range when no detail row has the id.
    const Data::CreatureDetailItem& GetCreatureDetail(const std::string& id) const;
    const CreatureDetail* GetCreatureDetailByID(const std::string& id) const;
    int GetTotalNumberOfCreatures(bool excludeNonUsedCreaturesInPedia, bool includeSubVariants) const;
    int GetUnclaimedPediaCreatureCount() const override;
    bool GetFirstUnclaimedCreature(std::string& creatureID) const;
    bool IsCreatureClaimable(const std::string& id) const;
    // Records the claim once: an id already claimed is refused, logged, and false comes back.
    bool MarkCreatureClaimed(const std::string& id);

    // ---- Interface glue ----

    // The creature's picture by its item kind (carpenter bee, bumble bee, bee-fly, glowbug); none,
    // logged, for another id or a missing picture.
    eng::Task<std::shared_ptr<eng::Sprite>> GetCreatureIconSprite(std::string id,
                                                                  eng::CancelToken token = {});
    void OnCreatureIconPressed(const std::string& id) { OnCreatureIcon(id); }
    // The glowbug's panel: its discounted hire offer on its last day or while it leaves (the offer's
    // time stamped now), its information page while it is active otherwise. The hire asks the purchase
    // flow for the discount item; once the purchase is confirmed the panel closes back to the bottom
    // buttons and onCloseCallBack runs. Without the shop's discount and full-price glowbug items, or
    // for a creature neither active nor leaving, nothing opens (logged).
    void OpenCreatureMenu(const std::string& id, std::function<void()> onCloseCallBack);
    // Holds the handler once: an equal one added before is removed first.
    void AddOnGetCreatureEvent(const eng::Delegate<std::string>& handler);

    eng::Multicast<> OnCreaturesChange;
    eng::Multicast<const std::string&> OnCreatureIcon;

    // ---- Creature theming events (CreatureManagerTheming.cpp) ----

    // The calendar's theming items this game can run, in calendar order: an item that names no entity
    // type or ends before it starts is skipped with a logged error.
    static std::vector<CalendarItem> ThemingItemsOf(const std::vector<CalendarItem>& calendar);
    // The narrative key format with its "{0}" filled with the day; none, logged, for a format that does
    // not read.
    static std::optional<std::string> FillNarrativeKey(const std::string& format, int day);

    void InitialiseCreatureThemingEvents();
    void StartSlowUpdate();
    void StopSlowUpdate();
    void SlowUpdate();
    std::optional<std::string> GetCreatureSkinForEvent(const std::string& creatureType) const override;
    std::optional<std::string> GetCreatureRoomThemingForEvent(const std::string& creatureType) const override;
    std::optional<std::string> GetNarrativeKeyForEvent(const std::string& creatureType) const;
    // Whole days since the running event's start, plus 1; throws std::out_of_range without one.
    int GetDayOfActiveCreatureEvent(const std::string& creatureType) const;
    std::optional<std::string> GetNarrativeKeyForDayOfEvent(const std::string& creatureType) const override;
    void CleanUpCreatureThemingEvents();
    void DebugForceStartThemingEvent(const std::string& id);
    void DebugForceEndThemingEvents();

    const std::vector<CalendarItem>& CreatureThemingEventList() const { return _creatureThemingEventList; }
    const std::map<std::string, CalendarItem>& ActiveCreatureThemingEvents() const {
        return _activeCreatureThemingEvents;
    }
    bool IsSlowUpdateRunning() const { return _slowUpdateRoutine.has_value(); }

private:
    int Score() const;
    int MiscInt(const std::string& key) const;
    int LockLevel(const std::string& creatureID) const;
    int BeeFlyLockLevel() const;
    bool IsClaimed(const std::string& id) const;
    // A stay's id names a special creature this game knows.
    bool IsKnownCreature(const std::string& id) const;
    void CorrectEncounterCounts();
    StorageManager* Storage() const;
    std::int64_t Now() const;
    // After a confirmed hire: the panel closes back to the bottom buttons, then the opener's action runs.
    static eng::Task<> CloseHireOffer(eng::Ref<UI::StaticInterfaceLayer> root, std::function<void()> onCloseCallBack);
    // The stored entity type a theming item's character names; none when it names no type.
    static std::optional<std::string> EntityTypeOf(const CalendarItem& item);

    VGPGameConfiguration* _gameConfiguration = nullptr;
    EntityManager* _entityManager = nullptr;
    eng::LazyRef<PlayerInventory> _playerInventory;
    MiscManager* _miscManager = nullptr;
    Data::Reference* _reference = nullptr;
    eng::LazyRef<StorageManager> _storageManager;
    TimeManager* _timeManager = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    eng::LazyRef<UI::StaticInterfaceLayer> _interfaceLayer;
    Stagehold::PlatformSettingsManager* _platformSettingsManager = nullptr;
    eng::Ref<Gatewise::CoroutineManager> _coroutineManager;
    eng::LazyRef<Sprites::AssetLoader> _assetLoader;
    eng::LazyRef<ShopManager> _shopManager;
    eng::LazyRef<ShopPurchaseManager> _shopPurchaseManager;

    std::map<std::string, CreatureDetail> _creatureDetails;
    eng::Multicast<std::string> _onCreatureAdded;
    eng::Connection _cheatedTimeChanged;

    std::vector<CalendarItem> _creatureThemingEventList;
    std::map<std::string, CalendarItem> _activeCreatureThemingEvents;
    std::optional<eng::RoutineHandle> _slowUpdateRoutine;
    // This manager while it lives, for the slow update's action.
    std::shared_ptr<CreatureManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
