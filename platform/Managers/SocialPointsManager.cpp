/*
 * Tracks the player's social level and the points inside it against a private copy of the reward
 * table, where the row index is the level. Start fills the copy, the thresholds and the texts, and
 * the other methods rely on them, so it comes first and SetMigrationFunctions after it. Added
 * points go through IncreaseSocialXP, which raises the level, reports it through the update action
 * and grants the row's reward, once per level gained. The unlock queries scan the same rows up to
 * the current level, unless the migration check overrides them.
 */
#include "platform/Managers/SocialPointsManager.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/UserBucket.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

namespace {

// The word may stand anywhere in the item, and case counts. GiftRewardToPlayer and RewardText test
// for the same word, so the three must change together.
bool NamesSpecies(const Data::SocialPointRewardItem& row) {
    return row.RewardItems.first.find("butterfly") != std::string::npos;
}


// The id must match the item's second part exactly: "butterfly_A01" names A01 but not A012.
bool NamesSpecies(const Data::SocialPointRewardItem& row, const std::string& speciesID) {
    return NamesSpecies(row) && SocialPointsManager::RewardTarget(row.RewardItems.first) == speciesID;
}

// A whole decimal number, spaces around it allowed; nothing else reads.
std::optional<std::int32_t> ReadThreshold(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return std::nullopt;
    const std::size_t end = text.find_last_not_of(" \t");
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    // std::from_chars does not accept a leading plus sign, so it is stepped over first.
    if (*first == '+') ++first;
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Both tests are needed: ec catches text that is no number or does not fit 32 bits, such as
    // "3000000000", while ptr catches leftovers, as in "12x" or "2.5", where reading stops early.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

}  // namespace

std::string SocialPointsManager::RewardTarget(const std::string& item) {
    const auto first = item.find('_');
    if (first == std::string::npos) return {};
    const auto second = item.find('_', first + 1);
    // For "butterfly_A01_x" the separators are at 9 and 13, so 13 - 9 - 1 = 3 characters are taken
    // from position 10: "A01". Without a second separator the rest of the text is taken.
    return item.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

void SocialPointsManager::Init(Data::Reference& reference, eng::LazyRef<PlayerInventory> playerInventory,
                               ILocalisationProvider* localisationManager) {
    _reference = &reference;
    _playerInventory = std::move(playerInventory);
    _localisationManager = localisationManager;
}

// The order matters: the table is copied before thresholds and texts are built from it, and the
// update action is stored before the level is corrected, so that the correction can be handed on.
void SocialPointsManager::Start(std::int32_t socialLevel, std::int32_t xpThisSocialLevel,
                                UpdateAction onUpdateAction) {
    _currentSocialLevel = socialLevel;
    _xpThisSocialLevel = xpThisSocialLevel;
    // Copies, so a migration's rewrite stays in this working list and not in the shared table.
    _socialPointRewardItems.clear();
    if (_reference != nullptr)
        for (const auto& row : _reference->GetSocialPointRewardsList())
            if (row != nullptr) _socialPointRewardItems.push_back(*row);
    // Thresholds are read here once, so a bad row is reported at the start and never stops a level-up.
    _xpNeeded.assign(_socialPointRewardItems.size(), 0);
    // Row 0 is the starting level and is never levelled up to, so its threshold stays 0 and its
    // text is not read.
    for (std::size_t index = 1; index < _socialPointRewardItems.size(); ++index) {
        const auto& row = _socialPointRewardItems[index];
        if (const auto need = ReadThreshold(row.xpNeeded)) {
            _xpNeeded[index] = *need;
            continue;
        }
        eng::logError("[SocialPointsManager] The social reward row " + row.id + " needs no whole number of points ('" +
                      row.xpNeeded + "'); it counts as 0");
    }
    InitialiseRewardStringCache();
    _onUpdateSocialScore = std::move(onUpdateAction);
    // An empty table would make the upper bound -1, below the lower one, which std::clamp does not
    // allow.
    if (!_socialPointRewardItems.empty()) {
        // With 12 rows a level of 15 becomes 11, and a level of -2 becomes 0. The points are left
        // as they were.
        const std::int32_t kept = std::clamp(_currentSocialLevel, 0, LastRow());
        if (kept != _currentSocialLevel) {
            eng::logWarning("[SocialPointsManager] Social level " + std::to_string(_currentSocialLevel) +
                            " is outside the reward table; it is now " + std::to_string(kept));
            _currentSocialLevel = kept;
            UpdateSocialScore();
        }
    }
    if (AtLastRow()) return;
    const std::int32_t stored = _xpThisSocialLevel;
    if (stored >= XpNeededForRow(static_cast<std::size_t>(_currentSocialLevel) + 1)) {
        // IncreaseSocialXP adds its argument to the points held, so they are zeroed first;
        // otherwise 120 stored points would count as 240. Levels gained here still grant their
        // rewards, but no level-up callback runs.
        _xpThisSocialLevel = 0;
        IncreaseSocialXP(stored, nullptr);
    }
}

// Call it after Start, because a later Start copies the table afresh and drops the rewritten
// rewards. Both functions are kept even when the check says no, since the check is asked again at
// each unlock query.
void SocialPointsManager::SetMigrationFunctions(MigrationCheck unlockOverideFunction,
                                                MilestoneConversion milestoneConversionFunction) {
    _checkIfDataMigratedFunction = std::move(unlockOverideFunction);
    _migratedMilestoneConversionFunction = std::move(milestoneConversionFunction);
    if (!_checkIfDataMigratedFunction || !_checkIfDataMigratedFunction()) return;
    if (!_migratedMilestoneConversionFunction) return;
    for (std::size_t index = 0; index < _socialPointRewardItems.size(); ++index) {
        Data::SocialPointRewardItem& row = _socialPointRewardItems[index];
        if (!NamesSpecies(row)) continue;
        auto converted = _migratedMilestoneConversionFunction(static_cast<std::int32_t>(index));
        // The first species row without a conversion ends the walk: later ones stay as they are.
        if (converted.first.empty()) return;
        row.RewardItems = std::move(converted);
        // The row's text follows its new reward.
        if (index < _rewardStringList.size()) _rewardStringList[index] = RewardText(index);
    }
}

bool SocialPointsManager::CheckIfShouldOverideLocksForSocialSets() const {
    return _checkIfDataMigratedFunction && _checkIfDataMigratedFunction();
}

bool SocialPointsManager::AtLastRow() const {
    // An empty table counts as being at the last row, so callers that pass this test can use level
    // + 1 as a row index. With 12 rows it holds from level 11 on.
    return _socialPointRewardItems.empty() ||
           _currentSocialLevel >= static_cast<std::int32_t>(_socialPointRewardItems.size()) - 1;
}

std::int32_t SocialPointsManager::LastRow() const {
    return static_cast<std::int32_t>(_socialPointRewardItems.size()) - 1;
}

std::int32_t SocialPointsManager::XpNeededForRow(std::size_t row) const {
    return row < _xpNeeded.size() ? _xpNeeded[row] : 0;
}

std::int32_t SocialPointsManager::GetXpNeededToLevelUp() const {
    if (AtLastRow()) return 0;
    return XpNeededForRow(static_cast<std::size_t>(_currentSocialLevel) + 1);
}

std::int32_t SocialPointsManager::GetPreviousXPNeededToLevelUp() const {
    if (_currentSocialLevel <= 0 || AtLastRow()) return 0;
    return XpNeededForRow(static_cast<std::size_t>(_currentSocialLevel));
}

// Calls itself while the surplus covers the next row; each call raises the level by one, so the
// table's length bounds the depth. Example: at level 2 with 0 points, where row 3 needs 100 and
// row 4 needs 50, adding 170 gives level 3 with 70 left, then level 4 with 20 left.
void SocialPointsManager::IncreaseSocialXP(std::int32_t increase, const std::function<void()>& onLevelUp) {
    if (AtLastRow()) {
        UpdateSocialScore();
        return;
    }
    _xpThisSocialLevel += increase;
    const std::int32_t need = XpNeededForRow(static_cast<std::size_t>(_currentSocialLevel) + 1);
    if (_xpThisSocialLevel < need) {
        UpdateSocialScore();
        return;
    }
    // The level goes up before the reward is given, because GiftRewardToPlayer reads the row of
    // the current level. The update action also sees the new level before the reward arrives.
    ++_currentSocialLevel;
    _xpThisSocialLevel -= need;
    UpdateSocialScore();
    GiftRewardToPlayer();
    if (onLevelUp) onLevelUp();
    if (AtLastRow()) return;
    const std::int32_t surplus = _xpThisSocialLevel;
    if (surplus >= XpNeededForRow(static_cast<std::size_t>(_currentSocialLevel) + 1)) {
        // The nested call adds the surplus back, so it must not be counted here as well.
        _xpThisSocialLevel = 0;
        IncreaseSocialXP(surplus, onLevelUp);
    }
    // Repeats the state already reported above, or the one the nested call ended in, so the update
    // action must accept the same values more than once.
    UpdateSocialScore();
}

void SocialPointsManager::UpdateSocialScore() {
    if (_onUpdateSocialScore) _onUpdateSocialScore(_currentSocialLevel, _xpThisSocialLevel);
}

void SocialPointsManager::GiftRewardToPlayer() {
    // A negative level turns into a huge unsigned number here, so the one comparison below rejects
    // both ends.
    const auto level = static_cast<std::size_t>(_currentSocialLevel);
    if (level >= _socialPointRewardItems.size()) return;
    const auto& [item, amount] = _socialPointRewardItems[level].RewardItems;
    if (item.find("butterfly") != std::string::npos) {
        // A species reward is only announced through the signal; its amount is not used and the
        // inventory is not touched.
        OnSocialSpeciesUnlocked(SocialPointsManager::RewardTarget(item));
        return;
    }
    PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr) {
        eng::logError("[SocialPointsManager] No player inventory: the reward of social level " +
                      std::to_string(_currentSocialLevel) + " is not given");
        return;
    }
    // Only items containing "HC" carry a source note, such as "SocialPointsReward_Level7" at level
    // 7; others pass an empty text.
    const std::string extraInfo = item.find("HC") != std::string::npos
                                      ? "SocialPointsReward_Level" + std::to_string(_currentSocialLevel)
                                      : std::string();
    inventory->GiveItems(item, amount, extraInfo);
}

std::string SocialPointsManager::Localise(const std::string& key) const {
    return _localisationManager != nullptr ? _localisationManager->GetString(key) : key;
}

// Apart from row 0, the index is not checked, so callers must pass a row of the working copy. An
// amount of 1 gets no suffix, while 50 gives " x50".
std::string SocialPointsManager::RewardText(std::size_t row) const {
    if (row == 0) return "BLANK_REWARD_INDEX_0";
    const auto& [item, amount] = _socialPointRewardItems[row].RewardItems;
    const std::string suffix = amount == 1 ? std::string() : " x" + std::to_string(amount);
    const bool species = item.find("butterfly") != std::string::npos;
    // Species and decoration items are looked up by their second part, so "butterfly_A01" is
    // looked up as "A01"; other items are looked up whole.
    const bool cut = species || item.find("DECOR") != std::string::npos;
    const std::string named = cut ? RewardTarget(item) : item;
    std::string text;
    // The texts are built in the middle of Start, so an exception let through here would end it
    // before the update action is stored.
    try {
        text = _reference != nullptr ? _reference->GetLocalisedNameForItem(std::optional<std::string>(named)) : named;
    } catch (const std::exception& error) {
        // A reward the item grammar cannot name still shows as what the table wrote.
        eng::logWarning("[SocialPointsManager] No display text for the reward '" + item + "': " + error.what());
        text = named;
    }
    text += suffix;
    if (species) text += " " + Localise("SOCIAL_REWARD_UNLOCK");
    return text;
}

void SocialPointsManager::InitialiseRewardStringCache() {
    // Rebuilt whole at each start: the texts keep the indices of the working copy.
    _rewardStringList.clear();
    for (std::size_t row = 0; row < _socialPointRewardItems.size(); ++row)
        _rewardStringList.push_back(RewardText(row));
}

std::string SocialPointsManager::GetRewardString(std::int32_t rewardIndex) const {
    if (rewardIndex < 0 || static_cast<std::size_t>(rewardIndex) >= _rewardStringList.size())
        return "OUTSIDE OF REWARD ARRAY";
    return _rewardStringList[static_cast<std::size_t>(rewardIndex)];
}

// Without an inventory or a user record the answer is false, so no badge shows until both exist.
bool SocialPointsManager::ShouldShowAttention() const {
    const PlayerInventory* inventory = _playerInventory.get();
    const Data::UserBucket* user = inventory != nullptr ? inventory->UserBucketData() : nullptr;
    return user != nullptr && !user->hasEverOpenedSocial;
}

// The override is asked before the lookup, so it also holds for an id the reference data does not
// know. Otherwise an unknown id counts as locked.
bool SocialPointsManager::IsLockedSocialSpeciesUnlocked(const std::string& speciesID) const {
    if (CheckIfShouldOverideLocksForSocialSets()) return true;
    const auto species = _reference != nullptr ? _reference->GetSpecies(speciesID) : nullptr;
    return species != nullptr && IsLockedSocialSpeciesUnlocked(*species);
}

bool SocialPointsManager::IsLockedSocialSpeciesUnlocked(const Data::SpeciesItem& species) const {
    if (CheckIfShouldOverideLocksForSocialSets()) return true;
    // Counts rows 0 up to and including the level: level 3 gives 4 rows. The cap keeps the end
    // iterator inside the table, and with an empty table nothing is searched.
    const auto reached = std::min<std::size_t>(static_cast<std::size_t>(std::max(_currentSocialLevel, 0)) + 1,
                                               _socialPointRewardItems.size());
    return std::any_of(_socialPointRewardItems.begin(), _socialPointRewardItems.begin() + static_cast<std::ptrdiff_t>(reached),
                       [&](const auto& row) { return NamesSpecies(row, species.id); });
}

// Compares with the first row naming the species and does not ask the migration override. An id
// that no row names requires 0, so it counts as reached from level 0.
bool SocialPointsManager::HasPlayerReachedSpeciesUnlock(const std::string& speciesID) const {
    return _currentSocialLevel >= GetSocialScoreRequiredForSpeciesUnlock(speciesID);
}

// Scans in table order, so the lowest level wins when several rows name the species. A result of 0
// can mean row 0 or no row; SpeciesInSocialSystem tells them apart.
std::int32_t SocialPointsManager::GetSocialScoreRequiredForSpeciesUnlock(const std::string& speciesID) const {
    for (std::size_t row = 0; row < _socialPointRewardItems.size(); ++row)
        if (NamesSpecies(_socialPointRewardItems[row], speciesID)) return static_cast<std::int32_t>(row);
    return 0;
}

std::int32_t SocialPointsManager::GetSocialScoreRequiredForSpeciesUnlock(const Data::SpeciesItem& species) const {
    return GetSocialScoreRequiredForSpeciesUnlock(species.id);
}

bool SocialPointsManager::SpeciesInSocialSystem(const Data::SpeciesItem& species) const {
    return std::any_of(_socialPointRewardItems.begin(), _socialPointRewardItems.end(),
                       [&](const auto& row) { return NamesSpecies(row, species.id); });
}

// Returns the candidates that are already unlocked, in the order given. Null entries are skipped,
// and the result shares the species objects with the input.
std::vector<std::shared_ptr<Data::SpeciesItem>> SocialPointsManager::GetAvailableLockedSocialSpeciesInList(
    const std::vector<std::shared_ptr<Data::SpeciesItem>>& species) const {
    std::vector<std::shared_ptr<Data::SpeciesItem>> unlocked;
    for (const auto& candidate : species)
        if (candidate != nullptr && IsLockedSocialSpeciesUnlocked(*candidate)) unlocked.push_back(candidate);
    return unlocked;
}

bool SocialPointsManager::AreAnySpeciesRewardsUnlocked() const {
    if (CheckIfShouldOverideLocksForSocialSets()) return true;
    const auto reached = std::min<std::size_t>(static_cast<std::size_t>(std::max(_currentSocialLevel, 0)) + 1,
                                               _socialPointRewardItems.size());
    return std::any_of(_socialPointRewardItems.begin(), _socialPointRewardItems.begin() + static_cast<std::ptrdiff_t>(reached),
                       [](const auto& row) { return NamesSpecies(row); });
}

// Thresholds, reward texts and the stored functions stay in place. With the table empty AtLastRow
// holds, so points added before the next Start are not counted.
void SocialPointsManager::CleanUpManager() {
    _currentSocialLevel = 0;
    _xpThisSocialLevel = 0;
    _socialPointRewardItems.clear();
}

}  // namespace VerrinGamePlatform::Managers
