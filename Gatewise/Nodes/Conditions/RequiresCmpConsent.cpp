/*
 * Decides whether the consent step is needed by asking the provider singleton afresh at each
 * check; it logs the answer and stores nothing.
 */
#include "Gatewise/Nodes/Conditions/RequiresCmpConsent.h"

#include <string>

#include "engine/Logging/Log.h"
#include "services/CMP/QuorrelCMPProvider.h"

namespace Quorrel::Gatewise::Scripts::Nodes::Conditions {

bool RequiresCmpConsent::OnCheck() {
    const CMP::QuorrelCMPProvider* provider = CMP::QuorrelCMPProvider::Instance();
    // The null test must come first, because it short-circuits before the pointer is read.
    const bool requiresConsent = !provider || !provider->IsConsentGiven();
    eng::logInfo(std::string("RequiresCmpConsent requiresConsent: ") + (requiresConsent ? "True" : "False"));
    return requiresConsent;
}

}  // namespace Quorrel::Gatewise::Scripts::Nodes::Conditions
