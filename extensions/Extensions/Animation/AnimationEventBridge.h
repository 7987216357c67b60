#pragma once
// Lets an animation event call a handler list set on the object: FireEvent() raises FiredEvent (with the
// list as it stood when the raise began). Main thread only.
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"

namespace Quorrel::Extensions::Animation {

class AnimationEventBridge : public eng::Component {
public:
    eng::Multicast<> FiredEvent;

    void FireEvent() { FiredEvent(); }
};

}  // namespace Quorrel::Extensions::Animation
