/*
 * Makes a keyed SHA-256 tag with OpenSSL's one-call HMAC and writes it as hexadecimal text, and
 * compares two such texts without stopping at the first difference.
 */
#include "engine/Crypto/HmacSha256.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace eng {

std::string HmacSha256::hex(std::string_view key, std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length) == nullptr) {
        throw std::runtime_error("HMAC-SHA-256 is not available from the crypto library");
    }
    static constexpr char kHmacDigits[] = "0123456789abcdef";
    std::string out(length * 2, '0');
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first, so 0xA7 becomes "a7".
        out[2 * i] = kHmacDigits[digest[i] >> 4];
        out[2 * i + 1] = kHmacDigits[digest[i] & 0x0F];
    }
    return out;
}

bool HmacSha256::sameDigest(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    // OR only ever adds bits, so a mismatch at index 0 is still remembered at the end while the
    // loop runs its full length.
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace eng
