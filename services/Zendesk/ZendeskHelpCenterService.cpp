/*
 * Reads sections and articles from the help centre's JSON interface. Requests go through Get,
 * which turns a failure into a missing answer with a log line, so the load methods deal only in
 * full or empty results. Sections and articles are asked for in the current locale and, when
 * nothing comes back, again in FallbackLocale; article pages are followed through next_page under
 * MayFollow's rules. Auto responses take their own path: one article's HTML is stripped to lines
 * and parsed into texts by locale. _config may be null and is tested before use.
 */
#include "services/Zendesk/ZendeskHelpCenterService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Regex/Regex.h"
#include "engine/Text/Strings.h"
#include "services/Zendesk/ArticleResponse.h"
#include "services/Zendesk/HtmlEntityDecoder.h"
#include "services/Zendesk/SectionResponse.h"
#include "services/Zendesk/ZendeskGameConfig.h"
#include "services/Zendesk/ZendeskHttp.h"
#include "services/Zendesk/ZendeskLocalisation.h"

namespace Quorrel::Zendesk {

namespace {

void HelpCenterSay(bool warn, const std::string& line) {
    if (warn)
        eng::logWarning(line);
    else
        eng::logInfo(line);
}

// "scheme://host[:port]" of an address, or empty when it has none.
std::string_view HelpCenterOriginOf(std::string_view address) {
    // The result is a view into the argument, which must outlive it. Searching from scheme + 3
    // skips the slashes of "://"; a port stays in the origin, while path, query and fragment are
    // cut off.
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos || scheme == 0) return {};
    const std::size_t path = address.find_first_of("/?#", scheme + 3);
    return address.substr(0, path == std::string_view::npos ? address.size() : path);
}

bool HelpCenterIsLoopbackHttp(std::string_view origin) {
    for (std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        // The character after the host must be a colon or the end, so "localhost:8080" passes and
        // "localhost.example" does not.
        if (origin.substr(0, host.size()) == host &&
            (origin.size() == host.size() || origin[host.size()] == ':'))
            return true;
    }
    return false;
}

const eng::Regex& HelpCenterLocalePattern() {
    // Matches "en", "pt-br" and "zh-hant", but not "hours" or "pt_br". Only lower case matches, so
    // the key is lowered before the test.
    static const eng::Regex pattern("^[a-z]{2,3}(-[a-z0-9]{2,4})?$");
    return pattern;
}

}  // namespace

ZendeskHelpCenterService::ZendeskHelpCenterService(const ZendeskGameConfig* config) : _config(config) {}

ZendeskHelpCenterService::~ZendeskHelpCenterService() {
    _lifetime.cancel();
}

std::string ZendeskHelpCenterService::Url(std::string_view locale, std::int64_t categoryId,
                                          std::string_view resource) const {
    const std::string base = _config != nullptr ? _config->HelpCenterBaseUrl : std::string();
    return base + "/api/v2/help_center/" + std::string(locale) + "/categories/" + std::to_string(categoryId) +
           "/" + std::string(resource);
}

// Scheme, host and port must all equal the configured ones, plain http is accepted only for a
// loopback help centre, and an address already read is refused, which ends a cycle of next pages.
bool ZendeskHelpCenterService::MayFollow(const std::string& next,
                                         const std::vector<std::string>& seen) const {
    if (_config == nullptr) return false;
    const std::string_view origin = HelpCenterOriginOf(_config->HelpCenterBaseUrl);
    if (origin.empty() || HelpCenterOriginOf(next) != origin) return false;
    if (origin.substr(0, 8) != "https://" && !HelpCenterIsLoopbackHttp(origin)) return false;
    return std::find(seen.begin(), seen.end(), next) == seen.end();
}

