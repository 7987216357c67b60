#include "Gatewise/Nodes/SaveUser.h"

#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Core/EventBus.h"
#include "engine/Logging/Log.h"
#include "engine/Text/Format.h"
#include "platform-server/PlatformSettingsManager.h"

namespace Gatewise::Nodes {

using Quorrel::Groundwell::Core::Events::EventBus;
using Quorrel::Groundwell::Core::Events::GlobalEventType;

std::shared_ptr<ServerCommandNode::ServerCommand> SaveUser::CreateCommand() {
    auto* factory = Factory();
    if (!factory) return nullptr;
    if (EventBus* bus = Service<EventBus>("EventBus"))
        bus->FireEvent(GlobalEventType::IncrementLoadingProgress);
    auto* settings = Service<Stagehold::PlatformSettingsManager>("PlatformSettingsManager");
    return factory->SaveUserInAccountProvider(
        settings ? settings->ServerVersion() : 0, GuardSave([this](ServerCommand&, std::uint32_t userGameId) {
            eng::logInfo(eng::format("Got saved userid: {0}", userGameId));
            EndActionWithMessage(true, eng::format("Returned account with id: {0}", userGameId));
            if (EventBus* bus = Service<EventBus>("EventBus"))
                bus->FireEvent(GlobalEventType::IncrementLoadingProgress);
        }),
        Guard([this](ServerCommand&) { EndActionWithMessage(false, "Something went wrong..."); }));
}

}  // namespace Gatewise::Nodes
