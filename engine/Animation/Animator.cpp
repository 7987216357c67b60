#include "engine/Animation/Animator.h"

namespace eng {

void Animator::addParameter(const std::string& name, AnimatorControllerParameterType type) {
    parameters.push_back({name, type, stringToHash(name)});
}

int Animator::stringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace eng
