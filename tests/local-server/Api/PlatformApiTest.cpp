// The platform resources beyond login and the save: currency, counters, mail, coupons, friends,
// linked accounts and error reports.
#include "local-server/Api/PlatformApi.h"

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Store/StoreReceipt.h"
#include "engine/Text/Strings.h"
#include "local-server/Api/Answers.h"
#include "local-server/RequestRouter.h"
#include "local-server/Store/ServerStore.h"
#include "tests/support/LocalServerFixture.h"
#include "tests/support/TempFolder.h"

namespace glissom::server {
namespace {

using namespace glissom::server::test;
using eng::json::Value;

// Runs the platform's resources over HTTP, comparing the error codes in each answer and the state
// read back afterwards. SetUp logs dev-A in and keeps its token and user id, which post and get
// send for that player; other players come from further logins and are addressed through postWith
// and getWith. A test that needs other settings starts the server again and then logs in anew or
// uses requests without credentials, as the token of SetUp was issued by the server before.
// Coupons, news and some maker accounts are put straight into the store, reached through the
// router's withStore.
class PlatformApiTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        std::tie(token_, userId_) = login("dev-A");
    }
    // Gives the parsed body only. A test that needs the HTTP status or extra headers calls
    // postWith itself.
    Value post(const std::string& resource, const std::string& body) {
        return parse(postWith(resource, "dev-A", token_, body));
    }
    Value get(const std::string& resource) { return parse(getWith(resource, "dev-A", token_)); }

    // The mini events (id, type) of the settings answer of a server whose garden event ended early, with
    // the settings naming the event after it.
    std::vector<std::pair<std::string, std::int64_t>> EarlyEndEvents(bool capture, bool customer,
                                                                      bool customerAfterCapture = false,
                                                                      bool sameFolder = false) {
        // By default a call gets a new folder, and so a server with no early end kept. With
        // sameFolder it opens the database of the call before, as a later run of the same server
        // would. The first call makes a folder either way, since there is none to reuse.
        if (!sameFolder || !earlyEndFolder_) earlyEndFolder_ = std::make_unique<::test::TempFolder>();
        LocalServerSettings settings;
        settings.customerMiniEventAfterCaptureEarlyEnd = customerAfterCapture;
        settings.dataDir = earlyEndFolder_->path().string();
        settings.gardenMiniEventAroundToday = true;
        settings.gardenMiniEventEndsEarly = true;
        settings.captureMiniEventAfterEarlyEnd = capture;
        settings.customerMiniEventAfterEarlyEnd = customer;
        startServer(settings);
        // More than a read: it is the answer to this request that ends the garden event early and
        // fixes the moment in the database.
        const Value answer = parse(client().Get(api("settings")));
        const Value* calendar = answer.find("settings");
        for (const char* key : {"platformSettings", "Glissom", "calendar"})
            calendar = calendar != nullptr ? calendar->find(key) : nullptr;
        std::vector<std::pair<std::string, std::int64_t>> events;
        // The walk carries a null along once a level is missing, so an answer without a calendar
        // gives an empty list and the caller's size check fails instead of the test crashing.
        if (calendar == nullptr) return events;
        // Only items of type miniEvent are kept, in the calendar's order, so the garden event
        // stays ahead of what follows it. A missing isMiniEvent becomes -1, which matches no
        // expected type.
        for (std::size_t i = 0; i < calendar->size(); ++i)
            if (const Value& item = (*calendar)[i]; *item.find("type")->asString() == "miniEvent")
                events.emplace_back(*item.find("id")->asString(), item.find("isMiniEvent")->asInt64().value_or(-1));
        return events;
    }

    // The server's folder of EarlyEndEvents, which outlives the call.
    std::unique_ptr<::test::TempFolder> earlyEndFolder_;
    std::string token_;
    std::string userId_;
};

TEST_F(PlatformApiTest, HardCurrencyLedgerKeepsTheBalance) {
    struct Step {
        const char* resource;
        const char* body;
        Value errors;
        // 0 means that the balance is not checked, as in the refused rows; no accepted row may
        // therefore expect a balance of 0.
        int balance;
    };
    // The rows run in order on one ledger. The second initialise leaves 100 as it is; then 100 +
    // 20 = 120, 120 - 50 = 70, 70 - 500 = -430 and -430 + 30 = -400. A negative cost, a negative
    // amount and a missing amount are refused with code 16.
    const Step steps[] = {
        {"hc/initialise", R"({"source":"start","amount":100,"last_transaction":0})", codes({}), 100},
        {"hc/initialise", R"({"source":"start","amount":500,"last_transaction":0})", codes({}), 100},
        {"hc/earn", R"({"source":"quest","amount":20,"last_transaction":0})", codes({}), 120},
        {"hc/spend", R"({"item":"seed","cost":50,"quantity":1,"last_transaction":0})", codes({}), 70},
        // The ledger records what the device did: a spend below 0 is booked, not refused.
        {"hc/spend", R"({"item":"tree","cost":500,"quantity":1,"last_transaction":0})", codes({}), -430},
        {"hc/earn", R"({"source":"quest","amount":30,"last_transaction":0})", codes({}), -400},
        {"hc/spend", R"({"item":"gift","cost":-5,"quantity":1,"last_transaction":0})", codes({16}), 0},
        {"hc/earn", R"({"source":"quest","amount":-5})", codes({16}), 0},
        {"hc/earn", R"({"source":"quest"})", codes({16}), 0},
    };
    std::int64_t lastId = 0;
    for (const Step& step : steps) {
        const Value answer = post(step.resource, step.body);
        EXPECT_EQ(errorsOf(answer), step.errors) << step.resource << step.body;
        if (step.balance != 0) {
            EXPECT_EQ(answer["current_hc"], Value(step.balance)) << step.body;
            // Ids must grow from one answer to the next. An answer without an id, or with 0, is
            // left out of the comparison and does not move lastId.
            const auto id = answer["hc_transaction_id"].asInt64().value_or(0);
            if (id != 0) {
                EXPECT_GT(id, lastId);
                lastId = id;
            }
        }
    }
}

