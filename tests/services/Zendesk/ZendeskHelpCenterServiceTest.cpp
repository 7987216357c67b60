/*
 * Checks how ZendeskHelpCenterService loads sections and articles from scripted HTTP answers and
 * turns their HTML into text. Loading asks in the player's locale first and in en-us when that
 * yields nothing. Pages of articles are chained through next_page, under rules that limit where
 * the chain may lead and how long it gets. The bad answers tried here end in empty results, not in
 * failed tasks. The service shares the rig's config by pointer, so a test changes the base address
 * in place.
 */
#include "services/Zendesk/ZendeskHelpCenterService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/Zendesk/ZendeskLocalisation.h"
#include "tests/services/Zendesk/ZendeskTestRig.h"

namespace {
namespace zendesk_test {

using namespace ::zendesk_test;

using Quorrel::Zendesk::ZendeskArticle;
using Quorrel::Zendesk::ZendeskHelpCenterService;
using Quorrel::Zendesk::ZendeskLocalisation;
using Quorrel::Zendesk::ZendeskSection;

class ZendeskHelpCenterServiceTest : public ::zendesk_test::ZendeskRig {
protected:
    // Steps frames until the task ends, 400 at most. The paging test reads 100 pages within one
    // task, so a much lower bound could end the wait too soon.
    template <class T>
    T Await(eng::Task<T> task) {
        for (int i = 0; i < 400 && !task.isCompleted(); ++i) Frames(1);
        EXPECT_TRUE(task.isCompletedSuccessfully());
        return task.result();
    }

    // Builds one answer page. An empty next becomes JSON null, which marks the last page; the
    // articles text is pasted in as it is, so several articles need their own commas.
    static std::string Page(const std::string& articles, const std::string& next) {
        return R"({"articles":[)" + articles + R"(],"next_page":)" +
               (next.empty() ? "null" : "\"" + next + "\"") + "}";
    }
    static std::string Article(int id, int section) {
        return R"({"id":)" + std::to_string(id) + R"(,"section_id":)" + std::to_string(section) +
               R"(,"title":"t","body":"<p>b</p>"})";
    }

    ZendeskHelpCenterService service{&config};
};

TEST_F(ZendeskHelpCenterServiceTest,
       AFrenchPlayerWithoutFrenchSectionsGetsTheEnglishOnesAndArticlesTriedInFrenchFirst) {
    // The load calls take no locale, so the language has to be set before them.
    ZendeskLocalisation::SetLanguage(eng::SystemLanguage::French);
    http->respond(HelpUrl("fr", "sections.json"), 200, R"({"sections":[]})");
    http->respond(HelpUrl("en-us", "sections.json"), 200,
                  R"({"sections":[{"id":1,"name":"Start"},{"id":2,"name":"More"}]})");
    http->respond(HelpUrl("fr", "articles.json?per_page=100"), 200, Page("", ""));
    // Article 12 belongs to section 5, which the sections answer does not contain.
    http->respond(HelpUrl("en-us", "articles.json?per_page=100"), 200,
                  Page(Article(11, 1) + "," + Article(12, 5), ""));

    const std::vector<ZendeskSection> sections = Await(service.LoadSectionsForCategory(7));
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].name, "Start");
    const auto grouped = Await(service.LoadArticlesBySectionId(sections));
    // The English result alone would not show that French was tried; this count does.
    EXPECT_EQ(http->requestCount(HelpUrl("fr", "articles.json?per_page=100")), 1);
    EXPECT_EQ(grouped.at(1).size(), 1u);
    // A fetched section without articles still has an entry, or at() would throw here.
    EXPECT_TRUE(grouped.at(2).empty());
    EXPECT_EQ(grouped.at(5).size(), 1u) << "an article of a section not fetched keeps its own entry";
}

TEST_F(ZendeskHelpCenterServiceTest, PagingEndsWithoutANextPageAndStopsOnASelfNamingOtherHostOrEndlessChain) {
    const std::string first = HelpUrl("en-us", "articles.json?per_page=100");
    const std::string second = std::string(HelpBase) + "/next?page=2";
    http->respond(first, 200, Page(Article(1, 1), second));
    http->respond(second, 200, Page(Article(2, 1), ""));
    EXPECT_EQ(Await(service.FetchCategoryArticles(7, "en-us")).size(), 2u);

    http->respond(first, 200, Page(Article(1, 1), first));
    EXPECT_EQ(Await(service.FetchCategoryArticles(7, "en-us")).size(), 1u)
        << "a self-naming page stops after one";
    // One request comes from the two-page chain and one from the self-naming page; a third would
    // mean that the page had been followed to itself.
    EXPECT_EQ(http->requestCount(first), 2);

    // Neither address may be requested, while the article already read from the first page is
    // kept.
    for (const std::string& next :
         {std::string("http://elsewhere.example/page2"), std::string("https://127.0.0.1:9000/x")}) {
        http->respond(first, 200, Page(Article(1, 1), next));
        EXPECT_EQ(Await(service.FetchCategoryArticles(7, "en-us")).size(), 1u) << next;
        EXPECT_EQ(http->requestCount(next), 0) << next;
    }
    EXPECT_TRUE(log.contains("Zendesk paging stopped"));

    // Every page names a new one: at most 100 are read.
    for (int i = 1; i <= 120; ++i) {
        // Page 1 has the usual address and the others are /p2 to /p120, each naming the next. No
        // address repeats, so only the page limit can end the chain, and with one article per page
        // the result size equals the pages read.
        const std::string url = i == 1 ? first : std::string(HelpBase) + "/p" + std::to_string(i);
        http->respond(url, 200, Page(Article(i, 1), std::string(HelpBase) + "/p" + std::to_string(i + 1)));
    }
    EXPECT_EQ(Await(service.FetchCategoryArticles(7, "en-us")).size(),
              static_cast<std::size_t>(ZendeskHelpCenterService::MaxPages));
}

