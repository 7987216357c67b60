/*
 * Decides when special creatures are unlocked, how long they stay and whether their book entries
 * can be claimed, and offers the glowbug's hire. Stays, encounter counts and claims live in the
 * player inventory's buckets, while thresholds and rows come from the misc values and the
 * reference tables. ManualStart has to run before saved stays can be judged, since it fills the
 * details by which their ids are recognised. From then on AddCreature lengthens a stay,
 * RefreshCreatures moves it towards its end, and the queries read the stored end time. LockLevel
 * answers both the unlock checks handed to callers and the claimable entries of the book. The
 * inventory can be absent, so its users here test it before they read a bucket.
 */
#include "platform/Managers/CreatureManager.h"

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Configuration/PediaSettings.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/CollectionBucket.h"
#include "platform/Data/CreatureBucket.h"
#include "platform/Data/CreatureDetailItem.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/Managers/StorageManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;
using Enumerations::SheetItemCategories;

namespace {

std::string NotSpecialMessage(const std::string& id) {
    return "Special Entity itemID: " + id + " does not match any known special entities";
}

// The lookup goes through at, so a missing key throws instead of giving an empty type that would
// quietly match nothing.
const std::string& TypeOf(const char* key) {
    return VerrinConstants::entityTypes().at(key);
}

}  // namespace

// The guard owns only a pointer to this object, not the object itself. Callbacks hold it weakly,
// and once the destructor resets it their lock fails, so holding one never prolongs the manager's
// life.
CreatureManager::CreatureManager() : _guard(std::make_shared<CreatureManager*>(this)) {}

CreatureManager::~CreatureManager() {
    StopSlowUpdate();
    _guard.reset();
}

// Only stores the collaborators. The lazy ones are resolved by get() at their use, and those
// passed by reference are kept as plain pointers, so they must outlive this manager.
void CreatureManager::Init(VGPGameConfiguration* gameConfiguration, EntityManager& entityManager,
                           eng::LazyRef<PlayerInventory> playerInventory, MiscManager& miscManager,
                           Data::Reference& reference, eng::LazyRef<StorageManager> storageManager,
                           TimeManager& timeManager, ILocalisationProvider& localisationProvider,
                           eng::LazyRef<UI::StaticInterfaceLayer> interfaceLayer,
                           Stagehold::PlatformSettingsManager* platformSettingsManager,
                           Gatewise::CoroutineManager* coroutineManager,
                           eng::LazyRef<Sprites::AssetLoader> assetLoader, eng::LazyRef<ShopManager> shopManager,
                           eng::LazyRef<ShopPurchaseManager> shopPurchaseManager) {
    _gameConfiguration = gameConfiguration;
    _entityManager = &entityManager;
    _playerInventory = std::move(playerInventory);
    _miscManager = &miscManager;
    _reference = &reference;
    _storageManager = std::move(storageManager);
    _timeManager = &timeManager;
    _localisationProvider = &localisationProvider;
    _interfaceLayer = std::move(interfaceLayer);
    _platformSettingsManager = platformSettingsManager;
    _coroutineManager = coroutineManager;
    _assetLoader = std::move(assetLoader);
    _shopManager = std::move(shopManager);
    _shopPurchaseManager = std::move(shopPurchaseManager);
}

void CreatureManager::ManualStart() {
    // Clearing first lets a repeated start rebuild the book without leaving entries whose rows
    // have gone.
    _creatureDetails.clear();
    for (const auto& row : _reference->CreatureDetailData) {
        if (!row) continue;
        CreatureDetail detail;
        detail.Id = row->id;
        // Name, description, flavor and unlock texts pass through localisation; the sciName,
        // spriteName and sketchName values are copied as the row has them. The texts keep the
        // language of this moment until the next ManualStart.
        detail.Name = _localisationProvider->GetString(row->name);
        detail.SpriteName = row->spriteName;
        detail.SciName = row->sciName;
        detail.SketchName = row->sketchName;
        detail.DescText = _localisationProvider->GetString(row->desc);
        detail.FlavorText = _localisationProvider->GetString(row->flavor);
        detail.UnlockText = _localisationProvider->GetString(row->unlock);
        // For rows sharing an id the last one wins here, whereas GetCreatureDetail returns the
        // first.
        _creatureDetails[row->id] = std::move(detail);
    }
    // The order matters. Encounters are counted before the refresh, which may delete the very
    // records that prove them, and the refresh itself needs the details built above to recognise
    // saved ids.
    CorrectEncounterCounts();
    RefreshCreatures();
    // The clock is the project's and outlives this manager; the connection ends with it.
    _cheatedTimeChanged =
        _timeManager->OnCheatedTimeChanged.connect([this](std::int64_t) { RefreshCreatures(); });
}

