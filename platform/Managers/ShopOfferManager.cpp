/*
 * Runs the shop's pop-up offers one at a time, moving each from queued to active to ended. The
 * queued offer, the active offer and the last end time are read from the player inventory at every
 * use, so a tick carries on from whatever the save holds. Each tick takes at most one step: it
 * ends the active offer, or drops or starts the queued one, or looks for a new one to queue.
 * ManualStart must load the milestone offers before that, because queueing and checking both
 * search that list. Ending an offer stamps the end time, which holds back the next one until the
 * global cooldown is over.
 */
#include "platform/Managers/ShopOfferManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "engine/Time/TimeSpan.h"
#include "extensions/Extensions/MathExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/ShopOfferData.h"
#include "platform/Data/ShopOfferItem.h"
#include "platform/Enumerations/ShopViewItemTypes.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Managers {

namespace {

constexpr std::int64_t kShopOfferSecondsPerDay = 86400;
// Saved times and durations come from the save: their sums saturate rather than overflow.
using MathExtensions = Quorrel::Extensions::MathExtensions;

}  // namespace

// The guard is a shared cell holding this object's address. Callbacks that may outlive the manager
// keep only a weak reference to it, so their lock fails once the destructor has released the cell.
ShopOfferManager::ShopOfferManager() : _guard(std::make_shared<ShopOfferManager*>(this)) {}

ShopOfferManager::~ShopOfferManager() {
    StopUpdate();
    _guard.reset();
}

void ShopOfferManager::Init(Data::Reference& reference, PlayerInventory& playerInventory,
                            TimeManager& timeManager, Gatewise::CoroutineManager* coroutineManager,
                            ShopManager& shopManager, eng::LazyRef<ShopPurchaseManager> shopPurchaseManager,
                            eng::LazyRef<UI::StaticInterfaceLayer> staticInterfaceLayer,
                            AnalyticsManager* analyticsManager) {
    _reference = &reference;
    _playerInventory = &playerInventory;
    _timeManager = &timeManager;
    _coroutineManager = coroutineManager != nullptr ? eng::Ref<Gatewise::CoroutineManager>(*coroutineManager)
                                                    : eng::Ref<Gatewise::CoroutineManager>();
    _shopManager = &shopManager;
    _shopPurchaseManager = std::move(shopPurchaseManager);
    _staticInterfaceLayer = std::move(staticInterfaceLayer);
    _analyticsManager = analyticsManager;
}

// ---- Start and end ----

void ShopOfferManager::ManualStart(bool disableShopOffersThisSession) {
    // The list must be filled before the queued offer is checked: DropBrokenQueuedOffer looks the
    // offer up in it, and against an empty list it would throw away every saved queued offer.
    if (!Constants::VerrinConstants::ShowLTO) return;
    if (_milestoneOffers.empty()) FetchMilestoneOffers();
    if (const auto queued = QueuedShopOffer()) DropBrokenQueuedOffer(*queued);
    // Only the tick is withheld here. A broken queued offer has already been dropped, while an
    // active offer stays in the save and is not ended by time until a later start runs the tick.
    if (disableShopOffersThisSession) {
        eng::logInfo("[ShopOfferManager] The save was migrated during this start: no offer runs this time");
        return;
    }
    StartUpdate();
}

// Drops the listeners, the tick and the loaded offers but leaves the saved offers alone. Because
// the list ends up empty, the next ManualStart reads the offer table again.
void ShopOfferManager::CleanupManager() {
    if (!Constants::VerrinConstants::ShowLTO) return;
    OnShopOfferStarted.clear();
    OnShopOfferEnded.clear();
    StopUpdate();
    _purchaseConnection.disconnect();
    _milestoneOffers.clear();
}

