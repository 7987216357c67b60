/*
 * Runs the rules of a garden mini event: packs are opened into seeds, seeds are planted on spots,
 * and ripe plants are harvested for points. The lasting state is in the player's mini event
 * bucket, reached through the inventory, while prices and seed tables are read anew for each
 * event. Init must come first, then InitEvent, which reads the tables, mends the save, builds a
 * view per spot and sets Active. Player moves such as planting or opening a pack are refused while
 * Active is false. They change the stored state first and then tell listeners, by the local
 * actions and the no-payload message bus.
 */
#include "platform/Managers/MiniEventGardenSubmanager.h"

#include <algorithm>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Core/CLog.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/Entities/MiniEventEntityGardenController.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/MiniEventMiscItem.h"
#include "platform/Data/MiniEventSeedItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RandomManager.h"
#include "platform/Managers/SeededDrawScope.h"
#include "platform/UI/IDialogManager.h"

namespace VerrinGamePlatform::Managers {

using Enumerations::MiniEventSeedPackTypeName;
using Quorrel::Groundwell::Log::CLog;
using Quorrel::Groundwell::Managers::Analytics::EventParameter;

namespace {

constexpr const char* GardenLogPrefix = "[MiniEventGardenSubmanager] ";
constexpr const char* GardenBuffID = "B_MINIEVENT_POINTS";
// Once this tutorial step is complete, CheckTutorialEvents sends nothing more.
constexpr const char* GardenTutorialDoneStep = "MINI_EVENT_TUT_CLAIMREWARD";

// Looks the bus up on every call, because ClearAllListens drops the no-payload instance and a kept
// reference would then point to a retired bus.
void BroadcastGarden(MessageIDs id) {
    MessagePost<>::Instance().Broadcast(id);
}

// A saved count below 0 reads 0; true when it had to be mended.
bool MendNegative(std::optional<std::int32_t>& count) {
    // An absent count stays absent and is not reported, since the getters already read it as 0. A
    // saved -3 becomes 0 and answers true, which makes the caller log it.
    if (!count || *count >= 0) return false;
    count = 0;
    return true;
}

}  // namespace

// The guard is a shared cell holding a pointer to this object. A callback that may run late keeps
// the cell instead of the object, and the destructor empties it.
MiniEventGardenSubmanager::MiniEventGardenSubmanager()
    : _guard(std::make_shared<MiniEventGardenSubmanager*>(this)) {
    _plantBonusPool.reserve(6);
}

MiniEventGardenSubmanager::~MiniEventGardenSubmanager() {
    // The shared runner may still hold the countdown: it now finds nobody.
    *_guard = nullptr;
    StopBonusCountdown();
    // Init handed the manager a plain pointer to this object, so it is taken back here; without
    // that the manager would keep a dangling one.
    if (_registered && _miniEventManager != nullptr) _miniEventManager->SetGardenSubmanager(nullptr);
}

// Services passed as pointers may be null: a dialog, sound or buff is then skipped and a text
// falls back to its key. Those passed by reference are used later without any check, so they must
// stay alive as long as the garden uses them.
void MiniEventGardenSubmanager::Init(MiniEventManager& miniEventManager, MiscManager& miscManager,
                                     Data::Reference& reference, PlayerInventory& playerInventory,
                                     TimeManager& timeManager, UI::IDialogManager* dialogManager,
                                     ILocalisationProvider* localisationManager, BuffManager* buffManager,
                                     EntityManager& entityManager, IAudioController* audioController,
                                     RandomManager& randomManager,
                                     Gatewise::CoroutineManager* coroutineManager,
                                     AnalyticsManager& analyticsManager) {
    Injection(miniEventManager, miscManager, reference, playerInventory, timeManager, dialogManager,
              localisationManager, buffManager, entityManager);
    _audioController = audioController;
    _randomManager = &randomManager;
    _coroutineManager = coroutineManager != nullptr ? eng::Ref<Gatewise::CoroutineManager>(*coroutineManager)
                                                    : eng::Ref<Gatewise::CoroutineManager>();
    _analyticsManager = &analyticsManager;
    miniEventManager.SetGardenSubmanager(this);
    // Tells the destructor that there is a registration to undo.
    _registered = true;
}

// Dereferenced without a check, so the inventory must hold a mini event bucket before any count,
// spot or timer is read.
Data::MiniEventTarsuBucket& MiniEventGardenSubmanager::Bucket() const {
    return *_playerInventory->MiniEventBucket();
}

std::int64_t MiniEventGardenSubmanager::Now() const {
    return _timeManager->GetCurrentTimestamp();
}

// Grows the saved list when it is too short: asking for spot 3 of an empty list makes spots 0 to
// 3, all with default values. Growing can move the records, so a reference from an earlier call
// must not be kept across one with a higher index. The index must not be negative.
Data::MiniEventPlantSpotData& MiniEventGardenSubmanager::SpotRecord(int spotIndex) const {
    auto& spots = Bucket().gardenData.plantSpotList;
    if (spots.size() <= static_cast<std::size_t>(spotIndex))
        spots.resize(static_cast<std::size_t>(spotIndex) + 1);
    return spots[static_cast<std::size_t>(spotIndex)];
}

// ---- Life cycle ----

void MiniEventGardenSubmanager::InitEvent(bool firstStart) {
    // The free fertiliser belongs to the first start only; a resumed event gives none, or each
    // restart of the game would add one.
    if (firstStart) _playerInventory->MiniEventModifyFertiliser(1);
    // Returns before Active is set, so that no pack is sold or opened with a missing price or
    // chance row.
    if (!ReadTables()) {
        eng::logError(std::string(GardenLogPrefix) +
                      "The garden's table rows or prices are missing: the garden rules do not run");
        return;
    }
    // Must run before the views are made and the plants are counted, so that nothing below works
    // with an unknown seed type or a negative count.
    RepairSavedGarden();
    _plantViewDataList.clear();
    for (int spot = 0; spot < Constants::VerrinConstants::NUM_EVENT_PLANT_SPOTS; ++spot) {
        // Called for its side effect: it makes sure the saved record exists before a view is made
        // for the spot.
        SpotRecord(spot);
        _plantViewDataList.emplace_back(*this, spot);
    }
    InitialiseOnPlantedBonuses();
    // Set before the action fires, so that a listener which opens a pack or plants in answer to it
    // is not refused.
    Active = true;
    OnEventInitialisedAction();
    CLog::Log(std::string("Garden event rules ") + (firstStart ? "started" : "resumed") + ": " +
              std::to_string(GetOwnedSeedPackNum()) + " pack(s), " + std::to_string(GetOwnedSeedNum()) +
              " seed(s), " + std::to_string(GetOwnedFertiliserNum()) + " fertiliser, " +
              std::to_string(GetNumGrowingPlants()) + " growing, " + std::to_string(GetNumReadyPlants()) +
              " ready");
}

// Looks everything up before judging it. The cooldown, deduction, pack size and prices are stored
// only when all rows are there, so a failed read leaves their former values; the two seed maps are
// replaced either way.
bool MiniEventGardenSubmanager::ReadTables() {
    const auto misc = [this](const std::string& id) -> const Data::MiniEventMiscItem* {
        for (const auto& row : _reference->MiniEventMiscData)
            if (row != nullptr && row->id == id) return row.get();
        return nullptr;
    };
    const Data::MiniEventMiscItem* deduction = misc("fertiliserATimeDeduction");
    const Data::MiniEventMiscItem* cooldown = misc("freeSeedPackCooldown");
    const Data::MiniEventMiscItem* perPack = misc("seedsPerPack");
    const Data::CustomItemValue* fertiliserPrice = _miscManager->GetCustomItemValue("FERTILISER_A");
    const Data::CustomItemValue* packAPrice = _miscManager->GetCustomItemValue("SEEDPACK_A");
    const Data::CustomItemValue* packBPrice = _miscManager->GetCustomItemValue("SEEDPACK_B");
    _seedPointsDict = GetSeedConfigDictionary("points");
    _seedRipeTimes = GetSeedConfigDictionary("growTime");
    // The chance rows of both packs are only tested for presence here. OpenPack fetches them again
    // by the pack's name.
    if (deduction == nullptr || cooldown == nullptr || perPack == nullptr || fertiliserPrice == nullptr ||
        packAPrice == nullptr || packBPrice == nullptr || _seedPointsDict.empty() || _seedRipeTimes.empty() ||
        FetchSeedPackReferenceInfo("seedPackA").empty() || FetchSeedPackReferenceInfo("seedPackB").empty())
        return false;
    _fertiliserTimeDeduction = deduction->value;
    _freeSeedPackCD = cooldown->value;
    _seedsPerPack = perPack->value;
    _fertiliserHCPrice = fertiliserPrice->value;
    _seedPackHCPriceDict = {{MiniEventSeedPackTypes::seedPackA, packAPrice->value},
                            {MiniEventSeedPackTypes::seedPackB, packBPrice->value}};
    return true;
}

// Mends bad values in place and logs each one, so that one broken record does not cost the player
// the rest of the garden.
void MiniEventGardenSubmanager::RepairSavedGarden() {
    Data::MiniEventTarsuBucket& bucket = Bucket();
    const auto bad = [](const std::string& what) {
        eng::logError(std::string(GardenLogPrefix) + "Saved garden data: " + what);
    };
    auto& spots = bucket.gardenData.plantSpotList;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        Data::MiniEventPlantSpotData& spot = spots[i];
        // A plant time of 0 or none is the mark of an empty spot throughout this class; the seed
        // type alone says nothing about it.
        const bool planted = spot.plantTimeStamp.value_or(0) != 0;
        const std::int32_t type = spot.seedType.value_or(0);
        // Only a planted spot is judged by its type. On an empty one a stray type does no harm,
        // because planting overwrites it.
        if (planted && (type < 0 || type >= SEED_TYPE_COUNT)) {
            bad("spot " + std::to_string(i) + " holds seed type " + std::to_string(type) +
                ", read as an empty spot");
            spot.seedType = 0;
            spot.plantTimeStamp = 0;
        } else if (spot.plantTimeStamp.value_or(0) < 0) {
            // A time of -5 counts as planted in the test above, so it comes here only when its
            // seed type is in range. Either way the spot ends up empty, and the seed is not given
            // back.
            bad("spot " + std::to_string(i) + " has a negative plant time, read as an empty spot");
            spot.seedType = 0;
            spot.plantTimeStamp = 0;
        }
    }
    auto& seeds = bucket.seedData.ownedSeedNum;
    // The list is only lengthened. A save with two entries gets zeros for the remaining types; one
    // with more than SEED_TYPE_COUNT keeps the extra entries, which GetOwnedSeedNum() leaves out
    // of its total.
    if (seeds.size() < static_cast<std::size_t>(SEED_TYPE_COUNT)) seeds.resize(SEED_TYPE_COUNT, 0);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        if (seeds[i] >= 0) continue;
        bad("owned seeds of type " + std::to_string(i) + " were " + std::to_string(seeds[i]) + ", read as 0");
        seeds[i] = 0;
    }
    for (auto& harvests : bucket.harvestData.harvestsByRarity) {
        if (harvests >= 0) continue;
        bad("a harvest count was " + std::to_string(harvests) + ", read as 0");
        harvests = 0;
    }
    auto& inventory = bucket.persistentInventory;
    if (MendNegative(inventory.seedPackA)) bad("the basic pack count was negative, read as 0");
    if (MendNegative(inventory.seedPackB)) bad("the premium pack count was negative, read as 0");
    if (MendNegative(inventory.fertiliserA)) bad("the fertiliser count was negative, read as 0");
}

