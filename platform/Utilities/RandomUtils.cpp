/*
 * Keeps a base seed in the engine's state and reseeds the shared generator from it, alone or with
 * an offset. The shares are drawn from that same generator, so an earlier seeding decides them and
 * drawing them advances the sequence for later callers.
 */
#include "platform/Utilities/RandomUtils.h"

#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace VerrinGamePlatform::Utilities {

namespace {

// The base seed lives with the engine, so each test's engine starts from 0.
struct SeedState {
    std::int32_t seed = 0;
};

SeedState& seedState() {
    return eng::engine().state().get<SeedState>();
}

}  // namespace

void RandomUtils::SetRandomSeed(std::int32_t randomSeed) {
    seedState().seed = randomSeed;
    eng::Rng::shared().seed(randomSeed);
}

void RandomUtils::ResetRandomSeed(std::int32_t offset) {
    // Unsigned addition wraps, where signed overflow would be undefined. The stored seed stays as
    // it is, so offsets don't accumulate.
    const auto wrapped = static_cast<std::uint32_t>(offset) + static_cast<std::uint32_t>(seedState().seed);
    eng::Rng::shared().seed(static_cast<std::int32_t>(wrapped));
}

std::int32_t RandomUtils::RandomSeed() {
    return seedState().seed;
}

std::vector<float> RandomUtils::RandomPortionsWithIndividualLimit(int numPortions, float individualLimit) {
    if (numPortions <= 0) return {};
    std::vector<float> shares(static_cast<std::size_t>(numPortions), 0.0f);
    std::vector<int> open;
    open.reserve(shares.size());
    for (int i = 0; i < numPortions; ++i) open.push_back(i);
    float remaining = 1.0f;
    eng::Rng& random = eng::Rng::shared();
    while (remaining > 0.0f && !open.empty()) {
        const int k = random.range(0, static_cast<int>(open.size()));
        auto& share = shares[static_cast<std::size_t>(open[static_cast<std::size_t>(k)])];
        float portion = individualLimit * 0.25f * random.range(0.0f, 1.0f);
        if (portion > remaining) portion = remaining;
        share += portion;
        if (share >= individualLimit) {
            // Only the part that fits is charged to the remainder: with a limit of 0.5, a share of
            // 0.45 drawing 0.1 is cut to 0.5 and costs 0.05.
            portion -= share - individualLimit;
            share = individualLimit;
            // A full share can't be drawn again. Four shares capped at 0.2 all fill up, ending the
            // loop with about 0.2 left over.
            open.erase(open.begin() + k);
        }
        remaining -= portion;
    }
    return shares;
}

}  // namespace VerrinGamePlatform::Utilities
