/*
 * Builds the command that opens the session, with one callback for the answer and one for the
 * failure. Both keep the same order: choose a time, set the clock if one is published, then end
 * the step, so whatever that end sets off already reads the new time. A missing clock changes
 * neither outcome.
 */
#include "Gatewise/Nodes/GetSession.h"

#include "Gatewise/ServerCommandSystem/Commands/GetSession.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Core/TimeManager.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/SessionData.h"

namespace Gatewise::Nodes {

using Quorrel::Groundwell::Managers::TimeManager;

std::shared_ptr<ServerCommandNode::ServerCommand> GetSession::CreateCommand() {
    auto* factory = Factory();
    if (!factory) return nullptr;
    return factory->GetSession(
        Guard([this](ServerCommand& command) {
            auto session = command.DataAs<Stagehold::SessionData>();
            const std::int64_t time = session ? session->time : 0;
            if (auto* clock = Service<TimeManager>("TimeManager")) clock->SetEpoch(time);
            EndActionWithMessage(true, "Server time is: " + std::to_string(time));
        }),
        Guard([this](ServerCommand&) {
            const std::int64_t now = Stagehold::PlatformSettingsManager::NowUnixSeconds();
            if (auto* clock = Service<TimeManager>("TimeManager")) clock->SetEpoch(now);
            EndActionWithMessage(false, "Server time failed, device time is: " + std::to_string(now));
        }));
}

}  // namespace Gatewise::Nodes
