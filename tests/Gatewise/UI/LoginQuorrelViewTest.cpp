// The maker-account screen against the local auth server on loopback, through the command factory and
// the login screens' controller: sign-in by password and by a mailed link, the validation texts, and the
// close button.
#include "Gatewise/UI/LoginQuorrelView.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include "Gatewise/ServerCommandSystem/ServerCommandFactory.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextInput.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "local-server/LocalServer.h"
#include "local-server/LocalServerSettings.h"
#include "local-server/RequestRouter.h"
#include "local-server/Store/ServerStore.h"
#include "platform-server/Constants.h"
#include "platform-server/PlatformServer.h"
#include "platform-server/ServerConnection.h"
#include "platform-server/ServerConstants.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"
#include "tests/Gatewise/UI/ScreenPress.h"
#include "tests/support/LoginScreensFixture.h"

namespace {

using namespace Gatewise::UI;
using Controller = Gatewise::UI::LoginUIController;
using GameData = test::AccountGameData;
using PublicData = test::AccountPublicData;
using Client = Stagehold::PlatformServer<GameData, PublicData>;
using Factory = Stagehold::ServerCommands::ServerCommandFactory<GameData, PublicData>;

// Drives the maker-account screen from typed text to a selected account, with real HTTP requests
// to a server started by the fixture. A button press goes through the command factory and client
// to that server, and its answer ends up in the provider, after which the controller closes the
// screen. Answers arrive in real time while the engine runs frames, so the tests wait on a
// condition instead of counting frames. The provider and the server's store are the state shared
// between the steps.
constexpr const char* Address = "ann@example.org";
// The ampersand is deliberate test data: in a form-encoded body it would end the field early if it
// were sent unescaped.
constexpr const char* Password = "s3cret&more";

class LoginQuorrelViewTest : public test::LoginScreensFixture {
protected:
    LoginQuorrelViewTest() {
        // The server starts first because its address goes into the constants, the connection and
        // the client below.
        EXPECT_TRUE(server.start());
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        asset.APINAME = "glissom";
        asset.PRODUCTION_SERVER_URL = server.platformBase();
        // Taken from the server's own default settings, so that both sides hold the same value.
        asset.OAUTH_CLIENT_SECRET = glissom::server::LocalServerSettings{}.oauthClientSecret;
        // The constants are handed over by address and the asset is a member of this fixture, so
        // the destructor injects null before the asset is destroyed.
        Stagehold::Constants::InjectServerConstantsOfGame(&asset);
        Stagehold::Constants::_uniqueIdentifierOverride() = "device-7";
        connection = std::make_unique<Stagehold::ServerConnection>(server.platformBase());
        connection->Init(cache, credentials);
        client = std::make_unique<Client>(server.platformBase());
        client->Init(credentials, cache, *connection);
        factory = std::make_unique<Factory>(listener, *client, provider, build);
        // The factory is bound, and the texts are filled in, before StartController runs, so that
        // the screens opened later find them in place.
        container.bindInstance<Stagehold::ServerCommands::IServerCommandFactory>(*factory);
        quorrelViewInjected = true;
        texts.texts.insert({{"QUORREL_LOGIN_EXISTING_DESC", "Sign in to your account"},
                            {"QUORREL_LOGIN_WAIT", "Sending"},
                            {"QUORREL_LOGIN_CHECK_EMAIL", "Check your mail"},
                            {"QUORREL_LOGIN_CONNECTING_DESC", "Connecting"},
                            {"QUORREL_LOGIN_INVALID_EMAIL_OR_PASSWORD", "Wrong address or password"}});
        StartController();
        // Creates the account straight in the server's store, so the tests can sign in without
        // registering first.
        server.router().withStore([](glissom::server::ServerStore& store) {
            store.setMakerPassword(store.createMakerAccount(Address, "en"), Password);
        });
    }
    ~LoginQuorrelViewTest() override { Stagehold::Constants::InjectServerConstantsOfGame(nullptr); }

    // The show task is not awaited. WaitFor runs the engine until the controller has its view, and
    // callers check the result for null before using it.
    LoginQuorrelView* Open() {
        Quorrel::Awaiting::Forget(controller->ShowLoginView(std::nullopt));
        return WaitFor(&Controller::QuorrelView);
    }

    // Types into a field as a player would: every change is reported.
    static void Type(const eng::Ref<eng::TextInput>& field, const std::string& text) { field->setText(text); }

