#pragma once
// Sends a mail (the JSON text of an out-mail item).
#include <string>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class CreateMail : public ServerCommand {
public:
    CreateMail(std::string mailBody, CommandCallback onSuccess, CommandCallback onFail,
               IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration);

    const std::string& MailBody() const { return _mailBody; }

protected:
    void DoExecute() override;

private:
    std::string _mailBody;
};

}  // namespace Stagehold::ServerCommands
