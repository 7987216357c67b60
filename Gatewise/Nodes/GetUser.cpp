#include "Gatewise/Nodes/GetUser.h"

#include "Gatewise/ServerData/GDPRConsentManager.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerData/IAccountGDPRProvider.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Groundwell/Core/EventBus.h"
#include "engine/Logging/Log.h"
#include "engine/Text/Format.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/ReturnedData.h"
#include "services/AgeGating/AgeGateResult.h"
#include "services/AgeGating/AgeGateService.h"
#include "services/AgeGating/EnumText.h"

namespace Gatewise::Nodes {

using Quorrel::Groundwell::Core::Events::EventBus;
using Quorrel::Groundwell::Core::Events::GlobalEventType;

std::shared_ptr<ServerCommandNode::ServerCommand> GetUser::CreateCommand() {
    auto* factory = Factory();
    if (!factory || !Service<IAccountProvider>("IAccountProvider")) return nullptr;
    if (EventBus* bus = Service<EventBus>("EventBus"))
        bus->FireEvent(GlobalEventType::IncrementLoadingProgress);
    return factory->GetUser(Guard([this](ServerCommand& command) { HandleUserLoaded(command); }),
                            Guard([this](ServerCommand&) { EndActionWithMessage(false, ""); }));
}

void GetUser::HandleUserLoaded(ServerCommand& command) {
    IAccountProvider* provider = Service<IAccountProvider>("IAccountProvider");
    const std::string report = command.Data() ? provider->LoadUserData(*command.Data()) : std::string();

    auto* ageGate = Service<Quorrel::AgeGating::AgeGateService>("AgeGateService");
    if (!ageGate || !ageGate->LastResult()) {
        EndActionWithMessage(false, "Get User succeeded, but no age-gate result was available.");
        return;
    }
    const Quorrel::AgeGating::AgeGateResult result = *ageGate->LastResult();

    bool privacyStateChanged = false;
    // The provider serves the stored GDPR consent as well, as its own interface.
    auto* gdprAccount = dynamic_cast<IAccountGDPRProvider*>(provider);
    auto* consent = Service<GDPRConsentManager>("GDPRConsentManager");
    if (consent && consent->ConsentConfirmedThisSession() && gdprAccount && !gdprAccount->GetGDPRConsent()) {
        gdprAccount->SetGDPRConsent(true);
        privacyStateChanged = true;
    }
    if (result.ShouldUseRestrictedMode() && provider->GetDataSharingConsent()) {
        provider->SetDataSharingConsent(false);
        privacyStateChanged = true;
    }
    if (!privacyStateChanged) {
        EndActionWithMessage(true, report);
        return;
    }
    SavePrivacyState(report, Quorrel::AgeGating::EnumText(result.Decision()));
}

void GetUser::SavePrivacyState(const std::string& report, const std::string& decision) {
    auto* settings = Service<Stagehold::PlatformSettingsManager>("PlatformSettingsManager");
    auto save = Factory()->SaveUserInAccountProvider(
        settings ? settings->ServerVersion() : 0,
        GuardSave([this, report, decision](ServerCommand&, std::uint32_t) {
            EndActionWithMessage(true, eng::format("{0} Required privacy state was saved for age result {1}.",
                                                   report, decision));
        }),
        Guard([this, report](ServerCommand&) {
            eng::logWarning(
                "Unable to persist the required privacy state the local restricted state remains for this "
                "session.");
            EndActionWithMessage(true, report + " Required privacy state remains local.");
        }));
    if (!save) {
        EndActionWithMessage(true, report + " Required privacy state remains local.");
        return;
    }
    // Held from its start, so stopping the step interrupts it too.
    Hold(save);
    save->NSilentRetries = NSilentRetries.Value(blackboard());
    save->NNoisyRetries = NNoisyRetries.Value(blackboard());
    save->Execute();
}

}  // namespace Gatewise::Nodes
