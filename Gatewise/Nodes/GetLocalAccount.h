#pragma once
// Login step "Load Local Account Info": chooses the account of the local save when the save holds a
// user id (an empty id counts as present), else fails. The end event tells whether the id was
// non-empty ("Success") and the save's user-game id ("UserID").
#include "Gatewise/Nodes/BaseNode.h"

namespace Gatewise::Nodes {

class GetLocalAccount : public BaseNode {
protected:
    void OnExecute() override;
    std::optional<std::vector<Quorrel::Groundwell::Managers::Analytics::EventParameter>>
    GetActionCompleteAnalyticParameters(bool success) override;
};

}  // namespace Gatewise::Nodes
