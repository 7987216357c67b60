/*
 * Opens dialogs through the manager, presses their buttons or the blocker around them, and steps
 * engine frames to check what is shown, what closes and which callbacks run. Callbacks are mostly
 * deferred until after the close, so the tests step frames before they read a counter that a
 * lambda has captured by reference. The root, menus, texts and audio are fixture state that
 * carries over between the rounds of a loop, so a round has to leave no dialog open for the next
 * one. Server errors take another path: a panel that is activated rather than stacked, fed with
 * commands that already hold an answer.
 */
#include "platform/UI/DialogManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Sprites/Texture.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"
#include "engine/UI/VerticalLayout.h"
#include "platform-server/ReturnedData.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/AdTokenDialogView.h"
#include "platform/UI/BasicDialogView.h"
#include "platform/UI/EraseDataDialogView.h"
#include "platform/UI/Shop/MenuShopView.h"
#include "platform/UI/Shop/ShopDialog.h"
#include "tests/platform/UI/DialogManagerFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StubPlatformServer.h"

namespace {

using VerrinGamePlatform::Enumerations::ShopViewItemTypes;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::UI::AdTokenDialogView;
using VerrinGamePlatform::UI::BasicDialogView;
using VerrinGamePlatform::UI::DialogManager;
using VerrinGamePlatform::UI::EraseDataDialogView;
using VerrinGamePlatform::UI::InterfaceButton;
using VerrinGamePlatform::UI::MenuShopView;
using VerrinGamePlatform::UI::ShopDialog;
using test::AddBlocker;
using test::Button;
using test::Engine;

// A command that records its attempts and sends nothing.
class CountingCommand : public Stagehold::ServerCommands::ServerCommand {
public:
    // The base gets null for its first two arguments; the tests only need a command that can take
    // a response and be executed again.
    CountingCommand(Stagehold::IPlatformServer& server, const Quorrel::Forgewright::BuildConfiguration& build)
        : ServerCommand(nullptr, nullptr, server, build) {}
    // Compared with an earlier reading in the retry test, so its absolute value carries no meaning
    // there.
    int sent = 0;

protected:
    // The base decides when this is reached, so a retry shows up as exactly one more attempt.
    void DoExecute() override { ++sent; }
};

// ServerErrorTest derives from this class, so whatever is added here is also set up for the tests
// of the error panel.
class DialogManagerTest : public test::DialogManagerFixture {
protected:
    // Ad tokens are off in this game, and their dialog has no scene: a view stacked as the root stacks
    // one.
    AdTokenDialogView& StackedAdTokenDialog() {
        eng::SceneObject& object = engine.createObject("AdTokenDialog");
        auto& view = object.addComponent<AdTokenDialogView>();
        // BlockerOf(view) later finds this blocker, which is how the tests play a press outside
        // the dialog.
        AddBlocker(view);
        // No scene fills these fields, so they are set by hand before SetupAdTokenDialog attaches
        // the callbacks to the buttons.
        view.watchButton = Button(object, "Watch");
        view.spendButton = Button(object, "Spend");
        view.cancelButton = Button(object, "Cancel");
        // With the object on the root's stack the tests can wait for DialogCount to fall to zero,
        // as they do for dialogs opened through a scene.
        root->AddToDialogStack(object);
        return view;
    }
};

// A button is visible exactly when its action was given, while the description is visible in all
// four combinations.
TEST_F(DialogManagerTest, ABasicDialogShowsTheButtonsOfItsActionsOnly) {
    struct Case {
        bool confirm, cancel;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        // Spelling the lambda as an Action lets the other branch turn nullptr into an empty
        // Action, so a false flag means that no action is passed.
        manager.OpenBasicDialog("Hello", c.confirm ? DialogManager::Action([] {}) : nullptr,
                                c.cancel ? DialogManager::Action([] {}) : nullptr, nullptr);
        BasicDialogView* view = Basic();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->description.get()->text, "Hello");
        EXPECT_TRUE(Visible(view->description.get()));
        EXPECT_EQ(Visible(view->okayButton.get()), c.confirm) << c.confirm << c.cancel;
        EXPECT_EQ(Visible(view->cancelButton.get()), c.cancel) << c.confirm << c.cancel;
        // The bottom padding stays at 50 whether or not there is a button below the text.
        EXPECT_EQ(view->textContainer.get()->getComponent<eng::VerticalLayout>()->padding.bottom, 50.0f);
        // Without a close action a press outside closes it through the root.
        BlockerOf(*view).invoke();
        // The round has to end with an empty stack so that the next Basic() looks at the dialog of
        // its own round.
        EXPECT_TRUE(AllClosed());
    }
}

