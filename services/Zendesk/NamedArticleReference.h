#pragma once
// A key that game code uses to open one help-centre article or section; the id is tried as an article
// first. Part of the support configuration.
#include <cstdint>
#include <string>

#include "engine/Json/Members.h"

namespace Quorrel::Zendesk {

struct NamedArticleReference {
    std::string Key;
    std::int64_t ArticleId = 0;

    template <class = void>
    static void describe(eng::json::Members<NamedArticleReference>& m) {
        m.member("Key", &NamedArticleReference::Key).member("ArticleId", &NamedArticleReference::ArticleId);
    }
};

}  // namespace Quorrel::Zendesk
