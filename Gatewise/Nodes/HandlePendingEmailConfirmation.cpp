#include "Gatewise/Nodes/HandlePendingEmailConfirmation.h"

#include "Gatewise/ServerData/IAccountProvider.h"

namespace Gatewise::Nodes {

void HandlePendingEmailConfirmation::OnExecute() {
    BaseNode::OnExecute();
    IAccountProvider* provider = Service<IAccountProvider>("IAccountProvider");
    const std::optional<std::string> email = provider ? provider->GetUnconfirmedQuorrelEmail() : std::nullopt;
    _unconfirmedEmail = email.value_or(std::string());
    if (!email) {
        EndActionWithMessage(false, "No pending email confirmation was found.");
        return;
    }
    _accountSelected = provider->OnAccountSelected().connect([this] { Resolve(); });
    _emailConfirmationResolved = provider->OnEmailConfirmationResolved().connect(
        [this](bool confirmed) { HandleEmailConfirmationResolved(confirmed); });
    provider->GetConfirmationForPendingEmail();
}

void HandlePendingEmailConfirmation::HandleEmailConfirmationResolved(bool confirmed) {
    // A confirmation goes on to the sign-in, which ends in the account's choice.
    if (!confirmed) Resolve();
}

void HandlePendingEmailConfirmation::Resolve() {
    _accountSelected = {};
    _emailConfirmationResolved = {};
    IAccountProvider* provider = Service<IAccountProvider>("IAccountProvider");
    if (!IsRunning()) return;
    if (provider && provider->IsAccountSelected())
        EndActionWithMessage(true, "Email confirmed - " + _unconfirmedEmail);
    else
        EndActionWithMessage(false, "Email confirmation disgarded");
}

void HandlePendingEmailConfirmation::OnStop(bool interrupted) {
    _accountSelected = {};
    _emailConfirmationResolved = {};
    BaseNode::OnStop(interrupted);
}

}  // namespace Gatewise::Nodes
