#pragma once
// The text package's text-mesh text, as plain data: text, colour, a font record, size, a style sheet,
// the rich-text flag and the shared material's name, measured by TextLayout; its link ids come from the
// text's <link="id"> tags. A font's own material is named after it (materialOf). Holds its font and
// style sheet shared. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/UI/Graphic.h"
#include "engine/UI/TextLayout.h"

namespace eng {

class FontAsset;
class StyleSheetAsset;

class RichLabel : public Graphic {
public:
    std::string text;
    std::shared_ptr<FontAsset> font;
    float fontSize = 36.0f;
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

    float preferredWidth() const;
    float preferredHeight() const;
    int lineCount() const;
    // Lays the current text out and answers its lines.
    TextInfo getTextInfo() const;
    std::vector<std::string> linkIds() const;
};

}  // namespace eng
