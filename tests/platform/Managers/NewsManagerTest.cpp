// The news: what is listed and in which order, the cross-game news kept for this game, bodies that do not
// read, the new-news flag and its score gate, the read marks, paging, and a reward paid once across a
// kill.
#include "platform/Managers/NewsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gatewise/ServerCommandSystem/Commands/CheckGlobalNews.h"
#include "Gatewise/ServerCommandSystem/Commands/CheckNews.h"
#include "platform-server/GlobalNewsData.h"
#include "platform-server/NewsData.h"
#include "platform-server/ServerConstants.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using Stagehold::GlobalNewsItem;
using Stagehold::NewsItem;
using VerrinGamePlatform::Managers::NewsManager;

// Each test runs a real NewsManager against a server that holds every news request until the test
// answers it. The fixture starts the inventory, then builds and starts a manager, which leaves one
// check waiting; Answer or AnswerGlobal runs the oldest waiting callback, and the test then reads
// the manager's lists and flags and the inventory's read marks. Save, inventory and server outlive
// a single manager, so a further call to Start stands for the next game scene over the same player
// state. Start times in the items are judged against the fixed clock below.
constexpr std::int32_t Now = 1'700'000'000;

// The news calls, answered when the test says.
class NewsServer : public test::RecordingLedgerServer {
public:
    // Waiting callbacks in the order of the requests. A check that is never answered stays at the
    // front and takes the next answer, even when a newer manager has asked since.
    std::vector<ProcessNewsDelegate> checks;
    std::vector<ProcessGlobalNewsDelegate> globalChecks;
    void CheckNews(ProcessNewsDelegate callback) override { checks.push_back(std::move(callback)); }
    void CheckGlobalNews(ProcessGlobalNewsDelegate callback) override {
        globalChecks.push_back(std::move(callback));
    }

    // The status stays 200 and successful even with errors given, so a failing answer is told by
    // the error list alone. The ASSERT leaves only this helper when no check is waiting; the
    // calling test runs on.
    void Answer(std::vector<NewsItem> items, std::vector<std::int32_t> errors = {}) {
        ASSERT_FALSE(checks.empty());
        // Moved out and erased before the call, so a callback that sends another check can append
        // to the vector without disturbing the one that is running.
        auto callback = std::move(checks.front());
        checks.erase(checks.begin());
        Stagehold::NewsData data(nullptr);
        data.StatusCode = 200;
        data.IsSuccessStatusCode = true;
        data.errors = std::move(errors);
        data.newsItems = std::move(items);
        callback(data);
    }
    void AnswerGlobal(std::vector<GlobalNewsItem> items) {
        ASSERT_FALSE(globalChecks.empty());
        auto callback = std::move(globalChecks.front());
        globalChecks.erase(globalChecks.begin());
        Stagehold::GlobalNewsData data(nullptr);
        data.StatusCode = 200;
        data.IsSuccessStatusCode = true;
        data.globalNewsItems = std::move(items);
        callback(data);
    }
};

// Builds the two news commands on the test's server, so that their requests end in NewsServer's
// queues. It keeps references only: server and build must outlive it.
class NewsCommands : public test::LedgerCommandFactory {
public:
    NewsCommands(NewsServer& server, const Quorrel::Forgewright::BuildConfiguration& build)
        : LedgerCommandFactory(server, build), _server(server), _build(build) {}
    std::shared_ptr<Stagehold::ServerCommands::CheckNews> CheckNews(CommandCallback ok,
                                                                    CommandCallback fail) override {
        return std::make_shared<Stagehold::ServerCommands::CheckNews>(ok, fail, _server, _build);
    }
    std::shared_ptr<Stagehold::ServerCommands::CheckGlobalNews> CheckGlobalNews(
        CommandCallback ok, CommandCallback fail) override {
        return std::make_shared<Stagehold::ServerCommands::CheckGlobalNews>(ok, fail, _server, _build);
    }

private:
    NewsServer& _server;
    const Quorrel::Forgewright::BuildConfiguration& _build;
};