// One missing pack rules out the whole offer, since CooldownPurchaseExpired treats the packs as a
// chain in which each waits for the one before it.
void ShopOfferManager::FetchMilestoneOffers() {
    _milestoneOffers.clear();
    for (const auto& offer : _reference->ShopOfferData) {
        if (offer == nullptr) continue;
        // The offer table is downloaded: a row naming a pack the shop's tables lack could never be sold.
        const auto missing = std::find_if(
            offer->Packs.begin(), offer->Packs.end(),
            [this](const std::string& pack) { return _shopManager->FindActivePackRow(pack) == nullptr; });
        if (missing != offer->Packs.end()) {
            eng::logError("[ShopOfferManager] Offer " + offer->id + " names the pack " + *missing +
                          ", which the shop's tables lack or have switched off: the offer is never offered");
            continue;
        }
        _milestoneOffers.push_back(offer);
    }
    // TryQueueShopOffer takes the first offer that fits, so this order is the priority: lowest
    // score first, and equal scores in table order. Scores 300, 100, 100 become the two 100s as
    // the table lists them, then 300.
    std::stable_sort(_milestoneOffers.begin(), _milestoneOffers.end(),
                     [](const auto& a, const auto& b) { return a->score < b->score; });
}

void ShopOfferManager::StartUpdate() {
    // Ends an earlier tick first, so that starting twice does not leave two of them running.
    StopUpdate();
    if (Gatewise::CoroutineManager* runner = _coroutineManager.get()) {
        // The runner outlives this manager; its tick reaches it only through the guard.
        _updateRoutine = runner->RunActionAfterDelay(
            [guard = std::weak_ptr<ShopOfferManager*>(_guard)] {
                if (const auto self = guard.lock()) (*self)->UpdateShopOffers();
            },
            UPDATE_DELAY, false);
    } else {
        eng::logWarning("[ShopOfferManager] No shared runner: the offers are looked at only now");
    }
    // The first look happens at once, so an offer that ran out while the game was closed ends now
    // and not after the first delay.
    UpdateShopOffers();
}

void ShopOfferManager::StopUpdate() {
    if (!_updateRoutine) return;
    // The runner may be gone already; the handle is forgotten either way, which makes a second
    // call do nothing.
    if (Gatewise::CoroutineManager* runner = _coroutineManager.get()) runner->EndCoroutine(*_updateRoutine);
    _updateRoutine.reset();
}

// ---- The tick ----

std::int64_t ShopOfferManager::Now() const {
    return _timeManager->GetCurrentTimestamp();
}

// Every branch for an existing offer returns, so ending one offer and queueing the next never
// happen in the same call. The active offer is looked at first, so a queued one waits as long as
// another runs.
void ShopOfferManager::UpdateShopOffers() {
    if (const auto active = ActiveShopOffer()) {
        const std::int64_t end = MathExtensions::SaturatedAdd(active->startTime, active->duration);
        // The comparison is strict: an offer started at 1000 with a duration of 600 still runs at
        // 1600 and ends at the first tick from 1601 on.
        if (end < Now()) {
            DestroyActiveShopOffer();
            return;
        }
        // A purchase the store completes after a restart comes while no pop-up handler listens: the
        // pack's record shows it.
        if (const ShopItem record = RecordOf(*active)) {
            const std::int64_t bought = record->LastPurchasedTimestamp();
            // A time of 0 means the pack was never bought. A purchase from before this offer's
            // start belongs to an earlier occasion and must not end it.
            if (bought != 0 && bought >= active->startTime) {
                eng::logInfo("[ShopOfferManager] The offer's pack " + record->PackID() +
                             " was bought while it ran: the offer ends");
                DestroyActiveShopOffer();
            }
        } else if (_loggedActiveOffers.insert(active->id.value_or("") + "/" + active->packID.value_or(""))
                       .second) {
            // The insert succeeds only the first time for an offer and pack pair, so the error is
            // logged once and not at every tick.
            eng::logError("[ShopOfferManager] The saved active offer " + active->id.value_or("(no id)") +
                          " names no pack of the shop (" + active->packID.value_or("none") +
                          "): it cannot be opened and ends when its time is up");
        }
        return;
    }
    if (const auto queued = QueuedShopOffer()) {
        // The check for a broken offer has to come first: when it answers false, the id and the
        // pack are both present, and the lines below read them without asking again.
        if (DropBrokenQueuedOffer(*queued) || !GlobalCooldownExpired()) return;
        const Data::ShopOfferItem* offer = FindOffer(*queued->id);
        const ShopItem record = _shopManager->TryGetPackItem(*queued->packID);
        // Still invalid: it stays queued and is tried again at the next tick.
        if (offer == nullptr || record == nullptr || !IsPackItemValidShopOffer(*record, *offer)) return;
        ActivateQueuedShopOffer();
        return;
    }
    TryQueueShopOffer();
}

