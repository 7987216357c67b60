#pragma once
// A state behaviour placed on states of an engine animator controller: it passes the state's enter,
// update and exit on to its callbacks (each optional), with the state's information. Shared by the
// controller; the callbacks' owners keep them valid for as long as the controller plays. Main thread only.
#include <functional>

#include "engine/Animation/AnimatorController.h"

namespace VerrinGamePlatform::Animation {

class AnimatorStateEventRelay : public eng::StateMachineBehaviour {
public:
    using Callback = std::function<void(const eng::AnimatorStateInfo&)>;

    Callback OnEnter;
    Callback OnUpdate;
    Callback OnExit;

    void OnStateEnter(eng::Animator&, const eng::AnimatorStateInfo& info, int) override {
        if (OnEnter) OnEnter(info);
    }
    void OnStateUpdate(eng::Animator&, const eng::AnimatorStateInfo& info, int) override {
        if (OnUpdate) OnUpdate(info);
    }
    void OnStateExit(eng::Animator&, const eng::AnimatorStateInfo& info, int) override {
        if (OnExit) OnExit(info);
    }
};

}  // namespace VerrinGamePlatform::Animation