// The title field says "Title 7" while the default body says "News 7", so a test can tell whether
// the body was read. The creation time lies 1000 s in the past, which makes an item that falls
// back to it due.
NewsItem Item(std::int32_t id, std::int32_t activeOn, bool active = true, std::string body = "") {
    NewsItem item;
    item.id = id;
    item.created_on = Now - 1000;
    item.activeOn = activeOn;
    item.isActive = active;
    item.titleText = "Title " + std::to_string(id);
    // An empty body argument selects the readable default, so this helper cannot make an item with
    // an empty body.
    item.bodyText =
        body.empty() ? R"({"en":{"Title":"News )" + std::to_string(id) + R"(","Body":"Body"}})" : body;
    return item;
}

// The date text is also where the list of games stands, in square brackets.
GlobalNewsItem Global(std::int32_t id, std::string dateText) {
    GlobalNewsItem item;
    item.id = id;
    item.date_text = std::move(dateText);
    return item;
}

std::vector<std::int32_t> Ids(const std::vector<NewsItem>& items) {
    std::vector<std::int32_t> ids;
    for (const NewsItem& item : items) ids.push_back(item.id);
    return ids;
}

class NewsManagerTest : public test::PlayerInventoryFixture {
protected:
    // The clock and the inventory must be ready before Start, because the manager is started on
    // them at once.
    NewsManagerTest() {
        time.SetEpoch(Now);
        start(*inventory);
        Start();
    }

    // A manager as a fresh game scene makes it, over the same save.
    void Start() {
        // Replaces the former manager together with the actions hooked to it, so a test that
        // restarts must set its OnCheck actions again.
        news = std::make_unique<NewsManager>();
        // The constants go in by address, so a test changes a constant first and then calls Start
        // to get a manager that starts with it.
        news->Init(commands, *inventory, time, texts, nullptr, &constants, &misc);
        news->ManualStart();
    }

    // The order of these members matters: commands refers to server, and news comes last so that
    // it is destroyed before what it was given.
    NewsServer server;
    NewsCommands commands{server, build};
    test::FakeLocalisationProvider texts;
    Stagehold::ServerConstants constants;
    std::unique_ptr<NewsManager> news;
};

