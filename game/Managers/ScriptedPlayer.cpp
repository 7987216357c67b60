#include "game/Managers/ScriptedPlayer.h"

#include "Gatewise/Core/DLCManager.h"
#include "Gatewise/Core/LoginCore.h"
#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Gatewise/ServerData/GDPRConsentManager.h"
#include "Groundwell/Core/EventBus.h"
#include "engine/Core/Log.h"

namespace Glissom::Managers {

using Quorrel::Groundwell::Core::Events::GlobalEventType;

void ScriptedPlayer::Init(Gatewise::GDPRConsentManager& consent, Gatewise::DLCManager& downloads,
                          Stagehold::ServerCommands::ServerCommandListener& commands,
                          Gatewise::LoginCore& loginCore,
                          Quorrel::Groundwell::Core::Events::EventBus& eventBus) {
    _connections.clear();
    // The services are the project container's and outlive this component; the connections go with it.
    _connections.push_back(consent.OnGDPRConsentRequired.connect([this, &consent] {
        answer("accepts the privacy policy");
        consent.GiveConsent(true);
    }));
    _connections.push_back(downloads.OnDLCError.connect([this, &downloads] {
        answer("dismisses the download error");
        downloads.MarkDLCErrorResolved();
    }));
    _connections.push_back(
        commands.OnRequiresNoisyRetry.connect([this](Stagehold::ServerCommands::ServerCommand& command) {
            answer("presses retry after a server error");
            _retries.push_back(command.shared_from_this());
        }));
    _connections.push_back(loginCore.OnRestartWithoutLogoutRequired.connect(
        [this, &eventBus](Stagehold::ServerCommands::ServerCommand&) {
            answer("presses restart");
            eventBus.FireEvent(GlobalEventType::RestartWithoutLogout);
        }));
}

void ScriptedPlayer::onUpdate() {
    auto retries = std::move(_retries);
    _retries.clear();
    for (auto& command : retries) command->Execute();
}

void ScriptedPlayer::answer(const std::string& what) {
    _answers.push_back(what);
    eng::logInfo("[ScriptedPlayer] " + what);
}

}  // namespace Glissom::Managers