void CreatureManager::CleanupManager() {
    // Disconnected before the details are cleared: a clock change arriving afterwards would
    // refresh against an empty book and take saved stays for unknown ones.
    _cheatedTimeChanged.disconnect();
    _onCreatureAdded.clear();
    OnCreaturesChange.clear();
    OnCreatureIcon.clear();
    _creatureDetails.clear();
    CleanUpCreatureThemingEvents();
}

std::int64_t CreatureManager::Now() const {
    return _timeManager->GetCurrentTimestamp();
}

// Without an inventory the score reads as 0, so creatures with a positive threshold count as
// locked.
int CreatureManager::Score() const {
    const PlayerInventory* inventory = _playerInventory.get();
    return inventory != nullptr ? inventory->Score() : 0;
}

int CreatureManager::MiscInt(const std::string& key) const {
    return _miscManager->GetMiscValue<int>(key);
}

// Turns a failed lookup into null, so callers treat storage as optional and carry on with the
// inventory or the live entities alone.
StorageManager* CreatureManager::Storage() const {
    try {
        return _storageManager.get();
    } catch (const std::exception& error) {
        eng::logWarning(std::string("[CreatureManager] No storage: ") + error.what());
        return nullptr;
    }
}

// ---- Unlocks ----

bool CreatureManager::IsGlowbugUnlocked() const {
    return Score() >= MiscInt("glowbugUnlckScr");
}

bool CreatureManager::IsBeeflyUnlocked() const {
    return Score() >= MiscInt("beeflyUnlockScore");
}

int CreatureManager::CreaturesTabUnlockScore() const {
    if (_gameConfiguration == nullptr || !_gameConfiguration->Pedia()) return 0;
    return MiscInt(_gameConfiguration->Pedia()->CreatureTabUnlockScoreKey());
}

// The ids split into those with a misc value key and those that need no score. A misc value of -1
// is not returned as a threshold: it falls through to the logged error and gives 0, just as an
// unknown id does.
int CreatureManager::GetCreatureUnlockScoreByType(const std::string& creatureID) const {
    static const std::map<std::string, std::string> keys = {{"glowbug", "glowbugUnlckScr"},
                                                            {"beeFly", "beeflyUnlockScore"},
                                                            {"flowerFrog", "frogUnlckScr"},
                                                            {"missionBird", "cycMssnUnlckScr"},
                                                            {"fyberCreature", "snailUnlckScr"}};
    static const std::set<std::string> unscored = {"barkBug",   "leafBug",      "incubator",   "summonSpot",
                                                   "bumbleBee", "carpenterBee", "offerBeetle", "hiddenBug"};
    if (const auto key = keys.find(creatureID); key != keys.end()) {
        const int score = MiscInt(key->second);
        if (score != -1) return score;
    } else if (unscored.contains(creatureID)) {
        return 0;
    }
    eng::logError("CreatureManager bad creature type = " + creatureID);
    return 0;
}

CreatureManager::LockLevelCheck CreatureManager::GetCreatureUnlockLevelActionCheckByType(
    const std::string& creatureID) const {
    // LockLevel ends in a case-sensitive encounter lookup, and the carpenter bee's count is sought
    // there under the capitalised spelling. LockLevel does not convert the id itself, so its
    // callers do.
    const std::string id = creatureID == "carpenterBee" ? "CarpenterBee" : creatureID;
    // Asked after this manager has gone, the creature reads as locked.
    return [guard = std::weak_ptr<CreatureManager*>(_guard), id] {
        const auto self = guard.lock();
        return self ? (*self)->LockLevel(id) : 1;
    };
}

