/*
 * Passes the label's current fields to TextLayout for measuring, layout and link ids, handing over
 * null metrics when there is no font. The preferred sizes, and the layout from getTextInfo, use
 * fontSize as set, even with auto-sizing on; only fittedFontSize looks at the size range and the
 * object's rectangle.
 */
#include "engine/UI/RichLabel.h"

#include <algorithm>
#include <utility>

#include "engine/Content/FontAsset.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/TextLayout.h"
#include "engine/UI/UiRect.h"

namespace eng {

// Assigning the font field directly leaves sharedMaterial as it was; this keeps the two in step.
// The name is read from the member because the argument has been moved from.
void RichLabel::setFont(std::shared_ptr<FontAsset> newFont) {
    font = std::move(newFont);
    sharedMaterial = materialOf(font.get());
}

std::string RichLabel::materialOf(const FontAsset* fontAsset) {
    return fontAsset ? fontAsset->name() + " Material" : std::string();
}

float RichLabel::fittedFontSize() const {
    if (!enableAutoSizing) return fontSize;
    const float low = std::min(fontSizeMin, fontSizeMax);
    const float high = std::max(fontSizeMin, fontSizeMax);
    const UiRect* rect = sceneObject().getComponent<UiRect>();
    // A font record without a point size measures the same at every size.
    if (rect == nullptr || !font || font->metrics().pointSize <= 0.0f) return high;
    // Measures grow in proportion to the size: one measure at the maximum gives the fitting scale.
    const FontMetrics* metrics = &font->metrics();
    const float width = TextLayout::preferredWidth(text, richText, metrics, high);
    const float height = TextLayout::preferredHeight(text, richText, metrics, high);
    const Vector2 area = rect->size();
    // The tighter axis decides. Text measuring 400 by 80 at size 72 in an area of 200 by 50 gives
    // 0.5 and 0.625, so the scale is 0.5 and the size 36. Starting at 1 means short text is never
    // enlarged past the maximum.
    float scale = 1.0f;
    if (width > area.x) scale = std::min(scale, width > 0.0f ? area.x / width : 1.0f);
    if (height > area.y) scale = std::min(scale, height > 0.0f ? area.y / height : 1.0f);
    return std::clamp(high * scale, low, high);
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
