/*
 * Builds the shop's offer from the reference tables, the player's saved shop bucket, calendar
 * events and server stock counts. A start indexes the pack rows, tidies the saved records, reads
 * the global packs, lets each shop row choose a pack and then brings the detail records in line
 * with those choices; the order matters, because validity checks read the row indexes and the
 * global pack map. Index entries say what is on offer, detail records hold price, contents and
 * counts, and the two are joined by pack name. The coroutines are bound to _lifetime, which the
 * destructor cancels.
 */
#include "platform/Managers/ShopManager.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <limits>
#include <unordered_set>
#include <utility>

#include "Gatewise/ServerCommandSystem/Commands/PublicCounterCheck.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommandStatus.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Json/ScalarBinders.h"
#include "engine/Random/Rng.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Text/Format.h"
#include "engine/Text/NumberParsing.h"
#include "engine/Text/Strings.h"
#include "engine/Time/TimeSpan.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform-server/CalendarItem.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/PublicCounterData.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/HCShopListItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/ShopBucket.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Sprites/AssetLoader.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;
using Quorrel::Groundwell::Log::CLog;

namespace {

constexpr const char* ShopCatalogueGlowbug = "glowbug";
constexpr const char* ShopCatalogueGlowbugStep = "unlockGlowbug";

// Both markers are exclusive, so a type equal to either one is not a record type.
// SyncShopViewDetails creates missing details for types inside this range only.
bool ShopCatalogueIsRecordType(Enumerations::ShopViewItemTypes type) {
    const auto value = static_cast<std::int32_t>(type);
    return value > static_cast<std::int32_t>(Enumerations::ShopViewItemTypes::TagFetchPackDataMin) &&
           value < static_cast<std::int32_t>(Enumerations::ShopViewItemTypes::TagFetchPackDataMax);
}

// The set number of a content "set_N|ddd" or "setEgg_N|ddd"; none for any other item.
std::optional<std::string_view> ShopCatalogueSetNumber(std::string_view item) {
    // The result is a view into the caller's string, so it must not outlive the item it was cut
    // from.
    std::string_view rest;
    if (item.starts_with("set_"))
        rest = item.substr(4);
    else if (item.starts_with("setEgg_"))
        rest = item.substr(7);
    else
        return std::nullopt;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t digits = 0;
    while (digits < rest.size() && isDigit(rest[digits])) ++digits;
    // The rest must be digits, a bar and exactly three more digits. "set_12|005" leaves "12|005":
    // two digits, length 6 = 2 + 4, so "12" is returned. "set_12|05" has length 5 and is refused.
    if (digits == 0 || rest.size() != digits + 4 || rest[digits] != '|') return std::nullopt;
    for (std::size_t i = digits + 1; i < rest.size(); ++i)
        if (!isDigit(rest[i])) return std::nullopt;
    return rest.substr(0, digits);
}

// Folds ASCII letters alone, whatever the locale. The SKU index and its lookup both go through
// here, so their keys always compare in the same form.
std::string ShopCatalogueLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

ShopManager::ShopManager() = default;

// The body runs before the members are destroyed, so the tasks bound to this token are cancelled
// while the maps they use still exist.
ShopManager::~ShopManager() {
    _lifetime.cancel();
}

// Stores its arguments and reads nothing from them. It has to come before ManualStart: without an
// inventory there is no bucket to tidy, and without the reference tables there are no rows to
// offer.
void ShopManager::Init(PlayerInventory& playerInventory, Data::Reference* reference,
                       ILocalisationProvider* localisationManager, TimeManager* timeManager,
                       eng::LazyRef<ICollectionManager> collectionManager, MiscManager* miscManager,
                       Sprites::AssetLoader* assetLoader, eng::LazyRef<IMiniEventManager> miniEventManager,
                       eng::LazyRef<BuffManager> buffManager, eng::LazyRef<CreatureManager> creatureManager,
                       Stagehold::PlatformSettingsManager* platformSettingsManager,
                       IServerCommandFactory* serverCommandFactory, AnalyticsManager* analyticsManager,
                       eng::LazyRef<RewardVideoManager> rewardVideoManager) {
    _playerInventory = &playerInventory;
    _reference = reference;
    _localisationManager = localisationManager;
    _timeManager = timeManager;
    _collectionManager = std::move(collectionManager);
    _miscManager = miscManager;
    _assetLoader = assetLoader;
    _miniEventManager = std::move(miniEventManager);
    _buffManager = std::move(buffManager);
    _creatureManager = std::move(creatureManager);
    _platformSettingsManager = platformSettingsManager;
    _serverCommandFactory = serverCommandFactory;
    _analyticsManager = analyticsManager;
    _rewardVideoManager = std::move(rewardVideoManager);
}

// ---- Start and clean-up ----

eng::Task<> ShopManager::ManualStart() {
    // Binding the task to the lifetime token here, outside the coroutine, lets the destructor end
    // the whole start at whatever await it has reached.
    eng::Task<> task = StartCatalogue();
    task.endWith(_lifetime.token());
    return task;
}

eng::Task<> ShopManager::StartCatalogue() {
    CLog::LogWarning("ShopManager.ManualStart()");
    // Comes first because both the check of saved records and ReadGlobalPacks look packs up
    // through these indexes.
    RebuildPackRowIndexes();
    if (Data::ShopBucket* bucket = Bucket()) {
        const std::int32_t version =
            _miscManager != nullptr ? _miscManager->GetMiscValue<int>("shopVersion") : 0;
        CLog::Log(eng::format("[ShopManager] old shop version {0}, new shop version {1}", bucket->shopVersion,
                              version));
        if (bucket->shopVersion != version) {
            // The designers' switch: a new catalogue starts every pack's counters afresh.
            bucket->Clear();
            // Written after Clear so that the next start finds equal versions and keeps the
            // counters gathered since.
            bucket->shopVersion = version;
            CLog::Log("[ShopManager] ShopBucketData reset...");
        }
        // Records without a pack name are dropped by copying the named ones into a fresh
        // dictionary, which avoids erasing from the one being walked.
        decltype(bucket->itemDataDict) named;
        for (const auto& [key, record] : bucket->itemDataDict) {
            if (!record.packName) continue;
            // Kept as it is: a later table may bring the pack back, and its counts with it.
            if (!FindPackRow(key))
                CLog::LogWarning("[ShopManager] saved record of pack " + key +
                                 ", which the shop table lacks, left alone");
            named.emplace(key, record);
        }
        // The swap happens only when at least one named record was found; otherwise the dictionary
        // stays as it was loaded.
        if (!named.empty()) bucket->itemDataDict = std::move(named);
    }
    // Must finish before the list is built: IsPackValid refuses a global pack that is not yet in
    // _validGlobalPacks.
    co_await CheckForGlobalPacks();
    FetchShopViewList();
    SyncShopViewDetails();
}

// Empties the view state alone. The pack row indexes, the global packs and the player's saved
// bucket are left as they are.
void ShopManager::CleanupManager() {
    _shopViewItemsIndexes.clear();
    _shopViewItemDetails.clear();
    _detailNameBySku.clear();
    _purchaseRecoveryItemDetails.clear();
}

// ---- Global packs ----

eng::Task<> ShopManager::CheckForGlobalPacks() {
    eng::Task<> task = ReadGlobalPacks();
    task.endWith(_lifetime.token());
    return task;
}

eng::Task<> ShopManager::ReadGlobalPacks() {
    CLog::Log("[ShopManager] CheckForGlobalPacks");
    // A copy, because the loop suspends while it waits for counts and the settings manager's own
    // list could change in the meantime.
    std::vector<Stagehold::CalendarItem> calendar;
    if (_platformSettingsManager != nullptr)
        if (const auto* items = _platformSettingsManager->GetCalendarForGame(VerrinConstants::GAME_TYPE))
            calendar = *items;
    const std::int64_t now = Now();
    // Both collections start empty and fill up as the counts arrive, so until this task completes
    // a pack still waiting for its turn looks invalid to IsPackValid.
    _validGlobalPacks = {};
    _globalPacksWithoutCount.clear();
    for (const Stagehold::CalendarItem& item : calendar) {
        if (item.shopPacks.empty()) continue;
        std::int64_t timeLeft = 0;
        // Extreme calendar times would overflow the subtraction. The result is pinned to the
        // matching end of the range instead: the minimum for a negative end time, otherwise the
        // maximum.
        if (__builtin_sub_overflow(item.endTime, now, &timeLeft))
            timeLeft = item.endTime < 0 ? std::numeric_limits<std::int64_t>::min()
                                        : std::numeric_limits<std::int64_t>::max();
        // Both ends are exclusive: with start 100 and end 200 the event runs from 101 to 199.
        // Events that have not begun take this branch too, and their timeLeft is still positive.
        if (!(item.startTime < now && now < item.endTime)) {
            CLog::Log(eng::format(
                "[ShopManager] found a globally limited shop packs, but they were expired. {0} {1}, ",
                timeLeft, item.id));
            continue;
        }
        for (const std::string& entry : item.shopPacks) {
            const std::optional<ShopPacksEntry> read = ReadShopPacksEntry(entry);
            if (!read) {
                CLog::LogError("[ShopManager] calendar item " + item.id + " gives the pack entry '" + entry +
                               "' a quantity that is not a whole number; entry skipped");
                continue;
            }
            const std::string& packName = read->packName;
            // Two separate states: an empty remaining with counted true means stock without a
            // limit, while counted false means the limit is known but the number sold is not.
            std::optional<std::int32_t> remaining;
            bool counted = true;
            if (read->quantity) {
                const std::optional<std::int32_t> sold = co_await GetPublicCountForPack(packName);
                // A quantity of 500 with 120 sold leaves 380. Selling past the quantity gives a
                // negative number, which the stock check below drops. The 64-bit subtraction and
                // the clamp keep odd server counts from overflowing.
                if (sold)
                    remaining = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                        std::int64_t{*read->quantity} - *sold, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max()));
                else
                    counted = false;
            }
            const std::shared_ptr<Data::ShopPackItem> row = FindPackRow(packName);
            if (!row) continue;
            // An earlier calendar entry may already have listed this pack, so the failed read
            // withdraws it as well as noting the name.
            if (!counted) {
                // What is left of its stock is unknown: not offered until a count is read.
                _validGlobalPacks.erase(packName);
                _globalPacksWithoutCount.push_back(packName);
                CLog::LogWarning("[ShopManager] " + packName +
                                 " has no server count; not offered until one is read");
                continue;
            }
            // The server-wide stock is used up.
            if (remaining && *remaining < 1) continue;
            // The name may have been noted by an earlier entry whose read failed, possibly more
            // than once, so all copies go. Otherwise IsWithoutFreshCount would still block the
            // detail of a pack that is now valid.
            _globalPacksWithoutCount.erase(
                std::remove(_globalPacksWithoutCount.begin(), _globalPacksWithoutCount.end(), packName),
                _globalPacksWithoutCount.end());
            GlobalPackData data;
            data.packInfo = row;
            data.quantityRemaining = remaining;
            // A snapshot relative to the time taken before the first await; nothing here counts it
            // down. Longer events are capped at 2147483647 seconds.
            data.secondsRemaining = static_cast<std::int32_t>(
                std::clamp<std::int64_t>(timeLeft, 0, std::numeric_limits<std::int32_t>::max()));
            _validGlobalPacks[packName] = std::move(data);
        }
    }
    for (const auto& [name, pack] : _validGlobalPacks)
        CLog::Log(eng::format(
            "[ShopManager] _validGlobalPacks {0} quantityRemaining {1}, secondsRemaining {2}", name,
            pack.quantityRemaining ? std::to_string(*pack.quantityRemaining) : std::string(),
            pack.secondsRemaining));
}

