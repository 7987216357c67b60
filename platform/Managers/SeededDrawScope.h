#pragma once
// One run of draws from the engine's shared generator in a repeatable state, undone on every exit
// (return, early return, exception), so a failed roll can never leave the generator seeded for the
// presentation draws that follow.
//   Player draws: the generator is seeded for the player with RandomManager::SetSeed(counterID, ...)
//   and handed back with RandomManager::ResetSeed().
//   Block draws: a draw every player of an event must agree on. The generator's state is kept, the
//   generator is seeded with the text hash of "{eventID}-{blockNumber}" and the kept state comes back.
//   A caller that computed the block's seed already (BlockSeed) hands it in, and nothing is allocated.
// Lives on the stack of the drawing function only; main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Random/Rng.h"

namespace VerrinGamePlatform::Managers {

class RandomManager;

class SeededDrawScope {
public:
    SeededDrawScope(RandomManager& random, const std::string& counterID, bool incrementCounter);
    SeededDrawScope(eng::Rng& rng, std::string_view eventID, std::int64_t blockNumber);
    SeededDrawScope(eng::Rng& rng, std::int32_t seed);
    ~SeededDrawScope();

    SeededDrawScope(const SeededDrawScope&) = delete;
    SeededDrawScope& operator=(const SeededDrawScope&) = delete;

    // The seed of a block draw: the hash of "{eventID}-{blockNumber}".
    static std::int32_t BlockSeed(std::string_view eventID, std::int64_t blockNumber);

private:
    RandomManager* _random = nullptr;
    eng::Rng* _rng = nullptr;
    eng::Rng::State _kept{};
};

}  // namespace VerrinGamePlatform::Managers