TEST_F(ZendeskHelpCenterServiceTest, OnlyHttpsOrLoopbackHttpOnTheBasesOriginIsFollowed) {
    config.HelpCenterBaseUrl = "http://help.example.com";
    EXPECT_FALSE(service.MayFollow("http://help.example.com/p2", {})) << "plain http off the loopback host";
    config.HelpCenterBaseUrl = "https://help.example.com";
    EXPECT_TRUE(service.MayFollow("https://help.example.com/p2", {}));
    // This begins with the whole base address but goes on into another host name, so a plain
    // prefix comparison would accept it.
    EXPECT_FALSE(service.MayFollow("https://help.example.com.evil.test/p2", {}));
    // The second argument holds the addresses already read; the same address was accepted above
    // while that list was empty.
    EXPECT_FALSE(service.MayFollow("https://help.example.com/p2", {"https://help.example.com/p2"}));
}

TEST_F(ZendeskHelpCenterServiceTest, BadAnswersGiveEmptyListsWithALogLine) {
    // An empty line means that the log is not checked for that case. In the third case the id of
    // the wrong type does not drop its section: both are kept, so B stands at index 1.
    const struct {
        const char* body;
        const char* line;
    } cases[] = {
        {R"({"other":1})", ""},
        {R"({"sections":"many"})", "wrong type"},
        {R"({"sections":[{"id":"x","name":"A"},{"id":2,"name":"B"}]})", "wrong type"},
        {"<html>busy</html>", "could not be read"},
        {"", "was empty"},
    };
    for (const auto& c : cases) {
        log.clear();
        http->respond(HelpUrl("en-us", "sections.json"), 200, c.body);
        const std::vector<ZendeskSection> sections = Await(service.FetchSections(7, "en-us"));
        if (std::string(c.body).find("\"B\"") != std::string::npos) {
            ASSERT_EQ(sections.size(), 2u) << c.body;
            EXPECT_EQ(sections[1].name, "B");
        } else {
            EXPECT_TRUE(sections.empty()) << c.body;
        }
        if (*c.line) {
            EXPECT_TRUE(log.contains(c.line)) << c.body;
        }
    }
    // Two thousand unclosed brackets must end in an empty list; a reader that recursed without a
    // bound could run out of stack here.
    std::string deep;
    for (int i = 0; i < 2000; ++i) deep += "[";
    http->respond(HelpUrl("en-us", "articles.json?per_page=100"), 200, R"({"articles":)" + deep);
    EXPECT_TRUE(Await(service.FetchCategoryArticles(7, "en-us")).empty());
    http->respond(HelpUrl("en-us", "sections.json"), 500, "down");
    EXPECT_TRUE(Await(service.FetchSections(7, "en-us")).empty());
    EXPECT_TRUE(log.contains("Zendesk request failed for sections for category 7 in 'en-us'. Code: 500"));
}

TEST_F(ZendeskHelpCenterServiceTest, AutoResponseLinesKeepLocaleKeysOnly) {
    // Keys are trimmed and lower-cased, so "EN-US" becomes en-us and "fr " becomes fr. "Note" is
    // not a locale, and the lines with a blank key or with no text after the colon are dropped.
    const auto parsed = ZendeskHelpCenterService::ParseAutoResponses(
        "<p>EN-US: Thanks, we will reply soon.</p><p>fr : Merci !</p><p>Note: see below</p>"
        "<p>: no key</p><p>pt-BR: Ol&aacute;</p><p>de:</p>");
    const std::map<std::string, std::string> expected{
        {"en-us", "Thanks, we will reply soon."}, {"fr", "Merci !"}, {"pt-br", "Olá"}};
    EXPECT_EQ(parsed, expected);

    // The answer itself is good, but its article has an empty body, so there is no line to use and
    // the result is none.
    http->respond(HelpUrl("en-us", "articles.json", 9), 200, Page(R"({"id":1,"body":""})", ""));
    EXPECT_FALSE(Await(service.LoadAutoResponses(9)).has_value());
    EXPECT_TRUE(log.contains("Zendesk auto response article had no usable lines, ignoring"));
    EXPECT_FALSE(Await(service.LoadAutoResponses(0)).has_value());
    EXPECT_EQ(http->requestCount(HelpUrl("en-us", "articles.json", 0)), 0) << "category 0 asks nothing";
}

TEST_F(ZendeskHelpCenterServiceTest, StripHtmlBreaksBlocksDecodesAndTrims) {
    // The closing P and the BR give one line break each, hence the blank line after b. An opening
    // h2 adds none, its closing tag adds one even with a space before the bracket, and the unknown
    // reference stays as written.
    EXPECT_EQ(ZendeskHelpCenterService::StripHtml("  <P>a&nbsp;b</P><BR/>c<h2>d</h2 >&#x41;&bogus;  "),
              "a b\n\ncd\nA&bogus;");
}

}  // namespace zendesk_test
}  // namespace
