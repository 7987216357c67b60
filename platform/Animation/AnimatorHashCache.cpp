/*
 * Looks a name up in a map and, on a miss, has the animator hash it and stores the result for
 * later calls.
 */
#include "platform/Animation/AnimatorHashCache.h"

#include <unordered_map>

#include "engine/Animation/Animator.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace VerrinGamePlatform::Animation {

namespace {

struct StateHashes {
    std::unordered_map<std::string, int> hashes;
};

// Fetched anew on each call and not held in a static, so a change of engine also changes the map.
StateHashes& hashes() {
    return eng::engine().state().get<StateHashes>();
}

}  // namespace

int AnimatorHashCache::GetHash(const std::string& name) {
    auto& cache = hashes().hashes;
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    const int hash = eng::Animator::stringToHash(name);
    cache.emplace(name, hash);
    return hash;
}

std::size_t AnimatorHashCache::Count() {
    return hashes().hashes.size();
}

}  // namespace VerrinGamePlatform::Animation
