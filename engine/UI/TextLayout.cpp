/*
 * Measures text without drawing it, by counting UTF-16 units and lines and scaling the font's
 * figures. Text first passes through visibleText, which drops markup, then lines splits what is
 * left at newlines; the width, the height and the layout are all built on that split. The link
 * scan reads the raw text instead, since its tags are gone from the shown text. No state is kept,
 * so each call strips and splits again.
 */
#include "engine/UI/TextLayout.h"

#include <algorithm>

#include "engine/Content/FontMetrics.h"
#include "engine/Text/Utf16.h"

namespace eng {

namespace {

// A size of 18 on a font recorded at 36 gives 0.5. A zero or negative value on either side gives
// 1, which also keeps the division away from zero.
float scaleOf(const FontMetrics& font, float size) {
    return font.pointSize > 0.0f && size > 0.0f ? size / font.pointSize : 1.0f;
}

}  // namespace

std::string TextLayout::visibleText(std::string_view text, bool richText) {
    if (!richText) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Whatever stands between '<' and the next '>' is dropped, known tag or not: "a<b>c</b>"
        // shows "ac", and "1 < 2 > 0" loses "< 2 >".
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            // An unclosed '<' is shown as it stands.
            if (close != std::string_view::npos) {
                // Lands on the '>' itself; the loop's increment then steps past it.
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<std::string> TextLayout::lines(std::string_view text, bool richText) {
    const std::string shown = visibleText(text, richText);
    std::vector<std::string> out;
    std::size_t start = 0;
    // The piece after the last newline is pushed before the loop ends, even when empty, so "a\n"
    // gives "a" and "" and the result has at least one entry.
    for (;;) {
        const std::size_t end = shown.find('\n', start);
        out.push_back(shown.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

float TextLayout::preferredWidth(std::string_view text, bool richText, const FontMetrics* font, float size) {
    if (!font) return 0.0f;
    std::size_t widest = 0;
    // With an advance of 10 and a scale of 2, "ab\nabcd" has a widest line of 4 units and measures
    // 80.
    for (const std::string& line : lines(text, richText)) widest = std::max(widest, utf16Length(line));
    return static_cast<float>(widest) * font->advance * scaleOf(*font, size);
}

float TextLayout::preferredHeight(std::string_view text, bool richText, const FontMetrics* font, float size) {
    if (!font) return 0.0f;
    return static_cast<float>(lines(text, richText).size()) * font->lineHeight * scaleOf(*font, size);
}

std::vector<std::string> TextLayout::linkIds(std::string_view text) {
    std::vector<std::string> ids;
    constexpr std::string_view opening = "<link=";
    for (std::size_t at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at + 1)) {
        const std::size_t close = text.find('>', at);
        // With no '>' from here to the end, no later tag can be closed either, so the scan stops.
        if (close == std::string_view::npos) break;
        std::string_view id = text.substr(at + opening.size(), close - at - opening.size());
        // Quotes go only as a matching pair. The length check comes first because a lone quote is
        // both front and back, and size minus 2 would wrap around.
        if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
            id = id.substr(1, id.size() - 2);
        ids.emplace_back(id);
    }
    return ids;
}

TextInfo TextLayout::layout(std::string_view text, bool richText, const FontMetrics* font, float size) {
    TextInfo info;
    // Needed because lines returns one empty line for an empty text. Text made only of markup,
    // such as "<b></b>", also ends here, while preferredHeight still counts one line for it.
    if (visibleText(text, richText).empty()) return info;
    const float height = font != nullptr ? font->lineHeight * scaleOf(*font, size) : 0.0f;
    info.lineInfo.assign(lines(text, richText).size(), TextLineInfo{height});
    info.lineCount = static_cast<int>(info.lineInfo.size());
    return info;
}

}  // namespace eng
