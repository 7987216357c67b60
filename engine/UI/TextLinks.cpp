/*
 * Finds the link under a screen point by turning the point into a column and row of the text grid,
 * then walking the raw text until a character covers that cell. The walk skips tags as TextLayout
 * does, but reads link tags on the way to know which link it is in. Both the grid and the walk
 * count in UTF-16 units, so they must keep the same measures as TextLayout.
 */
#include "engine/UI/TextLinks.h"

#include <string_view>

#include "engine/Content/FontAsset.h"
#include "engine/Content/FontMetrics.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/EventSystem/ScreenRects.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"

namespace eng {

namespace {
// UTF-16 units of one UTF-8 sequence starting with this byte: 0 for a continuation byte.
int unitsOf(unsigned char lead) {
    // Continuation bytes have the form 10xxxxxx. A lead byte from 0xF0 up starts a four-byte
    // sequence, which takes a surrogate pair in UTF-16, hence 2.
    if ((lead & 0xC0) == 0x80) return 0;
    return lead >= 0xF0 ? 2 : 1;
}
}  // namespace

int TextLinks::findIntersectingLink(const RichLabel& label, Vector2 screenPoint) {
    const UiRect* rect = label.sceneObject().getComponent<UiRect>();
    if (!rect || !label.font || !label.richText) return -1;
    const FontMetrics& metrics = label.font->metrics();
    const float scale =
        metrics.pointSize > 0.0f && label.fontSize > 0.0f ? label.fontSize / metrics.pointSize : 1.0f;
    const Rect area = ScreenRects::screenRectOf(*rect);
    // Screen pixels per canvas unit, from the rectangle's own scaling.
    const Rect inCanvas = ScreenRects::canvasRectOf(*rect);
    // A rectangle 200 units wide that covers 400 pixels gives 2, so the font's measures become
    // pixels like the point.
    const float pixels = inCanvas.width != 0.0f ? area.width / inCanvas.width : 1.0f;
    const float advance = metrics.advance * scale * pixels;
    const float lineHeight = metrics.lineHeight * scale * pixels;
    // Both are divisors below.
    if (advance <= 0.0f || lineHeight <= 0.0f) return -1;

    const float column = (screenPoint.x - area.x) / advance;
    const float row = (area.yMax() - screenPoint.y) / lineHeight;
    // Left of or above the text. Points beyond its right or lower end match no character and reach
    // the final -1.
    if (column < 0.0f || row < 0.0f) return -1;

    const std::string_view text = label.text;
    constexpr std::string_view opening = "<link=";
    constexpr std::string_view closing = "</link>";
    int links = 0;
    int current = -1;  // the link the walk is in
    float col = 0.0f;
    float line = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                // Each opening tag takes the next index, even if its link shows no character, so
                // the indexes follow the order of the tags.
                const std::string_view tag = text.substr(i, close - i + 1);
                if (tag.starts_with(closing))
                    current = -1;
                else if (tag.starts_with(opening))
                    current = links++;
                i = close;
                continue;
            }
        }
        if (ch == '\n') {
            line += 1.0f;
            col = 0.0f;
            continue;
        }
        const int units = unitsOf(static_cast<unsigned char>(ch));
        // The lead byte has already counted the whole character.
        if (units == 0) continue;
        const float width = static_cast<float>(units);
        // Cells are half-open, so a point on the border of two characters belongs to the
        // right-hand one.
        if (current >= 0 && row >= line && row < line + 1.0f && column >= col && column < col + width)
            return current;
        col += width;
    }
    return -1;
}

}  // namespace eng
