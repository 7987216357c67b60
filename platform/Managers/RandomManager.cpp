/*
 * Brackets a roll between seeding the engine's shared generator and restoring it, so the same
 * player, kind and count give the same draws. The counts are read and written directly in the
 * player's user bucket, while the generator's earlier state waits in this object between the two
 * calls.
 */
#include "platform/Managers/RandomManager.h"

#include "Gatewise/ServerData/IAccountProvider.h"
#include "engine/Text/Utf16Units.h"
#include "platform/Data/UserBucket.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

void RandomManager::Init(PlayerInventory& playerInventory, Gatewise::IAccountProvider& accountProvider) {
    _playerInventory = &playerInventory;
    _accountProvider = &accountProvider;
}

void RandomManager::SetSeed(const std::string& counterID, bool incrementCounter) {
    eng::Rng& rng = eng::Rng::shared();
    // Of several seedings in a row only the first sets the state aside; a later one would store an
    // already seeded state, and ResetSeed would bring that back.
    if (!_hasState) {
        _state = rng.state();
        _hasState = true;
    }
    const std::uint32_t userGame = _accountProvider->GetLocalSaveUserGameID();
    const auto hash = static_cast<std::uint32_t>(StringHash(counterID));
    const auto counter = static_cast<std::uint32_t>(GetCounterValue(counterID));
    if (incrementCounter) IncrementCounterValue(counterID);
    // The sum is unsigned, so it wraps: id 7, hash 1000 and count 2 seed with 201007.
    rng.seed(static_cast<std::int32_t>(userGame + hash + counter * 100000u));
}

void RandomManager::ResetSeed() {
    if (!_hasState) return;
    eng::Rng::shared().setState(_state);
    _hasState = false;
}

std::int32_t RandomManager::GetCounterValue(const std::string& counterID) const {
    const auto& counters = _playerInventory->UserBucketData()->randomCounters;
    // Using find keeps a mere question from adding an entry to the saved map.
    auto found = counters.find(counterID);
    return found == counters.end() ? 0 : found->second;
}

void RandomManager::IncrementCounterValue(const std::string& counterID) {
    auto& counter = GetCounters()[counterID];
    // Counters only grow; past the top the seed formula wraps anyway, so the count wraps with it.
    counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
}

void RandomManager::ManuallyIncrementSeedCounter(const std::string& counterID) {
    IncrementCounterValue(counterID);
}

eng::FlatMap<std::string, std::int32_t>& RandomManager::GetCounters() {
    return _playerInventory->UserBucketData()->randomCounters;
}

std::int32_t RandomManager::StringHash(std::string_view text) {
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    bool first = true;
    // Units alternate between h1 and h2, up to the end or the first zero unit: "a" leaves h1 at
    // 177604 and h2 at 5381.
    for (char16_t unit : eng::Utf16Units(text)) {
        if (unit == 0) break;
        if (first)
            h1 = (h1 * 33u) ^ unit;
        else
            h2 = (h2 * 33u) ^ unit;
        first = !first;
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

}  // namespace VerrinGamePlatform::Managers
