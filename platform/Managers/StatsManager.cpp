/*
 * Turns inventory figures into named events for the games service. Init supplies the inventory and
 * the optional controller; ManualStart then sends the starting figures and subscribes, and from
 * there a message leads through Subscribe's handler to ValueOf and ReportStatChange. Messages act
 * only as a trigger: the figure sent is read afresh from the inventory, so it must be up to date
 * when the handler runs. Score changes take a shorter path, from the inventory's signal to the
 * controller.
 */
#include "platform/Managers/StatsManager.h"

#include "engine/Logging/Log.h"
#include "platform/Data/DecorData.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "services/Achievements/GoogleGameStatsController.h"

namespace VerrinGamePlatform::Managers {

StatsManager::StatsManager() : _guard(std::make_shared<StatsManager*>(this)) {}

// Handlers that CleanUpManager did not remove stay with the post, so the shared pointer is nulled
// here and their later calls do nothing.
StatsManager::~StatsManager() {
    *_guard = nullptr;
}

void StatsManager::Init(PlayerInventory& playerInventory, GoogleGameStatsController* statsController) {
    _playerInventory = &playerInventory;
    _statsController = statsController;
}

// The name is both the stem of the event name and the key of its value, so changing a string
// changes what the service receives.
const char* StatsManager::NameOf(GameStatID id) {
    switch (id) {
        case GameStatID::species_fully_leveled: return "species_fully_leveled";
        case GameStatID::species_discovered: return "species_discovered";
        case GameStatID::total_summons: return "total_summons";
        case GameStatID::total_expansions: return "total_expansions";
        case GameStatID::decor_discovered: return "decor_discovered";
        case GameStatID::unknown: break;
    }
    return "unknown";
}

std::int64_t StatsManager::ValueOf(GameStatID stat) const {
    PlayerInventory& inventory = *_playerInventory;
    switch (stat) {
        case GameStatID::species_fully_leveled: return inventory.GetTotalNumberUniqueSpeciesFullyLevelled();
        case GameStatID::species_discovered: return inventory.GetTotalNumberUniqueSpeciesDiscovered();
        case GameStatID::total_summons: return inventory.GetNumberSummons();
        case GameStatID::total_expansions: return inventory.GetTotalExpansionsCleared();
        case GameStatID::decor_discovered: return static_cast<std::int64_t>(inventory.GetDecorationInventory().size());
        case GameStatID::unknown: break;
    }
    return 0;
}

void StatsManager::ManualStart() {
    // ValueOf dereferences the inventory unchecked, so starting before Init does nothing. Starting
    // twice without CleanUpManager in between registers a second set of message handlers.
    if (_playerInventory == nullptr) return;
    for (GameStatID stat : {GameStatID::decor_discovered, GameStatID::species_discovered, GameStatID::total_expansions,
                            GameStatID::species_fully_leveled, GameStatID::total_summons})
        ReportStatChange(stat, ValueOf(stat));
    _scoreChanged = _playerInventory->OnScoreChange.connect([this](std::int32_t score) {
        _reported.emplace_back("progressUpdate", score);
        if (_statsController != nullptr) _statsController->RecordProgressUpdate(score, nullptr, false);
    });
    Subscribe(MessageIDs::OnExpansionOpened, GameStatID::total_expansions, true);
    Subscribe(MessageIDs::OnDecorGot, GameStatID::decor_discovered, true);
    Subscribe(MessageIDs::OnEggSummoned, GameStatID::total_summons, true);
    Subscribe(MessageIDs::OnUniqueSpeciesFullyLeveled, GameStatID::species_fully_leveled, false);
    Subscribe(MessageIDs::OnUniqueSpeciesDiscovered, GameStatID::species_discovered, false);
}

void StatsManager::Subscribe(MessageIDs id, GameStatID stat, bool textPayload) {
    const std::weak_ptr<StatsManager*> guard = _guard;
    auto report = [guard, stat] {
        if (auto held = guard.lock(); held && *held) (*held)->ReportStatChange(stat, (*held)->ValueOf(stat));
    };
    // Each payload type has its own post, so the flag must match how the message is broadcast; the
    // text itself is ignored.
    if (textPayload) {
        eng::Delegate<std::string> handler([report](const std::string&) { report(); });
        MessagePost<std::string>::Instance().Listen(id, handler);
        _texts.emplace_back(id, std::move(handler));
    } else {
        eng::Delegate<> handler(report);
        MessagePost<>::Instance().Listen(id, handler);
        _plain.emplace_back(id, std::move(handler));
    }
}

void StatsManager::ReportStatChange(GameStatID gameStatID, std::int64_t value) {
    if (gameStatID == GameStatID::unknown) return;
    // For total_summons at 12 the event is "total_summons_event" and its one value is
    // total_summons = 12.
    const std::string event = std::string(NameOf(gameStatID)) + "_event";
    eng::logInfo("[StatsManager] " + event + " " + std::to_string(value));
    _reported.emplace_back(event, value);
    if (_statsController != nullptr)
        _statsController->RecordEvent(
            Quorrel::Achievements::GoogleGameStatsEvent{event, {{NameOf(gameStatID), value}}}, true);
}

void StatsManager::CleanUpManager() {
    // Replacing the connection ends the score subscription, whose lambda holds a bare pointer to
    // this object.
    _scoreChanged = {};
    for (const auto& [id, handler] : _plain) MessagePost<>::Instance().Unlisten(id, handler);
    for (const auto& [id, handler] : _texts) MessagePost<std::string>::Instance().Unlisten(id, handler);
    _plain.clear();
    _texts.clear();
}

}  // namespace VerrinGamePlatform::Managers
