#pragma once
// One help-centre section as the help centre answers it.
#include <cstdint>
#include <string>

#include "engine/Json/Members.h"

namespace Quorrel::Zendesk {

struct ZendeskSection {
    std::int64_t id = 0;
    std::string name;
    std::string description;

    template <class = void>
    static void describe(eng::json::Members<ZendeskSection>& m) {
        m.member("id", &ZendeskSection::id)
            .member("name", &ZendeskSection::name)
            .member("description", &ZendeskSection::description);
    }
};

}  // namespace Quorrel::Zendesk
