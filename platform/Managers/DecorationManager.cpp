/*
 * Answers questions about decorations by joining the database records with the player's saved
 * bucket, and changes that bucket through PlayerInventory when a spot is unlocked or a piece
 * placed. Init must hand over the collaborators first; ManualStart then reads the prices, indexes
 * the records by id, notes how many pieces are owned and builds the book groups. Most text and
 * ability questions go through that index, while the lists walk the database in its own order.
 * Changes to spots and placed pieces are announced on the message bus after the inventory calls.
 */
#include "platform/Managers/DecorationManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Text/NumberParsing.h"
#include "platform/Configuration/PediaSettings.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/CollectionBucket.h"
#include "platform/Data/DecorData.h"
#include "platform/Data/DecorationBucket.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Data/Reference.h"
#include "platform/Enumerations/QuorrelGame.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

namespace {

using Constants::VerrinConstants;

// A spot whose piece was taken away keeps its key with an empty record.
bool IsEmptyPiece(const Data::DecorData& piece) {
    return !piece.id.has_value() && !piece.decorID.has_value();
}

// The buffed price rounded up as the float product it is, kept within the 32-bit range.
int CeilPrice(float price) {
    // NaN compares false with everything, so clamp would pass it through, and converting it to int
    // is undefined.
    if (std::isnan(price)) return DecorationManager::NoSlotUnlockCost;
    // The limit is held as a double because a float cannot represent 2147483647 and would round it
    // up to 2147483648, which no longer fits an int. As an example of the rounding, 250 at a
    // multiplier of 0.75 is 187.5 and becomes 188.
    const double limit = std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(std::clamp(static_cast<double>(std::ceil(price)), -limit - 1, limit));
}

}  // namespace

// Stores addresses only, so each object passed in must outlive its use here. Only
// gameConfiguration may be null; CountsAttention checks for that.
void DecorationManager::Init(Configuration::VGPGameConfiguration* gameConfiguration, Data::Reference& reference,
                             PlayerInventory& playerInventory, ILocalisationProvider& localisationProvider,
                             BuffManager& buffManager, TimeManager& timeManager, MiscManager& miscManager,
                             AbilityManager& abilityManager) {
    _gameConfiguration = gameConfiguration;
    _reference = &reference;
    _playerInventory = &playerInventory;
    _localisationProvider = &localisationProvider;
    _buffManager = &buffManager;
    _timeManager = &timeManager;
    _miscManager = &miscManager;
    _abilityManager = &abilityManager;
}

// ---- Life cycle ----

void DecorationManager::ManualStart() {
    // A flag and not an emptiness test, so an empty price list is read and reported once and not
    // again on each start.
    if (!_costsRead) ReadCosts();
    if (_decorDetails.empty()) ReadRecords();
    // Pieces owned at this point count as seen; GetUnseenDecorationCount measures from here.
    _oldDecorationCount = OwnedCount();
    BuildGroups();
    LogUnknownPieces();
}

// Makes the next ManualStart read prices and records anew. Until then Record finds nothing and
// GetDecorSlotUnlockCost answers NoSlotUnlockCost.
void DecorationManager::CleanupManager() {
    _decorSlotUnlockCosts.clear();
    _costsRead = false;
    _decorDetails.clear();
}

void DecorationManager::ReadCosts() {
    _decorSlotUnlockCosts = _miscManager->GetMiscValue<std::vector<int>>(SlotUnlockCostsKey);
    _costsRead = true;
    if (_decorSlotUnlockCosts.empty())
        eng::logError(std::string("[DecorationManager] The misc list \"") + SlotUnlockCostsKey +
                      "\" is missing or empty: no decoration spot is for sale");
}

// For two records with the same id the first one stays in the index, since try_emplace does not
// overwrite. The lists that walk the database directly still meet both.
void DecorationManager::ReadRecords() {
    for (const DecorationPtr& record : _reference->DecorData)
        if (record) _decorDetails.try_emplace(record->id, record);
}