// Drops the queued offer only for defects that waiting cannot mend; a cooldown or a level not yet
// reached leaves it queued. The order of the tests matters, as each later one reads a field that
// an earlier one has found present. Answers true when the offer was dropped.
bool ShopOfferManager::DropBrokenQueuedOffer(const Data::ShopOfferData& queued) {
    std::string reason;
    if (!queued.id || queued.id->empty())
        reason = "has no offer id";
    else if (!queued.packID || queued.packID->empty())
        reason = "has no pack";
    else if (FindOffer(*queued.id) == nullptr)
        reason = "names an offer the offer table lacks or never offers";
    else if (const auto& packs = FindOffer(*queued.id)->Packs;
             std::find(packs.begin(), packs.end(), *queued.packID) == packs.end())
        reason = "names the pack " + *queued.packID + ", which its offer does not offer";
    else if (RecordOf(queued) == nullptr)
        reason = "names the pack " + *queued.packID + ", which the shop lacks";
    if (reason.empty()) return false;
    eng::logError("[ShopOfferManager] The saved queued offer " + queued.id.value_or("(no id)") + " " +
                  reason + ": it is dropped, the active offer and the last end time stay");
    _playerInventory->ResetQueuedShopOffer();
    return true;
}

// Needs a queued offer with a pack, which UpdateShopOffers has checked. The active offer is
// written before the queued one is cleared, so the offer is held in at least one of the two places
// throughout. The new time stamp on the record starts the pack's own showing cooldown, and
// listeners are told last, when the state is complete.
void ShopOfferManager::ActivateQueuedShopOffer() {
    const auto queued = QueuedShopOffer();
    const std::string packName = *queued->packID;
    _playerInventory->SetActiveShopOffer(*queued);
    _playerInventory->ResetQueuedShopOffer();
    if (const ShopItem record = _shopManager->TryGetPackItem(packName)) record->SetNewTimeStamp(Now());
    eng::logInfo("[ShopOfferManager] Offer started: " + packName);
    OnShopOfferStarted();
}

// Used both when the time runs out and when the pack is bought, so either way the global cooldown
// starts now. The purchase handler goes first, so a late purchase of this pack cannot reach the
// offer that follows.
void ShopOfferManager::DestroyActiveShopOffer() {
    _purchaseConnection.disconnect();
    _playerInventory->ResetActiveShopOffer();
    _playerInventory->SetLastShopOfferEndTime(Now());
    OnShopOfferEnded();
}

// A last end time of 0 means no offer has ended yet, so nothing has to be waited for. Otherwise
// more than the cooldown must have passed: with a cooldown of 3600 and an end at 1000, 4600 is
// still too early and 4601 is enough.
bool ShopOfferManager::GlobalCooldownExpired() const {
    const std::int64_t last = LastShopOfferEndTime();
    return last == 0 || MathExtensions::SaturatedSubtract(Now(), last) >
                            Constants::VerrinConstants::ShopOfferGlobalCooldown;
}

void ShopOfferManager::TryQueueShopOffer() {
    if (QueuedShopOffer() || ActiveShopOffer() || !GlobalCooldownExpired()) return;
    const std::int32_t score = _playerInventory->GetPlayerScore();
    for (const auto& offer : _milestoneOffers) {
        if (offer->score > score) continue;
        const auto records = RecordsOf(*offer);
        // An offer with a pack the shop can give no record for is passed over, and the next one
        // gets its chance.
        if (!records) continue;
        for (const ShopItem& record : *records) {
            if (record->IsSoldOut()) continue;
            // The first pack not sold out decides for the whole offer.
            if (IsPackItemValidShopOffer(*record, *offer)) {
                QueueShopOffer(offer->id, record->PackID(), offer->duration);
                return;
            }
            // With packs A, B and C where A is sold out and B is still cooling down, C is not
            // tried; the search goes on with the next offer.
            break;
        }
    }
}

