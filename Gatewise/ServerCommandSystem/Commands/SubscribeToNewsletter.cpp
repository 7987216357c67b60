/*
 * Passes an e-mail address and a language to the client's newsletter call and takes the answer as
 * SubscriptionData.
 */
#include "Gatewise/ServerCommandSystem/Commands/SubscribeToNewsletter.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

SubscribeToNewsletter::SubscribeToNewsletter(std::string email, std::string language,
                                             CommandCallback onSuccess, CommandCallback onFail,
                                             IPlatformServer& platformServer,
                                             const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _email(std::move(email)),
      _language(std::move(language)) {}

// Both texts are sent as they were given, with no check of the address or the language, and remain
// in the command for another attempt.
void SubscribeToNewsletter::DoExecute() {
    // The client's name of this operation lacks the first "s".
    Server().SubcribeToNewsletter(_email, _language, ResponseHandler<SubscriptionData>());
}

}  // namespace Stagehold::ServerCommands
