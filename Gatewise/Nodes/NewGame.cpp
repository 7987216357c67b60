#include "Gatewise/Nodes/NewGame.h"

#include "Gatewise/ServerData/IAccountProvider.h"

namespace Gatewise::Nodes {

void NewGame::OnExecute() {
    BaseNode::OnExecute();
    IAccountProvider* provider = Service<IAccountProvider>("IAccountProvider");
    if (!provider) {
        EndActionWithMessage(false, "No IAccountProvider");
        return;
    }
    if (provider->IsAccountSelected()) {
        EndActionWithMessage(true, "Creating a new guest account.");
        return;
    }
    if (provider->RequiresAccountSelection()) {
        _accountSelected = provider->OnAccountSelected().connect([this, provider] {
            _accountSelected = {};
            provider->SetRequiresAccountSelection(false);
            EndActionWithMessage(true, "Account selected after logout.");
        });
        provider->GetAccount();
        return;
    }
    provider->Invalidate();
    provider->CreateNewGuestAccount();
    provider->SetAccount();
    EndActionWithMessage(true, "Creating a new guest account.");
}

void NewGame::OnStop(bool interrupted) {
    _accountSelected = {};
    BaseNode::OnStop(interrupted);
}

}  // namespace Gatewise::Nodes
