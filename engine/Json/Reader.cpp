/*
 * Pulls JSON values one at a time out of a text held by the caller. A caller peeks, opens a
 * container, then loops on nextKey or nextElement until false, which means closed or failed. The
 * shared state is the position p_, the depth and afterOpen_, which says that no comma is due yet.
 * Errors end in fail, which keeps the first one and adds path, line and position. Syntax-class
 * errors are final, while recover can go back over a value that did not fit, skip it and let the
 * read go on.
 */
#include "engine/Json/Reader.h"

#include "engine/Text/Unicode.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Json/StringScan.h"
#include "engine/Json/Writer.h"

namespace eng::json {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The value of a hex digit in either case, so 'b' gives 11, or -1, which the caller must test for
// before using the result.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A character for a message: printable ASCII as itself, anything else as a code.
std::string shown(char c) {
    // Unsigned, since char may be signed: a byte such as 0xC3 would otherwise be negative and
    // index hex out of range.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F) return std::string(1, c);
    static const char hex[] = "0123456789ABCDEF";
    return std::string("0x") + hex[u >> 4] + hex[u & 0xF];
}

// A syntax error naming the character met. Kept out of line and cold, so the readers' hot paths
// carry no message building.
[[gnu::cold, gnu::noinline]] bool failAt(Reader& reader, std::string_view what, char c) {
    std::string message(what);
    message += shown(c);
    return reader.syntaxError(message);
}

}  // namespace

const ReadOptions& Reader::defaults() {
    // One static object, because the constructor keeps only the address of its options.
    static const ReadOptions options;
    return options;
}

// Neither the text nor the options are copied. Both must outlive the reader, and the text must
// also outlive the views handed out from it.
Reader::Reader(std::string_view text, Form form, const ReadOptions& options)
    : text_(text),
      begin_(text.data()),
      p_(text.data()),
      end_(text.data() + text.size()),
      form_(form),
      options_(&options) {}

// Goes back to where a value was about to start. The comma or colon before it is already consumed
// there, so afterOpen_ is false; error_ and fatal_ are left alone.
void Reader::rewind(Mark mark) {
    p_ = begin_ + mark.pos;
    depth_ = mark.depth;
    afterOpen_ = false;
}

// Expects p_ on the opening brace, which it steps over unchecked. The depth is tested before
// anything moves, so the error points at the brace.
bool Reader::beginObject() {
    if (depth_ >= kMaxDepth) return syntaxError("The maximum nesting depth of 512 has been exceeded");
    ++p_;
    ++depth_;
    // Tells nextKey that the first key comes without a comma before it.
    afterOpen_ = true;
    return true;
}

bool Reader::beginArray() {
    if (depth_ >= kMaxDepth) return syntaxError("The maximum nesting depth of 512 has been exceeded");
    ++p_;
    ++depth_;
    afterOpen_ = true;
    return true;
}

// Steps to the next member and leaves p_ just after its colon. False means either that the closing
// brace was consumed or that the read failed; failed() tells the two apart. outKey points into the
// text, or into keyScratch_ when the key has escapes, where the next escaped key, even one in a
// nested object, overwrites it.
bool Reader::nextKey(std::string_view& outKey) {
    if (failed()) return false;
    skipWhiteSpace();
    if (p_ == end_) return unexpectedEnd();
    if (*p_ == '}') {
        ++p_;
        --depth_;
        afterOpen_ = false;
        return false;
    }
    if (afterOpen_) {
        afterOpen_ = false;
    } else if (*p_ == ',') {
        ++p_;
        skipWhiteSpace();
        if (p_ == end_) return unexpectedEnd();
    } else {
        return failAt(*this, "After parsing a value an unexpected character was encountered: ", *p_);
    }
    // A brace straight after a comma ends up here too, so {"a":1,} is refused.
    if (*p_ != '"') return failAt(*this, "Invalid property identifier character: ", *p_);
    keyOffset_ = offset();
    if (!parseString(keyScratch_, outKey)) return false;
    skipWhiteSpace();
    if (p_ == end_) return unexpectedEnd();
    if (*p_ != ':') {
        return failAt(*this, "Invalid character after parsing property name. Expected ':' but got: ", *p_);
    }
    ++p_;
    return true;
}

