#pragma once
// Login step "Handle Quorrel Login Pending Email Confirmation": when an e-mail awaits maker-account
// confirmation, asks the login screens to confirm it and waits. A refusal resolves the step at once; a
// confirmation waits on until the account is chosen. It succeeds exactly when an account is chosen.
#include <string>

#include "Gatewise/Nodes/BaseNode.h"
#include "engine/Signals/Connection.h"

namespace Gatewise::Nodes {

class HandlePendingEmailConfirmation : public BaseNode {
protected:
    void OnExecute() override;
    void OnStop(bool interrupted) override;

private:
    void HandleEmailConfirmationResolved(bool confirmed);
    void Resolve();

    std::string _unconfirmedEmail;
    // One of each at most; they end before the step does.
    eng::Connection _accountSelected;
    eng::Connection _emailConfirmationResolved;
};

}  // namespace Gatewise::Nodes
