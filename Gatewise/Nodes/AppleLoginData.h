#pragma once
// What a sign-in with Apple gives the caller. IdentityToken and AuthorizationCode are credentials: they
// go only to the caller and are never logged. A plain value.
#include <optional>
#include <string>

namespace Gatewise::Nodes {

struct AppleLoginData {
    std::string AppleUserID;
    // May be missing: the player need not share it.
    std::optional<std::string> Email;
    // The empty text when none is given.
    std::string FullName;
    std::string IdentityToken;
    std::string AuthorizationCode;
};

}  // namespace Gatewise::Nodes
