#pragma once
// Streaming JSON text writer. Commas are placed by the writer: call writeKey before each member value,
// and the value (or a begin/end pair) after it. Numbers: integers exact to 64 bits; float and double in
// the shortest text that reads back to the same value at their own precision, with at least one decimal
// place ("1.0", "0.1", "1e+20"); NaN and infinities are written as 0.0. Strings pass UTF-8 through and
// escape quotes, backslashes and control characters.
// Containers nested deeper than the reader takes (kMaxDepth) make the writer fail: the text is still
// made, but failed() tells it cannot be read back, so callers must not store it.
// Owns its text buffer; single-threaded.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/Json/Form.h"
#include "engine/Json/WriteOptions.h"

namespace eng::json {

class Writer {
public:
    // The same limit as Reader::kMaxDepth: text the reader would refuse is never good to write.
    static constexpr int kMaxDepth = 512;

    explicit Writer(Form form = Form::Json, const WriteOptions& options = {});

    Form form() const { return form_; }
    // Container nesting at this point (0 at the top).
    int depth() const { return depth_; }
    // A container was opened deeper than kMaxDepth.
    bool failed() const { return tooDeep_; }
    // Why the writer failed; empty when it did not.
    std::string error() const;

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // A member name; escaped here.
    void writeKey(std::string_view name);
    // A member name already escaped and quoted, e.g. "\"Items\"" (the member tables keep them so).
    void writeQuotedKey(std::string_view quoted) {
        beforeValue();
        char* p = room(quoted.size() + 2);
        std::memcpy(p, quoted.data(), quoted.size());
        p += quoted.size();
        if (pretty_) {
            *p++ = ':';
            *p++ = ' ';
        } else {
            *p++ = ':';
        }
        size_ = static_cast<std::size_t>(p - buffer_.data());
        afterKey_ = true;
    }

    void writeNull() { literal("null", 4); }
    void writeBool(bool value) {
        if (value) {
            literal("true", 4);
        } else {
            literal("false", 5);
        }
    }
    void writeInt(std::int64_t value) {
        beforeValue();
        char* p = room(24);
        size_ = static_cast<std::size_t>(std::to_chars(p, p + 24, value).ptr - buffer_.data());
        needComma_ = true;
    }
    void writeUInt(std::uint64_t value) {
        beforeValue();
        char* p = room(24);
        size_ = static_cast<std::size_t>(std::to_chars(p, p + 24, value).ptr - buffer_.data());
        needComma_ = true;
    }
    void writeDouble(double value);
    void writeFloat(float value);
    void writeString(std::string_view value);
    // A complete JSON value inserted as given (not checked).
    void writeRaw(std::string_view json);

    std::string_view str() const { return std::string_view(buffer_.data(), size_); }
    std::string take();
    // Room for `bytes` of text, taken as asked (growth on the way doubles).
    void reserve(std::size_t bytes) {
        if (bytes > buffer_.size()) buffer_.resize(bytes);
    }

    // Text forms shared with the tree's writer; also used for messages.
    static void appendFloat(std::string& out, float value);
    static void appendDouble(std::string& out, double value);
    static void appendEscaped(std::string& out, std::string_view value);  // with the quotes

private:
    // The buffer is kept larger than the text; size_ is the text's length.
    char* room(std::size_t bytes) {
        if (size_ + bytes > buffer_.size()) grow(size_ + bytes);
        return buffer_.data() + size_;
    }
    void grow(std::size_t atLeast);
    void put(char c) {
        *room(1) = c;
        ++size_;
    }
    void beforeValue() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (needComma_) put(',');
        if (pretty_ && depth_ > 0) newline();
    }
    void literal(const char* text, std::size_t n) {
        beforeValue();
        std::memcpy(room(n), text, n);
        size_ += n;
        needComma_ = true;
    }
    void open(char c) {
        beforeValue();
        put(c);
        if (++depth_ > kMaxDepth) tooDeep_ = true;
        needComma_ = false;
    }
    void close(char c) {
        --depth_;
        if (pretty_ && needComma_) newline();
        put(c);
        needComma_ = true;
    }
    void newline();

    std::string buffer_;
    std::size_t size_ = 0;
    Form form_;
    bool pretty_;
    int indent_;
    int depth_ = 0;
    bool needComma_ = false;  // a value was written at this level, so the next one needs a comma
    bool afterKey_ = false;   // a key was written; its value follows without a separator
    bool tooDeep_ = false;
};

}  // namespace eng::json