TEST_F(PlatformApiTest, ALedgerChangeWithAnIdempotencyKeyIsBookedOncePerPlayer) {
    const auto [tokenB, userB] = login("dev-B");
    // The key travels in a request header, which post has no way to add.
    auto send = [&](const std::string& device, const std::string& token, const std::string& resource,
                    const std::string& body, const std::string& key) {
        return parse(postWith(resource, device, token, body, {{"Idempotency-Key", key}}));
    };
    const std::string earn = R"({"source":"quest","amount":10,"last_transaction":0})";
    const std::string spend = R"({"item":"seed","cost":4,"quantity":1,"last_transaction":0})";
    struct Step {
        const char* name;
        bool playerB;
        const std::string& resource;
        const std::string& body;
        const char* key;
        int balance;
        // Set for a repeat, whose whole answer must equal the first one, transaction id included,
        // and not just show the same balance.
        bool sameAnswerAsFirst;
    };
    const std::string earnPath = "hc/earn";
    const std::string spendPath = "hc/spend";
    // Player A's ledger goes from 0 to 10 under k-1 and to 6 under k-2. The last repeat of k-1
    // still answers 10, since the answer kept for the key comes back and not the present balance.
    // The spend sent under k-1 is not booked either: the key decides, not the resource or the
    // body. Player B's k-1 books on B's own ledger, from 0 to 10.
    const Step steps[] = {
        {"first earning", false, earnPath, earn, "k-1", 10, false},
        {"its repeat", false, earnPath, earn, "k-1", 10, true},
        {"a repeat with another body", false, spendPath, spend, "k-1", 10, true},
        {"a spend of its own key", false, spendPath, spend, "k-2", 6, false},
        {"after a later change, the repeat of the first", false, earnPath, earn, "k-1", 10, true},
        {"the same key from another player", true, earnPath, earn, "k-1", 10, false},
    };
    Value first;
    for (const Step& step : steps) {
        const Value answer = step.playerB ? send("dev-B", tokenB, step.resource, step.body, step.key)
                                          : send("dev-A", token_, step.resource, step.body, step.key);
        EXPECT_EQ(errorsOf(answer), codes({})) << step.name;
        EXPECT_EQ(answer["current_hc"], Value(step.balance)) << step.name;
        // Set by the first row alone; later rows compare with it.
        if (first.isNull()) first = answer;
        if (step.sameAnswerAsFirst) {
            EXPECT_EQ(answer, first) << step.name;
        }
    }
    // Five requests of player A left two entries, +10 and -4. The user id is a number carried as
    // text, so it is converted for the store.
    const auto entries = server().router().withStore(
        [id = std::stoll(userId_)](ServerStore& store) { return store.ledger(id); });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].delta, 10);
    EXPECT_EQ(entries[1].delta, -4);
    // Without a key every request books.
    post("hc/earn", earn);
    post("hc/earn", earn);
    // An earning of 0 is accepted and serves to read the balance: 6 plus the two earnings of 10
    // without a key is 26. The 201-character key after it is over the allowed length.
    EXPECT_EQ(post("hc/earn", R"({"source":"probe","amount":0})")["current_hc"], Value(26));
    EXPECT_EQ(errorsOf(send("dev-A", token_, earnPath, earn, std::string(201, 'k'))), codes({16}));
}

// The confirmation request of a store order: its id, the product and a receipt signed with `key`.
std::string purchaseBody(const std::string& id, const std::string& sku,
                         const std::string& key = eng::StoreReceipt::DefaultKey()) {
    Value body = Value::object();
    body.set("transaction_id", id);
    // The signature covers both the id and the product, so a receipt made for one sku does not
    // pass with another.
    body.set("receipt", eng::StoreReceipt::sign(id, sku, key));
    body.set("sku", sku);
    body.set("jws_representation", Value());
    return body.dump();
}

TEST_F(PlatformApiTest, PurchasesAreConfirmedWhileOpenAndClosedOnce) {
    // One body serves the check and the close, as both need only the id.
    const std::string byId = R"({"transaction_id":"T-1"})";
    // An id never seen may still be a payment made before a kill: it can be confirmed.
    EXPECT_EQ(post("v2/iap/check-transaction", byId)["data"]["can_confirm"], Value(true));
    const Value first = post("v2/iap/confirm/android", purchaseBody("T-1", "com.x.gems"));
    EXPECT_EQ(errorsOf(first), codes({}));
    EXPECT_EQ(first["data"]["transaction_id"], Value("T-1"));
    EXPECT_EQ(first["data"]["sku"], Value("com.x.gems"));
    // A repeated confirmation of the open transaction answers it again.
    EXPECT_EQ(post("v2/iap/confirm/apple", purchaseBody("T-1", "com.x.gems")), first);
    // Confirming does not use the transaction up. It stays confirmable until it is closed, so a
    // client that lost the answer can ask again.
    EXPECT_EQ(post("v2/iap/check-transaction", byId)["data"]["can_confirm"], Value(true));
    EXPECT_EQ(errorsOf(post("v2/iap/close", byId)), codes({}));
    EXPECT_EQ(post("v2/iap/check-transaction", byId)["data"]["can_confirm"], Value(false));
    // Closing is final: closing again and confirming again both answer 802, even with a receipt
    // that was accepted before.
    EXPECT_EQ(errorsOf(post("v2/iap/close", byId)), codes({802}));
    EXPECT_EQ(errorsOf(post("v2/iap/confirm/android", purchaseBody("T-1", "com.x.gems"))), codes({802}));

    // purchaseBody signs for the sku it sends, so a receipt for com.x.coins with the sku
    // com.x.chest has to be put together by hand.
    Value other = Value::object();
    other.set("transaction_id", "T-3");
    other.set("receipt", eng::StoreReceipt::sign("T-3", "com.x.coins", eng::StoreReceipt::DefaultKey()));
    other.set("sku", "com.x.chest");
    const std::string otherProductsReceipt = other.dump();
    struct Case {
        const char* resource;
        std::string body;
        Value errors;
    };
    // A request without its receipt, sku or id gets 800, a receipt that does not verify 803, and
    // closing an id never confirmed 801.
    const Case cases[] = {
        {"v2/iap/confirm/amazon", R"({"transaction_id":"T-2","sku":"com.x.gems"})", codes({800})},
        {"v2/iap/confirm/amazon", R"({"transaction_id":"T-2","receipt":"r"})", codes({800})},
        {"v2/iap/confirm/android", purchaseBody("T-2", "com.x.gems", "forged"), codes({803})},
        // A receipt signed for another product.
        {"v2/iap/confirm/android", otherProductsReceipt, codes({803})},
        {"v2/iap/close", R"({"transaction_id":"T-999"})", codes({801})},
        {"v2/iap/check-transaction", R"({})", codes({800})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorsOf(post(c.resource, c.body)), c.errors) << c.resource << c.body;
    }
    // Nothing refused was kept: the forged id is still unseen.
    EXPECT_EQ(post("v2/iap/check-transaction", R"({"transaction_id":"T-2"})")["data"]["can_confirm"],
              Value(true));

    // Another player cannot claim an open transaction, nor close it.
    EXPECT_EQ(errorsOf(post("v2/iap/confirm/android", purchaseBody("T-4", "com.x.gems"))), codes({}));
    // For a player who does not own the open T-4, the check says it cannot be confirmed, a
    // confirmation with a matching receipt gets 804, and a close gets 801, the same code as for an
    // unknown id.
    const auto [otherToken, otherId] = login("dev-B");
    const std::string t4 = R"({"transaction_id":"T-4"})";
    EXPECT_EQ(errorsOf(parse(postWith("v2/iap/confirm/android", "dev-B", otherToken,
                                      purchaseBody("T-4", "com.x.gems")))),
              codes({804}));
    EXPECT_EQ(parse(postWith("v2/iap/check-transaction", "dev-B", otherToken, t4))["data"]["can_confirm"],
              Value(false));
    EXPECT_EQ(errorsOf(parse(postWith("v2/iap/close", "dev-B", otherToken, t4))), codes({801}));
}