// Builds the groups on first need, which is why a const method fills them. A vector of pairs keeps
// the groups in the order their first record has in the database, and
// GetFirstUnclaimedDecorationGroup relies on that order.
void DecorationManager::BuildGroups() const {
    // Not kept while the database has no decorations yet, so a question asked before it loads builds none.
    if (_groupsBuilt || _reference->DecorData.empty()) return;
    _groupsBuilt = true;
    for (const DecorationPtr& record : _reference->DecorData) {
        if (!record) continue;
        const std::string groupID = GetGroupIDForDecoration(record->id);
        auto group = std::find_if(_decorsGroupedByIDPrefix.begin(), _decorsGroupedByIDPrefix.end(),
                                  [&](const auto& entry) { return entry.first == groupID; });
        if (group == _decorsGroupedByIDPrefix.end())
            _decorsGroupedByIDPrefix.emplace_back(groupID, std::vector<DecorationPtr>{record});
        else
            group->second.push_back(record);
    }
}

// Reports only. A piece without a decorID is looked up as an empty string, which Record turns
// down, so it is logged as well.
void DecorationManager::LogUnknownPieces() const {
    const Data::DecorationBucket* bucket = _playerInventory->DecorationBucketData();
    if (bucket == nullptr) return;
    for (const Data::DecorData& piece : bucket->decorInventory)
        if (!Record(piece.decorID.value_or(std::string())))
            eng::logError("[DecorationManager] The saved decoration " + piece.id.value_or("(no id)") +
                          " names no known decoration \"" + piece.decorID.value_or("") +
                          "\": it stays in the save as it is");
}

// ---- Lookups ----

DecorationManager::DecorationPtr DecorationManager::Record(const std::string& decorID) const {
    if (decorID.empty()) return nullptr;
    const auto found = _decorDetails.find(decorID);
    return found != _decorDetails.end() ? found->second : nullptr;
}

// A record can say it has no ability with an empty field or with "-"; both become nullopt here, as
// does an unknown decoration. The ability methods below go through this, so none of them passes
// "-" on to the ability manager.
std::optional<std::string> DecorationManager::AbilityIDOf(const std::string& decorID) const {
    const DecorationPtr record = Record(decorID);
    if (!record || record->abilityID.empty() || record->abilityID == "-") return std::nullopt;
    return record->abilityID;
}

int DecorationManager::OwnedCount() const {
    const Data::DecorationBucket* bucket = _playerInventory->DecorationBucketData();
    return bucket != nullptr ? static_cast<int>(bucket->decorInventory.size()) : 0;
}

// ---- Spots ----

int DecorationManager::GetNumSlotsUnlocked() const {
    const Data::DecorationBucket* bucket = _playerInventory->DecorationBucketData();
    return bucket != nullptr ? static_cast<int>(bucket->slotUnlocked.size()) : 0;
}

bool DecorationManager::GetIsSlotUnlocked(const std::string& slotGUID) const {
    const Data::DecorationBucket* bucket = _playerInventory->DecorationBucketData();
    if (bucket == nullptr) return false;
    return std::find(bucket->slotUnlocked.begin(), bucket->slotUnlocked.end(), slotGUID) !=
           bucket->slotUnlocked.end();
}

// Price of the next spot when numUnlockedAlready are open. The first is free whatever the list
// says; after that the count is the index, held at the last entry. With prices 0, 100, 250, a
// count of 1 gives 100, 2 gives 250, and 5 still gives 250. An empty list gives NoSlotUnlockCost
// even for the first spot, so that check must come before the free one.
int DecorationManager::GetDecorSlotUnlockCost(int numUnlockedAlready, bool unbuffed) const {
    if (_decorSlotUnlockCosts.empty()) return NoSlotUnlockCost;
    if (numUnlockedAlready <= 0) return 0;
    // The count is above 0 here, so the cast to an unsigned type cannot wrap, and the list is not
    // empty, so size() - 1 cannot either.
    const std::size_t index =
        std::min(static_cast<std::size_t>(numUnlockedAlready), _decorSlotUnlockCosts.size() - 1);
    const float multiplier = unbuffed ? 1.0f : _buffManager->GetMultiplierDecorSlotCost();
    const float price = static_cast<float>(_decorSlotUnlockCosts[index]) * multiplier;
    return CeilPrice(price);
}

int DecorationManager::GetUnlockCostHC(bool unbuffed) const {
    // Checked first so that NoSlotUnlockCost goes back as it is and is not converted like a price.
    if (!IsSlotForSale()) return NoSlotUnlockCost;
    return _playerInventory->ConvertSCtoHCbyProgression(GetUnlockCostSC(unbuffed), true);
}

bool DecorationManager::HCUnlockAvailable() const {
    return VerrinConstants::DecorationHCUnlockEnabled && _playerInventory->IsTutorialStepComplete("clearingSpot");
}