// "pack" gives the name with no quantity, meaning no stock limit, and "pack|500" gives a quantity
// of 500. "pack|x" gives no entry at all, which the caller logs and skips. The split is at the
// first bar.
std::optional<ShopManager::ShopPacksEntry> ShopManager::ReadShopPacksEntry(std::string_view entry) {
    const auto bar = entry.find('|');
    if (bar == std::string_view::npos) return ShopPacksEntry{std::string(entry), std::nullopt};
    const std::optional<std::int32_t> quantity = eng::tryParseInt(entry.substr(bar + 1));
    if (!quantity) return std::nullopt;
    return ShopPacksEntry{std::string(entry.substr(0, bar)), quantity};
}

// The name is taken by value and moved on, so the coroutine owns its string and does not depend on
// the caller's copy while it is suspended.
eng::Task<std::optional<std::int32_t>> ShopManager::GetPublicCountForPack(std::string packName) {
    eng::Task<std::optional<std::int32_t>> task = ReadPublicCount(std::move(packName));
    task.endWith(_lifetime.token());
    return task;
}

// Asks the server how many of a pack have been sold and polls the command once a frame. Every kind
// of failure ends as an empty result, which ReadGlobalPacks treats as unknown stock and not as
// zero sold.
eng::Task<std::optional<std::int32_t>> ShopManager::ReadPublicCount(std::string packName) {
    if (_serverCommandFactory == nullptr) {
        CLog::Log("[ShopManager] check public counter serverCommand failed");
        co_return std::nullopt;
    }
    // The counter is named by the game type's enum name, a dot and the pack name. The callback
    // compares the answer's key with this same string.
    const std::string counterKey =
        eng::format("{0}.{1}", eng::json::detail::enumName(VerrinConstants::GAME_TYPE), packName);
    // Shared with the callback, so an answer that arrives after this coroutine has ended still
    // writes to live memory.
    auto result = std::make_shared<std::optional<std::int32_t>>();
    auto command = _serverCommandFactory->PublicCounterCheck(
        counterKey,
        [result, counterKey](Stagehold::ServerCommands::ServerCommand& done) {
            // Only an answer that names the counter counts: the offline twin answers success with none.
            if (auto data = done.DataAs<Stagehold::PublicCounterData>();
                data && data->Counter.counter_key == counterKey)
                *result = data->Counter.counter_value;
        },
        [](Stagehold::ServerCommands::ServerCommand&) {});
    if (command) {
        // A read the player would be asked to retry would hold the shop's start: it counts as failed, and
        // the next check reads again.
        command->NNoisyRetries = 0;
        try {
            command->Execute();
            // Waits until the command completes or reaches the state where the player would be
            // asked to retry; without the second test the start would hang on that prompt.
            while (!command->IsComplete() &&
                   command->Status() != Stagehold::ServerCommands::ServerCommandStatus::RetryNoisy)
                co_await eng::nextFrame();
        } catch (const eng::OperationCanceledException&) {
            // Cancellation is passed on before the general handler, so that it ends the start and
            // is not taken for a failed read.
            throw;
        } catch (const std::exception& error) {
            CLog::LogWarning(std::string("[ShopManager] public counter request not sent: ") + error.what());
        }
        // Reached with an unfinished command after a noisy retry state or a failed Execute; it is
        // stopped here because nobody will wait for it any more.
        if (!command->IsComplete()) command->Interrupt();
    }
    if (*result)
        CLog::Log(eng::format("[ShopManager] check public counter serverCommand success: {0}", **result));
    else
        CLog::Log("[ShopManager] check public counter serverCommand failed");
    co_return *result;
}