TEST_F(PlatformApiTest, CountersAreSharedAndAnsweredUnderTheirKey) {
    const Value first = post("counter/increment", R"({"counter_key":"bees","increment":2})");
    EXPECT_EQ(first["bees"]["counter_value"], Value(2));
    const auto [otherToken, otherId] = login("dev-B");
    // Counters belong to the server and not to a player: 2 from dev-A and 3 from dev-B make the 5
    // read below.
    parse(postWith("counter/increment", "dev-B", otherToken, R"({"counter_key":"bees","increment":3})"));
    const Value one = post("counter/value", R"({"counter_key":"bees"})");
    EXPECT_EQ(one["bees"]["counter_value"], Value(5));
    EXPECT_EQ(one["bees"]["counter_key"], Value("bees"));
    // A key that was never incremented reads as 0 and is no error.
    EXPECT_EQ(post("counter/value", R"({"counter_key":"moths"})")["moths"]["counter_value"], Value(0));
    // Without a key the answer lists the counters under "counters", one level deeper than the
    // answer for a single key.
    const Value all = post("counter/value", "{}");
    EXPECT_EQ(all["counters"]["bees"]["counter_value"], Value(5));
    EXPECT_EQ(all["success"], Value(true));
    // The answer for one counter holds it at the top level under its own key, so a name the answer
    // needs for itself is refused.
    EXPECT_EQ(errorsOf(post("counter/increment", R"({"counter_key":"errors","increment":1})")), codes({16}));
}

TEST_F(PlatformApiTest, MailIsDeliveredAndMarkedRead) {
    const auto [tokenB, userB] = login("dev-B");
    EXPECT_EQ(errorsOf(post("mailbox/create",
                            R"({"recipient":")" + userB + R"(","mailBody":{"mailType":1,"message":"hi"}})")),
              codes({}));
    // A recipient who does not exist is refused with code 8.
    EXPECT_EQ(errorsOf(post("mailbox/create", R"({"recipient":"99999","mailBody":{}})")), codes({8}));
    const Value box = parse(getWith("mailbox", "dev-B", tokenB));
    ASSERT_EQ(box["mailItems"].size(), 1u);
    const Value& mail = box["mailItems"][0];
    EXPECT_EQ(mail["sender"], Value(userId_));
    EXPECT_EQ(mail["mailBody"]["message"], Value("hi"));
    EXPECT_TRUE(mail["createdTime"].isInteger());
    // dump keeps the id in its JSON form, so it can be pasted into a request body whether it is a
    // number or a text.
    const std::string id = mail["id"].dump();
    // Another player cannot mark it; the recipient can, once.
    EXPECT_EQ(errorsOf(post("mailbox/read", R"({"mail_item_id":)" + id + "}")), codes({5}));
    // The id is sent in a list here and bare in the refused request above; the resource takes both
    // forms.
    EXPECT_EQ(errorsOf(parse(postWith("mailbox/read", "dev-B", tokenB, R"({"mail_item_id":[)" + id + "]}"))),
              codes({}));
    // Reading takes the mail out of the listing, so an empty box here means read and not lost.
    EXPECT_EQ(parse(getWith("mailbox", "dev-B", tokenB))["mailItems"].size(), 0u);
}

TEST_F(PlatformApiTest, APlayerSendsOnlyGiftAndMessageMailAndNeverItsAttachments) {
    const auto [tokenB, userB] = login("dev-B");
    struct Case {
        // A fragment of the mail body that ends with its own comma, since riches follows it and
        // closes the object. It is empty for a mail with no type.
        const char* body;
        Value errors;
    };
    const std::string riches = R"("attachments":[{"itemName":"HC","itemQuantity":100}])";
    // Types 0 and 1 are taken; 2, 5, 6 and a missing type are refused with code 16. An oldMailType
    // of 5 is refused as well, even under the permitted type 0, so a restricted type cannot be
    // carried in the second field.
    const Case cases[] = {
        {R"("mailType":0,)", codes({})},
        {R"("mailType":1,)", codes({})},
        {R"("mailType":5,)", codes({16})},
        {R"("mailType":6,)", codes({16})},
        {R"("mailType":2,)", codes({16})},
        {R"("mailType":0,"oldMailType":5,)", codes({16})},
        {"", codes({16})},
    };
    for (const Case& c : cases) {
        // The recipient is named recipientID here, while the delivery test names it recipient;
        // mailbox/create takes either.
        EXPECT_EQ(errorsOf(post("mailbox/create", R"({"recipientID":")" + userB + R"(","mailBody":{)" + c.body +
                                                      riches + "}}")),
                  c.errors)
            << c.body;
    }
    const Value box = parse(getWith("mailbox", "dev-B", tokenB));
    ASSERT_EQ(box["mailItems"].size(), 2u);
    // The attachments do not make the request fail. The two mails are stored without them, and
    // with an oldMailType of -1, which neither request had given.
    for (const Value& mail : *box["mailItems"].asArray()) {
        EXPECT_EQ(mail["sender"], Value(userId_));
        EXPECT_EQ(mail["mailBody"]["attachments"].size(), 0u);
        EXPECT_EQ(mail["mailBody"]["oldMailType"], Value(-1));
    }
    // The admin route is closed unless the server is started with it.
    EXPECT_EQ(errorsOf(post("admin/mail", R"({"recipient":")" + userB + R"(","mailBody":{"mailType":5}})")),
              codes({0}));
}

TEST_F(PlatformApiTest, APlayersMailSentAgainUnderItsKeyIsStoredOnceAndAnsweredAsTheFirst) {
    const auto [tokenB, userB] = login("dev-B");
    // key is a JSON fragment with its leading comma, or empty to send none. It stands beside
    // mailBody in the request, unlike the ledger's key, which is a header. The capture copies
    // userB under its own name, because a lambda could not capture a structured binding directly
    // before C++20.
    const auto gift = [&, userB = userB](const std::string& key) {
        return R"({"recipientID":")" + userB + R"(","mailBody":{"mailType":0,"senderName":"A"})" + key + "}";
    };
    const Value first = post("mailbox/create", gift(R"(,"idempotencyKey":"gift-1")"));
    EXPECT_EQ(errorsOf(first), codes({}));
    // Again, also once the friend has read it: the first answer, no second mail.
    EXPECT_EQ(post("mailbox/create", gift(R"(,"idempotencyKey":"gift-1")")), first);
    // The friend reads the mail between two repeats, so the last repeat cannot find it in the
    // listing any more and must still be answered as the first.
    EXPECT_EQ(errorsOf(parse(postWith("mailbox/read", "dev-B", tokenB,
                                      R"({"mail_item_id":)" + first["id"].dump() + "}"))),
              codes({}));
    EXPECT_EQ(post("mailbox/create", gift(R"(,"idempotencyKey":"gift-1")")), first);
    // Another key, no key (twice), or the same key from another sender are mails of their own.
    const Value other = post("mailbox/create", gift(R"(,"idempotencyKey":"gift-2")"));
    const Value plain = post("mailbox/create", gift(""));
    const Value plainAgain = post("mailbox/create", gift(""));
    // This mail goes the other way, from B to A, under a key A has used. Keys are counted per
    // sender, so it is a new mail.
    const Value fromB = parse(postWith("mailbox/create", "dev-B", tokenB,
                                       R"({"recipientID":")" + userId_ +
                                           R"(","mailBody":{"mailType":0},"idempotencyKey":"gift-1"})"));
    for (const Value* answer : {&other, &plain, &plainAgain, &fromB}) {
        EXPECT_EQ(errorsOf(*answer), codes({}));
        EXPECT_NE((*answer)["id"], first["id"]);
    }
    // Two equal requests without a key are two mails; the content alone does not make one a
    // repeat.
    EXPECT_NE(plain["id"], plainAgain["id"]);
    // B's box holds the gift-2 mail and the two without a key: the first mail has been read, and
    // the one from B lies in A's box.
    EXPECT_EQ(parse(getWith("mailbox", "dev-B", tokenB))["mailItems"].size(), 3u);
    // A key that is no text, or too long, is refused and stores nothing.
    EXPECT_EQ(errorsOf(post("mailbox/create", gift(R"(,"idempotencyKey":7)"))), codes({16}));
    EXPECT_EQ(errorsOf(post("mailbox/create", gift(R"(,"idempotencyKey":")" + std::string(201, 'k') + "\""))),
              codes({16}));
    // The same three as before, so neither refused key left a mail behind.
    EXPECT_EQ(parse(getWith("mailbox", "dev-B", tokenB))["mailItems"].size(), 3u);
}

