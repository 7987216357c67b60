#pragma once
// The engine's state hashes by name, each computed once. Kept in the current engine's state, so each
// engine starts empty. Main thread only.
#include <string>

namespace VerrinGamePlatform::Animation {

class AnimatorHashCache {
public:
    // The cached hash of the name; computed and cached on first use.
    static int GetHash(const std::string& name);
    // How many names are cached.
    static std::size_t Count();
};

}  // namespace VerrinGamePlatform::Animation