// Plants ripen and the free pack comes due by the passing of time alone, with no call to announce
// it, so the state is polled. The actions fire on every pass while there is news, not just when it
// begins, so listeners must bear repeats.
void MiniEventGardenSubmanager::SlowUpdate() {
    if (!Active) return;
    if (AnyGardenNews()) OnGardenNewsChangedAction();
    if (AnySeedNews()) OnSeedNewsChangedAction();
    CheckTutorialEvents();
}

// Ends one event but keeps the subscribers, who can then serve the next. With the tables emptied,
// prices, points and ripening times all read 0 until InitEvent fills them again, which is why
// paying or harvesting must depend on Active.
void MiniEventGardenSubmanager::CleanupEvent() {
    CleanUpOnPlantBonusData();
    Active = false;
    _plantViewDataList.clear();
    _freeSeedPackCD = 0;
    _seedPackHCPriceDict.clear();
    _seedPointsDict.clear();
    _seedRipeTimes.clear();
}

// Goes further than CleanupEvent by also dropping the subscribers of the actions below; whoever
// wants to hear of a later event has to subscribe again.
void MiniEventGardenSubmanager::CleanupManager() {
    CleanupEvent();
    OnSeedPackOpenedAction.clear();
    OnPackChangedAction.clear();
    OnSeedChangedAction.clear();
    OnFertiliserChangedAction.clear();
    OnSeedNewsChangedAction.clear();
    OnGardenNewsChangedAction.clear();
    OnPlantSpotChangedAction.clear();
}