TEST_F(PlatformApiTest, TheAdminRouteSendsTheServersOwnMailWithItsAttachments) {
    LocalServerSettings settings;
    settings.adminRoutes = true;
    startServer(settings);
    const auto [tokenB, userB] = login("dev-B");
    // Each body holds something a player's mail is refused for or loses: type 5, an oldMailType of
    // 6, or attachments.
    const char* bodies[] = {
        R"({"mailType":5,"message":"Hello {name}","attachments":[{"itemName":"HC","itemQuantity":5}]})",
        R"({"mailType":0,"oldMailType":6,"miscData":{"glissomCouponData":{"giftID":"SC_5"}}})",
        R"({"mailType":0,"attachments":[{"itemName":"SC","itemQuantity":50}]})",
    };
    for (const char* body : bodies) {
        // No login is asked for.
        auto result = client().Post(api("admin/mail"), R"({"recipient":")" + userB + R"(","mailBody":)" + body + "}",
                                    "application/json");
        EXPECT_EQ(errorsOf(parse(result)), codes({})) << body;
    }
    // The open route still checks its recipient: an unknown one gets code 8, as with a player's
    // mail.
    EXPECT_EQ(errorsOf(parse(client().Post(api("admin/mail"), R"({"recipient":"99999","mailBody":{}})",
                                           "application/json"))),
              codes({8}));
    const Value box = parse(getWith("mailbox", "dev-B", tokenB));
    ASSERT_EQ(box["mailItems"].size(), 3u);
    // The sender is a fixed name and not a user id. The message keeps {name} as it was written, so
    // the server does not fill it in.
    EXPECT_EQ(box["mailItems"][0]["sender"], Value("Quorrel"));
    EXPECT_EQ(box["mailItems"][0]["mailBody"]["message"], Value("Hello {name}"));
    EXPECT_EQ(box["mailItems"][0]["mailBody"]["attachments"].size(), 1u);
    EXPECT_EQ(box["mailItems"][1]["mailBody"]["oldMailType"], Value(6));
    EXPECT_EQ(box["mailItems"][2]["mailBody"]["attachments"][0]["itemQuantity"], Value(50));
}

TEST_F(PlatformApiTest, AnAdminMailSentOnceIsNotSentAgainReadOrNot) {
    LocalServerSettings settings;
    settings.adminRoutes = true;
    startServer(settings);
    const auto [tokenB, userB] = login("dev-B");
    // With once set, the flag is added beside the mail body. The id comes back as JSON text, which
    // can be compared and also pasted into the read request.
    const auto send = [&, userB = userB](const std::string& body, bool once) {
        const std::string request = R"({"recipient":")" + userB + R"(","mailBody":)" + body +
                                    (once ? R"(,"once":true})" : "}");
        const Value answer = parse(client().Post(api("admin/mail"), request, "application/json"));
        EXPECT_EQ(errorsOf(answer), codes({})) << request;
        return answer["id"].dump();
    };
    const std::string gift = R"({"mailType":5,"message":"Welcome","attachments":[{"itemName":"HC","itemQuantity":5}]})";
    const std::string first = send(gift, true);
    // A repeat does not fail: it answers the id of the mail already sent.
    EXPECT_EQ(send(gift, true), first);
    // Read, it is still the one sent: a player who was paid is not paid again.
    EXPECT_EQ(errorsOf(parse(postWith("mailbox/read", "dev-B", tokenB, R"({"mail_item_id":)" + first + "}"))),
              codes({}));
    EXPECT_EQ(send(gift, true), first);
    // Another body, or a post without "once", is a new mail.
    const std::string other = send(R"({"mailType":5,"message":"Welcome back"})", true);
    // The same gift as the first, but without the flag, so it is sent once more under a new id.
    const std::string again = send(gift, false);
    EXPECT_NE(other, first);
    EXPECT_NE(again, first);
    const Value box = parse(getWith("mailbox", "dev-B", tokenB));
    // The first mail has been read and is no longer listed, which leaves the other two in the
    // order they were sent.
    ASSERT_EQ(box["mailItems"].size(), 2u);
    EXPECT_EQ(box["mailItems"][0]["id"].dump(), other);
    EXPECT_EQ(box["mailItems"][1]["id"].dump(), again);
}

TEST_F(PlatformApiTest, CouponsRedeemOncePerPlayerIntoTheMailbox) {
    // SPRING can be redeemed twice in all and has no end, given as 0. OLD still has redemptions
    // left, but its end lies in the past, so only the date can refuse it.
    server().router().withStore([](ServerStore& store) {
        store.addCoupon("SPRING", R"({"mailType":6,"message":"spring gift"})", 2, 0);
        store.addCoupon("OLD", "{}", 5, 1000);
    });
    struct Case {
        const char* device;
        const char* code;
        Value errors;
    };
    const auto [tokenB, userB] = login("dev-B");
    const auto [tokenC, userC] = login("dev-C");
    const std::pair<std::string, std::string> players[] = {
        {"dev-A", token_}, {"dev-B", tokenB}, {"dev-C", tokenC}};
    // The order of the rows matters. Player A's second try gets 51 as a repeat; B then takes the
    // second and last redemption, so C gets 51 without ever having used the code. An ended coupon
    // answers 50 and an unknown code 49.
    const Case cases[] = {
        {"dev-A", "SPRING", codes({})},   {"dev-A", "SPRING", codes({51})}, {"dev-B", "SPRING", codes({})},
        {"dev-C", "SPRING", codes({51})}, {"dev-C", "OLD", codes({50})},    {"dev-C", "NOPE", codes({49})},
    };
    for (const Case& c : cases) {
        std::string token;
        for (const auto& [device, t] : players) {
            // Picks the token that belongs to the case's device. The player's side is a
            // std::string, so the texts are compared and not the pointers.
            token = device == c.device ? t : token;
        }
        EXPECT_EQ(errorsOf(parse(postWith("coupon/redeem", c.device, token,
                                          R"({"code":")" + std::string(c.code) + "\"}"))),
                  c.errors)
            << c.device << " " << c.code;
    }
    // Player A redeemed once and was refused once, so there is a single mail, whose body is the
    // text stored with the coupon.
    const Value box = get("mailbox");
    ASSERT_EQ(box["mailItems"].size(), 1u);
    EXPECT_EQ(box["mailItems"][0]["mailBody"]["message"], Value("spring gift"));
}