namespace {

// The `n` bytes at `text` equal those at `probe`; both have room for n rounded up to 16.
inline bool sameProbe(const char* text, const char* probe, std::size_t n) {
#if defined(__SSE2__)
    for (; n >= 16; text += 16, probe += 16, n -= 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(probe));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)) != 0xFFFF) return false;
    }
    if (n == 0) return true;
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(probe));
    const auto equal = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
    // The last load covers more than the n bytes left, so only the low n bits count: n = 5 gives
    // the mask 0x1F, and whatever follows the colon in the text is ignored.
    const unsigned wanted = (1u << n) - 1;
    return (equal & wanted) == wanted;
#else
    return std::memcmp(text, probe, n) == 0;
#endif
}

}  // namespace

// Tries the one key the caller expects before parsing any. On a hit p_ stands after the colon, as
// in the general form. On a miss nothing has moved, so the general form starts from the same place
// and does all the error reporting.
bool Reader::nextKey(std::string_view& outKey, const char* probe, std::size_t probeSize, bool& matched) {
    matched = false;
    if (failed()) return false;
    // Compact text between members is "," then the key: both settled here without the general path.
    const char* p = p_;
    if (afterOpen_ || (p != end_ && *p == ',')) {
        if (!afterOpen_) ++p;
        // The comparison may load whole 16-byte blocks, so the text must have that much left: a
        // probe of 20 bytes needs 32. Nearer to the end the general path takes over.
        const std::size_t room = (probeSize + 15) & ~std::size_t{15};
        if (probeSize != 0 && static_cast<std::size_t>(end_ - p) >= room && *p == '"' &&
            sameProbe(p, probe, probeSize)) {
            afterOpen_ = false;
            p_ = p;
            keyOffset_ = offset();
            // probeSize counts two quotes and a colon: "name": is 7 bytes and its key 4.
            outKey = std::string_view(p + 1, probeSize - 3);
            p_ = p + probeSize;
            matched = true;
            return true;
        }
    }
    return nextKey(outKey);
}

// Stops before the next element, which the caller then reads. False means closed or failed, as
// with nextKey. Nothing after the comma is looked at, so in [1,] the bracket is met by whoever
// reads the next value.
bool Reader::nextElement() {
    if (failed()) return false;
    skipWhiteSpace();
    if (p_ == end_) return unexpectedEnd();
    if (*p_ == ']') {
        ++p_;
        --depth_;
        afterOpen_ = false;
        return false;
    }
    if (afterOpen_) {
        afterOpen_ = false;
        return true;
    }
    if (*p_ == ',') {
        ++p_;
        return true;
    }
    return failAt(*this, "After parsing a value an unexpected character was encountered: ", *p_);
}

// Scans ahead from just inside an array to its closing bracket without moving p_. Only commas at
// depth 0 count: 1,[2,3],4] has two, giving 3. An empty array gives 0, but so does text that ends
// early or has a control character in a string, so 0 does not prove an array empty. Bracket kinds
// are not matched; this is a count, not a syntax check.
std::size_t Reader::countElements() const {
    std::size_t commas = 0;
    bool any = false;
    int depth = 0;
    // Tests in order of how often lists of strings meet them (a branch chain, not a jump table).
    for (const char* p = p_; p != end_; ++p) {
        const char c = *p;
        if (c == '"') {
            // Strings go by blocks; an escape's second byte is passed over.
            for (;;) {
                // p is on the opening quote or on an escaped byte, so the search starts one
                // further on. That is how an escaped quote does not end the string.
                p = detail::findStringStop(p + 1, end_);
                if (p == end_ || static_cast<unsigned char>(*p) < 0x20) return 0;
                if (*p == '"') break;
                if (++p == end_) return 0;
            }
            any = true;
        } else if (c == ',') {
            if (depth == 0) ++commas;
        } else if (c == ']' || c == '}') {
            if (depth == 0) return any ? commas + 1 : 0;
            --depth;
        } else if (c == '[' || c == '{') {
            ++depth;
            any = true;
        } else if (!isWhiteSpace(c)) {
            any = true;
        }
    }
    return 0;
}

// Compares as much of the word as the text still holds: tru at the end of the text is an
// unexpected end, while trx is a syntax error. p_ moves only on success, so that error names the
// first letter.
bool Reader::literal(std::string_view word) {
    const auto left = static_cast<std::size_t>(end_ - p_);
    const std::size_t n = left < word.size() ? left : word.size();
    if (std::memcmp(p_, word.data(), n) != 0) {
        return failAt(*this, "Unexpected character encountered while parsing value: ", *p_);
    }
    if (n < word.size()) return unexpectedEnd();
    p_ += word.size();
    return true;
}

