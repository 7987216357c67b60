#pragma once
// The client library of Sign in with Apple, as the sign-in component uses it: a full sign-in with an
// Apple ID, a quick sign-in with the credentials the service already holds, and the credential state of
// a known user. Answers are delivered from Update, which the owner calls once a frame. The service
// exists only on Apple's platforms: the library makes a client only where the platform supports it,
// and on this platform it supports none unless a test installs a maker (per engine).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Gatewise/Nodes/AppleCredential.h"

namespace Gatewise::Nodes {

enum class AppleCredentialState { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };
// The state's name ("Authorized"), or its number for a value outside the list.
std::string AppleCredentialStateName(AppleCredentialState state);

class AppleSignInClient {
public:
    struct LoginArgs {
        bool RequestFullName = false;
        bool RequestEmail = false;
        std::optional<std::string> Nonce;
        std::optional<std::string> State;
    };
    using CredentialCallback = std::function<void(const AppleCredential&)>;
    using StateCallback = std::function<void(AppleCredentialState)>;
    // The service's error, as text.
    using ErrorCallback = std::function<void(const std::string&)>;

    virtual ~AppleSignInClient() = default;
    virtual void LoginWithAppleId(const LoginArgs& args, CredentialCallback onSuccess,
                                  ErrorCallback onError) = 0;
    virtual void QuickLogin(const LoginArgs& args, CredentialCallback onSuccess, ErrorCallback onError) = 0;
    virtual void GetCredentialState(const std::string& userId, StateCallback onState,
                                    ErrorCallback onError) = 0;
    // Delivers the answers that have arrived.
    virtual void Update() = 0;
};

using AppleSignInClientMaker = std::function<std::unique_ptr<AppleSignInClient>()>;
// Whether the current platform supports the service (a maker is installed in this engine).
bool appleSignInSupported();
// A new client where supported, else none.
std::unique_ptr<AppleSignInClient> makeAppleSignInClient();
// Installs the platform's client maker in the current engine; an empty one means unsupported.
void setAppleSignInClientMaker(AppleSignInClientMaker maker);

}  // namespace Gatewise::Nodes
