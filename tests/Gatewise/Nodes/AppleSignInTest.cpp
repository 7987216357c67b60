// Sign in with Apple: without a client (this platform) every request fails at once with no error and
// the verification step clears the saved account; with a scripted client the answers arrive from the
// component's update, and only an authorised credential passes the step.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Nodes/SignInWithApple.h"
#include "Gatewise/Nodes/VerifyAppleLogin.h"
#include "Gatewise/ServerData/AccountProvider.h"
#include "Groundwell/Core/EventBus.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/ArgumentException.h"
#include "platform-server/Constants.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/ServerConstants.h"
#include "tests/Gatewise/Nodes/StepRunner.h"
#include "tests/support/AccountTestData.h"
#include "tests/support/AccountTestTemplates.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Gatewise;
// Only the names it uses: the whole namespace would reach the later files of its unity batch, whose
// command names (GetUser, SaveUser) are the server commands'.
using Gatewise::Nodes::AppleCredential;
using Gatewise::Nodes::AppleCredentialState;
using Gatewise::Nodes::AppleLoginData;
using Gatewise::Nodes::AppleSignInClient;
using Gatewise::Nodes::SignInWithApple;
using Gatewise::Nodes::VerifyAppleLogin;
using Gatewise::Nodes::setAppleSignInClientMaker;
using Provider = AccountProvider<test::AccountGameData, test::AccountPublicData>;

// Answers as scripted, each one at a later update, as the service does; records what was asked.
class ScriptedAppleClient : public AppleSignInClient {
public:
    // One canned outcome for any request. The error wins over the other fields. With nothing set,
    // a state request answers NotFound, while a login request is never answered.
    struct Script {
        std::optional<AppleCredentialState> state;
        std::optional<AppleCredential> credential;
        std::optional<std::string> error;
    };
    Script script;
    std::vector<std::string> asked;
    // Arguments of full and quick logins in the order they were made, so index 0 belongs to the
    // first call whichever kind it was.
    std::vector<LoginArgs> logins;

    // Only records and queues: no callback runs inside the call, so a caller has to cope with an
    // answer that comes later.
    void LoginWithAppleId(const LoginArgs& args, CredentialCallback onSuccess,
                          ErrorCallback onError) override {
        logins.push_back(args);
        asked.push_back("full");
        queueCredential(std::move(onSuccess), std::move(onError));
    }
    void QuickLogin(const LoginArgs& args, CredentialCallback onSuccess, ErrorCallback onError) override {
        logins.push_back(args);
        asked.push_back("quick");
        queueCredential(std::move(onSuccess), std::move(onError));
    }
    void GetCredentialState(const std::string& userId, StateCallback onState,
                            ErrorCallback onError) override {
        asked.push_back("state:" + userId);
        // The script is copied into the queued answer, so changing it afterwards affects later
        // requests and not those already waiting.
        Script s = script;
        pending.push_back([s, onState, onError] {
            if (s.error)
                onError(*s.error);
            else
                onState(s.state.value_or(AppleCredentialState::NotFound));
        });
    }
    void Update() override {
        // The queue is moved out before any answer runs. An answer that makes a new request then
        // adds to the fresh queue, to be served at the next Update, instead of changing the
        // container being walked.
        auto due = std::move(pending);
        // A moved-from deque has no guaranteed content; clearing it makes sure no answer is given
        // twice.
        pending.clear();
        for (auto& answer : due) answer();
    }

private:
    void queueCredential(CredentialCallback onSuccess, ErrorCallback onError) {
        Script s = script;
        // With neither an error nor a credential the answer runs but calls nobody, which leaves
        // the login open.
        pending.push_back([s, onSuccess, onError] {
            if (s.error)
                onError(*s.error);
            else if (s.credential)
                onSuccess(*s.credential);
        });
    }
    std::deque<std::function<void()>> pending;
};

class AppleSignInTest : public test::EngineTest {
protected:
    AppleSignInTest() {
        Stagehold::Constants::InjectServerConstantsOfGame(&constants);
        provider.Init(gameData, publicData, eventBus, keyChain);
        // Starts each test with an Apple account logged in and selected, so that a later
        // IsAccountSelected() of false shows that the step cleared it.
        provider.LoginAppleAccount("apple-token", "apple-user-7", "Ann", "ann@example.com");
        provider.SetAccount();
        runner.host->Initialise(nullptr, nullptr, nullptr, &provider, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr);
    }
    ~AppleSignInTest() override { Stagehold::Constants::InjectServerConstantsOfGame(nullptr); }

