#pragma once
// Reads the game's help-centre content with anonymous GETs: the sections of one category (first page
// only), every article of the category page by page, and the auto-response article whose lines hold one
// reply text per locale. Content follows the support locale, with "en-us" tried once when that gives
// nothing. Every failed request gives none with one log line; the loaders turn none into empty lists, so
// no task of this class fails for network or server trouble.
//
// Paging follows a "next_page" only on the base address's origin, over https (or plain http on the
// loopback host, where the local server answers), never the same address twice and at most MaxPages
// pages: an answer naming itself, another host or an endless chain ends the paging with the articles
// read so far.
//
// Holds the support configuration, which must outlive it. Its own tasks end, where they wait, when it
// goes; a caller that may outlive it ties the tasks it awaits to its own life. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "services/Zendesk/ZendeskArticle.h"
#include "services/Zendesk/ZendeskSection.h"

namespace Quorrel::Zendesk {

struct ZendeskGameConfig;

class ZendeskHelpCenterService {
public:
    using ArticlesBySection = std::map<std::int64_t, std::vector<ZendeskArticle>>;
    using AutoResponses = std::map<std::string, std::string>;

    static constexpr const char* FallbackLocale = "en-us";
    static constexpr int MaxPages = 100;

    explicit ZendeskHelpCenterService(const ZendeskGameConfig* config);
    ~ZendeskHelpCenterService();
    ZendeskHelpCenterService(const ZendeskHelpCenterService&) = delete;
    ZendeskHelpCenterService& operator=(const ZendeskHelpCenterService&) = delete;

    eng::Task<std::vector<ZendeskSection>> LoadSectionsForCategory(std::int64_t categoryId);
    eng::Task<ArticlesBySection> LoadArticlesBySectionId(std::vector<ZendeskSection> sections);
    eng::Task<std::optional<AutoResponses>> LoadAutoResponses(std::int64_t categoryId);

    eng::Task<std::vector<ZendeskSection>> FetchSections(std::int64_t categoryId, std::string locale);
    eng::Task<std::vector<ZendeskArticle>> FetchCategoryArticles(std::int64_t categoryId, std::string locale);

    // An empty list for each section id in order, then every article under its own section id.
    static ArticlesBySection GroupBySection(const std::vector<ZendeskSection>& sections,
                                            const std::vector<ZendeskArticle>& articles);
    // One entry per line "locale: text" of the body's plain text (locale lower-cased, later lines win).
    static AutoResponses ParseAutoResponses(std::string_view body);
    static std::string StripHtml(std::string_view body);
    // The auto responses of the article body (none without a body, or with no usable line), logged.
    static std::optional<AutoResponses> ReadAutoResponses(const std::string* body);
    std::string Url(std::string_view locale, std::int64_t categoryId, std::string_view resource) const;
    // Whether paging may go on to `next`: same origin as the base, https or loopback http, not yet seen.
    bool MayFollow(const std::string& next, const std::vector<std::string>& seen) const;

private:
    // The answer read as T, or none with one log line (a warning when `warn`).
    template <class T>
    eng::Task<std::optional<T>> Get(std::string address, std::string what, bool warn);

    template <class T>
    eng::Task<T> Tied(eng::Task<T> task) const {
        task.endWith(_lifetime.token());
        return task;
    }

    const ZendeskGameConfig* _config;
    eng::CancelSource _lifetime;
};

}  // namespace Quorrel::Zendesk
