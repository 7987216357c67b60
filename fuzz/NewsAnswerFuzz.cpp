// The news answers' bodies: the game's news (first byte even) and the maker's cross-game news (odd).
// A malformed entry is left out, never fatal, and the callback runs exactly once. A news reward that
// reads is written as text that reads back the same, and every entry gives its texts in any language.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ServerAnswer.h"
#include "platform-server/GlobalNewsData.h"
#include "platform-server/NewsData.h"

using namespace Stagehold;

namespace {

void readNews(const eng::HttpResponse& response) {
    int calls = 0;
    NewsData news([&calls](NewsData&) { ++calls; });
    news.ProcessResponse(response);
    FUZZ_CHECK(calls == 1);
    for (NewsItem& item : news.newsItems) {
        if (!item.isInternational) FUZZ_CHECK(item._localisedNews.empty());
        if (item.RewardObject) {
            const std::string written = eng::json::toJson(*item.RewardObject);
            NewsReward again;
            FUZZ_CHECK(eng::json::fromJsonOverwrite(written, again).ok());
            FUZZ_CHECK(eng::json::toJson(again) == written);
        }
        item.CacheLocalisedText("fr");
        FUZZ_CHECK(item.CachedLanguageCode == "fr" || item.CachedLanguageCode == "en");
        item.CacheLocalisedText("en");
        FUZZ_CHECK(item.CachedLanguageCode == "en");
        (void)item.ToString();
    }
}

void readGlobalNews(const eng::HttpResponse& response) {
    int calls = 0;
    GlobalNewsData news([&calls](GlobalNewsData&) { ++calls; });
    news.ProcessResponse(response);
    FUZZ_CHECK(calls == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::serverEngine();
    if (size == 0) return 0;
    const eng::HttpResponse response = fuzz::answer(200, fuzz::textOf(data + 1, size - 1));
    if (data[0] % 2 == 0) {
        readNews(response);
    } else {
        readGlobalNews(response);
    }
    return 0;
}
