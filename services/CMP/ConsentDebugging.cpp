/*
 * Keeps the chosen region in the component and hands it, with the device list, to the provider on
 * every switch and again before a request.
 */
#include "services/CMP/ConsentDebugging.h"

#include "Groundwell/Core/CLog.h"
#include "services/CMP/QuorrelCMPProvider.h"

namespace Quorrel::CMP {

using Quorrel::Groundwell::Log::CLog;

void ConsentDebugging::RequestConsent() {
    QuorrelCMPProvider* provider = QuorrelCMPProvider::Instance();
    if (!provider) return;
    // Set before the request, so that a region chosen while there was no provider still reaches
    // it.
    provider->SetDebugOptions(_testDeviceIDs, _overrideRegion);
    provider->RequestConsent([](bool success, const std::string& text) {
        CLog::LogFormat("Consent received: {0}, {1}", success, text);
    });
}

void ConsentDebugging::ResetConsent() {
    consentSdk().Reset();
}

// Any region other than Disabled counts as on, so NotEEA also switches to Disabled and not to EEA.
void ConsentDebugging::DebugToggleEurope() {
    DebugSetEurope(_overrideRegion == DebugGeography::Disabled);
}

void ConsentDebugging::DebugSetEurope(bool isEurope) {
    _overrideRegion = isEurope ? DebugGeography::EEA : DebugGeography::Disabled;
    CLog::Log(std::string("CMP Toggled to Region: ") + (isEurope ? "Europe" : "Disabled"));
    if (QuorrelCMPProvider* provider = QuorrelCMPProvider::Instance())
        provider->SetDebugOptions(_testDeviceIDs, _overrideRegion);
}

}  // namespace Quorrel::CMP
