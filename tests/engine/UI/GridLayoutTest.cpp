/*
 * Lays out child rectangles in a grid and checks their anchors, the offset of the whole block and
 * the place of single cells. The fixture makes the grid, fill sizes it and adds children, and each
 * test then runs a layout pass, or asks for an offset, before it compares.
 */
#include "engine/UI/GridLayout.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiRect.h"
#include "tests/support/EngineTest.h"

namespace {

// A 400 × 300 grid of 100 × 50 cells, 10 apart, with `count` children.
class GridLayoutTest : public test::EngineTest {
protected:
    eng::SceneObject& object = engine.createObject("grid");
    eng::UiRect& own = object.addComponent<eng::UiRect>();
    eng::GridLayout& grid = object.addComponent<eng::GridLayout>();
    std::vector<eng::UiRect*> cells;

    void fill(int count) {
        own.setSizeDelta({400, 300});
        grid.cellSize = {100, 50};
        grid.spacing = {10, 10};
        for (int i = 0; i < count; ++i) cells.push_back(&object.createChild("c").addComponent<eng::UiRect>());
    }
    // A cell's upper-left corner from the grid's upper-left, y downwards.
    static eng::Vector2 corner(const eng::UiRect& cell) {
        // Subtracts half a cell, since the position is that of the cell's centre, and turns y
        // round: a first cell at (50, −25) gives (0, 0).
        return {cell.anchoredPosition().x - 50.0f, -cell.anchoredPosition().y - 25.0f};
    }
};

TEST_F(GridLayoutTest, TheHorizontalPassDrivesEveryChildToTheCell) {
    fill(2);
    grid.setLayoutHorizontal();
    for (const eng::UiRect* cell : cells) {
        EXPECT_EQ(cell->anchorMin(), (eng::Vector2{0, 1}));
        EXPECT_EQ(cell->anchorMax(), (eng::Vector2{0, 1}));
        EXPECT_EQ(cell->sizeDelta(), (eng::Vector2{100, 50}));
    }
}

TEST_F(GridLayoutTest, TheStartOffsetPlacesTheBlockByAlignmentAndPadding) {
    // No children are needed, because the size of the block is passed in.
    fill(0);
    grid.padding = {5, 15, 20, 0};
    struct Case {
        eng::GridLayout::Alignment align;
        float x, y;  // for a block of 200 × 100
    };
    using A = eng::GridLayout::Alignment;
    // The padding takes 5 + 15 = 20 from the width and 20 from the height, which leaves 180 free
    // each way. Centred, the block starts at 5 + 90 = 95 and 20 + 90 = 110.
    const Case cases[] = {
        {A::UpperLeft, 5, 20},
        {A::MiddleCenter, 5 + (400 - 200 - 20) * 0.5f, 20 + (300 - 100 - 20) * 0.5f},
        {A::LowerRight, 5 + 180, 20 + 180},
    };
    for (const Case& c : cases) {
        grid.childAlignment = c.align;
        EXPECT_FLOAT_EQ(grid.startOffset(0, 200), c.x);
        EXPECT_FLOAT_EQ(grid.startOffset(1, 100), c.y);
    }
}

TEST_F(GridLayoutTest, FlexibleCountsFitTheFreeSpaceAndCornersMirror) {
    fill(5);
    grid.rebuild();
    // Three columns of 100 fit in 400 with gaps of 10; two rows are used.
    const eng::GridLayout::Shape shape = grid.shape(5);
    // Three columns take 3 × 100 + 2 × 10 = 320; a fourth would need 430.
    EXPECT_EQ(shape.columns, 3);
    EXPECT_EQ(shape.usedRows, 2);
    // The fifth child is second in the second row: one step of 110 across and one of 60 down.
    EXPECT_EQ(corner(*cells[4]), (eng::Vector2{110, 60}));
    grid.startCorner = eng::GridLayout::Corner::LowerRight;
    grid.rebuild();
    // Mirrored within the used block of 3 × 2 cells, not the whole grid, so the first child lands
    // in column 2, row 1.
    EXPECT_EQ(corner(*cells[0]), (eng::Vector2{220, 60}));
    EXPECT_EQ(corner(*cells[4]), (eng::Vector2{110, 0}));
    grid.startCorner = eng::GridLayout::Corner::UpperLeft;
    grid.startAxis = eng::GridLayout::Axis::Vertical;
    grid.rebuild();
    // Five rows of 50 fit in 300: one column.
    EXPECT_EQ(corner(*cells[4]), (eng::Vector2{0, 240}));
}

// The second child moves up into the first place; no gap stays for the inactive one.
TEST_F(GridLayoutTest, InactiveChildrenAreLeftOut) {
    fill(3);
    cells[0]->sceneObject().setActive(false);
    grid.rebuild();
    EXPECT_EQ(corner(*cells[1]), (eng::Vector2{0, 0}));
    EXPECT_EQ(grid.rectChildren().size(), 2u);
}

}  // namespace