// Returns 0 for unlocked and a positive number for locked. Each group has its own proof: a score,
// a score plus a watched reward video, a counter, the bee-fly's stage, or at least one encounter
// for the ids not named here.
int CreatureManager::LockLevel(const std::string& id) const {
    // Reaching the threshold exactly is enough: with a threshold of 50, a score of 49 gives 1 and
    // a score of 50 gives 0.
    const auto belowScore = [&] { return Score() < GetCreatureUnlockScoreByType(id) ? 1 : 0; };
    if (id == "flowerFrog" || id == "missionBird" || id == "incubator" || id == "glowbug")
        return belowScore();
    if (id == "fyberCreature") {
        const PlayerInventory* inventory = _playerInventory.get();
        const bool watched = inventory != nullptr && inventory->GetTotalRewardVideosWatched() >= 1;
        // Both conditions must hold, so a sufficient score without a watched video still gives 1.
        return belowScore() == 1 || !watched ? 1 : 0;
    }
    const PlayerInventory* inventory = _playerInventory.get();
    if (id == "leafBug") return inventory == nullptr || inventory->GetCounterOfTestID("lBug") < 1 ? 1 : 0;
    if (id == "barkBug") return inventory == nullptr || inventory->GetCounterOfTestID("bBug") < 1 ? 1 : 0;
    if (id == "beeFly") return BeeFlyLockLevel();
    // The offer beetle is reported as locked whatever the inventory holds, so IsCreatureClaimable
    // is never true for it.
    if (id == "offerBeetle") return 1;
    return GetEncounterCount(id) < 1 ? 1 : 0;
}

// Gives 2 when the player has no bee-fly, 1 when none has reached the last stage and 0 once one
// has. Bee-flies among the live entities and in storage count alike. If the last row's stage is 4,
// stages 1 and 3 give 1, while 1 and 4 give 0.
int CreatureManager::BeeFlyLockLevel() const {
    const std::string& type = TypeOf("TYPE_BEEFLY");
    std::vector<int> stages;
    for (const auto& entity : _entityManager->GetEntitiesOfTypeList(type, false))
        if (entity != nullptr) stages.push_back(entity->data.currStage);
    if (const StorageManager* storage = Storage())
        for (const auto& record : storage->GetEntitiesOfEntityType(type)) stages.push_back(record.currStage);
    if (stages.empty()) return 2;
    const auto& details = _miscManager->miscDict;
    // Without a stage table there is no last stage to reach, so owning a bee-fly is enough.
    if (!details || details->beeflyStageDetails.empty()) return 0;
    const int lastStage = details->beeflyStageDetails.back().stage;
    return std::any_of(stages.begin(), stages.end(), [&](int stage) { return stage >= lastStage; }) ? 0 : 1;
}

// ---- Stays ----

bool CreatureManager::IsKnownCreature(const std::string& id) const {
    std::vector<std::string> groups;
    switch (_reference->GetCategoryForItem(id, groups)) {
        case SheetItemCategories::CarpenterBee:
        case SheetItemCategories::BumbleBee:
        case SheetItemCategories::BeeFly:
        case SheetItemCategories::GlowBug:
            return true;
        default:
            return _creatureDetails.contains(id);
    }
}

void CreatureManager::AddCreature(const std::string& creatureID, std::int64_t daysToAdd) {
    std::vector<std::string> groups;
    switch (_reference->GetCategoryForItem(creatureID, groups)) {
        case SheetItemCategories::CarpenterBee:
        case SheetItemCategories::BumbleBee:
        case SheetItemCategories::BeeFly:
            break;
        case SheetItemCategories::GlowBug:
            AddLimitedTimeCreature(creatureID, daysToAdd);
            break;
        default:
            eng::logWarning(NotSpecialMessage(creatureID));
            break;
    }
    // Raised after the stay is stored, so a handler that asks for the creature's time left already
    // sees the new end.
    _onCreatureAdded(creatureID);
    OnCreaturesChange();
}