bool Reader::readNull() {
    return literal("null");
}

// Needs a character at p_, as after a peek that gave True or False. out is set only on success.
bool Reader::readBool(bool& out) {
    if (*p_ == 't') {
        if (!literal("true")) return false;
        out = true;
        return true;
    }
    if (!literal("false")) return false;
    out = false;
    return true;
}

// Checks the grammar and collects the parts in one pass. magnitude holds only the digits before a
// point or exponent: -12.5e3 gives negative, 12 and integer false, and n.text is a view of the
// full spelling. out is written only on success.
bool Reader::readNumber(Number& out) {
    // Walks a local copy of the position, stored back before any error (the messages read it).
    const char* const start = p_;
    const char* p = p_;
    const char* const end = end_;
    Number n;
    if (*p == '-') {
        n.negative = true;
        if (++p == end) {
            p_ = p;
            return unexpectedEnd();
        }
    }
    if (*p == '0') {
        ++p;
        if (p != end && isDigit(*p)) {
            p_ = p;
            return syntaxError("Invalid number: leading zero");
        }
    } else if (isDigit(*p)) {
        std::uint64_t m = 0;
        // Up to 19 digits cannot pass the 64-bit range; only longer numbers check each step.
        const char* safeEnd = end - p > 19 ? p + 19 : end;
        while (p != safeEnd && isDigit(*p)) {
            m = m * 10 + static_cast<std::uint64_t>(*p - '0');
            ++p;
        }
        while (p != end && isDigit(*p)) {
            const auto d = static_cast<std::uint64_t>(*p - '0');
            // Asks whether m * 10 + d would pass the 64-bit maximum. For 18446744073709551616, m
            // is 1844674407370955161 and d is 6; the bound is 1844674407370955160, so overflow is
            // set. With a last digit of 5 the bound is one higher and the number fits. After an
            // overflow the digits are still consumed, but magnitude has wrapped and means nothing.
            if (m > (UINT64_MAX - d) / 10) n.overflow = true;
            m = m * 10 + d;
            ++p;
        }
        n.magnitude = m;
    } else {
        p_ = p;
        return failAt(*this, "Unexpected character encountered while parsing number: ", *p);
    }
    if (p != end && *p == '.') {
        n.integer = false;
        if (++p == end) {
            p_ = p;
            return unexpectedEnd();
        }
        if (!isDigit(*p)) {
            p_ = p;
            return syntaxError("Invalid number: a digit must follow the decimal point");
        }
        while (p != end && isDigit(*p)) ++p;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        n.integer = false;
        ++p;
        if (p != end && (*p == '+' || *p == '-')) ++p;
        if (p == end) {
            p_ = p;
            return unexpectedEnd();
        }
        if (!isDigit(*p)) {
            p_ = p;
            return syntaxError("Invalid number: a digit must follow the exponent");
        }
        while (p != end && isDigit(*p)) ++p;
    }
    p_ = p;
    // Inside a container, a number that runs to the end of the text may have been cut short.
    if (p == end && depth_ > 0) return unexpectedEnd();
    n.text = std::string_view(start, static_cast<std::size_t>(p - start));
    out = n;
    return true;
}

// Expects p_ on the opening quote and leaves it after the closing one. Without escapes out points
// into the text, otherwise into scratch, where it lasts only until scratch is used again.
bool Reader::parseString(std::string& scratch, std::string_view& out) {
    const char* start = ++p_;  // past the opening quote
    // Fast path: no escapes, the text is the value.
    p_ = detail::findStringStop(p_, end_);
    if (p_ != end_ && *p_ == '"') {
        out = std::string_view(start, static_cast<std::size_t>(p_ - start));
        ++p_;
        return true;
    }
    return parseEscaped(start, scratch, out);
}