// ---- Rows ----

void ShopManager::FetchShopViewList() {
    CLog::Log("[ShopManager] FetchShopViewList");
    // Repeated here although the start has done it, so that a call outside the start works on the
    // current reference tables.
    RebuildPackRowIndexes();
    _shopViewItemsIndexes.clear();
    // ChooseActivePack looks names up with binary_search, so this list has to come back sorted.
    // Without an inventory or bucket it is empty and no row has an earlier pack to keep.
    const std::vector<std::string> savedNames = _playerInventory != nullptr && Bucket() != nullptr
                                                    ? _playerInventory->GetListOfShopItemsInData()
                                                    : std::vector<std::string>{};
    if (_reference == nullptr) return;
    // The entries of ShopListData go in before those of HCShopListData, and the index list keeps
    // that order. CheapestOrDearestOfType relies on it to settle equal prices.
    for (const auto& row : _reference->ShopListData)
        if (row) AddShopListRow(*row, savedNames);
    for (const auto& row : _reference->HCShopListData)
        if (row) AddShopListRow(*row, savedNames);
}

void ShopManager::AddShopListRow(const Data::ShopListItem& row, const std::vector<std::string>& savedNames) {
    // An empty optional leaves the row out of the shop, while an empty string keeps the row with
    // no pack name.
    std::optional<std::string> chosen = ChooseActivePack(row, savedNames);
    if (!chosen) return;
    // Worked out before the name is moved into the index entry, since the moved-from string can no
    // longer be relied on.
    const Types type = ShopViewItemNameToType(*chosen);
    _shopViewItemsIndexes.push_back(
        std::make_shared<ShopViewItemIndex>(row, std::move(*chosen), type, *this));
}

