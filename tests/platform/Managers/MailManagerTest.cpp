// The game's mail: the throttled check, the four pools and their one notice at a time, who pays
// attachments (only the server's mail), a paid mail never paid again across a kill, the read tags after
// the save that holds the payment, mails that do not read, and the mails it sends.
#include "platform/Managers/MailManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Gatewise/ServerCommandSystem/Commands/CheckMailbox.h"
#include "Gatewise/ServerCommandSystem/Commands/CouponRedeem.h"
#include "Gatewise/ServerCommandSystem/Commands/CreateMail.h"
#include "Gatewise/ServerCommandSystem/Commands/MarkAsRead.h"
#include "Gatewise/ServerCommandSystem/Commands/MarkListAsRead.h"
#include "engine/Json/Value.h"
#include "platform-server/MailboxData.h"
#include "platform/Data/ReceivedGiftItemData.h"
#include "platform/Managers/GiftManager.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/MailTagServer.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/QueuedSaves.h"
#include "tests/support/RecordingDialogManager.h"

namespace {

using Stagehold::InMailItem;
using Stagehold::MailAttachment;
using VerrinGamePlatform::Data::ReceivedGiftItemData;
using VerrinGamePlatform::Managers::GiftManager;
using VerrinGamePlatform::Managers::MailManager;

// The mail calls the manager makes, answered when the test says.
class MailServer : public test::MailTagServer<test::RecordingLedgerServer> {
public:
    std::vector<ProcessMailboxDelegate> checks;
    std::vector<std::string> created;
    std::vector<std::string> coupons;

    void CheckMailbox(ProcessMailboxDelegate callback) override { checks.push_back(std::move(callback)); }
    void CreateMail(const std::string& body, EmptyDataDelegate callback) override {
        created.push_back(body);
        AnswerEmpty(callback, createFails ? std::vector<std::int32_t>{43} : createErrors);
    }
    void CouponRedeem(const std::string& code, EmptyDataDelegate callback) override {
        coupons.push_back(code);
        AnswerEmpty(callback, {});
    }