// The days are added once per creature: three glowbugs at two days each lengthen the stay by six
// days and raise the events three times. The encounter count rises only after the loop, so
// handlers of those events still read the old count.
void CreatureManager::AddCreatures(const std::string& creatureID, int quantity, std::int64_t daysToAdd) {
    for (int i = 0; i < quantity; ++i) AddCreature(creatureID, daysToAdd);
    PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr || inventory->CreatureBucketData() == nullptr) {
        eng::logError("[CreatureManager] No creature bucket: the encounters of " + creatureID +
                      " are not counted");
        return;
    }
    // A creature met for the first time has no entry; operator[] starts it at 0 before the
    // quantity is added.
    inventory->CreatureBucketData()->CreatureEncounterCounts[creatureID] += quantity;
}

void CreatureManager::AddLimitedTimeCreature(const std::string& creatureID, std::int64_t daysToAdd) {
    PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr || inventory->CreatureBucketData() == nullptr) {
        eng::logError("[CreatureManager] No creature bucket: the stay of " + creatureID + " is not kept");
        return;
    }
    std::int64_t base = Now();
    // A leaving creature's -1 is never later than now: it starts a fresh stay.
    if (const auto end = inventory->GetCreatureEndTime(creatureID); end && *end > base) base = *end;
    // With now at 1,000,000 and a stored end of 1,050,000, two more days give 1,050,000 + 172,800
    // = 1,222,800. With no stay, or one marked -1, the base is now and the end becomes 1,172,800.
    inventory->ModifyCreatureEndTimes(creatureID, base + daysToAdd * SecondsPerDay);
}

// Advances each stay by at most one step per call. The ids are gathered first and changed
// afterwards, so the end times are not altered while they are being walked.
void CreatureManager::RefreshCreatures() {
    PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr || inventory->CreatureBucketData() == nullptr) return;
    const std::int64_t now = Now();
    std::vector<std::string> expired;
    std::vector<std::string> leaving;
    for (const auto& [id, end] : inventory->GetCreatureEndTimes()) {
        if (!IsKnownCreature(id)) {
            eng::logError("[CreatureManager] The saved stay of '" + id +
                          "' names no special creature; it stays in the save as it is");
            continue;
        }
        // The comparison is strict: a stay ending at 1000 is untouched at 1000 and expires at
        // 1001. An end of -1 passes this test as well as the next one; marking it -1 again changes
        // nothing, and it is then removed below.
        if (end < now) expired.push_back(id);
        if (end == -1) leaving.push_back(id);
    }
    for (const std::string& id : expired) inventory->ModifyCreatureEndTimes(id, -1);
    StorageManager* storage = Storage();
    // This list holds only stays that were already -1 when the pass began. A stay that expired
    // just now keeps its creature until the next refresh, which gives the player a time in which
    // it is leaving.
    for (const std::string& id : leaving) {
        inventory->RemoveFromCreatureEndTimes(id);
        // Matching records are copied out before removal, because removing them while walking the
        // inventory's creatures could invalidate the loop.
        std::vector<Data::EntityDataItem> gone;
        for (const auto& record : inventory->GetCreatures())
            if (record.speciesIdentifier == id) gone.push_back(record);
        for (const auto& record : gone) inventory->RemoveFromCreatures(record);
        if (storage != nullptr) storage->RemoveEntitiesOfType(id);
    }
    OnCreaturesChange();
}

// Looks only at the mark, not at the clock: a stay whose end has passed remains active until
// RefreshCreatures sets it to -1.
bool CreatureManager::IsCreatureActive(const std::string& id) const {
    const PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr || inventory->CreatureBucketData() == nullptr) return false;
    const auto end = inventory->GetCreatureEndTime(id);
    return end && *end != -1;
}

bool CreatureManager::IsCreatureLeaving(const std::string& id) const {
    const PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr || inventory->CreatureBucketData() == nullptr) return false;
    const auto end = inventory->GetCreatureEndTime(id);
    return end && *end == -1;
}

