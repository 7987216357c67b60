// The account connection menu against the local platform and auth servers on loopback: the linked
// kinds, a maker login bound, added with its token and then stored locally, a login that is another
// player's, and an add whose token does not belong to the claimed account.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Toggle.h"
#include "local-server/Api/Answers.h"
#include "local-server/RequestRouter.h"
#include "local-server/Store/ServerStore.h"
#include "platform-server/LoginData.h"
#include "platform/UI/MenuConnectView.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/LocalServerCommandStack.h"
#include "tests/support/RecordingDialogManager.h"

namespace {
namespace connect_view_test {

using VerrinGamePlatform::UI::MenuConnectView;

// Stands in for the local account record and notes each binding as "id address token", so a test
// can check what was stored and that nothing was.
class BindingAccountProvider : public test::FakeAccountProvider {
public:
    std::vector<std::string> bound;
    // The three unnamed parameters are dropped, so the tests make no claim about them.
    void BindQuorrelPlatfrom(const std::string& accountID, const std::string& emailAddr, const std::string&,
                             const std::string& accessToken, const std::string&, std::int64_t) override {
        bound.push_back(accountID + " " + emailAddr + " " + accessToken);
    }
};

// Joins a real view to a command stack talking to the local servers. Answers arrive while the
// engine runs, so each test triggers an action, waits for a visible result and then checks the
// view, the dialogs and the recorded bindings.
class MenuConnectViewTest : public test::EngineTest {
protected:
    MenuConnectViewTest() {
        texts.texts = {{"QUORREL", "Quorrel account"},
                       {"ERROR_TEXT_36", "Linked your {0}"},
                       {"ERROR_TEXT_13", "Could not link"},
                       {"SERVER_ERROR_NAME_36", "Error 36"}};
        // The callback writes to this local by reference, so the constructor waits for the answer
        // before going on.
        std::optional<Stagehold::LoginData> answer;
        stack.client->Login("device-9", std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt,
                            std::nullopt, [&](Stagehold::LoginData& d) { answer = d; });
        WaitFor([&] { return answer.has_value(); });
        // The token goes to the client before the view is built, so the view's account calls are
        // made as the logged-in player.
        stack.client->SetAccessToken(answer->access_token);
        view = &MenuConnectView::BuildScene(engine.activeScene());
        view->Init(nullptr, stack.factory.get(), &accounts, &dialogs, &texts);
    }

    void WaitFor(const std::function<bool()>& done) {
        ASSERT_TRUE(engine.runUntil(done, std::numeric_limits<int>::max(), 60.0));
    }
    // The maker account of the address, with a live access token.
    std::pair<std::string, std::string> MakerAccount(const std::string& email, const std::string& token) {
        // The account and its token are written straight into the server's store, skipping any
        // sign-up. `withStore` hands back what the lambda returns: here the id as text, the form
        // account claims use, with the token.
        return stack.server.router().withStore([&](glissom::server::ServerStore& store) {
            const std::int64_t id = store.createMakerAccount(email, "en");
            store.addMakerToken(token, "access", id, glissom::server::Answers::now() + 600);
            return std::pair{std::to_string(id), token};
        });
    }
    bool ConnectShown() const { return view->_connectButton->sceneObject().activeSelf(); }
    // Refreshed: the accounts fetched and the view settled on them.
    void Refreshed() {
        view->RefreshUI();
        // Either sign will do: once an account is linked the view goes on ignoring the back
        // button, so waiting on that flag alone would not end.
        WaitFor([this] { return !view->ignoreBackButton() || view->QuorrelToggle->isOn(); });
    }

