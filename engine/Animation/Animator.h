#pragma once
// The engine's state animator as far as its parameters go: the controller's named parameters, each
// known by the hash of its name. Plain data; the state machine, clips and their playing grow around it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene/Component.h"

namespace eng {

enum class AnimatorControllerParameterType : std::int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    // stringToHash(name).
    int nameHash = 0;
};

class Animator : public Component {
public:
    // The controller's parameters in its order.
    std::vector<AnimatorControllerParameter> parameters;

    // Adds a parameter of the name, hashed.
    void addParameter(const std::string& name,
                      AnimatorControllerParameterType type = AnimatorControllerParameterType::Float);
    // The hash the animator knows a state or parameter name by: the same text always gives the same
    // number (32-bit FNV-1a over the UTF-8 bytes).
    static int stringToHash(std::string_view name);
};

}  // namespace eng
