#pragma once
// Login step "Create Guest Account": keeps an account already chosen; after a logout it waits for the
// player's choice; otherwise it creates a new guest account and chooses it.
#include "Gatewise/Nodes/BaseNode.h"
#include "engine/Signals/Connection.h"

namespace Gatewise::Nodes {

class NewGame : public BaseNode {
protected:
    void OnExecute() override;
    void OnStop(bool interrupted) override;

private:
    // Ends with the step, so the provider never calls a step that has gone.
    eng::Connection _accountSelected;
};

}  // namespace Gatewise::Nodes
