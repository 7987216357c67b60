/*
 * Compiles expressions with PCRE2 and runs searches, match walks and replacements over UTF-8 text,
 * with positions counted in bytes. The constructor and tryCreate both go through compilePattern,
 * which yields either a shared Compiled or an error. Each search call makes a Searcher for its
 * input, which picks the normal or the lenient code, and buildMatch copies the groups out before
 * another search overwrites the match data. matches and replace walk the input through
 * forEachMatch; the overload that takes replacement text parses it once and then hands an
 * evaluator to the other overload.
 */
#include "engine/Regex/Regex.h"

// Must stand before the include: pcre2.h uses it to map its generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <mutex>

#include "engine/Logging/Log.h"

namespace eng {

// Everything one expression needs for searching. It owns both library codes, so copying is
// deleted: two copies would free the same code twice.
struct Regex::Compiled {
    std::string pattern;
    RegexOptions options = RegexOptions::None;
    // Kept so that lenient() can build the same expression again with one flag added.
    std::uint32_t flags = 0;
    pcre2_code* code = nullptr;  // for valid UTF-8 input, searched without the library's own check
    std::size_t captureCount = 0;
    std::shared_ptr<const RegexMatch::Names> names;

    Compiled() = default;
    Compiled(const Compiled&) = delete;
    Compiled& operator=(const Compiled&) = delete;
    ~Compiled() {
        // The library ignores a null pointer here, so a lenient build that was never made needs no
        // check.
        pcre2_code_free(code);
        pcre2_code_free(lenient_);
    }

    // The same expression built to step over invalid UTF-8; made on first need.
    const pcre2_code* lenient() const;

private:
    // Searches see a const Compiled that several threads may share; the flag makes one of them
    // build the lenient code while the others wait for it.
    mutable std::once_flag lenientOnce_;
    mutable pcre2_code* lenient_ = nullptr;
};

namespace {

struct MatchDataFree {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
using MatchData = std::unique_ptr<pcre2_match_data, MatchDataFree>;

struct CompileContextFree {
    void operator()(pcre2_compile_context* ctx) const { pcre2_compile_context_free(ctx); }
};

// Turns a library error code into text. A negative length means the library gave no complete
// message, and the number is shown instead.
std::string libraryMessage(int code) {
    PCRE2_UCHAR buffer[256];
    const int n = pcre2_get_error_message(code, buffer, sizeof(buffer));
    if (n < 0) return "error " + std::to_string(code);
    return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
}

// The accepted option bits. 128 is not among them, so compilePattern refuses a value that contains
// it.
constexpr std::uint32_t kKnownOptions = 1 | 2 | 4 | 8 | 16 | 32 | 64 | 256 | 512;
// The bits allowed when EcmaScript is set. compilePattern tests the whole options value against
// this mask, so the EcmaScript bit itself has to be in it.
constexpr std::uint32_t kEcmaCompatible = 1 | 2 | 8 | 256;

// Either compiled is set, or error says why not. offset is the place in the pattern for a syntax
// error and stays 0 when the options were refused.
struct CompileOutcome {
    std::shared_ptr<const Regex::Compiled> compiled;
    std::string error;
    std::size_t offset = 0;
};

// Copies the name table out of the compiled code as name and number pairs. Duplicate names are
// allowed, so one name can appear in several entries.
std::shared_ptr<const RegexMatch::Names> readNames(const pcre2_code* code) {
    auto names = std::make_shared<RegexMatch::Names>();
    std::uint32_t count = 0, entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &table);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Each entry: the group number in two bytes, high first, then the name ending in a zero byte.
        PCRE2_SPTR entry = table + i * entrySize;
        // The bytes 1 and 2 give group 258 (1 * 256 + 2).
        const int number = (entry[0] << 8) | entry[1];
        names->emplace_back(std::string(reinterpret_cast<const char*>(entry + 2)), number);
    }
    return names;
}

std::string quote(std::string_view pattern) {
    // Built by append: g++ 12 at -O3 warns falsely (-Wrestrict) on "'" + std::string(...).
    std::string out;
    out.reserve(pattern.size() + 2);
    out.push_back('\'');
    out.append(pattern);
    out.push_back('\'');
    return out;
}

// The byte length of a character, judged by its first byte: 0x41 gives 1 and 0xE2 gives 3. A stray
// continuation byte or one from 0xF8 up counts as 1, so a walk over invalid text still moves
// forward.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF8 ? 4 : 1;
}

