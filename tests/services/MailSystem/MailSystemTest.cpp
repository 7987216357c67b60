// The mail library: the check loop's waits (with no consumer, after a failure, on an overlap), routing by
// kind with the older kind winning, one id per queue, the batched list tag, an unknown kind skipped,
// a clean-up during a consumer's work, and the coupon's result.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "Groundwell/Configuration/FoundationConfiguration.h"
#include "engine/Tasks/Awaiters.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform-server/MailboxData.h"
#include "services/MailSystem/IMailConsumer.h"
#include "services/MailSystem/MailController.h"
#include "services/MailSystem/MailQueue.h"
#include "services/MailSystem/MailService.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MailTagServer.h"
#include "tests/support/StubPlatformServer.h"

namespace {

using namespace Quorrel::Groundwell::MailSystem;
using Stagehold::InMailItem;

class MailboxServer : public test::MailTagServer<test::StubPlatformServer> {
public:
    std::vector<std::vector<InMailItem>> answers;  // one per check; none left: fail
    int checks = 0;
    bool holdChecks = false;
    std::vector<ProcessMailboxDelegate> held;
    bool couponOk = false;

    void CheckMailbox(ProcessMailboxDelegate callback) override {
        ++checks;
        if (holdChecks) {
            held.push_back(std::move(callback));
            return;
        }
        Stagehold::MailboxData data(nullptr);
        data.StatusCode = 200;
        data.IsSuccessStatusCode = true;
        if (answers.empty()) {
            data.errors = {43};
        } else {
            data.mailItems = answers.front();
            answers.erase(answers.begin());
        }
        callback(data);
    }
    void CouponRedeem(const std::string&, EmptyDataDelegate callback) override {
        AnswerEmpty(callback, couponOk ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{49});
    }
};

// Answers from a table of mail ids; waits a frame first when asked, so a clean-up can come between.
class Consumer : public IMailConsumer {
public:
    Consumer(MailTypes type, bool batching) : _type(type), _batching(batching) {}
    std::map<std::int32_t, bool> answers;
    std::vector<std::int32_t> seen;
    bool slow = false;

    MailTypes MailType() const override { return _type; }
    bool IsBatchingSupported() const override { return _batching; }
    eng::Task<bool> ProcessMailItemAsync(const InMailItem& mail, eng::CancelToken) override {
        seen.push_back(mail.id);
        const bool answer = answers.contains(mail.id) ? answers[mail.id] : true;
        if (slow) co_await eng::delay(0.5);
        co_return answer;
    }

private:
    MailTypes _type;
    bool _batching;
};

InMailItem Mail(std::int32_t id, std::int32_t type, std::int32_t oldType = -1) {
    InMailItem mail;
    mail.id = id;
    mail.mailBody.mailType = type;
    mail.mailBody.oldMailType = oldType;
    return mail;
}

class MailSystemTest : public test::EngineTest {
protected:
    MailSystemTest() {
        service.Init(server);
        queue.Init(service);
        config.CheckMailInitialDelay = 10.9f;
        config.CheckMailFrequency = 30.0f;
        controller.Init(service, queue, config);
    }
    // One check's mails through the queue, run to its end.
    void Process(std::vector<InMailItem> mails) {
        MailQueryResult result;
        result.MailData = std::make_shared<Stagehold::MailboxData>(nullptr);
        result.MailData->mailItems = std::move(mails);
        eng::Task<void> task = queue.ProcessMailItemsAsync(result, {});
        engine.tickSeconds(5);
        EXPECT_TRUE(task.isCompleted());
    }

