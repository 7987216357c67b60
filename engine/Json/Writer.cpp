#include "engine/Json/Writer.h"

#include <cmath>

#include "engine/Json/Reader.h"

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

// Writes the quoted, escaped string at `out`, which has room for 6 bytes per input byte plus 2.
char* escapeInto(char* out, std::string_view value) {
    *out++ = '"';
    const char* run = value.data();
    const char* end = value.data() + value.size();
    for (const char* p = run; p != end; ++p) {
        const char code = kEscapes.code[static_cast<unsigned char>(*p)];
        if (code == 0) continue;
        std::memcpy(out, run, static_cast<std::size_t>(p - run));
        out += p - run;
        run = p + 1;
        *out++ = '\\';
        *out++ = code;
        if (code == 'u') {
            const auto c = static_cast<unsigned char>(*p);
            *out++ = '0';
            *out++ = '0';
            *out++ = kHex[c >> 4];
            *out++ = kHex[c & 0xF];
        }
    }
    std::memcpy(out, run, static_cast<std::size_t>(end - run));
    out += end - run;
    *out++ = '"';
    return out;
}

// Room needed for the escaped form: the worst case for short strings, the exact size for long ones (so a
// long string does not ask for six times its size).
std::size_t escapedRoom(std::string_view value) {
    if (value.size() <= 256) return value.size() * 6 + 2;
    std::size_t n = 2;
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
