/*
 * Builds the state machine that leaves share: five clip states, four bool parameters and one
 * behaviour that holds the transitions. The leaf entity writes the parameters and the behaviour
 * reads them on each state update, so control passes between the two only through those flags.
 */
#include "game/Entities/CaterpillarLeafController.h"

#include <string>

#include "engine/Animation/Animator.h"

namespace Glissom::Entities {

namespace {

bool Flag(const eng::Animator& animator, const char* name) {
    return animator.getBool(eng::Animator::stringToHash(name));
}

void Go(eng::Animator& animator, const char* state) { animator.play(eng::Animator::stringToHash(state)); }

// The controller's rules, heard on every state's update.
class LeafTransitions : public eng::StateMachineBehaviour {
public:
    void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& info, int) override {
        // GrowingIn waits for both the flag and the clip, because "animating" is still false until
        // the leaf's first fixed step starts its scaling; the flag alone would let the state end
        // before the leaf has grown.
        const bool touched = Flag(animator, "touchesDown");
        if (info.isName("GrowingIn")) {
            // Grown in: its scale animation ended and the clip, as long as that animation, has played.
            if (!Flag(animator, "animating") && info.normalizedTime >= 1.0f) Go(animator, "Idling");
        } else if (info.isName("Idling")) {
            if (touched) Go(animator, "Dragging");
        } else if (info.isName("Dragging")) {
            if (!touched) Go(animator, Flag(animator, "atEndingPosition") ? "GrowingOut" : "Returning");
        } else if (info.isName("Returning")) {
            if (Flag(animator, "atStartingPosition")) Go(animator, "Idling");
        }
    }
};

}  // namespace

// One behaviour object serves all five states. It keeps no data of its own, so leaves on the same
// controller cannot disturb each other.
std::shared_ptr<eng::AnimatorController> CaterpillarLeafController::Build() {
    auto controller = std::make_shared<eng::AnimatorController>();
    const auto rules = std::make_shared<LeafTransitions>();
    // The grow-in clip lasts as long as the leaf's scale animation; the others hold.
    controller->addClipState("GrowingIn", 0.125f, false).behaviours.push_back(rules);
    for (const char* state : {"Idling", "Dragging", "GrowingOut", "Returning"})
        controller->addClipState(state, 1.0f, true).behaviours.push_back(rules);
    // Index 0 is "GrowingIn" because it is added first; keep that order or a new leaf starts in
    // another state.
    controller->defaultState = 0;
    for (const char* parameter : {"touchesDown", "atStartingPosition", "atEndingPosition", "animating"})
        controller->addParameter(parameter, eng::AnimatorControllerParameterType::Bool, 0.0f);
    return controller;
}

std::shared_ptr<const eng::AnimatorController> CaterpillarLeafController::Shared() {
    static const std::shared_ptr<const eng::AnimatorController> shared = Build();
    return shared;
}

}  // namespace Glissom::Entities
