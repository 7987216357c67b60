/*
 * Narrows the plain newsletter command to a single list by overriding the request step; retries,
 * callbacks and status stay with the base classes.
 */
#pragma once
// Subscribes an e-mail address to one newsletter list in a language.
#include <cstdint>
#include <string>

#include "Gatewise/ServerCommandSystem/Commands/SubscribeToNewsletter.h"

namespace Stagehold::ServerCommands {

class SubscribeToNewsletterWithListID : public SubscribeToNewsletter {
public:
    SubscribeToNewsletterWithListID(std::string email, std::string language, std::int32_t listId,
                                    CommandCallback onSuccess, CommandCallback onFail,
                                    IPlatformServer& platformServer,
                                    const BuildConfiguration& buildConfiguration);

    std::int32_t ListId() const { return _listId; }

protected:
    void DoExecute() override;

private:
    // Set at construction and not changed afterwards, so a retry names the same list.
    std::int32_t _listId;
};

}  // namespace Stagehold::ServerCommands
