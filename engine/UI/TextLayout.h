#pragma once
// Deterministic text measures over a font record, shared by Label and RichLabel: every UTF-16 unit of
// the shown text advances by the font's advance and every line is the font's line height, both scaled
// by size over the record's point size (unscaled when either is 0). With rich text on, markup tags
// (from '<' to the next '>') are not shown and count zero. Plain functions of their arguments.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct FontMetrics;

// The laid-out lines of a text: one entry per line; an empty text lays out no line.
struct TextLineInfo {
    float lineHeight = 0.0f;
};
struct TextInfo {
    int lineCount = 0;
    std::vector<TextLineInfo> lineInfo;
};

class TextLayout {
public:
    // The text as shown: markup removed when richText is set.
    static std::string visibleText(std::string_view text, bool richText);
    // The shown lines ("\n" separates them; an empty text is one empty line).
    static std::vector<std::string> lines(std::string_view text, bool richText);
    // The widest line's width and the lines' total height; 0 without a font record.
    static float preferredWidth(std::string_view text, bool richText, const FontMetrics* font, float size);
    static float preferredHeight(std::string_view text, bool richText, const FontMetrics* font, float size);
    // The lines as laid out, each the font's (scaled) line height; no line for an empty shown text.
    static TextInfo layout(std::string_view text, bool richText, const FontMetrics* font, float size);
    // The ids of the <link="id"> (or <link=id>) tags, in text order.
    static std::vector<std::string> linkIds(std::string_view text);
};

}  // namespace eng
