#pragma once
// Login step "Verify Apple Login Credentials": asks Sign in with Apple whether the saved Apple account
// (its account id is the Apple user id) is still authorised. Any other answer, an error, or no service
// at all clears the saved account details and fails. The answer reaches the step only while it lives and
// only for the run that asked.
#include <optional>
#include <string>

#include "Gatewise/Nodes/AppleSignInClient.h"
#include "Gatewise/Nodes/BaseNode.h"

namespace Gatewise::Nodes {

class VerifyAppleLogin : public BaseNode {
protected:
    void OnExecute() override;

private:
    void Invalidate(const std::string& reason);

    unsigned _run = 0;
};

}  // namespace Gatewise::Nodes