TEST_F(PlatformApiTest, DisplayDetailsRefuseANameTheEditorRefusesAndKeepTheOneBefore) {
    const auto [tokenB, userB] = login("dev-B");
    // A sees B's name only through the friends list, so the two are linked before any name is set.
    const Value code = parse(getWith("social/code", "dev-B", tokenB));
    EXPECT_EQ(errorsOf(post("social/friends/link", R"({"friend_codes":[)" + code["code"].dump() + "]}")), codes({}));
    const auto set = [&, tokenB = tokenB](const std::string& name) {
        return parse(postWith("social/set-display-details", "dev-B", tokenB,
                              R"({"display_name":")" + name + R"(","display_picture":"p"})"));
    };
    // Reads the name as a friend sees it and not from the answer to the change, so a refused name
    // that was stored all the same would show up.
    const auto shown = [this] { return get("social/friends")["friends"][0]["display_name"]; };
    ASSERT_EQ(errorsOf(set("Bea")), codes({}));
    struct Case {
        const char* name;
        bool taken;
    };
    // Lengths count UTF-16 units once emoji are gone: "Ab" and two emoji is two units.
    const Case cases[] = {{"<b>Bea</b>", false},       {"Bea</i>", false},  {"ABCDEFGHIJKLMNOP", false},
                          {"Ab\\ud83e\\udd8b\\u2600", false}, {"ABCDEFGHIJKLMNO", true}, {"Abc", true},
                          {"a < b > c", true}};
    // The name a friend should see: a taken name replaces it, a refused one leaves it. The table
    // holds both ends of the range: the 15 letters up to O are taken and the 16 up to P refused,
    // "Abc" is taken and two units are too few. Angle brackets that form no tag are allowed, as in
    // "a < b > c".
    std::string last = "Bea";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Value answer = set(c.name);
        EXPECT_EQ(errorsOf(answer), c.taken ? codes({}) : codes({16}));
        // A refusal also explains itself in a message, beside its code.
        if (!c.taken) {
            EXPECT_TRUE(answer["message"].isString());
        }
        if (c.taken) last = c.name;
        EXPECT_EQ(shown(), Value(last));
    }
}

TEST_F(PlatformApiTest, ADisplayNameSetIsThePlayersNameAtTheNextDownloadAndASaveKeepsIt) {
    // A new player has an empty name, which is the state the next request sends back unchanged.
    EXPECT_EQ(get("user")["user"]["username"], Value(""));
    // A picture changed before the player has named themselves keeps the empty name, which no rule holds.
    EXPECT_EQ(errorsOf(post("social/set-display-details", R"({"display_name":"","display_picture":"p0"})")),
              codes({}));
    EXPECT_EQ(get("user")["user"]["display_picture"], Value("p0"));
    ASSERT_EQ(errorsOf(post("social/set-display-details", R"({"display_name":"Bea","display_picture":"p"})")),
              codes({}));
    EXPECT_EQ(get("user")["user"]["username"], Value("Bea"));
    // The client's save carries the user record it downloaded before the change.
    const Value saved = parse(postWith("user", "dev-A", token_, R"({"user":{"username":""},"return_user":true})",
                                       {{"save-seq", "1"}}));
    EXPECT_EQ(errorsOf(saved), codes({}));
    // The save carried an empty username and was accepted, yet the name is still Bea and the
    // picture still p. Names and pictures change through set-display-details, and a save with
    // older values does not undo them.
    const Value user = get("user")["user"];
    EXPECT_EQ(user["username"], Value("Bea"));
    EXPECT_EQ(user["display_picture"], Value("p"));
}

TEST_F(PlatformApiTest, FriendsLinkByCodeBothWays) {
    const auto [tokenB, userB] = login("dev-B");
    const Value code = parse(getWith("social/code", "dev-B", tokenB));
    ASSERT_TRUE(code["code"].isString());
    EXPECT_TRUE(code["expires"].isString());
    // Asking again gives the code already handed out and not a second one, so a code that was
    // passed on stays good.
    EXPECT_EQ(parse(getWith("social/code", "dev-B", tokenB))["code"], code["code"]);
    parse(postWith("social/set-display-details", "dev-B", tokenB,
                   R"({"display_name":"Bea","display_picture":"p.png"})"));

    const std::string link = R"({"friend_codes":[)" + code["code"].dump() + "]}";
    EXPECT_EQ(errorsOf(post("social/friends/link", link)), codes({}));
    // A friend who is already linked answers 46 and a code nobody holds 47.
    EXPECT_EQ(errorsOf(post("social/friends/link", link)), codes({46}));
    EXPECT_EQ(errorsOf(post("social/friends/link", R"({"friend_codes":["nope"]})")), codes({47}));
    // The code is B's own, and using it on oneself is answered with 46 too.
    EXPECT_EQ(errorsOf(parse(postWith("social/friends/link", "dev-B", tokenB, link))), codes({46}));

    // One request from A is enough for both sides: B appears in A's list, with the name B had set,
    // and A in B's.
    const Value mine = get("social/friends");
    ASSERT_EQ(mine["friends"].size(), 1u);
    EXPECT_EQ(mine["friends"][0]["id"], Value(userB));
    EXPECT_EQ(mine["friends"][0]["display_name"], Value("Bea"));
    EXPECT_EQ(parse(getWith("social/friends", "dev-B", tokenB))["friends"][0]["id"], Value(userId_));

    // Removal works both ways as well. Only A asks for it, and both lists are empty afterwards.
    EXPECT_EQ(errorsOf(post("social/remove-friend", R"({"friend_user_id":")" + userB + "\"}")), codes({}));
    EXPECT_EQ(get("social/friends")["friends"].size(), 0u);
    EXPECT_EQ(parse(getWith("social/friends", "dev-B", tokenB))["friends"].size(), 0u);
}

TEST_F(PlatformApiTest, FriendCodesAreUpperCaseAndTheAdminRouteMakesAFriendOnce) {
    LocalServerSettings settings;
    settings.adminRoutes = true;
    startServer(settings);
    // The client sends a code upper case, so the codes handed out are upper case already.
    const auto [tokenB, userB] = login("dev-B");
    const std::string code = *parse(getWith("social/code", "dev-B", tokenB))["code"].asString();
    // A code that upper-casing would change could not be found again once the client has sent it,
    // so the text must already equal its upper-case form.
    EXPECT_EQ(code, eng::toUpperInvariant(code));
    const auto [tokenC, userC] = login("dev-C");
    const auto link = [&, tokenC = tokenC](const std::string& friendCode) {
        return errorsOf(parse(postWith("social/friends/link", "dev-C", tokenC,
                                       R"({"friend_codes":[")" + friendCode + R"("]})")));
    };
    EXPECT_EQ(link(code), codes({}));

    // The code is given in lower case and comes back as GARDENPAL. Posting the same body twice
    // answers the same id, so a script can run again without making a second friend.
    const std::string made = R"({"code":"gardenpal","display_name":"Pal","display_picture":"Glissom_03",
                                 "public":{"saveVersion":25,"score":4}})";
    const Value first = parse(client().Post(api("admin/friend"), made, "application/json"));
    EXPECT_EQ(errorsOf(first), codes({}));
    EXPECT_EQ(first["code"], Value("GARDENPAL"));
    EXPECT_EQ(parse(client().Post(api("admin/friend"), made, "application/json"))["id"], first["id"]);
    EXPECT_EQ(link("GARDENPAL"), codes({}));
    const Value mine = parse(getWith("social/friends", "dev-C", tokenC));
    // dev-B was linked first and the friend made by the admin route second, so the new one is at
    // index 1. Its public record comes through to whoever linked the code.
    ASSERT_EQ(mine["friends"].size(), 2u);
    EXPECT_EQ(mine["friends"][1]["id"], first["id"]);
    EXPECT_EQ(mine["friends"][1]["display_name"], Value("Pal"));
    EXPECT_EQ(mine["friends"][1]["public"]["saveVersion"], Value(25));
}

