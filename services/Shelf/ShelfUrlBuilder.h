#pragma once
// The games page's address: the base, a language segment for the page's own languages, the page, and
// the query the page reads (host game, user, platform, the sibling games whose visit reward is still to
// claim, the sign-up and early-access flags). Pure functions.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "services/Shelf/ShelfPage.h"

namespace Quorrel::Shelf {

class ShelfUrlBuilder {
public:
    // The names by which the page knows the maker's games, in its order.
    static constexpr std::array<std::string_view, 10> GameNames = {
        "Glissom",           "Glissom: Nocterra", "Corvane",  "Nestory",  "Kindlewood",
        "Whiskaro: Mirabow", "Tuftmere",          "Wavendel", "Ambrelle", "Wyrmfell"};
    // The languages the page has a path segment for; every other language reads as English.
    static constexpr std::array<std::string_view, 8> SupportedLanguages = {"fr",    "it",    "de", "es",
                                                                           "zh-cn", "zh-tw", "ja", "ko"};

    static std::string Build(const std::string& baseUrl, ShelfPage page, const std::string& hostGameName,
                             const std::string& userId, const std::string& languageCode,
                             const std::vector<std::string>* claimedGameNames, bool earlyAccessRewardClaimed);
    // Without its trailing slashes, then one; empty stays empty.
    static std::string NormaliseBaseUrl(const std::string& baseUrl);
    // "zh-Hans" and "zh-Hant" as the page spells them; others unchanged.
    static std::string MapLanguage(const std::string& languageCode);
    static std::string PageSegment(ShelfPage page);
    // "android" on Android, else "ios".
    static std::string Platform();
    // The games other than the host and the claimed ones, in table order, joined by ",".
    static std::string UnclaimedList(const std::string& hostGameName,
                                     const std::vector<std::string>* claimedGameNames);
    // "scheme://host[:port]" of an absolute address; empty when it has none.
    static std::string OriginOf(const std::string& url);
};

}  // namespace Quorrel::Shelf
