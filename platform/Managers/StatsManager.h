#pragma once
// The game statistics reported to the games service: the score's progress and five counts, each told
// when its message comes. Each report is logged, kept in `Reported()` and recorded by the games-service
// controller, which drops it while the player is not signed in.
//
// A plain object, one per game scene; its bus handlers reach it through a guard and its score
// subscription is a scoped connection. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Delegate.h"
#include "platform/Managers/MessageIDs.h"

namespace Quorrel::Achievements {
class GoogleGameStatsController;
}

namespace VerrinGamePlatform::Managers {

class PlayerInventory;

class StatsManager {
public:
    enum class GameStatID {
        unknown = 0,
        species_fully_leveled = 1,
        species_discovered = 2,
        total_summons = 3,
        total_expansions = 4,
        decor_discovered = 5,
    };

    using GoogleGameStatsController = Quorrel::Achievements::GoogleGameStatsController;

    using Inject = eng::Deps<PlayerInventory&, eng::Optional<GoogleGameStatsController>>;
    void Init(PlayerInventory& playerInventory, GoogleGameStatsController* statsController = nullptr);

    StatsManager();
    ~StatsManager();
    StatsManager(const StatsManager&) = delete;
    StatsManager& operator=(const StatsManager&) = delete;

    // Reports each statistic once with its value now, then listens for the score's changes and the five
    // statistics' messages.
    void ManualStart();
    void CleanUpManager();
    // "<statistic>_event" with the value; nothing for unknown.
    void ReportStatChange(GameStatID gameStatID, std::int64_t value);

    static const char* NameOf(GameStatID id);
    // The events reported so far: the event name and its value ("progressUpdate" for the score).
    const std::vector<std::pair<std::string, std::int64_t>>& Reported() const { return _reported; }

private:
    void Subscribe(MessageIDs id, GameStatID stat, bool textPayload);
    std::int64_t ValueOf(GameStatID stat) const;

    PlayerInventory* _playerInventory = nullptr;
    GoogleGameStatsController* _statsController = nullptr;
    eng::Connection _scoreChanged;
    std::vector<std::pair<MessageIDs, eng::Delegate<>>> _plain;
    std::vector<std::pair<MessageIDs, eng::Delegate<std::string>>> _texts;
    std::vector<std::pair<std::string, std::int64_t>> _reported;
    std::shared_ptr<StatsManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