bool MiniEventGardenSubmanager::AnyNews() const {
    return AnyGardenNews() || AnySeedNews();
}

bool MiniEventGardenSubmanager::AnyTimerEnded() const {
    return AnyPlantReadyToHarvest() || AnyFreePackAvailable();
}

std::shared_ptr<Data::BuffItem> MiniEventGardenSubmanager::GetBuff() const {
    return _buffManager != nullptr ? _buffManager->GetBuffDetail(GardenBuffID) : nullptr;
}

std::shared_ptr<Data::BuffItem> MiniEventGardenSubmanager::GetBuffIfActive() const {
    std::shared_ptr<Data::BuffItem> buff = GetBuff();
    // A buff that is not null proves that the buff manager is there, since GetBuff answers null
    // without one; hence no second check.
    return buff != nullptr && _buffManager->IsActive(buff->id) ? buff : nullptr;
}

// ---- Packs and seeds ----

std::map<int, int> MiniEventGardenSubmanager::GetSeedConfigDictionary(const std::string& key) const {
    // Turns a table row into a map from seed type to value: a row of 5, 10, 20, 40, 80 gives 0 to
    // 5, 1 to 10 and so on up to 4 to 80. A missing row gives an empty map, which ReadTables takes
    // as a failure.
    const std::vector<int> row = FetchSeedPackReferenceInfo(key);
    std::map<int, int> values;
    for (std::size_t i = 0; i < row.size(); ++i) values[static_cast<int>(i)] = row[i];
    return values;
}

