#pragma once
// Wisp rules a test scripts: the mother's time left and cooldown, each kind's capture chance, points
// and goal, the tap outcomes to come; it records the queued-wisp spawns, the removals and the rewards, and
// keeps the garden's counts in a saved wisp record the test may give it (its own otherwise). A game
// fixture.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Managers/IMiniEventWispSubmanager.h"
#include "platform/Data/MiniEventCaptureGoalData.h"
#include "platform/Data/MiniEventWispData.h"

namespace test {

class ScriptedWispRules : public Glissom::Managers::IMiniEventWispSubmanager {
public:
    std::int64_t timeUntilMotherReady = 0;
    int motherCooldown = 3600;
    int spawns = 0;
    std::map<int, int> chances;
    std::map<int, std::pair<int, int>> points;
    std::map<int, VerrinGamePlatform::Data::MiniEventCaptureGoalData> goals;
    // Tap outcomes, first first; none left reads a miss.
    std::deque<bool> outcomes;
    int orderItemsOnCapture = 2;
    std::vector<std::string> tries, removed, rewarded;
    int videoCaptures = 0;
    // Run with each reward, as the rules would pay it.
    std::function<void(const std::string&)> onReward;
    VerrinGamePlatform::Data::MiniEventWispData ownData;
    VerrinGamePlatform::Data::MiniEventWispData* data = &ownData;

    int GetCountOfOrderItem(int) const override { return 0; }
    int GetOrderItemCountOnCapture() const override { return orderItemsOnCapture; }
    std::int64_t TimeUntilMotherReady() const override { return timeUntilMotherReady; }
    int GetMotherReadyCooldown() const override { return motherCooldown; }
    void SpawnQueuedWisps() override { ++spawns; }
    int GetWispCaptureChance(int kind) const override {
        const auto found = chances.find(kind);
        return found != chances.end() ? found->second : 0;
    }
    std::pair<int, int> GetWispPointsValue(int kind) const override {
        const auto found = points.find(kind);
        return found != points.end() ? found->second : std::pair<int, int>{0, 0};
    }
    const VerrinGamePlatform::Data::MiniEventCaptureGoalData* GetCaptureGoalData(int kind) const override {
        const auto found = goals.find(kind);
        return found != goals.end() ? &found->second : nullptr;
    }
    bool TryCaptureWisp(int kind) override {
        tries.push_back(WispID(kind));
        if (outcomes.empty()) return false;
        const bool caught = outcomes.front();
        outcomes.pop_front();
        return caught;
    }
    void RemoveWisp(const std::string& wispID, bool) override {
        removed.push_back(wispID);
        const int kind = WispIndex(wispID);
        if (kind >= 0 && kind < static_cast<int>(data->WispsInForest.size()) && data->WispsInForest[kind] > 0)
            --data->WispsInForest[kind];
    }
    void RewardWisp(const std::string& wispID, bool) override {
        rewarded.push_back(wispID);
        if (onReward) onReward(wispID);
    }
    void SendWispCapturedWithVideoAnalytic() override { ++videoCaptures; }

    int Count(int kind) const {
        return kind < static_cast<int>(data->WispsInForest.size()) ? data->WispsInForest[kind] : 0;
    }
};

}  // namespace test
