#pragma once
// The text package's text-mesh text, as plain data: text, colour, a font record, size, a font style, a
// style sheet, the rich-text flag and the shared material's name, measured by TextLayout; its link ids
// come from the text's <link="id"> tags. A font's own material is named after it (materialOf). With
// auto-sizing on, the text is drawn at the largest size within its minimum and maximum at which it fits
// its rectangle (fittedFontSize). Holds its font and style sheet shared. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/Text/FlagEnum.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/TextLayout.h"

namespace eng {

class FontAsset;
class StyleSheetAsset;

// Style flags of a text; they combine.
enum class FontStyles : int {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
    Strikethrough = 64,
    Superscript = 128,
    Subscript = 256,
    Highlight = 512,
};
template <>
struct IsFlagEnum<FontStyles> : std::true_type {};

class RichLabel : public Graphic {
public:
    std::string text;
    std::shared_ptr<FontAsset> font;
    float fontSize = 36.0f;
    FontStyles fontStyle = FontStyles::Normal;
    bool enableAutoSizing = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    // None: the text package's default sheet applies.
    std::shared_ptr<StyleSheetAsset> styleSheet;
    bool richText = true;
    // Takes pointer hits (GraphicRaycaster).
    bool raycastTarget = true;
    std::string sharedMaterial;

    // Gives the label the font and the font's own material.
    void setFont(std::shared_ptr<FontAsset> newFont);
    // "{font name} Material", the material a font comes with; "" without a font.
    static std::string materialOf(const FontAsset* fontAsset);

    // The size the text is drawn at: fontSize without auto-sizing; with it, the largest size from
    // fontSizeMin to fontSizeMax at which the text fits the rectangle on the label's object (the
    // maximum without one; the minimum when even that overflows).
    float fittedFontSize() const;

    float preferredWidth() const;
    float preferredHeight() const;
    int lineCount() const;
    // Lays the current text out and answers its lines.
    TextInfo getTextInfo() const;
    std::vector<std::string> linkIds() const;
};

}  // namespace eng
