#include "Gatewise/Nodes/RequestATT.h"

#include <exception>
#include <string>

#include "Gatewise/Core/Privacy/PrivacyStartupState.h"
#include "Groundwell/Core/EventBus.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "services/AgeGating/AgeGateResult.h"
#include "services/AgeGating/AgeGateService.h"

namespace Gatewise::Nodes {

using Managers::PrivacyStartupState;
using Quorrel::AgeGating::AgeGateService;
using Quorrel::Groundwell::Core::Events::EventBus;
using Quorrel::Groundwell::Core::Events::GlobalEventType;

void RequestATT::OnExecute() {
    BaseNode::OnExecute();
    if (EventBus* bus = Service<EventBus>("EventBus"))
        bus->FireEvent(GlobalEventType::IncrementLoadingProgress);
    Quorrel::Awaiting::Forget(startTask(RequestAsync()));
}

eng::Task<> RequestATT::RequestAsync() {
    try {
        PrivacyStartupState::ResetATT();
        AgeGateService* service = Service<AgeGateService>("AgeGateService");
        const auto* result = service && service->LastResult() ? &*service->LastResult() : nullptr;
        if (!result || !result->CanContinue()) {
            EndActionWithMessage(false, "ATT reached without an allowed age-gate result.");
            co_return;
        }
        if (result->IsUnrestrictedByAgeGate()) {
            PrivacyStartupState::CompleteATT(true);
            EndActionWithMessage(true, "ATT resolved or not required. AllowsTracking=True.");
            co_return;
        }
        PrivacyStartupState::CompleteATT(false);
        EndActionWithMessage(true, "ATT skipped for a restricted age-gate result.");
    } catch (const eng::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        PrivacyStartupState::CompleteATT(false);
        EndActionWithMessage(true, std::string("ATT failed; tracking remains disabled: ") + e.what());
    }
}

}  // namespace Gatewise::Nodes
