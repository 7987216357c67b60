#pragma once
// What a sent message says of the game and the device, with the ticket fields.
#include <string>
#include <vector>

#include "engine/Json/Members.h"
#include "services/Zendesk/SupportClientField.h"

namespace Quorrel::Zendesk {

struct SupportClientInfo {
    std::string appVersion;
    std::string device;
    std::string os;
    std::string locale;
    std::vector<SupportClientField> fields;

    template <class = void>
    static void describe(eng::json::Members<SupportClientInfo>& m) {
        m.member("appVersion", &SupportClientInfo::appVersion)
            .member("device", &SupportClientInfo::device)
            .member("os", &SupportClientInfo::os)
            .member("locale", &SupportClientInfo::locale)
            .member("fields", &SupportClientInfo::fields);
    }
};

}  // namespace Quorrel::Zendesk
