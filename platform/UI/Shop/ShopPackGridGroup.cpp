/*
 * Builds a two-column grid and computes the rectangle it needs from the number of live children.
 * AdjustSize does not run by itself here, so it has to be called after blocks are added or
 * removed.
 */
#include "platform/UI/Shop/ShopPackGridGroup.h"

#include <memory>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/UiRect.h"
#include "engine/UI/VerticalLayout.h"

namespace VerrinGamePlatform::UI {

void ShopPackGridGroup::BuildTemplate(eng::SceneObject& object) {
    if (object.getComponent<eng::UiRect>() == nullptr) object.addComponent<eng::UiRect>();
    auto& grid = object.addComponent<eng::GridLayout>();
    grid.cellSize = {500.0f, 450.0f};
    grid.constraint = eng::GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    object.addComponent<ShopPackGridGroup>().Grid = grid;
}

int ShopPackGridGroup::BlockCount() const {
    int count = 0;
    // A destroyed child can still be listed for a while; counting it could leave an empty row.
    for (const auto& child : sceneObject().children())
        if (!child->isPendingDestroy()) ++count;
    return count;
}

void ShopPackGridGroup::AdjustSize() {
    eng::UiRect* rect = sceneObject().getComponent<eng::UiRect>();
    const eng::GridLayout* grid = Grid.get();
    if (rect == nullptr || grid == nullptr) return;
    // Integer division rounds up to whole rows: five blocks give (5 + 1) / 2 = 3 rows, 1350 high
    // with cells of 450, and none give 0.
    float height = grid->cellSize.y * static_cast<float>((BlockCount() + 1) / 2);
    const eng::SceneObject* parent = sceneObject().parent();
    // The spacing is added once, and only when the parent lays its children out in a vertical
    // column.
    if (const eng::VerticalLayout* column =
            parent != nullptr ? parent->getComponent<eng::VerticalLayout>() : nullptr)
        height += column->spacing;
    rect->setSizeDelta({2.0f * grid->cellSize.x, height});
}

}  // namespace VerrinGamePlatform::UI
