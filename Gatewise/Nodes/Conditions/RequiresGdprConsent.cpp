/*
 * Answers from the consent manager published on the graph's blackboard, after firing a
 * loading-progress event on the bus found there. The check therefore has a side effect: each
 * evaluation that finds a bus moves progress on, whatever the answer.
 */
#include "Gatewise/Nodes/Conditions/RequiresGdprConsent.h"

#include <string>

#include "Gatewise/FlowGraph/Blackboard.h"
#include "Gatewise/ServerData/GDPRConsentManager.h"
#include "Groundwell/Core/EventBus.h"
#include "engine/Logging/Log.h"

namespace Quorrel::Gatewise::Scripts::Nodes::Conditions {

using Groundwell::Core::Events::EventBus;
using Groundwell::Core::Events::GlobalEventType;

bool RequiresGdprConsent::OnCheck() {
    ::Gatewise::FlowGraph::Blackboard* shared = blackboard();
    EventBus* bus = shared ? shared->GetVariableValue<EventBus*>("EventBus") : nullptr;
    if (bus) bus->FireEvent(GlobalEventType::IncrementLoadingProgress);
    auto* consent =
        shared ? shared->GetVariableValue<::Gatewise::GDPRConsentManager*>("GDPRConsentManager") : nullptr;
    // Without a blackboard the manager pointer is null too, so this one test covers both cases.
    const bool requiresConsent = !consent || !consent->IsConsentGiven();
    eng::logInfo(std::string("RequiresGdprConsent requiresConsent: ") + (requiresConsent ? "True" : "False"));
    return requiresConsent;
}

}  // namespace Quorrel::Gatewise::Scripts::Nodes::Conditions
