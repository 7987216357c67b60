#pragma once
// A row group of the shop's column: a two-column grid holding consecutive half-width blocks, in order.
// AdjustSize sizes it to its blocks: two cells wide, a cell high per pair of blocks begun, plus the
// spacing of the column it sits in. Main thread only.
#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace eng {
class GridLayout;
class SceneObject;
}  // namespace eng

namespace VerrinGamePlatform::UI {

class ShopPackGridGroup : public eng::Component {
public:
    class Factory : public eng::Factory<ShopPackGridGroup> {};
    static constexpr const char* TemplateName = "ShopPackGridGroup";
    // A grid of two 500 x 450 cells a row.
    static void BuildTemplate(eng::SceneObject& object);

    eng::Ref<eng::GridLayout> Grid;

    // The blocks it holds (children not on their way out).
    int BlockCount() const;
    void AdjustSize();
};

}  // namespace VerrinGamePlatform::UI
