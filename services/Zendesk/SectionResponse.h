#pragma once
// One page of help-centre sections. A missing member reads as no list.
#include <optional>
#include <vector>

#include "engine/Json/Members.h"
#include "services/Zendesk/ZendeskSection.h"

namespace Quorrel::Zendesk {

struct SectionResponse {
    std::optional<std::vector<ZendeskSection>> sections;

    template <class = void>
    static void describe(eng::json::Members<SectionResponse>& m) {
        m.member("sections", &SectionResponse::sections);
    }
};

}  // namespace Quorrel::Zendesk
