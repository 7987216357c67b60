#pragma once
// AES with a 128-bit key in CBC mode with PKCS#7 padding, both ways. Every failure (a key or IV of the
// wrong size, cipher text that is not whole blocks, bad padding) comes back as an error value; nothing
// throws. Stateless: safe from any thread.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

enum class CipherError {
    None = 0,
    KeySize,    // the key is not 16 bytes
    IvSize,     // the initialisation vector is not 16 bytes
    InputSize,  // cipher text empty or not a multiple of the block size
    Padding,    // the last block does not end in valid PKCS#7 padding (also the usual sign of a wrong key)
    Backend,    // the cipher library refused the operation
};

const char* cipherErrorText(CipherError error);

struct CipherResult {
    std::vector<std::uint8_t> bytes;
    CipherError error = CipherError::None;

    bool ok() const { return error == CipherError::None; }
    explicit operator bool() const { return ok(); }
};

class Aes128Cbc {
public:
    static constexpr std::size_t KeySize = 16;
    static constexpr std::size_t IvSize = 16;
    static constexpr std::size_t BlockSize = 16;

    // The cipher text of plain, padded to whole blocks (an empty input gives one block of padding).
    [[nodiscard]] static CipherResult encrypt(std::span<const std::uint8_t> key,
                                              std::span<const std::uint8_t> iv,
                                              std::span<const std::uint8_t> plain);
    // The plain bytes of cipher, padding removed.
    [[nodiscard]] static CipherResult decrypt(std::span<const std::uint8_t> key,
                                              std::span<const std::uint8_t> iv,
                                              std::span<const std::uint8_t> cipher);
};

}  // namespace eng