std::optional<std::string> ShopManager::ChooseActivePack(const Data::ShopListItem& row,
                                                         const std::vector<std::string>& savedNames) const {
    // A row keeps the pack it offered before, while that one is still valid.
    for (const std::string& pack : row.Packs) {
        // The first saved name in the row's order decides alone. With packs A, B, C and saved B
        // and C, an invalid B ends the search and the row goes on to a new choice without trying
        // C.
        if (!std::binary_search(savedNames.begin(), savedNames.end(), pack)) continue;
        if (IsPackValid(pack)) return pack;
        break;
    }
    if (row.sortStyle == "ordered") {
        for (const std::string& pack : row.Packs)
            if (IsPackValid(pack)) return row.Packs.front();
        return std::nullopt;
    }
    if (row.sortStyle == "random") {
        // The draw is made among the valid packs alone, so an invalid one never uses up a roll.
        // The pointers refer to the row's own strings, and range's upper end has to be exclusive
        // for the index to stay inside the list.
        std::vector<const std::string*> valid;
        for (const std::string& pack : row.Packs)
            if (IsPackValid(pack)) valid.push_back(&pack);
        if (valid.empty()) return std::nullopt;
        return *valid[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(valid.size())))];
    }
    // Any other sort style still puts the row in the list, under an empty pack name and without a
    // validity check.
    return std::string();
}

// ---- Validity ----

bool ShopManager::IsPackValid(const std::string& packName) const {
    const Types type = ShopViewItemNameToType(packName);
    // Types above the marker are accepted without a table row, so this test has to come before the
    // lookup that would refuse them.
    if (static_cast<std::int32_t>(type) > static_cast<std::int32_t>(Types::TagFetchPackDataMax)) return true;
    const std::shared_ptr<Data::ShopPackItem> row = FindPackRow(packName);
    if (!row || !row->active) return false;
    // Membership in the map covers several conditions at once: a running event, stock left and a
    // count that could be read.
    if (row->isGlobalPack && !_validGlobalPacks.contains(packName)) return false;
    return ArePackContentsValid(type, *row);
}

// Every content has to pass, so a single unavailable one rules out the whole pack. A pack without
// contents passes.
bool ShopManager::ArePackContentsValid(Types type, const Data::ShopPackItem& row) const {
    for (const Data::ShopPackContent& content : row.Contents) {
        // Packs that merely include a glowbug wait for its tutorial step, and a limited-time offer
        // also waits until no glowbug is active or leaving. Packs of the GlowBug type skip this;
        // ShouldShowItem applies similar gates to them.
        if (type != Types::GlowBug && content.itemName == ShopCatalogueGlowbug) {
            if (_playerInventory == nullptr ||
                !_playerInventory->IsTutorialStepComplete(ShopCatalogueGlowbugStep))
                return false;
            if (type == Types::LimitedTimeOffer && _creatureManager &&
                _creatureManager->IsGlowbugActiveOrLeaving())
                return false;
        }
        const std::optional<std::string_view> setNumber = ShopCatalogueSetNumber(content.itemName);
        if (!setNumber) continue;
        // The number in the name is a trait index and not a set ID: "set_12|005" is looked up
        // among the sets with traitIndex 12. Digits too large for an int refuse the pack.
        const std::optional<std::int32_t> traitIndex = eng::tryParseInt(*setNumber);
        if (!traitIndex || _reference == nullptr) return false;
        // Several set rows may share a trait index. One accessible row among them is enough, but
        // the collection is asked about the first row, which need not be the accessible one.
        const Data::SetDetailsItem* first = nullptr;
        bool accessible = false;
        for (const auto& set : _reference->SetData) {
            if (!set || set->traitIndex != *traitIndex) continue;
            if (first == nullptr) first = set.get();
            accessible = accessible || set->canAccess != 0;
        }
        if (!accessible || first == nullptr) return false;
        ICollectionManager* collection = _collectionManager.get();
        if (collection == nullptr || !collection->IsSetAvailable(first->setID) ||
            collection->IsSetPerfected(first->setID))
            return false;
    }
    return true;
}