// The subject pointer must not be null even for empty text.
PCRE2_SPTR subjectOf(std::string_view input) {
    static const char kEmpty[1] = "";
    return reinterpret_cast<PCRE2_SPTR>(input.data() ? input.data() : kEmpty);
}

// The compile context is needed during the compile alone, so it is freed on return; the caller
// owns the returned code, which is null on failure, with the reason in outCode and outOffset.
pcre2_code* compileCode(std::string_view pattern, std::uint32_t flags, int* outCode, PCRE2_SIZE* outOffset) {
    std::unique_ptr<pcre2_compile_context, CompileContextFree> context(pcre2_compile_context_create(nullptr));
    if (context) pcre2_set_newline(context.get(), PCRE2_NEWLINE_LF);
    return pcre2_compile(subjectOf(pattern), pattern.size(), flags, outCode, outOffset, context.get());
}

// Whether text is well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or code
// points past U+10FFFF. Runs of ASCII are skipped eight bytes at a time.
bool isValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        if (end - p >= 8) {
            std::uint64_t word;
            // memcpy reads the word without requiring p to be aligned. The mask then tests the top
            // bit of all eight bytes at once, which works in either byte order.
            std::memcpy(&word, p, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        std::size_t n;
        std::uint32_t cp;
        // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 and above would pass U+10FFFF,
        // so these leads are refused outright.
        if (c >= 0xC2 && c <= 0xDF)
            n = 2, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF)
            n = 3, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4)
            n = 4, cp = c & 0x07;
        else
            return false;
        // The text ends inside a character; checking this first keeps the loop below from reading
        // past the end.
        if (static_cast<std::size_t>(end - p) < n) return false;
        for (std::size_t i = 1; i < n; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, an overlong form, and
        // ED A0 80 to the surrogate 0xD800.
        if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) {
            return false;
        }
        p += n;
    }
    return true;
}

// Checks the options first, then compiles. Failures come back in the outcome instead of being
// thrown, so the constructor and tryCreate can each report them in their own way.
CompileOutcome compilePattern(std::string_view pattern, RegexOptions options) {
    CompileOutcome outcome;
    const auto bits = static_cast<std::uint32_t>(options);
    if (bits & ~kKnownOptions) {
        outcome.error = "Invalid regex options " + std::to_string(bits) + " for pattern " + quote(pattern);
        return outcome;
    }
    if (hasOption(options, RegexOptions::RightToLeft)) {
        outcome.error = "Right-to-left matching is not supported (pattern " + quote(pattern) + ")";
        return outcome;
    }
    if (hasOption(options, RegexOptions::EcmaScript) && (bits & ~kEcmaCompatible)) {
        outcome.error =
            "EcmaScript goes only with IgnoreCase, Multiline and Compiled (pattern " + quote(pattern) + ")";
        return outcome;
    }

    // Duplicate group names are allowed, and only "\n" ends a line, whatever the library was built with.
    std::uint32_t flags = PCRE2_UTF | PCRE2_DUPNAMES;
    // With UCP, \d, \w, \s and \b go by Unicode properties; EcmaScript leaves it out, which keeps
    // these classes to ASCII.
    if (!hasOption(options, RegexOptions::EcmaScript)) flags |= PCRE2_UCP;
    if (hasOption(options, RegexOptions::IgnoreCase)) flags |= PCRE2_CASELESS;
    if (hasOption(options, RegexOptions::Multiline)) flags |= PCRE2_MULTILINE;
    if (hasOption(options, RegexOptions::ExplicitCapture)) flags |= PCRE2_NO_AUTO_CAPTURE;
    if (hasOption(options, RegexOptions::Singleline)) flags |= PCRE2_DOTALL;
    if (hasOption(options, RegexOptions::IgnoreWhitespace)) flags |= PCRE2_EXTENDED;

    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = compileCode(pattern, flags, &errorCode, &errorOffset);
    if (!code) {
        outcome.offset = errorOffset;
        outcome.error = "Invalid pattern " + quote(pattern) + " at offset " + std::to_string(errorOffset) +
                        ": " + libraryMessage(errorCode);
        return outcome;
    }
    // Machine code is an optimisation only; the interpreter serves when it is not available.
    if (hasOption(options, RegexOptions::Compiled)) pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);

    auto compiled = std::make_shared<Regex::Compiled>();
    compiled->pattern = std::string(pattern);
    compiled->options = options;
    compiled->flags = flags;
    // From here on the Compiled owns the code and frees it in its destructor.
    compiled->code = code;
    std::uint32_t captures = 0;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &captures);
    compiled->captureCount = captures;
    compiled->names = readNames(code);
    outcome.compiled = std::move(compiled);
    return outcome;
}