// One row shape serves for chances, points and growing times. The order of the columns in the
// result defines the seed type numbers, from 0 for common to 4 for legendary, and saved spots and
// seed counts use the same numbers, so it must not change.
std::vector<int> MiniEventGardenSubmanager::FetchSeedPackReferenceInfo(const std::string& key) const {
    for (const auto& row : _reference->MiniEventSeedData)
        if (row != nullptr && row->id == key)
            return {row->common, row->uncommon, row->rare, row->epic, row->legendary};
    return {};
}

// Walks the chances, taking each from the roll until it drops below 0. With 60, 25, 10, 4, 1 and a
// roll of 72, 72 - 60 leaves 12 and 12 - 25 is negative, so type 1 is drawn. A chance of 0 is
// never picked.
int MiniEventGardenSubmanager::RandomIndexFromChanceList(const std::vector<int>& chances) {
    int r = eng::Rng::shared().range(0, 100);
    for (std::size_t i = 0; i < chances.size(); ++i) {
        r -= chances[i];
        if (r < 0) return static_cast<int>(i);
    }
    // Reached when the chances add up to no more than the roll, or the list is empty: the draw
    // then falls back to type 0.
    return 0;
}

// An unknown price reads 0, as it does for both packs once CleanupEvent has emptied the map. Code
// that charges must therefore check Active as well.
int MiniEventGardenSubmanager::SeedPackHCPrice(MiniEventSeedPackTypes packType) const {
    const auto found = _seedPackHCPriceDict.find(packType);
    return found != _seedPackHCPriceDict.end() ? found->second : 0;
}

bool MiniEventGardenSubmanager::OpenPack(MiniEventSeedPackTypes packType) {
    // The same name is the key of the chance row and of the pack count in the inventory, so the
    // two must stay spelled alike.
    const std::string name = MiniEventSeedPackTypeName(packType);
    if (!Active || GetOwnedSeedPackNum(packType) < 1) {
        CLog::LogWarning(std::string(GardenLogPrefix) + "No " + name + " to open");
        return false;
    }
    const std::vector<int> chances = FetchSeedPackReferenceInfo(name);
    _playerInventory->MiniEventModifySeedPack(name, -1);
    // The tutorial's own seed count applies to the basic pack alone; a premium pack opened during
    // the tutorial still gives the normal number.
    const int count = packType == MiniEventSeedPackTypes::seedPackA && Tutorialing
                          ? SEED_NUM_PER_NORMALPACK_IN_TUTORIAL
                          : _seedsPerPack;
    // Declared outside the braces so that it outlives the seeded scope. That scope object is gone
    // before the actions below run, and listeners are not called while it exists.
    std::vector<int> seeds;
    {
        // The n-th pack of a type draws from the save's own seed, so a restored save repeats it.
        const SeededDrawScope seeded(
            *_randomManager,
            packType == MiniEventSeedPackTypes::seedPackA ? "MiniEventSeedPackA" : "MiniEventSeedPackB",
            true);
        for (int i = 0; i < count; ++i) {
            const int seed = RandomIndexFromChanceList(chances);
            seeds.push_back(seed);
            _playerInventory->MiniEventAddSeed(seed);
        }
    }
    // Sorted for the log and the listeners only, as the seeds are already in the inventory: a draw
    // of 2, 0, 0 is shown as 0,0,2.
    std::sort(seeds.begin(), seeds.end());
    std::string drawn;
    for (int seed : seeds) drawn += (drawn.empty() ? "" : ",") + std::to_string(seed);
    CLog::Log("Garden event: opened a " + name + ": seeds [" + drawn + "]");
    OnPackChangedAction();
    OnSeedChangedAction();
    OnSeedPackOpenedAction(packType, seeds);
    OnSeedNewsChangedAction();
    OnGardenNewsChangedAction();
    BroadcastGarden(MessageIDs::OnSeedPackOpend);
    return true;
}

// Only asks. Nothing is charged until the player accepts and ConfirmBuyPack runs, and without a
// dialog manager there is no purchase at all.
void MiniEventGardenSubmanager::TryBuyPack(MiniEventSeedPackTypes packType) {
    const int price = SeedPackHCPrice(packType);
    if (_playerInventory->GetHC() < price) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return;
    }
    if (_dialogManager == nullptr) return;
    const std::string packName =
        Text(packType == MiniEventSeedPackTypes::seedPackB ? "SUPER_SEEDPACK" : "BASIC_SEEDPACK");
    const std::string text =
        _localisationManager != nullptr
            ? _localisationManager->GetString("SHOP_CANAFFORD_TEXT",
                                              {"1", packName, std::to_string(price), Text("HC_PLURAL")})
            : std::string("SHOP_CANAFFORD_TEXT");
    _dialogManager->OpenBasicDialog(
        text,
        [guard = std::weak_ptr<MiniEventGardenSubmanager*>(_guard), packType] {
            // The dialog can outlast the garden. The lock fails once the cell itself is gone, and
            // the pointer inside is null if the garden was destroyed while something else still
            // held the cell; accepting then does nothing.
            if (const auto self = guard.lock(); self && *self != nullptr) (*self)->ConfirmBuyPack(packType);
        },
        [] {}, nullptr);
}