// An unknown or inactive pack does not meet the requirement. A score equal to minLevel does.
bool ShopManager::IsPackLevelRequirementMet(const std::string& packName) const {
    const std::shared_ptr<Data::ShopPackItem> row = FindActivePackRow(packName);
    return row && _playerInventory != nullptr && _playerInventory->Score() >= row->minLevel;
}

// ---- Records ----

void ShopManager::SyncShopViewDetails() {
    // Brings the details in line with the index list in three steps: collect the stale names,
    // remove them, then create what is missing. Names are collected first because removal changes
    // the map being walked.
    std::unordered_set<std::string> offered;
    offered.reserve(_shopViewItemsIndexes.size());
    for (const IndexPtr& index : _shopViewItemsIndexes) offered.insert(index->ActivedPackName);
    std::vector<std::string> removed;
    // Decor and limited-time offers keep their details even when no row offers them, since
    // TryGetPackItem can create details outside the shop list.
    for (const auto& [name, detail] : _shopViewItemDetails)
        if (!offered.contains(name) && detail->ItemType != Types::Decor &&
            detail->ItemType != Types::LimitedTimeOffer)
            removed.push_back(name);
    // This pass has no type exception, so a global pack of an exempt type still goes once its
    // event or stock has ended. The search keeps names from the first pass from being listed
    // twice.
    for (const auto& [name, detail] : _shopViewItemDetails) {
        const std::shared_ptr<Data::ShopPackItem> row = FindActivePackRow(name);
        if (row && row->isGlobalPack && !_validGlobalPacks.contains(name) &&
            std::find(removed.begin(), removed.end(), name) == removed.end())
            removed.push_back(name);
    }
    for (const std::string& name : removed) {
        // A global pack of a running event whose count could not be read keeps its saved record: its
        // purchases still count once the server answers again.
        if (IsWithoutFreshCount(name))
            EraseDetail(name);
        else
            RemoveShopItem(name);
    }
    // Runs after the removals and skips names that already have a detail, so surviving details
    // keep their identity for anyone holding a pointer to them.
    for (const IndexPtr& index : _shopViewItemsIndexes)
        if (ShopCatalogueIsRecordType(index->ViewType) &&
            !_shopViewItemDetails.contains(index->ActivedPackName))
            FetchDetailInfoForPackName(index->ActivedPackName);
    OnShopViewDetailsSynced();
}

void ShopManager::FetchDetailInfoForPackName(const std::string& packName) {
    const std::shared_ptr<Data::ShopPackItem> row = FindActivePackRow(packName);
    if (!row) {
        CLog::LogError("Couldn't find shop pack " + packName);
        return;
    }
    // Checked before anything is created, so a pack with unknown stock gets neither a detail nor a
    // new saved record.
    if (IsWithoutFreshCount(packName)) return;
    auto detail = std::make_shared<ShopViewItemDetail>();
    if (!detail->Init(ShopViewItemNameToType(packName), *row)) return;
    if (_playerInventory == nullptr || Bucket() == nullptr) return;
    // Creates the saved record if there is none, so even looking at a pack through TryGetPackItem
    // can add to the player's data. The earlier returns keep unknown packs from doing so.
    Data::ShopBucketItemDatum& saved = _playerInventory->GetOrCreateShopItem(packName);
    // Packs without a stock limit leave the saved value untouched, because they have no number to
    // write.
    if (const auto global = _validGlobalPacks.find(packName);
        global != _validGlobalPacks.end() && global->second.quantityRemaining)
        saved.remainingGlobalPacks = global->second.quantityRemaining;
    detail->BindBucketData(Bucket(), packName);
    if (detail->SKU) TrySetItemSkuPrice(*detail);
    // StoreDetail takes its own copy of the pointer, so the scaling below changes the very object
    // that was stored.
    StoreDetail(packName, detail);
    if (VerrinConstants::scaleShopPackSC) ScaleSCInPack(*detail);
}

bool ShopManager::IsWithoutFreshCount(const std::string& packName) const {
    return std::find(_globalPacksWithoutCount.begin(), _globalPacksWithoutCount.end(), packName) !=
           _globalPacksWithoutCount.end();
}

