/*
 * Resets the recorded consent state, asks the provider for an update and copies its answers into
 * PrivacyStartupState from the callback. The callback looks the provider up again and records its
 * current answers, so the success flag chooses only the end message, not what is recorded.
 */
#include "Gatewise/Nodes/GetCMPConsent.h"

#include <optional>
#include <string>

#include "Gatewise/Core/Privacy/PrivacyStartupState.h"
#include "Groundwell/Core/EventBus.h"
#include "services/CMP/QuorrelCMPProvider.h"

namespace Gatewise::Nodes {

using Managers::PrivacyStartupState;
using Quorrel::CMP::QuorrelCMPProvider;
using Quorrel::Groundwell::Core::Events::EventBus;
using Quorrel::Groundwell::Core::Events::GlobalEventType;

namespace {
const char* flag(bool value) {
    return value ? "True" : "False";
}
}  // namespace

void GetCMPConsent::OnExecute() {
    BaseNode::OnExecute();
    if (EventBus* bus = Service<EventBus>("EventBus"))
        bus->FireEvent(GlobalEventType::IncrementLoadingProgress);
    // Cleared before the request, so answers from an earlier run do not stand as this one's while
    // the SDK is busy.
    PrivacyStartupState::ResetCMP();
    QuorrelCMPProvider* provider = QuorrelCMPProvider::Instance();
    if (!provider) {
        // The state is completed here as well, with every answer negative, instead of being left
        // as reset.
        PrivacyStartupState::CompleteCMP(false, false, std::nullopt, false);
        EndActionWithMessage(true, "CMP provider is unavailable; ads remain disabled.");
        return;
    }
    // The SDK may answer after the step went (its scene unloaded): then nothing is touched.
    provider->RequestConsent([this, life = lifetimeToken()](bool success, const std::string& text) {
        if (life.isCancellationRequested()) return;
        QuorrelCMPProvider* answered = QuorrelCMPProvider::Instance();
        // A provider that has gone by now counts as a negative answer to each question.
        const bool canRequestAds = answered && answered->CanRequestAds();
        std::optional<std::string> modeValues;
        // Empty mode values are recorded as absent, not as an empty string.
        if (answered && !answered->GetConsentModeValues().empty())
            modeValues = answered->GetConsentModeValues();
        PrivacyStartupState::CompleteCMP(canRequestAds,
                                         answered && answered->RequiresPrivacyOptionsEntryPoint(), modeValues,
                                         answered && answered->IsConsentNotRequired());
        if (success)
            EndActionWithMessage(true, std::string("CMP updated. CanRequestAds=") + flag(canRequestAds));
        else
            EndActionWithMessage(
                true, std::string("CMP update failed; CanRequestAds=") + flag(canRequestAds) + ". " + text);
    });
}

}  // namespace Gatewise::Nodes