TEST_F(NewsManagerTest, ActiveDueItemsAreListedNewestFirstAndDatedByTheirStart) {
    NewsItem undated = Item(4, -1);
    undated.created_on = 1'600'000'000;  // 2020
    // Item 3 starts 60 s from now and item 5 is inactive, so both drop out. The rest sort by
    // start: 1,600,000,000 for item 4, then 200, then 100, which gives 4, 2, 1.
    server.Answer({Item(1, 100), Item(2, 200), Item(3, Now + 60), Item(5, 150, false), undated});
    EXPECT_EQ(Ids(news->NewsItems()), (std::vector<std::int32_t>{4, 2, 1}))
        << "a future item and an inactive one are not listed; -1 reads as the creation time";
    // The fallback is written into the listed item, and the date text follows from it:
    // 1,600,000,000 falls in September 2020.
    EXPECT_EQ(news->NewsItems()[0].activeOn, 1'600'000'000);
    EXPECT_EQ(news->NewsItems()[0].dateText, "2020");
    EXPECT_EQ(news->NewsItems()[1].titleText, "News 2") << "the English title of the body";
    EXPECT_EQ(news->NewsItems()[1].bodyText, "Body");
}

TEST_F(NewsManagerTest, ABodyThatDoesNotReadKeepsItsTextsAndTheAnswerGoesOn) {
    struct Case {
        const char* body;
        const char* title;
        const char* text;
    };
    // Valid JSON without "en" reads like a body that is no JSON at all; a missing "Body" keeps the title.
    const Case cases[] = {{"not json", "Title 1", "not json"},
                          {R"({"fr":{"Title":"Bonjour","Body":"Corps"}})", "Title 1",
                           R"({"fr":{"Title":"Bonjour","Body":"Corps"}})"},
                          {R"({"en":"plain"})", "Title 1", R"({"en":"plain"})"},
                          {R"({"en":{"Title":"Hello"}})", "Hello", R"({"en":{"Title":"Hello"}})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // On the first pass this drops the check of the fixture's own manager. Without it, Answer
        // would serve that replaced manager and the new one would list nothing.
        server.checks.clear();
        Start();
        // Item 2 has a good body and comes after the odd one, so its title below shows that
        // reading went on past item 1.
        server.Answer({Item(1, 100, true, c.body), Item(2, 50)});
        ASSERT_EQ(Ids(news->NewsItems()), (std::vector<std::int32_t>{1, 2})) << "both listed, and sorted";
        EXPECT_EQ(news->NewsItems()[0].titleText, c.title);
        EXPECT_EQ(news->NewsItems()[0].bodyText, c.text);
        EXPECT_EQ(news->NewsItems()[1].titleText, "News 2");
    }
}

TEST_F(NewsManagerTest, TheNewNewsFlagNeedsTheShelfScoreAndAnUnreadNewestItem) {
    // Set before the answer, since the answer itself works out the flag. The threshold is
    // inclusive: 99 keeps the flag down, 100 lets it rise. The finished action runs in both cases.
    setMisc({{"shelfUnlckScr", "100"}});
    inventory->SetPlayerScore(99);
    int finished = 0;
    news->OnCheckNewNewsFinished = [&finished] { ++finished; };
    server.Answer({Item(7, 100)});
    EXPECT_FALSE(news->HasNewNews) << "below the shelf's score";
    EXPECT_EQ(finished, 1);

    inventory->SetPlayerScore(100);
    news->CheckForNewNews();
    EXPECT_TRUE(news->HasNewNews) << "nothing read yet";
    EXPECT_EQ(finished, 2);

    inventory->SetLastReadNewsItemID("7");
    news->CheckForNewNews();
    EXPECT_FALSE(news->HasNewNews) << "the newest is read";

    // A newer item arrives at the next game scene.
    server.checks.clear();
    // The read mark "7" lives in the inventory and survives the new manager, so item 8 as the
    // newest counts as unread.
    Start();
    server.Answer({Item(7, 100), Item(8, 200)});
    EXPECT_TRUE(news->HasNewNews);
    // A read mark that is no id reads as unread.
    inventory->SetLastReadNewsItemID("garbage");
    news->SetHasNewNews();
    EXPECT_TRUE(news->HasNewNews);
}

TEST_F(NewsManagerTest, AFailedOrEmptyAnswerTouchesNoFlagAndRunsNoAction) {
    bool ran = false;
    news->OnCheckNewNewsFinished = [&ran] { ran = true; };
    news->OnCheckNewsFinished = [&ran] { ran = true; };
    // An item comes along with the error, so the answer is refused for its error and not for being
    // empty.
    server.Answer({Item(1, 100)}, {43});
    server.checks.clear();
    Start();
    // One variable serves both answers, so a single check at the end covers the failed and the
    // empty one.
    news->OnCheckNewNewsFinished = [&ran] { ran = true; };
    server.Answer({});
    EXPECT_FALSE(ran);
    EXPECT_FALSE(news->HasNewNews);
    EXPECT_TRUE(news->NewsItems().empty());
}

TEST_F(NewsManagerTest, CrossGameNewsKeepsTheItemsForThisGameHighestIdFirst) {
    EXPECT_TRUE(NewsManager::IsGlobalNewsForThisGame("May [Glissom,Nocterra]"));
    EXPECT_TRUE(NewsManager::IsGlobalNewsForThisGame("May [ Nocterra , Glissom ]"));
    EXPECT_TRUE(NewsManager::IsGlobalNewsForThisGame("May, no list"));
    EXPECT_FALSE(NewsManager::IsGlobalNewsForThisGame("May [Nocterra]"));
    // The text between the commas is compared as a whole: "Glissom: Nocterra" is one entry and
    // matches no game, although it contains this game's name.
    EXPECT_FALSE(NewsManager::IsGlobalNewsForThisGame("[Glissom: Nocterra]"));

    constants.USE_GLOBAL_NEWS = true;
    Start();
    // The fixture's first manager started with the constant off and queued an ordinary check, so
    // only the restarted one appears here.
    ASSERT_EQ(server.globalChecks.size(), 1u);
    // Item 3 names only another game and drops out; item 9 has no list and stays. By id that
    // leaves 9, then 5, and the read marks below take these two in the same order.
    server.AnswerGlobal({Global(3, "[Nocterra]"), Global(5, "[Glissom, Nocterra]"), Global(9, "June")});
    ASSERT_EQ(news->GlobalNewsItems().size(), 2u);
    EXPECT_EQ(news->GlobalNewsItems()[0].id, 9);
    EXPECT_EQ(news->GlobalNewsItems()[1].id, 5);
    EXPECT_TRUE(news->NewsItems().empty()) << "the game's list stays empty in this mode";
    EXPECT_TRUE(news->HasNewNews);
    news->SetLastNewsItemRead();
    EXPECT_EQ(inventory->GetLastReadNewsItemID(), "9");
    EXPECT_EQ(inventory->GetSecondLastReadNewsItemID(), "5");
}

TEST_F(NewsManagerTest, PagingAndReadMarks) {
    server.Answer({Item(1, 100), Item(2, 200), Item(3, 300)});
    const NewsItem* shown = nullptr;
    // A refused step back still hands out the first item, whereas a refused step forward further
    // down sets the pointer to null.
    EXPECT_FALSE(news->TryGetPreviousActiveNewsItem(shown)) << "the first item has no previous";
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->id, 3);

    news->SetLastNewsItemRead();
    EXPECT_EQ(inventory->GetLastReadNewsItemID(), "3");
    EXPECT_EQ(inventory->GetSecondLastReadNewsItemID(), "2");

    ASSERT_TRUE(news->TryGetNextActiveNewsItem(shown));
    EXPECT_EQ(shown->id, 2);
    ASSERT_TRUE(news->TryGetNextActiveNewsItem(shown));
    EXPECT_EQ(shown->id, 1);
    EXPECT_FALSE(news->TryGetNextActiveNewsItem(shown));
    EXPECT_EQ(shown, nullptr);
    EXPECT_EQ(news->CurrentNewsIndex(), 2) << "the index stays on the last item";
    EXPECT_EQ(inventory->GetLastReadNewsItemID(), "3") << "paging moves no read mark";
    // The failed step forward left the index at 2, so one step back reaches index 1, which is item
    // 2.
    ASSERT_TRUE(news->TryGetPreviousActiveNewsItem(shown));
    EXPECT_EQ(shown->id, 2);

    news->CleanUpManager();
    EXPECT_FALSE(news->HasAnyNews());
    EXPECT_EQ(news->GetFirstNewsItem(), nullptr);
}

TEST_F(NewsManagerTest, ANewsRewardClaimedTwiceGivesOnce) {
    NewsItem gift = Item(12, 100);
    // The test hands over finished items and no server text, so the reward is filled in by hand in
    // both forms, raw and parsed.
    gift.rewardData = R"({"Rewards":[{"ID":"r","ItemTypeString":"HC","ItemCount":50}]})";
    gift.RewardObject.emplace();
    gift.RewardObject->Rewards.push_back({"r", "HC", 50});
    server.Answer({gift});
    // Refers into this manager's list, so it is not used after the restart below, where front() is
    // read again.
    const NewsItem& listed = news->NewsItems().front();
    ASSERT_TRUE(NewsManager::IsRewardDataForNewsItemValid(listed));
    const std::int64_t before = hc();

    ASSERT_TRUE(news->TryClaimReward(listed));
    EXPECT_EQ(hc(), before + 50);
    EXPECT_EQ(inventory->GetClaimedNewsRewards(), std::vector<std::string>{"12"});
    const auto& calls = ledgerCalls();
    ASSERT_FALSE(calls.empty());
    // The ledger text carries the title taken from the body, "News 12", and not the item's
    // original "Title 12".
    EXPECT_EQ(calls.back().text, "NewsReward_Title:News 12");
    EXPECT_FALSE(news->TryClaimReward(listed)) << "a second claim in the same scene";

    // Killed after the claim's frame: the save on disk holds both the HC and the claim.
    const std::string onDisk = save.ToJson();
    // Memory is reset first, so whatever is found afterwards can only have come from the saved
    // text.
    save.GenerateDefaultState();
    save.FromJsonOverwrite(onDisk);
    // The old manager was set up with the former inventory, so Start has to follow before news is
    // used again.
    inventory = std::make_unique<Inventory>();
    start(*inventory);
    Start();
    server.Answer({gift});
    EXPECT_TRUE(news->HasRewardBeenClaimed(news->NewsItems().front()));
    EXPECT_FALSE(news->TryClaimReward(news->NewsItems().front()));
    EXPECT_EQ(hc(), before + 50);
    EXPECT_EQ(inventory->GetClaimedNewsRewards(), std::vector<std::string>{"12"});
}

TEST_F(NewsManagerTest, AnAnswerAfterTheManagerWentReachesNothing) {
    // The check is still waiting in the server, so its callback outlives the manager it was made
    // for.
    news.reset();
    server.Answer({Item(1, 100)});
    // No state is left to compare; the test passes when the callback returns.
    SUCCEED();
}

}  // namespace