// Takes over where the fast scan stopped: at the end of the text, a control character or a
// backslash. start marks the plain bytes already passed, which are copied first.
[[gnu::noinline]] bool Reader::parseEscaped(const char* start, std::string& scratch, std::string_view& out) {
    if (p_ == end_) {
        return fail(ErrorKind::UnterminatedString, text_.size(),
                    "Unterminated string. Expected delimiter: \"");
    }
    if (*p_ != '\\') return syntaxError("Bad control character in string");
    // The value is decoded into the scratch buffer, which keeps its size from string to string: `n`
    // is the length decoded so far, and the buffer grows only when a piece does not fit.
    std::size_t n = 0;
    // Growing may move the buffer, so the place to write is asked for anew with each piece.
    const auto room = [&scratch, &n](std::size_t more) {
        if (n + more > scratch.size()) scratch.resize(std::max(scratch.size() * 2, n + more + 64));
        return scratch.data() + n;
    };
    const auto put = [&room, &n](char c) {
        *room(1) = c;
        ++n;
    };
    const auto run = [&room, &n](const char* from, const char* to) {
        const auto size = static_cast<std::size_t>(to - from);
        std::memcpy(room(size), from, size);
        n += size;
    };
    run(start, p_);
    while (p_ != end_) {
        const char c = *p_;
        if (c == '"') {
            ++p_;
            out = std::string_view(scratch.data(), n);
            return true;
        }
        if (static_cast<unsigned char>(c) < 0x20) return syntaxError("Bad control character in string");
        if (c != '\\') {
            const char* plain = p_;
            p_ = detail::findStringStop(p_, end_);
            run(plain, p_);
            continue;
        }
        ++p_;
        if (p_ == end_) break;
        // p_ is on the character after the backslash. A case that succeeds leaves p_ on the last
        // byte of its escape, and the common step after the switch passes it.
        switch (*p_) {
            case '"':
                put('"');
                break;
            case '\\':
                put('\\');
                break;
            case '/':
                put('/');
                break;
            case 'b':
                put('\b');
                break;
            case 'f':
                put('\f');
                break;
            case 'n':
                put('\n');
                break;
            case 'r':
                put('\r');
                break;
            case 't':
                put('\t');
                break;
            case 'u': {
                // Reads the four digits after the u at p_. p_ moves to the last digit only on
                // success, so a failed try leaves it in place.
                auto hex4 = [this](std::uint32_t& cp) -> int {  // 1 ok, 0 cut short, -1 bad
                    cp = 0;
                    for (int i = 0; i < 4; ++i) {
                        if (p_ + 1 + i >= end_) return 0;
                        const int h = hexValue(p_[1 + i]);
                        if (h < 0) return -1;
                        cp = cp * 16 + static_cast<std::uint32_t>(h);
                    }
                    p_ += 4;
                    return 1;
                };
                std::uint32_t cp = 0;
                const int got = hex4(cp);
                if (got == 0) {
                    // At the end of the text the loop stops, and the string is reported as
                    // unterminated.
                    p_ = end_;
                    break;
                }
                if (got < 0) return syntaxError("Invalid Unicode escape sequence");
                if (cp >= 0xD800 && cp <= 0xDBFF && end_ - p_ > 2 && p_[1] == '\\' && p_[2] == 'u') {
                    const char* save = p_;
                    p_ += 2;
                    std::uint32_t low = 0;
                    const int gotLow = hex4(low);
                    if (gotLow == 1 && low >= 0xDC00 && low <= 0xDFFF) {
                        // Joins the two halves of a surrogate pair: D83D and DE00 give 0x10000 +
                        // (0x3D << 10) + 0x200 = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else {
                        p_ = save;  // not a pair: the second escape is read on its own
                        cp = 0xFFFD;
                    }
                } else if (cp >= 0xD800 && cp <= 0xDFFF) {
                    cp = 0xFFFD;  // a lone surrogate has no UTF-8 form
                }
                // The buffer is usually longer than the n bytes decoded so far; without the cut
                // the character would land after the unused tail.
                scratch.resize(n);  // the encoder appends
                appendUtf8(scratch, cp);
                n = scratch.size();
                break;
            }
            default:
                return failAt(*this, "Bad JSON escape sequence: \\", *p_);
        }
        if (p_ == end_) break;
        ++p_;
    }
    return fail(ErrorKind::UnterminatedString, text_.size(), "Unterminated string. Expected delimiter: \"");
}

