/*
 * Keeps the client maker in the current engine's state, so installing one affects that engine
 * alone. The support test and the factory read the same slot, so they agree until the maker is
 * replaced.
 */
#include "Gatewise/Nodes/AppleSignInClient.h"

#include <utility>

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace Gatewise::Nodes {

namespace {
struct AppleSignInLibrary {
    AppleSignInClientMaker maker;
};
}  // namespace

std::string AppleCredentialStateName(AppleCredentialState state) {
    switch (state) {
        case AppleCredentialState::Revoked:
            return "Revoked";
        case AppleCredentialState::Authorized:
            return "Authorized";
        case AppleCredentialState::NotFound:
            return "NotFound";
        case AppleCredentialState::Transferred:
            return "Transferred";
    }
    // Reached only by a number cast to the enum from outside its list: 7 gives "7".
    return std::to_string(static_cast<int>(state));
}

bool appleSignInSupported() {
    return static_cast<bool>(eng::engine().state().get<AppleSignInLibrary>().maker);
}

std::unique_ptr<AppleSignInClient> makeAppleSignInClient() {
    const AppleSignInClientMaker& maker = eng::engine().state().get<AppleSignInLibrary>().maker;
    // Calling an empty std::function would throw, hence the test. The caller owns the client.
    return maker ? maker() : nullptr;
}

void setAppleSignInClientMaker(AppleSignInClientMaker maker) {
    eng::engine().state().get<AppleSignInLibrary>().maker = std::move(maker);
}

}  // namespace Gatewise::Nodes
