#include "engine/Json/Writer.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace eng::json {

namespace {

// After the shortest round-trip digits, make sure the text reads as a floating-point number.
void ensureDecimalPlace(std::string& out, const char* begin, const char* end) {
    bool marked = false;
    for (const char* p = begin; p != end; ++p) {
        if (*p == '.' || *p == 'e' || *p == 'E') {
            marked = true;
            break;
        }
    }
    out.append(begin, end);
    if (!marked) out.append(".0", 2);
}

const char kHex[] = "0123456789abcdef";

}  // namespace

Writer::Writer(Form form, const WriteOptions& options)
    : form_(form), pretty_(options.pretty), indent_(options.indent < 0 ? 0 : options.indent) {}

void Writer::appendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out.append("0.0", 3);
        return;
    }
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    ensureDecimalPlace(out, buffer, result.ptr);
}

void Writer::appendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out.append("0.0", 3);
        return;
    }
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    ensureDecimalPlace(out, buffer, result.ptr);
}

void Writer::appendEscaped(std::string& out, std::string_view value) {
    out.push_back('"');
    const char* run = value.data();
    const char* end = value.data() + value.size();
    for (const char* p = run; p != end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(run, p);
        run = p + 1;
        switch (c) {
            case '"':
                out.append("\\\"", 2);
                break;
            case '\\':
                out.append("\\\\", 2);
                break;
            case '\n':
                out.append("\\n", 2);
                break;
            case '\r':
                out.append("\\r", 2);
                break;
            case '\t':
                out.append("\\t", 2);
                break;
            case '\b':
                out.append("\\b", 2);
                break;
            case '\f':
                out.append("\\f", 2);
                break;
            default: {
                const char escaped[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                out.append(escaped, 6);
            }
        }
    }
    out.append(run, end);
    out.push_back('"');
}

void Writer::newline() {
    out_.push_back('\n');
    out_.append(static_cast<std::size_t>(depth_) * static_cast<std::size_t>(indent_), ' ');
}

void Writer::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (needComma_) out_.push_back(',');
    if (pretty_ && depth_ > 0) newline();
}

void Writer::beginObject() {
    beforeValue();
    out_.push_back('{');
    ++depth_;
    needComma_ = false;
}

void Writer::endObject() {
    --depth_;
    if (pretty_ && needComma_) newline();
    out_.push_back('}');
    needComma_ = true;
}

void Writer::beginArray() {
    beforeValue();
    out_.push_back('[');
    ++depth_;
    needComma_ = false;
}

void Writer::endArray() {
    --depth_;
    if (pretty_ && needComma_) newline();
    out_.push_back(']');
    needComma_ = true;
}

void Writer::writeKey(std::string_view name) {
    beforeValue();
    appendEscaped(out_, name);
    if (pretty_) {
        out_.append(": ", 2);
    } else {
        out_.push_back(':');
    }
    afterKey_ = true;
}

void Writer::writeQuotedKey(std::string_view quoted) {
    beforeValue();
    out_.append(quoted);
    if (pretty_) {
        out_.append(": ", 2);
    } else {
        out_.push_back(':');
    }
    afterKey_ = true;
}

void Writer::writeNull() {
    beforeValue();
    out_.append("null", 4);
    needComma_ = true;
}

void Writer::writeBool(bool value) {
    beforeValue();
    if (value) {
        out_.append("true", 4);
    } else {
        out_.append("false", 5);
    }
    needComma_ = true;
}

void Writer::writeInt(std::int64_t value) {
    beforeValue();
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
    needComma_ = true;
}

void Writer::writeUInt(std::uint64_t value) {
    beforeValue();
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
    needComma_ = true;
}

void Writer::writeDouble(double value) {
    beforeValue();
    appendDouble(out_, value);
    needComma_ = true;
}

void Writer::writeFloat(float value) {
    beforeValue();
    appendFloat(out_, value);
    needComma_ = true;
}

void Writer::writeString(std::string_view value) {
    beforeValue();
    appendEscaped(out_, value);
    needComma_ = true;
}

void Writer::writeRaw(std::string_view json) {
    beforeValue();
    out_.append(json);
    needComma_ = true;
}

}  // namespace eng::json