bool CreatureManager::IsCreatureActiveOrLeaving(const std::string& id) const {
    return IsCreatureActive(id) || IsCreatureLeaving(id);
}

bool CreatureManager::IsCreatureLastDay(const std::string& id) const {
    const PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr || inventory->CreatureBucketData() == nullptr) return false;
    const auto end = inventory->GetCreatureEndTime(id);
    // Exactly one day left is not yet the last day. With an end of 186,400, a now of 100,000 gives
    // false and 100,001 gives true. A leaving creature's -1 also passes, so callers that need the
    // difference ask IsCreatureLeaving.
    return end && *end - SecondsPerDay < Now();
}

std::int64_t CreatureManager::GetTimeLeftForCreature(const std::string& id) const {
    const PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr || inventory->CreatureBucketData() == nullptr) return -1;
    const auto end = inventory->GetCreatureEndTime(id);
    // For a leaving creature this is -1 minus now, a large negative number, so callers should test
    // the sign rather than compare with -1.
    return end ? *end - Now() : -1;
}

std::string CreatureManager::GetTimeLeftSplitString(const std::string& id) const {
    // Clamping folds a leaving creature, an overdue stay and a missing stay into 0, which reads as
    // "LEAVING".
    const std::int64_t seconds = std::max<std::int64_t>(0, GetTimeLeftForCreature(id));
    if (seconds < SecondsPerDay)
        return _localisationProvider->GetString(seconds > 0 ? "LAST_DAY" : "LEAVING");
    // Whole days are rounded down: 200,000 seconds show as 2 days, 86,400 as 1 day, and 3,600 has
    // already been answered with "LAST_DAY".
    const std::int64_t days = seconds / SecondsPerDay;
    return std::to_string(days) + " " + _localisationProvider->GetString(days == 1 ? "DAY" : "DAYS");
}

int CreatureManager::GetEncounterCount(const std::string& id) const {
    const PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr || inventory->CreatureBucketData() == nullptr) return 0;
    const auto& counts = inventory->CreatureBucketData()->CreatureEncounterCounts;
    const auto found = counts.find(id);
    return found != counts.end() ? found->second : 0;
}

// Makes sure that a species the player owns, in the inventory or in storage, has been met at least
// once. It does not recount: a saved count of 5 stays 5, and three records of a species without a
// count give 1.
void CreatureManager::CorrectEncounterCounts() {
    PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr || inventory->CreatureBucketData() == nullptr) return;
    const std::string& butterfly = TypeOf("TYPE_BUTTERFLY");
    std::vector<Data::EntityDataItem> records = inventory->GetCreatures();
    if (const StorageManager* storage = Storage()) {
        const auto stored = storage->GetAllStoredEntities();
        records.insert(records.end(), stored.begin(), stored.end());
    }
    auto& counts = inventory->CreatureBucketData()->CreatureEncounterCounts;
    for (const auto& record : records) {
        // Butterflies are left out, and a record without a species has no key to count under.
        if (record.entityType == butterfly || !record.speciesIdentifier || record.speciesIdentifier->empty())
            continue;
        std::int32_t& count = counts[*record.speciesIdentifier];
        if (count < 1) count = 1;
    }
}

// ---- The book ----

const Data::CreatureDetailItem& CreatureManager::GetCreatureDetail(const std::string& id) const {
    for (const auto& row : _reference->CreatureDetailData)
        if (row && row->id == id) return *row;
    throw std::out_of_range("No creature detail row has the id '" + id + "'");
}

// The pointer leads into the details map and is valid until ManualStart or CleanupManager clears
// it; null means the id has no entry.
const CreatureDetail* CreatureManager::GetCreatureDetailByID(const std::string& id) const {
    const auto found = _creatureDetails.find(id);
    return found != _creatureDetails.end() ? &found->second : nullptr;
}