    // Selecting an account depends on a server answer, so this runs the engine until the provider
    // reports one and returns false if the limits run out.
    bool SignedIn() {
        return engine.runUntil([&] { return provider.IsAccountSelected(); }, 100000, 10.0);
    }

    // Members are destroyed in reverse order: the factory goes before the client it uses, the
    // client before its connection, and the server last of all.
    glissom::server::LocalServer server;
    Stagehold::ServerConstants asset;
    Stagehold::ServerOfflineCache cache;
    Stagehold::ServerCredentials credentials;
    std::unique_ptr<Stagehold::ServerConnection> connection;
    std::unique_ptr<Client> client;
    std::unique_ptr<Factory> factory;
};

TEST_F(LoginQuorrelViewTest,
       TheFirstNextRevealsThePasswordAndTheSecondSignsInWithTheTrimmedLowerCasedAddress) {
    LoginQuorrelView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->_loginDescriptionAndErrorText), "Sign in to your account");
    EXPECT_FALSE(view->_passwordInputField->sceneObject().activeInHierarchy());
    // The spaces and capitals must be gone by the time the provider holds the address, which is
    // compared with the plain lower-case form below.
    Type(view->_loginEmailInputField, "  Ann@Example.org ");
    // The first press reveals the password field and signs nobody in; the login button then sends
    // both values.
    test::pressButton(engine, *view->_nextButton);
    EXPECT_TRUE(view->PasswordFieldVisible());
    EXPECT_TRUE(view->_passwordInputField->sceneObject().activeInHierarchy());
    EXPECT_FALSE(provider.IsAccountSelected());
    // The password is typed with a space at each end and the sign-in still succeeds, so
    // surrounding spaces do not count.
    Type(view->_passwordInputField, std::string(" ") + Password + " ");
    test::pressButton(engine, *view->_loginButton);
    ASSERT_TRUE(SignedIn());
    EXPECT_EQ(provider.GetEmail(), Address);
    EXPECT_FALSE(provider.AccessToken().empty());
    // The controller closes the screen after the sign-in, so the view pointer must not be used
    // from here on.
    ASSERT_TRUE(WaitGone(&Controller::QuorrelView));
    EXPECT_FALSE(loader->IsUILoaded(LoginQuorrelView::SceneName));
    // Neither the password nor a token reaches the log.
    EXPECT_FALSE(log.contains(Password));
    EXPECT_FALSE(log.contains(provider.AccessToken()));
    EXPECT_FALSE(log.contains(provider.RefreshToken()));
}

TEST_F(LoginQuorrelViewTest, AWrongPasswordComesBackToTheLoginPanelInRedWithNoAccount) {
    LoginQuorrelView* view = Open();
    ASSERT_NE(view, nullptr);
    Type(view->_loginEmailInputField, Address);
    test::pressButton(engine, *view->_nextButton);
    Type(view->_passwordInputField, "not-it");
    test::pressButton(engine, *view->_loginButton);
    // The login panel is down while the request is under way, so its return marks the arrival of
    // the answer.
    ASSERT_TRUE(engine.runUntil([&] { return view->_loginPanel->activeSelf(); }, 100000, 10.0));
    // The server's own description, which names no "Invalid" or "Missing" field.
    EXPECT_EQ(TextOf(view->_loginDescriptionAndErrorText), "invalid username or password");
    EXPECT_EQ(view->_loginDescriptionAndErrorText->GetColour(), (eng::Color{1, 0, 0, 1}));
    EXPECT_FALSE(provider.IsAccountSelected());
    EXPECT_FALSE(log.contains("not-it"));
    // Typing again restores the normal description.
    Type(view->_passwordInputField, "again");
    EXPECT_EQ(TextOf(view->_loginDescriptionAndErrorText), "Sign in to your account");
    EXPECT_NE(view->_loginDescriptionAndErrorText->GetColour(), (eng::Color{1, 0, 0, 1}));
}

