#pragma once
// A grid whose last, incomplete line along the start axis is placed by the start-offset rule on its own,
// so with a centred alignment it sits centred under (or beside) the full lines. Main thread only.
#include "engine/UI/GridLayout.h"

namespace VerrinGamePlatform::UI {

class CenteringGridLayoutGroup : public eng::GridLayout {
protected:
    eng::Vector2 cellOffset(int index, const Shape& shape) const override;
};

}  // namespace VerrinGamePlatform::UI