    // Answers the oldest check still open.
    void AnswerCheck(std::vector<InMailItem> mails, std::vector<std::int32_t> errors = {}) {
        ASSERT_FALSE(checks.empty());
        auto callback = std::move(checks.front());
        checks.erase(checks.begin());
        Stagehold::MailboxData data(nullptr);
        data.StatusCode = 200;
        data.IsSuccessStatusCode = true;
        data.errors = std::move(errors);
        data.mailItems = std::move(mails);
        callback(data);
    }
    bool createFails = false;
    std::vector<std::int32_t> createErrors;
};

class MailCommands : public test::LedgerCommandFactory {
public:
    MailCommands(MailServer& server, const Quorrel::Forgewright::BuildConfiguration& build)
        : LedgerCommandFactory(server, build), _server(server), _build(build) {}
    using Cb = CommandCallback;
    std::shared_ptr<Stagehold::ServerCommands::CheckMailbox> CheckMailbox(Cb ok, Cb fail) override {
        return std::make_shared<Stagehold::ServerCommands::CheckMailbox>(ok, fail, _server, _build);
    }
    std::shared_ptr<Stagehold::ServerCommands::CreateMail> CreateMail(const std::string& body, Cb ok,
                                                                      Cb fail) override {
        return std::make_shared<Stagehold::ServerCommands::CreateMail>(body, ok, fail, _server, _build);
    }
    std::shared_ptr<Stagehold::ServerCommands::CouponRedeem> CouponRedeem(const std::string& code, Cb ok,
                                                                          Cb fail) override {
        return std::make_shared<Stagehold::ServerCommands::CouponRedeem>(code, ok, fail, _server, _build);
    }
    std::shared_ptr<Stagehold::ServerCommands::MarkAsRead> MarkAsRead(std::int32_t id, Cb ok,
                                                                      Cb fail) override {
        return std::make_shared<Stagehold::ServerCommands::MarkAsRead>(id, ok, fail, _server, _build);
    }
    std::shared_ptr<Stagehold::ServerCommands::MarkListAsRead> MarkListAsRead(
        const std::vector<std::int32_t>& ids, Cb ok, Cb fail) override {
        return std::make_shared<Stagehold::ServerCommands::MarkListAsRead>(ids, ok, fail, _server, _build);
    }

private:
    MailServer& _server;
    const Quorrel::Forgewright::BuildConfiguration& _build;
};

// The save loop's two events and its queued saves.
class FakeSaves : public test::QueuedSaves {
public:
    void Save(bool written = true) {
        OnPreSave();
        OnPostSave(written);
    }
};

MailAttachment Attachment(const std::string& item, int quantity) {
    MailAttachment a;
    a.itemName = item;
    a.itemQuantity = quantity;
    return a;
}

InMailItem Mail(std::int32_t id, std::int32_t type, std::string sender = "1042",
                std::optional<std::vector<MailAttachment>> attachments = std::nullopt) {
    InMailItem mail;
    mail.id = id;
    mail.createdTime = 1000 + id;
    mail.sender = std::move(sender);
    mail.mailBody.mailType = type;
    mail.mailBody.senderName = "Friend " + std::to_string(id);
    mail.mailBody.attachments = std::move(attachments);
    return mail;
}

InMailItem Coupon(std::int32_t id, const std::string& giftID, const std::string& fromName) {
    InMailItem mail = Mail(id, 6, "coupon");
    mail.mailBody.miscData.glissomCouponData.giftID = giftID;
    mail.mailBody.miscData.glissomCouponData.fromName = fromName;
    mail.mailBody.miscData.glissomCouponData.friendPicUrl = "pic.png";
    mail.mailBody.miscData.glissomCouponData.messageText = "COUPON_TEXT";
    return mail;
}

class MailManagerTest : public test::PlayerInventoryFixture {
protected:
    MailManagerTest() {
        time.SetEpoch(1'700'000'000);
        texts.texts = {{"GIFT_RECEIVE", "{0} {1} from {2}"},
                       {"GIFT_NORMAL", "gift"},
                       {"GIFTS_NORMAL", "gifts"},
                       {"SOCIAL_FRIENDS", "friends"},
                       {"COUPON_TEXT", "A coupon!"}};
        gifts.Init(*inventory);
        received = gifts.OnReceiveGift.connect([this](const ReceivedGiftItemData& g) { boxes.push_back(g); });
        Start();
    }

    // A manager as a fresh game scene makes it, over the same save.
    void Start(bool withSaves = false) {
        mail = std::make_unique<MailManager>();
        mail->Init(commands, texts, time, dialogs, gifts, *inventory, nullptr, withSaves ? &saves : nullptr);
        mail->ManualStart();
    }
    // A check answered at once.
    void Deliver(std::vector<InMailItem> mails) {
        time.SetEpoch(time.GetCurrentTimestamp() + MailManager::CHECK_GAP_SECONDS);
        mail->CheckMailBox();
        server.AnswerCheck(std::move(mails));
    }
    void CloseNotice(std::size_t index = 0) {
        ASSERT_LT(index, dialogs.noticeCloses.size());
        auto close = dialogs.noticeCloses[index];
        close();
    }

    MailServer server;
    MailCommands commands{server, build};
    test::FakeLocalisationProvider texts;
    test::RecordingDialogManager dialogs;
    GiftManager gifts;
    FakeSaves saves;
    std::vector<ReceivedGiftItemData> boxes;
    eng::Connection received;
    std::unique_ptr<MailManager> mail;
};

TEST_F(MailManagerTest, TheMailboxIsAskedForAtMostOnceEveryTwentySeconds) {
    struct Case {
        std::int64_t gap;
        std::size_t checks;
    };
    for (const Case c : {Case{19, 1}, Case{20, 2}, Case{0, 1}}) {
        SCOPED_TRACE(c.gap);
        server.checks.clear();
        Start();
        mail->CheckMailBox();
        time.SetEpoch(time.GetCurrentTimestamp() + c.gap);
        mail->CheckMailBox();
        EXPECT_EQ(server.checks.size(), c.checks);
        time.SetEpoch(time.GetCurrentTimestamp() + 100);
    }
    // A failed request also counts: the next one waits the gap.
    server.checks.clear();
    Start();
    mail->CheckMailBox();
    server.AnswerCheck({}, {43});
    mail->CheckMailBox();
    EXPECT_TRUE(server.checks.empty());
}

TEST_F(MailManagerTest, ThreeGiftsMakeOneNoticeThreeBoxesAndOneListTag) {
    Deliver({Mail(11, 0), Mail(12, 0), Mail(13, 0)});
    ASSERT_EQ(dialogs.notices, std::vector<std::string>{"3 gifts from friends"});
    EXPECT_TRUE(boxes.empty());
    CloseNotice();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].RelatedMailID, 11);
    EXPECT_EQ(boxes[2].SenderName, "Friend 13");
    EXPECT_EQ(server.tags, (std::vector<std::vector<std::int32_t>>{{11, 12, 13}}));
    // One gift names its sender.
    Deliver({Mail(14, 0)});
    EXPECT_EQ(dialogs.notices.back(), "1 gift from Friend 14");
}