// Takes no payment and checks no price; it only records the spot and announces it. The spot is
// added before the messages are sent, so listeners run after the inventory call.
void DecorationManager::UnlockSlot(const std::string& slotGUID) {
    // A second unlock of one spot must not count toward the goal again.
    if (GetIsSlotUnlocked(slotGUID)) {
        eng::logWarning("[DecorationManager] The decoration spot " + slotGUID + " is unlocked already");
        return;
    }
    _playerInventory->AddToSlotsUnlocked(slotGUID);
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnDecorSpotUnlocked, slotGUID);
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_UnlockDecorSlot);
}

// ---- Placement and lists ----

void DecorationManager::PlaceDecorOnSlot(const std::string& slotGUID, const Data::DecorData* decor) {
    // Copied first: the piece may be the storage list's own entry, which the removal below erases.
    const std::optional<Data::DecorData> incoming = decor != nullptr ? std::optional(*decor) : std::nullopt;
    if (const Data::DecorData* held = GetDecorOnSlot(slotGUID)) {
        // Copied because held points into the placed map, whose entry the removal below changes,
        // while the message still needs the id.
        const Data::DecorData old = *held;
        _playerInventory->AddToDecorStorage(old);
        _playerInventory->RemoveFromDecorPlaced(slotGUID);
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnDecorStored, old.id.value_or(""));
    }
    if (incoming) {
        _playerInventory->RemoveFromDecorStorage(*incoming);
        _playerInventory->AddToDecorPlaced(slotGUID, *incoming);
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnDecorPlaced, incoming->id.value_or(""));
    }
}

// The pointer leads into the saved bucket itself, so writes through it change the save, and it
// must not be kept across a change to that spot. An entry left empty by a removal counts as no
// piece.
Data::DecorData* DecorationManager::GetDecorOnSlot(const std::string& slotGUID) const {
    Data::DecorationBucket* bucket = _playerInventory->DecorationBucketData();
    if (bucket == nullptr) return nullptr;
    const auto found = bucket->decorPlaced.find(slotGUID);
    if (found == bucket->decorPlaced.end() || IsEmptyPiece(found->second)) return nullptr;
    return &found->second;
}

std::vector<Data::DecorData> DecorationManager::GetPlacedDecorList() const {
    std::vector<Data::DecorData> placed;
    const Data::DecorationBucket* bucket = _playerInventory->DecorationBucketData();
    if (bucket == nullptr) return placed;
    for (const auto& [slot, piece] : bucket->decorPlaced)
        if (!IsEmptyPiece(piece)) placed.push_back(piece);
    return placed;
}

int DecorationManager::GetNumberPlacedDecors() const {
    return static_cast<int>(GetPlacedDecorList().size());
}

// Lists what can be chosen for the selected spot: the stored pieces plus the one standing there.
// Ids are compared as text, so "A10" comes before "A2". The stable sort keeps storage order among
// equal ids, with the placed piece last of its kind.
std::vector<Data::DecorData> DecorationManager::GetShowingDecorItems(const std::string& selectedSlotGUID) const {
    std::vector<Data::DecorData> items;
    if (const Data::DecorationBucket* bucket = _playerInventory->DecorationBucketData())
        items = bucket->decorStorage;
    if (const Data::DecorData* placed = GetDecorOnSlot(selectedSlotGUID)) items.push_back(*placed);
    std::stable_sort(items.begin(), items.end(), [](const Data::DecorData& a, const Data::DecorData& b) {
        return a.decorID.value_or("") < b.decorID.value_or("");
    });
    return items;
}

// Checks the inventory pointer too, so it answers false when asked before Init. A saved piece
// without a decorID matches no id, not even an empty one.
bool DecorationManager::GetIsDecorOwned(const std::string& decorID) const {
    const Data::DecorationBucket* bucket = _playerInventory != nullptr ? _playerInventory->DecorationBucketData()
                                                                         : nullptr;
    if (bucket == nullptr) return false;
    return std::any_of(bucket->decorInventory.begin(), bucket->decorInventory.end(),
                       [&](const Data::DecorData& piece) { return piece.decorID == decorID; });
}

std::vector<std::string> DecorationManager::GetUnOwnedDecorationList() const {
    std::vector<std::string> ids;
    for (const DecorationPtr& record : _reference->DecorData) {
        if (!record || GetIsDecorOwned(record->id)) continue;
        // The database can hold an id twice; it is listed once, at its first position.
        if (std::find(ids.begin(), ids.end(), record->id) == ids.end()) ids.push_back(record->id);
    }
    return ids;
}