    test::LocalServerCommandStack stack;
    BindingAccountProvider accounts;
    test::RecordingDialogManager dialogs;
    test::FakeLocalisationProvider texts;
    MenuConnectView* view = nullptr;
};

// The login callback is given no account id, yet the recorded binding contains it, so the id is
// found from the login on the way to the local record.
TEST_F(MenuConnectViewTest, ASuccessfulLinkNoticesStoresTheLoginAndRefreshes) {
    Refreshed();
    EXPECT_TRUE(ConnectShown());
    EXPECT_FALSE(view->QuorrelToggle->isOn());
    EXPECT_TRUE(view->Quorrel->activeSelf());
    EXPECT_FALSE(view->Facebook->activeSelf()) << "only the maker's account is offered";

    const auto [id, token] = MakerAccount("ann@example.org", "maker-ann");
    view->OnLoginQuorrelCallback("ann@example.org", "Bearer", token, "refresh", 99);
    WaitFor([this] { return !dialogs.notices.empty(); });
    // The {0} in the success text is filled with the localised name of the account kind, "Quorrel
    // account".
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"Linked your Quorrel account"});
    EXPECT_EQ(accounts.bound, std::vector<std::string>{id + " ann@example.org " + token});
    // The notice comes before the refreshed accounts do, so the toggle needs a wait of its own.
    WaitFor([this] { return view->QuorrelToggle->isOn(); });
    EXPECT_FALSE(ConnectShown());
    EXPECT_TRUE(view->ignoreBackButton());
}

// The login itself is valid and its token live; it fails only because the account already belongs
// to another user.
TEST_F(MenuConnectViewTest, ALoginThatIsAnotherPlayersShowsOnlyTheNotice) {
    const auto [id, token] = MakerAccount("bo@example.org", "maker-bo");
    // Another player linked it first.
    stack.server.router().withStore([&](glissom::server::ServerStore& store) {
        store.addLinkedAccount(store.createUser("device-other", 0), {10, id, "bo@example.org", "", ""});
        // The value is not used.
        return 0;
    });
    Refreshed();
    view->OnLoginQuorrelCallback("bo@example.org", "Bearer", token, "refresh", 99);
    WaitFor([this] { return !dialogs.notices.empty(); });
    // Gives a late binding or a second notice a few frames to turn up before their absence is
    // checked.
    engine.tickFrames(5);
    // This is the server error's own text; ERROR_TEXT_36 shares the number but is the success
    // message.
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"Error 36"});
    EXPECT_TRUE(accounts.bound.empty()) << "the local record is left alone";
    EXPECT_TRUE(ConnectShown()) << "and the view is not refreshed";
}

// Uses the command directly instead of the view, since the view would not pair one account's id
// with another's token.
TEST_F(MenuConnectViewTest, AnAddWhoseTokenIsNotTheClaimedAccountsIsRefused) {
    const auto [mine, myToken] = MakerAccount("cy@example.org", "maker-cy");
    // Both accounts exist with live tokens, so the first case can be refused only for the mismatch
    // and not for an unknown id or an expired token.
    const auto [theirs, theirToken] = MakerAccount("di@example.org", "maker-di");
    struct Case {
        std::string id, token;
    };
    // Someone else's account with one's own token, and an account with no token at all.
    for (const Case& c : {Case{theirs, myToken}, Case{mine, ""}}) {
        Stagehold::UserAccountStruct claim;
        claim.account_type = 10;
        claim.account_id = c.id;
        claim.access_token = c.token;
        bool succeeded = false;
        auto command = stack.factory->AddAccount(
            claim, [&](auto&) { succeeded = true; }, [](auto&) {});
        // The failure callback is left empty because the refusal is read from the command's status
        // and error code.
        command->Execute();
        // Refused, the call waits on the player's retry.
        WaitFor(
            [&] { return command->Status() == Stagehold::ServerCommands::ServerCommandStatus::RetryNoisy; });
        EXPECT_FALSE(succeeded);
        EXPECT_TRUE(command->HasError(53)) << c.id << " " << c.token;
    }
    // Asks the server again after both attempts, so a link made in spite of the reported error
    // would show up here.
    Refreshed();
    EXPECT_FALSE(view->QuorrelToggle->isOn()) << "nothing was linked";
    EXPECT_TRUE(ConnectShown());
    (void)theirToken;
}

}  // namespace connect_view_test
}  // namespace
