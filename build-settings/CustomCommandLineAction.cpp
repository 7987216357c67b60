/*
 * Finds an action's own name among the arguments and copies what follows.
 */
#include "build-settings/CustomCommandLineAction.h"

namespace Quorrel::Forgewright {

std::vector<std::string> CustomCommandLineAction::ExtractRelevantCommandLineArgs(
    const std::vector<std::string>& commandLineArgs) const {
    std::vector<std::string> result;
    bool seen = false;
    for (const auto& arg : commandLineArgs) {
        // Tested before the name, so later repeats are kept: for X, "A X B X" gives "B X".
        if (seen) {
            result.push_back(arg);
        } else if (arg == name_) {
            seen = true;
        }
    }
    return result;
}

}  // namespace Quorrel::Forgewright
