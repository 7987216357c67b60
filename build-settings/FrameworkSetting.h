#pragma once
#include <string>

namespace Quorrel::Forgewright {

enum class FrameworkTargetType { main = 0, framework = 1 };

// An extra iOS framework to link; `optional` links it weakly.
struct FrameworkSetting {
    std::string Name;
    FrameworkTargetType Target = FrameworkTargetType::main;
    bool optional = false;
};

}  // namespace Quorrel::Forgewright