std::vector<DecorationManager::DecorationPtr> DecorationManager::GetAllDecorationsOfType(int decorType) const {
    std::vector<DecorationPtr> records;
    for (const DecorationPtr& record : _reference->DecorData)
        if (record && record->decorType == decorType) records.push_back(record);
    return records;
}

// Returns the first match in database order, or null when the set has no decoration of this type.
DecorationManager::DecorationPtr DecorationManager::GetTier3DecorForSetID(const std::string& setID) const {
    const int perfectDuringEvent = VerrinConstants::decorationTypes().at("DECOR_SET_PERFECT_DURING_EVENT");
    for (const DecorationPtr& record : _reference->DecorData)
        if (record && record->decorType == perfectDuringEvent && record->setName == setID) return record;
    return nullptr;
}

// ---- Record texts ----

std::string DecorationManager::GetDecorNameByID(const std::string& decorID) const {
    if (!Record(decorID)) return _localisationProvider->GetString("DECORATION_SPOT");
    return _localisationProvider->GetString(decorID);
}

// Builds the set's text first and then puts it into the record's own description. A setName that
// reads as a number, such as "12", takes the mission text with that number; any other is used as a
// text key.
std::string DecorationManager::GetDecorDescByID(const std::string& decorID) const {
    const DecorationPtr record = Record(decorID);
    if (!record) return _localisationProvider->GetString("DECORATION_PLACE_HERE");
    std::string setPart;
    // A mission decoration names its mission by number.
    if (const auto mission = eng::tryParseInt(record->setName))
        setPart = _localisationProvider->GetString("DECORATION_MISSION_SET", {std::to_string(*mission)});
    else
        setPart = _localisationProvider->GetString(record->setName);
    if (VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Glissom &&
        (record->desc == "DECORATION_COMPLETE" || record->desc == "DECORATION_PERFECTING"))
        setPart += " " + _localisationProvider->GetString("DECORATION_SET", {std::string()});
    return _localisationProvider->GetString(record->desc, {setPart});
}

// Replaces the last character of the id with a suffix, so "ABC1" and "ABC2" share the key
// "ABC_FACT". The id is not checked against the records. An empty id returns early, as it has no
// character to drop and would ask for the bare key "_FACT".
std::string DecorationManager::GetDecorFactByID(const std::string& decorID) const {
    if (decorID.empty()) return std::string();
    return _localisationProvider->GetString(decorID.substr(0, decorID.size() - 1) + "_FACT");
}

std::optional<std::string> DecorationManager::GetDecorScientificNameByID(const std::string& decorID) const {
    const DecorationPtr record = Record(decorID);
    return record ? std::optional(record->sciName) : std::nullopt;
}

// Gives the type number as text, so type 3 becomes "3"; an unknown decoration gives nullopt.
std::optional<std::string> DecorationManager::GetDecorTypeByID(const std::string& decorID) const {
    const DecorationPtr record = Record(decorID);
    return record ? std::optional(std::to_string(record->decorType)) : std::nullopt;
}

std::optional<std::string> DecorationManager::GetDecorSetByID(const std::string& decorID) const {
    const DecorationPtr record = Record(decorID);
    return record ? std::optional(record->setName) : std::nullopt;
}

std::optional<std::string> DecorationManager::GetDecorEffectByID(const std::string& decorID) const {
    const DecorationPtr record = Record(decorID);
    return record ? std::optional(record->effectName) : std::nullopt;
}

std::string DecorationManager::GetDecorSpriteNameByID(const std::string& decorID) const {
    const DecorationPtr record = Record(decorID);
    return record ? record->spriteName : std::string();
}

eng::Vector2 DecorationManager::GetDecorSpriteAnchorByID(const std::string& decorID) const {
    const DecorationPtr record = Record(decorID);
    return record ? eng::Vector2{record->anchorX, record->anchorY} : eng::Vector2{0.0f, 0.0f};
}

// ---- A decoration's ability ----

DecorationManager::AbilityPtr DecorationManager::GetDecorAbilityByID(const std::string& decorID) const {
    const auto abilityID = AbilityIDOf(decorID);
    return abilityID ? _abilityManager->GetAbility(*abilityID) : nullptr;
}

std::string DecorationManager::GetDecorAbilityNameByID(const std::string& decorID) const {
    const auto abilityID = AbilityIDOf(decorID);
    return abilityID ? _abilityManager->GetAbilityName(*abilityID).value_or("") : std::string();
}