int CreatureManager::GetTotalNumberOfCreatures(bool excludeNonUsedCreaturesInPedia,
                                               bool includeSubVariants) const {
    const auto& excluded = VerrinConstants::ExcludedPediaCreatures();
    int total = 0;
    for (const auto& row : _reference->CreatureDetailData) {
        if (!row) continue;
        if (excludeNonUsedCreaturesInPedia &&
            std::find(excluded.begin(), excluded.end(), row->id) != excluded.end())
            continue;
        // With sub-variants included the bee-fly counts twice, so three rows of which one is
        // beeFly give 4.
        total += includeSubVariants && row->id == "beeFly" ? 2 : 1;
    }
    return total;
}

bool CreatureManager::IsClaimed(const std::string& id) const {
    const PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr || inventory->CollectionBucketData() == nullptr) return false;
    const auto& claims = inventory->CollectionBucketData()->attributes.CreaturePediaClaims;
    const auto found = claims.find(id);
    return found != claims.end() && found->second;
}

int CreatureManager::GetUnclaimedPediaCreatureCount() const {
    const Configuration::PediaSettings* pedia =
        _gameConfiguration != nullptr ? _gameConfiguration->Pedia().get() : nullptr;
    if (pedia == nullptr || !pedia->CountCreaturesTabAttention()) return 0;
    // While the tab is locked its entries draw no attention, however many could be claimed; a
    // score equal to the threshold opens it.
    if (pedia->LockCreaturesTabUntilScore() && Score() < CreaturesTabUnlockScore()) return 0;
    int count = 0;
    for (const auto& row : _reference->CreatureDetailData)
        if (row && IsCreatureClaimable(row->id)) ++count;
    return count;
}

// Takes the first claimable entry in row order. The output id is written only when true is
// returned.
bool CreatureManager::GetFirstUnclaimedCreature(std::string& creatureID) const {
    const Configuration::PediaSettings* pedia =
        _gameConfiguration != nullptr ? _gameConfiguration->Pedia().get() : nullptr;
    if (pedia == nullptr || !pedia->CountCreaturesTabAttention()) return false;
    for (const auto& row : _reference->CreatureDetailData) {
        if (row && IsCreatureClaimable(row->id)) {
            creatureID = row->id;
            return true;
        }
    }
    return false;
}

bool CreatureManager::IsCreatureClaimable(const std::string& id) const {
    // Only the lock lookup uses the capitalised spelling; the claim is sought under the id as
    // given, which is also how MarkCreatureClaimed stores it.
    return LockLevel(id == "carpenterBee" ? "CarpenterBee" : id) <= 0 && !IsClaimed(id);
}

// True tells the caller that this very call made the claim. The lock level is not consulted, as
// that is IsCreatureClaimable's part.
bool CreatureManager::MarkCreatureClaimed(const std::string& id) {
    PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr || inventory->CollectionBucketData() == nullptr) {
        eng::logError("[CreatureManager] No collection bucket: the claim of " + id + " is not kept");
        return false;
    }
    auto& claims = inventory->CollectionBucketData()->attributes.CreaturePediaClaims;
    if (claims.contains(id)) {
        // The entry's reward was given with the first claim.
        eng::logError("[CreatureManager] The book entry of " + id + " is already claimed");
        return false;
    }
    claims[id] = true;
    return true;
}

// ---- Interface glue ----

eng::Task<std::shared_ptr<eng::Sprite>> CreatureManager::GetCreatureIconSprite(std::string id,
                                                                               eng::CancelToken token) {
    // The id is a by-value parameter and so lives in the coroutine's frame; the warning after the
    // wait can still read it when the caller's string has gone.
    std::vector<std::string> groups;
    const SheetItemCategories category = _reference->GetCategoryForItem(id, groups);
    // Nothing of this manager is read after the wait.
    Sprites::AssetLoader* loader = _assetLoader.get();
    std::shared_ptr<eng::Sprite> sprite;
    if (loader != nullptr) {
        switch (category) {
            case SheetItemCategories::CarpenterBee:
                sprite = co_await loader->GetCarpenterBeeIconSprite(token);
                break;
            case SheetItemCategories::BumbleBee:
                sprite = co_await loader->GetBumbleBeeIconSprite(token);
                break;
            case SheetItemCategories::BeeFly:
                sprite = co_await loader->GetBeeFlyIconSprite(token);
                break;
            case SheetItemCategories::GlowBug:
                sprite = co_await loader->GetGlowBugIconSprite(token);
                break;
            default:
                break;
        }
    }
    // A missing loader, an id of another category and a picture that did not load all end here
    // with a null result.
    if (!sprite) eng::logWarning(NotSpecialMessage(id));
    co_return sprite;
}

