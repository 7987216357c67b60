#pragma once
// The rise and show every value particle shares: the label is switched off; the particle springs up by
// `height` over `moveDuration` (Elastic.Out, local x and y); `showAfter` seconds after the start `show`
// runs with the top point (the caller writes and switches on the label there); when the rise ends it
// waits `waitDuration`, then runs `ending` and fades the label out over `fadeDuration` (Sinusoidal.Out).
// Every step is a routine of the owner, so all stop with it. Stateless; main thread only.
#include <functional>

#include "engine/Fwd.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"

namespace Glissom::Effects {

class ValueRise {
public:
    struct Steps {
        float height = 0.0f;
        float moveDuration = 0.0f;
        float waitDuration = 0.0f;
        float fadeDuration = 0.0f;
        float showAfter = 0.0f;
        std::function<void()> ending;
        std::function<void(eng::Vector3 top)> show;
    };

    static void Start(eng::Component& owner, const eng::Ref<eng::WorldText>& label, Steps steps);
    // The particle's local position raised by the height.
    static eng::Vector3 Top(const eng::Component& owner, float height);
    static void SetLabelShown(const eng::Ref<eng::WorldText>& label, bool shown);
};

}  // namespace Glissom::Effects
