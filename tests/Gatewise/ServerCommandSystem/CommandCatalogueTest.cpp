/*
 * Runs single server commands against a scripted fake server and checks the call text each one
 * sends, the callbacks that fire and the status left behind. The fixture's make() binds a command
 * to the shared server, the build settings and two counters; the test then calls Execute() itself.
 * The fake answers inside the call, so an attempt is settled when Execute() returns, while a
 * silent retry goes out only once the engine ticks. Script entries are used up in call order
 * across the commands of a test.
 */
#include <memory>
#include <string>
#include <vector>

#include "Gatewise/ServerCommandSystem/Commands/AddFriend.h"
#include "Gatewise/ServerCommandSystem/Commands/AddHC.h"
#include "Gatewise/ServerCommandSystem/Commands/EmptyCommand.h"
#include "Gatewise/ServerCommandSystem/Commands/EraseAccountData.h"
#include "Gatewise/ServerCommandSystem/Commands/Logout.h"
#include "Gatewise/ServerCommandSystem/Commands/MarkListAsRead.h"
#include "Gatewise/ServerCommandSystem/Commands/SpendHC.h"
#include "Gatewise/ServerCommandSystem/Commands/SubscribeToNewsletterWithListID.h"
#include "build-settings/BuildConfiguration.h"
#include "tests/Gatewise/ServerCommandSystem/FakeCommandServer.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Stagehold::ServerCommands;
using S = ServerCommandStatus;

class CommandCatalogueTest : public test::EngineTest {
protected:
    // Own arguments come first and the callbacks, server and build settings last, so a command's
    // constructor must end in that order. The callbacks capture the fixture, so a command must not
    // run after it is gone.
    template <class T, class... A>
    std::shared_ptr<T> make(A&&... args) {
        return std::make_shared<T>(
            std::forward<A>(args)..., [this](ServerCommand&) { ++successes; },
            [this](ServerCommand&) { ++failures; }, server, build);
    }

    test::FakeCommandServer server;
    Quorrel::Forgewright::BuildConfiguration build;
    int successes = 0;
    int failures = 0;
};

TEST_F(CommandCatalogueTest, AFriendCodeRefusedWithAFailureStatusIsAnErrorThatRetries) {
    // Both answers carry code 47, and only the HTTP status differs: 400 leads to a retry, 200 to
    // success with the code still readable.
    server.script = {{400, {47}, {}}, {200, {47}, {}}};
    auto command = make<AddFriend>("CODE1");
    command->Execute();
    EXPECT_EQ(command->Status(), S::RetrySilent);
    engine.tick(0.1);
    EXPECT_EQ(command->Status(), S::Success);
    EXPECT_TRUE(command->HasError(47));
    EXPECT_EQ(server.calls, (std::vector<std::string>{"AddFriend CODE1", "AddFriend CODE1"}));
}

TEST_F(CommandCatalogueTest, TheCurrencyCommandsChooseTheirOverloadAtEveryAttempt) {
    // Four entries serve the two adds, each refused once and then accepted. The spends find the
    // script empty and get the default success, which makes six calls but four successes.
    server.script = {{500, {}, {}}, {}, {500, {}, {}}, {}};
    auto add = make<AddHC>("video", 5);
    add->Execute();
    engine.tick(0.1);
    auto addLast = make<AddHC>("video", 5, 77);
    addLast->Execute();
    engine.tick(0.1);
    auto spend = make<SpendHC>("hurry", 3, 2);
    spend->Execute();
    auto spendLast = make<SpendHC>("hurry", 3, 2, 78);
    spendLast->Execute();
    EXPECT_FALSE(add->HasLastTransaction());
    EXPECT_TRUE(addLast->HasLastTransaction());
    EXPECT_EQ(addLast->LastTransaction(), 77);
    EXPECT_EQ(server.calls, (std::vector<std::string>{"AddHC video 5", "AddHC video 5",
                                                      "AddHC video 5 last 77", "AddHC video 5 last 77",
                                                      "SpendHC hurry 3 2", "SpendHC hurry 3 2 last 78"}));
    EXPECT_EQ(successes, 4);
}

TEST_F(CommandCatalogueTest, TheListNewsletterIsANewsletterCommandAndCallsTheListOverload) {
    auto command = make<SubscribeToNewsletterWithListID>("ann@example.com", "de", 12);
    SubscribeToNewsletter* asBase = command.get();
    EXPECT_EQ(asBase->Email(), "ann@example.com");
    command->Execute();
    auto plain = make<SubscribeToNewsletter>("bo@example.com", "en");
    plain->Execute();
    // The two client methods are spelled differently, so the recorded text shows which one was
    // called.
    EXPECT_EQ(server.calls, (std::vector<std::string>{"SubscribeToNewsletter ann@example.com de 12",
                                                      "SubcribeToNewsletter bo@example.com en"}));
    EXPECT_EQ(command->ClassName(), "SubscribeToNewsletterWithListID");
}

TEST_F(CommandCatalogueTest, ReadMarksAndErasureCarryTheirArguments) {
    make<MarkListAsRead>(std::vector<std::int32_t>{4, 9})->Execute();
    auto erase = make<EraseAccountData>();
    erase->Execute();
    EXPECT_EQ(erase->ClassName(), "EraseAccountData");
    EXPECT_NE(erase->DataAs<Stagehold::JsonData>(), nullptr);
    EXPECT_EQ(server.calls, (std::vector<std::string>{"MarkListAsRead 4 9", "EraseAccountData"}));
    EXPECT_EQ(successes, 2);
}

TEST_F(CommandCatalogueTest, LogoutKeepsTheSettingsAndNeverHearsAnAnswer) {
    auto command = make<Logout>();
    EXPECT_TRUE(command->KeepSettings());
    command->Execute();
    // Logout() takes no callback, so further frames cannot bring an answer: the status stays
    // Executing and neither counter moves.
    engine.tickFrames(3);
    EXPECT_EQ(server.calls, (std::vector<std::string>{"Logout keep"}));
    EXPECT_EQ(command->Status(), S::Executing);
    EXPECT_EQ(successes + failures, 0);
}

TEST_F(CommandCatalogueTest, TheEmptyCommandSucceedsAtOnceAndSendsNothing) {
    auto command = make<EmptyCommand>();
    command->Execute();
    EXPECT_EQ(successes, 1);
    // The success callback has run although the status still reads Executing, so here the counter,
    // not the status, shows that the command is done.
    EXPECT_EQ(command->Status(), S::Executing);
    EXPECT_TRUE(server.calls.empty());
}

}  // namespace
