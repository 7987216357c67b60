#pragma once
// The component that talks to Sign in with Apple: signs a player in with an Apple ID and returns the
// credential's data, and asks whether a known Apple user is still authorised for the game. Its client
// is made when the component is created, only where the platform supports the service; without one
// (this platform) every request reports an error at once, with no error object. With a client, the
// component ticks and delivers the client's answers from its update. The client and its pending
// callbacks live and go with the component. The identity token and the authorisation code go only to
// the caller. Lives in the login screens' scene. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Gatewise/Nodes/AppleLoginData.h"
#include "Gatewise/Nodes/AppleSignInClient.h"
#include "engine/Scene/Component.h"

namespace Gatewise::Nodes {

class SignInWithApple : public eng::Component {
public:
    static constexpr bool IsSupported = true;

    using OnAppleLoggedInHandler = std::function<void(const AppleLoginData&)>;
    // The service's error; none when there is no client.
    using OnAppleFailedHandler = std::function<void(const std::optional<std::string>&)>;
    using CredentialStateHandler = std::function<void(AppleCredentialState)>;

    void Login(OnAppleLoggedInHandler onCompleteCallback, OnAppleFailedHandler onErrorCallback) {
        FullLogin(std::move(onCompleteCallback), std::move(onErrorCallback));
    }
    void FullLogin(OnAppleLoggedInHandler onCompleteCallback, OnAppleFailedHandler onErrorCallback);
    void QuickLogin(OnAppleLoggedInHandler onCompleteCallback, OnAppleFailedHandler onErrorCallback);
    void GetCredentialState(const std::string& userId, CredentialStateHandler successCallback,
                            OnAppleFailedHandler errorCallback);

    // Throws eng::ArgumentException for a credential that is not an Apple ID credential.
    static AppleLoginData BuildLoginData(const AppleCredential& credential);

    bool HasClient() const { return static_cast<bool>(_client); }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    std::unique_ptr<AppleSignInClient> _client;
};

}  // namespace Gatewise::Nodes
