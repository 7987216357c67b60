/*
 * Ends at once if the provider already has an account; otherwise it subscribes, asks the provider
 * and lets the signal handler end the step. The handler asks the provider again instead of relying
 * on the signal, so a signal without a selection ends the step as failed.
 */
#include "Gatewise/Nodes/GetAccount.h"

#include "Gatewise/ServerData/IAccountProvider.h"
#include "engine/Text/Format.h"
#include "platform-server/Constants.h"

namespace Gatewise::Nodes {

namespace {
std::string describeKind(const IAccountProvider& provider) {
    const std::int32_t kind = provider.GetAccountType();
    return eng::format("{0} ({1})", Stagehold::Constants::AccountTypeName(kind), kind);
}
}  // namespace

void GetAccount::OnExecute() {
    BaseNode::OnExecute();
    IAccountProvider* provider = Service<IAccountProvider>("IAccountProvider");
    if (!provider) {
        EndActionWithMessage(false, "No IAccountProvider");
        return;
    }
    if (provider->IsAccountSelected()) {
        EndActionWithMessage(true, describeKind(*provider) + " account type already selected");
        return;
    }
    // Subscribed before the request, so an answer raised inside GetAccount() itself is still
    // heard.
    _accountSelected = provider->OnAccountSelected().connect([this] { HandleAccountSelected(); });
    provider->GetAccount();
}

void GetAccount::HandleAccountSelected() {
    // One answer is enough: the subscription goes first, so a further signal cannot end the step
    // again.
    _accountSelected = {};
    IAccountProvider* provider = Service<IAccountProvider>("IAccountProvider");
    if (!IsRunning() || !provider) return;
    if (provider->IsAccountSelected())
        EndActionWithMessage(true, describeKind(*provider) + " account type selected");
    else
        EndActionWithMessage(false, "no account selected");
}

void GetAccount::OnStop(bool interrupted) {
    _accountSelected = {};
    BaseNode::OnStop(interrupted);
}

}  // namespace Gatewise::Nodes