// Checks again what TryBuyPack has checked, because HC may have been spent and the event may have
// ended while the dialog was open.
bool MiniEventGardenSubmanager::ConfirmBuyPack(MiniEventSeedPackTypes packType) {
    const int price = SeedPackHCPrice(packType);
    // Without this, accepting after CleanupEvent would find a price of 0 and hand out the pack for
    // nothing.
    if (!Active) return false;
    if (_playerInventory->GetHC() < price) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return false;
    }
    const std::string name = MiniEventSeedPackTypeName(packType);
    _playerInventory->ModifyHC(-price, "MiniEventSeedPackBought__ type: " + name, 1);
    _playerInventory->MiniEventModifySeedPack(name, 1);
    CLog::Log("Garden event: bought a " + name + " for " + std::to_string(price) + " HC");
    OnPackChangedAction();
    OnSeedNewsChangedAction();
    std::vector<EventParameter> parameters{EventParameter("seedPackID", name)};
    for (auto& parameter : _miniEventManager->GetRewardsAsEventParameters())
        parameters.push_back(std::move(parameter));
    _miniEventManager->LogMiniEventAnalytic("MiniEventSeedPackBought", parameters);
    // The sink is reported as a positive amount, whereas ModifyHC above takes the same price as a
    // negative change.
    Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSink(
        *_analyticsManager, price, "PurchaseMiniEventSeedPack", {});
    return true;
}

// Absent and negative counts both read 0, so callers can compare with 1 without caring whether the
// save has been mended yet.
int MiniEventGardenSubmanager::GetOwnedSeedPackNum(MiniEventSeedPackTypes seedPackType) const {
    const auto& inventory = Bucket().persistentInventory;
    switch (seedPackType) {
        case MiniEventSeedPackTypes::seedPackA:
            return std::max(0, inventory.seedPackA.value_or(0));
        case MiniEventSeedPackTypes::seedPackB:
            return std::max(0, inventory.seedPackB.value_or(0));
    }
    return 0;
}

int MiniEventGardenSubmanager::GetOwnedSeedPackNum() const {
    return GetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackA) +
           GetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackB);
}

// Sets the count outright and fires no action, so displays of packs or news are not refreshed by
// this call.
void MiniEventGardenSubmanager::SetOwnedSeedPackNum(MiniEventSeedPackTypes seedPackType, int quantity) {
    _playerInventory->SetMiniEventSeedPackNum(MiniEventSeedPackTypeName(seedPackType), quantity);
}

int MiniEventGardenSubmanager::GetOwnedSeedNum(int seedTypeIndex) const {
    const auto& seeds = Bucket().seedData.ownedSeedNum;
    // A type outside the list owns nothing, so callers may pass an unchecked index.
    if (seedTypeIndex < 0 || static_cast<std::size_t>(seedTypeIndex) >= seeds.size()) return 0;
    return std::max(0, seeds[static_cast<std::size_t>(seedTypeIndex)]);
}

int MiniEventGardenSubmanager::GetOwnedSeedNum() const {
    int total = 0;
    for (int type = 0; type < SEED_TYPE_COUNT; ++type) total += GetOwnedSeedNum(type);
    return total;
}

// ---- Free pack ----

int MiniEventGardenSubmanager::GetFreePackLeftSec() const {
    // With a claim at 1000 and a cooldown of 3600, the wait is 2600 at time 2000 and 0 from 4600
    // on. A pack never claimed counts from stamp 0. The difference is held at 0 or more before it
    // is narrowed to int.
    const std::int64_t stamp = Bucket().seedData.freePackClaimStamp.value_or(0);
    return static_cast<int>(std::max<std::int64_t>(0, stamp + _freeSeedPackCD - Now()));
}

// Gives the moment, not the remaining time. 0 means that no claim has been recorded, so it must
// not be shown as a date.
std::int64_t MiniEventGardenSubmanager::GetFreePackReadyTimeStamp() const {
    const auto& stamp = Bucket().seedData.freePackClaimStamp;
    return stamp ? *stamp + _freeSeedPackCD : 0;
}

bool MiniEventGardenSubmanager::AnyFreePackAvailable() const {
    return GetFreePackLeftSec() < 1;
}

// The gift is added as an ordinary basic pack; its seeds are drawn only when OpenPack opens it.
bool MiniEventGardenSubmanager::ClaimFreeSeedPack() {
    if (!Active || !AnyFreePackAvailable()) {
        CLog::LogWarning(std::string(GardenLogPrefix) + "The free pack is not ready");
        return false;
    }
    _playerInventory->ClaimFreeSeedPack();
    _playerInventory->MiniEventModifySeedPack("seedPackA", 1);
    CLog::Log("Garden event: claimed the free pack");
    OnPackChangedAction();
    OnSeedNewsChangedAction();
    BroadcastGarden(MessageIDs::OnFreeSeedPackClaimed);
    return true;
}

