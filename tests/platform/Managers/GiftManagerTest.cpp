// Gifts: a received gift announced, a stored gift kept once, and stored gifts brought back oldest first,
// one whose attachments do not read skipped and left in the save; saved records that do not read dropped
// at the start; the basic gift's roll; friend gifts sent as mail under a key, pending in the save before
// the mail goes and recorded (a bought one charged) only once the server took them, so a kill at any
// point gives the friend one gift and charges once; today's count by whole days of the stamp.
#include "platform/Managers/GiftManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Json/Value.h"
#include "engine/Random/Rng.h"
#include "platform/Data/PlayerBucket.h"
#include "platform/Managers/MailManager.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/FriendsServer.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/QueuedSaves.h"
#include "tests/support/RecordingDialogManager.h"

namespace {

using VerrinGamePlatform::Data::ReceivedGiftItemData;
using VerrinGamePlatform::Managers::GiftManager;

ReceivedGiftItemData Gift(int mailID, std::string item, int quantity) {
    ReceivedGiftItemData gift;
    gift.RelatedMailID = mailID;
    gift.Timestamp = 1000 + mailID;
    gift.GiftType = "EmailChest";
    gift.Attachments = std::vector<Stagehold::MailAttachment>{{std::move(item), quantity, ""}};
    return gift;
}

class GiftManagerTest : public test::PlayerInventoryFixture {
protected:
    GiftManagerTest() {
        gifts.Init(*inventory);
        gifts.ManualStart();
        gifts.OnReceiveGift.add([this](const ReceivedGiftItemData& gift) { received.push_back(gift.RelatedMailID); });
    }
    std::vector<ReceivedGiftItemData>& Stored() { return save.playerBucket.storedGifts; }

    GiftManager gifts;
    std::vector<int> received;
};

TEST_F(GiftManagerTest, AReceivedGiftIsAnnouncedWithItsFields) {
    ReceivedGiftItemData seen;
    gifts.OnReceiveGift.add([&](const ReceivedGiftItemData& gift) { seen = gift; });
    gifts.ReceiveGift(7, "Ana", "pic", 1234, std::vector<Stagehold::MailAttachment>{{"SC_5", 1, ""}}, "EmailChest");
    EXPECT_EQ(received, (std::vector<int>{7}));
    EXPECT_EQ(seen.SenderName, "Ana");
    EXPECT_EQ(seen.Timestamp, 1234);
    ASSERT_TRUE(seen.Attachments.has_value());
    EXPECT_EQ(seen.Attachments->front().itemName, "SC_5");
}

TEST_F(GiftManagerTest, StoredGiftsAreKeptOnceAndComeBackOldestFirst) {
    gifts.StoreGift(Gift(1, "SC_5", 1));
    gifts.StoreGift(Gift(1, "SC_5", 1));
    gifts.StoreGift(Gift(2, "HC_1", 1));
    EXPECT_EQ(Stored().size(), 2u);
    gifts.UnstoreGift();
    gifts.UnstoreGift();
    gifts.UnstoreGift();
    EXPECT_EQ(received, (std::vector<int>{1, 2}));
    EXPECT_TRUE(Stored().empty());
}

TEST_F(GiftManagerTest, AStoredGiftThatDoesNotReadIsSkippedLoggedAndKept) {
    gifts.StoreGift(Gift(1, "", 1));
    gifts.StoreGift(Gift(2, "SC_5", 0));
    gifts.StoreGift(Gift(3, "SC_5", 2));
    gifts.UnstoreGift();
    EXPECT_EQ(received, (std::vector<int>{3}));
    ASSERT_EQ(Stored().size(), 2u);
    EXPECT_EQ(Stored()[0].RelatedMailID, 1);
    EXPECT_EQ(Stored()[1].RelatedMailID, 2);
    EXPECT_EQ(log.lines(eng::LogType::Error).size(), 2u);
}

// 2023-12-09 00:00:00 UTC. As a single-precision number, 30 seconds before it rounds up to it.
constexpr std::int64_t GiftMidnight = 19700LL * 86400;

using VerrinGamePlatform::Data::RewardItemTier;
using VerrinGamePlatform::Data::SendGiftItemData;
using VerrinGamePlatform::Managers::MailManager;

TEST_F(GiftManagerTest, SavedRecordsThatDoNotReadAreDroppedAtTheStartTheRestKept) {
    // As the save's reader takes it: an entry of the wrong kind is skipped, a bad member left out.
    const std::string text = R"({"sentGiftList":[
            {"recipient":"a","timestamp":100,"giftOpened":false},
            5,
            {"timestamp":200,"giftOpened":false},
            {"recipient":"","timestamp":300},
            {"recipient":"b","timestamp":"noon"},
            {"recipient":"c","timestamp":400}],
        "storedGifts":[
            {"RelatedMailID":1,"Timestamp":5,"Attachments":[{"itemName":"SC_5","itemQuantity":1}]},
            "box",
            {"RelatedMailID":2,"Timestamp":6,"Attachments":[{"itemName":"","itemQuantity":1}]},
            {"RelatedMailID":3,"Timestamp":7,"Attachments":[{"itemName":"HC_1","itemQuantity":0}]},
            {"RelatedMailID":4,"Timestamp":8}],
        "pendingGifts":[
            {"recipient":"d","key":"k1","bought":true,"timestamp":500,"senderName":"Me","senderPicUrl":""},
            [],
            {"key":"k2","timestamp":500},
            {"recipient":"e","timestamp":500},
            {"recipient":"f","key":"k1","timestamp":500},
            {"recipient":"d","key":"k3","timestamp":500},
            {"recipient":"g","key":"k4","timestamp":"soon"},
            {"recipient":"h","key":"k5","timestamp":600}]})";
    eng::json::ReadOptions lenient;
    lenient.onError = [](const eng::json::ReadError&) { return true; };
    VerrinGamePlatform::Data::PlayerBucket bucket;
    eng::json::fromJsonOverwrite(text, bucket, lenient);
    save.playerBucket.sentGiftList = bucket.sentGiftList;
    save.playerBucket.storedGifts = bucket.storedGifts;
    save.playerBucket.pendingGifts = bucket.pendingGifts;
    time.SetEpoch(1000);

    gifts.ManualStart();

    std::vector<std::string> sent;
    for (const auto& gift : save.playerBucket.sentGiftList) sent.push_back(gift.recipientUserGameID.value_or("-"));
    EXPECT_EQ(sent, (std::vector<std::string>{"a", "c"}));
    std::vector<int> stored;
    for (const auto& gift : Stored()) stored.push_back(gift.RelatedMailID);
    EXPECT_EQ(stored, (std::vector<int>{1, 4}));
    // Pending gifts need a recipient, a key and a time; a second one under a key or to a friend goes.
    std::vector<std::string> pending;
    for (const auto& gift : inventory->GetPendingGifts()) pending.push_back(gift.recipient + "/" + gift.key);
    EXPECT_EQ(pending, (std::vector<std::string>{"d/k1", "h/k5"}));
    EXPECT_EQ(log.lines(eng::LogType::Error).size(), 3u);
}

