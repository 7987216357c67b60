#pragma once
// One ticket field sent with a message: its key, the ticket field's id and the value.
#include <cstdint>
#include <string>

#include "engine/Json/Members.h"

namespace Quorrel::Zendesk {

struct SupportClientField {
    std::string key;
    std::int64_t id = 0;
    std::string value;

    template <class = void>
    static void describe(eng::json::Members<SupportClientField>& m) {
        m.member("key", &SupportClientField::key)
            .member("id", &SupportClientField::id)
            .member("value", &SupportClientField::value);
    }
};

}  // namespace Quorrel::Zendesk