// Searches of one input. The library would check the whole input's UTF-8 again on every search, which
// makes a walk over all matches quadratic; the input is checked once here instead, and invalid input
// goes to the lenient build of the expression.
class Searcher {
public:
    // Holds the expression by reference and the input as a view, so both must outlive the
    // searcher.
    Searcher(const Regex::Compiled& c, std::string_view input) : c_(c), input_(input) {
        if (isValidUtf8(input)) {
            code_ = c.code;
            // The library's behaviour is undefined if this flag is set for invalid text, so it
            // goes with the validated branch alone.
            options_ = PCRE2_NO_UTF_CHECK;
            valid_ = true;
        } else {
            // This is null if the lenient build failed; no match data is made then, and find
            // reports no match.
            code_ = c.lenient();
        }
        // Sized from the pattern, so there is room for the whole match and every group.
        if (code_) data_.reset(pcre2_match_data_create_from_pattern(code_, nullptr));
        if (code_ && !data_) throw std::bad_alloc();
    }

    // One search; false for no match. Failures other than "no match" are logged and count as no match.
    bool find(std::size_t start) {
        if (!code_ || start > input_.size()) return false;
        // Unchecked searches must start on a character; a start inside one moves to the next.
        if (valid_) {
            // In the bytes C3 A9 ("é"), a start of 1 moves on to 2, the end of the text.
            while (start < input_.size() && (static_cast<unsigned char>(input_[start]) & 0xC0) == 0x80)
                ++start;
        }
        // The whole input goes in with a start offset, not a cut-off tail, so lookbehind, \b and ^
        // still see the text before start.
        int rc = pcre2_match(code_, subjectOf(input_), input_.size(), start, options_, data_.get(), nullptr);
        // Machine code runs on a small fixed stack; the interpreter uses the heap and goes further.
        if (rc == PCRE2_ERROR_JIT_STACKLIMIT) {
            rc = pcre2_match(code_, subjectOf(input_), input_.size(), start, options_ | PCRE2_NO_JIT,
                             data_.get(), nullptr);
        }
        if (rc >= 0) return true;
        if (rc != PCRE2_ERROR_NOMATCH) {
            logError("Regex: search with pattern " + quote(c_.pattern) + " failed: " + libraryMessage(rc));
        }
        return false;
    }

    // The result of the latest find; the next one overwrites it, so buildMatch has to run in
    // between.
    pcre2_match_data* data() const { return data_.get(); }

private:
    const Regex::Compiled& c_;
    std::string_view input_;
    const pcre2_code* code_ = nullptr;
    std::uint32_t options_ = 0;
    bool valid_ = false;
    MatchData data_;
};

// Turns the library's offset pairs into a match. The group values are copied, so the match does
// not depend on the input or the match data afterwards.
RegexMatch buildMatch(const Regex::Compiled& c, std::string_view input, pcre2_match_data* data) {
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
    const std::uint32_t pairs = pcre2_get_ovector_count(data);
    // One more than the captures, because group 0 is the whole match.
    std::vector<RegexGroup> groups(c.captureCount + 1);
    for (std::size_t i = 0; i < groups.size() && i < pairs; ++i) {
        const PCRE2_SIZE from = ov[2 * i], to = ov[2 * i + 1];
        // A group that took no part in the match has unset offsets and keeps its default state, so
        // the later groups keep their numbers.
        if (from == PCRE2_UNSET || from > input.size()) continue;
        RegexGroup& g = groups[i];
        g.success = true;
        g.index = from;
        // \K inside a lookahead can put the start after the end; such a match gets length 0
        // instead of a wrapped-around subtraction.
        g.length = to > from && to <= input.size() ? to - from : 0;
        g.value = std::string(input.substr(g.index, g.length));
    }
    return RegexMatch(std::move(groups), c.names);
}

// One part of a parsed replacement text.
struct Piece {
    // text is used by Literal and group by Group; the other kinds are worked out from the match
    // and the input.
    enum class Kind { Literal, Group, Before, After, LastGroup, Input };
    Kind kind = Kind::Literal;
    std::string text;
    std::size_t group = 0;
};