TEST_F(MailManagerTest, OnePoolAtATimeTheOthersWaitForALaterCheck) {
    InMailItem admin = Mail(3, 5, "Quorrel");
    admin.mailBody.message = "Hello";
    Deliver({Mail(1, 0), Mail(2, 1), admin});
    EXPECT_EQ(dialogs.notices.size(), 1u);
    EXPECT_EQ(mail->MailPoolSize(), 1u);
    EXPECT_EQ(mail->AdminPoolSize(), 1u);
    // The same mails listed again while the gift shows are not queued twice.
    Deliver({Mail(1, 0), Mail(2, 1), admin});
    EXPECT_EQ(dialogs.notices.size(), 1u);
    EXPECT_EQ(mail->MailPoolSize(), 1u);
    CloseNotice();
    Deliver({Mail(2, 1), admin});
    EXPECT_EQ(dialogs.notices.size(), 2u);
}

TEST_F(MailManagerTest, TheOlderKindWinsSixOverGiftIsACoupon) {
    InMailItem mail6 = Coupon(5, "HC_10", "Quorrel");
    mail6.mailBody.mailType = 0;
    mail6.mailBody.oldMailType = 6;
    Deliver({mail6});
    EXPECT_EQ(mail->GiftPoolSize(), 0u);
    ASSERT_EQ(dialogs.notices, std::vector<std::string>{"A coupon!"});
    CloseNotice();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(boxes[0].Attachments);
    ASSERT_EQ(boxes[0].Attachments->size(), 1u);
    EXPECT_EQ((*boxes[0].Attachments)[0].itemName, "HC_10");
    EXPECT_EQ((*boxes[0].Attachments)[0].itemQuantity, 1);
    EXPECT_EQ((*boxes[0].Attachments)[0].extraInfo, "Coupon_Reward");
    EXPECT_EQ(boxes[0].SenderPicUrl, "Quorrel");
    EXPECT_EQ(server.tags, (std::vector<std::vector<std::int32_t>>{{5}}));
}

TEST_F(MailManagerTest, ACouponWithoutThisGamesRecordIsLeftUnreadForLater) {
    InMailItem other = Coupon(6, "", "x");
    other.mailBody.miscData.nocterraCouponData.giftID = "SC_5";
    Deliver({other});
    EXPECT_TRUE(dialogs.notices.empty());
    EXPECT_FALSE(mail->IsProcessing());
    EXPECT_TRUE(server.tags.empty());
    // A coupon from a friend shows the friend's picture and carries no reward tag.
    Deliver({Coupon(7, "SC_5", "Ann")});
    CloseNotice();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].SenderPicUrl, "pic.png");
    EXPECT_EQ((*boxes[0].Attachments)[0].extraInfo, "");
}

TEST_F(MailManagerTest, AdminTextIsShownAsWrittenAndAnEmptyOneNeedsNoNotice) {
    InMailItem braces = Mail(21, 5, "Quorrel", std::vector<MailAttachment>{Attachment("HC", 5)});
    braces.mailBody.message = "Sale { now } {0} {{";
    InMailItem silent = Mail(22, 5, "Quorrel");
    Deliver({silent, braces});
    // The empty one made its box and tag without a notice, and the next admin mail started.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].RelatedMailID, 22);
    EXPECT_EQ(boxes[0].SenderPicUrl, "Quorrel");
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"Sale { now } {0} {{"});
    CloseNotice();
    ASSERT_EQ(boxes.size(), 2u);
    ASSERT_TRUE(boxes[1].Attachments);
    EXPECT_EQ((*boxes[1].Attachments)[0].itemName, "HC");
    EXPECT_EQ(server.tags, (std::vector<std::vector<std::int32_t>>{{22}, {21}}));
}

