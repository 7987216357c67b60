#pragma once
// One page of help-centre articles and the full address of the next page (empty on the last). A missing
// list reads as no list.
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Members.h"
#include "services/Zendesk/ZendeskArticle.h"

namespace Quorrel::Zendesk {

struct ArticleResponse {
    std::optional<std::vector<ZendeskArticle>> articles;
    std::string next_page;

    template <class = void>
    static void describe(eng::json::Members<ArticleResponse>& m) {
        m.member("articles", &ArticleResponse::articles).member("next_page", &ArticleResponse::next_page);
    }
};

}  // namespace Quorrel::Zendesk
