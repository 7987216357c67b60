#pragma once
// One message of the support conversation as the relay answers it. The sender text "support" is the
// support team and "notice" a local notice; every other text, or none, is the player.
#include <string>

#include "engine/Json/Members.h"
#include "services/Zendesk/ZendeskMessageSender.h"

namespace Quorrel::Zendesk {

struct SupportMessage {
    std::string id;
    std::string text;
    std::string sender;
    // Set by the relay; carried, never interpreted.
    std::string createdAt;

    ZendeskMessageSender Sender() const;

    template <class = void>
    static void describe(eng::json::Members<SupportMessage>& m) {
        m.member("id", &SupportMessage::id)
            .member("text", &SupportMessage::text)
            .member("sender", &SupportMessage::sender)
            .member("createdAt", &SupportMessage::createdAt);
    }
};

}  // namespace Quorrel::Zendesk
