// The login screens' controller: each event of the login flow opens its screen with its texts, and the
// screen's buttons, pressed through the event system, continue the flow.
#include "Gatewise/UI/LoginUIController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Gatewise/ServerCommandSystem/Commands/GetSettings.h"
#include "Gatewise/UI/LoginGuestAccountPanel.h"
#include "Gatewise/UI/LoginRequireGameRestartView.h"
#include "platform-server/Constants.h"
#include "platform-server/JsonData.h"
#include "platform-server/ServerConstants.h"
#include "tests/Gatewise/UI/ScreenPress.h"
#include "tests/support/LoginScreensFixture.h"
#include "tests/support/StubPlatformServer.h"

namespace {

using namespace Gatewise::UI;
using Controller = Gatewise::UI::LoginUIController;

// Answers every settings request at once with the scripted error codes, and counts the requests.
class ErrorCodeServer : public test::StubPlatformServer {
public:
    // Read when a request comes in, so changing the list also changes what the retries of earlier
    // commands receive.
    std::vector<std::int32_t> errors;
    int calls = 0;
    // The callback runs inside the call, so a command has its answer before its own Execute
    // returns. The status reports success even when error codes are listed, so the failures in
    // these tests do not come from the HTTP status. An empty callback is skipped, but the request
    // is still counted.
    void GetSettings(ProcessJsonDelegate callback) override {
        ++calls;
        Stagehold::JsonData response({});
        response.StatusCode = 200;
        response.IsSuccessStatusCode = true;
        response.errors = errors;
        if (callback) callback(response);
    }
};

// The controller is started in the constructor, so each test begins with it already listening and
// drives it by raising the login flow's events. WaitFor and WaitGone take one of the controller's
// view accessors and follow that screen's coming and going.
class LoginUIControllerTest : public test::LoginScreensFixture {
protected:
    LoginUIControllerTest() { StartController(); }

    // A settings command that waits for a confirmed retry after its first answer, listened to as the
    // factory's commands are.
    // One confirmed retry: a second failure ends the command. Attempts count from the first, so two
    // noisy retries allow the first answer and one retry.
    std::shared_ptr<Stagehold::ServerCommands::GetSettings> FailingCommand(std::vector<std::int32_t> codes) {
        // The codes belong to the shared server, not to the command. With two commands alive, a
        // retry of the first would be answered with the codes given for the second.
        server.errors = std::move(codes);
        auto command =
            std::make_shared<Stagehold::ServerCommands::GetSettings>(nullptr, nullptr, server, build);
        // Without silent retries the first failure goes straight to the screen that asks for a
        // confirmation.
        command->NSilentRetries = 0;
        command->NNoisyRetries = 2;
        // Listening has to start before the caller runs Execute, because the server answers within
        // that call and the retry request would otherwise go unheard.
        listener.ListenTo(command);
        return command;
    }

