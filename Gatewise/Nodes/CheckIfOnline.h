#pragma once
// Login step of the online check. Success sends the flow down the online road, also without a
// connection when the build does not allow offline play (that road then fails at its first server
// command); failure sends it down the offline road. isOnline keeps its last value between runs and is
// reported in the end event as "IsOnline".
#include "Gatewise/Nodes/BaseNode.h"

namespace Gatewise::Nodes {

class CheckIfOnline : public BaseNode {
public:
    bool isOnline = true;

protected:
    void OnExecute() override;
    std::optional<std::vector<Quorrel::Groundwell::Managers::Analytics::EventParameter>>
    GetActionCompleteAnalyticParameters(bool success) override;
};

}  // namespace Gatewise::Nodes
