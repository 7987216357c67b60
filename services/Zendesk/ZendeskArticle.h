#pragma once
// One help-centre article as the help centre answers it; the body is HTML.
#include <cstdint>
#include <string>

#include "engine/Json/Members.h"

namespace Quorrel::Zendesk {

struct ZendeskArticle {
    std::int64_t id = 0;
    std::int64_t section_id = 0;
    std::string title;
    std::string body;
    std::string html_url;

    template <class = void>
    static void describe(eng::json::Members<ZendeskArticle>& m) {
        m.member("id", &ZendeskArticle::id)
            .member("section_id", &ZendeskArticle::section_id)
            .member("title", &ZendeskArticle::title)
            .member("body", &ZendeskArticle::body)
            .member("html_url", &ZendeskArticle::html_url);
    }
};

}  // namespace Quorrel::Zendesk