// Deletes the player's saved record, purchase counts included, as well as the detail. Use
// EraseDetail when the counts must survive.
void ShopManager::RemoveShopItem(const std::string& packName) {
    if (_playerInventory != nullptr && Bucket() != nullptr) _playerInventory->DeleteShopItem(packName);
    EraseDetail(packName);
}

// Erasing first clears the SKU entry of a detail being replaced. Among details sharing a SKU the
// index keeps the smallest name: with "b" indexed, storing "a" takes over and storing "c" changes
// nothing.
void ShopManager::StoreDetail(const std::string& packName, DetailPtr detail) {
    EraseDetail(packName);
    if (detail->SKU) {
        auto [slot, added] = _detailNameBySku.try_emplace(*detail->SKU, packName);
        if (!added && packName < slot->second) slot->second = packName;
    }
    _shopViewItemDetails[packName] = std::move(detail);
}

// packName is read again after the map entry is gone, so callers must not pass a reference to the
// map's own key or to the name held in the SKU index.
void ShopManager::EraseDetail(const std::string& packName) {
    const auto found = _shopViewItemDetails.find(packName);
    if (found == _shopViewItemDetails.end()) return;
    // Copied because the erase below may destroy the detail that holds it.
    const std::optional<std::string> sku = found->second->SKU;
    _shopViewItemDetails.erase(found);
    if (!sku) return;
    const auto indexed = _detailNameBySku.find(*sku);
    // If the SKU points to another pack, that entry is still right and stays.
    if (indexed == _detailNameBySku.end() || indexed->second != packName) return;
    _detailNameBySku.erase(indexed);
    // Another record sold under the same SKU takes its place, the first in map order.
    for (const auto& [name, detail] : _shopViewItemDetails)
        if (detail->SKU == sku) {
            _detailNameBySku.emplace(*sku, name);
            break;
        }
}

// Creates the detail on demand. The second lookup still gives null when the pack has no active
// row, no readable stock count or no bucket to save into.
ShopManager::DetailPtr ShopManager::TryGetPackItem(const std::string& packName) {
    if (DetailPtr found = GetShopViewItemDetail(packName)) return found;
    FetchDetailInfoForPackName(packName);
    return GetShopViewItemDetail(packName);
}

ShopManager::DetailPtr ShopManager::GetShopViewItemDetail(const std::string& key) const {
    const auto found = _shopViewItemDetails.find(key);
    return found != _shopViewItemDetails.end() ? found->second : nullptr;
}

// Matches the SKU exactly, letter case included, unlike FindPackRowBySku. When several details
// share the SKU, it returns the one with the smallest name.
ShopManager::DetailPtr ShopManager::FindDetailBySku(const std::string& sku) const {
    const auto found = _detailNameBySku.find(sku);
    return found != _detailNameBySku.end() ? GetShopViewItemDetail(found->second) : nullptr;
}

std::vector<ShopManager::IndexPtr> ShopManager::GetShopViewItemIndexesOfType(Types type) const {
    std::vector<IndexPtr> found;
    for (const IndexPtr& index : _shopViewItemsIndexes)
        if (index->ViewType == type) found.push_back(index);
    return found;
}

ShopManager::Types ShopManager::ShopViewItemNameToType(std::string_view packName) {
    return VerrinConstants::ShopViewItemNameToType(packName);
}

// ---- Showing ----

bool ShopManager::ShouldShowItem(const ShopViewItemIndex& index) const {
    const std::int32_t score = _playerInventory != nullptr ? _playerInventory->Score() : 0;
    // An item without a detail skips the level check and goes straight to the rules for its type.
    if (const DetailPtr detail = GetShopViewItemDetail(index.ActivedPackName);
        detail && score < detail->MinLevel)
        return false;
    switch (index.ViewType) {
        case Types::MiniEvent:
            return _miniEventManager && _miniEventManager->AnyEventActive();
        case Types::CarpenterBee: {
            // Any value other than exactly 1 counts as a buff. Each branch works by leaving one
            // index out, so the list needs two bees for exactly one of them to show.
            const float multiplier = _buffManager ? _buffManager->GetMultiplierBeePrice() : 1.0f;
            // The full-price bee without a bee price buff, the cheaper one with it.
            return multiplier == 1.0f ? !IsShopTypeDiscountItem(index, Types::CarpenterBee)
                                      : !IsShopTypeOriginalItem(index, Types::CarpenterBee);
        }
        case Types::BeetleBank:
            return _miscManager != nullptr && score >= _miscManager->GetMiscValue<int>("calendarUnlckScr");
        case Types::AdToken:
        case Types::AdTokenBanner:
            return _rewardVideoManager && _rewardVideoManager->IsVideosUnlocked();
        case Types::GlowBug:
            if (_playerInventory == nullptr ||
                !_playerInventory->IsTutorialStepComplete(ShopCatalogueGlowbugStep))
                return false;
            if (_creatureManager && _creatureManager->IsGlowbugActiveOrLeaving()) return false;
            return !IsShopTypeDiscountItem(index, Types::GlowBug);
        case Types::HardCoinBanner:
            // The banner goes away with the first hard currency purchase counted in the current
            // details.
            return HCPurchasedNum() == 0;
        default:
            return true;
    }
}

