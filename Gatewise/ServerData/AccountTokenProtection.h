#pragma once
// Protects the account tokens of the local account record: a stored token is the text "enc1:" and the
// Base64 of a random IV followed by the AES-128-CBC cipher text, under the installation's secret key
// (eng::SecureKeyStore). A stored value without the prefix is a plain token of an older record and is
// taken as it stands. A token protected again, or read back and protected, keeps the form it had, so a
// record whose tokens did not change writes the same bytes (and the file is then left alone). Token
// values never reach the log. Keeps a reference to its key store, which
// must outlive it. Main thread only.
#include <array>
#include <cstdint>
#include <string>

namespace eng {
class SecureKeyStore;
}

namespace Gatewise {

class AccountTokenProtection {
public:
    static constexpr const char* Prefix = "enc1:";

    explicit AccountTokenProtection(eng::SecureKeyStore& keys);

    // The protected form; the empty text stays empty.
    std::string Protect(const std::string& token);
    // The token; a plain value unchanged; a protected value that does not decipher gives the empty
    // text (with a warning), so the player logs in again.
    std::string Unprotect(const std::string& stored);
    static bool IsProtected(const std::string& stored);

private:
    // A token and its stored form under a key: the account's two tokens, the last kept first.
    struct Known {
        std::string token;
        std::string stored;
        std::array<std::uint8_t, 16> key{};
    };
    const std::string* KnownForm(const std::string& token);
    void Remember(const std::string& token, const std::string& stored);

    eng::SecureKeyStore& _keys;
    std::array<Known, 2> _known;
};

}  // namespace Gatewise
