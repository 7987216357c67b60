/*
 * Puts together the games page's address from left to right, and cuts an address down to its
 * origin. Build cleans the base, adds the mapped language and the page segment, then a query whose
 * values come from its arguments, Platform and UnclaimedList. Nothing is kept between calls;
 * Platform alone looks outside its arguments, at the running engine. WebViewSceneRoot loads what
 * Build returns and uses OriginOf to decide whose messages it hears.
 */
#include "services/Shelf/ShelfUrlBuilder.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/Http/UrlEscape.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Engine.h"

namespace Quorrel::Shelf {

namespace {

// Form style: a space is "+", and everything but the unreserved characters percent-encoded.
std::string FormEscape(std::string_view text) {
    std::string escaped = eng::escapeDataString(text);
    std::string out;
    out.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        // A "%20" in the text itself arrives here as "%2520", so it is not taken for a space.
        if (escaped.compare(i, 3, "%20") == 0) {
            out += '+';
            i += 2;
        } else {
            out += escaped[i];
        }
    }
    return out;
}

bool Contains(const std::vector<std::string>* names, std::string_view name) {
    return names != nullptr && std::find(names->begin(), names->end(), name) != names->end();
}

}  // namespace

std::string ShelfUrlBuilder::NormaliseBaseUrl(const std::string& baseUrl) {
    if (baseUrl.empty()) return {};
    std::string base = baseUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/";
}

std::string ShelfUrlBuilder::MapLanguage(const std::string& languageCode) {
    if (languageCode == "zh-Hans") return "zh-cn";
    if (languageCode == "zh-Hant") return "zh-tw";
    return languageCode;
}

std::string ShelfUrlBuilder::PageSegment(ShelfPage page) {
    switch (page) {
        case ShelfPage::Home:
            return "home";
        case ShelfPage::News:
            return "news";
        case ShelfPage::Subscribe:
            return "subscribe";
        case ShelfPage::About:
            return "about";
        default:
            return {};
    }
}

std::string ShelfUrlBuilder::Platform() {
    eng::Engine* engine = eng::Engine::current();
    // With no engine running the answer is "android", so the value is never empty.
    const bool android = engine == nullptr || engine->application().platform == eng::RuntimePlatform::Android;
    return android ? "android" : "ios";
}

std::string ShelfUrlBuilder::UnclaimedList(const std::string& hostGameName,
                                           const std::vector<std::string>* claimedGameNames) {
    std::string list;
    for (std::string_view name : GameNames) {
        // A null claimed list counts as nothing claimed. With host "Corvane" and "Nestory"
        // claimed, the list starts "Glissom,Glissom: Nocterra,Kindlewood".
        if (name == hostGameName || Contains(claimedGameNames, name)) continue;
        if (!list.empty()) list += ',';
        list += name;
    }
    return list;
}

std::string ShelfUrlBuilder::Build(const std::string& baseUrl, ShelfPage page,
                                   const std::string& hostGameName, const std::string& userId,
                                   const std::string& languageCode,
                                   const std::vector<std::string>* claimedGameNames,
                                   bool earlyAccessRewardClaimed) {
    std::string url = NormaliseBaseUrl(baseUrl);
    const std::string language = MapLanguage(languageCode);
    // Compared after the mapping and letter for letter: "zh-Hans" adds "zh-cn/", while "en" adds
    // no segment.
    if (std::find(SupportedLanguages.begin(), SupportedLanguages.end(), language) != SupportedLanguages.end())
        url += language + "/";
    url += PageSegment(page);

    const std::pair<const char*, std::string> parameters[] = {
        {"game", hostGameName},   {"userid", userId},
        {"platform", Platform()}, {"unclaimed", UnclaimedList(hostGameName, claimedGameNames)},
        {"cansub", "true"},       {"extras", earlyAccessRewardClaimed ? "none" : "earlyAccessReward"},
    };
    std::string query;
    for (const auto& [key, value] : parameters) {
        // A parameter without a value is left out whole, as "unclaimed" is once no sibling game is
        // left to claim. "platform", "cansub" and "extras" always have one, so the query is never
        // empty.
        if (value.empty()) continue;
        if (!query.empty()) query += '&';
        query += FormEscape(key) + "=" + FormEscape(value);
    }
    return url + "?" + query;
}

std::string ShelfUrlBuilder::OriginOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos || scheme == 0) return {};
    const std::size_t end = url.find_first_of("/?#", scheme + 3);
    std::string origin = url.substr(0, end);
    std::transform(origin.begin(), origin.end(), origin.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return origin.size() > scheme + 3 ? origin : std::string();
}

}  // namespace Quorrel::Shelf