// Steps over one whole value, checking its syntax, and leaves p_ right after its last byte. Open
// containers are kept in a string rather than on the call stack. Both scratch buffers are reused
// here, so views into them from earlier escaped strings do not survive the call.
bool Reader::skipValue() {
    std::string open;  // the containers entered, innermost last
    std::string_view ignored;
    for (;;) {
        switch (peek()) {
            case Token::BeginObject:
                if (!beginObject()) return false;
                open.push_back('{');
                break;
            case Token::BeginArray:
                if (!beginArray()) return false;
                open.push_back('[');
                break;
            case Token::String:
                if (!parseString(valueScratch_, ignored)) return false;
                break;
            case Token::Number: {
                Number n;
                if (!readNumber(n)) return false;
                break;
            }
            case Token::True:
            case Token::False: {
                bool b;
                if (!readBool(b)) return false;
                break;
            }
            case Token::Null:
                if (!readNull()) return false;
                break;
            case Token::End:
                return unexpectedEnd();
            default:
                return failAt(*this, "Unexpected character encountered while parsing value: ", *p_);
        }
        // Find the next value to skip, closing finished containers.
        for (;;) {
            if (open.empty()) return true;
            // The innermost container decides which step to take. In {"a":[1]}, once the 1 is
            // skipped, nextElement consumes the bracket and nextKey the brace; open is then empty
            // and the value is done.
            const bool more = open.back() == '{' ? nextKey(ignored) : nextElement();
            // Tested before more, since an error also gives false and must not pass for a closed
            // container.
            if (failed()) return false;
            if (more) break;
            open.pop_back();
        }
    }
}

// Meant for after the outermost value: white space may follow it, anything else is an error.
bool Reader::expectEnd() {
    if (failed()) return false;
    skipWhiteSpace();
    if (p_ == end_) return true;
    return failAt(*this, "Additional text encountered after finished reading JSON content: ", *p_);
}

bool Reader::unexpectedEnd() {
    return fail(ErrorKind::UnexpectedEnd, text_.size(), "Unexpected end when deserializing object");
}

// Reports at p_, which must stand on the fault. At the end of the text there is no character to
// blame, so the error becomes an unexpected end.
bool Reader::syntaxError(std::string_view what) {
    if (p_ == end_) return unexpectedEnd();
    return fail(ErrorKind::Syntax, offset(), std::string(what));
}

// Chooses the error for a value of the wrong type by its first character: containers give Mismatch
// and scalars Conversion, both of which recover can handle. Anything else cannot start a JSON
// value and gives a syntax-class error, which ends the read.
bool Reader::mismatch(std::size_t valueOffset, std::string_view typeName) {
    std::size_t at = valueOffset;
    while (at < text_.size() && isWhiteSpace(text_[at])) ++at;
    if (at >= text_.size()) {
        p_ = end_;
        return unexpectedEnd();
    }
    const char c = text_[at];
    if (c == '{') {
        return fail(ErrorKind::Mismatch, at,
                    "Cannot deserialize the current JSON object (e.g. {\"name\":\"value\"}) into type '" +
                        std::string(typeName) + "'");
    }
    if (c == '[') {
        return fail(ErrorKind::Mismatch, at,
                    "Cannot deserialize the current JSON array (e.g. [1,2,3]) into type '" +
                        std::string(typeName) + "'");
    }
    if (c == '"' || c == '-' || isDigit(c) || c == 't' || c == 'f' || c == 'n') {
        return conversionError(at, typeName);
    }
    // failAt takes the error's place from p_, which need not be at the value any more.
    p_ = begin_ + at;
    return failAt(*this, "Unexpected character encountered while parsing value: ", c);
}

bool Reader::conversionError(std::size_t valueOffset, std::string_view typeName) {
    return fail(ErrorKind::Conversion, valueOffset,
                "Error converting value " + describeValueAt(valueOffset) + " to type '" +
                    std::string(typeName) + "'");
}

std::size_t Reader::skipWhiteSpaceFrom(std::size_t offset) const {
    while (offset < text_.size() && isWhiteSpace(text_[offset])) ++offset;
    return offset;
}

// Reads the value again with a second Reader, so that this one's position and error stay
// untouched. offset may equal the text's size but not exceed it, or substr throws.
std::string Reader::describeValueAt(std::size_t offset) const {
    Reader probe(text_.substr(offset));
    switch (probe.peek()) {
        case Token::String: {
            std::string_view s;
            if (!probe.readString(s)) return "\"\"";
            std::string quoted;
            Writer::appendEscaped(quoted, s);
            return quoted;
        }
        case Token::Null:
            return "{null}";
        case Token::Number: {
            Number n;
            if (!probe.readNumber(n)) return std::string(text_.substr(offset, 1));
            return std::string(n.text);
        }
        case Token::True:
            return "true";
        case Token::False:
            return "false";
        default:
            return std::string(text_.substr(offset, 1));
    }
}

