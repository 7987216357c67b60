#include "extensions/Text/NameText.h"

#include "engine/Regex/Regex.h"
#include "engine/Text/Unicode.h"
#include "engine/Text/Utf16.h"

namespace Quorrel::Extensions {

std::string NameText::RemoveEmojis(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = eng::decodeUtf8(text, pos);
        // A malformed byte decodes as U+FFFD from a single byte; a real U+FFFD takes three.
        const bool malformed = cp == eng::kReplacementCharacter && pos - start != 3;
        if (malformed || cp > 0xFFFF || (cp >= 0x2600 && cp <= 0x27BF)) continue;
        kept.append(text.substr(start, pos - start));
    }
    return kept;
}

std::size_t NameText::Length(std::string_view text) {
    return eng::utf16Length(text);
}

bool NameText::HasMarkupTag(std::string_view text) {
    // Immutable once compiled; copies and threads share it.
    static const eng::Regex markup(R"(</?\w+[^>]*>)");
    return markup.isMatch(text);
}

}  // namespace Quorrel::Extensions
