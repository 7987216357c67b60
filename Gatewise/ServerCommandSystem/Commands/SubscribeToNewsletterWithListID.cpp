/*
 * Sends the list-specific newsletter request: the base class keeps address, language and
 * callbacks, while this one adds the list id to the server call.
 */
#include "Gatewise/ServerCommandSystem/Commands/SubscribeToNewsletterWithListID.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

SubscribeToNewsletterWithListID::SubscribeToNewsletterWithListID(
    std::string email, std::string language, std::int32_t listId, CommandCallback onSuccess,
    CommandCallback onFail, IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration)
    : SubscribeToNewsletter(std::move(email), std::move(language), std::move(onSuccess), std::move(onFail),
                            platformServer, buildConfiguration),
      _listId(listId) {}

void SubscribeToNewsletterWithListID::DoExecute() {
    // A retry runs this again and asks for a new response handler, because one handler serves a
    // single answer.
    Server().SubscribeToNewsletter(Email(), Language(), _listId, ResponseHandler<SubscriptionData>());
}

}  // namespace Stagehold::ServerCommands