// Okay closes first and acts later: the action runs in a following frame, when the root no longer
// counts the dialog.
TEST_F(DialogManagerTest, OkayRunsItsActionOnceAfterTheDialogHasGone) {
    int runs = 0;
    // A start value that the number of open dialogs does not reach here, so the 0 expected below
    // can only have been written by the action.
    std::size_t openWhenRun = 99;
    manager.OpenBasicDialog("Sure?", [&] { ++runs, openWhenRun = root->DialogCount(); }, nullptr, nullptr);
    BasicDialogView* view = Basic();
    ASSERT_NE(view, nullptr);
    eng::Button& okay = *view->okayButton.get();
    okay.invoke();
    // The second press meets a dialog that is already closing. It must add neither a second run
    // nor a second sound, which the counts of 1 below check.
    okay.invoke();
    // The presses themselves must not call the action; it would then run while its dialog is still
    // being taken down.
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(AllClosed());
    Frame(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(openWhenRun, 0u);
    EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), "GUI/Button_Activate"), 1);
}

// While another menu scene unloads the root refuses every close: a press then is let pass, the dialog
// keeps its buttons, and the next press closes it and runs its action once.
TEST_F(DialogManagerTest, APressWhileAMenuUnloadsIsLetPassAndTheNextClosesTheDialog) {
    int runs = 0;
    manager.OpenBasicDialog("Sure?", [&] { ++runs; }, nullptr, nullptr);
    BasicDialogView* view = Basic();
    ASSERT_NE(view, nullptr);
    // Both presses below must leave the dialog's one press unspent. If a refused close used it up,
    // okay would do nothing after the lock is lifted and the dialog could not be closed.
    menus.MenuUnLoadingLockActive = true;
    view->okayButton.get()->invoke();
    BlockerOf(*view).invoke();
    // The same number of frames lets the action run once the lock is off, so a count of 0 here
    // means it was not scheduled at all.
    Frame(3);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(root->DialogCount(), 1u);
    menus.MenuUnLoadingLockActive = false;
    view->okayButton.get()->invoke();
    EXPECT_TRUE(AllClosed());
    Frame(3);
    EXPECT_EQ(runs, 1);
}

