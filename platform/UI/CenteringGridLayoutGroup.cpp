/*
 * Gives the last line of cells its own start offset, so an incomplete line is aligned by its own
 * length.
 */
#include "platform/UI/CenteringGridLayoutGroup.h"

namespace VerrinGamePlatform::UI {

eng::Vector2 CenteringGridLayoutGroup::cellOffset(int index, const Shape& shape) const {
    const int remainder = shape.count % shape.perLine;
    // Seven cells at 3 per line give last = 1, so only index 6 is realigned; with six, last is 3.
    // perLine must not be zero.
    const int last = remainder == 0 ? shape.perLine : remainder;
    if (index < shape.count - last) return shape.offset;
    const float n = static_cast<float>(last);
    if (startAxis == Axis::Horizontal) return {startOffset(0, n * cellSize.x + (n - 1.0f) * spacing.x), shape.offset.y};
    return {shape.offset.x, startOffset(1, n * cellSize.y + (n - 1.0f) * spacing.y)};
}

}  // namespace VerrinGamePlatform::UI