// Sorts by price with a stable sort, so ties follow shop order: the cheapest is the earliest of
// the lowest price and the dearest the latest of the highest. Prices 1.99, 0.99, 1.99 give the
// second and the third. An item without a detail counts as 0 and so sorts as cheapest.
ShopManager::IndexPtr ShopManager::CheapestOrDearestOfType(Types type, bool cheapest) const {
    std::vector<IndexPtr> items = GetShopViewItemIndexesOfType(type);
    if (items.empty()) {
        CLog::LogWarningFormat("Couldn't find ShopViewItemIndex of type {0}",
                               eng::json::detail::enumName(type));
        return nullptr;
    }
    const auto price = [this](const IndexPtr& index) {
        const DetailPtr detail = GetShopViewItemDetail(index->ActivedPackName);
        return detail ? detail->RealUSD : 0.0f;
    };
    std::stable_sort(items.begin(), items.end(),
                     [&price](const IndexPtr& a, const IndexPtr& b) { return price(a) < price(b); });
    return cheapest ? items.front() : items.back();
}

// Compares IDs and not pointers, so an index entry held from before the list was rebuilt still
// matches.
bool ShopManager::IsShopTypeDiscountItem(const ShopViewItemIndex& index, Types type) const {
    const IndexPtr discount = GetShopTypeDiscountItemIndex(type);
    return discount && discount->ID == index.ID;
}

ShopManager::IndexPtr ShopManager::GetShopTypeDiscountItemIndex(Types type) const {
    return CheapestOrDearestOfType(type, true);
}

ShopManager::DetailPtr ShopManager::GetShopTypeDiscountItemDetail(Types type) const {
    const IndexPtr index = GetShopTypeDiscountItemIndex(type);
    return index ? GetShopViewItemDetail(index->ActivedPackName) : nullptr;
}

bool ShopManager::IsShopTypeOriginalItem(const ShopViewItemIndex& index, Types type) const {
    const IndexPtr original = GetShopTypeOriginalItemIndex(type);
    return original && original->ID == index.ID;
}

ShopManager::IndexPtr ShopManager::GetShopTypeOriginalItemIndex(Types type) const {
    return CheapestOrDearestOfType(type, false);
}

ShopManager::DetailPtr ShopManager::GetShopTypeOriginalItemDetail(Types type) const {
    const IndexPtr index = GetShopTypeOriginalItemIndex(type);
    return index ? GetShopViewItemDetail(index->ActivedPackName) : nullptr;
}