// The close action is deferred like okay's: still 0 right after the press, and 1 once the dialog
// has gone and two frames have passed.
TEST_F(DialogManagerTest, APressOutsideClosesThenRunsTheCloseActionWithoutSound) {
    int closes = 0;
    manager.OpenBasicDialog("Bye", nullptr, nullptr, [&] { ++closes; });
    BasicDialogView* view = Basic();
    ASSERT_NE(view, nullptr);
    BlockerOf(*view).invoke();
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(AllClosed());
    Frame(2);
    EXPECT_EQ(closes, 1);
    // Okay plays GUI/Button_Activate when pressed; the blocker plays nothing.
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(DialogManagerTest, TheBuyCurrencyDialogOpensTheShopAtTheCurrencysOffers) {
    struct Case {
        std::string currency;
        std::string text;
        // An empty optional means that the shop opens without offers to scroll to.
        std::optional<ShopViewItemTypes> scroll;
        // Null for the cases that pass their currency to OpenBuyCurrencyDialog; the others call a
        // shorthand and use the currency field only as a label in failure messages.
        std::function<void(DialogManager&)> open;
    };
    // HC_PLURAL reads as "gems" and leads to the HardCoin offers, SC_PLURAL as "coins" and leads
    // to HC2SC. TICKETS has no text, so its key appears behind a question mark, and it has no
    // offers to scroll to.
    const std::vector<Case> cases = {
        {"HC_PLURAL", "You need more gems", ShopViewItemTypes::HardCoin, nullptr},
        {"SC_PLURAL", "You need more coins", ShopViewItemTypes::HC2SC, nullptr},
        {"TICKETS", "You need more ?TICKETS", std::nullopt, nullptr},
        // What a purchase or hurry the player cannot afford opens.
        {"OpenBuyHCDialog()", "You need more gems", ShopViewItemTypes::HardCoin,
         [](DialogManager& m) { m.OpenBuyHCDialog(); }},
        {"OpenBuySCDialog()", "You need more coins", ShopViewItemTypes::HC2SC,
         [](DialogManager& m) { m.OpenBuySCDialog(); }},
    };
    for (const Case& c : cases) {
        if (c.open)
            c.open(manager);
        else
            manager.OpenBuyCurrencyDialog(c.currency, true);
        BasicDialogView* view = Basic();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->description.get()->text, c.text);
        EXPECT_TRUE(Visible(view->cancelButton.get()));
        // Okay leads on to the shop, so from here on the round deals with a menu and no longer
        // with a dialog.
        view->okayButton.get()->invoke();
        MenuShopView* shop = Shown<MenuShopView>("SHOP");
        ASSERT_NE(shop, nullptr) << c.currency;
        EXPECT_EQ(shop->ScrollTarget(), c.scroll) << c.currency;
        // The shop has to settle before the bottom buttons are opened, and it has to be gone
        // before the next round, or that round would find the shop of this one.
        EXPECT_TRUE(FramesUntil([this] { return Settled(); }));
        root->OpenBottomButtons();
        EXPECT_TRUE(FramesUntil([this] { return Settled() && root->NoMenuShowing(); }));
        FramesUntil([this] { return !menus.IsMenuShowing("SHOP"); }, 60);
    }
}

// A notice with an action waits while a menu shows: the caller is told, and nothing would run the action
// of a notice the menu's changes took away. Once the menu has gone the notice opens and its okay runs it.
TEST_F(DialogManagerTest, ANoticeWithAnActionIsRefusedWhileAMenuShowsAndOpensOnceItHasGone) {
    int closed = 0;
    root->OpenShopMenu(ShopViewItemTypes::Unknown);
    // The refusal depends on a menu being up, so the test waits until the shop shows and its
    // transition has settled before it asks for the notice.
    ASSERT_TRUE(FramesUntil([this] { return Settled() && menus.IsMenuShowing("SHOP"); }));
    // The return value is how the caller learns of the refusal; nothing is stacked and the action
    // is not kept for later.
    EXPECT_FALSE(manager.OpenNoticeDialogWithCallback("Mail", [&] { ++closed; }));
    EXPECT_EQ(root->DialogCount(), 0u);
    root->OpenBottomButtons();
    ASSERT_TRUE(FramesUntil([this] { return Settled() && root->NoMenuShowing(); }));
    ASSERT_TRUE(manager.OpenNoticeDialogWithCallback("Mail", [&] { ++closed; }));
    BasicDialogView* view = Basic();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->description.get()->text, "Mail");
    view->okayButton.get()->invoke();
    EXPECT_TRUE(AllClosed());
    // Both notices count into the same variable, so 1 also shows that the refused notice's action
    // was dropped and not queued.
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogManagerTest, TheRestartDialogFallsBackToItsTextAndIgnoresAPressOutside) {
    int restarts = 0;
    manager.OpenRestartDialog([&] { ++restarts; }, "");
    BasicDialogView* view = Basic();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->description.get()->text, "Please restart");
    EXPECT_FALSE(Visible(view->cancelButton.get()));
    // Okay is the one way out of this dialog: cancel is hidden, and a press outside must leave it
    // stacked. The thirty frames give an unwanted close time to show.
    BlockerOf(*view).invoke();
    Frame(30);
    EXPECT_EQ(root->DialogCount(), 1u);
    view->okayButton.get()->invoke();
    EXPECT_TRUE(AllClosed());
    Frame(2);
    EXPECT_EQ(restarts, 1);
}

