#include "engine/Json/Writer.h"

#include <bit>
#include <cmath>

#include "engine/Json/Reader.h"
#include "engine/Json/StringScan.h"

namespace eng::json {

static_assert(Writer::kMaxDepth == Reader::kMaxDepth, "the writer must refuse what the reader refuses");

namespace {

// After the shortest round-trip digits, make sure the text reads as a floating-point number.
char* ensureDecimalPlace(char* begin, char* end) {
    for (const char* p = begin; p != end; ++p) {
        if (*p == '.' || *p == 'e' || *p == 'E') return end;
    }
    *end++ = '.';
    *end++ = '0';
    return end;
}

template <class F>
char* formatFloating(char* out, F value) {  // needs 40 bytes
    if (!std::isfinite(value)) {
        std::memcpy(out, "0.0", 3);
        return out + 3;
    }
    char* end = std::to_chars(out, out + 38, value).ptr;
    return ensureDecimalPlace(out, end);
}

const char kHex[] = "0123456789abcdef";

// For each byte: 0 when it stands for itself in a JSON string, else the letter of its short escape,
// or 'u' for \u00XX.
struct EscapeTable {
    char code[256] = {};
    constexpr EscapeTable() {
        for (int c = 0; c < 0x20; ++c) code[c] = 'u';
        code[static_cast<unsigned char>('"')] = '"';
        code[static_cast<unsigned char>('\\')] = '\\';
        code[static_cast<unsigned char>('\n')] = 'n';
        code[static_cast<unsigned char>('\r')] = 'r';
        code[static_cast<unsigned char>('\t')] = 't';
        code[static_cast<unsigned char>('\b')] = 'b';
        code[static_cast<unsigned char>('\f')] = 'f';
    }
};
constexpr EscapeTable kEscapes;

// Writes the escape of the stop byte `c` at `out`.
char* escapeByte(char* out, char c) {
    const char code = kEscapes.code[static_cast<unsigned char>(c)];
    *out++ = '\\';
    *out++ = code;
    if (code == 'u') {
        const auto u = static_cast<unsigned char>(c);
        *out++ = '0';
        *out++ = '0';
        *out++ = kHex[u >> 4];
        *out++ = kHex[u & 0xF];
    }
    return out;
}

// Writes the quoted, escaped string at `out`, which has room for escapedRoom(value) bytes. Sixteen
// bytes are handled at a time: a block is stored whole and only its plain part counted. The room
// always holds the rest of the escaped text plus sixteen bytes, so such a store stays inside it, and a
// last short piece is copied first and then tested where it landed.
char* escapeInto(char* out, std::string_view value) {
    *out++ = '"';
    const char* p = value.data();
    const char* const end = value.data() + value.size();
#if defined(__SSE2__)
    while (p != end) {
        const auto left = static_cast<std::size_t>(end - p);
        unsigned mask = 0;
        if (left >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
            mask = detail::stopMask(bytes);
            if (mask == 0) {
                out += 16;
                p += 16;
                continue;
            }
        } else {
            std::memcpy(out, p, left);
            mask =
                detail::stopMask(_mm_loadu_si128(reinterpret_cast<const __m128i*>(out))) & ((1u << left) - 1);
            if (mask == 0) {
                out += left;
                break;
            }
        }
        const int plain = std::countr_zero(mask);
        out = escapeByte(out + plain, p[plain]);
        p += plain + 1;
    }
#else
    for (; p != end; ++p) {
        if (detail::isStringStop(*p)) {
            out = escapeByte(out, *p);
        } else {
            *out++ = *p;
        }
    }
#endif
    *out++ = '"';
    return out;
}

// Room needed for the escaped form and the block slack escapeInto needs: the worst case for short
// strings, the exact size for long ones (so a long string does not ask for six times its size).
std::size_t escapedRoom(std::string_view value) {
    if (value.size() <= 256) return value.size() * 6 + 2 + 16;
    std::size_t n = 2 + 16;
    for (const char c : value) {
        const char code = kEscapes.code[static_cast<unsigned char>(c)];
        n += code == 0 ? 1 : code == 'u' ? 6 : 2;
    }
    return n;
}

}  // namespace

Writer::Writer(Form form, const WriteOptions& options)
    : form_(form), pretty_(options.pretty), indent_(options.indent < 0 ? 0 : options.indent) {}

void Writer::grow(std::size_t atLeast) {
    std::size_t next = buffer_.size() < 256 ? 256 : buffer_.size() * 2;
    while (next < atLeast) next *= 2;
    buffer_.resize(next);
}

std::string Writer::error() const {
    if (!tooDeep_) return {};
    return "The maximum nesting depth of " + std::to_string(kMaxDepth) + " has been exceeded";
}

std::string Writer::take() {
    buffer_.resize(size_);
    // A buffer reserved for a much longer text is not handed on with all that room.
    if (buffer_.capacity() > 4096 && buffer_.capacity() / 2 > size_) buffer_.shrink_to_fit();
    size_ = 0;
    std::string out = std::move(buffer_);
    buffer_.clear();
    return out;
}

void Writer::appendFloat(std::string& out, float value) {
    char buffer[40];
    out.append(buffer, formatFloating(buffer, value));
}

void Writer::appendDouble(std::string& out, double value) {
    char buffer[40];
    out.append(buffer, formatFloating(buffer, value));
}

void Writer::appendEscaped(std::string& out, std::string_view value) {
    const std::size_t at = out.size();
    out.resize(at + escapedRoom(value));
    char* end = escapeInto(out.data() + at, value);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

void Writer::newline() {
    const std::size_t spaces = static_cast<std::size_t>(depth_) * static_cast<std::size_t>(indent_);
    char* p = room(spaces + 1);
    *p = '\n';
    std::memset(p + 1, ' ', spaces);
    size_ += spaces + 1;
}

void Writer::writeKey(std::string_view name) {
    beforeValue();
    char* p = escapeInto(room(escapedRoom(name) + 2), name);
    *p++ = ':';
    if (pretty_) *p++ = ' ';
    size_ = static_cast<std::size_t>(p - buffer_.data());
    afterKey_ = true;
}

void Writer::writeDouble(double value) {
    beforeValue();
    size_ = static_cast<std::size_t>(formatFloating(room(40), value) - buffer_.data());
    needComma_ = true;
}

void Writer::writeFloat(float value) {
    beforeValue();
    size_ = static_cast<std::size_t>(formatFloating(room(40), value) - buffer_.data());
    needComma_ = true;
}

void Writer::writeString(std::string_view value) {
    beforeValue();
    size_ = static_cast<std::size_t>(escapeInto(room(escapedRoom(value)), value) - buffer_.data());
    needComma_ = true;
}

void Writer::writeRaw(std::string_view json) {
    beforeValue();
    std::memcpy(room(json.size()), json.data(), json.size());
    size_ += json.size();
    needComma_ = true;
}

}  // namespace eng::json
