/*
 * Finds the sign-in component on the blackboard, asks it for the saved account's state and ends
 * the step from the answer; each path to failure goes through Invalidate.
 */
#include "Gatewise/Nodes/VerifyAppleLogin.h"

#include "Gatewise/Nodes/SignInWithApple.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "engine/Objects/Ref.h"

namespace Gatewise::Nodes {

void VerifyAppleLogin::OnExecute() {
    BaseNode::OnExecute();
    // A rerun makes a late answer stale: one asked for in run 1 finds _run at 2 and is dropped.
    const unsigned run = ++_run;
    IAccountProvider* provider = Service<IAccountProvider>("IAccountProvider");
    const eng::Ref<SignInWithApple>* component =
        blackboard() ? blackboard()->GetVariable<eng::Ref<SignInWithApple>>("SignInWithApple") : nullptr;
    SignInWithApple* signIn = component ? component->get() : nullptr;
    if (!provider || !signIn) {
        Invalidate("");
        return;
    }
    // The token copy is tested first, since _run and IsRunning() may be read only while the step
    // lives.
    auto reaches = [this, life = lifetimeToken(), run] {
        return !life.isCancellationRequested() && run == _run && IsRunning();
    };
    signIn->GetCredentialState(
        provider->GetLocalSaveAccountID(),
        [this, reaches](AppleCredentialState state) {
            if (!reaches()) return;
            if (state == AppleCredentialState::Authorized) {
                EndActionWithMessage(true, "Apple user authorized.");
                return;
            }
            Invalidate(AppleCredentialStateName(state));
        },
        [this, reaches](const std::optional<std::string>& error) {
            if (!reaches()) return;
            Invalidate(error.value_or(std::string()));
        });
}

void VerifyAppleLogin::Invalidate(const std::string& reason) {
    // OnExecute also comes here without a provider; the step then fails with nothing cleared.
    if (IAccountProvider* provider = Service<IAccountProvider>("IAccountProvider")) provider->Invalidate();
    EndActionWithMessage(false, reason + " - invalidating saved account details.");
}

}  // namespace Gatewise::Nodes