// Gives none for a refused, empty or unreadable answer and for a standard exception, so callers
// have one case to test. `warn` changes only the log level: an article that may well be absent is
// reported as information.
template <class T>
eng::Task<std::optional<T>> ZendeskHelpCenterService::Get(std::string address, std::string what, bool warn) {
    try {
        eng::HttpRequest request;
        request.url = address;
        const eng::HttpResponse response = co_await ZendeskHttp::Send(std::move(request));
        if (!response.isSuccess()) {
            const std::string error =
                response.exceptionText.empty() ? response.reasonPhrase : response.exceptionText;
            HelpCenterSay(warn, "Zendesk request failed for " + what +
                                    ". Code: " + std::to_string(response.status) + ", Error: " + error);
            co_return std::nullopt;
        }
        if (response.text.empty()) {
            HelpCenterSay(warn, "Zendesk response was empty for " + what);
            co_return std::nullopt;
        }
        std::string error;
        std::string skipped;
        std::optional<T> read = ZendeskHttp::Read<T>(response.text, error, skipped);
        if (!read) {
            HelpCenterSay(warn, "Zendesk response could not be read for " + what + ": " + error);
        } else if (!skipped.empty()) {
            // Members of the wrong type do not spoil the answer: the rest is still returned and
            // the log names what was skipped.
            HelpCenterSay(warn, "Zendesk response for " + what +
                                    " had members of the wrong type, left out: " + skipped);
        }
        co_return read;
    } catch (const std::exception& error) {
        HelpCenterSay(
            warn, "Zendesk request threw for " + what + ". Url: " + address + ". Exception: " + error.what());
        co_return std::nullopt;
    }
}

eng::Task<std::vector<ZendeskSection>> ZendeskHelpCenterService::FetchSections(std::int64_t categoryId,
                                                                               std::string locale) {
    const std::string what = "sections for category " + std::to_string(categoryId) + " in '" + locale + "'";
    std::optional<SectionResponse> answer =
        co_await Tied(Get<SectionResponse>(Url(locale, categoryId, "sections.json"), what, true));
    if (!answer || !answer->sections) co_return std::vector<ZendeskSection>{};
    co_return std::move(*answer->sections);
}

eng::Task<std::vector<ZendeskArticle>> ZendeskHelpCenterService::FetchCategoryArticles(
    std::int64_t categoryId, std::string locale) {
    const std::string what = "articles for category " + std::to_string(categoryId) + " in '" + locale + "'";
    std::vector<ZendeskArticle> articles;
    std::vector<std::string> seen;
    std::string address = Url(locale, categoryId, "articles.json?per_page=100");
    while (!address.empty()) {
        // Recorded before the fetch, so `seen` counts the pages and also lets MayFollow catch a
        // page that names itself as the next.
        seen.push_back(address);
        std::optional<ArticleResponse> page = co_await Tied(Get<ArticleResponse>(address, what, true));
        // A failed page ends the loop but keeps the articles of the pages before it, so the result
        // can be partial.
        if (!page || !page->articles) break;
        for (ZendeskArticle& article : *page->articles) articles.push_back(std::move(article));
        address = std::move(page->next_page);
        if (address.empty()) break;
        // Reached only when a further page is named, so a category that ends exactly at MaxPages
        // gives no warning.
        if (static_cast<int>(seen.size()) >= MaxPages) {
            eng::logWarning("Zendesk paging stopped after " + std::to_string(MaxPages) + " pages of " + what);
            break;
        }
        if (!MayFollow(address, seen)) {
            eng::logWarning("Zendesk paging stopped for " + what + ": the next page is " +
                            (std::find(seen.begin(), seen.end(), address) != seen.end()
                                 ? "one already read"
                                 : "not on the help centre's own https address"));
            break;
        }
    }
    co_return articles;
}

eng::Task<std::vector<ZendeskSection>> ZendeskHelpCenterService::LoadSectionsForCategory(
    std::int64_t categoryId) {
    const std::string locale = ZendeskLocalisation::Locale();
    std::vector<ZendeskSection> sections = co_await Tied(FetchSections(categoryId, locale));
    // A failed request also arrives here as an empty list, so it leads to the second try just as a
    // locale without sections does.
    if (sections.empty() && locale != FallbackLocale)
        sections = co_await Tied(FetchSections(categoryId, FallbackLocale));
    co_return sections;
}

eng::Task<ZendeskHelpCenterService::ArticlesBySection> ZendeskHelpCenterService::LoadArticlesBySectionId(
    std::vector<ZendeskSection> sections) {
    if (sections.empty()) {
        eng::logWarning("No Zendesk sections available to load articles from");
        co_return ArticlesBySection{};
    }
    // The category comes from the configuration; the sections passed in only decide the groups.
    const std::int64_t categoryId = _config != nullptr ? _config->CategoryId : 0;
    const std::string locale = ZendeskLocalisation::Locale();
    std::vector<ZendeskArticle> articles = co_await Tied(FetchCategoryArticles(categoryId, locale));
    if (articles.empty() && locale != FallbackLocale)
        articles = co_await Tied(FetchCategoryArticles(categoryId, FallbackLocale));
    co_return GroupBySection(sections, articles);
}