// The offer is the glowbug's whatever id is passed; the id decides only whether a panel opens and
// which one. onCloseCallBack belongs to the hire: it does not run when nothing opens or when the
// information page is shown.
void CreatureManager::OpenCreatureMenu(const std::string& id, std::function<void()> onCloseCallBack) {
    using Enumerations::ShopViewItemTypes;
    const ShopManager* shop = _shopManager.get();
    const auto discount = shop != nullptr ? shop->GetShopTypeDiscountItemDetail(ShopViewItemTypes::GlowBug) : nullptr;
    const auto original = shop != nullptr ? shop->GetShopTypeOriginalItemDetail(ShopViewItemTypes::GlowBug) : nullptr;
    if (!discount || !original) {
        eng::logInfo("[CreatureManager] No glowbug offer in the shop: the menu of " + id + " does not open");
        return;
    }
    UI::StaticInterfaceLayer* root = _interfaceLayer.get();
    if (root == nullptr) return;
    const bool leaving = IsCreatureLeaving(id);
    if (!leaving && !IsCreatureActive(id)) {
        eng::logInfo("[CreatureManager] " + id + " is neither here nor leaving: its menu does not open");
        return;
    }
    // Leaving is tested separately because an ended stay is no longer active yet must still reach
    // the offer.
    if (!leaving && !IsCreatureLastDay(id)) {
        root->OpenHCEntityInfoMenu();
        return;
    }
    discount->SetNewTimeStamp(Now());
    const std::weak_ptr<CreatureManager*> guard = _guard;
    // The menu may call back long after this method has returned, so the callback owns copies of
    // the discount item and the closing action and reaches the manager only through the guard.
    root->OpenHCEntityDiscountMenu(discount, original, [guard, discount, onCloseCallBack] {
        const auto self = guard.lock();
        ShopPurchaseManager* purchases = self ? (*self)->_shopPurchaseManager.get() : nullptr;
        if (purchases == nullptr) {
            eng::logWarning("[CreatureManager] No purchase flow: the glowbug is not hired");
            return;
        }
        // The confirmation arrives later still, so the guard is locked anew. If the manager or the
        // interface layer has gone by then, the panel is not closed from here and onCloseCallBack
        // does not run.
        purchases->TryPurchaseItem(discount, [guard, onCloseCallBack] {
            const auto still = guard.lock();
            if (!still) return;
            if (UI::StaticInterfaceLayer* layer = (*still)->_interfaceLayer.get())
                Quorrel::Awaiting::Forget(CloseHireOffer(eng::Ref<UI::StaticInterfaceLayer>(layer), onCloseCallBack));
        });
    });
}

// Static and given its own reference to the layer, so once started it no longer depends on the
// manager, which may go during the wait.
eng::Task<> CreatureManager::CloseHireOffer(eng::Ref<UI::StaticInterfaceLayer> root, std::function<void()> onCloseCallBack) {
    if (UI::StaticInterfaceLayer* layer = root.get()) {
        layer->CleanBlockerListeners();
        co_await layer->CloseTopmostDialog();
    }
    // The layer is asked for again because it may have been destroyed while the dialog was
    // closing. The closing action runs either way.
    if (UI::StaticInterfaceLayer* layer = root.get()) layer->OpenBottomButtons();
    if (onCloseCallBack) onCloseCallBack();
}

void CreatureManager::AddOnGetCreatureEvent(const eng::Delegate<std::string>& handler) {
    // Without this removal a handler registered twice would be told twice of one creature.
    _onCreatureAdded.remove(handler);
    _onCreatureAdded.add(handler);
}

}  // namespace VerrinGamePlatform::Managers