    ErrorCodeServer server;
};

TEST_F(LoginUIControllerTest, AccountRequiredTwiceWhileLoadingOpensOneScreenAndAgainLaterOpensAFreshOne) {
    // No frame runs between the two events, so the second arrives while the first load is still
    // under way. It must join that load and not start another or subscribe to the view again.
    provider.OnAccountRequired()();
    provider.OnAccountRequired()();
    LoginSelectAccountTypeView* first = WaitFor(&Controller::SelectAccountTypeView);
    ASSERT_NE(first, nullptr);
    int recovers = 0;
    auto counting = first->OnRecoverRequested.connect([&] { ++recovers; });
    first->TriggerRecoverRequest();
    EXPECT_EQ(recovers, 1);  // one set of the controller's subscriptions beside this one
    ASSERT_TRUE(WaitFor(&Controller::RecoverAccountListView) != nullptr);

    provider.OnAccountRequired()();
    LoginSelectAccountTypeView* second = WaitFor(&Controller::SelectAccountTypeView);
    ASSERT_NE(second, nullptr);
    // The account choice has taken the place of the recovery list, so the controller has let go of
    // the list's view and the list's scene is unloaded too.
    EXPECT_FALSE(controller->RecoverAccountListView());
    EXPECT_FALSE(loader->IsUILoaded(LoginRecoverAccountListView::SceneName));
}

// Id 0 stands for no saved user game and hides the line; 452 shows "User 452". Both cases run on
// the same controller, so the id has to be read again for each event and not remembered from the
// first opening.
TEST_F(LoginUIControllerTest, TheAccountChoiceShowsTheLastUserGameIdOnlyWhenThereIsOne) {
    struct Case {
        std::uint32_t id;
        bool shown;
        const char* text;
    };
    for (const Case& c : {Case{0, false, ""}, Case{452, true, "User 452"}}) {
        SCOPED_TRACE(c.id);
        provider.SetLocalSaveUserGameID(c.id);
        provider.OnAccountRequired()();
        LoginSelectAccountTypeView* view = WaitFor(&Controller::SelectAccountTypeView);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(view->IDText), c.shown);
        if (c.shown) {
            EXPECT_EQ(TextOf(view->IDText), c.text);
        }
    }
}

// Both handlers note whether the screen is loaded at the moment they fire. That fixes the order:
// the spinner covers the screen first, then the screen unloads, and the guest account is selected
// after that.
TEST_F(LoginUIControllerTest, NewGameTurnsTheSpinnerOnFirstThenMakesAGuestAccountOnceTheScreensAreGone) {
    std::vector<std::string> trail;
    eng::Delegate<> spinner([&] {
        trail.push_back(std::string("spinner on, screen ") +
                        (loader->IsUILoaded(LoginSelectAccountTypeView::SceneName) ? "up" : "gone"));
    });
    eventBus.AddListener(GlobalEventType::LoadingSpinnerOn, spinner);
    auto selected = provider.OnAccountSelected().connect([&] {
        trail.push_back(std::string("selected, screen ") +
                        (loader->IsUILoaded(LoginSelectAccountTypeView::SceneName) ? "up" : "gone"));
    });
    provider.OnAccountRequired()();
    LoginSelectAccountTypeView* view = WaitFor(&Controller::SelectAccountTypeView);
    ASSERT_NE(view, nullptr);
    test::pressButton(engine, *view->NewGameButton);
    // Selection waits for the unloading, which takes frames, so the engine is run until the
    // provider reports an account.
    ASSERT_TRUE(engine.runUntil([&] { return provider.IsAccountSelected(); }, 100));
    EXPECT_EQ(trail, (std::vector<std::string>{"spinner on, screen up", "selected, screen gone"}));
    EXPECT_EQ(provider.GetAccountType(), 6);
    EXPECT_FALSE(provider.GetLocalSaveAccountID().empty());
    eventBus.RemoveListener(GlobalEventType::LoadingSpinnerOn, spinner);
}

// The account type is 2 here so that a later type of 6 can only come from choosing the account.
// The updated stamp is the value the recovery list is ordered by.
Gatewise::IAccountProvider::GenericUserData AccountData(std::uint32_t id, std::uint32_t updated,
                                                    const std::string& name = "") {
    Gatewise::IAccountProvider::GenericUserData data;
    data.userAccount.account_id = "account-" + std::to_string(id);
    data.userAccount.account_type = 2;
    data.user.username = name;
    data.userGame.id = id;
    data.userGame.created_on = 86400 * 10;
    data.userGame.updated_on = updated;
    return data;
}

