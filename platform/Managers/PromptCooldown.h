#pragma once
// The cooldown test the re-asking prompts share (notification permission, store rating): a saved stamp
// of 0 means no prompt yet. A negative stamp, or one still to come (a save from a device whose clock ran
// ahead, or edited), cannot say when the last prompt was and counts as expired, so it never blocks the
// prompt for good.
#include <cstdint>

namespace VerrinGamePlatform::Managers {

// True when the last prompt at `last` is more than `moreThanSeconds` before `now`.
inline bool PromptCooldownExpired(std::int64_t last, std::int64_t now, std::int64_t moreThanSeconds) {
    if (last <= 0 || last > now) return true;
    return now - last > moreThanSeconds;
}

}  // namespace VerrinGamePlatform::Managers
