#include "engine/UI/RichLabel.h"

#include <utility>

#include "engine/Content/FontAsset.h"
#include "engine/UI/TextLayout.h"

namespace eng {

void RichLabel::setFont(std::shared_ptr<FontAsset> newFont) {
    font = std::move(newFont);
    sharedMaterial = materialOf(font.get());
}

std::string RichLabel::materialOf(const FontAsset* fontAsset) {
    return fontAsset ? fontAsset->name() + " Material" : std::string();
}

float RichLabel::preferredWidth() const {
    return TextLayout::preferredWidth(text, richText, font ? &font->metrics() : nullptr, fontSize);
}

float RichLabel::preferredHeight() const {
    return TextLayout::preferredHeight(text, richText, font ? &font->metrics() : nullptr, fontSize);
}

int RichLabel::lineCount() const {
    return static_cast<int>(TextLayout::lines(text, richText).size());
}

TextInfo RichLabel::getTextInfo() const {
    return TextLayout::layout(text, richText, font ? &font->metrics() : nullptr, fontSize);
}

std::vector<std::string> RichLabel::linkIds() const {
    return TextLayout::linkIds(text);
}

}  // namespace eng