TEST_F(LoginUIControllerTest, TheRecoveryListShowsTheTwentyNewestAccountsAndTheChoiceBecomesTheGuestAccount) {
    std::vector<Gatewise::IAccountProvider::GenericUserData> accounts;
    // Stamps run from 1010 for account 1 to 1250 for account 25, so a higher id is newer until 101
    // ties with 25.
    for (std::uint32_t i = 1; i <= 25; ++i) accounts.push_back(AccountData(i, 1000 + i * 10));
    accounts.push_back(AccountData(101, 1250, "Ann"));  // the same stamp as account 25, later in the list
    provider.SetExistingAccounts(accounts);
    controller->HandleOnRecoverGuestRequested();
    LoginRecoverAccountListView* view = WaitFor(&Controller::RecoverAccountListView);
    ASSERT_NE(view, nullptr);
    std::vector<std::uint32_t> shown;
    for (const auto& panel : view->AccountPanels()) shown.push_back(panel->Account().userGameID);
    // Twenty of the 26 accounts are shown, newest first: 101, then 25 down to 7, which is 1 + 19.
    // On the tie at 1250 the account later in the list comes first. Accounts 1 to 6 are the oldest
    // and are dropped.
    std::vector<std::uint32_t> expected{101};
    for (std::uint32_t i = 25; i >= 7; --i) expected.push_back(i);
    EXPECT_EQ(shown, expected);
    // The label is cleared once there are entries to show; an empty result puts a message in it
    // instead.
    EXPECT_EQ(view->SearchingLabel->text, "");
    EXPECT_EQ(view->AccountPanels()[0]->_titleText->text, "Ann");
    EXPECT_EQ(view->AccountPanels()[1]->_titleText->text, "Guest");

    // Entry 0 is 101 and entry 1 is 25, so entry 2 is account 24. Its ids must reach the provider
    // unchanged, while its type is replaced.
    test::pressButton(engine, *view->AccountPanels()[2]->_recoverButton);
    ASSERT_TRUE(engine.runUntil([&] { return provider.IsAccountSelected(); }, 100));
    EXPECT_EQ(provider.GetLocalSaveUserGameID(), 24u);
    EXPECT_EQ(provider.GetLocalSaveAccountID(), "account-24");
    EXPECT_EQ(provider.GetAccountType(), 6);  // a guest account, whatever it was
    EXPECT_FALSE(loader->IsUILoaded(LoginRecoverAccountListView::SceneName));
}

// The provider is given no accounts, so the search ends with zero entries. Cancelling must lead
// back to the account choice and unload the list, or the player would be left without a way on.
TEST_F(LoginUIControllerTest, AnEmptyRecoveryListSaysSoAndCancelAsksForAnAccountAgain) {
    controller->HandleOnRecoverGuestRequested();
    LoginRecoverAccountListView* view = WaitFor(&Controller::RecoverAccountListView);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->AccountPanels().empty());
    EXPECT_EQ(view->SearchingLabel->text, "No games found");
    test::pressButton(engine, *view->CancelButton);
    ASSERT_NE(WaitFor(&Controller::SelectAccountTypeView), nullptr);
    EXPECT_FALSE(loader->IsUILoaded(LoginRecoverAccountListView::SceneName));
}

TEST_F(LoginUIControllerTest, ANoisyRetryComesUpOverTheAccountChoiceAndItsConfirmRunsTheCommandAgain) {
    provider.OnAccountRequired()();
    ASSERT_NE(WaitFor(&Controller::SelectAccountTypeView), nullptr);
    auto command = FailingCommand({7, 12});
    // The first answer comes during this call, so one request is counted before the button is
    // pressed.
    command->Execute();
    LoginServerErrorView* error = WaitFor(&Controller::ServerErrorView);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(server.calls, 1);
    EXPECT_TRUE(log.contains("HandleOnRequiresNoisyRetry"));
    test::pressButton(engine, *error->ConfirmButton);
    // The retry fails as well, and as the second of two allowed attempts it ends the command, so
    // the error screen does not come back. The account choice underneath has to stay loaded the
    // whole way through.
    ASSERT_TRUE(WaitGone(&Controller::ServerErrorView));
    EXPECT_EQ(server.calls, 2);
    EXPECT_TRUE(controller->SelectAccountTypeView());
    EXPECT_TRUE(loader->IsUILoaded(LoginSelectAccountTypeView::SceneName));
}

