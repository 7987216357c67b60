/*
 * Sums the heights of the laid-out lines; no lines give 0.
 */
#include "engine/UI/WorldText.h"

namespace eng {

float WorldText::totalLineHeight() const {
    float total = 0.0f;
    for (const TextLineInfo& line : getTextInfo().lineInfo) total += line.lineHeight;
    return total;
}

}  // namespace eng
