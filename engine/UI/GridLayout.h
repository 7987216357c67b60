#pragma once
// Lays the active child rectangles of its object out in a grid of equal cells inside the object's own
// rectangle (a UiRect on the same object). Layout runs in two passes, horizontal then vertical, as the
// interface's layout step calls them; rebuild() runs both now. The horizontal pass drives each child
// (anchors at the upper left, size the cell size); the vertical pass places them. The grid as a whole
// is placed by the start-offset rule: the leading padding plus the space left over on an axis times the
// child alignment's fraction on that axis (0, 0.5 or 1). A subclass may give some cells other offsets
// (cellOffset). Main thread only.
#include <vector>

#include "engine/Maths/Vector2.h"
#include "engine/Scene/Component.h"
#include "engine/UI/RectOffset.h"

namespace eng {

class UiRect;

class GridLayout : public Component {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    enum class Alignment {
        UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
        LowerRight
    };
    using Padding = RectOffset;

    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    virtual void setLayoutHorizontal();
    virtual void setLayoutVertical();
    // Both passes, at once.
    void rebuild();

    // The children the grid lays out: active, with a rectangle, in sibling order.
    std::vector<UiRect*> rectChildren() const;

    // The grid's shape for a number of cells.
    struct Shape {
        int count = 0;
        int columns = 1;      // C
        int rows = 1;         // R
        int perLine = 1;      // cells per line along the start axis
        int usedColumns = 1;  // U
        int usedRows = 1;     // V
        Vector2 offset;       // where the full lines start
    };
    Shape shape(int count) const;
    // Where a block needing `required` (without padding) starts on the axis (0 x, 1 y).
    float startOffset(int axis, float required) const;

protected:
    // Where the line of cell `index` starts; the whole grid's offset unless a subclass says otherwise.
    virtual Vector2 cellOffset(int index, const Shape& shape) const;

private:
    Vector2 ownSize() const;
};

}  // namespace eng