TEST_F(PlatformApiTest, LinkedAccountsBelongToOnePlayer) {
    // Linking asks for a live token of the account, so account and token are made in the store,
    // with the token ending 600 seconds from now.
    const auto [makerId, makerToken] = server().router().withStore([](ServerStore& store) {
        const std::int64_t id = store.createMakerAccount("a@b.c", "en");
        store.addMakerToken("maker-77", "access", id, Answers::now() + 600);
        return std::pair{std::to_string(id), std::string("maker-77")};
    });
    // The text stops inside the access_token value: each use appends the token, the closing quote
    // and the brace.
    const std::string add =
        R"({"user_id":"","account_type":10,"account_id":")" + makerId + R"(","email":"a@b.c","access_token":")";
    EXPECT_EQ(errorsOf(post("account/add", add + makerToken + "\"}")), codes({}));
    const Value accounts = get("social");
    ASSERT_EQ(accounts["userAccounts"].size(), 1u);
    EXPECT_EQ(accounts["userAccounts"][0]["account_type"], Value(10));
    // The request left user_id empty, so the owner is the logged-in player and is not taken from
    // the body.
    EXPECT_EQ(accounts["userAccounts"][0]["user_id"], Value(userId_));
    const auto [tokenB, userB] = login("dev-B");
    // The token is just as valid when player B sends it. Code 36 comes from the account already
    // belonging to A.
    EXPECT_EQ(errorsOf(parse(postWith("account/add", "dev-B", tokenB, add + makerToken + "\"}"))), codes({36}));
    // Without an account id the request is refused as a wrong parameter, with code 16.
    EXPECT_EQ(errorsOf(post("account/add", R"({"account_type":10})")), codes({16}));
}

TEST_F(PlatformApiTest, AMakerAccountIsLinkedOnlyWithALiveTokenOfThatAccount) {
    const auto [mine, other] = server().router().withStore([](ServerStore& store) {
        const std::int64_t a = store.createMakerAccount("a@b.c", "en");
        const std::int64_t b = store.createMakerAccount("b@b.c", "en");
        // Account a gets a live access token, an access token that ended a second ago and a live
        // refresh token. Account b gets none, so its row below has to use a token of a.
        store.addMakerToken("token-a", "access", a, Answers::now() + 600);
        store.addMakerToken("token-old", "access", a, Answers::now() - 1);
        store.addMakerToken("refresh-a", "refresh", a, Answers::now() + 600);
        return std::pair{std::to_string(a), std::to_string(b)};
    });
    struct Case {
        std::string id, token;
    };
    // Each pair fails for one reason: no token, an unknown one, an expired one, one of the wrong
    // kind, and a live one of another account. The code is 53 for all five, so the answer does not
    // tell which it was.
    for (const Case& c : {Case{mine, ""}, Case{mine, "forged"}, Case{mine, "token-old"}, Case{mine, "refresh-a"},
                          Case{other, "token-a"}}) {
        const std::string body = R"({"account_type":10,"account_id":")" + c.id + R"(","access_token":")" + c.token +
                                 "\"}";
        EXPECT_EQ(errorsOf(post("account/add", body)), codes({53})) << c.id << " " << c.token;
    }
    EXPECT_EQ(get("social")["userAccounts"].size(), 0u) << "nothing was linked";
}

TEST_F(PlatformApiTest, ErrorReportsNeedNoCredentialsAndRecoveryNeedsOnlyTheDevice) {
    // Sent with neither a token nor a device id: a client must be able to report an error before
    // it has logged in.
    auto report = client().Post(api("v2/logs/log"), R"({"code":0,"msg":"boom"})", "application/json");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->status, 200);
    EXPECT_EQ(server().router().withStore([](ServerStore& store) { return store.errorReportCount(); }), 1);

    // The device id alone finds the player and the state of the save; no token goes with it.
    const Value recovered = parse(client().Get(api("user/findByDeviceId"), {{"device-id", "dev-A"}}));
    ASSERT_EQ(recovered["users"].size(), 1u);
    EXPECT_EQ(recovered["users"][0]["user"]["id"], Value(userId_));
    EXPECT_TRUE(recovered["users"][0]["userGame"].contains("save_seq"));
    // A device without a player gives an empty list and no error.
    EXPECT_EQ(parse(client().Get(api("user/findByDeviceId"), {{"device-id", "dev-Z"}}))["users"].size(), 0u);
}

// The settings bound the reports of each sending device, told apart by its "device-id" header.
TEST_F(PlatformApiTest, ErrorReportsAreBoundedByTheSettingsPerSendingDevice) {
    LocalServerSettings settings;
    settings.errorReportsPerDevice = 2;
    startServer(settings);
    // With a bound of 2, the third report of dev-X is dropped, while dev-Y's counts for itself: 3
    // are kept and 1 dropped. The dropped one is answered 200 like the others, so the sender
    // cannot tell and has no cause to repeat it.
    for (const char* device : {"dev-X", "dev-X", "dev-Y", "dev-X"}) {
        auto report = client().Post(api("v2/logs/log"), {{"device-id", device}}, R"({"msg":"boom"})",
                                    "application/json");
        ASSERT_TRUE(report);
        EXPECT_EQ(report->status, 200);
    }
    EXPECT_EQ(server().router().withStore([](ServerStore& store) { return store.errorReportCount(); }), 3);
    EXPECT_EQ(server().router().withStore([](ServerStore& store) { return store.errorReportsDropped(); }), 1);
}

TEST_F(PlatformApiTest, MalformedBodiesAreRefusedAsIncorrectParameters) {
    // A cut-off object, an object with a value missing, and three texts that are valid JSON but no
    // object. All are refused before any field is looked at.
    for (const char* body : {"{", "[1,2]", "\"text\"", "null", "{\"a\":}"}) {
        auto result = postWith("hc/earn", "dev-A", token_, body);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400) << body;
        // The refusal still has a JSON body with an error list, so a client can read it as it
        // reads other answers.
        EXPECT_EQ(errorsOf(parse(result)), codes({16})) << body;
    }
}

