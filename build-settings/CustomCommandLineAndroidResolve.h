#pragma once
#include "build-settings/CustomCommandLineAction.h"

namespace Quorrel::Forgewright {

// Resolves the Android dependencies of a command-line build.
class CustomCommandLineAndroidResolve : public CustomCommandLineAction {
public:
    explicit CustomCommandLineAndroidResolve(std::string name) : CustomCommandLineAction(std::move(name)) {}
};

}  // namespace Quorrel::Forgewright