TEST_F(DialogManagerTest, TextDialogsShowTheirFilledTextAndRunTheirCallbackAfterTheClose) {
    // The openers fill the placeholders. STORAGE_BUYMORE with 40 and the plural currency name
    // becomes "40 more for gems", while ABILITY_MAKE_READY with 3 uses the singular HC_STRING and
    // becomes "Ready for 3 gem".
    texts.texts.insert({{"STORAGE_BUYMORE", "{0} more for {1}"},
                        {"ABILITY_MAKE_READY", "Ready for {0} {1}"},
                        {"HC_STRING", "gem"},
                        {"STORAGE_MULTISELECT_CONFIRMATION", "{0} {1} items"},
                        {"RELEASE", "Release"}});
    struct Case {
        // Wraps openers with different leading arguments behind one signature, so a single loop
        // can check text, buttons and callback for all of them.
        std::function<void(DialogManager&, DialogManager::Action)> open;
        std::string text;
        // False for the save data reset, which is a message to acknowledge and cannot be declined.
        bool cancelShown;
    };
    const std::vector<Case> cases = {
        {[](DialogManager& m, DialogManager::Action a) { m.OpenStorageBuyExpansionDialog(40, a); }, "40 more for gems",
         true},
        {[](DialogManager& m, DialogManager::Action a) { m.OpenStorageBuyAbilityRechargeDialog(3, a); },
         "Ready for 3 gem", true},
        {[](DialogManager& m, DialogManager::Action a) { m.OpenStorageConfirmationDialog("RELEASE", 4, a); },
         "Release 4 items", true},
        {[](DialogManager& m, DialogManager::Action a) { m.OpenResetSaveDataDialog(250, a); },
         "Corvane is an ever-changing protoype, and sometimes new features require us to reset existing save data. "
         "\n\nSorry about this! Here is 250 VarEduzudi so you can get quickly back to your old level. \n\nThanks "
         "so much for playing!!",
         false},
    };
    for (const Case& c : cases) {
        // A fresh counter for each round, captured by the action and also handed to the helper,
        // which compares it around the close.
        int runs = 0;
        c.open(manager, [&] { ++runs; });
        BasicDialogView* view = Basic();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->description.get()->text, c.text);
        EXPECT_EQ(Visible(view->cancelButton.get()), c.cancelShown) << c.text;
        EXPECT_TRUE(OkayRunsOnceAfterTheClose(*view, runs)) << c.text;
    }
}

// The storage menu's confirmation and sale tell it when they have closed, whichever way, so it keeps no
// refresh that would close a later dialog.
TEST_F(DialogManagerTest, TheStorageConfirmationAndTheSaleRunTheirClosingActionOnceHoweverTheyClose) {
    using Open = std::function<void(DialogManager&, DialogManager::Action, DialogManager::Action)>;
    // Both openers take an okay action and a closing action. With one signature for the two, three
    // ways of closing over two dialogs make six rounds.
    const std::vector<std::pair<std::string, Open>> dialogs = {
        {"confirmation",
         [](DialogManager& m, DialogManager::Action okay, DialogManager::Action closed) {
             m.OpenStorageConfirmationDialog("STORAGE_STORE", 2, std::move(okay), std::move(closed));
         }},
        {"sale", [](DialogManager& m, DialogManager::Action okay, DialogManager::Action closed) {
             // The item lives only until this opener returns, while the dialog stays open after
             // that, so the sale cannot depend on this object later.
             VerrinGamePlatform::Data::EntityDataItem bee;
             bee.entityType = "bumbleBee";
             bee.speciesIdentifier = "bee01";
             m.OpenSellEntityDialog(bee, 20, "HC", true, std::move(okay), true, false, std::move(closed));
         }}};
    enum class Way { Okay, Cancel, Outside };
    for (const auto& [name, open] : dialogs)
        for (const Way way : {Way::Okay, Way::Cancel, Way::Outside}) {
            // The way appears as its number, 0 for okay, 1 for cancel and 2 for outside, so "sale
            // 2" is the sale closed by a press outside.
            SCOPED_TRACE(name + " " + std::to_string(static_cast<int>(way)));
            int okays = 0, closes = 0;
            open(manager, [&] { ++okays; }, [&] { ++closes; });
            BasicDialogView* view = Basic();
            ASSERT_NE(view, nullptr);
            eng::Button& pressed = way == Way::Okay     ? *view->okayButton.get()
                                   : way == Way::Cancel ? *view->cancelButton.get()
                                                        : BlockerOf(*view);
            pressed.invoke();
            // A repeated press on the same control must not run either action a second time.
            pressed.invoke();
            EXPECT_TRUE(AllClosed());
            Frame(3);
            // After okay both counters are 1; after cancel or a press outside okays stays 0 and
            // closes is still 1.
            EXPECT_EQ(okays, way == Way::Okay ? 1 : 0);
            EXPECT_EQ(closes, 1);
        }
}

