#pragma once
// Login step "Choose Account": succeeds at once when an account is chosen; otherwise asks the account
// provider for one (the login screens answer OnAccountRequired by letting the player choose) and waits
// for OnAccountSelected.
#include "Gatewise/Nodes/BaseNode.h"
#include "engine/Signals/Connection.h"

namespace Gatewise::Nodes {

class GetAccount : public BaseNode {
protected:
    void OnExecute() override;
    void OnStop(bool interrupted) override;

private:
    void HandleAccountSelected();

    // At most one; it ends before the step does, so the provider never calls a step that has gone.
    eng::Connection _accountSelected;
};

}  // namespace Gatewise::Nodes