    // Made where the platform offers a client when scripted is set, else where it offers none.
    SignInWithApple& makeComponent(bool withClient) {
        if (withClient) {
            // The maker has to be in place before the component is added below, because the
            // component's client comes from it. It copies the fixture's script at that moment, so
            // a test fills in script before calling makeComponent.
            setAppleSignInClientMaker([this] {
                auto made = std::make_unique<ScriptedAppleClient>();
                // Keeps a plain pointer before ownership passes on. It is good only while the
                // component's client lives, and the next client made replaces it.
                client = made.get();
                made->script = script;
                return made;
            });
        }
        SignInWithApple& component = engine.createObject("SignInWithApple").addComponent<SignInWithApple>();
        // The verification step reaches the component through the host, so the host must be given
        // the newest one each time.
        runner.host->SetSignInWithApple(eng::Ref<SignInWithApple>(&component));
        return component;
    }

    Stagehold::ServerConstants constants;
    test::AccountGameData gameData;
    test::AccountPublicData publicData;
    Quorrel::Groundwell::Core::Events::EventBus eventBus;
    Stagehold::KeyChainManager keyChain;
    Provider provider;
    test::StepRunner runner{engine};
    ScriptedAppleClient::Script script;
    // Not owned, and null until the maker has run; tests check it before looking at what was
    // asked.
    ScriptedAppleClient* client = nullptr;
};

TEST_F(AppleSignInTest, WithoutAClientEveryRequestFailsAtOnceWithNoError) {
    SignInWithApple& component = makeComponent(false);
    EXPECT_FALSE(component.HasClient());
    std::vector<std::string> outcomes;
    // Builds an error callback tagged with the request's name: a missing error gives "login:none",
    // an error text would give "login:" followed by that text.
    auto fail = [&outcomes](const char* what) {
        return [&outcomes, what](const std::optional<std::string>& error) {
            outcomes.push_back(std::string(what) + (error ? ":" + *error : ":none"));
        };
    };
    auto never = [&outcomes](const AppleLoginData&) { outcomes.push_back("signed in"); };
    component.Login(never, fail("login"));
    component.FullLogin(never, fail("full"));
    component.QuickLogin(never, fail("quick"));
    component.GetCredentialState(
        "apple-user-7", [&outcomes](AppleCredentialState) { outcomes.push_back("state"); }, fail("state"));
    // No frame is ticked before this check, so the four failures must have arrived inside the
    // calls themselves, in call order. Any success would have shown up as "signed in" or "state".
    EXPECT_EQ(outcomes, (std::vector<std::string>{"login:none", "full:none", "quick:none", "state:none"}));
}

TEST_F(AppleSignInTest, VerifyingWithoutTheServiceClearsTheSavedAccountAndFails) {
    makeComponent(false);
    runner.Run(std::make_unique<VerifyAppleLogin>());
    engine.tickFrames(1);
    EXPECT_EQ(runner.finished, std::vector<bool>{false});
    EXPECT_FALSE(provider.IsAccountSelected());
    // The saved id has to go as well as the selection, or the next start would find the same Apple
    // user again.
    EXPECT_NE(provider.GetLocalSaveAccountID(), "apple-user-7");
    // The two spaces are intended: the reason that normally stands between the colon and the dash
    // is empty when the failure carries no error.
    EXPECT_TRUE(log.contains("[VerifyAppleLogin - Failed]:  - invalidating saved account details."));
}

TEST_F(AppleSignInTest, OnlyAnAuthorisedCredentialPassesTheVerification) {
    struct Case {
        std::optional<AppleCredentialState> state;
        std::optional<std::string> error;
        bool expected;
        const char* message;
    };
    // Each row sets either a state or an error. Only Authorized passes; every other outcome also
    // clears the account and names its reason in the log, the error text taking the place of the
    // state's name in the last row.
    const Case cases[] = {
        {AppleCredentialState::Authorized, std::nullopt, true, "Apple user authorized."},
        {AppleCredentialState::Revoked, std::nullopt, false, "Revoked - invalidating saved account details."},
        {AppleCredentialState::NotFound, std::nullopt, false,
         "NotFound - invalidating saved account details."},
        {AppleCredentialState::Transferred, std::nullopt, false,
         "Transferred - invalidating saved account details."},
        {std::nullopt, std::string("network down"), false,
         "network down - invalidating saved account details."},
    };
    for (const Case& c : cases) {
        // A failing row has cleared the account, so it is logged in and selected again before the
        // next one.
        provider.LoginAppleAccount("apple-token", "apple-user-7", "Ann", "ann@example.com");
        provider.SetAccount();
        // The fields are state, credential and error, in that order. This has to come before
        // makeComponent, which copies the script into the new client.
        script = {c.state, std::nullopt, c.error};
        makeComponent(true);
        log.clear();
        runner.Run(std::make_unique<VerifyAppleLogin>());
        EXPECT_TRUE(runner.finished.empty());  // the answer comes with the component's update
        engine.tickFrames(2);
        EXPECT_EQ(runner.finished, std::vector<bool>{c.expected}) << c.message;
        ASSERT_NE(client, nullptr);
        // The step asks only for the state of the saved user id; it starts no login of its own.
        EXPECT_EQ(client->asked, std::vector<std::string>{"state:apple-user-7"});
        EXPECT_EQ(provider.IsAccountSelected(), c.expected) << c.message;
        EXPECT_TRUE(log.contains(c.message)) << c.message;
        runner.owner->SetGraph(nullptr);
    }
}