TEST_F(LoginQuorrelViewTest, OnlyAValidAddressMakesTheLinkAndNextButtonsInteractable) {
    LoginQuorrelView* view = Open();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* typed;
        bool valid;
    };
    // Spaces around an address do not make it invalid, while a missing @ or an empty domain does.
    // Valid rows follow invalid ones, so the buttons must be judged again after each change of
    // text.
    for (const Case& c :
         {Case{"", false}, Case{"ann", false}, Case{"ann@", false}, Case{"ann example.org", false},
          Case{"  ann@example.org  ", true}, Case{"ann+garden@example.org", true}}) {
        SCOPED_TRACE(c.typed);
        Type(view->_loginEmailInputField, c.typed);
        EXPECT_EQ(view->_emailLoginLinkButton->interactable, c.valid);
        EXPECT_EQ(view->_nextButton->interactable, c.valid);
    }
    // A press on a blocked button sends nothing.
    Type(view->_loginEmailInputField, "ann");
    test::pressButton(engine, *view->_emailLoginLinkButton);
    // The login panel still up and the spinner still off show that no request was begun.
    EXPECT_TRUE(view->_loginPanel->activeSelf());
    EXPECT_FALSE(view->_spinnerPanel->activeSelf());
}

TEST_F(LoginQuorrelViewTest, ALinkSignInPollsEveryThreeSecondsUntilTheLinkIsOpenedThenSignsIn) {
    LoginQuorrelView* view = Open();
    ASSERT_NE(view, nullptr);
    Type(view->_loginEmailInputField, Address);
    test::pressButton(engine, *view->_emailLoginLinkButton);
    // The spinner changes to this text once the server has answered the request for a link, so the
    // link can be read from the server afterwards.
    ASSERT_TRUE(
        engine.runUntil([&] { return TextOf(view->_spinnerText) == "Check your mail"; }, 100000, 10.0));
    EXPECT_EQ(provider.GetUnconfirmedQuorrelEmail(), Address);
    const std::string link = server.router().sentLink(Address);
    ASSERT_FALSE(link.empty());
    // Unopened, the code request repeats.
    engine.tickSeconds(7.0);
    EXPECT_FALSE(provider.IsAccountSelected());
    EXPECT_TRUE(view->_spinnerPanel->activeSelf());
    // A separate client plays the browser in which the player opens the mailed link, outside the
    // game's own HTTP client.
    httplib::Client browser("127.0.0.1", server.port());
    auto opened = browser.Get(link);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->status, 200);
    // Half a second more than one interval, so a poll falls due after the link was opened.
    // SignedIn then waits for the answers.
    engine.tickSeconds(3.5);
    ASSERT_TRUE(SignedIn());
    EXPECT_EQ(provider.GetEmail(), Address);
    // The address counts as unconfirmed while its link is awaited, and the sign-in clears it.
    EXPECT_FALSE(provider.GetUnconfirmedQuorrelEmail());
    EXPECT_TRUE(log.contains("LoginQuorrelView GetEmailConfirmationCode with email ann@example.org SUCCESS"));
}

TEST_F(LoginQuorrelViewTest, ClosingWhileTheLinkIsAwaitedAsksForAnAccountAgainAndForgetsTheAddress) {
    LoginQuorrelView* view = Open();
    ASSERT_NE(view, nullptr);
    Type(view->_loginEmailInputField, Address);
    test::pressButton(engine, *view->_emailLoginLinkButton);
    // Game time barely moves while the server answers, so a slow answer cannot outlast the cooldown.
    ASSERT_TRUE(engine.runUntil([&] { return TextOf(view->_spinnerText) == "Check your mail"; }, 1000000,
                                60.0, 0.0001));
    // While the link is awaited the close button is hidden and dead, but its object stays up.
    EXPECT_FALSE(view->_closeButton->interactable);
    EXPECT_FALSE(view->_closeButtonImage->enabled());
    EXPECT_TRUE(view->_closeButton->sceneObject().activeSelf());
    engine.tickSeconds(10.5);  // past the close button's cooldown
    // An assertion that stops the test, because a press on a button that is still blocked would do
    // nothing and the wait below would run out.
    ASSERT_TRUE(view->_closeButton->interactable);
    EXPECT_TRUE(view->_closeButtonImage->enabled());
    test::pressButton(engine, *view->_closeButton);
    // Closing leads back to the choice of account type, and the maker-account scene is unloaded
    // with its view.
    ASSERT_NE(WaitFor(&Controller::SelectAccountTypeView), nullptr);
    EXPECT_FALSE(loader->IsUILoaded(LoginQuorrelView::SceneName));
    // Closing forgets the address that waited for its link.
    EXPECT_FALSE(provider.GetUnconfirmedQuorrelEmail());
}

}  // namespace
