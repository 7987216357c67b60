#pragma once
// The relay's answer to both of its operations: the whole conversation, oldest first, and the ticket's
// status ("none": no ticket; "solved" and "closed": resolved; anything else kept as it is).
#include <string>
#include <vector>

#include "engine/Json/Members.h"
#include "services/Zendesk/SupportMessage.h"

namespace Quorrel::Zendesk {

struct SupportConversation {
    std::vector<SupportMessage> messages;
    std::string status;

    template <class = void>
    static void describe(eng::json::Members<SupportConversation>& m) {
        m.member("messages", &SupportConversation::messages).member("status", &SupportConversation::status);
    }
};

}  // namespace Quorrel::Zendesk
