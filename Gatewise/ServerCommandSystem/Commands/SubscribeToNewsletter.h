/*
 * Declares a newsletter request that owns its address and language, both required and both plain
 * text.
 */
#pragma once
// Subscribes an e-mail address to the newsletter in a language.
#include <string>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class SubscribeToNewsletter : public ServerCommand {
public:
    // The address comes before the language; since both are strings, swapping them still compiles.
    SubscribeToNewsletter(std::string email, std::string language, CommandCallback onSuccess,
                          CommandCallback onFail, IPlatformServer& platformServer,
                          const BuildConfiguration& buildConfiguration);

    const std::string& Email() const { return _email; }
    const std::string& Language() const { return _language; }

protected:
    void DoExecute() override;

private:
    std::string _email;
    std::string _language;
};

}  // namespace Stagehold::ServerCommands