TEST_F(GiftManagerTest, TheBasicGiftRollTakesTheFirstTierItsRunningSumReaches) {
    const auto tier = [](int chance, std::string reward) {
        RewardItemTier made;
        made.chance = chance;
        made.rewardType = std::move(reward);
        return made;
    };
    misc.miscDict->basicGiftTiers = {tier(60, "SC"), tier(30, "DECOR_bench"), tier(10, "HC_1")};
    gifts.Init(*inventory, &misc);
    struct Case {
        int roll;
        std::string reward;
    };
    // Score 0 gives the least soft-currency reward.
    for (const Case& c : {Case{0, "SC_1"}, Case{59, "SC_1"}, Case{60, "SC_1"}, Case{61, "DECOR_bench"},
                          Case{90, "DECOR_bench"}, Case{91, "HC_1"}, Case{99, "HC_1"}}) {
        eng::Rng::shared().queueInt(c.roll);
        EXPECT_EQ(gifts.CalculateBasicGiftReward(), c.reward) << c.roll;
    }
    // Tiers summing to 50 leave a roll of 75 the plain soft currency.
    misc.miscDict->basicGiftTiers = {tier(50, "HC_1")};
    eng::Rng::shared().queueInt(75);
    EXPECT_EQ(gifts.CalculateBasicGiftReward(), "SC");
}

TEST_F(GiftManagerTest, TodaysCountTakesWholeDaysOfTheStampAndAResetClearsIt) {
    time.SetEpoch(GiftMidnight + 3600);
    save.playerBucket.sentGiftList = {SendGiftItemData{"a", GiftMidnight + 60, false},
                                      SendGiftItemData{"b", GiftMidnight + 1800, false},
                                      // Half a minute before midnight, which single precision rounds up.
                                      SendGiftItemData{"c", GiftMidnight - 30, false}};
    EXPECT_EQ(gifts.GetSentGiftsNumberToday(), 2);
    gifts.ResetBasicGifts();
    EXPECT_EQ(gifts.GetSentGiftsNumberToday(), 0);
    EXPECT_EQ(gifts.GetSentGifts().size(), 3u);
}

