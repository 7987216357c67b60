#pragma once
// The state animator's controller as authored: its clips (name, length in seconds, whether they loop),
// its parameters with their default values, and its states, each playing one clip at a speed, optionally
// multiplied by a float parameter, with the behaviours that hear the state's enter, update and exit.
// Plain data, shared by every animator that uses it. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Animation/Animator.h"

namespace eng {

struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool loop = true;
};

// What a state reports to its behaviours and to queries.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    std::string name;
    // Whole passes in the integer part; a clip that does not loop stays within 0 to 1.
    float normalizedTime = 0.0f;
    // The clip's length.
    float length = 0.0f;
    // The state's speed times its multiplier.
    float speed = 1.0f;
    bool isName(std::string_view stateName) const {
        return Animator::stringToHash(stateName) == shortNameHash;
    }
};

// Placed on controller states; the animator calls it as it enters, updates (once a frame) and exits the
// state. Shared by the controller; it must not keep the animator past the call.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    // An index into the controller's clips; -1 plays nothing.
    int clip = -1;
    float speed = 1.0f;
    // A float parameter multiplying the speed; empty for none.
    std::string speedParameter;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

class AnimatorController {
public:
    std::vector<AnimationClip> clips;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    // The state entered when an animator takes the controller; -1 for none.
    int defaultState = -1;

    // Adds a clip and a state of the same name playing it; returns the state.
    AnimatorState& addClipState(const std::string& name, float length, bool loop = true);
    void addParameter(const std::string& name,
                      AnimatorControllerParameterType type = AnimatorControllerParameterType::Float,
                      float defaultValue = 0.0f);

    // -1 when none has the hash.
    int findState(int nameHash) const;
    const AnimationClip* findClip(std::string_view name) const;
};

}  // namespace eng