std::string DecorationManager::GetDecorAbilityDescriptionByID(const std::string& decorID) const {
    const auto abilityID = AbilityIDOf(decorID);
    return abilityID ? _abilityManager->GetAbilityDescription(*abilityID).value_or("") : std::string();
}

std::string DecorationManager::GetDecorAbilityShopFullDescriptionByID(const std::string& decorID) const {
    const auto abilityID = AbilityIDOf(decorID);
    return abilityID ? _abilityManager->GetAbilityShopFullDescription(*abilityID).value_or("") : std::string();
}

std::string DecorationManager::GetDecorAbilityCoolDownByID(const std::string& decorID) const {
    // An ability the registry has no record of has no cooldown to tell.
    const AbilityPtr ability = GetDecorAbilityByID(decorID);
    return ability ? _abilityManager->GetAbilityCoolDownString(ability->id) : std::string();
}

// Returns -1 when there is no ability record, which keeps that case apart from a level of 0.
int DecorationManager::GetDecorAbilityLevelById(const std::string& decorID) const {
    const AbilityPtr ability = GetDecorAbilityByID(decorID);
    return ability ? ability->abilityLevel : -1;
}

// A null piece, one without a decorID and one whose decoration has no ability all end up without
// an ability id, and the button stays hidden.
bool DecorationManager::GetDecorAbilityShowButtonByID(const Data::DecorData* decor, const GameEntity& hostEnt) const {
    const auto abilityID = decor != nullptr ? AbilityIDOf(decor->decorID.value_or("")) : std::nullopt;
    return abilityID && _abilityManager->GetAbilityShowButton(*abilityID, hostEnt);
}

std::string DecorationManager::GetDecorAbilityErrorText(const Data::DecorData* decor, const GameEntity& hostEnt) const {
    const auto abilityID = decor != nullptr ? AbilityIDOf(decor->decorID.value_or("")) : std::nullopt;
    return abilityID ? _abilityManager->GetAbilityErrorText(*abilityID, hostEnt) : std::string();
}

int DecorationManager::GetDecorAbilityCoolDown(const Data::DecorData* decor) const {
    const auto abilityID = decor != nullptr ? AbilityIDOf(decor->decorID.value_or("")) : std::nullopt;
    return abilityID ? _abilityManager->GetAbilityCoolDown(*abilityID) : 0;
}

std::int64_t DecorationManager::GetDecorAbilityTimeStamp(const Data::DecorData* decor) const {
    const auto abilityID = decor != nullptr ? AbilityIDOf(decor->decorID.value_or("")) : std::nullopt;
    // An ability id is set only for a non-null decor, so this dereference cannot meet a null
    // pointer.
    return abilityID ? decor->abilityTimeStamp : 0;
}

// Goes by the in-use flag alone; the remaining time comes from GetDecorAbilityTimeLeft.
bool DecorationManager::GetDecorAbilityReadyByID(const Data::DecorData* decor) const {
    return decor != nullptr && Record(decor->decorID.value_or("")) && !decor->abilityInUse;
}

// Time stamp plus cooldown minus now. A stamp of 1000 with a cooldown of 300 gives 100 at time
// 1200 and -100 at time 1400: the result is not held at 0, so callers must expect negative values.
// Without an ability the cooldown counts as 0.
std::int64_t DecorationManager::GetDecorAbilityTimeLeft(const Data::DecorData* decor) const {
    if (decor == nullptr || !Record(decor->decorID.value_or(""))) return 0;
    return decor->abilityTimeStamp + GetDecorAbilityCoolDown(decor) - _timeManager->GetCurrentTimestamp();
}

// ---- Book groups ----

std::string DecorationManager::GetGroupIDForDecoration(const std::string& decorID) const {
    std::vector<std::string> groups;
    if (_reference->GetCategoryForItem(decorID, groups) == Enumerations::SheetItemCategories::Decoration &&
        !groups.empty())
        return groups.front().substr(0, 3);
    return decorID.substr(0, 3);
}

const DecorationManager::DecorGroups& DecorationManager::GetDecorationsGroupByIDPrefix() const {
    BuildGroups();
    return _decorsGroupedByIDPrefix;
}

// The pointer stays usable because the groups are built once and not changed afterwards. Null
// means no record falls into the group.
const std::vector<DecorationManager::DecorationPtr>* DecorationManager::Group(const std::string& groupID) const {
    BuildGroups();
    for (const auto& [id, records] : _decorsGroupedByIDPrefix)
        if (id == groupID) return &records;
    return nullptr;
}

