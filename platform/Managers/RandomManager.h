#pragma once
// Repeatable rolls per player: before a roll of some kind the caller seeds the engine's shared
// generator from the player's user-game id, the kind and the kind's saved counter (SetSeed), and right
// after its draws restores the generator's earlier state (ResetSeed), so other draws are not affected.
// Each seeding that advances the counter gives the kind's next roll a new, again repeatable, seed.
//
// Made once per game scene by injection; keeps references to the player inventory (whose user bucket
// holds the counters under "randomCounters") and the account provider, both of which outlive it. Main
// thread only: the draws of a seeded roll must run between SetSeed and ResetSeed without waiting.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Collections/FlatMap.h"
#include "engine/Injection/Deps.h"
#include "engine/Random/Rng.h"

namespace Gatewise {
class IAccountProvider;
}

namespace VerrinGamePlatform::Managers {

class PlayerInventory;

class RandomManager {
public:
    using Inject = eng::Deps<PlayerInventory&, Gatewise::IAccountProvider&>;

    void Init(PlayerInventory& playerInventory, Gatewise::IAccountProvider& accountProvider);

    // Seeds the generator with userGameID + hash(counterID) + counter x 100000 (32-bit, wrapping),
    // the counter read before it is advanced. The first call since the last ResetSeed keeps the
    // generator's state for it.
    void SetSeed(const std::string& counterID, bool incrementCounter);
    // Restores the state kept by the first SetSeed since the last restore; nothing when none is kept.
    void ResetSeed();

    // 0 for a kind without an entry.
    std::int32_t GetCounterValue(const std::string& counterID) const;
    void IncrementCounterValue(const std::string& counterID);
    void ManuallyIncrementSeedCounter(const std::string& counterID);
    // The user bucket's live map.
    eng::FlatMap<std::string, std::int32_t>& GetCounters();

    // The runtime's non-randomised 32-bit text hash over UTF-16 code units: stable across runs, since
    // saved seeds depend on it. "abc" gives 1099313834, the empty text 371857150.
    static std::int32_t StringHash(std::string_view text);

private:
    eng::Rng::State _state{};
    bool _hasState = false;
    PlayerInventory* _playerInventory = nullptr;
    Gatewise::IAccountProvider* _accountProvider = nullptr;
};

}  // namespace VerrinGamePlatform::Managers
