#pragma once
// Login step of the version check: when the build is older than the platform settings ask, it tells the
// version checker to raise its update event and waits for the player's answer. A skipped recommended
// update ends it with success; the required-update screen only leads to the store, so on that road the
// step keeps waiting. The settings step must have run before it; without settings it fails.
#include "Gatewise/Nodes/BaseNode.h"
#include "engine/Signals/Connection.h"

namespace Gatewise {
class ServerVersionChecker;
}

namespace Gatewise::Nodes {

class CheckVersion : public BaseNode {
protected:
    void OnExecute() override;

private:
    void HandleUpdateNotificationGiven();

    // One subscription at most; it stays after the step ends and goes with the step.
    eng::Connection _notificationGiven;
};

}  // namespace Gatewise::Nodes
