/*
 * Declares a command that sets name and picture together; neither is optional, so there is no way
 * to mark one as left unchanged.
 */
#pragma once
// Sets the player's display name and picture.
#include <string>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class SetDisplayDetails : public ServerCommand {
public:
    SetDisplayDetails(std::string displayName, std::string displayPicture, CommandCallback onSuccess,
                      CommandCallback onFail, IPlatformServer& platformServer,
                      const BuildConfiguration& buildConfiguration);

    const std::string& DisplayName() const { return _displayName; }
    // The picture is held as text and passed on as it is; no image is loaded here.
    const std::string& DisplayPicture() const { return _displayPicture; }

protected:
    void DoExecute() override;

private:
    std::string _displayName;
    std::string _displayPicture;
};

}  // namespace Stagehold::ServerCommands