// Friend gifts over the real mail manager and its command, the server answering as each case says.
class GiftSendingTest : public GiftManagerTest {
protected:
    GiftSendingTest() {
        build.allowOfflinePlay = true;  // a refused mail fails at once
        mail.Init(commands, localisation, time, dialogs, gifts, *inventory);
        gifts.Init(*inventory, &misc, &time, &mail);
        gifts.OnSendGift.add([this](const SendGiftItemData& gift) { announced.push_back(gift); });
        time.SetEpoch(GiftMidnight + 500);
    }
    struct Outcome {
        int succeeded = 0, failed = 0;
    };
    Outcome Send(const std::string& to, bool sendToPlatform, bool bought = false) {
        auto outcome = std::make_shared<Outcome>();
        gifts.SendGift(to, "Me", "Glissom_02", sendToPlatform, bought, [outcome] { ++outcome->succeeded; },
                       [outcome] { ++outcome->failed; });
        last = outcome;
        return *outcome;
    }

    test::FriendsServer server;
    test::FriendsCommands commands{server, build};
    test::FakeLocalisationProvider localisation;
    test::RecordingDialogManager dialogs;
    MailManager mail;
    std::vector<SendGiftItemData> announced;
    std::shared_ptr<Outcome> last;
};

TEST_F(GiftSendingTest, AGiftTheServerTookIsRecordedThenAnnounced) {
    const Outcome outcome = Send("42", true);
    EXPECT_EQ(outcome.succeeded, 1);
    EXPECT_EQ(outcome.failed, 0);
    ASSERT_EQ(server.mails.size(), 1u);
    const auto body = eng::json::Value::parse(server.mails[0]);
    ASSERT_TRUE(body);
    EXPECT_EQ(*(*body)["recipientID"].asString(), "42");
    ASSERT_EQ(save.playerBucket.sentGiftList.size(), 1u);
    EXPECT_EQ(save.playerBucket.sentGiftList[0].recipientUserGameID, "42");
    EXPECT_EQ(save.playerBucket.sentGiftList[0].timestamp, GiftMidnight + 500);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(gifts.GetSentGiftsNumberToday(), 1);
}

TEST_F(GiftSendingTest, AFailedOrImpossibleGiftCallsOnFailAndRecordsNothing) {
    save.playerBucket.Inventory.fb = 10;
    server.mailFails = true;
    EXPECT_EQ(Send("42", true, true).failed, 1);
    // A fault: the server may hold it, so it stays pending, uncharged, and goes again under its key,
    // without a second record, when the friend is gifted again.
    ASSERT_EQ(inventory->GetPendingGifts().size(), 1u);
    const std::string key = inventory->GetPendingGifts()[0].key;
    EXPECT_EQ(gifts.GetSentGiftsNumberToday(), 1);
    EXPECT_TRUE(gifts.IsGiftPending("42"));
    EXPECT_FALSE(gifts.IsGiftOnItsWay("42"));
    EXPECT_EQ(Send("42", true, false).failed, 1);
    EXPECT_EQ(inventory->GetPendingGifts().size(), 1u);
    // The server's own refusal: it holds no gift, so nothing is pending any more.
    server.mailFails = false;
    server.mailRefused = true;
    EXPECT_EQ(Send("42", true).failed, 1);
    EXPECT_TRUE(inventory->GetPendingGifts().empty());
    EXPECT_FALSE(save.playerBucket.pendingGifts.has_value());
    ASSERT_EQ(server.mails.size(), 3u);
    for (const std::string& body : server.mails)
        EXPECT_EQ(*(*eng::json::Value::parse(body))["idempotencyKey"].asString(), key);
    // A friend whose game cannot take gift mail: nothing goes out or waits, and the caller hears so at once.
    server.mailRefused = false;
    const Outcome impossible = Send("43", false, true);
    EXPECT_EQ(impossible.failed, 1);
    EXPECT_EQ(impossible.succeeded, 0);
    EXPECT_EQ(server.mails.size(), 3u);
    EXPECT_FALSE(save.playerBucket.pendingGifts.has_value());
    EXPECT_TRUE(save.playerBucket.sentGiftList.empty());
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(hc(), 10);
}

