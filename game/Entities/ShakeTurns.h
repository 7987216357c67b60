#pragma once
// The shake that comes before a reveal (a gift box's opening, a pick-up flower's gamble): turns of an
// object's first child about the object's own position, +5°, then fifteen pairs of −10° and +10° that
// quicken from 0.15 s to 0.05 s, then −5°: 2.67 s in all, on one running clock so that the frames'
// rounding never lengthens it.
#include <functional>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"

namespace eng {
class SceneObject;
}

namespace Glissom::Entities {

class ShakeTurns {
public:
    struct Turn {
        float degrees;
        float duration;
    };
    static std::vector<Turn> Turns();
    // The whole shake of the target's first child, then onFinish; a target gone meanwhile turns nothing.
    static eng::Routine Shake(eng::Ref<eng::SceneObject> target, std::function<void()> onFinish);
};

}  // namespace Glissom::Entities