// The first code picks the title and description, except that 42 gives the offline texts from
// wherever it stands, as in {12, 42}. A code without a description, such as 9, keeps its own title
// and takes the default description. With no codes both texts are defaults and the button reads
// "Retry" where the others read "Okay".
TEST_F(LoginUIControllerTest, TheErrorScreenShowsTheCommandsKeysCodesAndUserId) {
    texts.texts["SERVER_ERROR_NAME_7"] = "Seven";
    texts.texts["SERVER_ERROR_TEXT_7"] = "Seven happened";
    texts.texts["SERVER_ERROR_NAME_9"] = "Nine";  // no description text for 9
    struct Case {
        const char* name;
        std::vector<std::int32_t> codes;
        std::uint32_t userGameID;
        const char* title;
        const char* description;
        const char* button;
        const char* codeLine;  // null: hidden
        const char* idLine;    // null: hidden
    };
    const std::vector<Case> cases{
        {"coded", {7, 12}, 452, "Seven", "Seven happened", "Okay", "Code: 7,12", "ID: 452"},
        {"offline among others", {12, 42}, 0, "Offline", "You are offline", "Okay", "Code: 12,42", nullptr},
        {"no description text", {9}, 0, "Nine", "Could not reach the garden", "Okay", "Code: 9", nullptr},
        {"no codes", {}, 0, "Connection problem", "Could not reach the garden", "Retry", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The id is set before the command runs, because the error screen shows the id saved at
        // the time. Zero hides the id line.
        provider.SetLocalSaveUserGameID(c.userGameID);
        auto command = FailingCommand(c.codes);
        command->Execute();
        LoginServerErrorView* view = WaitFor(&Controller::ServerErrorView);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view->titleLocalisedText), c.title);
        EXPECT_EQ(TextOf(view->errorMessageLocalisedText), c.description);
        EXPECT_EQ(TextOf(view->buttonLocalisedText), c.button);
        EXPECT_EQ(Shown(view->serverCodeText), c.codeLine != nullptr);
        if (c.codeLine) {
            EXPECT_EQ(TextOf(view->serverCodeText), c.codeLine);
        }
        EXPECT_EQ(Shown(view->userIDText), c.idLine != nullptr);
        if (c.idLine) {
            EXPECT_EQ(TextOf(view->userIDText), c.idLine);
        }
        // The group holding both lines is active as soon as one of them is shown, so it is off
        // only in the last case.
        EXPECT_EQ(view->additionalInfoObject->activeSelf(), c.codeLine != nullptr || c.idLine != nullptr);
        // The command is still waiting for its confirmation. It is interrupted and the screens are
        // unloaded, so the next case cannot pick up this case's view and texts.
        command->Interrupt();
        auto unload = controller->UnloadCurrentUIs();
        ASSERT_TRUE(engine.runUntil([&] { return unload.isCompleted(); }, 100));
    }
}

TEST_F(LoginUIControllerTest,
       TheNewestErrorsConfirmationReplacesTheEarlierOneAndASecondPressCarriesNoCommand) {
    auto first = FailingCommand({7});
    first->Execute();
    LoginServerErrorView* view = WaitFor(&Controller::ServerErrorView);
    ASSERT_NE(view, nullptr);
    // This also replaces the server's codes with 8, while the first command is still waiting
    // behind the open screen.
    auto second = FailingCommand({8});
    second->Execute();
    engine.tickFrames(3);
    ASSERT_EQ(controller->ServerErrorView().get(), view);  // the loaded screen, handed back
    EXPECT_EQ(view->ShownCommand(), second);
    std::vector<bool> carried;
    auto seen =
        view->OnConfirm.connect([&](LoginServerErrorView::CommandPtr c) { carried.push_back(c != nullptr); });
    // Both presses happen without a frame between them, before the screen can go. The first hands
    // over the command and the second still signals but with null, so a double press cannot run
    // the command twice.
    view->HandleOnConfirmPressed();
    view->HandleOnConfirmPressed();
    EXPECT_EQ(carried, (std::vector<bool>{true, false}));
    ASSERT_TRUE(WaitGone(&Controller::ServerErrorView));
    EXPECT_EQ(server.calls, 3);  // two first attempts and the newest error's retry only
    EXPECT_EQ(second->Attempts(), 2);
    // The first command's confirmation was dropped when the second took over the screen, so it
    // stays at its one attempt.
    EXPECT_EQ(first->Attempts(), 1);
}

