// The mail, news and settings records read from the server's answers, and the settings manager's
// questions.
#include <gtest/gtest.h>

#include "engine/Http/HttpResponse.h"
#include "platform-server/GlobalNewsData.h"
#include "platform-server/MailboxData.h"
#include "platform-server/NewsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Stagehold;

// Wraps a JSON text as a 200 answer, so that the records can be tested without a connection.
eng::HttpResponse ok(std::string body) {
    eng::HttpResponse response;
    response.status = 200;
    response.text = std::move(body);
    return response;
}

class MailNewsSettingsTest : public test::EngineTest {};

TEST_F(MailNewsSettingsTest, MailItemsReadInEachOfTheirThreeForms) {
    struct Case {
        const char* name;
        std::string json;
        int mailType;
        int oldMailType;
        std::vector<std::pair<std::string, int>> attachments;
        bool hasList;
    };
    // Where mailType is missing, the older kind fills it: oldMailType 2 gives 2 and 2. An absent
    // oldMailType reads as -1. The single-item form pairs data with amount, so "rose" and "3"
    // become one attachment of three; the amount "abc" leaves the mail readable but without a
    // list. In the list form, the inner data object maps item names to quantities.
    const std::vector<Case> cases = {
        {"current form, admin", R"({"id":1,"mailBody":{"mailType":5,"oldMailType":3}})", 5, 3, {}, false},
        {"older kind only, list conversion", R"({"id":2,"mailBody":{"oldMailType":2}})", 2, 2, {}, false},
        {"single-item older form, bad amount",
         R"({"id":3,"data":{"message":"m","amount":"abc","data":"rose","mailType":1}})",
         1,
         -1,
         {},
         false},
        {"single-item older form",
         R"({"id":4,"data":{"amount":"3","data":"rose","mailType":0}})",
         0,
         -1,
         {{"rose", 3}},
         true},
        {"list form",
         R"({"id":5,"mailBody":{"oldMailType":1},"data":{"data":{"rose":2,"tulip":1},"mailType":1}})",
         1,
         1,
         {{"rose", 2}, {"tulip", 1}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMailItem item = MailboxData::DeserializeInMailItem(c.json);
        EXPECT_EQ(item.mailBody.mailType, c.mailType);
        EXPECT_EQ(item.mailBody.oldMailType, c.oldMailType);
        // Tells a mail without a list from one whose list is empty; the pairs compared below would
        // look the same for both.
        EXPECT_EQ(item.mailBody.attachments.has_value(), c.hasList);
        std::vector<std::pair<std::string, int>> got;
        if (item.mailBody.attachments) {
            for (const MailAttachment& a : *item.mailBody.attachments)
                got.emplace_back(a.itemName, a.itemQuantity);
        }
        EXPECT_EQ(got, c.attachments);
    }
}

TEST_F(MailNewsSettingsTest, AMailboxAnswerKeepsWhatReadsSkipsWhatDoesNotAndCallsBackOnce) {
    int calls = 0;
    MailboxData box([&](MailboxData&) { ++calls; });
    box.ProcessResponse(ok(R"({"errors":[7]})"));
    // The callback comes for an answer that holds only error codes too.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(box.mailItems.empty());
    EXPECT_EQ(box.errors, std::vector<std::int32_t>{7});

    // A mail that reads in no form is skipped; the mails around it arrive and the answer stays a success.
    box.errors.clear();
    // Two of the four entries cannot be read: the bare number 7, and id 3, whose quantity is the
    // text "x". A null senderName does no harm, so ids 1 and 4 remain.
    box.ProcessResponse(ok(R"({"errors":[],"mailItems":[{"id":1,"mailBody":{"mailType":1,"senderName":null}},7,)"
                           R"({"id":3,"mailBody":{"mailType":0,"attachments":[{"itemName":"SC","itemQuantity":"x"}]}},)"
                           R"({"id":4,"mailBody":{"mailType":0}}]})"));
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(box.mailItems.size(), 2u);
    EXPECT_EQ(box.mailItems[0].id, 1);
    EXPECT_EQ(box.mailItems[1].id, 4);
    EXPECT_TRUE(box.errors.empty());
    box.ProcessResponse(ok("not json"));
    // A body that is not JSON is reported as code 5.
    EXPECT_EQ(box.errors, std::vector<std::int32_t>{5});
}

TEST_F(MailNewsSettingsTest, NewsEntriesAreBuiltOrLeftOutOneByOne) {
    NewsData news([](NewsData&) {});
    // bodyText and rewardData are JSON inside a string and are parsed a second time. Entry 2 is
    // international but its bodyText is not JSON, so it is dropped with a log line. Entry 1 has
    // the reward text {}, which gives no reward object.
    news.ProcessResponse(ok(R"({"errors":[],"newsItems":[
        {"id":1,"created_on":5,"titleText":"Hi","isActive":true,"isInternational":false,"isShareable":false,"rewardData":"{}"},
        {"id":2,"created_on":5,"isActive":true,"isInternational":true,"isShareable":false,"bodyText":"nope"},
        {"id":3,"created_on":5,"titleText":"T","bodyText":"{\"en\":{\"Title\":\"Hello\",\"Body\":\"B\",\"Button\":\"Go\",\"Date\":\"D\"}}",
         "isActive":true,"isInternational":true,"isShareable":true,"activeOn":9,
         "rewardData":"{\"Rewards\":[{\"ID\":\"hc\",\"ItemTypeString\":\"HC\",\"ItemCount\":5}]}"}]})"));
    ASSERT_EQ(news.newsItems.size(), 2u);
    // -1 stands for an activeOn that the answer did not send.
    EXPECT_EQ(news.newsItems[0].activeOn, -1);
    EXPECT_FALSE(news.newsItems[0].RewardObject.has_value());
    EXPECT_TRUE(log.contains("Got Exception while building localised newsItem (id:2)"));
    // Index 1 is the entry with id 3, since id 2 was left out.
    NewsItem& international = news.newsItems[1];
    ASSERT_TRUE(international.RewardObject.has_value());
    EXPECT_EQ(international.RewardObject->Rewards[0].ItemCount, 5);
    // The body holds English only, so French falls back to it, and the cached code names the
    // language actually used: "en".
    international.CacheLocalisedText("fr");
    EXPECT_EQ(international.LocalisedTitle, "Hello");
    EXPECT_EQ(international.CachedLanguageCode, "en");
    // An entry that is not international has one title for all languages, so the code requested is
    // cached as it is.
    news.newsItems[0].CacheLocalisedText("fr");
    EXPECT_EQ(news.newsItems[0].LocalisedTitle, "Hi");
    EXPECT_EQ(news.newsItems[0].CachedLanguageCode, "fr");

    GlobalNewsData global([](GlobalNewsData&) {});
    // The second entry lacks its body, date, image and link and is left out, while the first is
    // kept.
    global.ProcessResponse(ok(R"({"errors":[],"news_items":[{"id":1,"title":"a","body":"b","date_text":"c",
        "image_url":"d","link":"e"},{"id":2,"title":"x"}]})"));
    ASSERT_EQ(global.globalNewsItems.size(), 1u);
    EXPECT_EQ(global.globalNewsItems[0].link, "e");
}

