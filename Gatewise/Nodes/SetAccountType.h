#pragma once
// Login step "Set _accountType": writes the chosen account's kind to the graph variable "_accountType",
// for the graph's own branches.
#include "Gatewise/Nodes/BaseNode.h"

namespace Gatewise::Nodes {

class SetAccountType : public BaseNode {
public:
    static constexpr const char* AccountTypeVariable = "_accountType";

protected:
    void OnExecute() override;
};

}  // namespace Gatewise::Nodes
