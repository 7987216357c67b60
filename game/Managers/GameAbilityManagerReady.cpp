// The readies and resets: eggs, caterpillars, pupae, butterflies, bees and pollen flowers made ready;
// the mission and the daily resets.
#include "game/Managers/GameAbilityManager.h"

namespace Glissom::Managers {

GameAbilityManager::CheckResult GameAbilityManager::ReadyBeeCheck(const GameEntity&) {
    // filled in by the ready work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::ReadyButterflyCheck(const GameEntity&) {
    // filled in by the ready work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::ReadyCaterpillarCheck(const GameEntity&) {
    // filled in by the ready work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::ReadyEggCheck(const GameEntity&) {
    // filled in by the ready work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::ReadyMissionCheck(const GameEntity&) {
    // filled in by the ready work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::ReadyPollenFlowerCheck(const GameEntity&) {
    // filled in by the ready work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::ReadyPupaCheck(const GameEntity&) {
    // filled in by the ready work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::ReadyRadiusCheck(const GameEntity&) {
    // filled in by the ready work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::RefreshMissionCheck(const GameEntity&) {
    // filled in by the ready work
    return CheckResult{};
}

GameAbilityManager::CheckResult GameAbilityManager::ResetBasicGiftsCheck(const GameEntity&) {
    // filled in by the ready work
    return CheckResult{};
}

void GameAbilityManager::ReadyBee(GameEntity&) {
    // filled in by the ready work
}

void GameAbilityManager::ReadyButterfly(GameEntity&) {
    // filled in by the ready work
}

void GameAbilityManager::ReadyCaterpillar1(GameEntity&) {
    // filled in by the ready work
}

void GameAbilityManager::ReadyCaterpillar2(GameEntity&) {
    // filled in by the ready work
}

void GameAbilityManager::ReadyEgg(GameEntity&) {
    // filled in by the ready work
}

void GameAbilityManager::ReadyMission(GameEntity&) {
    // filled in by the ready work
}

void GameAbilityManager::ReadyPollenFlower(GameEntity&) {
    // filled in by the ready work
}

void GameAbilityManager::ReadyPupa1(GameEntity&) {
    // filled in by the ready work
}

void GameAbilityManager::ReadyPupa2(GameEntity&) {
    // filled in by the ready work
}

void GameAbilityManager::ReadyRadius(GameEntity&) {
    // filled in by the ready work
}

void GameAbilityManager::RefreshMission(GameEntity&) {
    // filled in by the ready work
}

void GameAbilityManager::ResetBasicGifts(GameEntity&) {
    // filled in by the ready work
}

void GameAbilityManager::ResetDailyDeal(GameEntity&) {
    // filled in by the ready work
}

bool GameAbilityManager::ButterflyWithinRadius(const GameEntity&, const GameEntity&, float) const {
    // filled in by the ready work
    return false;
}

}  // namespace Glissom::Managers