eng::Task<std::optional<ZendeskHelpCenterService::AutoResponses>> ZendeskHelpCenterService::LoadAutoResponses(
    std::int64_t categoryId) {
    // Built in a plain function: g++ 12 warns wrongly about an optional map made inside the coroutine.
    if (categoryId == 0) co_return ReadAutoResponses(nullptr);
    // One article holds the texts of its languages as "locale: text" lines, so only FallbackLocale
    // is asked for.
    std::optional<ArticleResponse> answer = co_await Tied(
        Get<ArticleResponse>(Url(FallbackLocale, categoryId, "articles.json"),
                             "auto response for category " + std::to_string(categoryId), false));
    if (!answer || !answer->articles || answer->articles->empty()) {
        eng::logInfo("Zendesk auto response: no article found");
        co_return ReadAutoResponses(nullptr);
    }
    // Only the first article counts; others in the category are ignored.
    co_return ReadAutoResponses(&answer->articles->front().body);
}

std::optional<ZendeskHelpCenterService::AutoResponses> ZendeskHelpCenterService::ReadAutoResponses(
    const std::string* body) {
    // A null body stands for no article. That and an article without usable lines both give none,
    // so a returned map always has an entry.
    if (body == nullptr) return std::nullopt;
    AutoResponses responses = ParseAutoResponses(*body);
    if (responses.empty()) {
        eng::logInfo("Zendesk auto response article had no usable lines, ignoring");
        return std::nullopt;
    }
    std::string listed;
    for (const auto& [locale, text] : responses) listed += "\n" + locale + ": " + text;
    eng::logInfo("Zendesk auto response: parsed " + std::to_string(responses.size()) + " languages" + listed);
    return responses;
}

ZendeskHelpCenterService::ArticlesBySection ZendeskHelpCenterService::GroupBySection(
    const std::vector<ZendeskSection>& sections, const std::vector<ZendeskArticle>& articles) {
    ArticlesBySection grouped;
    // Every listed section gets its group first, so one without articles is present but empty. An
    // article whose section is not listed still gets a group under its own section id.
    for (const ZendeskSection& section : sections) grouped[section.id] = {};
    for (const ZendeskArticle& article : articles) grouped[article.section_id].push_back(article);
    return grouped;
}

ZendeskHelpCenterService::AutoResponses ZendeskHelpCenterService::ParseAutoResponses(std::string_view body) {
    AutoResponses responses;
    const std::string text = StripHtml(body);
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = std::string_view(text).substr(at, end - at);
        // One past the line end, so the last line sets it to size + 1 and ends the loop. For "en:
        // Hi", of size 6, one round runs and `at` becomes 7.
        at = end + 1;
        // Only the first colon divides: "en: Open: 9-17" gives "en" and "Open: 9-17". A line with
        // no colon, or with nothing before it, is passed over.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon < 1) continue;
        const std::string key = eng::toLowerInvariant(eng::trim(line.substr(0, colon)));
        std::string value = eng::trim(line.substr(colon + 1));
        if (value.empty() || !HelpCenterLocalePattern().isMatch(key)) continue;
        // A locale listed twice keeps its later text.
        responses[key] = std::move(value);
    }
    return responses;
}

std::string ZendeskHelpCenterService::StripHtml(std::string_view body) {
    if (body.empty()) return {};
    static const eng::Regex breaks("<\\s*(br|/p|/div|/li|/h[1-6])\\b[^>]*>", eng::RegexOptions::IgnoreCase);
    static const eng::Regex anyTag("<[^>]+>");
    // Breaks and block ends become line breaks before the other tags go, because
    // ParseAutoResponses reads one response per line. A paragraph "en: Hello" followed by a
    // paragraph "de: Hallo" gives two lines; without this step they would run together.
    std::string text = breaks.replace(body, "\n");
    text = anyTag.replace(text, "");
    // Decoding comes before the loop below, since a non-breaking space is often written as an
    // entity and has its two bytes only from here on.
    text = HtmlEntityDecoder::Decode(text);
    std::string spaced;
    spaced.reserve(text.size());
    // U+00A0 is the two bytes C2 A0 in UTF-8.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both bytes are needed for a match, so a C2 that begins another character is copied
        // unchanged; the length test guards a C2 at the very end.
        if (text[i] == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
            spaced += ' ';
            ++i;
        } else {
            spaced += text[i];
        }
    }
    return eng::trim(spaced);
}

}  // namespace Quorrel::Zendesk
