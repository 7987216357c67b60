/*
 * Ends in the same call that starts it, touching no clock.
 */
#include "Gatewise/Nodes/GetLocalTime.h"

namespace Gatewise::Nodes {

void GetLocalTime::OnExecute() {
    BaseNode::OnExecute();
    EndActionWithMessage(true, "Local time in use");
}

}  // namespace Gatewise::Nodes
