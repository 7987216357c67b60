#pragma once
// The engine's state animator: a controller's parameters (each known by the hash of its name, with its
// current value) and its one layer of states, one current at a time, each playing a clip. A play or a
// cross-fade changes the current state at once (no pose is blended: the cross-fade's length is kept as
// data); the state's behaviours hear the exit of the old state and the enter of the new one at the next
// update, then the state's update each frame. While enabled, the current state's normalised time
// advances each frame by delta * speed / clip length (a negative speed plays backwards); a clip that
// does not loop stays within 0 to 1.
//
// The controller is shared; the animator keeps its own values and state. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene/Component.h"

namespace eng {

class AnimatorController;
struct AnimationClip;
struct AnimatorStateInfo;

enum class AnimatorControllerParameterType : std::int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    // stringToHash(name).
    int nameHash = 0;
    // The value an animator starts with (a bool is non-zero for true).
    float defaultValue = 0.0f;
};

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    // The controller's parameters in its order.
    std::vector<AnimatorControllerParameter> parameters;

    // Adds a parameter of the name, hashed.
    void addParameter(const std::string& name,
                      AnimatorControllerParameterType type = AnimatorControllerParameterType::Float);
    // The hash the animator knows a state or parameter name by: the same text always gives the same
    // number (32-bit FNV-1a over the UTF-8 bytes).
    static int stringToHash(std::string_view name);

    // Takes the controller: its parameters at their defaults, its default state current (null: none).
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }
    // The controller's clips in its order; none without a controller.
    const std::vector<AnimationClip>& clips() const;

    bool hasParameter(int nameHash) const;
    // Setting a parameter the animator lacks does nothing; reading one gives 0 or false.
    void setFloat(int nameHash, float value);
    float getFloat(int nameHash) const;
    void setBool(int nameHash, bool value);
    bool getBool(int nameHash) const;

    // Makes the state of the hash current on the layer from its start, or at the normalised time. A hash
    // no state has is logged as a warning and changes nothing; only layer 0 exists.
    void play(int stateHash, int layer = 0);
    void play(int stateHash, int layer, float normalizedTime);
    // The same, starting at the offset, with a transition meant to last the normalised duration (a
    // fraction of the new state's clip).
    void crossFade(int stateHash, float normalizedTransitionDuration, int layer = 0,
                   float normalizedTimeOffset = 0.0f);
    float lastTransitionDuration() const { return lastTransitionDuration_; }

    // The current state of the layer; a default record (hash 0, length 0) without one.
    AnimatorStateInfo currentStateInfo(int layer = 0) const;
    // The name of the current state's clip; empty without one.
    std::string currentClipName(int layer = 0) const;
    bool hasState(int stateHash) const;

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    int parameterIndex(int nameHash) const;
    AnimatorStateInfo infoOf(int state) const;
    // Makes the state current at the normalised time; its enter waits for the next update.
    bool enter(int stateHash, float normalizedTime, const char* call);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;  // parallel to parameters
    int current_ = -1;
    int exited_ = -1;  // the state left since the last update, whose exit is still to be heard
    bool entering_ = false;
    float normalizedTime_ = 0.0f;
    float lastTransitionDuration_ = 0.0f;
};

}  // namespace eng