// An opener whose scene cannot be shown logs its view id and gives up. It must not leave the root
// waiting, or no later dialog could open.
TEST_F(DialogManagerTest, AViewIdWithoutASceneIsRefusedAndTheNextDialogOpens) {
    test::LogCapture log;
    int closes = 0;
    manager.OpenAdTokenDialog([] {}, [] {}, [&] { ++closes; }, 1);
    // Gives the first attempt time to fail before the second opener is tried, so the two do not
    // overlap.
    Frame(5);
    manager.OpenPurchaseThankYouDialog("Thanks", [&] { ++closes; });
    Frame(5);
    EXPECT_EQ(root->DialogCount(), 0u);
    EXPECT_TRUE(log.contains("AD_TOKEN_DIALOG"));
    EXPECT_TRUE(log.contains("PURCHASE_THANKYOU"));
    manager.OpenNoticeDialog("Still here");
    BasicDialogView* view = Basic();
    ASSERT_NE(view, nullptr);
    // A plain notice carries no actions, so it is left by a press outside and shows neither
    // button.
    EXPECT_FALSE(Visible(view->okayButton.get()));
    EXPECT_FALSE(Visible(view->cancelButton.get()));
    // A dialog that was never shown is not treated as closed, so neither of the two close
    // callbacks has run.
    EXPECT_EQ(closes, 0);
}

TEST_F(DialogManagerTest, ATimedDialogTakesNoPressUntilItsLockHasRunOut) {
    int confirms = 0;
    manager.OpenTimedDialog("Your garden moved", [&] { ++confirms; }, nullptr, 12.0f);
    BasicDialogView* view = Basic();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Visible(view->okayButton.get()));
    // The lock sits on the root and not on the view, so it has to be cleared when it runs out;
    // otherwise later dialogs would ignore presses outside as well.
    EXPECT_TRUE(root->ignoreBlockerPresses);
    BlockerOf(*view).invoke();
    // The lock lasts 12 seconds. 11.5 stays short of it and the further 1.0 makes 12.5, which
    // leaves half a second on either side for frame steps.
    engine.tickSeconds(11.5, 1.0 / 60.0);
    EXPECT_EQ(root->DialogCount(), 1u);
    EXPECT_FALSE(Visible(view->okayButton.get()));

    engine.tickSeconds(1.0, 1.0 / 60.0);
    EXPECT_FALSE(root->ignoreBlockerPresses);
    EXPECT_TRUE(Visible(view->okayButton.get()));
    view->okayButton.get()->invoke();
    EXPECT_TRUE(AllClosed());
    Frame(2);
    EXPECT_EQ(confirms, 1);
}

// Adds the server and build configuration that a command needs, and a way to make commands that
// have already been answered.
class ServerErrorTest : public DialogManagerTest {
protected:
    // The answer reports success with status 200 and carries the failure in its error list alone,
    // so the panel's text has to come from the codes and not from the status.
    std::shared_ptr<CountingCommand> Failed(std::vector<std::int32_t> errors) {
        auto command = std::make_shared<CountingCommand>(server, build);
        auto answer = std::make_shared<Stagehold::ReturnedData>();
        answer->StatusCode = 200;
        answer->IsSuccessStatusCode = true;
        answer->errors = std::move(errors);
        // The answer is delivered before the command is returned, because DisplayServerError picks
        // its text from what the command already holds.
        command->HandleServerResponse(answer);
        return command;
    }
    // The panel is one object used again for each error and is not on the dialog stack, so the
    // tests watch its activeSelf and not DialogCount.
    BasicDialogView& Panel() { return *errorPanel->getComponent<BasicDialogView>(); }

    test::StubPlatformServer server;
    Quorrel::Forgewright::BuildConfiguration build;
};

