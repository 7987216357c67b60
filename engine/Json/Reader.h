#pragma once
// Pull reader over JSON text, the base of both binders and of the tree parser. It walks the text once,
// without building a tree; binders ask it for the next token, object member or array element, and tell
// it when a value does not fit. It keeps the first error with its path, line and position, and applies
// the error callback of ReadOptions (see recover).
// The text and the options are referenced, not copied: both must outlive the reader. Single-threaded.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json/Form.h"
#include "engine/Json/ReadError.h"
#include "engine/Json/ReadOptions.h"
#include "engine/Json/ReadResult.h"

namespace eng::json {

class Reader {
public:
    enum class Token : std::uint8_t {
        End,  // no more text
        BeginObject,
        EndObject,
        BeginArray,
        EndArray,
        String,
        Number,
        True,
        False,
        Null,
        Invalid,  // a character no value starts with
    };

    // A place to come back to: used to skip a value whose reading failed.
    struct Mark {
        std::size_t pos = 0;
        int depth = 0;
    };

    // A number as written. `magnitude` holds the absolute value of an integer (when `integer` and not
    // `overflow`); `text` is the whole number for floating-point conversion.
    struct Number {
        std::string_view text;
        std::uint64_t magnitude = 0;
        bool negative = false;
        bool integer = true;
        bool overflow = false;
    };

    // Objects and arrays nested deeper than this are refused, so hostile text cannot exhaust the stack.
    static constexpr int kMaxDepth = 512;

    explicit Reader(std::string_view text, Form form = Form::Json, const ReadOptions& options = defaults());

    Form form() const { return form_; }
    const ReadOptions& options() const { return *options_; }

    // Skips white space and tells what comes next; consumes nothing.
    Token peek() {
        skipWhiteSpace();
        return p_ == end_ ? Token::End : kTokenOf[static_cast<unsigned char>(*p_)];
    }
    std::size_t offset() const { return static_cast<std::size_t>(p_ - begin_); }
    // The text being read, as given.
    std::string_view text() const { return text_; }
    Mark mark() const { return Mark{offset(), depth_}; }
    void rewind(Mark mark);

    // Objects: beginObject consumes '{' (peek gave BeginObject). nextKey gives each member's name and
    // consumes the ':' after it; it returns false after consuming '}' or on an error (see failed()).
    bool beginObject();
    bool nextKey(std::string_view& outKey);
    // nextKey for a reader that knows the key most likely next: `probe` is that key quoted with the
    // colon after it ("\"name\":"), held in a buffer zero-padded to a whole number of 16 bytes, and
    // `probeSize` its length without the padding. When the text holds exactly those bytes, they are
    // taken at once and `matched` is set; otherwise the key is read as nextKey reads it.
    bool nextKey(std::string_view& outKey, const char* probe, std::size_t probeSize, bool& matched);
    std::size_t lastKeyOffset() const { return keyOffset_; }
    // Arrays: beginArray consumes '['; nextElement returns true when an element follows, false after
    // consuming ']' or on an error.
    bool beginArray();
    bool nextElement();
    // The number of elements of the array whose '[' was just consumed, by a quick scan that checks
    // nothing (the read that follows does): room for them can be made at once. 0 when the scan meets
    // anything it cannot follow.
    std::size_t countElements() const;

    // Scalars, each after peek gave the matching token. A string view stays valid until the next string
    // read (keys and values keep separate buffers, so a key survives its value's read).
    bool readNull();
    bool readBool(bool& out);
    bool readNumber(Number& out);
    bool readString(std::string_view& out) { return parseString(valueScratch_, out); }
    // Skips one whole value, checking its syntax.
    bool skipValue();
    // After the top value: only white space may follow.
    bool expectEnd();

    // Errors. Each returns false so binders can `return r.mismatch(...)`.
    // The value at `valueOffset` does not fit `typeName`: picks the object, array or conversion text by
    // what is there (or an end or syntax error when no value is there).
    bool mismatch(std::size_t valueOffset, std::string_view typeName);
    // The value at `valueOffset` is of the right kind but cannot become `typeName` (range, unknown name).
    bool conversionError(std::size_t valueOffset, std::string_view typeName);
    // A syntax-class error at the current place.
    bool syntaxError(std::string_view what);

    bool failed() const { return error_.has_value(); }
    const std::optional<ReadError>& error() const { return error_; }
    // After a member or element failed to read: offers the error to the callback. When it handles the
    // error, the reader goes back to `valueStart`, skips that value and returns true (go on reading).
    // Otherwise, and always for syntax-class errors, the read stops: returns false. A failure that set no
    // error (a converter that just returned false) becomes a conversion error here.
    bool recover(Mark valueStart);
    // The outcome so far; moves the error out.
    ReadResult takeResult();

    static const ReadOptions& defaults();

private:
    // The token each first character starts.
    static constexpr std::array<Token, 256> kTokenOf = [] {
        std::array<Token, 256> table{};
        table.fill(Token::Invalid);
        for (char c = '0'; c <= '9'; ++c) table[static_cast<unsigned char>(c)] = Token::Number;
        table['-'] = Token::Number;
        table['{'] = Token::BeginObject;
        table['}'] = Token::EndObject;
        table['['] = Token::BeginArray;
        table[']'] = Token::EndArray;
        table['"'] = Token::String;
        table['t'] = Token::True;
        table['f'] = Token::False;
        table['n'] = Token::Null;
        return table;
    }();

    void skipWhiteSpace() {
        // Compact text has none: one test settles most calls.
        while (p_ != end_ && static_cast<unsigned char>(*p_) <= ' ' &&
               (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) {
            ++p_;
        }
    }
    bool unexpectedEnd();
    bool fail(ErrorKind kind, std::size_t offset, std::string base);
    bool parseString(std::string& scratch, std::string_view& out);
    // The rest of a string from the first byte the fast path stopped at (an escape, an error).
    bool parseEscaped(const char* start, std::string& scratch, std::string_view& out);
    bool literal(std::string_view word);
    std::string describeValueAt(std::size_t offset) const;
    std::size_t skipWhiteSpaceFrom(std::size_t offset) const;
    std::string pathAt(std::size_t offset) const;

    std::string_view text_;
    const char* begin_;
    const char* p_;
    const char* end_;
    Form form_;
    const ReadOptions* options_;
    int depth_ = 0;
    bool afterOpen_ = false;  // just consumed '{' or '[': no comma before the first member
    bool fatal_ = false;
    std::size_t keyOffset_ = 0;
    std::optional<ReadError> error_;
    std::string keyScratch_;
    std::string valueScratch_;
};

}  // namespace eng::json
