/*
 * Makes random version 4 ids and converts ids to and from hex text. Bytes are read and written in
 * the same order, so parsing the output of toString gives back an equal id.
 */
#include "engine/Crypto/Guid.h"

#include <span>

#include "engine/Text/HexDigits.h"

namespace eng {

Guid Guid::newGuid() {
    return newGuid(SecureRandom::source());
}

Guid Guid::newGuid(const ByteSource& source) {
    Bytes bytes{};
    source(std::span<std::uint8_t>(bytes));
    // Only the top bits are replaced: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8 becomes
    // 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

namespace {

bool isHyphenAt(std::size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

}  // namespace

std::optional<Guid> Guid::parse(std::string_view text) {
    // The length alone picks the form, so braces or surrounding spaces are refused.
    const bool dashed = text.size() == 36;
    if (!dashed && text.size() != 32) return std::nullopt;
    Bytes bytes{};
    std::size_t digit = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (dashed && isHyphenAt(i)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const int v = hexDigitValue(text[i]);
        if (v < 0) return std::nullopt;
        // The high digit comes first: "4f" stores 0x40, then ORs in 0x0F.
        bytes[digit / 2] = static_cast<std::uint8_t>(bytes[digit / 2] | (digit % 2 == 0 ? v << 4 : v));
        ++digit;
    }
    return Guid(bytes);
}

std::string Guid::toString(std::string_view format) const {
    static constexpr char kDigits[] = "0123456789abcdef";
    // Any format other than N or n gives the hyphenated form.
    const bool dashed = !(format == "N" || format == "n");
    std::string out;
    out.reserve(dashed ? 36 : 32);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (dashed && (i == 4 || i == 6 || i == 8 || i == 10)) out.push_back('-');
        out.push_back(kDigits[bytes_[i] >> 4]);
        out.push_back(kDigits[bytes_[i] & 0x0F]);
    }
    return out;
}

}  // namespace eng