TEST_F(ServerErrorTest, ThePanelShowsTheTextOfTheErrorsKey) {
    struct Case {
        std::vector<std::int32_t> errors;
        std::string key;
    };
    // An empty list gives the default key, {13, 5} the numbered key of its first code, and {7, 42}
    // a key with a name of its own in place of a number.
    const std::vector<Case> cases = {
        {{}, "DEFAULT_CONNECTION_ERROR_DESC"},
        {{7, 42}, "OFFLINE_LOGIN_NOT_ALLOWED_DESC"},
        {{13, 5}, "SERVER_ERROR_TEXT_13"},
    };
    for (const Case& c : cases) {
        // The text is stored under the expected key, so looking up another key would not produce
        // this text.
        texts.texts[c.key] = "text of " + c.key;
        // The pointer returned by Failed is a temporary that ends with this statement, so the
        // panel needs its own hold on the command to retry it later.
        manager.DisplayServerError(*Failed(c.errors));
        ASSERT_TRUE(FramesUntil([this] { return errorPanel->activeSelf(); }));
        EXPECT_EQ(Panel().description.get()->text, "<style=\"Normal\">text of " + c.key);
        EXPECT_FALSE(Visible(Panel().cancelButton.get()));
        // Okay hides the panel at once but the retry comes a frame later, so the frames below let
        // it run before the next case shows the panel again.
        Panel().okayButton.get()->invoke();
        EXPECT_FALSE(errorPanel->activeSelf());
        Frame(2);
    }
}

// The panel is laid out as an error panel: the text in its place at its size, the error art from the
// dialog's atlas, the backing sliced, the icon white at its size and the text padded.
TEST_F(ServerErrorTest, ThePanelIsLaidOutWithTheErrorArtAndSpacing) {
    // Only the sprite names matter to the checks, so both sprites can share one rectangle of the
    // texture.
    auto texture = std::make_shared<eng::Texture>("system", 64, 64);
    std::vector<eng::SpriteDefinition> sprites(2);
    sprites[0].name = "dialog_error_sliced";
    sprites[1].name = "icon_error";
    for (eng::SpriteDefinition& sprite : sprites) sprite.rect = {0, 0, 16, 16};
    Panel().SystemDialogSpriteAtlas = std::make_shared<eng::SpriteAtlas>("SystemDialog", texture, sprites);
    // Red and half transparent to start with, so the white expected below can only come from the
    // panel's own layout.
    Panel().icon.get()->color = eng::Color{1, 0, 0, 0.5f};

    manager.DisplayServerError(*Failed({}));
    ASSERT_TRUE(FramesUntil([this] { return errorPanel->activeSelf(); }));
    const BasicDialogView& view = Panel();
    eng::SceneObject& text = view.description.get()->sceneObject();
    EXPECT_EQ(text.getComponent<eng::UiRect>()->sizeDelta(), (eng::Vector2{550.0f, 340.0f}));
    EXPECT_EQ(text.transform().localPosition(), (eng::Vector3{527.0f, -170.0f, 0.0f}));
    const eng::Image& backing = *view.background.get();
    EXPECT_TRUE(backing.sceneObject().activeSelf());
    ASSERT_NE(backing.sprite, nullptr);
    EXPECT_EQ(backing.sprite->name(), "dialog_error_sliced");
    EXPECT_EQ(backing.type, eng::Image::Type::Sliced);
    const eng::Image& icon = *view.icon.get();
    ASSERT_NE(icon.sprite, nullptr);
    EXPECT_EQ(icon.sprite->name(), "icon_error");
    EXPECT_EQ(icon.color, (eng::Color{1, 1, 1, 1}));
    EXPECT_EQ(icon.sceneObject().getComponent<eng::UiRect>()->sizeDelta(), (eng::Vector2{160.0f, 160.0f}));
    const eng::VerticalLayout* layout = view.textContainer.get()->getComponent<eng::VerticalLayout>();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->padding, (eng::RectOffset{10.0f, 70.0f, 70.0f, 50.0f}));
}