TEST_F(MailManagerTest, APlayerMailWithCurrencyAttachmentsPaysNothing) {
    const std::vector<MailAttachment> riches{Attachment("HC", 100), Attachment("SC", 1000)};
    const std::int64_t hcBefore = hc(), scBefore = sc();
    // A player's message pays nothing; the same from the server's sender pays.
    Deliver({Mail(31, 1, "1042", riches)});
    CloseNotice();
    EXPECT_EQ(hc(), hcBefore);
    EXPECT_EQ(sc(), scBefore);
    Deliver({Mail(32, 1, "Quorrel", riches)});
    CloseNotice(1);
    EXPECT_EQ(hc(), hcBefore + 100);
    EXPECT_EQ(sc(), scBefore + 1000);
    // A player's gift is a basic gift: its box carries no attachments and rolls its own.
    Deliver({Mail(33, 0, "1042", riches)});
    CloseNotice(2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0].Attachments.has_value());
    // The server's gift keeps them.
    Deliver({Mail(34, 0, "Quorrel", riches)});
    CloseNotice(3);
    ASSERT_EQ(boxes.size(), 2u);
    ASSERT_TRUE(boxes[1].Attachments);
    EXPECT_EQ(boxes[1].Attachments->size(), 2u);
}

// A notice the interface refuses (a menu is loading) never closes: the mails it held pay nothing yet,
// the pools are not held for the session, and the next answer shows them and pays them once.
TEST_F(MailManagerTest, MailsWhoseNoticeWasRefusedComeAtTheNextAnswer) {
    const std::vector<MailAttachment> gems{Attachment("HC", 7)};
    const InMailItem admin = [&] {
        InMailItem mail = Mail(51, 5, "Quorrel", gems);
        mail.mailBody.message = "From the keepers";
        return mail;
    }();
    for (const InMailItem& refused : {admin, Mail(52, 0), Mail(53, 1, "Quorrel")}) {
        SCOPED_TRACE(refused.id);
        dialogs = {};
        boxes.clear();
        dialogs.refuseNotices = true;
        Deliver({refused});
        EXPECT_FALSE(mail->IsProcessing());
        EXPECT_FALSE(inventory->IsMailPaid(refused.id));
        dialogs.refuseNotices = false;
        Deliver({refused});
        ASSERT_EQ(dialogs.notices.size(), 1u);
        CloseNotice();
        EXPECT_TRUE(inventory->IsMailPaid(refused.id));
        EXPECT_FALSE(mail->IsProcessing());
    }
    EXPECT_EQ(server.tags, (std::vector<std::vector<std::int32_t>>{{51}, {52}, {53}}));
}

TEST_F(MailManagerTest, AMailListedAgainAfterAKillPaysOnce) {
    const std::vector<MailAttachment> coins{Attachment("SC", 50)};
    Start(true);
    Deliver({Mail(41, 1, "Quorrel", coins)});
    CloseNotice();
    const std::int64_t paid = sc();
    // Paid and kept as paid in the same frame; the read tag waits for the save that holds both.
    EXPECT_TRUE(inventory->IsMailPaid(41));
    EXPECT_TRUE(server.tags.empty());
    EXPECT_EQ(saves.queued, 1);
    // That save is written, and the game is killed before the read tag goes out: the save read back
    // holds the payment and the id, and the server still lists the mail.
    const std::string onDisk = save.ToJson();
    saves.OnPreSave();
    Start(true);
    save.FromJsonOverwrite(onDisk);
    EXPECT_EQ(sc(), paid);
    Deliver({Mail(41, 1, "Quorrel", coins)});
    EXPECT_EQ(dialogs.notices.size(), 1u);
    EXPECT_EQ(sc(), paid);
    // Its read tag is sent again, and the id is forgotten once the server stops listing it.
    EXPECT_EQ(server.tags, (std::vector<std::vector<std::int32_t>>{{41}}));
    Deliver({});
    EXPECT_FALSE(inventory->IsMailPaid(41));
}

