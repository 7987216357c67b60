/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. Both directions share one
 * routine, which checks the sizes, feeds the input in slices, lets the final call add or check the
 * padding, and trims the output to what was written. Each failure is returned as an error value
 * with no bytes.
 */
#include "engine/Crypto/Aes128Cbc.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace eng {

const char* cipherErrorText(CipherError error) {
    switch (error) {
        case CipherError::None:
            return "no error";
        case CipherError::KeySize:
            return "the key must be 16 bytes";
        case CipherError::IvSize:
            return "the initialisation vector must be 16 bytes";
        case CipherError::InputSize:
            return "the cipher text must be a non-empty multiple of 16 bytes";
        case CipherError::Padding:
            return "the padding is invalid";
        case CipherError::Backend:
            return "the cipher library failed";
    }
    return "unknown cipher error";
}

namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// Builds a fresh result, so output already written before a failure is not handed back.
CipherResult fail(CipherError error) {
    CipherResult result;
    result.error = error;
    return result;
}

// EVP counts lengths in int; feed larger inputs in slices so nothing is truncated.
constexpr std::size_t kSlice = std::size_t{1} << 30;

CipherResult run(bool encrypting, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                 std::span<const std::uint8_t> input) {
    if (key.size() != Aes128Cbc::KeySize) return fail(CipherError::KeySize);
    if (iv.size() != Aes128Cbc::IvSize) return fail(CipherError::IvSize);
    // Only decryption limits the input length, since encryption pads any length. This check is
    // also what lets a failed final call be reported as a padding error.
    if (!encrypting && (input.empty() || input.size() % Aes128Cbc::BlockSize != 0)) {
        return fail(CipherError::InputSize);
    }

    Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return fail(CipherError::Backend);
    const int enc = encrypting ? 1 : 0;
    if (EVP_CipherInit_ex2(ctx.get(), EVP_aes_128_cbc(), key.data(), iv.data(), enc, nullptr) != 1) {
        return fail(CipherError::Backend);
    }
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);

    CipherResult result;
    // Room for a full extra block of padding: 20 plain bytes get a 36-byte buffer, of which 32 are
    // used, while 16 plain bytes fill all 32.
    result.bytes.resize(input.size() + Aes128Cbc::BlockSize);
    std::size_t written = 0;
    for (std::size_t at = 0; at < input.size(); at += kSlice) {
        // The context carries the chaining state from slice to slice, so the split does not change
        // the result. Empty input skips the loop, and the final call alone produces the padding
        // block.
        const std::size_t n = std::min(kSlice, input.size() - at);
        int outLen = 0;
        if (EVP_CipherUpdate(ctx.get(), result.bytes.data() + written, &outLen, input.data() + at,
                             static_cast<int>(n)) != 1) {
            return fail(CipherError::Backend);
        }
        // Can differ from n, because EVP holds back an incomplete block, and when decrypting also
        // the last whole one, until the final call.
        written += static_cast<std::size_t>(outLen);
    }
    int finalLen = 0;
    if (EVP_CipherFinal_ex(ctx.get(), result.bytes.data() + written, &finalLen) != 1) {
        // The input size was checked above, so a refused final block on the way back is the padding.
        return fail(encrypting ? CipherError::Backend : CipherError::Padding);
    }
    written += static_cast<std::size_t>(finalLen);
    result.bytes.resize(written);
    return result;
}

}  // namespace

CipherResult Aes128Cbc::encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                std::span<const std::uint8_t> plain) {
    return run(true, key, iv, plain);
}

CipherResult Aes128Cbc::decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                std::span<const std::uint8_t> cipher) {
    return run(false, key, iv, cipher);
}

}  // namespace eng