TEST_F(PlatformApiTest, DownloadsServeFilesOfTheFolderOnly) {
    ::test::TempFolder folder;
    folder.put("data/manifest.json", R"({"files":[]})");
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end.
    folder.put("data/packs/a.bin", std::string("\x00\x01\x02", 3));
    // Lies next to the served folder and really exists, so a 404 for a path that climbs to it
    // shows a refusal and not merely a missing file.
    folder.put("secret.txt", "outside");
    LocalServerSettings settings;
    settings.downloadDir = (folder.path() / "data").string();
    startServer(settings);
    struct Case {
        const char* path;
        int status;
        std::string body;
    };
    // Files are served from the folder and from a folder in it. Refused are paths that climb out,
    // written plainly, through a subfolder or percent-encoded, then an absolute path, a folder
    // with and without its slash, and a file that is not there.
    const Case cases[] = {
        {"/platform/download/manifest.json", 200, R"({"files":[]})"},
        {"/platform/download/packs/a.bin", 200, std::string("\x00\x01\x02", 3)},
        {"/platform/download/../secret.txt", 404, ""},
        {"/platform/download/packs/../../secret.txt", 404, ""},
        {"/platform/download/packs/%2e%2e/%2e%2e/secret.txt", 404, ""},
        {"/platform/download//etc/passwd", 404, ""},
        {"/platform/download/packs", 404, ""},
        {"/platform/download/packs/", 404, ""},
        {"/platform/download/missing.bin", 404, ""},
    };
    for (const Case& c : cases) {
        auto result = client().Get(c.path);
        ASSERT_TRUE(result) << c.path;
        EXPECT_EQ(result->status, c.status) << c.path;
        // Only served files have their body compared; the text of a 404 is left open.
        if (c.status == 200) {
            EXPECT_EQ(result->body, c.body) << c.path;
        }
    }
}

TEST_F(PlatformApiTest, NewsListsAnswerTheStoredItemsInOrder) {
    // The store keeps lists by name. The "news" list is answered by the news resource and the
    // "global" one by the global-news resource, each in the order added.
    server().router().withStore([](ServerStore& store) {
        store.addNews("news", R"({"id":1,"created_on":5,"titleText":"Spring","isActive":true})");
        store.addNews("news", R"({"id":2,"created_on":6,"titleText":"Summer","isActive":false})");
        store.addNews("global",
                      R"({"id":9,"title":"All games","body":"","date_text":"","image_url":"","link":""})");
    });
    const Value news = get("news");
    EXPECT_EQ(errorsOf(news), codes({}));
    // The second item is not active and is listed all the same, so hiding it is left to the
    // client.
    ASSERT_EQ(news["newsItems"].size(), 2u);
    EXPECT_EQ(news["newsItems"][0]["titleText"], Value("Spring"));
    EXPECT_EQ(news["newsItems"][1]["id"], Value(2));
    const Value global = get("v2/game-info/global-news");
    ASSERT_EQ(global["news_items"].size(), 1u);
    EXPECT_EQ(global["news_items"][0]["title"], Value("All games"));
}

// The games page and the news pictures are plain files of the server's own; with sample news asked for,
// the news holds two items whose pictures are addresses on the server.
TEST_F(PlatformApiTest, TheGamesPageNewsPicturesAndSampleNews) {
    struct Case {
        const char* path;
        int status;
        const char* type;
    };
    const Case cases[] = {{"/shelf/home?game=Glissom", 200, "text/html"},
                          {"/shelf/zh-cn/news", 200, "text/html"},
                          {"/news-images/spring.png", 200, "application/json"},
                          {"/news-images/../secret", 404, ""},
                          {"/news-images/", 404, ""}};
    for (const Case& c : cases) {
        auto result = client().Get(c.path);
        ASSERT_TRUE(result) << c.path;
        EXPECT_EQ(result->status, c.status) << c.path;
        if (c.status == 200) {
            // rfind from position 0 can match only at the start, so this is a prefix test and a
            // charset after the type does no harm.
            EXPECT_EQ(result->get_header_value("Content-Type").rfind(c.type, 0), 0u) << c.path;
        }
    }
    // The server puts its own address into its answers, so the expected text is built from the
    // port it is running on.
    const std::string base = "http://127.0.0.1:" + std::to_string(server().port());
    EXPECT_EQ(parse(client().Get(api("settings")))["store_url_web"], Value(base + "/shelf/"));

    LocalServerSettings settings;
    settings.seedNews = true;
    startServer(settings);
    // The new server did not issue the token of SetUp, so the player logs in again and both fields
    // that get relies on are replaced.
    std::tie(token_, userId_) = login("dev-A");
    const Value news = get("news");
    ASSERT_EQ(news["newsItems"].size(), 2u);
    // Built again after the restart, because the new server need not have the port of the one
    // before.
    const std::string seeded = "http://127.0.0.1:" + std::to_string(server().port());
    EXPECT_EQ(news["newsItems"][0]["imageUrl"], Value(seeded + "/news-images/welcome.png"));
    EXPECT_NE(news["newsItems"][1].find("rewardData"), nullptr);
}

}  // namespace
// Asked to, the settings place a 5-day garden mini event around the answer's time, named by its start,
// beside the calendar's own items.
TEST_F(PlatformApiTest, TheSettingsCanPlaceAGardenMiniEventAroundToday) {
    LocalServerSettings settings;
    settings.gardenMiniEventAroundToday = true;
    startServer(settings);
    // The server reads its own clock between this moment and the one taken after the answer. The
    // two bracket it, so start <= after and end > before hold even if a second passes in between.
    const std::int64_t before = std::time(nullptr);
    const Value answer = parse(client().Get(api("settings")));
    const std::int64_t after = std::time(nullptr);
    const Value* calendar = answer.find("settings");
    for (const char* key : {"platformSettings", "Glissom", "calendar"})
        calendar = calendar != nullptr ? calendar->find(key) : nullptr;
    // The walk above leaves a null when a level is missing, so this stops the test before the
    // pointer is used.
    ASSERT_NE(calendar, nullptr);
    ASSERT_EQ(calendar->size(), 4u) << "the two theming items, the shop festival and the garden event";
    // The event is added after the calendar's three own items, hence index 3.
    const Value& event = (*calendar)[3];
    const std::int64_t start = event.find("startTime")->asInt64().value_or(-1);
    const std::int64_t end = event.find("endTime")->asInt64().value_or(-1);
    EXPECT_EQ(*event.find("type")->asString(), "miniEvent");
    EXPECT_EQ(event.find("isMiniEvent")->asInt64(), 1);
    EXPECT_EQ(end - start, 5 * 86400);
    // Starts fall on multiples of 432000 seconds since the epoch. Answers given within the same
    // five days therefore compute the same start, and so the same id.
    EXPECT_EQ(start % (5 * 86400), 0);
    EXPECT_LE(start, after);
    EXPECT_GT(end, before);
    EXPECT_EQ(*event.find("id")->asString(), "garden_" + std::to_string(start));
}

