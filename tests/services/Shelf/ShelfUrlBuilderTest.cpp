// The games page's address: base, language segment, page and the query the page reads.
#include "services/Shelf/ShelfUrlBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Shelf::ShelfPage;
using Quorrel::Shelf::ShelfUrlBuilder;

// Builds page addresses from fixed inputs and compares them as text, first the part up to the
// question mark, then the whole query, and last the origin cut from an address. The order of the
// query's parts and of the game names is therefore part of what is checked.
class ShelfUrlBuilderTest : public test::EngineTest {};

TEST_F(ShelfUrlBuilderTest, BaseLanguageAndPage) {
    struct Case {
        const char* base;
        const char* language;
        ShelfPage page;
        const char* path;
    };
    // Trailing slashes of the base are dropped however many there are. "en" and "pt" get no
    // language segment, and None leaves the page name empty but keeps the slash before the
    // question mark.
    const Case cases[] = {
        {"https://games.test", "en", ShelfPage::Home, "https://games.test/home?"},
        {"https://games.test///", "en", ShelfPage::Home, "https://games.test/home?"},
        {"https://games.test/", "zh-Hans", ShelfPage::News, "https://games.test/zh-cn/news?"},
        {"https://games.test/", "zh-Hant", ShelfPage::About, "https://games.test/zh-tw/about?"},
        {"https://games.test/", "fr", ShelfPage::Subscribe, "https://games.test/fr/subscribe?"},
        {"https://games.test/", "pt", ShelfPage::News, "https://games.test/news?"},
        {"https://games.test/", "fr", ShelfPage::None, "https://games.test/fr/?"},
        {"", "de", ShelfPage::Home, "de/home?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " " + c.language);
        const std::string url =
            ShelfUrlBuilder::Build(c.base, c.page, "Glissom", "u1", c.language, nullptr, true);
        // The cut keeps the question mark. Were there none, npos + 1 would wrap to 0 and the empty
        // text would fail the comparison.
        EXPECT_EQ(url.substr(0, url.find('?') + 1), c.path);
    }
}

TEST_F(ShelfUrlBuilderTest, TheQueryInItsOrderEscapedWithEmptyValuesLeftOut) {
    const std::vector<std::string> none;
    // The user id's space becomes "+", and the list's colons and commas are escaped too. The last
    // argument says whether the early reward is claimed: false offers it in "extras", true gives
    // "none".
    EXPECT_EQ(ShelfUrlBuilder::Build("https://g.test", ShelfPage::Home, "Glissom", "u 7", "en", &none, false),
              "https://g.test/home?game=Glissom&userid=u+7&platform=android&unclaimed="
              "Glissom%3A+Nocterra%2CCorvane%2CNestory%2CKindlewood%2CWhiskaro%3A+Mirabow%2CTuftmere%2C"
              "Wavendel%2CAmbrelle%2CWyrmfell&cansub=true&extras=earlyAccessReward");

    // All nine others claimed: "unclaimed" goes; an empty user id leaves out "userid".
    std::vector<std::string> all(ShelfUrlBuilder::GameNames.begin() + 1, ShelfUrlBuilder::GameNames.end());
    EXPECT_EQ(ShelfUrlBuilder::Build("https://g.test", ShelfPage::Home, "Glissom", "", "en", &all, true),
              "https://g.test/home?game=Glissom&platform=android&cansub=true&extras=none");
    // The comma matters in this search: "Glissom: Nocterra" is another game and stays in the list.
    EXPECT_EQ(ShelfUrlBuilder::UnclaimedList("Glissom", nullptr).find("Glissom,"), std::string::npos);
    const std::vector<std::string> two{"Nestory", "Corvane"};
    // The host's own game and the claimed Nestory are gone; the rest keep their order.
    EXPECT_EQ(ShelfUrlBuilder::UnclaimedList("Corvane", &two),
              "Glissom,Glissom: Nocterra,Kindlewood,Whiskaro: Mirabow,Tuftmere,Wavendel,Ambrelle,Wyrmfell");

    engine.application().platform = eng::RuntimePlatform::IPhonePlayer;
    EXPECT_EQ(ShelfUrlBuilder::Platform(), "ios");
}

TEST_F(ShelfUrlBuilderTest, OriginOfAnAddress) {
    // Scheme, host and port remain, in lower case; without a scheme or a host the origin is empty.
    EXPECT_EQ(ShelfUrlBuilder::OriginOf("https://Games.Test:8443/home?x=1"), "https://games.test:8443");
    EXPECT_EQ(ShelfUrlBuilder::OriginOf("http://127.0.0.1:5/shelf/"), "http://127.0.0.1:5");
    EXPECT_EQ(ShelfUrlBuilder::OriginOf("home?x=1"), "");
    EXPECT_EQ(ShelfUrlBuilder::OriginOf("https://"), "");
}

}  // namespace
