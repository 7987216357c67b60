#pragma once
// One mission as the interface shows it: its id, title, reward item string, difficulty, its durations
// in seconds (the real one after the duration multiplier, rounded down) and its switch prices in hard
// currency (the real one after the price multiplier, at least 1). Made and kept up to date by the
// mission rules; the dialogs read it during one call. Plain data.
#include <string>

namespace VerrinGamePlatform::Data {

struct MissionDetail {
    std::string MissionID;
    std::string Title;
    std::string Reward;
    int Level = 0;
    int OriginalDuration = 0;
    int RealDuration = 0;
    int OriginalCost = 0;
    int RealCost = 1;
};

}  // namespace VerrinGamePlatform::Data
