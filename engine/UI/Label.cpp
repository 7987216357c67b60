/*
 * Measures the label's current fields through TextLayout on every call and keeps no result;
 * without a font, a null metrics pointer is passed on.
 */
#include "engine/UI/Label.h"

#include "engine/Content/LegacyFont.h"
#include "engine/UI/TextLayout.h"

namespace eng {

float Label::preferredWidth() const {
    return TextLayout::preferredWidth(text, richText, font ? &font->metrics() : nullptr,
                                      static_cast<float>(fontSize));
}

float Label::preferredHeight() const {
    return TextLayout::preferredHeight(text, richText, font ? &font->metrics() : nullptr,
                                       static_cast<float>(fontSize));
}

// Takes neither font nor size, so only the text and the rich-text flag affect the count.
int Label::lineCount() const {
    return static_cast<int>(TextLayout::lines(text, richText).size());
}

}  // namespace eng
