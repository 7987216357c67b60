/*
 * Puts a random source on a chosen seed for the length of a scope and undoes that in the
 * destructor.
 */
#include "platform/Managers/SeededDrawScope.h"

#include "platform/Managers/RandomManager.h"

namespace VerrinGamePlatform::Managers {

SeededDrawScope::SeededDrawScope(RandomManager& random, const std::string& counterID, bool incrementCounter)
    : _random(&random) {
    _random->SetSeed(counterID, incrementCounter);
}

SeededDrawScope::SeededDrawScope(eng::Rng& rng, std::string_view eventID, std::int64_t blockNumber)
    : SeededDrawScope(rng, BlockSeed(eventID, blockNumber)) {}

// The state is copied before seeding, so later draws continue as if the scope had never been.
SeededDrawScope::SeededDrawScope(eng::Rng& rng, std::int32_t seed) : _rng(&rng), _kept(rng.state()) {
    _rng->seed(seed);
}

SeededDrawScope::~SeededDrawScope() {
    if (_random) _random->ResetSeed();
    if (_rng) _rng->setState(_kept);
}

std::int32_t SeededDrawScope::BlockSeed(std::string_view eventID, std::int64_t blockNumber) {
    // Event "a" and block 12 hash as "a-12", so equal inputs give equal draws.
    std::string text(eventID);
    text += '-';
    text += std::to_string(blockNumber);
    return RandomManager::StringHash(text);
}

}  // namespace VerrinGamePlatform::Managers
