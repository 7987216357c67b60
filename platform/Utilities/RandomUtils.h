#pragma once
// A per-player base seed for the engine's shared generator, and random shares of a whole with a cap per
// share (the game mixes its music and ambience layers with them). Main thread only: the generator is
// process-wide, so seeding it changes every later draw.
#include <cstdint>
#include <vector>

namespace VerrinGamePlatform::Utilities {

class RandomUtils {
public:
    // Stores the base seed and seeds the generator with it.
    static void SetRandomSeed(std::int32_t randomSeed);
    // Seeds the generator with offset + the base seed (wrapping around).
    static void ResetRandomSeed(std::int32_t offset);
    static std::int32_t RandomSeed();

    // `numPortions` shares, each in [0, individualLimit], adding up to 1 where the caps allow it.
    static std::vector<float> RandomPortionsWithIndividualLimit(int numPortions, float individualLimit);
};

}  // namespace VerrinGamePlatform::Utilities
