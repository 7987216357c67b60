/*
 * Builds the settings command and turns its JSON answer into the settings object the manager
 * holds. The success callback parses, corrects the time of an offline answer, publishes the
 * settings and sets the clock, and only then ends the step. An answer that cannot be parsed ends
 * like a failed request, leaving manager and clock untouched.
 */
#include "Gatewise/Nodes/GetSettings.h"

#include "Gatewise/ServerCommandSystem/Commands/GetSettings.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "extensions/Extensions/PerfStepTimer.h"
#include "platform-server/JsonData.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"

namespace Gatewise::Nodes {

using Quorrel::Groundwell::Core::Events::EventBus;
using Quorrel::Groundwell::Core::Events::GlobalEventType;
using Quorrel::Groundwell::Managers::TimeManager;

namespace {
constexpr std::int32_t OFFLINE_OK = 41;
}

void GetSettings::OnExecute() {
    // Stopped before the base class runs, so the work of the step itself is not part of the
    // measured span.
    Quorrel::Extensions::PerfStepTimer::StopTimer(ClassName() + "Started");
    ServerCommandNode::OnExecute();
}

std::shared_ptr<ServerCommandNode::ServerCommand> GetSettings::CreateCommand() {
    auto* factory = Factory();
    if (!factory) return nullptr;
    auto command = factory->GetSettings(
        Guard([this](ServerCommand& done) {
            auto data = done.DataAs<Stagehold::JsonData>();
            // Absent data and unreadable JSON both become nullopt, so one test covers them. Past
            // that test data is known to be non-null, which the final message relies on.
            auto settings = data ? eng::json::fromJsonField<Stagehold::PlatformSettingsData>(data->jsonString)
                                 : std::nullopt;
            if (!settings) {
                eng::logInfo("Failed to retrieve settings data");
                EndActionWithMessage(false, "Failed to retrieve settings data");
                return;
            }
            // A successful answer can carry this error code too. Only the time is replaced, before
            // manager and clock take it, so the two agree.
            if (done.HasError(OFFLINE_OK)) {
                eng::logInfo("Overriding platform settings time with device's time as we're offline.");
                settings->time = Stagehold::PlatformSettingsManager::NowUnixSeconds();
            }
            // Copied out first, because the settings are moved away next while the clock and the
            // log still need the time.
            const std::int64_t time = settings->time;
            if (auto* manager = Service<Stagehold::PlatformSettingsManager>("PlatformSettingsManager"))
                manager->Data = std::make_shared<Stagehold::PlatformSettingsData>(std::move(*settings));
            if (auto* clock = Service<TimeManager>("TimeManager")) clock->SetEpoch(time);
            eng::logInfo("ServerTime retrieved from platform settings as: " + std::to_string(time));
            EndActionWithMessage(true, "Retrieved settings data: " + data->jsonString);
        }),
        Guard([this](ServerCommand&) {
            eng::logInfo("Failed to retrieve settings data");
            EndActionWithMessage(false, "Failed to retrieve settings data");
        }));
    // Skipped when there is no factory; progress marks the request being built, not its answer.
    if (EventBus* bus = Service<EventBus>("EventBus"))
        bus->FireEvent(GlobalEventType::IncrementLoadingProgress);
    return command;
}

}  // namespace Gatewise::Nodes