// Splits replacement text into pieces. A "$" that starts no valid reference stays in the output as
// ordinary text, so no replacement text is an error.
std::vector<Piece> parseReplacement(std::string_view r, const Regex& regex) {
    std::vector<Piece> pieces;
    auto literal = [&](std::string_view s) {
        // Neighbouring literals join into one piece: "a$$b" ends up as the single literal "a$b".
        if (pieces.empty() || pieces.back().kind != Piece::Kind::Literal) pieces.push_back({});
        pieces.back().text.append(s);
    };
    auto push = [&](Piece::Kind kind, std::size_t group = 0) { pieces.push_back({kind, {}, group}); };
    auto isDigits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // A group number, or nothing when it is not one of the expression's groups.
    auto groupOf = [&](std::string_view s) -> std::optional<std::size_t> {
        if (isDigits(s)) {
            std::size_t n = 0;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
            // A number too large for size_t fails the conversion and is treated like any other
            // unknown group. 0 is accepted and means the whole match.
            if (ec == std::errc() && end == s.data() + s.size() && n <= regex.groupCount()) return n;
            return std::nullopt;
        }
        return regex.groupNumber(s);
    };

    std::size_t i = 0;
    while (i < r.size()) {
        const std::size_t dollar = r.find('$', i);
        if (dollar == std::string_view::npos) {
            literal(r.substr(i));
            break;
        }
        literal(r.substr(i, dollar - i));
        i = dollar + 1;
        if (i >= r.size()) {
            literal("$");
            break;
        }
        const char c = r[i];
        if (c == '$') {
            literal("$");
            ++i;
        } else if (c == '&') {
            push(Piece::Kind::Group, 0);
            ++i;
        } else if (c == '`') {
            push(Piece::Kind::Before);
            ++i;
        } else if (c == '\'') {
            push(Piece::Kind::After);
            ++i;
        } else if (c == '+') {
            push(Piece::Kind::LastGroup);
            ++i;
        } else if (c == '_') {
            push(Piece::Kind::Input);
            ++i;
        } else if (c >= '0' && c <= '9') {
            // Takes the whole run of digits: with two groups, "$12" is not group 1 followed by "2"
            // but the literal text "$12".
            std::size_t end = i;
            while (end < r.size() && r[end] >= '0' && r[end] <= '9') ++end;
            const std::string_view digits = r.substr(i, end - i);
            if (auto g = groupOf(digits)) {
                push(Piece::Kind::Group, *g);
            } else {
                literal("$");
                literal(digits);
            }
            i = end;
        } else if (c == '{') {
            const std::size_t close = r.find('}', i + 1);
            const std::optional<std::size_t> g =
                close == std::string_view::npos ? std::nullopt : groupOf(r.substr(i + 1, close - i - 1));
            if (g) {
                push(Piece::Kind::Group, *g);
                i = close + 1;
            } else {
                // i stays on the brace, so the text after the "$" is read again as usual, and a
                // "$1" further inside still counts as a reference.
                literal("$");
            }
        } else {
            literal("$");
        }
    }
    return pieces;
}

}  // namespace

Regex::Regex(std::shared_ptr<const Compiled> compiled) : compiled_(std::move(compiled)) {}

Regex::Regex(std::string_view pattern, RegexOptions options) {
    CompileOutcome outcome = compilePattern(pattern, options);
    if (!outcome.compiled) throw RegexError(outcome.error, outcome.offset);
    compiled_ = std::move(outcome.compiled);
}

// The non-throwing counterpart of the constructor. outError may be null; on success it is cleared,
// so an old message does not linger.
std::optional<Regex> Regex::tryCreate(std::string_view pattern, RegexOptions options, std::string* outError) {
    CompileOutcome outcome = compilePattern(pattern, options);
    if (!outcome.compiled) {
        if (outError) *outError = outcome.error;
        return std::nullopt;
    }
    if (outError) outError->clear();
    return Regex(std::move(outcome.compiled));
}

const std::string& Regex::pattern() const {
    return compiled_->pattern;
}

RegexOptions Regex::options() const {
    return compiled_->options;
}

std::size_t Regex::groupCount() const {
    return compiled_->captureCount;
}

// When several groups share a name, the first entry in the table wins.
std::optional<std::size_t> Regex::groupNumber(std::string_view name) const {
    for (const auto& [groupName, number] : *compiled_->names)
        if (groupName == name) return static_cast<std::size_t>(number);
    return std::nullopt;
}

