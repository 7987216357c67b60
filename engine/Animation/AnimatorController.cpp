/*
 * Fills a controller's lists and searches them in order, the first match winning, with names
 * hashed by Animator::stringToHash so that they match what animators look up.
 */
#include "engine/Animation/AnimatorController.h"

namespace eng {

AnimatorState& AnimatorController::addClipState(const std::string& name, float length, bool loop) {
    clips.push_back({name, length, loop});
    AnimatorState state;
    state.name = name;
    state.nameHash = Animator::stringToHash(name);
    // The clip was just pushed, so its index is the last one: 2 for the third clip.
    state.clip = static_cast<int>(clips.size()) - 1;
    states.push_back(std::move(state));
    // The reference holds only until states grows again.
    return states.back();
}

void AnimatorController::addParameter(const std::string& name, AnimatorControllerParameterType type,
                                      float defaultValue) {
    parameters.push_back({name, type, Animator::stringToHash(name), defaultValue});
}

int AnimatorController::findState(int nameHash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

const AnimationClip* AnimatorController::findClip(std::string_view name) const {
    for (const auto& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

}  // namespace eng
