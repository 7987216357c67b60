#include "Groundwell/DLC/DataCrypto.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace Quorrel::Groundwell::DLC::detail {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t invalid = 0xFF;
constexpr std::uint8_t space = 0xFE;
constexpr std::uint8_t pad = 0xFD;

constexpr std::array<std::uint8_t, 256> decodeTable = [] {
    std::array<std::uint8_t, 256> t{};
    t.fill(invalid);
    for (std::uint8_t i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = i;
    for (unsigned char c : {' ', '\t', '\r', '\n', '\f', '\v'}) t[c] = space;
    t['='] = pad;
    return t;
}();

// Decodes text of whole four-character groups without white space; false when anything is off.
bool decodeCompact(std::string_view text, std::vector<std::uint8_t>& out) {
    if (text.size() % 4 != 0) return false;
    out.clear();
    if (text.empty()) return true;
    std::size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    out.resize(text.size() / 4 * 3);
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    std::uint8_t* o = out.data();
    std::size_t whole = text.size() - (padding ? 4 : 0);
    for (std::size_t i = 0; i < whole; i += 4, o += 3) {
        std::uint8_t a = decodeTable[in[i]], b = decodeTable[in[i + 1]], c = decodeTable[in[i + 2]],
                     d = decodeTable[in[i + 3]];
        if ((a | b | c | d) & 0xC0) return false;
        std::uint32_t v = (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6) | d;
        o[0] = static_cast<std::uint8_t>(v >> 16);
        o[1] = static_cast<std::uint8_t>(v >> 8);
        o[2] = static_cast<std::uint8_t>(v);
    }
    if (padding) {
        std::size_t i = whole;
        std::uint8_t a = decodeTable[in[i]], b = decodeTable[in[i + 1]];
        std::uint8_t c = padding == 2 ? 0 : decodeTable[in[i + 2]];
        if ((a | b | c) & 0xC0) return false;
        std::uint32_t v = (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6);
        o[0] = static_cast<std::uint8_t>(v >> 16);
        if (padding == 1) o[1] = static_cast<std::uint8_t>(v >> 8);
        out.resize(out.size() - padding);
    }
    return true;
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

bool runCipher(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
               std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out) {
    if (key.size() != 16 || iv.size() != 16) return false;
    if (!encrypt && (in.empty() || in.size() % 16 != 0)) return false;
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return false;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return false;
    out.resize(in.size() + 16);
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1)
        return false;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &finalWritten) != 1) return false;
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return true;
}

}  // namespace

bool Base64Decode(std::string_view text, std::vector<std::uint8_t>& out) {
    if (decodeCompact(text, out)) return true;
    // The slow path only for texts with white space in them.
    std::string compact;
    compact.reserve(text.size());
    bool hadSpace = false;
    for (char c : text) {
        if (decodeTable[static_cast<unsigned char>(c)] == space) {
            hadSpace = true;
            continue;
        }
        compact += c;
    }
    return hadSpace && decodeCompact(compact, out);
}

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += alphabet[v & 63];
    }
    if (std::size_t rest = bytes.size() - i) {
        std::uint32_t v = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) v |= std::uint32_t{bytes[i + 1]} << 8;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += rest == 2 ? alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool Aes128CbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                      std::span<const std::uint8_t> cipher, std::vector<std::uint8_t>& out) {
    return runCipher(false, key, iv, cipher, out);
}

bool Aes128CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                      std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& out) {
    return runCipher(true, key, iv, plain, out);
}

std::string Md5Hex(std::span<const std::uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char hex[] = "0123456789abcdef";
    std::string out(length * 2, '0');
    for (unsigned int i = 0; i < length; ++i) {
        out[2 * i] = hex[digest[i] >> 4];
        out[2 * i + 1] = hex[digest[i] & 0x0F];
    }
    return out;
}

}  // namespace Quorrel::Groundwell::DLC::detail