void ShopOfferManager::QueueShopOffer(const std::string& offerID, const std::string& packName,
                                      std::int64_t duration) {
    auto queued = std::make_shared<Data::ShopOfferData>();
    queued->id = offerID;
    queued->packID = packName;
    // A queued offer has no start yet, and -1 marks that. The duration is copied from the table
    // row now, so the saved offer carries its own.
    queued->startTime = -1;
    queued->duration = duration;
    queued->displayKey = "DISPLAY_" + packName;
    _playerInventory->SetQueuedShopOffer(std::move(queued));
    eng::logInfo("[ShopOfferManager] Offer queued: " + offerID + " with " + packName);
}

// Asked when an offer is queued and again before it starts, because a pack that was valid then may
// have stopped being so while it waited.
bool ShopOfferManager::IsPackItemValidShopOffer(const ShopViewItemDetail& packItem,
                                                const Data::ShopOfferItem& shopOfferItem) const {
    const std::string& pack = packItem.PackID();
    return _shopManager->IsPackValid(pack) && _shopManager->IsPackLevelRequirementMet(pack) &&
           CooldownLapseExpired(packItem, shopOfferItem) && CooldownPurchaseExpired(packItem, shopOfferItem);
}

// Counts from when the pack was last first shown, not from when its offer ended. With daysCooldown
// 3 the wait is 259,200 seconds, so a pack shown at 1,000,000 may return from 1,259,200 on, that
// second included. A pack never shown has no wait.
bool ShopOfferManager::CooldownLapseExpired(const ShopViewItemDetail& packItem,
                                            const Data::ShopOfferItem& shopOfferItem) const {
    const std::int64_t shown = packItem.FirstShownTimestamp();
    if (shown == 0) return true;
    return MathExtensions::SaturatedSubtract(Now(), shown) >=
           static_cast<std::int64_t>(shopOfferItem.daysCooldown) * kShopOfferSecondsPerDay;
}

// The packs of an offer form a ladder: the first is free of this rule, and each later one needs
// its predecessor bought at least purchaseCooldown seconds ago. For A, B, C, pack C waits for a
// purchase of B, whatever happened to A. A predecessor without a record or never bought blocks the
// pack, as does a pack the offer does not list.
bool ShopOfferManager::CooldownPurchaseExpired(const ShopViewItemDetail& packItem,
                                               const Data::ShopOfferItem& shopOfferItem) const {
    const auto& packs = shopOfferItem.Packs;
    const auto at = std::find(packs.begin(), packs.end(), packItem.PackID());
    if (at == packs.begin()) return true;
    if (at == packs.end()) return false;
    const ShopItem before = _shopManager->TryGetPackItem(*(at - 1));
    if (before == nullptr) return false;
    const std::int64_t bought = before->LastPurchasedTimestamp();
    return bought != 0 && MathExtensions::SaturatedSubtract(Now(), bought) >= shopOfferItem.purchaseCooldown;
}

ShopOfferManager::ShopItem ShopOfferManager::RecordOf(const Data::ShopOfferData& offer) const {
    // Asked only for a pack the tables have, so a broken saved offer is not logged again at each ask.
    if (!offer.packID || _shopManager->FindActivePackRow(*offer.packID) == nullptr) return nullptr;
    // Makes the record when the catalogue lacks it, so even this const lookup can add one to the
    // shop.
    return _shopManager->TryGetPackItem(*offer.packID);
}

// The pointer belongs to the milestone list and is good only until that list is fetched again or
// cleared; do not keep it.
const Data::ShopOfferItem* ShopOfferManager::FindOffer(const std::string& offerID) const {
    for (const auto& offer : _milestoneOffers)
        if (offer->id == offerID) return offer.get();
    return nullptr;
}

