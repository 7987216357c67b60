#include "platform/Managers/SocialPointsManager.h"

#include <charconv>

#include "engine/Logging/Log.h"
#include "engine/Text/FormatException.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

namespace {

bool NamesSpecies(const Data::SocialPointRewardItem& row) {
    return row.RewardItems.first.find("butterfly") != std::string::npos;
}

// The second "_"-separated part: "butterfly_A01" names A01.
std::string SpeciesOf(const std::string& item) {
    const auto first = item.find('_');
    if (first == std::string::npos) return {};
    const auto second = item.find('_', first + 1);
    return item.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

void SocialPointsManager::Init(Data::Reference& reference, eng::LazyRef<PlayerInventory> playerInventory) {
    _reference = &reference;
    _playerInventory = std::move(playerInventory);
}

void SocialPointsManager::Start(std::int32_t socialLevel, std::int32_t xpThisSocialLevel,
                                UpdateAction onUpdateAction) {
    _currentSocialLevel = socialLevel;
    _xpThisSocialLevel = xpThisSocialLevel;
    // Copies, so a migration's rewrite stays in this working list and not in the shared table.
    _socialPointRewardItems.clear();
    if (_reference != nullptr)
        for (const auto& row : _reference->GetSocialPointRewardsList())
            if (row != nullptr) _socialPointRewardItems.push_back(*row);
    _onUpdateSocialScore = std::move(onUpdateAction);
    if (AtLastRow()) return;
    const std::int32_t stored = _xpThisSocialLevel;
    if (stored >= XpNeededForRow(static_cast<std::size_t>(_currentSocialLevel) + 1)) {
        _xpThisSocialLevel = 0;
        IncreaseSocialXP(stored, nullptr);
    }
}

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
    }
}

bool SocialPointsManager::CheckIfShouldOverideLocksForSocialSets() const {
    return _checkIfDataMigratedFunction && _checkIfDataMigratedFunction();
}

bool SocialPointsManager::AtLastRow() const {
    return _socialPointRewardItems.empty() ||
           _currentSocialLevel >= static_cast<std::int32_t>(_socialPointRewardItems.size()) - 1;
}

std::int32_t SocialPointsManager::XpNeededForRow(std::size_t row) const {
    const std::string& text = _socialPointRewardItems.at(row).xpNeeded;
    std::size_t begin = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t");
    std::int32_t value = 0;
    if (begin != std::string::npos) {
        const char* first = text.data() + begin;
        const char* last = text.data() + end + 1;
        if (*first == '+') ++first;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec == std::errc() && ptr == last) return value;
    }
    throw eng::FormatException("The social reward row " + _socialPointRewardItems.at(row).id +
                               " needs no integer of points: '" + text + "'");
}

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
    ++_currentSocialLevel;
    _xpThisSocialLevel -= need;
    UpdateSocialScore();
    GiftRewardToPlayer();
    if (onLevelUp) onLevelUp();
    if (AtLastRow()) return;
    const std::int32_t surplus = _xpThisSocialLevel;
    if (surplus >= XpNeededForRow(static_cast<std::size_t>(_currentSocialLevel) + 1)) {
        _xpThisSocialLevel = 0;
        IncreaseSocialXP(surplus, onLevelUp);
    }
    UpdateSocialScore();
}

void SocialPointsManager::UpdateSocialScore() {
    if (_onUpdateSocialScore) _onUpdateSocialScore(_currentSocialLevel, _xpThisSocialLevel);
}

void SocialPointsManager::GiftRewardToPlayer() {
    const auto level = static_cast<std::size_t>(_currentSocialLevel);
    if (level >= _socialPointRewardItems.size()) return;
    const auto& [item, amount] = _socialPointRewardItems[level].RewardItems;
    if (item.find("butterfly") != std::string::npos) {
        OnSocialSpeciesUnlocked(SpeciesOf(item));
        return;
    }
    PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr) {
        eng::logError("[SocialPointsManager] No player inventory: the reward of social level " +
                      std::to_string(_currentSocialLevel) + " is not given");
        return;
    }
    const std::string extraInfo = item.find("HC") != std::string::npos
                                      ? "SocialPointsReward_Level" + std::to_string(_currentSocialLevel)
                                      : std::string();
    inventory->GiveItems(item, amount, extraInfo);
}

void SocialPointsManager::CleanUpManager() {
    _currentSocialLevel = 0;
    _xpThisSocialLevel = 0;
    _socialPointRewardItems.clear();
}

}  // namespace VerrinGamePlatform::Managers