TEST_F(MailNewsSettingsTest, TheSettingsManagerAnswersFromTheDocument) {
    const std::int64_t now = PlatformSettingsManager::NowUnixSeconds();
    PlatformSettingsData data;
    data.settings.emplace();
    // Deliberately out of order. The lookup takes the highest build not above the one asked for:
    // 120 gives 110 and so "c", 150 gives "b", and 90 lies below them all and gives nothing.
    data.settings->dlcVersionsAndroid = {{100, "a"}, {150, "b"}, {110, "c"}};
    // The same versions for both platforms keep the expectations independent of the platform the
    // test runs on.
    data.settings->dlcVersionsiOS = data.settings->dlcVersionsAndroid;
    data.dlc_url = "http://dlc/";
    data.settings->platformSettings.emplace();
    QuorrelGameCalendar calendar;
    // One event starts in 100 seconds and the other ended 50 seconds ago, so neither is running
    // and the active type is None.
    CalendarItem starts;
    starts.type = "event";
    starts.startTime = now + 100;
    starts.endTime = now + 200;
    CalendarItem ended;
    ended.type = "miniEvent";
    ended.startTime = now - 100;
    ended.endTime = now - 50;
    calendar.calendar = {starts, ended};
    data.settings->platformSettings->Glissom = calendar;
    data.settings->platformSettings->Kindlewood = calendar;
    data.errors = {41};

    PlatformSettingsManager manager;
    // Asked before Data is set, so this is the default that applies without a settings document.
    EXPECT_FLOAT_EQ(manager.MaxAnalyticsBuild(), 9999999.0f);
    // The manager gets a copy, so later changes to the local data would not reach it.
    manager.Data = std::make_shared<PlatformSettingsData>(data);
    EXPECT_EQ(manager.GetDLCVersion(120), std::optional<std::string>("c"));
    EXPECT_EQ(manager.GetDLCVersion(90), std::nullopt);
    EXPECT_EQ(manager.GetDLCEndPoint(90), std::nullopt);
    EXPECT_EQ(manager.GetDLCEndPoint(150), std::optional<std::string>("http://dlc/b"));
    EXPECT_EQ(manager.GetActiveEventTypeForGame(QuorrelGame::Glissom), CalendarEventType::None);
    EXPECT_EQ(manager.GetCalendarForGame(QuorrelGame::Kindlewood), nullptr);
    // Glissom has a calendar but no item with this id, which gives an empty list. Wavendel was
    // given no calendar, which gives no value.
    EXPECT_EQ(manager.GetEventCalendarItemsForID(QuorrelGame::Glissom, "x")->size(), 0u);
    EXPECT_EQ(manager.GetEventCalendarItemsForID(QuorrelGame::Wavendel, "x"), std::nullopt);
    // Code 41 does not count as an error here, and the call also removes it: the list is empty
    // afterwards.
    EXPECT_FALSE(manager.Data->HasErrors(true));
    EXPECT_TRUE(manager.Data->errors.empty());

    CalendarItem item;
    EXPECT_EQ(item.ToString(), "CalendarItem(No ID - No Type)");
    item.startTime = now;
    item.endTime = now + 1;
    EXPECT_TRUE(item.IsActiveAt(now));
    // The end time is exclusive: an item that ends at now + 1 is active at now and no longer at
    // now + 1.
    EXPECT_FALSE(item.IsActiveAt(now + 1));
}

}  // namespace

namespace {

TEST(PlatformSettingsManagerTest, BeforeTheSettingsArriveThereIsNoServerVersionToExpect) {
    Stagehold::PlatformSettingsManager manager;
    EXPECT_EQ(manager.ServerVersion(), 0);
    // The version reads as 0 before any settings exist, so this question is what tells "not known
    // yet" from a number.
    EXPECT_FALSE(manager.ServerVersionHasValue());
}

}  // namespace
