/*
 * Places child rectangles in a grid by first reducing the settings and the child count to a Shape,
 * then turning each child's index into a column and row. The horizontal pass must run first,
 * because the positions written by the vertical pass are distances from the upper-left anchors it
 * sets. Both passes collect the children afresh, and no shape is kept between runs.
 */
#include "engine/UI/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiRect.h"

namespace eng {

namespace {

// Rounds up for a count of 0 or more and a positive divisor: 7 over 3 gives 3. Adding the
// remainder's cell afterwards, not d - 1 beforehand, avoids overflow when Fitting has answered the
// largest int.
int CeilDiv(int n, int d) {
    return n / d + (n % d > 0 ? 1 : 0);
}

// The cells that fit along one axis of the free space.
int Fitting(float space, float padding, float cell, float gap) {
    // A cell and gap that take no room would make the division below meaningless, so the axis
    // counts as unlimited.
    if (cell + gap <= 0.0f) return std::numeric_limits<int>::max();
    // One gap is added to the space because n cells have only n - 1 gaps. The small extra keeps a
    // cell that fits exactly from being lost to float rounding. With 320 of space, 20 of padding,
    // cells of 100 and gaps of 10, 310 / 110 gives 2.
    const double fit = std::floor((space - padding + gap + 0.001f) / (cell + gap));
    return static_cast<int>(std::clamp(fit, 1.0, static_cast<double>(std::numeric_limits<int>::max())));
}

// Places a driven child on one axis from the parent's upper-left corner.
void SetAlongAxis(UiRect& rect, int axis, float position, float size) {
    Vector2 anchored = rect.anchoredPosition();
    Vector2 delta = rect.sizeDelta();
    if (axis == 0) {
        anchored.x = position + size * rect.pivot().x;
        delta.x = size;
    } else {
        // Positions count downwards from the top while anchored y grows upwards, hence the signs
        // and the flipped pivot. Position 10, size 100 and pivot 0.5 give -60 here and 60 on the x
        // axis.
        anchored.y = -position - size * (1.0f - rect.pivot().y);
        delta.y = size;
    }
    rect.setAnchoredPosition(anchored);
    rect.setSizeDelta(delta);
}

}  // namespace

std::vector<UiRect*> GridLayout::rectChildren() const {
    std::vector<UiRect*> out;
    for (const auto& child : sceneObject().children())
        if (child->activeSelf())
            if (auto* rect = child->getComponent<UiRect>()) out.push_back(rect);
    return out;
}

Vector2 GridLayout::ownSize() const {
    const UiRect* own = sceneObject().getComponent<UiRect>();
    return own != nullptr ? own->size() : Vector2{};
}

float GridLayout::startOffset(int axis, float required) const {
    const Vector2 size = ownSize();
    const float available = axis == 0 ? size.x : size.y;
    const float along = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const int align = static_cast<int>(childAlignment);
    // The alignment's values run row by row in threes, so the remainder gives the horizontal step
    // and the quotient the vertical one. MiddleRight is 5: 5 % 3 = 2 gives 1.0 across, and 5 / 3 =
    // 1 gives 0.5 down.
    const float fraction = axis == 0 ? static_cast<float>(align % 3) * 0.5f : static_cast<float>(align / 3) * 0.5f;
    return (axis == 0 ? padding.left : padding.top) + (available - required - along) * fraction;
}

GridLayout::Shape GridLayout::shape(int count) const {
    Shape s;
    s.count = count;
    const Vector2 size = ownSize();
    if (constraint == Constraint::FixedColumnCount) {
        s.columns = constraintCount;
        s.rows = count > s.columns ? CeilDiv(count, s.columns) : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        s.rows = constraintCount;
        s.columns = count > s.rows ? CeilDiv(count, s.rows) : 1;
    } else {
        s.columns = Fitting(size.x, padding.left + padding.right, cellSize.x, spacing.x);
        s.rows = Fitting(size.y, padding.top + padding.bottom, cellSize.y, spacing.y);
    }
    // Counting at least one cell keeps the upper bound of the clamps below from falling under 1
    // when there are no children.
    const int cells = std::max(count, 1);
    if (startAxis == Axis::Horizontal) {
        s.perLine = std::max(s.columns, 1);
        s.usedColumns = std::clamp(s.columns, 1, cells);
        // Only lines that hold children count towards the block being aligned: 7 cells at 3 per
        // line use 3 rows, even where 5 would fit.
        s.usedRows = std::clamp(s.rows, 1, std::max(CeilDiv(count, s.perLine), 1));
    } else {
        s.perLine = std::max(s.rows, 1);
        s.usedRows = std::clamp(s.rows, 1, cells);
        s.usedColumns = std::clamp(s.columns, 1, std::max(CeilDiv(count, s.perLine), 1));
    }
    // Gaps stand between cells only, so 3 cells of 100 with gaps of 10 need 320.
    const auto used = [](int n, float cell, float gap) { return n * cell + (n - 1) * gap; };
    s.offset = {startOffset(0, used(s.usedColumns, cellSize.x, spacing.x)),
                startOffset(1, used(s.usedRows, cellSize.y, spacing.y))};
    return s;
}

Vector2 GridLayout::cellOffset(int, const Shape& s) const {
    return s.offset;
}

void GridLayout::setLayoutHorizontal() {
    for (UiRect* child : rectChildren()) {
        child->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child->setSizeDelta(cellSize);
    }
}

void GridLayout::setLayoutVertical() {
    const std::vector<UiRect*> children = rectChildren();
    const Shape s = shape(static_cast<int>(children.size()));
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    for (int i = 0; i < s.count; ++i) {
        int column = i % s.perLine;
        int row = i / s.perLine;
        // The index was split along the start axis; for a vertical start, the place within the
        // line is the row and the line number is the column.
        if (startAxis == Axis::Vertical) std::swap(column, row);
        // Mirrors within the used columns, not all that fit, so the block stays where its offset
        // puts it: with 3 used, column 0 becomes 2.
        if (cornerX == 1) column = s.usedColumns - 1 - column;
        if (cornerY == 1) row = s.usedRows - 1 - row;
        const Vector2 offset = cellOffset(i, s);
        UiRect& child = *children[static_cast<std::size_t>(i)];
        SetAlongAxis(child, 0, offset.x + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
        SetAlongAxis(child, 1, offset.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

void GridLayout::rebuild() {
    setLayoutHorizontal();
    setLayoutVertical();
}

}  // namespace eng