// Only stores the claim; whether the group is known or has an owned piece is tested by
// IsDecorGroupPediaClaimable. Claiming twice changes nothing.
void DecorationManager::ClaimDecorGroupInPedia(const std::string& groupID) {
    Data::CollectionBucket* bucket = _playerInventory->CollectionBucketData();
    if (bucket == nullptr) return;
    bucket->attributes.DecorationGroupPediaClaims.try_emplace(groupID, true);
}

bool DecorationManager::IsDecorGroupPediaClaimed(const std::string& groupID) const {
    const Data::CollectionBucket* bucket = _playerInventory->CollectionBucketData();
    if (bucket == nullptr) return false;
    const auto& claims = bucket->attributes.DecorationGroupPediaClaims;
    const auto found = claims.find(groupID);
    return found != claims.end() && found->second;
}

// One owned decoration is enough to make a whole group claimable, and a group already claimed is
// not offered again.
bool DecorationManager::IsDecorGroupPediaClaimable(const std::string& groupID) const {
    if (IsDecorGroupPediaClaimed(groupID)) return false;
    const auto* records = Group(groupID);
    if (records == nullptr) return false;
    return std::any_of(records->begin(), records->end(),
                       [&](const DecorationPtr& record) { return GetIsDecorOwned(record->id); });
}

// Claims are kept per group, so this maps the decoration to its group and answers the same for
// each member.
bool DecorationManager::IsAnyDecorInGroupPediaClaimed(const std::string& decorID) const {
    return IsDecorGroupPediaClaimed(GetGroupIDForDecoration(decorID));
}

// Switch for both reward questions below. Without a game configuration or pedia settings it is
// off, and they report nothing to claim.
bool DecorationManager::CountsAttention() const {
    if (_gameConfiguration == nullptr) return false;
    const auto& pedia = _gameConfiguration->Pedia();
    return pedia && pedia->CountDecorationsTabAttention();
}

// Groups are tried in database order. groupID is written only when true is returned; otherwise the
// caller's value stays.
bool DecorationManager::GetFirstUnclaimedDecorationGroup(std::string& groupID) const {
    if (!CountsAttention()) return false;
    for (const auto& [id, records] : GetDecorationsGroupByIDPrefix()) {
        if (!IsDecorGroupPediaClaimable(id)) continue;
        groupID = id;
        return true;
    }
    return false;
}

// Counts groups, not pieces: three owned decorations of one unclaimed group add 1.
int DecorationManager::GetUnclaimedDecorationRewardCount() const {
    if (!CountsAttention()) return 0;
    int count = 0;
    for (const auto& [id, records] : GetDecorationsGroupByIDPrefix()) count += IsDecorGroupPediaClaimable(id) ? 1 : 0;
    return count;
}

// ---- Unseen decorations ----

int DecorationManager::GetUnseenDecorationCount() const {
    // Compares piece counts, not ids. With 5 pieces noted and 8 owned it gives 3; with 4 owned the
    // difference is -1, which is held at 0.
    return std::max(0, OwnedCount() - _oldDecorationCount);
}

// Moves the mark to the present count, so only pieces gained after this call are unseen.
void DecorationManager::ClearUnseenDecorations() {
    _oldDecorationCount = OwnedCount();
}

// ---- Debug grants ----

void DecorationManager::GiveRandomDecorations(int count) {
    const auto& records = _reference->DecorData;
    if (records.empty()) return;
    for (int i = 0; i < count; ++i) {
        const DecorationPtr& record =
            records[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(records.size())))];
        if (record) _playerInventory->AddToDecorInventory(record->id);
    }
}

// AbilityIDOf goes through the record index, so this grants nothing until ManualStart has filled
// it, unlike GiveAllDecorations.
void DecorationManager::GiveAllAbilitiesDecorations() {
    for (const DecorationPtr& record : _reference->DecorData)
        if (record && AbilityIDOf(record->id)) _playerInventory->AddToDecorInventory(record->id);
}

// Walks the database and not the index, so an id listed twice is granted twice, and decorations
// already owned are granted again.
void DecorationManager::GiveAllDecorations() {
    for (const DecorationPtr& record : _reference->DecorData)
        if (record) _playerInventory->AddToDecorInventory(record->id);
}

}  // namespace VerrinGamePlatform::Managers
