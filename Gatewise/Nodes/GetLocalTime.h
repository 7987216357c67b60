#pragma once
// Login step that stands in the flow where the device's own time is taken: the clock is set by the
// settings and session steps, so this step has nothing to wait for and ends with success when it starts.
#include "Gatewise/Nodes/BaseNode.h"

namespace Gatewise::Nodes {

class GetLocalTime : public BaseNode {
protected:
    void OnExecute() override;
};

}  // namespace Gatewise::Nodes