// Moves the claim into the past to shorten the wait: a decrement of 60 turns 2600 seconds left
// into 2540. Without a recorded claim there is nothing to move. No action is fired.
void MiniEventGardenSubmanager::DecrementFreePackLeftSec(int decrement) {
    auto& stamp = Bucket().seedData.freePackClaimStamp;
    if (stamp) *stamp -= decrement;
}

// The news is raised in any case; the status panel opens only if a garden controller is set and
// the event's entity is of the expected type.
void MiniEventGardenSubmanager::HandleOnStatusPanelSeedPackTimerComplete() {
    OnSeedNewsChangedAction();
    if (_entityController == nullptr) return;
    if (auto* entity = dynamic_cast<Entities::MiniEventEntity*>(GetMiniEventEntity()))
        _entityController->OpenStatus(*entity);
}

// Until a garden controller has been set, the one of the base class is used.
Entities::MiniEventEntityController& MiniEventGardenSubmanager::EntityController() {
    if (_entityController != nullptr) return *_entityController;
    return MiniEventSubmanager::EntityController();
}

// Kept as a plain pointer without ownership, so the controller has to call
// TakeBackEntityController before it is destroyed.
void MiniEventGardenSubmanager::SetEntityController(Entities::MiniEventEntityGardenController& controller) {
    _entityController = &controller;
}

void MiniEventGardenSubmanager::TakeBackEntityController(const Entities::MiniEventEntityGardenController& controller) {
    // Compared first, so that an old controller leaving late does not remove a newer one that has
    // already taken its place.
    if (_entityController == &controller) _entityController = nullptr;
}

// ---- Plant spots ----

bool MiniEventGardenSubmanager::PlantSeedOnSpot(int spotIndex, int seedType) {
    // The bound is the view list, not the saved one, so no index is accepted before InitEvent has
    // built the views.
    if (!Active || spotIndex < 0 || static_cast<std::size_t>(spotIndex) >= _plantViewDataList.size())
        return false;
    MiniEventPlantViewData& view = _plantViewDataList[static_cast<std::size_t>(spotIndex)];
    // A ripe plant still occupies its spot and must be harvested before the spot can be planted
    // again.
    if (view.PlantTimeStamp() != 0) return false;
    if (seedType < 0 || seedType >= SEED_TYPE_COUNT || GetOwnedSeedNum(seedType) < 1) {
        CLog::LogWarning(std::string(GardenLogPrefix) + "No seed of type " + std::to_string(seedType) +
                         " to plant");
        return false;
    }
    // Spot and inventory are both changed before any action fires, so a listener never sees the
    // seed planted but still owned.
    view.SetSeedType(seedType);
    view.SetPlantTimeStamp(Now());
    _playerInventory->MiniEventModifySeed(seedType, -1);
    CLog::Log("Garden event: planted a seed of type " + std::to_string(seedType) + " on spot " +
              std::to_string(spotIndex) + ", ripe in " + std::to_string(view.SeedRipeTime()) + " s");
    OnPlantSpotChangedAction();
    OnSeedChangedAction();
    OnGardenNewsChangedAction();
    BroadcastGarden(MessageIDs::OnSeedPlanted);
    // The seed type is cast straight to a bonus type, so the two numberings must stay in step. The
    // bonus comes after the planting has been announced.
    TryAwardBonusPoints(static_cast<MiniEventPlantBonusTypes>(seedType), spotIndex);
    PlayAudio("MiniEvent/MiniEvent_PlantSeed");
    return true;
}

// The last second counts: planted at 1000 with a ripening time of 600, a plant is ready from 1600
// on. An empty spot is never ready.
bool MiniEventGardenSubmanager::IsReady(const MiniEventPlantViewData& view) const {
    const std::int64_t planted = view.PlantTimeStamp();
    return planted != 0 && Now() >= planted + view.SeedRipeTime();
}

// Together with IsReady this makes a spot exactly one of empty, growing or ready.
bool MiniEventGardenSubmanager::IsGrowing(const MiniEventPlantViewData& view) const {
    return view.PlantTimeStamp() != 0 && !IsReady(view);
}

bool MiniEventGardenSubmanager::HarvestSpot(MiniEventPlantViewData& plantViewData) {
    if (!Active || !IsReady(plantViewData)) return false;
    // Type and points are read while the plant is still there, because the spot is emptied before
    // they are logged.
    const int seedType = plantViewData.SeedType();
    const int base = plantViewData.HarvestPoints();
    const int buff = plantViewData.BuffPoints();
    _miniEventManager->GivePoints(base, buff);
    _playerInventory->MiniEventAddHarvest(seedType, 1);
    // Emptied before the actions fire, so a listener that tries to harvest the same spot again is
    // turned down by IsReady and no points are given twice.
    plantViewData.SetPlantTimeStamp(0);
    plantViewData.SetSeedType(0);
    CLog::Log("Garden event: harvested a seed of type " + std::to_string(seedType) + " on spot " +
              std::to_string(plantViewData.SpotIndex()) + " for " + std::to_string(base + buff) + " points");
    OnPlantSpotChangedAction();
    OnGardenNewsChangedAction();
    BroadcastGarden(MessageIDs::OnPlantHarvested);
    PlayAudio("MiniEvent/MiniEvent_HarvestSpot");
    return true;
}

