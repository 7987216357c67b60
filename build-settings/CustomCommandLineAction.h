#pragma once
// An action a command-line build can trigger; its arguments are the ones after its own name.
#include <string>
#include <vector>

namespace Quorrel::Forgewright {

class CustomCommandLineAction {
public:
    explicit CustomCommandLineAction(std::string name) : name_(std::move(name)) {}
    virtual ~CustomCommandLineAction() = default;

    const std::string& name() const { return name_; }
    // Every argument after the first one equal to this action's name.
    std::vector<std::string> ExtractRelevantCommandLineArgs(
        const std::vector<std::string>& commandLineArgs) const;

private:
    std::string name_;
};

}  // namespace Quorrel::Forgewright