// All or nothing: one pack without a record gives none for the whole offer, so callers never work
// with a ladder that has a gap. The records keep the order of the offer's packs.
std::optional<std::vector<ShopOfferManager::ShopItem>> ShopOfferManager::RecordsOf(
    const Data::ShopOfferItem& offer) const {
    std::vector<ShopItem> records;
    for (const std::string& pack : offer.Packs) {
        ShopItem record = _shopManager->TryGetPackItem(pack);
        if (record == nullptr) return std::nullopt;
        records.push_back(std::move(record));
    }
    return records;
}

// ---- The saved offers ----

bool ShopOfferManager::AnyShopOfferActive() const {
    return ActiveShopOffer() != nullptr;
}

// Null when no offer runs. Every caller asks again and tests for null, since an offer can end
// between two calls.
std::shared_ptr<Data::ShopOfferData> ShopOfferManager::ActiveShopOffer() const {
    return _playerInventory->GetActiveShopOffer();
}

std::shared_ptr<Data::ShopOfferData> ShopOfferManager::QueuedShopOffer() const {
    return _playerInventory->GetQueuedShopOffer();
}

std::int64_t ShopOfferManager::LastShopOfferEndTime() const {
    return _playerInventory->GetLastShopOfferEndTime();
}

// ---- Showing ----

void ShopOfferManager::OpenShopOfferMenu() {
    const auto active = ActiveShopOffer();
    const ShopItem record = active != nullptr ? RecordOf(*active) : nullptr;
    // Past this line the offer has a pack name, because RecordOf gives nothing without one; the
    // reads of packID below depend on that.
    if (record == nullptr) return;
    UI::StaticInterfaceLayer* layer = _staticInterfaceLayer.get();
    if (layer == nullptr) return;
    // The menu may open after this manager has gone; its buy action reaches it only through the guard.
    layer->OpenShopOfferMenu(record, active->displayKey.value_or("DISPLAY_" + *active->packID),
                             [guard = std::weak_ptr<ShopOfferManager*>(_guard), record] {
                                 if (const auto self = guard.lock()) (*self)->OnBuyClicked(record);
                             });
    // Counts an impression only at the first opening of an offer. The flag is set even without
    // analytics, since HasCurrentOfferBeenViewed reads it too.
    if (!active->viewed && _analyticsManager != nullptr)
        _analyticsManager->LogEvent("PackImpression", {{"ShopPackID", *active->packID}});
    active->viewed = true;
}

void ShopOfferManager::OnBuyClicked(const ShopItem& record) {
    // Connected before the purchase is asked for, so a purchase that completes within the call ends the
    // offer too; a new press replaces the handler of the last one.
    const std::string packName = record->PackID();
    // The handler keeps the pack's name and not the record: the record's own signal stores the
    // handler, and a record held there would keep itself alive.
    _purchaseConnection = record->OnPurchase.connect([this, packName] { OnActiveOfferPurchased(packName); });
    if (ShopPurchaseManager* purchases = _shopPurchaseManager.get())
        purchases->TryPurchaseItem(record, nullptr, nullptr, nullptr);
    else
        eng::logError("[ShopOfferManager] No purchase flow: the offer's pack " + packName +
                      " cannot be bought");
}

void ShopOfferManager::OnActiveOfferPurchased(const std::string& packName) {
    _purchaseConnection.disconnect();
    const auto active = ActiveShopOffer();
    // Only the offer the press was for: one that ended meanwhile leaves the next one alone.
    if (active == nullptr || active->packID != packName) return;
    DestroyActiveShopOffer();
}

// Logged at every call while an offer is active, unlike the impression in OpenShopOfferMenu, which
// is tied to the viewed flag.
void ShopOfferManager::SendPopUpPackShownEvent() {
    const auto active = ActiveShopOffer();
    if (active == nullptr || _analyticsManager == nullptr) return;
    _analyticsManager->LogEvent("PopUpPackShown", {{"ShopPackID", active->packID.value_or(std::string())}});
}