// The listener records whether the error screen is loaded when the restart fires. The single false
// at the end shows two things at once: it fired exactly once, and after the unloading.
TEST_F(LoginUIControllerTest, ARestartIsFiredOnlyOnceTheErrorScreenHasGone) {
    std::vector<bool> screenUpAtRestart;
    eng::Delegate<> restart(
        [&] { screenUpAtRestart.push_back(loader->IsUILoaded(LoginServerErrorView::SceneName)); });
    eventBus.AddListener(GlobalEventType::RestartWithoutLogout, restart);
    auto command = FailingCommand({7});
    // The event is raised directly and the command is not executed, which is why the server's
    // count is still zero at the end, even after the confirm.
    loginCore.OnRestartWithoutLogoutRequired(*command);
    LoginServerErrorView* view = WaitFor(&Controller::ServerErrorView);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(log.contains("HandleOnRestartWithoutLogoutRequired"));
    // Showing the error must not restart by itself; the restart waits for the button.
    EXPECT_TRUE(screenUpAtRestart.empty());
    test::pressButton(engine, *view->ConfirmButton);
    ASSERT_TRUE(WaitGone(&Controller::ServerErrorView));
    EXPECT_EQ(screenUpAtRestart, std::vector<bool>{false});
    EXPECT_EQ(server.calls, 0);
    eventBus.RemoveListener(GlobalEventType::RestartWithoutLogout, restart);
}

// No server command stands behind a download error, so there are no codes to list, yet the user id
// line is still filled from the provider. The error counts as processed only after the confirm: 0
// with the screen up, 1 once it has gone.
TEST_F(LoginUIControllerTest, TheDownloadErrorShowsItsKeysWithoutACodeLineAndItsConfirmResolvesTheError) {
    provider.SetLocalSaveUserGameID(77);
    int resolved = 0;
    auto processed = dlc.OnDLCErrorProcessed.connect([&] { ++resolved; });
    dlc.RegisterDLCError();
    LoginServerErrorView* view = WaitFor(&Controller::ServerErrorView);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->titleLocalisedText), "Connection problem");
    EXPECT_EQ(TextOf(view->errorMessageLocalisedText), "The download failed");
    EXPECT_FALSE(Shown(view->serverCodeText));
    EXPECT_EQ(TextOf(view->userIDText), "ID: 77");
    EXPECT_EQ(resolved, 0);
    test::pressButton(engine, *view->ConfirmButton);
    ASSERT_TRUE(WaitGone(&Controller::ServerErrorView));
    EXPECT_EQ(resolved, 1);
}