    MailboxServer server;
    MailService service;
    MailQueue queue;
    Quorrel::Groundwell::Configuration::FoundationConfiguration config;
    MailController controller;
    Consumer gifts{MailTypes::Gift, true};
    Consumer admin{MailTypes::Admin, false};
};

TEST_F(MailSystemTest, TheLoopWaitsAndNeverCallsWithoutAConsumerAndWaitsAfterAFailure) {
    EXPECT_EQ(controller.InitialDelaySeconds(), 10);
    controller.ManualStart();
    engine.tickSeconds(95);  // passes awoken at 10, 40 and 70 s
    EXPECT_EQ(server.checks, 0);
    // With a consumer and a server that fails at once: one check per interval (100, 130, 160 s), not one
    // per frame.
    queue.RegisterConsumer(gifts);
    engine.tickSeconds(90);
    EXPECT_EQ(server.checks, 3);
    controller.Cleanup();
    EXPECT_FALSE(queue.IsReady());
    engine.tickSeconds(100);
    EXPECT_EQ(server.checks, 3);
}

TEST_F(MailSystemTest, AnOverlappingCheckIsBusyNotASuccess) {
    server.holdChecks = true;
    eng::Task<MailQueryResult> first = service.CheckMailBoxAsync({});
    eng::Task<MailQueryResult> second = service.CheckMailBoxAsync({});
    ASSERT_TRUE(second.isCompleted());
    EXPECT_TRUE(second.result().Busy);
    EXPECT_FALSE(second.result().Success);
    EXPECT_EQ(server.checks, 1);
    Stagehold::MailboxData data(nullptr);
    data.StatusCode = 200;
    data.IsSuccessStatusCode = true;
    data.mailItems = {Mail(1, 0)};
    server.held.front()(data);
    engine.tickFrames(2);
    ASSERT_TRUE(first.isCompleted());
    EXPECT_TRUE(first.result().Success);
    EXPECT_FALSE(service.IsQueryingForMail());
}

TEST_F(MailSystemTest, MailsGoByKindOncePerQueueTheOlderKindWinningUnknownOnesSkipped) {
    queue.RegisterConsumers({&gifts, &admin});
    gifts.answers = {{1, true}, {2, false}, {3, true}};
    Process({Mail(1, 0), Mail(2, 0), Mail(1, 0), Mail(9, 0, 5), Mail(3, 0), Mail(4, 3), Mail(5, 42)});
    EXPECT_EQ(gifts.seen, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(admin.seen, std::vector<std::int32_t>{9});
    // The batch's handled ids in one list, then the individual tag.
    EXPECT_EQ(server.tags, (std::vector<std::vector<std::int32_t>>{{1, 3}, {9}}));
    EXPECT_TRUE(log.contains("No consumer registered for Social"));
    EXPECT_TRUE(log.contains("No consumer registered for 42"));

    // All refused: nothing is tagged, and an unread individual mail comes back with the next check.
    server.tags.clear();
    gifts.answers = {{7, false}};
    admin.answers = {{9, false}};
    Process({Mail(7, 0), Mail(9, 5)});
    Process({Mail(9, 5)});
    EXPECT_TRUE(server.tags.empty());
    EXPECT_EQ(admin.seen, (std::vector<std::int32_t>{9, 9, 9}));

    // A second consumer of a kind replaces the first.
    Consumer other{MailTypes::Gift, false};
    queue.RegisterConsumer(other);
    EXPECT_TRUE(log.contains("Replacing MailConsumer for Gift"));
    Process({Mail(8, 0)});
    EXPECT_EQ(other.seen, std::vector<std::int32_t>{8});
}

TEST_F(MailSystemTest, ACleanUpDuringAConsumersWorkEndsProcessingQuietly) {
    queue.RegisterConsumer(admin);
    admin.slow = true;
    eng::CancelSource source;
    MailQueryResult result;
    result.MailData = std::make_shared<Stagehold::MailboxData>(nullptr);
    result.MailData->mailItems = {Mail(1, 5), Mail(2, 5)};
    eng::Task<void> task = queue.ProcessMailItemsAsync(result, source.token());
    engine.tickFrames(1);
    source.cancel();
    queue.Cleanup();
    engine.tickSeconds(2);
    ASSERT_TRUE(task.isCompleted());
    EXPECT_FALSE(task.isFaulted());
    EXPECT_EQ(admin.seen, std::vector<std::int32_t>{1});
    EXPECT_TRUE(server.tags.empty());
}

TEST_F(MailSystemTest, ACouponIsClaimedOnlyWhenTheServerTookIt) {
    for (bool ok : {false, true}) {
        server.couponOk = ok;
        eng::Task<bool> claim = service.TryClaimCouponAsync("SPRING", {});
        engine.tickFrames(2);
        ASSERT_TRUE(claim.isCompleted());
        EXPECT_EQ(claim.result(), ok);
    }
}

}  // namespace
