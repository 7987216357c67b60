#pragma once
// The localisation keys of the server-error screens and dialogs for a failed command whose answer is
// present: the offline keys when the answer lists an offline code (41, 42 or 43), the numbered keys of
// the first code when it lists others, else the default connection keys. Stateless.
#include <string>

#include "Gatewise/Fwd.h"

namespace Gatewise {

class LocalisationHelper {
public:
    static std::string GetLocalisedServerErrorTitleKey(
        const Stagehold::ServerCommands::ServerCommand& command);
    static std::string GetLocalisedServerErrorKey(const Stagehold::ServerCommands::ServerCommand& command);
    static std::string GetLocalisedServerErrorButtonKey(
        const Stagehold::ServerCommands::ServerCommand& command);
};

}  // namespace Gatewise
