#pragma once
// A ticket field sent with each support message: the key under which the game registers its getter and
// the ticket field's id as decimal text. Part of the support configuration.
#include <string>

#include "engine/Json/Members.h"

namespace Quorrel::Zendesk {

struct NamedCustomFieldReference {
    std::string key;
    std::string fieldId;

    template <class = void>
    static void describe(eng::json::Members<NamedCustomFieldReference>& m) {
        m.member("key", &NamedCustomFieldReference::key)
            .member("fieldId", &NamedCustomFieldReference::fieldId);
    }
};

}  // namespace Quorrel::Zendesk
