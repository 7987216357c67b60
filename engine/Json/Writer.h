#pragma once
// Streaming JSON text writer. Commas are placed by the writer: call writeKey before each member value,
// and the value (or a begin/end pair) after it. Numbers: integers exact to 64 bits; float and double in
// the shortest text that reads back to the same value at their own precision, with at least one decimal
// place ("1.0", "0.1", "1e+20"); NaN and infinities are written as 0.0. Strings pass UTF-8 through and
// escape quotes, backslashes and control characters.
// Owns its text buffer; single-threaded.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Json/Form.h"
#include "engine/Json/WriteOptions.h"

namespace eng::json {

class Writer {
public:
    explicit Writer(Form form = Form::Json, const WriteOptions& options = {});

    Form form() const { return form_; }
    // Container nesting at this point (0 at the top).
    int depth() const { return depth_; }

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    // A member name; escaped here.
    void writeKey(std::string_view name);
    // A member name already escaped and quoted, e.g. "\"Items\"" (the member tables keep them so).
    void writeQuotedKey(std::string_view quoted);

    void writeNull();
    void writeBool(bool value);
    void writeInt(std::int64_t value);
    void writeUInt(std::uint64_t value);
    void writeDouble(double value);
    void writeFloat(float value);
    void writeString(std::string_view value);
    // A complete JSON value inserted as given (not checked).
    void writeRaw(std::string_view json);

    const std::string& str() const { return out_; }
    std::string take() { return std::move(out_); }
    void reserve(std::size_t bytes) { out_.reserve(bytes); }

    // Text forms shared with the tree's writer; also used for messages.
    static void appendFloat(std::string& out, float value);
    static void appendDouble(std::string& out, double value);
    static void appendEscaped(std::string& out, std::string_view value);  // with the quotes

private:
    void beforeValue();
    void newline();

    std::string out_;
    Form form_;
    bool pretty_;
    int indent_;
    int depth_ = 0;
    bool needComma_ = false;  // a value was written at this level, so the next one needs a comma
    bool afterKey_ = false;   // a key was written; its value follows without a separator
};

}  // namespace eng::json