// Ended early, the stretch's garden event ends at the first answer that asks for it and the next event
// of the length starts there; the moment is kept in the database, so a later server on it names the same
// two events, and without the setting the stretch's event runs whole.
TEST_F(PlatformApiTest, AGardenMiniEventEndedEarlyEndsAtTheFirstAnswerAndTheNextStartsThere) {
    ::test::TempFolder folder;
    // Asks the server anew at each call and gives the start and end of each garden event, in the
    // calendar's order.
    const auto events = [this] {
        const Value answer = parse(client().Get(api("settings")));
        const Value* calendar = answer.find("settings");
        for (const char* key : {"platformSettings", "Glissom", "calendar"})
            calendar = calendar != nullptr ? calendar->find(key) : nullptr;
        std::vector<std::array<std::int64_t, 2>> times;
        if (calendar == nullptr) return times;
        for (std::size_t i = 0; i < calendar->size(); ++i) {
            const Value& item = (*calendar)[i];
            const std::string id = *item.find("id")->asString();
            if (!id.starts_with("garden_")) continue;  // the settings' own calendar items
            const std::int64_t start = item.find("startTime")->asInt64().value_or(-1);
            // The id is checked against the start on each read, so comparing times is enough to
            // compare events.
            EXPECT_EQ(id, "garden_" + std::to_string(start));
            times.push_back({start, item.find("endTime")->asInt64().value_or(-1)});
        }
        return times;
    };
    LocalServerSettings settings;
    settings.dataDir = folder.path().string();
    settings.gardenMiniEventAroundToday = true;
    startServer(settings);
    // The event in its full length, from a server without the early end. Its start is the
    // reference for the run that follows on the same folder.
    const auto whole = events();
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0][1] - whole[0][0], 5 * 86400);

    settings.gardenMiniEventEndsEarly = true;
    startServer(settings);
    // The end is set while the request is answered, so it must lie between these two readings of
    // the clock.
    const std::int64_t before = std::time(nullptr);
    const auto ended = events();
    const std::int64_t after = std::time(nullptr);
    ASSERT_EQ(ended.size(), 2u);
    // Only the end of the first event moves, so its start and its id stay those of the whole
    // event. The second starts at that very moment, without a gap or an overlap, and runs its full
    // 432000 seconds.
    EXPECT_EQ(ended[0][0], whole[0][0]);
    EXPECT_GE(ended[0][1], before);
    EXPECT_LE(ended[0][1], after);
    EXPECT_EQ(ended[1][0], ended[0][1]);
    EXPECT_EQ(ended[1][1] - ended[1][0], 5 * 86400);

    // A third server on the folder: it must find the kept moment and not end the event again at
    // its own first answer.
    startServer(settings);
    EXPECT_EQ(events(), ended) << "a later server keeps the moment";
}

// Asked to, the event that follows the early end is a wisp capture event of the same stretch.
TEST_F(PlatformApiTest, AGardenMiniEventEndedEarlyCanBeFollowedByACaptureEvent) {
    // The second number of each pair is the item's isMiniEvent value: 1 for the garden event, 2
    // for a capture event and 3 for a customer event.
    const auto events = EarlyEndEvents(true, false);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].first.starts_with("garden_"));
    EXPECT_EQ(events[0].second, 1);
    EXPECT_TRUE(events[1].first.starts_with("capture_"));
    EXPECT_EQ(events[1].second, 2) << "a Capture event";
}

TEST_F(PlatformApiTest, AGardenMiniEventEndedEarlyCanBeFollowedByACustomerEventInPlaceOfTheCaptureEvent) {
    // Both followers are asked for, and the list still has two events: the customer event replaces
    // the capture event and does not come after it.
    const auto events = EarlyEndEvents(true, true);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[1].first.starts_with("customer_"));
    EXPECT_EQ(events[1].second, 3) << "a Customer event";
}

// The capture event after the garden event's early end ends early in its turn at a later run of the
// server on its database, not the run that ended the garden event, and a customer event follows it; every
// later answer names the same three events.
TEST_F(PlatformApiTest, ALaterRunEndsTheCaptureEventEarlyForACustomerEvent) {
    using Events = std::vector<std::pair<std::string, std::int64_t>>;
    // Starts on a new folder, so this run ends the garden event. The customer event is already
    // asked for but must not appear yet.
    const Events ending = EarlyEndEvents(true, false, true);
    ASSERT_EQ(ending.size(), 2u);
    EXPECT_EQ(ending[1].second, 2) << "the run that ends the garden event plays the capture event";
    // The next run, even within the same second (the events' times are whole seconds): the capture event
    // still lasts a second, so its early end holds and the customer event follows.
    const Events later = EarlyEndEvents(true, false, true, true);
    ASSERT_EQ(later.size(), 3u);
    EXPECT_EQ(later[0], ending[0]);
    // The pairs hold no times, so the id is what shows that this is the event of the first run.
    EXPECT_EQ(later[1].first, ending[1].first) << "the same capture event, ended early";
    EXPECT_EQ(later[1].second, 2);
    EXPECT_TRUE(later[2].first.starts_with("customer_"));
    EXPECT_EQ(later[2].second, 3);
    // One more run on the same folder must add nothing: the chain ends with the customer event.
    EXPECT_EQ(EarlyEndEvents(true, false, true, true), later);
}

// Asked to, the settings place calendar items of the other types around the answer's day: a set event
// running now, an environment theming of today and a weekend bonus always ahead, their ids made from
// the day.
TEST_F(PlatformApiTest, TheSettingsCanPlaceCalendarItemsOfEachTypeAroundToday) {
    LocalServerSettings settings;
    settings.calendarItemsAroundToday = true;
    startServer(settings);
    const std::int64_t before = std::time(nullptr);
    const Value answer = parse(client().Get(api("settings")));
    const Value* calendar = answer.find("settings");
    for (const char* key : {"platformSettings", "Glissom", "calendar"})
        calendar = calendar != nullptr ? calendar->find(key) : nullptr;
    ASSERT_NE(calendar, nullptr);
    ASSERT_EQ(calendar->size(), 6u) << "the two theming items, the shop festival and the three of today";
    // The ids end in the count of whole days since the epoch, so items asked for on the same day
    // keep their names.
    const std::string day = std::to_string(before / 86400);
    struct Case {
        const char* type;
        const char* id;
        bool runningNow;
    };
    const Case cases[] = {{"event", "calendar_event_", true},
                          {"environmentTheming", "calendar_theme_", true},
                          {"weekendBonus", "calendar_bonus_", false}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.type);
        // The calendar's three own items come first, so today's are at 3, 4 and 5, in the order of
        // the table.
        const Value& item = (*calendar)[3 + i];
        const std::int64_t start = item.find("startTime")->asInt64().value_or(-1);
        const std::int64_t end = item.find("endTime")->asInt64().value_or(-1);
        EXPECT_EQ(*item.find("type")->asString(), c.type);
        EXPECT_EQ(*item.find("id")->asString(), c.id + day);
        // A start is a whole multiple of 86400, which is midnight UTC.
        EXPECT_EQ(start % 86400, 0);
        // The start belongs to the item and the end does not, so an item that ends exactly now no
        // longer counts as running.
        EXPECT_EQ(start <= before && before < end, c.runningNow);
        if (!c.runningNow) {
            // An item that has already ended is not running either, so the bonus is also checked
            // to start more than a day ahead.
            EXPECT_GT(start, before + 86400);
        }
    }
}

}  // namespace glissom::server
