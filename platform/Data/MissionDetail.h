#pragma once
// One mission as the rules and the interface see it: its id, localised texts, reward item string,
// difficulty, the flags a butterfly must carry, its durations in seconds and its switch prices in hard
// currency, and how far the player has got with it. The real duration and price follow the buffs in force:
// `RefreshReal` takes them again from the multipliers (the real duration rounded down, the real price
// rounded down but at least 1), and the mission rules call it before each use. Plain data otherwise.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace VerrinGamePlatform::Data {

struct MissionDetail {
    using Multiplier = std::function<float()>;

    std::string MissionID;
    std::string Title;
    std::string Reward;
    int Level = 0;
    int OriginalDuration = 0;
    int RealDuration = 0;
    int OriginalCost = 0;
    int RealCost = 1;
    std::string StartDesc{};
    std::string EndDesc{};
    std::vector<std::string> RestrictFlags{};
    int GroupID = 0;
    int ProcessMax = 5;
    int ProcessNum = 0;
    int UnlockScore = 0;
    bool IsActive = false;
    bool IsLocked = false;
    bool IsRestricted = false;
    Multiplier _durationMultiplier{};
    Multiplier _costMultiplier{};

    static int RealDurationFor(float multiplier, int originalDuration) {
        return static_cast<int>(std::floor(static_cast<double>(multiplier) * originalDuration));
    }
    static int RealCostFor(float multiplier, int originalCost) {
        return std::max(1, static_cast<int>(std::floor(static_cast<double>(multiplier) * originalCost)));
    }
    // Takes the real duration and price again from the multipliers; without one, the original stands.
    void RefreshReal() {
        RealDuration = RealDurationFor(_durationMultiplier ? _durationMultiplier() : 1.0f, OriginalDuration);
        RealCost = RealCostFor(_costMultiplier ? _costMultiplier() : 1.0f, OriginalCost);
    }

    void UpdateProcess(int processMax, int processNum, int playerScore) {
        ProcessMax = processMax;
        ProcessNum = std::min(processNum, processMax);
        IsLocked = playerScore < UnlockScore;
    }
    void SetActive(bool active) { IsActive = active; }
    void UpdateRestriction(bool restricted) { IsRestricted = restricted; }
    // "3 / 5".
    std::string ProcessString() const {
        return std::to_string(ProcessNum) + " / " + std::to_string(ProcessMax);
    }
    float ProcessPercent() const {
        return ProcessMax == 0 ? 0.0f : static_cast<float>(ProcessNum) / static_cast<float>(ProcessMax);
    }
};

}  // namespace VerrinGamePlatform::Data
