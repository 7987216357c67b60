#pragma once
// A credential as the Sign in with Apple service hands it back: an Apple ID credential (user id, the
// shared e-mail and name when given, the identity token and the authorisation code as bytes) or another
// kind the service may answer with. The two byte strings are credentials; nothing logs them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Gatewise::Nodes {

struct AppleCredential {
    enum class Kind { AppleId, Password };

    Kind CredentialKind = Kind::AppleId;
    std::string User;
    std::optional<std::string> Email;
    // The name as the service writes it whole; none when the player gave none.
    std::optional<std::string> FullName;
    std::vector<std::uint8_t> IdentityToken;
    std::vector<std::uint8_t> AuthorizationCode;
};

}  // namespace Gatewise::Nodes
