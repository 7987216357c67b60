/*
 * Holds the text, client message id and client details of one player message and maps them to JSON
 * members.
 */
#pragma once
// The body of a sent message.
#include <string>

#include "engine/Json/Members.h"
#include "services/Zendesk/SupportClientInfo.h"

namespace Quorrel::Zendesk {

struct SupportSendPayload {
    std::string text;
    std::string clientMessageId;
    SupportClientInfo client;

    template <class = void>
    static void describe(eng::json::Members<SupportSendPayload>& m) {
        // These strings are the JSON names, so a field can be renamed in C++ without changing
        // them.
        m.member("text", &SupportSendPayload::text)
            .member("clientMessageId", &SupportSendPayload::clientMessageId)
            .member("client", &SupportSendPayload::client);
    }
};

}  // namespace Quorrel::Zendesk
