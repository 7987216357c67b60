#pragma once
// Login step "Evaluate Age Gate": asks the age gate for this session's result and records it in the
// start-up privacy state. A blocking result holds start-up on the result screen, and the step ends only
// through a later evaluation after the player's retry. An age-signal error is reported (at most three
// distinct platform and code pairs per step) and continues as the restricted unknown-age result, which
// the service keeps as its last result for the later steps: a failed check never opens personalised
// systems. The evaluation is tied to the step's life.
#include <set>
#include <string>

#include "Gatewise/Nodes/BaseNode.h"

namespace Quorrel::AgeGating {
class AgeGateResult;
}

namespace Gatewise::Nodes {

class EvaluateAgeGate : public BaseNode {
public:
    void HandleRetryPressed();
    void ReportTechnicalFailure(const Quorrel::AgeGating::AgeGateResult& result);
    // No store app to ask on this platform.
    static std::string GetPlayStoreVersion() { return "Unavailable"; }

protected:
    void OnExecute() override;

private:
    void BeginEvaluation(bool incrementLoadingProgress);
    eng::Task<> EvaluateAgeGateAsync();

    bool _requestInProgress = false;
    bool _isBlocked = false;
    std::set<std::string> _reportedTechnicalErrors;
};

}  // namespace Gatewise::Nodes