TEST_F(LoginUIControllerTest, ThePrivacyScreenOpensThePolicyAndAcceptingGivesConsentOnceTheScreenIsGone) {
    Stagehold::ServerConstants constants;
    constants.PRIVACY_POLICY_LINK = "https://garden.example/privacy";
    // The address of a local is injected, so it has to be taken back before this test ends. It is
    // set before the consent request so that the link is there when the policy button is pressed.
    Stagehold::Constants::InjectServerConstantsOfGame(&constants);
    std::vector<std::string> trail;
    eng::Delegate<> spinner([&] { trail.push_back("spinner on"); });
    eventBus.AddListener(GlobalEventType::LoadingSpinnerOn, spinner);
    gdpr.GetConsent();
    LoginGDPRView* view = WaitFor(&Controller::GDPRView);
    ASSERT_NE(view, nullptr);
    // Reading the policy opens the link and leaves the screen up, since it is not an answer to the
    // consent question.
    test::pressButton(engine, *view->ReadPrivacyPolicy);
    EXPECT_EQ(engine.application().openedUrls, std::vector<std::string>{"https://garden.example/privacy"});
    EXPECT_TRUE(controller->GDPRView());
    auto given = gdpr.OnGDPRConsentNewlyGiven.connect([&] {
        trail.push_back(std::string("consent, screen ") +
                        (loader->IsUILoaded(LoginGDPRView::SceneName) ? "up" : "gone"));
    });
    test::pressButton(engine, *view->AcceptPrivacyPolicy);
    // Consent is given after the screen has unloaded, so the engine runs until the provider holds
    // it. The spinner has to come on before that, to cover the gap.
    ASSERT_TRUE(engine.runUntil([&] { return provider.GetGDPRConsent(); }, 100));
    EXPECT_EQ(trail, (std::vector<std::string>{"spinner on", "consent, screen gone"}));
    eventBus.RemoveListener(GlobalEventType::LoadingSpinnerOn, spinner);
    // Clears the pointer before constants goes out of scope, so later tests do not read a
    // destroyed object.
    Stagehold::Constants::InjectServerConstantsOfGame(nullptr);
}

TEST_F(LoginUIControllerTest, ARecommendedUpdateCanBeSkippedAndItsUpdateButtonOpensTheStoreEachTime) {
    versionChecker.OnUpdateRecommended();
    versionChecker.OnUpdateRecommended();  // shown twice: each handler still attached once
    LoginUpdateRecommendedNotificationView* view = WaitFor(&Controller::UpdateRecommendedView);
    ASSERT_NE(view, nullptr);
    // Two presses must open two addresses, one each. If the second event had attached the handler
    // again, they would open four. Opening the store neither closes the screen nor tells the
    // checker that the notice was given.
    test::pressButton(engine, *view->ConfirmButton);
    test::pressButton(engine, *view->ConfirmButton);
    EXPECT_EQ(engine.application().openedUrls.size(), 2u);
    EXPECT_TRUE(controller->UpdateRecommendedView());
    EXPECT_EQ(versionChecker.notificationsGiven, 0);
    // Skipping is what closes the screen and lets the flow go on: the count goes from 0 to 1 here.
    test::pressButton(engine, *view->SkipButton);
    ASSERT_TRUE(WaitGone(&Controller::UpdateRecommendedView));
    engine.tickFrames(2);
    EXPECT_EQ(versionChecker.notificationsGiven, 1);
    EXPECT_FALSE(loader->IsUILoaded(LoginUpdateRecommendedNotificationView::SceneName));
    // Skip once the screen is already gone still tells the checker.
    versionChecker.OnUpdateRecommended();
    view = WaitFor(&Controller::UpdateRecommendedView);
    ASSERT_NE(view, nullptr);
    // The two calls follow each other without a frame between them, and each one is reported,
    // which takes the count from 1 to 3.
    view->TriggerSkipUpdate();
    view->TriggerSkipUpdate();
    engine.tickFrames(10);
    EXPECT_EQ(versionChecker.notificationsGiven, 3);
}

TEST_F(LoginUIControllerTest, ARequiredUpdateOffersOnlyTheStoreAndStaysThroughTheCleanup) {
    versionChecker.OnUpdateRequired();
    LoginUpdateRequiredNotificationView* view = WaitFor(&Controller::UpdateRequiredView);
    ASSERT_NE(view, nullptr);
    // The search includes inactive children, so a hidden skip button placed ahead of the confirm
    // button would be found here too.
    EXPECT_EQ(view->sceneObject().getComponentInChildren<eng::Button>(true), view->ConfirmButton.get());
    test::pressButton(engine, *view->ConfirmButton);
    EXPECT_EQ(engine.application().openedUrls.size(), 1u);
    // Cleanup leaves this screen loaded, unlike the screens that are closed as the flow moves on.
    // The checker is not told that the notice was given either, so the player cannot get past a
    // required update.
    auto cleanup = controller->Cleanup();
    ASSERT_TRUE(engine.runUntil([&] { return cleanup.isCompleted(); }, 100));
    EXPECT_TRUE(loader->IsUILoaded(LoginUpdateRequiredNotificationView::SceneName));
    EXPECT_EQ(versionChecker.notificationsGiven, 0);
}