TEST_F(ServerErrorTest, AnUnknownCodeShowsItsKeyLoggedAndKeepsTheCommandForItsRetry) {
    test::LogCapture log;
    std::shared_ptr<CountingCommand> command = Failed({9999});
    // The command has already been through a response, so its count is taken as a baseline instead
    // of being assumed to be 0.
    const int before = command->sent;
    manager.DisplayServerError(*command);
    // Watches the command without owning it; if the panel did not hold it, the pointer would
    // expire as soon as the test lets go.
    std::weak_ptr<CountingCommand> watched = command;
    command.reset();  // the panel alone keeps it
    ASSERT_TRUE(FramesUntil([this] { return errorPanel->activeSelf(); }));
    EXPECT_EQ(Panel().description.get()->text, "<style=\"Normal\">?SERVER_ERROR_TEXT_9999");
    EXPECT_TRUE(log.contains("SERVER_ERROR_TEXT_9999"));
    ASSERT_FALSE(watched.expired());

    Panel().okayButton.get()->invoke();
    EXPECT_EQ(watched.lock()->sent, before);  // not in the frame of the close
    Frame();
    // The command must outlive the closing of its panel until the retry has been made, or there
    // would be nothing left to send.
    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(watched.lock()->sent, before + 1);
}

// The first okay arms the dialog and starts a count, presses during the count do nothing more, and
// an okay after the count confirms and closes.
TEST_F(DialogManagerTest, TheEraseDialogNeedsTwoPressesAroundItsCount) {
    test::LogCapture log;
    manager.OpenEraseDataDialog();
    auto* view = Shown<EraseDataDialogView>("ERASE_DATA");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->desc.get()->text, "?ERASE_DATA_WARNING");
    eng::Button& okay = Engine(view->okayButton);
    okay.invoke();
    EXPECT_NE(view->desc.get()->text.find("?NOCTERRA"), std::string::npos);
    engine.tickSeconds(2.0, 1.0 / 60.0);
    okay.invoke();  // while counting: only the sound
    Frame(10);
    EXPECT_EQ(root->DialogCount(), 1u);
    // Together with the 2.0 seconds above this makes at least 5.5, past the count that starts at
    // five, so the next press confirms.
    engine.tickSeconds(3.5, 1.0 / 60.0);
    okay.invoke();
    EXPECT_TRUE(FramesUntil([this] { return root->DialogCount() == 0; }));
    Frame(2);
    // This line marks the point that a confirmed erase reaches, so finding it shows that the
    // second press got through.
    EXPECT_TRUE(log.contains("the data is not erased"));
    // One sound for each of the three presses, including the one during the count that has no
    // other effect.
    EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), "GUI/Button_Activate"), 3);
}

TEST_F(DialogManagerTest, ADoublePressOnTheArmedEraseDialogErasesOnce) {
    test::LogCapture log;
    manager.OpenEraseDataDialog();
    auto* view = Shown<EraseDataDialogView>("ERASE_DATA");
    ASSERT_NE(view, nullptr);
    eng::Button& okay = Engine(view->okayButton);
    okay.invoke();
    engine.tickSeconds(6.0, 1.0 / 60.0);
    okay.invoke();
    // No frame passes between the two presses, so the dialog itself has to refuse the second;
    // waiting for it to leave the stack would be too late.
    okay.invoke();
    EXPECT_TRUE(FramesUntil([this] { return root->DialogCount() == 0; }));
    Frame(2);
    // The lines are counted because a plain search of the log could not tell one erase from two.
    const std::vector<std::string> warnings = log.lines(eng::LogType::Warning);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& line) { return line.find("the data is not erased") != std::string::npos; }),
              1);
}