bool MiniEventGardenSubmanager::IsPlantReady(int plantNum) const {
    if (plantNum < 0 || static_cast<std::size_t>(plantNum) >= _plantViewDataList.size()) return false;
    return IsReady(_plantViewDataList[static_cast<std::size_t>(plantNum)]);
}

// An index out of range also answers false, so false alone does not mean that the spot can be
// planted.
bool MiniEventGardenSubmanager::IsPlantSpotOccupied(int spotIndex) const {
    if (spotIndex < 0 || static_cast<std::size_t>(spotIndex) >= _plantViewDataList.size()) return false;
    return _plantViewDataList[static_cast<std::size_t>(spotIndex)].PlantTimeStamp() != 0;
}

bool MiniEventGardenSubmanager::IsThereAnEmptyPlantSpot() const {
    return std::any_of(_plantViewDataList.begin(), _plantViewDataList.end(),
                       [](const MiniEventPlantViewData& view) { return view.PlantTimeStamp() == 0; });
}

bool MiniEventGardenSubmanager::AnyPlantReadyToHarvest() const {
    return std::any_of(
        _plantViewDataList.begin(), _plantViewDataList.end(),
        [this](const MiniEventPlantViewData& view) { return view.PlantTimeStamp() > 0 && IsReady(view); });
}

// Reads the saved spots, not the views, and so still finds plants when no event is active and the
// view list is empty.
bool MiniEventGardenSubmanager::CheckGardenForPlants() const {
    const auto& spots = Bucket().gardenData.plantSpotList;
    return std::any_of(spots.begin(), spots.end(), [](const Data::MiniEventPlantSpotData& spot) {
        return spot.plantTimeStamp.value_or(0) != 0;
    });
}

int MiniEventGardenSubmanager::GetNumGrowingPlants() const {
    return static_cast<int>(std::count_if(_plantViewDataList.begin(), _plantViewDataList.end(),
                                          [this](const MiniEventPlantViewData& v) { return IsGrowing(v); }));
}

int MiniEventGardenSubmanager::GetNumReadyPlants() const {
    return static_cast<int>(std::count_if(_plantViewDataList.begin(), _plantViewDataList.end(),
                                          [this](const MiniEventPlantViewData& v) { return IsReady(v); }));
}

// Counts the views, planted or not: NUM_EVENT_PLANT_SPOTS once InitEvent has run, and 0 after
// CleanupEvent.
int MiniEventGardenSubmanager::GetPlantSpotOccupiedCount() const {
    return static_cast<int>(_plantViewDataList.size());
}

// Hands out the saved list itself. Changes made through it are changes to the bucket, and no
// action announces them.
std::vector<Data::MiniEventPlantSpotData>& MiniEventGardenSubmanager::GetGardenPlants() const {
    return Bucket().gardenData.plantSpotList;
}

// Finds the longest wait among the planted spots; starting from 0 keeps ripe plants from making it
// negative. At time 1000, plants due at 1090 and 1300 give 300 seconds, or 5 minutes. Minutes are
// rounded down, so 0 can still mean up to 59 seconds.
std::int64_t MiniEventGardenSubmanager::TimeLeftUntilAllPlantsReady(bool useMinutes) const {
    std::int64_t longest = 0;
    const std::int64_t now = Now();
    for (const auto& spot : Bucket().gardenData.plantSpotList) {
        const std::int64_t planted = spot.plantTimeStamp.value_or(0);
        if (planted <= 0) continue;
        longest = std::max(longest, planted + SeedRipeTime(spot.seedType.value_or(0)) - now);
    }
    return useMinutes ? longest / 60 : longest;
}

// Time is skipped by pretending the plants were set earlier. Empty spots must be left out, since
// moving their 0 would make them look planted. Ripe plants move too, which changes nothing for
// them.
void MiniEventGardenSubmanager::MovePlantTimesBack(int seconds) {
    for (MiniEventPlantViewData& view : _plantViewDataList)
        if (view.PlantTimeStamp() != 0) view.SetPlantTimeStamp(view.PlantTimeStamp() - seconds);
}

// Spends no fertiliser, yet sends the same message as UseFertiliser. It also runs when every plant
// is already ripe, because one planted spot is enough here.
void MiniEventGardenSubmanager::HurryGardenEntities(int seconds) {
    if (!CheckGardenForPlants()) return;
    MovePlantTimesBack(seconds);
    OnPlantSpotChangedAction();
    OnGardenNewsChangedAction();
    BroadcastGarden(MessageIDs::OnFertiliserUsed);
}

void MiniEventGardenSubmanager::DebugFastGrow(int seconds) {
    HurryGardenEntities(seconds);
}

// ---- Fertiliser ----