// The game over a save loop: a gift's mail waits for a save on disk holding it. The game is killed at
// each point of the send, and started again from the last save on disk.
class GiftKillTest : public GiftSendingTest {
protected:
    GiftKillTest() {
        gifts.Init(*inventory, &misc, &time, &mail, &saves, &server);
        save.playerBucket.Inventory.fb = 10;
    }
    // The save written to disk now, as the server client raises it.
    std::string WriteSave() {
        const std::string text = eng::json::toJson(save.playerBucket);
        server.OnUserSaveWritten(text);
        return text;
    }
    // A new game scene from that save: new managers, the save read back.
    void Restart(const std::string& onDisk) {
        save.playerBucket = VerrinGamePlatform::Data::PlayerBucket{};
        ASSERT_TRUE(eng::json::fromJsonOverwrite(onDisk, save.playerBucket).ok());
        server.holdMail = false;
        server.heldMail.clear();
        restarted.emplace();
        restarted->mail.Init(commands, localisation, time, dialogs, restarted->gifts, *inventory);
        restarted->gifts.Init(*inventory, &misc, &time, &restarted->mail, &saves, &server);
        restarted->gifts.ManualStart();
    }

    enum class Kill { BeforeTheSaveIsOnDisk, WhileTheMailIsOut, AfterTheAnswer, AfterTheNextSave };
    // Sends the gift, killed at that point; the save on disk then.
    std::string SendKilled(Kill at, bool bought) {
        server.holdMail = true;
        const std::string before = WriteSave();
        Send("42", true, bought);
        // Nothing goes out before a save on disk holds the pending gift.
        EXPECT_TRUE(server.mails.empty());
        EXPECT_GE(saves.queued, 1);
        EXPECT_TRUE(gifts.IsGiftOnItsWay("42"));
        if (at == Kill::BeforeTheSaveIsOnDisk) return before;
        const std::string pending = WriteSave();
        EXPECT_EQ(server.mails.size(), 1u);
        // The server stores it; the answer never arrives.
        if (at == Kill::WhileTheMailIsOut) return pending;
        server.AnswerMail(true);
        EXPECT_EQ(hc(), bought ? 8 : 10);
        if (at == Kill::AfterTheAnswer) return pending;
        return WriteSave();
    }
    void ExpectOnceAfterEachKill(bool bought) {
        for (Kill at : {Kill::BeforeTheSaveIsOnDisk, Kill::WhileTheMailIsOut, Kill::AfterTheAnswer,
                        Kill::AfterTheNextSave}) {
            SCOPED_TRACE(static_cast<int>(at));
            restarted.reset();
            server.mails.clear();
            save.playerBucket = VerrinGamePlatform::Data::PlayerBucket{};
            save.playerBucket.Inventory.fb = 10;
            gifts.Init(*inventory, &misc, &time, &mail, &saves, &server);
            const std::string onDisk = SendKilled(at, bought);
            Restart(onDisk);
            const bool went = at != Kill::BeforeTheSaveIsOnDisk;
            // Killed before the save, the gift never went: nothing was sent, nothing is owed.
            EXPECT_EQ(server.MailsStoredFor("42"), went ? 1u : 0u);
            EXPECT_EQ(save.playerBucket.sentGiftList.size(), went ? 1u : 0u);
            EXPECT_FALSE(save.playerBucket.pendingGifts.has_value());
            EXPECT_EQ(hc(), went && bought ? 8 : 10);
            // Started once more from what the restart saved: nothing goes or is charged again.
            const std::size_t mails = server.mails.size();
            Restart(WriteSave());
            EXPECT_EQ(server.mails.size(), mails);
            EXPECT_EQ(hc(), went && bought ? 8 : 10);
        }
    }

    struct Scene {
        MailManager mail;
        GiftManager gifts;
    };
    test::QueuedSaves saves;
    std::optional<Scene> restarted;
};

TEST_F(GiftKillTest, AGiftSentAcrossAKillArrivesOnce) {
    ExpectOnceAfterEachKill(false);
}

TEST_F(GiftKillTest, ABoughtGiftSentAcrossAKillChargesOnce) {
    ExpectOnceAfterEachKill(true);
}

TEST_F(GiftSendingTest, AnAnswerAfterTheGiftManagerWentTouchesNothing) {
    server.holdMail = true;
    {
        VerrinGamePlatform::Managers::GiftManager gone;
        gone.Init(*inventory, &misc, &time, &mail);
        gone.SendGift("42", "Me", "", true, false, [] { FAIL() << "no success after the manager went"; },
                      nullptr);
    }
    server.AnswerMail(true);
    EXPECT_TRUE(save.playerBucket.sentGiftList.empty());
}

}  // namespace
