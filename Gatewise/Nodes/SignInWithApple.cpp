/*
 * Forwards sign-in and credential-state requests to a client made in onCreate, and pumps that
 * client from onUpdate. A request made with no client fails before the call returns. Login answers
 * pass through BuildLoginData, so callers get text fields rather than the raw credential, while a
 * credential state is handed on unchanged. Handlers may be empty: each is tested before it is
 * called.
 */
#include "Gatewise/Nodes/SignInWithApple.h"

#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Text/ArgumentException.h"

namespace Gatewise::Nodes {

namespace {
// Copies byte for byte without checking the encoding: the bytes 0x61 0x62 give "ab", and an empty
// vector gives an empty string.
std::string utf8Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}
}  // namespace

void SignInWithApple::onCreate() {
    _client = makeAppleSignInClient();
    // Without a client there is nothing to pump, so the component asks for no ticks.
    setTicks(_client ? eng::TickUpdate : eng::TickNone);
}

void SignInWithApple::onUpdate() {
    if (_client) _client->Update();
}

void SignInWithApple::FullLogin(OnAppleLoggedInHandler onCompleteCallback,
                                OnAppleFailedHandler onErrorCallback) {
    if (!_client) {
        if (onErrorCallback) onErrorCallback(std::nullopt);
        return;
    }
    AppleSignInClient::LoginArgs args;
    args.RequestFullName = true;
    args.RequestEmail = true;
    // The callbacks hold copies of the handlers and not the component, which works because
    // BuildLoginData is static.
    _client->LoginWithAppleId(
        args,
        [onCompleteCallback](const AppleCredential& credential) {
            if (onCompleteCallback) onCompleteCallback(BuildLoginData(credential));
        },
        [onErrorCallback](const std::string& error) {
            eng::logInfo("OnSignInWithApple Failed: " + error);
            if (onErrorCallback) onErrorCallback(error);
        });
}

void SignInWithApple::QuickLogin(OnAppleLoggedInHandler onCompleteCallback,
                                 OnAppleFailedHandler onErrorCallback) {
    if (!_client) {
        if (onErrorCallback) onErrorCallback(std::nullopt);
        return;
    }
    // Leaves the arguments at their defaults, where FullLogin asks for name and email itself.
    _client->QuickLogin(
        AppleSignInClient::LoginArgs{},
        [onCompleteCallback](const AppleCredential& credential) {
            if (onCompleteCallback) onCompleteCallback(BuildLoginData(credential));
        },
        [onErrorCallback](const std::string& error) {
            eng::logInfo("Apple Login Error: " + error);
            if (onErrorCallback) onErrorCallback(error);
        });
}

void SignInWithApple::GetCredentialState(const std::string& userId, CredentialStateHandler successCallback,
                                         OnAppleFailedHandler errorCallback) {
    if (!_client) {
        if (errorCallback) errorCallback(std::nullopt);
        return;
    }
    _client->GetCredentialState(
        userId,
        [successCallback](AppleCredentialState state) {
            if (successCallback) successCallback(state);
        },
        [errorCallback](const std::string& error) {
            if (errorCallback) errorCallback(error);
        });
}

AppleLoginData SignInWithApple::BuildLoginData(const AppleCredential& credential) {
    if (credential.CredentialKind != AppleCredential::Kind::AppleId)
        throw eng::ArgumentException("Unable to determine Apple credentials");
    AppleLoginData data;
    data.AppleUserID = credential.User;
    data.Email = credential.Email;
    // A missing name becomes an empty string, so callers cannot tell the two apart.
    data.FullName = credential.FullName.value_or(std::string());
    data.IdentityToken = utf8Text(credential.IdentityToken);
    data.AuthorizationCode = utf8Text(credential.AuthorizationCode);
    return data;
}

}  // namespace Gatewise::Nodes
