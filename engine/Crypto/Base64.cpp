#include "engine/Crypto/Base64.h"

#include <array>

#include "engine/Crypto/Bytes.h"

namespace eng {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// One table per position in a group of four: each holds the character's six bits already shifted to
// their place in the 24-bit group, or a value with bit 24 set for a character outside the alphabet.
// OR-ing four lookups gives the group and its validity in one test.
constexpr std::uint32_t kInvalid = 0x01000000u;

struct DecodeTables {
    std::array<std::uint32_t, 256> t[4];
};

constexpr DecodeTables makeTables() {
    DecodeTables tables{};
    for (auto& table : tables.t) table.fill(kInvalid);
    for (std::uint32_t v = 0; v < 64; ++v) {
        const auto c = static_cast<unsigned char>(kAlphabet[v]);
        tables.t[0][c] = v << 18;
        tables.t[1][c] = v << 12;
        tables.t[2][c] = v << 6;
        tables.t[3][c] = v;
    }
    return tables;
}

constexpr DecodeTables kTables = makeTables();

bool isWhitespace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64::encode(std::span<const std::uint8_t> bytes) {
    std::string out(encodedSize(bytes.size()), '=');
    char* dst = out.data();
    const std::uint8_t* src = bytes.data();
    std::size_t n = bytes.size();
    for (; n >= 3; n -= 3, src += 3, dst += 4) {
        const std::uint32_t v = (std::uint32_t{src[0]} << 16) | (std::uint32_t{src[1]} << 8) | src[2];
        dst[0] = kAlphabet[v >> 18];
        dst[1] = kAlphabet[(v >> 12) & 63];
        dst[2] = kAlphabet[(v >> 6) & 63];
        dst[3] = kAlphabet[v & 63];
    }
    if (n == 1) {
        const std::uint32_t v = std::uint32_t{src[0]} << 16;
        dst[0] = kAlphabet[v >> 18];
        dst[1] = kAlphabet[(v >> 12) & 63];
    } else if (n == 2) {
        const std::uint32_t v = (std::uint32_t{src[0]} << 16) | (std::uint32_t{src[1]} << 8);
        dst[0] = kAlphabet[v >> 18];
        dst[1] = kAlphabet[(v >> 12) & 63];
        dst[2] = kAlphabet[(v >> 6) & 63];
    }
    return out;
}

std::string Base64::encode(std::string_view text) {
    return encode(asBytes(text));
}

bool Base64::decodeInto(std::string_view text, std::vector<std::uint8_t>& out) {
    out.clear();
    if (text.size() % 4 != 0) return false;
    if (text.empty()) return true;

    // Only the last group may hold padding: "xx==" or "xxx=".
    std::size_t pad = 0;
    if (text[text.size() - 1] == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t groups = text.size() / 4;
    out.resize(groups * 3 - pad);

    const auto* src = reinterpret_cast<const unsigned char*>(text.data());
    std::uint8_t* dst = out.data();
    const auto& t = kTables.t;
    std::uint32_t bad = 0;
    // Every full group but the last; invalid characters are gathered and tested once at the end, which
    // keeps the loop free of branches.
    for (std::size_t g = 0; g + 1 < groups; ++g, src += 4, dst += 3) {
        const std::uint32_t v = t[0][src[0]] | t[1][src[1]] | t[2][src[2]] | t[3][src[3]];
        bad |= v;
        dst[0] = static_cast<std::uint8_t>(v >> 16);
        dst[1] = static_cast<std::uint8_t>(v >> 8);
        dst[2] = static_cast<std::uint8_t>(v);
    }
    // The last group, with its padding taken as zero bits.
    std::uint32_t v = t[0][src[0]] | t[1][src[1]];
    if (pad < 2) v |= t[2][src[2]];
    if (pad < 1) v |= t[3][src[3]];
    bad |= v;
    if (bad & kInvalid) {
        out.clear();
        return false;
    }
    dst[0] = static_cast<std::uint8_t>(v >> 16);
    if (pad < 2) dst[1] = static_cast<std::uint8_t>(v >> 8);
    if (pad < 1) dst[2] = static_cast<std::uint8_t>(v);
    return true;
}

std::optional<std::vector<std::uint8_t>> Base64::decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    if (!decodeInto(text, out)) return std::nullopt;
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::decodeIgnoringWhitespace(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!isWhitespace(c)) compact.push_back(c);
    return decode(compact);
}

}  // namespace eng