TEST_F(LoginUIControllerTest, AfterTheControllerGoesTheFlowsEventsOpenNothing) {
    controllerObject->destroy();
    // One frame runs between the destroy call and the events, so that the controller's teardown
    // has had its turn before they are raised.
    engine.tick(0.02);
    provider.OnAccountRequired()();
    dlc.RegisterDLCError();
    // Loading a screen takes frames, so a few are run before checking; otherwise a screen opened
    // by mistake could still be on its way and be missed.
    engine.tickFrames(10);
    EXPECT_FALSE(loader->IsUILoaded(LoginSelectAccountTypeView::SceneName));
    EXPECT_FALSE(loader->IsUILoaded(LoginServerErrorView::SceneName));
    EXPECT_TRUE(log.contains("LoginUIController Destroy"));
}

TEST_F(LoginUIControllerTest, TheRestartScreenShowsTheCommandsDescriptionKeyWithoutFallbackAndAsksToRestart) {
    // This test opens the restart screen itself instead of through the controller, so the view has
    // to be registered before its scene is loaded.
    Register<LoginRequireGameRestartView>();
    int dialogs = 0;
    eng::Delegate<> dialog([&] { ++dialogs; });
    eventBus.AddListener(GlobalEventType::ErrorDialogueActive, dialog);
    auto load =
        loader->LoadUISceneAsync<LoginRequireGameRestartView>(LoginRequireGameRestartView::SceneName, true);
    ASSERT_TRUE(engine.runUntil([&] { return load.isCompleted(); }, 100));
    LoginRequireGameRestartView* view = load.result().get();
    ASSERT_NE(view, nullptr);
    engine.tickFrames(2);
    view->Init(eventBus);
    EXPECT_EQ(dialogs, 1);
    // Just code 7 gets a text, which leaves 9 as a key without one.
    texts.texts["SERVER_ERROR_TEXT_7"] = "Seven happened";
    struct Case {
        std::vector<std::int32_t> codes;
        const char* key;
    };
    // The first code makes the key, so {7, 12} gives SERVER_ERROR_TEXT_7 and 12 plays no part. An
    // empty list gives the default description key.
    for (const Case& c : {Case{{7, 12}, "SERVER_ERROR_TEXT_7"}, Case{{9}, "SERVER_ERROR_TEXT_9"},
                          Case{{}, "DEFAULT_CONNECTION_ERROR_DESC"}}) {
        SCOPED_TRACE(c.key);
        auto command = FailingCommand(c.codes);
        // The codes arrive with the answer, so the command has to run before the view can read
        // them from it.
        command->Execute();
        view->ShowErrorString(*command);
        // A key without a text is shown as it is: this screen does not fall back.
        EXPECT_EQ(view->errorMessageLocalisedText->Key, c.key);
        // Ends the wait for a confirmation that this test does not give, before the next case sets
        // up its own command.
        command->Interrupt();
    }
    // Here the caller passes the key itself, and it replaces the one left by the last command.
    view->ShowMessage("RESTART_NEEDED");
    EXPECT_EQ(view->errorMessageLocalisedText->Key, "RESTART_NEEDED");
    int restarts = 0;
    auto restart = view->OnConfirmRestart.connect([&] { ++restarts; });
    test::pressButton(engine, *view->RestartButton);
    EXPECT_EQ(restarts, 1);
    eventBus.RemoveListener(GlobalEventType::ErrorDialogueActive, dialog);
}

}  // namespace