TEST_F(DialogManagerTest, TheExchangeRoundsHardCurrencyUp) {
    // 0.001 of 500 is 0.5, which rounds up to 1, so a slider that has moved at all costs
    // something. Exactly 0 stays 0, and the full slider gives the whole 500.
    EXPECT_EQ(DialogManager::HCForSliderValue(0.001f, 500), 1);
    EXPECT_EQ(DialogManager::HCForSliderValue(0.0f, 500), 0);
    EXPECT_EQ(DialogManager::HCForSliderValue(1.0f, 500), 500);

    int gotHC = -1, gotSC = -1;
    manager.OpenHC2SCDialog([&](int hc, int sc) { gotHC = hc, gotSC = sc; }, 20, 500);
    auto* view = Shown<ShopDialog>("SHOP_DIALOG");
    ASSERT_NE(view, nullptr);
    VerrinGamePlatform::UI::HC2SCDialog& panel = *view->HC2SC.get();
    // The slider starts with nothing to exchange, so buying is off until the amount becomes at
    // least 1.
    EXPECT_FALSE(panel.BuyButton.get()->interactable);
    // The labels follow the rounded amount and not the slider: 0.5 counts as 1, and at 20 for each
    // one the other label reads 20.
    panel.ExchangeSlide.get()->setValue(0.001f);
    EXPECT_EQ(panel.HCLabel.get()->text, "1");
    EXPECT_EQ(panel.SCLabel.get()->text, "20");
    EXPECT_TRUE(panel.BuyButton.get()->interactable);
    // Moving back to 0 has to switch buying off again, so the button follows the slider in both
    // directions.
    panel.ExchangeSlide.get()->setValue(0.0f);
    EXPECT_FALSE(panel.BuyButton.get()->interactable);
}

// 2.5 becomes 2 and 3.5 becomes 4, since a half goes to the even neighbour; rounding halves up
// would turn 2.5 into 3. The function is static, so no fixture is needed.
TEST(DialogManagerQuantityTest, TheFlowerSliderRoundsHalvesToEven) {
    struct Case {
        float value;
        int quantity;
    };
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{1.4f, 1}, Case{4.6f, 5}})
        EXPECT_EQ(DialogManager::QuantityForSliderValue(c.value), c.quantity) << c.value;
}

TEST_F(DialogManagerTest, AHiddenHurryClosesNothingOnceTheAdTokenDialogHasClosed) {
    AdTokenDialogView& view = StackedAdTokenDialog();
    int closes = 0;
    // A null spend action hides the spend button, which the next line checks.
    manager.SetupAdTokenDialog(view.sceneObject(), [] {}, nullptr, [&] { ++closes; }, 1);
    EXPECT_FALSE(view.spendButton.get()->sceneObject().activeSelf());

    BlockerOf(view).invoke();
    EXPECT_TRUE(FramesUntil([this] { return root->DialogCount() == 0; }));
    Frame(2);
    EXPECT_EQ(closes, 1);

    manager.OpenBasicDialog("Later", nullptr, nullptr, nullptr);
    ASSERT_NE(Basic(), nullptr);
    // The post is reached through a shared instance that outlives the dialog. If the dialog's
    // listener were still registered, this message would close the unrelated dialog opened above.
    MessagePost<>::Instance().Broadcast(MessageIDs::HurryButtonHidden);
    Frame(30);
    EXPECT_EQ(root->DialogCount(), 1u);
}

// The first press decides. After watch, the second watch, spend, cancel and the press outside are
// all ignored, and the dialog closes without running its close action.
TEST_F(DialogManagerTest, TheAdTokenDialogTakesOnePressAmongItsButtonsAndThePressOutside) {
    AdTokenDialogView& view = StackedAdTokenDialog();
    int watches = 0, spends = 0, closes = 0;
    manager.SetupAdTokenDialog(view.sceneObject(), [&] { ++watches; }, [&] { ++spends; }, [&] { ++closes; }, 1);
    Engine(view.watchButton).invoke();
    Engine(view.watchButton).invoke();
    Engine(view.spendButton).invoke();
    Engine(view.cancelButton).invoke();
    BlockerOf(view).invoke();
    EXPECT_TRUE(FramesUntil([this] { return root->DialogCount() == 0; }));
    Frame(2);
    EXPECT_EQ(watches, 1);
    EXPECT_EQ(spends, 0);
    EXPECT_EQ(closes, 0);
}

// The counterpart of the test where the dialog has already closed: while it is still stacked, the
// same message does close it.
TEST_F(DialogManagerTest, AHiddenHurryClosesTheTopmostDialogWhileTheAdTokenDialogIsUp) {
    AdTokenDialogView& view = StackedAdTokenDialog();
    manager.SetupAdTokenDialog(view.sceneObject(), [] {}, nullptr, [] {}, 1);
    MessagePost<>::Instance().Broadcast(MessageIDs::HurryButtonHidden);
    EXPECT_TRUE(FramesUntil([this] { return root->DialogCount() == 0; }));
}

}  // namespace
