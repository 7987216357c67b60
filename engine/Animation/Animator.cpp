/*
 * Splits a state change in two: enter, reached through play and crossFade, swaps current_ at once
 * and marks exited_ and entering_, and onUpdate later turns those marks into behaviour calls
 * before it advances the time. Parameters are found by name hash, and their values lie in values_
 * at the same index. infoOf joins the state, its clip and its speed parameter into the record that
 * queries, behaviours and the time step all read.
 */
#include "engine/Animation/Animator.h"

#include <cmath>

#include "engine/Animation/AnimatorController.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"

namespace eng {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::addParameter(const std::string& name, AnimatorControllerParameterType type) {
    parameters.push_back({name, type, stringToHash(name), 0.0f});
    // Pushed together with the parameter, since an index found in one list is used in the other.
    values_.push_back(0.0f);
}

int Animator::stringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The unsigned cast keeps bytes above 127 from being sign-extended, which would flip the
        // hash's upper bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::onCreate() {
    setTicks(TickUpdate);
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters.clear();
    values_.clear();
    // The old state's indices mean nothing in another controller, so a pending exit is dropped and
    // its behaviours hear none.
    current_ = -1;
    exited_ = -1;
    entering_ = false;
    normalizedTime_ = 0.0f;
    if (!controller_) return;
    for (const auto& parameter : controller_->parameters) {
        parameters.push_back(parameter);
        values_.push_back(parameter.defaultValue);
    }
    if (controller_->defaultState >= 0 &&
        static_cast<std::size_t>(controller_->defaultState) < controller_->states.size()) {
        current_ = controller_->defaultState;
        // The default state's enter waits for the first update, like that of a played state.
        entering_ = true;
    }
}

const std::vector<AnimationClip>& Animator::clips() const {
    static const std::vector<AnimationClip> none;
    return controller_ ? controller_->clips : none;
}

int Animator::parameterIndex(int nameHash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

bool Animator::hasParameter(int nameHash) const {
    return parameterIndex(nameHash) >= 0;
}

void Animator::setFloat(int nameHash, float value) {
    const int index = parameterIndex(nameHash);
    if (index < 0) return;
    // The parameters list is public and may have grown without values_; the missing values are
    // filled with 0, not with each parameter's default.
    if (values_.size() < parameters.size()) values_.resize(parameters.size(), 0.0f);
    values_[index] = value;
}

float Animator::getFloat(int nameHash) const {
    const int index = parameterIndex(nameHash);
    return index < 0 || static_cast<std::size_t>(index) >= values_.size() ? 0.0f : values_[index];
}

void Animator::setBool(int nameHash, bool value) {
    setFloat(nameHash, value ? 1.0f : 0.0f);
}

bool Animator::getBool(int nameHash) const {
    return getFloat(nameHash) != 0.0f;
}

bool Animator::hasState(int stateHash) const {
    return controller_ && controller_->findState(stateHash) >= 0;
}

bool Animator::enter(int stateHash, float normalizedTime, const char* call) {
    const int state = controller_ ? controller_->findState(stateHash) : -1;
    if (state < 0) {
        logWarning(std::string("Animator.") + call + ": no state of hash " + std::to_string(stateHash));
        return false;
    }
    // Only a state whose enter was heard gets an exit. With A running, playing B and then C before
    // an update leaves exited_ at A: A hears its exit, C its enter, and B nothing.
    if (current_ >= 0 && !entering_) exited_ = current_;
    current_ = state;
    entering_ = true;
    normalizedTime_ = normalizedTime;
    return true;
}

void Animator::play(int stateHash, int layer) {
    play(stateHash, layer, 0.0f);
}

void Animator::play(int stateHash, int layer, float normalizedTime) {
    if (layer != 0) return;
    enter(stateHash, normalizedTime, "play");
}

void Animator::crossFade(int stateHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    if (layer != 0) return;
    // An unknown state or another layer leaves the last recorded duration as it was.
    if (enter(stateHash, normalizedTimeOffset, "crossFade")) lastTransitionDuration_ = normalizedTransitionDuration;
}

AnimatorStateInfo Animator::infoOf(int state) const {
    AnimatorStateInfo info;
    if (!controller_ || state < 0) return info;
    const AnimatorState& record = controller_->states[state];
    info.shortNameHash = record.nameHash;
    info.name = record.name;
    info.normalizedTime = normalizedTime_;
    if (record.clip >= 0 && static_cast<std::size_t>(record.clip) < controller_->clips.size())
        info.length = controller_->clips[record.clip].length;
    info.speed = record.speed;
    // Speed 2 with the parameter at 0.5 gives 1; a named parameter the animator lacks reads as 0,
    // which holds the state still.
    if (!record.speedParameter.empty()) info.speed *= getFloat(stringToHash(record.speedParameter));
    return info;
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
    return layer == 0 ? infoOf(current_) : AnimatorStateInfo{};
}

std::string Animator::currentClipName(int layer) const {
    if (layer != 0 || !controller_ || current_ < 0) return {};
    const int clip = controller_->states[current_].clip;
    if (clip < 0 || static_cast<std::size_t>(clip) >= controller_->clips.size()) return {};
    return controller_->clips[clip].name;
}

void Animator::onUpdate() {
    if (!controller_ || current_ < 0) return;
    // The controller is shared and fixed, so its states outlive the calls; a behaviour may play another
    // state, which the next update hears.
    const std::shared_ptr<const AnimatorController> controller = controller_;
    if (exited_ >= 0) {
        const int exited = exited_;
        // Cleared before the calls, so that a state change made by a behaviour is not wiped
        // afterwards.
        exited_ = -1;
        const AnimatorStateInfo info = infoOf(exited);
        for (const auto& behaviour : controller->states[exited].behaviours) behaviour->OnStateExit(*this, info, 0);
    }
    if (entering_) {
        entering_ = false;
        const int entered = current_;
        const AnimatorStateInfo info = infoOf(entered);
        for (const auto& behaviour : controller->states[entered].behaviours) behaviour->OnStateEnter(*this, info, 0);
        // An enter behaviour has played a state, perhaps this same one again, which only entering_
        // shows. Its exit and enter come at the next update, and no time passes in this one.
        if (current_ != entered || entering_) return;
    }
    const AnimatorStateInfo info = infoOf(current_);
    // infoOf gives a length only for a clip index within range, so the clip lookup below relies on
    // this test, as does the division.
    if (info.length > 0.0f) {
        normalizedTime_ += engine().time().delta * info.speed / info.length;
        const int clip = controller->states[current_].clip;
        // With delta 0.5, speed 2 and length 4 the step is 0.25, so a time of 0.9 becomes 1.15 and
        // is held at 1.
        if (!controller->clips[clip].loop) normalizedTime_ = std::fmin(1.0f, std::fmax(0.0f, normalizedTime_));
    }
    const int updated = current_;
    // Read again so that the update behaviours see the advanced time.
    const AnimatorStateInfo now = infoOf(updated);
    for (const auto& behaviour : controller->states[updated].behaviours) behaviour->OnStateUpdate(*this, now, 0);
}

}  // namespace eng