// Builds the second code on the first call. A failure is remembered as null and not tried again.
const pcre2_code* Regex::Compiled::lenient() const {
    std::call_once(lenientOnce_, [this] {
        int errorCode = 0;
        PCRE2_SIZE errorOffset = 0;
        lenient_ = compileCode(pattern, flags | PCRE2_MATCH_INVALID_UTF, &errorCode, &errorOffset);
        // Done inside the once-block, so the code is complete before any other thread can search
        // with it.
        if (lenient_ && hasOption(options, RegexOptions::Compiled))
            pcre2_jit_compile(lenient_, PCRE2_JIT_COMPLETE);
    });
    return lenient_;
}

// A startAt past the end gives false, while one equal to the length can still find an empty match.
bool Regex::isMatch(std::string_view input, std::size_t startAt) const {
    Searcher searcher(*compiled_, input);
    return searcher.find(startAt);
}

RegexMatch Regex::match(std::string_view input, std::size_t startAt) const {
    Searcher searcher(*compiled_, input);
    if (!searcher.find(startAt)) return RegexMatch();
    return buildMatch(*compiled_, input, searcher.data());
}

// Visits the matches from left to right, searching again from the end of the last one. A negative
// count means no limit, and 0 visits nothing. One Searcher serves the whole walk, so the input is
// validated once.
template <class Visit>
void Regex::forEachMatch(std::string_view input, std::size_t startAt, int count, Visit&& visit) const {
    Searcher searcher(*compiled_, input);
    std::size_t at = startAt;
    // at may equal the length, because an empty match can sit at the very end. For "a*" on "ba"
    // the walk finds "" at 0, "a" at 1 and "" at 2, then sets at to 3 and stops.
    for (int found = 0; (count < 0 || found < count) && at <= input.size(); ++found) {
        if (!searcher.find(at)) break;
        RegexMatch m = buildMatch(*compiled_, input, searcher.data());
        const std::size_t end = m.index() + m.length();
        std::size_t next = end;
        if (m.length() == 0) {
            // Step over one whole character, so an empty match cannot repeat at the same place.
            if (end >= input.size())
                next = input.size() + 1;
            else
                next = std::min(input.size(), end + utf8Length(static_cast<unsigned char>(input[end])));
        }
        // The match is moved away here, so its end has to be read beforehand.
        visit(std::move(m));
        at = next;
    }
}

std::vector<RegexMatch> Regex::matches(std::string_view input, std::size_t startAt) const {
    std::vector<RegexMatch> out;
    forEachMatch(input, startAt, -1, [&](RegexMatch&& m) { out.push_back(std::move(m)); });
    return out;
}

// Copies the input and puts the evaluator's result in place of each match. The result goes in as
// it is; a "$" in it has no meaning here.
std::string Regex::replace(std::string_view input, const Evaluator& evaluator, int count,
                           std::size_t startAt) const {
    std::string out;
    // The end of the input already copied or replaced. Replacing "a" by "X" in "banana" with count
    // 2 leaves it at 4, and the rest, "na", completes "bXnXna".
    std::size_t copied = 0;
    forEachMatch(input, startAt, count, [&](RegexMatch&& m) {
        // The test keeps the unsigned subtraction from wrapping if a match starts before text that
        // is already dealt with.
        if (m.index() >= copied) out.append(input.substr(copied, m.index() - copied));
        out.append(evaluator(m));
        copied = std::max(copied, m.index() + m.length());
    });
    if (copied < input.size()) out.append(input.substr(copied));
    return out;
}

std::string Regex::replace(std::string_view input, std::string_view replacement, int count,
                           std::size_t startAt) const {
    const std::vector<Piece> pieces = parseReplacement(replacement, *this);
    // "$+" means the group with the highest number, whether or not it took part in the match;
    // without any groups this is 0, the whole match.
    const std::size_t lastGroup = groupCount();
    return replace(
        input,
        [&](const RegexMatch& m) {
            std::string text;
            for (const Piece& p : pieces) {
                switch (p.kind) {
                    case Piece::Kind::Literal:
                        text.append(p.text);
                        break;
                    case Piece::Kind::Group:
                        text.append(m.group(p.group).value);
                        break;
                    case Piece::Kind::Before:
                        // Taken from the original input, so earlier replacements do not show up in
                        // it.
                        text.append(input.substr(0, m.index()));
                        break;
                    case Piece::Kind::After:
                        // buildMatch keeps index plus length within the input; substr would throw
                        // for a position beyond it.
                        text.append(input.substr(m.index() + m.length()));
                        break;
                    case Piece::Kind::LastGroup:
                        text.append(m.group(lastGroup).value);
                        break;
                    case Piece::Kind::Input:
                        text.append(input);
                        break;
                }
            }
            return text;
        },
        count, startAt);
}

}  // namespace eng