bool ShopOfferManager::HasCurrentOfferBeenViewed() const {
    const auto active = ActiveShopOffer();
    return active != nullptr && active->viewed;
}

// ---- Time and discount ----

std::int64_t ShopOfferManager::GetTimeLeftOnActiveShopOfferLong() const {
    const auto active = ActiveShopOffer();
    if (active == nullptr) return 0;
    // Started at 1000 for 600 seconds, the offer has 150 left at 1450. At 1700 the difference is
    // -100 and the answer is 0, which can be seen until the next tick ends the offer.
    const std::int64_t left = MathExtensions::SaturatedSubtract(
        MathExtensions::SaturatedAdd(active->startTime, active->duration), Now());
    return std::max<std::int64_t>(left, 0);
}

float ShopOfferManager::GetTimeLeftOnActiveShopOffer() const {
    // A float holds whole seconds exactly up to 16,777,216, about 194 days; longer times come out
    // rounded, so exact work should use the Long form.
    return static_cast<float>(GetTimeLeftOnActiveShopOfferLong());
}

std::string ShopOfferManager::GetTimeLeftSplitString() const {
    // No offer gives an empty text, while an offer whose time is up gives the text of a zero span,
    // so the two can be told apart.
    if (ActiveShopOffer() == nullptr) return std::string();
    // A span holds about 29,000 years; a broken saved time beyond that shows as the longest.
    constexpr std::int64_t longest = std::numeric_limits<std::int64_t>::max() / 10'000'000;
    return eng::TimeSpan::FromSeconds(std::min(GetTimeLeftOnActiveShopOfferLong(), longest)).ToString();
}

float ShopOfferManager::GetPercentOff() const {
    const auto active = ActiveShopOffer();
    return active != nullptr ? GetPercentOff(RecordOf(*active)) : 0.0f;
}

// Compares what the pack costs with what it is worth, normally by the US values of its row. A pack
// containing "glowbug" is measured against the dearest pack of the GlowBug type instead.
float ShopOfferManager::GetPercentOff(const ShopItem& itemDetail) const {
    if (itemDetail == nullptr) return 0.0f;
    double price = itemDetail->RealUSD;
    double worth = itemDetail->ValueUSD;
    const bool glowbug = std::any_of(itemDetail->Contents.begin(), itemDetail->Contents.end(),
                                     [](const auto& content) { return content.itemName == "glowbug"; });
    if (glowbug) {
        if (const ShopItem original =
                _shopManager->GetShopTypeOriginalItemDetail(Enumerations::ShopViewItemTypes::GlowBug)) {
            // Both values switch together to the store's local currency, so the two sides stay
            // comparable: at 4.99 against an original of 9.99 the worth is 9.99. Without an
            // original, the US values remain in use.
            price = itemDetail->RealLocalCurrency;
            worth = original->RealLocalCurrency;
        }
    }
    // A pack worth nothing (a row without a worth, a store price not yet known) takes nothing off,
    // rather than an infinite share.
    return static_cast<float>(Quorrel::Extensions::MathExtensions::PercentOff(price, worth));
}

// Searches every loaded offer, whether or not the player could get it now, in the list's score
// order. Sold-out packs are included, a pack listed by two offers appears twice, and an offer
// lacking any record adds nothing.
std::vector<ShopOfferManager::ShopItem> ShopOfferManager::GetShopOfferPacksByContent(
    const std::string& itemName) const {
    std::vector<ShopItem> found;
    for (const auto& offer : _milestoneOffers) {
        const auto records = RecordsOf(*offer);
        if (!records) continue;
        for (const ShopItem& record : *records) {
            const bool has =
                std::any_of(record->Contents.begin(), record->Contents.end(),
                            [&itemName](const auto& content) { return content.itemName == itemName; });
            if (has) found.push_back(record);
        }
    }
    return found;
}

}  // namespace VerrinGamePlatform::Managers
