// The garden-wide sweeps: harvest-all, calm and excite, bulk feed, open small gifts.
#include "game/Managers/GameAbilityManager.h"

namespace Glissom::Managers {

GameAbilityManager::CheckResult GameAbilityManager::BulkFeedFrogCheck(const GameEntity&) {
    // filled in by the sweep work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::HarvestAllMothsCheck(const GameEntity&) {
    // filled in by the sweep work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::HarvestAllFliesCheck(const GameEntity&) {
    // filled in by the sweep work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::HarvestAttractflowersCheck(const GameEntity&) {
    // filled in by the sweep work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::OpenSmallGiftsCheck(const GameEntity&) {
    // filled in by the sweep work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::ExciteButterfliesCheck(const GameEntity&) {
    // filled in by the sweep work
    return CheckResult{};
}

void GameAbilityManager::BulkFeedFrog(GameEntity&) {
    // filled in by the sweep work
}

void GameAbilityManager::HarvestAllMoths(GameEntity&) {
    // filled in by the sweep work
}

void GameAbilityManager::HarvestAllFlies(GameEntity&) {
    // filled in by the sweep work
}

void GameAbilityManager::HarvestAttractflowers(GameEntity&) {
    // filled in by the sweep work
}

void GameAbilityManager::OpenSmallGifts(GameEntity&) {
    // filled in by the sweep work
}

void GameAbilityManager::CalmButterflies(GameEntity&) {
    // filled in by the sweep work
}

void GameAbilityManager::ExciteButterflies(GameEntity&) {
    // filled in by the sweep work
}

}  // namespace Glissom::Managers
