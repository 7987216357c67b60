#pragma once
// Login step "Request ATT": settles whether tracking is allowed. No system tracking prompt exists on
// this platform, so the answer follows the age gate alone: an unrestricted result allows tracking, a
// restricted one resolves it as not allowed, and without an allowed result the step fails with tracking
// left unresolved.
#include "Gatewise/Nodes/BaseNode.h"

namespace Gatewise::Nodes {

class RequestATT : public BaseNode {
protected:
    void OnExecute() override;

private:
    eng::Task<> RequestAsync();
};

}  // namespace Gatewise::Nodes
