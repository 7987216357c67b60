/*
 * Turns account tokens into prefixed, encrypted text for storage and back again, passing
 * unprefixed text through. Both directions feed a small memory of token and stored-form pairs.
 * Protecting looks there first, because a fresh random IV would otherwise give the same token a
 * different text each time. The key is asked of the key store at each use and is part of every
 * remembered pair.
 */
#include "Gatewise/ServerData/AccountTokenProtection.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Crypto/Aes128Cbc.h"
#include "engine/Crypto/Base64.h"
#include "engine/Files/SecureKeyStore.h"
#include "engine/Logging/Log.h"
#include "engine/Random/SecureRandom.h"

namespace Gatewise {

namespace {

std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

AccountTokenProtection::AccountTokenProtection(eng::SecureKeyStore& keys) : _keys(keys) {}

bool AccountTokenProtection::IsProtected(const std::string& stored) {
    return stored.rfind(Prefix, 0) == 0;
}

// An empty stored form marks an unused slot, and an entry made under another key does not match.
// The pointer aims into _known, so use it before the next Remember.
const std::string* AccountTokenProtection::KnownForm(const std::string& token) {
    for (const Known& known : _known)
        if (!known.stored.empty() && known.token == token && known.key == _keys.key()) return &known.stored;
    return nullptr;
}

void AccountTokenProtection::Remember(const std::string& token, const std::string& stored) {
    if (KnownForm(token) != nullptr) return;
    // The older entry falls out: after distinct tokens A, B and C, slot 0 holds C and slot 1 holds
    // B.
    _known[1] = std::move(_known[0]);
    _known[0] = Known{token, stored, _keys.key()};
}

std::string AccountTokenProtection::Protect(const std::string& token) {
    if (token.empty()) return token;
    if (const std::string* known = KnownForm(token)) return *known;
    std::array<std::uint8_t, eng::Aes128Cbc::IvSize> iv{};
    eng::SecureRandom::fill(iv);
    eng::CipherResult cipher = eng::Aes128Cbc::encrypt(_keys.key(), iv, bytesOf(token));
    if (!cipher) {
        // Never store the token in the clear instead.
        eng::logError(std::string("Unable to protect an account token: ") +
                      eng::cipherErrorText(cipher.error));
        return {};
    }
    // The IV must come first, since Unprotect splits the decoded bytes at IvSize.
    std::vector<std::uint8_t> stored(iv.begin(), iv.end());
    stored.insert(stored.end(), cipher.bytes.begin(), cipher.bytes.end());
    std::string form = Prefix + eng::Base64::encode(stored);
    Remember(token, form);
    return form;
}

std::string AccountTokenProtection::Unprotect(const std::string& stored) {
    if (!IsProtected(stored)) return stored;
    auto bytes = eng::Base64::decode(std::string_view(stored).substr(std::char_traits<char>::length(Prefix)));
    // Bytes no longer than the IV leave no cipher text to decrypt.
    if (!bytes || bytes->size() <= eng::Aes128Cbc::IvSize) {
        eng::logWarning("A stored account token does not read; it is dropped.");
        return {};
    }
    std::span<const std::uint8_t> all(*bytes);
    eng::CipherResult plain = eng::Aes128Cbc::decrypt(_keys.key(), all.first(eng::Aes128Cbc::IvSize),
                                                      all.subspan(eng::Aes128Cbc::IvSize));
    if (!plain) {
        eng::logWarning("A stored account token does not read; it is dropped.");
        return {};
    }
    std::string token(plain.bytes.begin(), plain.bytes.end());
    // An empty token is not remembered, as Protect returns before looking one up.
    if (!token.empty()) Remember(token, stored);
    return token;
}

}  // namespace Gatewise