// The path is rebuilt only when an error needs it, so ordinary reads keep no record of it. For
// {"items":[{"a":1},{"name": the frames hold key items, index 1 and key name, giving
// items[1].name. Keys appear as spelled in the text, with escapes undecoded, and an empty key adds
// nothing.
std::string Reader::pathAt(std::size_t offset) const {
    // Walks the text before the error as a plain scanner; that text was read without a syntax error.
    struct Frame {
        bool array;
        std::size_t index;
        std::string_view key;
        bool expectKey;
    };
    std::vector<Frame> frames;
    std::size_t i = 0;
    const std::size_t end = offset < text_.size() ? offset : text_.size();
    while (i < end) {
        const char c = text_[i];
        if (c == '"') {
            const std::size_t start = ++i;
            while (i < end && text_[i] != '"') i += text_[i] == '\\' ? 2 : 1;
            // Only a string met where a key is due names the member; string values are passed
            // over.
            if (!frames.empty() && !frames.back().array && frames.back().expectKey) {
                // An escape at the limit can carry i past end, so the key is cut off there.
                frames.back().key = text_.substr(start, (i < end ? i : end) - start);
                frames.back().expectKey = false;
            }
            ++i;
            continue;
        }
        if (c == '{') frames.push_back({false, 0, {}, true});
        if (c == '[') frames.push_back({true, 0, {}, false});
        if ((c == '}' || c == ']') && !frames.empty()) frames.pop_back();
        if (c == ',' && !frames.empty()) {
            if (frames.back().array) {
                ++frames.back().index;
            } else {
                frames.back().expectKey = true;
                frames.back().key = {};
            }
        }
        ++i;
    }
    std::string path;
    for (const Frame& f : frames) {
        if (f.array) {
            path += '[';
            path += std::to_string(f.index);
            path += ']';
        } else if (!f.key.empty()) {
            if (!path.empty()) path += '.';
            path.append(f.key);
        }
    }
    return path;
}

// Returns false in every case, so callers can return its result directly. Line and position come
// from a scan of the text: offset 8 on a line that starts at offset 2 is position 7. Mismatch and
// Conversion errors are not sent to the callback here; recover does that, as it can act on the
// answer.
bool Reader::fail(ErrorKind kind, std::size_t offset, std::string base) {
    if (error_) return false;  // the first error stands
    ReadError e;
    e.kind = kind;
    e.offset = offset;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset && i < text_.size(); ++i) {
        if (text_[i] == '\n') {
            ++e.line;
            lineStart = i + 1;
        }
    }
    e.column = offset - lineStart + 1;
    e.path = pathAt(offset);
    e.message = std::move(base);
    e.message += ". Path '" + e.path + "', line " + std::to_string(e.line) + ", position " +
                 std::to_string(e.column) + ".";
    error_ = std::move(e);
    if (error_->endsRead()) {
        fatal_ = true;
        if (options_->onError) options_->onError(*error_);  // heard, but nothing after it can be read
    }
    return false;
}

// For use after a value's read returned false, with the mark taken before that value. True means
// that the error was handled and the value skipped, so the caller may go on to the next one. False
// means that the read is over, with the error kept for takeResult.
bool Reader::recover(Mark valueStart) {
    if (fatal_) return false;
    if (!error_) {
        // A converter refused the value without saying why: still an error, never a silent stop.
        fail(ErrorKind::Conversion, valueStart.pos,
             "Error converting value " + describeValueAt(skipWhiteSpaceFrom(valueStart.pos)));
    }
    const bool handled = options_->onError && options_->onError(*error_);
    if (!handled) {
        fatal_ = true;
        return false;
    }
    // Cleared before the skip, because fail keeps the first error and would drop a syntax error
    // met while skipping. The rewind is needed because the failed read may have stopped anywhere
    // inside the value, even some levels deeper.
    error_.reset();
    rewind(valueStart);
    return skipValue();
}

ReadResult Reader::takeResult() {
    ReadResult result;
    result.error = std::move(error_);
    // Moving from an optional does not empty it, so that is done here.
    error_.reset();
    return result;
}

}  // namespace eng::json