TEST_F(AppleSignInTest, AnAnswerAfterTheStepWentReachesNothing) {
    // Revoked is chosen because it would clear the account if it got through, as the table above
    // shows. An account that is still selected therefore proves the answer was dropped.
    script.state = AppleCredentialState::Revoked;
    makeComponent(true);
    runner.Run(std::make_unique<VerifyAppleLogin>());
    // The step goes while its request is still queued in the client, which lives on in the
    // component and answers during the frames below.
    runner.owner->SetGraph(nullptr);
    engine.tickFrames(2);
    EXPECT_TRUE(provider.IsAccountSelected());
}

TEST_F(AppleSignInTest, ASignInGivesTheCredentialsDataAndLogsNoSecret) {
    AppleCredential credential;
    credential.User = "apple-user-7";
    credential.Email = "ann@example.com";
    const std::string identity = "identity-secret", code = "code-secret";
    // The credential carries both tokens as raw elements, whereas the login data is expected to
    // give them back as text.
    credential.IdentityToken.assign(identity.begin(), identity.end());
    credential.AuthorizationCode.assign(code.begin(), code.end());
    script.credential = credential;
    SignInWithApple& component = makeComponent(true);
    std::vector<AppleLoginData> signedIn;
    // The error callback is null, which is fine here because the script has no error. Both logins
    // get the same credential, so signedIn fills in request order.
    component.FullLogin([&signedIn](const AppleLoginData& data) { signedIn.push_back(data); }, nullptr);
    component.QuickLogin([&signedIn](const AppleLoginData& data) { signedIn.push_back(data); }, nullptr);
    engine.tickFrames(2);
    ASSERT_EQ(signedIn.size(), 2u);
    EXPECT_EQ(signedIn[0].AppleUserID, "apple-user-7");
    EXPECT_EQ(signedIn[0].Email, std::optional<std::string>("ann@example.com"));
    EXPECT_EQ(signedIn[0].FullName, "");  // none given
    EXPECT_EQ(signedIn[0].IdentityToken, identity);
    EXPECT_EQ(signedIn[0].AuthorizationCode, code);
    ASSERT_EQ(client->logins.size(), 2u);
    // A full login asks for the name and the e-mail, without a nonce or state. The quick one below
    // does not ask for the name.
    EXPECT_TRUE(client->logins[0].RequestFullName && client->logins[0].RequestEmail);
    EXPECT_FALSE(client->logins[0].Nonce || client->logins[0].State);
    EXPECT_FALSE(client->logins[1].RequestFullName || client->logins[1].Nonce);
    // The tokens are distinct texts, so finding either one anywhere in the log means it was
    // written out.
    EXPECT_FALSE(log.contains(identity));
    EXPECT_FALSE(log.contains(code));
}

TEST_F(AppleSignInTest, ServiceErrorsAreLoggedAndHandedOn) {
    script.error = "canceled by user";
    SignInWithApple& component = makeComponent(true);
    std::vector<std::optional<std::string>> errors;
    // No success callback is given, as the script only produces an error. The same text must reach
    // the caller and also appear in both log lines.
    component.FullLogin(nullptr, [&errors](const std::optional<std::string>& e) { errors.push_back(e); });
    component.QuickLogin(nullptr, [&errors](const std::optional<std::string>& e) { errors.push_back(e); });
    engine.tickFrames(2);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], std::optional<std::string>("canceled by user"));
    EXPECT_TRUE(log.contains("OnSignInWithApple Failed: canceled by user"));
    EXPECT_TRUE(log.contains("Apple Login Error: canceled by user"));
}

TEST_F(AppleSignInTest, OnlyAnAppleIdCredentialBuildsLoginData) {
    AppleCredential credential;
    credential.User = "u";
    credential.FullName = "Ann Lee";
    EXPECT_EQ(SignInWithApple::BuildLoginData(credential).FullName, "Ann Lee");
    // Only the kind changes and the rest of the credential stays valid, so the exception can come
    // from nothing else.
    credential.CredentialKind = AppleCredential::Kind::Password;
    try {
        SignInWithApple::BuildLoginData(credential);
        // Reached only if nothing was thrown. An exception of another type passes the catch and
        // fails the test through the framework.
        ADD_FAILURE() << "no exception";
    } catch (const eng::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Unable to determine Apple credentials");
    }
}

}  // namespace