bool MiniEventGardenSubmanager::UseFertiliser() {
    if (!Active || GetOwnedFertiliserNum() < 1) return false;
    const bool growing = std::any_of(_plantViewDataList.begin(), _plantViewDataList.end(),
                                     [this](const MiniEventPlantViewData& v) { return IsGrowing(v); });
    // Fertiliser is never spent on a garden in which nothing grows.
    if (!growing) return false;
    // With a deduction of 300, a plant set at 1000 that needs 600 seconds is ready at 1300 instead
    // of 1600.
    MovePlantTimesBack(_fertiliserTimeDeduction);
    _playerInventory->MiniEventModifyFertiliser(-1);
    CLog::Log("Garden event: fertiliser used, " + std::to_string(_fertiliserTimeDeduction) +
              " s off every plant");
    OnPlantSpotChangedAction();
    OnFertiliserChangedAction();
    OnGardenNewsChangedAction();
    BroadcastGarden(MessageIDs::OnFertiliserUsed);
    PlayAudio("MiniEvent/MiniEvent_UseFertiliser");
    return true;
}

// Charges at once without a confirmation dialog, unlike the purchase of a pack.
bool MiniEventGardenSubmanager::BuyFertiliser() {
    if (!Active) return false;
    if (_playerInventory->GetHC() < _fertiliserHCPrice) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return false;
    }
    _playerInventory->ModifyHC(-_fertiliserHCPrice, "MiniEventFertiliserBought", 1);
    _playerInventory->MiniEventModifyFertiliser(1);
    OnFertiliserChangedAction();
    _miniEventManager->LogMiniEventAnalytic("MiniEventFertiliserBought", {});
    Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSink(
        *_analyticsManager, _fertiliserHCPrice, "PurchaseMiniEventHurry", {});
    return true;
}

// Has no check of Active, so a reward can be credited even while the garden rules are not running.
void MiniEventGardenSubmanager::GiveFertiliser(int givenNum) {
    _playerInventory->MiniEventModifyFertiliser(givenNum);
    OnFertiliserChangedAction();
}

int MiniEventGardenSubmanager::GetOwnedFertiliserNum() const {
    return std::max(0, Bucket().persistentInventory.fertiliserA.value_or(0));
}

// ---- News and tutorial ----

bool MiniEventGardenSubmanager::AnyGardenNews() const {
    // News means that the player can do something now: harvest a ripe plant, or plant an owned
    // seed on an empty spot. Seeds with a full garden are no news.
    if (AnyPlantReadyToHarvest()) return true;
    if (GetOwnedSeedNum() <= 0) return false;
    return IsThereAnEmptyPlantSpot();
}

bool MiniEventGardenSubmanager::AnySeedNews() const {
    return AnyFreePackAvailable() || GetOwnedSeedPackNum() > 0;
}

// Runs on each SlowUpdate of an active event and repeats its messages while the conditions hold,
// so tutorial listeners must cope with hearing the same one again.
void MiniEventGardenSubmanager::CheckTutorialEvents() {
    if (_playerInventory->IsTutorialStepComplete(GardenTutorialDoneStep)) return;
    if (!_miniEventManager->IsMiniEventUnlocked()) return;
    if (AnyFreePackAvailable()) BroadcastGarden(MessageIDs::OnFreeSeedPackReady);
    // Sends one message per ripe spot, without saying which: three ripe plants give three. The
    // list size is read again each round, so a listener that empties the list ends the loop.
    for (std::size_t spot = 0; spot < _plantViewDataList.size(); ++spot)
        if (IsReady(_plantViewDataList[spot])) BroadcastGarden(MessageIDs::OnPlantReady);
    // Ripe plants do not count as growing, so this is sent for a garden full of ripe plants as
    // well as for an empty one.
    if (GetNumGrowingPlants() == 0) BroadcastGarden(MessageIDs::OnNoPlantsGrowing);
}

int MiniEventGardenSubmanager::GetOwnedGoldMedalCount() const {
    return Bucket().persistentInventory.GoldMedals.value_or(0);
}

int MiniEventGardenSubmanager::SeedPoints(int seedType) const {
    const auto found = _seedPointsDict.find(seedType);
    return found != _seedPointsDict.end() ? found->second : 0;
}

// An unknown type ripens in 0 seconds and would be ready as soon as it is planted. ReadTables
// therefore refuses an empty table, and RepairSavedGarden clears plants whose type is out of
// range.
int MiniEventGardenSubmanager::SeedRipeTime(int seedType) const {
    const auto found = _seedRipeTimes.find(seedType);
    return found != _seedRipeTimes.end() ? found->second : 0;
}

void MiniEventGardenSubmanager::PlayAudio(const std::string& eventName) const {
    if (_audioController != nullptr) _audioController->PlayAudioEvent(eventName);
}

// Without a localisation provider the key itself is shown, so a dialog never gets an empty text
// for that reason.
std::string MiniEventGardenSubmanager::Text(const std::string& key) const {
    return _localisationManager != nullptr ? _localisationManager->GetString(key) : key;
}

}  // namespace VerrinGamePlatform::Managers