TEST_F(MailManagerTest, ReadTagsGoOutAfterTheSaveHoldingThePayment) {
    Start(true);
    Deliver({Mail(51, 0), Mail(52, 0)});
    CloseNotice();
    saves.Save(false);  // the save did not get through: still nothing tagged
    EXPECT_TRUE(server.tags.empty());
    saves.Save(true);
    EXPECT_EQ(server.tags, (std::vector<std::vector<std::int32_t>>{{51, 52}}));
    saves.Save(true);
    EXPECT_EQ(server.tags.size(), 1u);
}

TEST_F(MailManagerTest, MailsThatDoNotReadAreSkippedTheRestArrive) {
    InMailItem unknownKind = Mail(61, 9);
    InMailItem badId = Mail(0, 1);
    InMailItem noItem = Mail(62, 1, "Quorrel", std::vector<MailAttachment>{Attachment("", 3)});
    InMailItem noQuantity = Mail(63, 0, "Quorrel", std::vector<MailAttachment>{Attachment("SC", 0)});
    Deliver({unknownKind, badId, noItem, noQuantity, Mail(64, 1)});
    EXPECT_EQ(mail->GiftPoolSize() + mail->AdminPoolSize() + mail->CouponPoolSize(), 0u);
    ASSERT_EQ(dialogs.notices.size(), 1u);
    EXPECT_EQ(dialogs.notices[0], "1 gift from Friend 64");
}

TEST_F(MailManagerTest, AnAnswerAfterTheManagerWentTouchesNothing) {
    mail->CheckMailBox();
    mail.reset();
    server.AnswerCheck({Mail(71, 0)});
    EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(MailManagerTest, SentMailsCarryTheirBodies) {
    int ok = 0;
    std::vector<bool> refusals;
    build.allowOfflinePlay = true;  // an offline refusal fails at once
    const auto refused = [&](bool why) { refusals.push_back(why); };
    mail->SendGiftMail("77", "Me", "me.png", "key-77", [&] { ++ok; }, refused);
    // An offline answer is a fault (the mail may be stored), the server's own code a refusal.
    server.createFails = true;
    mail->SendGiftMail("78", "Me", "me.png", "", [&] { ++ok; }, refused);
    server.createFails = false;
    server.createErrors = {8};
    mail->SendGiftMail("78", "Me", "me.png", "", [&] { ++ok; }, refused);
    server.createErrors = {};
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(refusals, (std::vector<bool>{false, true}));
    auto gift = eng::json::Value::parse(server.created.at(0));
    ASSERT_TRUE(gift);
    EXPECT_EQ(*(*gift)["recipientID"].asString(), "77");
    EXPECT_EQ((*gift)["mailBody"]["mailType"].asInt64(), 0);
    EXPECT_EQ((*gift)["mailBody"]["oldMailType"].asInt64(), -1);
    EXPECT_EQ(*(*gift)["mailBody"]["senderPicUrl"].asString(), "me.png");
    EXPECT_EQ(*(*gift)["idempotencyKey"].asString(), "key-77");
    // Without a key the mail is written as it always was.
    EXPECT_FALSE(eng::json::Value::parse(server.created.at(1))->contains("idempotencyKey"));

    server.createFails = false;
    mail->TestCreateMail("79");
    auto test = eng::json::Value::parse(server.created.at(3));
    ASSERT_TRUE(test);
    EXPECT_EQ((*test)["mailBody"]["mailType"].asInt64(), 1);
    EXPECT_EQ(*(*test)["mailBody"]["message"].asString(), "testMessage");
    EXPECT_EQ(*(*test)["mailBody"]["senderName"].asString(), "unknown");
    EXPECT_EQ(*(*test)["mailBody"]["attachments"][1]["itemName"].asString(), "SC");
    EXPECT_EQ((*test)["mailBody"]["attachments"][1]["itemQuantity"].asInt64(), 1000);

    mail->TryClaimCoupon("SPRING");
    EXPECT_EQ(server.coupons, std::vector<std::string>{"SPRING"});
}

}  // namespace