// Counts the details now in the map, so packs whose detail was removed no longer contribute. The
// sum is 64-bit and capped on return.
std::int32_t ShopManager::HCPurchasedNum() const {
    std::int64_t sum = 0;
    for (const auto& [name, detail] : _shopViewItemDetails)
        if (detail->ItemType == Types::HardCoin) sum += detail->NumPurchased();
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

// ---- Texts and soft currency ----

std::string ShopManager::GetShopPackContentName(const Data::ShopPackContent& content) const {
    if (_localisationManager == nullptr) return {};
    // Buffs ("B_...") last for a time: the count in minutes, less half an hour.
    if (content.itemName.starts_with("B_")) {
        // A count of 120 gives 7200 - 1800 = 5400 seconds, shown as an hour and a half. A count of
        // 30 gives zero. The multiplication is done in 64 bits so that large counts do not
        // overflow.
        const std::int64_t seconds = std::int64_t{content.itemCount} * 60 - 1800;
        return _localisationManager->GetString(
            LIFESPAN_ITEM_TEXT,
            {_localisationManager->GetString(content.itemName + "_NAME"),
             _localisationManager->TimeSpanToLocalisedShortString(eng::TimeSpan::FromSeconds(seconds), true),
             ""});
    }
    const std::string name = _reference != nullptr
                                 ? _reference->GetLocalisedNameForItem(content.itemName, content.itemCount)
                                 : std::string();
    return _localisationManager->GetString(NUM_ITEM_TEXT, {ShopCountText(content.itemCount), name});
}

// Division cuts off and does not round: 12500 becomes "12k", 999999 becomes "999k" and 1999999
// becomes "1m". Counts below 10000 are written out in full.
std::string ShopManager::ShopCountText(std::int32_t count) {
    if (count >= 1000000) return std::to_string(count / 1000000) + "m";
    if (count >= 10000) return std::to_string(count / 1000) + "k";
    return std::to_string(count);
}

ShopViewItemDetail& ShopManager::ScaleSCInPack(ShopViewItemDetail& detail) {
    const std::string& pack = detail.PackID();
    // The counts are overwritten in place, so a second pass would scale numbers that are already
    // scaled. The list of pack IDs prevents that.
    if (std::find(SCScaledPackIDs.begin(), SCScaledPackIDs.end(), pack) != SCScaledPackIDs.end())
        return detail;
    for (Data::ShopPackContent& content : detail.Contents) {
        if (content.itemName != VerrinConstants::SC) continue;
        const std::int64_t scaled = _playerInventory != nullptr
                                        ? _playerInventory->ScaleSCByProgression(content.itemCount)
                                        : content.itemCount;
        // Scaling never lowers what the pack's table promises. This return comes before the ID is
        // noted, so a later call tries again.
        if (scaled < content.itemCount) return detail;
        // Rounds up to a step that grows with the amount: 2340 becomes 3000, 45200 becomes 50000
        // and 1230000 becomes 1300000. An exact multiple stays as it is.
        const std::int64_t step = scaled < 10000 ? 1000 : scaled < 1000000 ? 10000 : 100000;
        const std::int64_t rounded = (scaled + step - 1) / step * step;
        content.itemCount = static_cast<std::int32_t>(
            std::min<std::int64_t>(rounded, std::numeric_limits<std::int32_t>::max()));
    }
    SCScaledPackIDs.push_back(pack);
    return detail;
}

// Can be called repeatedly: packs already noted are passed over, and those whose scaled amount was
// too low before get another try.
void ShopManager::ScaleSCInPacks() {
    if (!VerrinConstants::scaleShopPackSC) return;
    for (const auto& [name, detail] : _shopViewItemDetails) ScaleSCInPack(*detail);
}

void ShopManager::PreloadShopAssets() {
    eng::Task<> task = PreloadSprites();
    task.endWith(_lifetime.token());
    // Nobody waits for the preload, so the task is let go here; the lifetime token still ends it.
    Quorrel::Awaiting::Forget(task);
}

eng::Task<> ShopManager::PreloadSprites() {
    if (_assetLoader == nullptr) co_return;
    // A copy, since FetchShopViewList may clear and refill the list while a sprite is loading.
    const std::vector<IndexPtr> items = _shopViewItemsIndexes;
    for (const IndexPtr& index : items) {
        if (index->ViewType == Types::BeetleBank || index->ViewType == Types::GlowBug) continue;
        // Looked up when its turn comes, so a pack removed during the preload is skipped. The
        // shared pointer then keeps the detail alive across the awaits below.
        const DetailPtr detail = GetShopViewItemDetail(index->ActivedPackName);
        if (!detail || detail->IsSoldOut()) continue;
        // Only cached: a sprite that does not load leaves the pack's other sprites to load.
        try {
            co_await _assetLoader->GetPanelSprite(detail->BGImage);
            for (const Data::ShopPackContent& content : detail->Contents)
                co_await _assetLoader->GetItemSprite(content.itemName);
        } catch (const eng::OperationCanceledException&) {
            throw;
        } catch (const std::exception& error) {
            CLog::LogWarning("[ShopManager] shop sprite of " + index->ActivedPackName +
                             " did not load: " + error.what());
        }
    }
}

// ---- Pack rows ----

void ShopManager::RebuildPackRowIndexes() {
    _packRowById.clear();
    _activePackRowById.clear();
    _packRowByLowerSku.clear();
    if (_reference == nullptr) return;
    const auto& rows = _reference->ShopPackData;
    _packRowById.reserve(rows.size());
    _activePackRowById.reserve(rows.size());
    for (const auto& row : rows) {
        if (!row) continue;
        // The first row with an ID wins. If an inactive row comes before an active one with the
        // same ID, FindPackRow returns the inactive row and FindActivePackRow the active one.
        _packRowById.try_emplace(row->id, row);
        if (row->active) _activePackRowById.try_emplace(row->id, row);
        // An empty short SKU or "-" marks a pack without a store SKU. Leaving these out keeps such
        // packs from sharing one key.
        if (!row->shortSku.empty() && row->shortSku != "-")
            _packRowByLowerSku.try_emplace(ShopCatalogueLower(VerrinConstants::SkuFor(row->shortSku)), row);
    }
}

std::shared_ptr<Data::ShopPackItem> ShopManager::FindPackRow(const std::string& packName) const {
    const auto found = _packRowById.find(packName);
    return found != _packRowById.end() ? found->second : nullptr;
}

std::shared_ptr<Data::ShopPackItem> ShopManager::FindActivePackRow(const std::string& packName) const {
    const auto found = _activePackRowById.find(packName);
    return found != _activePackRowById.end() ? found->second : nullptr;
}

// Ignores ASCII letter case by folding the argument in the same way as the index keys. Inactive
// packs are found too.
std::shared_ptr<Data::ShopPackItem> ShopManager::FindPackRowBySku(const std::string& sku) const {
    const auto found = _packRowByLowerSku.find(ShopCatalogueLower(sku));
    return found != _packRowByLowerSku.end() ? found->second : nullptr;
}

// Without a time manager the time is 0, so a calendar event with a start of 0 or later does not
// count as running.
std::int64_t ShopManager::Now() const {
    return _timeManager != nullptr ? _timeManager->GetCurrentTimestamp() : 0;
}

// Null when there is no inventory or the inventory has no bucket. Callers test it before they
// touch saved records.
Data::ShopBucket* ShopManager::Bucket() const {
    return _playerInventory != nullptr ? _playerInventory->ShopBucketData() : nullptr;
}

}  // namespace VerrinGamePlatform::Managers
