// The boosts, target actions and buffs: multipliers read by the entities they mark, the cool-down
// glows, one-target acts and the two buffs.
#include "game/Managers/GameAbilityManager.h"

namespace Glissom::Managers {

GameAbilityManager::CheckResult GameAbilityManager::DecreasePollenCostCheck(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::DoubleBeeflyBountyCheck(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::DuplicateAttractFlowerCheck(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::DuplicateAttractFlower2Check(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::DuplicateBasicGiftCheck(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::IncreaseBeeflyPollenCheck(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::IncreaseMothHDCheck(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::IncreaseMothPollenEffectivenessCheck(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::MaxAttractFlowerCheck(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::MultiplyPollenCheck(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::SuperBugCheck(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::UpgradeAttractFlowerCheck(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::ExpansionChopCheck(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::ExplodeAttractFlowerCheck(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::LayEggCheck(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::SolveMissionCheck(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::SwitchFlowerColorCheck(const GameEntity&) {
    // filled in by the boost work
    return CheckResult{};
}

void GameAbilityManager::DecreasePollenCost(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::DoubleBeeflyBounty(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::DuplicateAttractFlower(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::DuplicateAttractFlower2(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::DuplicateBasicGift(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::IncreaseBeeflyPollen(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::IncreaseMothHD(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::IncreaseMothPollenEffectiveness(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::MaxAttractFlower(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::DoublePollen(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::TriplePollen(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::SuperBug(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::UpgradeAttractFlower(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::ExpansionChop(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::ExplodeAttractFlower(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::LayEggFree(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::SolveMission(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::SwitchFlowerColor(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::BuffCoinsMega(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::BuffGiftNumMega(GameEntity&) {
    // filled in by the boost work
}

void GameAbilityManager::ClearMultiplierEffects(GameEntity&, const std::string&) {
    // filled in by the boost work
}

void GameAbilityManager::ApplyVisualCooldownGlow(GameEntity&, const std::string&) {
    // filled in by the boost work
}

void GameAbilityManager::ApplyScaleSequence(GameEntity&) {
    // filled in by the boost work
}

}  // namespace Glissom::Managers
