/*
 * Drives the dialog manager through its opening calls and presses the buttons of the views that
 * appear, checking the texts filled in and when the caller's action runs. Most tests share one
 * path: open a dialog, wait frames until its view is up, press more than once, check that nothing
 * has run yet, wait for the dialog stack to empty, then check for exactly one run. Dialogs that
 * stay open after a press are checked over a stretch of frames instead. Actions capture locals of
 * the test by reference, so each dialog has to close before those locals go. The last small
 * fixture calls view methods directly, with an engine but no manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Core/Privacy/PrivacyStartupState.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/EventBus.h"
#include "engine/UI/TextInput.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/MissionDetail.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/MiscManager.h"
#include "platform/UI/BasicMilestoneView.h"
#include "tests/platform/UI/DialogManagerFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeDatabaseTable.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReferenceTables.h"

namespace {

using Quorrel::Groundwell::Core::Events::GlobalEventType;
using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::Data::MissionDetail;
using VerrinGamePlatform::Managers::ShopViewItemDetail;
using VerrinGamePlatform::UI::BasicDialogView;
using VerrinGamePlatform::UI::BasicMilestoneView;
using VerrinGamePlatform::UI::BasicPromptView;
using VerrinGamePlatform::UI::DialogManager;
using VerrinGamePlatform::UI::HC2SCDialog;
using VerrinGamePlatform::UI::ManagePrivacyDialogView;
using VerrinGamePlatform::UI::ShopDialog;
using VerrinGamePlatform::UI::SwitchMissionDialogView;
using test::Engine;

// Only the dollar price is set. The shared pointer stays with the test, which later compares
// addresses to tell which offer was hired.
std::shared_ptr<ShopViewItemDetail> PricedAt(float usd) {
    auto detail = std::make_shared<ShopViewItemDetail>();
    detail->RealUSD = usd;
    return detail;
}

// The manager with the game database (three species), an event bus and analytics.
class DialogCatalogueTest : public test::DialogManagerFixture {
protected:
    // The base constructor has already registered the scenes and initialised the manager without a
    // database, bus or analytics. This body runs afterwards and initialises it a second time with
    // all three.
    DialogCatalogueTest() {
        // The cast holds because the factory given to `tables` makes a FakeDatabaseTable for
        // whatever row type it is asked for. A factory returning another table type would break
        // it.
        auto& species = static_cast<test::FakeDatabaseTable<VerrinGamePlatform::Data::SpeciesItem>&>(
            *tables.get<VerrinGamePlatform::Data::SpeciesItem>());
        // The spelling matters to the creature sale test: "moth" in lower case, "Moth" in upper
        // case and a name without either word each give a different sale text.
        for (const auto& [id, name] : std::vector<std::pair<std::string, std::string>>{
                 {"101", "Luna moth"}, {"102", "Atlas Moth"}, {"103", "Blue Morpho"}}) {
            auto item = std::make_shared<VerrinGamePlatform::Data::SpeciesItem>();
            item->id = id;
            item->name = name;
            species.items.push_back(item);
        }
        // The rows are in place before the tables are initialised, and the reference is started
        // before the manager receives it.
        test::ReferenceTables::Services services;
        services.miscManager = &misc;
        services.localisationProvider = &texts;
        tables.init(reference, services);
        reference.ManualStart();
        manager.Init(nullptr, root, &texts, nullptr, &reference, &bus, nullptr, &audio, nullptr, &analytics);
    }

    // Shown returns as soon as the menu is up, so this also waits until the root has stacked the
    // dialog. It gives null if either wait runs out, hence the ASSERT_NE after each call.
    BasicPromptView* Prompt() {
        auto* prompt = Shown<BasicPromptView>("BASIC_PROMPT");
        return prompt != nullptr && FramesUntil([this] { return root->DialogCount() > 0; }) ? prompt : nullptr;
    }
    // Once the stack is empty, two more frames pass so that an action due after the close has had
    // its turn. The comma then yields true; if the wait fails, the frames are skipped and the
    // result is false.
    bool Closed() {
        return FramesUntil([this] { return root->DialogCount() == 0; }) && (Frame(2), true);
    }
    // How often the event bus fires the event from now on.
    std::shared_ptr<int> Count(GlobalEventType event) {
        // The listener holds its own share of the counter, so the number stays valid for as long
        // as the bus keeps the listener, even if the caller drops its pointer.
        auto count = std::make_shared<int>(0);
        bus.AddListener(event, eng::Delegate<>([count] { ++*count; }));
        return count;
    }

    // The templated lambda receives the row type as T and ignores the table's name. The
    // constructor's cast of the species table depends on this choice.
    test::ReferenceTables tables{[]<class T>(const char*) { return std::make_unique<test::FakeDatabaseTable<T>>(); }};
    VerrinGamePlatform::Managers::MiscManager misc;
    VerrinGamePlatform::Data::Reference reference;
    Quorrel::Groundwell::Core::Events::EventBus bus;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
};

// The three cases give the prompt both actions, only the first and only the second. A null action
// has to hide its button.
TEST_F(DialogCatalogueTest, APromptShowsTheButtonsOfItsActionsAndEachClosesItBeforeItsActionRunsOnce) {
    struct Case {
        bool first, second;
        std::string text1;
    };
    for (const Case& c : {Case{true, true, "Later"}, Case{true, false, ""}, Case{false, true, "Later"}}) {
        int runs1 = 0, runs2 = 0;
        // No stack here gets near 99, so the later check for 0 also fails if the second action has
        // not run at all.
        std::size_t openWhenRun = 99;
        manager.OpenBasicPrompt("Try this?", c.text1, "Go", c.first ? DialogManager::Action([&] { ++runs1; }) : nullptr,
                                c.second ? DialogManager::Action([&] { ++runs2, openWhenRun = root->DialogCount(); }) : nullptr);
        BasicPromptView* prompt = Prompt();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->description.get()->text, "Try this?");
        EXPECT_EQ(prompt->buttonText1.get()->text, c.text1);  // an empty text leaves the scene's
        EXPECT_EQ(prompt->buttonText2.get()->text, "Go");
        // The fixture builds the container at (0, -900), so a position of (0, 0) shows that
        // opening the prompt has moved it into place.
        EXPECT_EQ(prompt->rootContainer.get()->getComponent<eng::UiRect>()->anchoredPosition(), eng::Vector2(0, 0));
        EXPECT_EQ(Visible(prompt->button1.get()), c.first);
        EXPECT_EQ(Visible(prompt->button2.get()), c.second);
        // The second button is pressed whenever it has an action, and the first otherwise. The
        // other one is invoked as well, even when hidden, so three presses in all must lead to a
        // single run.
        eng::Button& pressed = c.second ? *prompt->button2.get() : *prompt->button1.get();
        eng::Button& other = c.second ? *prompt->button1.get() : *prompt->button2.get();
        pressed.invoke();
        pressed.invoke();
        other.invoke();
        // Still zero here, because the close has only begun and no frame has passed since the
        // presses.
        EXPECT_EQ(runs1 + runs2, 0);
        ASSERT_TRUE(Closed());
        EXPECT_EQ(runs1 + runs2, 1);
        // Only the second action records the stack size, so there is nothing to compare when the
        // first button was pressed.
        if (c.second) {
            EXPECT_EQ(openWhenRun, 0u);
        }
    }
}

TEST_F(DialogCatalogueTest, TheReviewPromptFillsItsVariationWhenTheSceneHasOne) {
    texts.texts.insert({{"REVIEW_TITLE", "Enjoying it?"}, {"REVIEW_YES", "Yes"}, {"REVIEW_NO", "No"}, {"REVIEW_DESC", "Rate us"}});
    for (const bool variation : {false, true}) {
        // The scene's builder reads this flag while it builds the prompt, so it has to be set
        // before the prompt is opened.
        promptHasReviewVariation = variation;
        int reviews = 0;
        manager.OpenReviewPrompt([&] { ++reviews; });
        BasicPromptView* base = Prompt();
        ASSERT_NE(base, nullptr);
        // With a variation the texts and buttons to look at are those of the nested prompt;
        // without one they are the base prompt's own.
        BasicPromptView& filled = variation ? *base->promptVariations.front().get() : *base;
        // OnScreen takes the parents into account, so it also notices a title that is hidden
        // through its container while the title object itself is still active.
        EXPECT_EQ(OnScreen(base->title.get()), !variation);
        EXPECT_TRUE(OnScreen(filled.title.get()));
        EXPECT_EQ(filled.title.get()->text, "Enjoying it?");
        EXPECT_EQ(filled.description.get()->text, "Rate us");
        EXPECT_EQ(filled.buttonText1.get()->text, "No");
        EXPECT_EQ(filled.buttonText2.get()->text, "Yes");

        filled.button1.get()->invoke();  // no: closes only
        ASSERT_TRUE(Closed());
        EXPECT_EQ(reviews, 0);

        // The refusal has closed the first prompt, so a second one is opened for the yes button
        // and its view is looked up afresh instead of reusing `base`.
        manager.OpenReviewPrompt([&] { ++reviews; });
        BasicPromptView* again = Prompt();
        ASSERT_NE(again, nullptr);
        eng::Button& yes = variation ? *again->promptVariations.front().get()->button2.get() : *again->button2.get();
        yes.invoke();
        yes.invoke();
        ASSERT_TRUE(Closed());
        EXPECT_EQ(reviews, 1) << variation;
    }
}

// The flag decides when the address is handed over: with false after the dialog has closed, with
// true at the press itself while the dialog stays open. Two presses hand it over once in both
// modes.
TEST_F(DialogCatalogueTest, TheEmailPromptShowsOnlyItsFieldAndHandsOverTheTypedText) {
    texts.texts["ENTER_EMAIL"] = "Your e-mail";
    for (const bool ignoreClose : {false, true}) {
        std::vector<std::string> given;
        manager.OpenEmailPromptDialog([&](const std::string& email) { given.push_back(email); }, ignoreClose);
        BasicDialogView* view = Basic();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(Visible(view->inputField.get()));
        EXPECT_FALSE(Visible(view->icon.get()));
        EXPECT_FALSE(Visible(view->description.get()));
        EXPECT_EQ(view->inputPlaceholder.get()->text, "Your e-mail");
        view->inputField.get()->setText("kit@example.org");
        view->okayButton.get()->invoke();
        view->okayButton.get()->invoke();
        if (ignoreClose) {
            // At once, and the dialog stays.
            EXPECT_EQ(given, std::vector<std::string>{"kit@example.org"});
            // Thirty frames leave time for a closing dialog to disappear, so a count of 1
            // afterwards means that okay did not start a close.
            Frame(30);
            EXPECT_EQ(root->DialogCount(), 1u);
            // Okay leaves this dialog open, so a press outside is what takes it down and empties
            // the stack.
            BlockerOf(*view).invoke();
            ASSERT_TRUE(AllClosed());
        } else {
            EXPECT_TRUE(given.empty());
            ASSERT_TRUE(AllClosed());
            // AllClosed adds no frames of its own, so two are passed here before the handed-over
            // text is checked.
            Frame(2);
            EXPECT_EQ(given, std::vector<std::string>{"kit@example.org"});
        }
    }
}

TEST_F(DialogCatalogueTest, TheCreatureSaleNamesTheCreatureAndSellsOnceAfterTheClose) {
    // The template takes the creature, the price and the currency in that order: "Morpho", 40 and
    // "coins" give "Sell Morpho for 40 coins?". The currency arrives as a text key, not as the
    // finished word.
    texts.texts.insert({{"STORAGE_SELL_FOR", "Sell {0} for {1} {2}?"},
                        {"SC_PLURAL", "coins"},
                        {"UNKNOWN_SPECIES", "???"},
                        {"103", "Morpho"},
                        {"SPECIAL_7", "Glowbug"}});
    struct Case {
        std::string species;
        bool discovered, special, fromID;
        std::string text;
    };
    // The two spaces in "Luna  for" are intended: "Luna moth" loses its word but keeps the space
    // before it, while "Atlas Moth" loses the space too. Names without the word come through
    // whole.
    const std::vector<Case> cases = {
        {"SPECIAL_7", false, true, false, "Sell Glowbug for 40 coins?"},
        {"101", false, false, false, "Sell ??? for 40 coins?"},
        {"103", true, false, true, "Sell Morpho for 40 coins?"},
        {"101", true, false, false, "Sell Luna  for 40 coins?"},
        {"102", true, false, false, "Sell Atlas for 40 coins?"},
        {"103", true, false, false, "Sell Blue Morpho for 40 coins?"},
    };
    for (const Case& c : cases) {
        EntityDataItem creature;
        creature.speciesIdentifier = c.species;
        int sales = 0;
        manager.OpenSellEntityDialog(creature, 40, "SC_PLURAL", c.discovered, [&] { ++sales; }, c.special, c.fromID);
        BasicDialogView* view = Basic();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->description.get()->text, c.text);
        EXPECT_TRUE(OkayRunsOnceAfterTheClose(*view, sales)) << c.text;
    }
}

// Without its scene the milestone is refused, and its set-up is shown here on a view
// stacked as the root stacks one.
TEST_F(DialogCatalogueTest, TheMilestoneIsRefusedWithoutASceneAndItsSetUpFillsTheView) {
    // The capture starts before the call, so that the refusal's message is recorded.
    test::LogCapture log;
    manager.OpenBasicMilestone("Well done", "A new species", "101", "Luna moth");
    // A few frames pass so that a dialog opened late would still be counted.
    Frame(5);
    EXPECT_EQ(root->DialogCount(), 0u);
    EXPECT_TRUE(log.contains("BASIC_MILESTONE"));

    eng::SceneObject& object = engine.createObject("Milestone");
    auto& view = object.addComponent<BasicMilestoneView>();
    // BlockerOf dereferences the blocker without a check, so the hand-built view needs one before
    // the press at the end of the test.
    test::AddBlocker(view);
    view.title = test::Label(object, "Title");
    view.description = test::Label(object, "Description");
    view.itemLabel = test::Label(object, "Item");
    view.itemImage = object.createChild("Image").addComponent<eng::Image>();
    // The view has to be on the stack before its blocker is pressed, because the test ends by
    // waiting for the stack to become empty again.
    root->AddToDialogStack(object);
    manager.SetupBasicMilestone(object, "Well done", "A new species", "101", "Luna moth");
    EXPECT_EQ(view.title.get()->text, "Well done");
    EXPECT_EQ(view.description.get()->text, "A new species");
    EXPECT_EQ(view.itemLabel.get()->text, "Luna moth");
    // The three texts are filled in even though the picture for 101 is not; the log line is the
    // sign of that.
    EXPECT_TRUE(log.contains("the picture of 101 is not shown"));
    BlockerOf(view).invoke();
    EXPECT_TRUE(FramesUntil([this] { return root->DialogCount() == 0; }));
}

TEST_F(DialogCatalogueTest, ThePrivacyChoiceAllowsOnlyPastTheAgeGateAndAnnouncesOnceAfterTheClose) {
    texts.texts.insert({{"CCPA_TITLE", "Privacy"}, {"CCPA_BODY", "Share?"}, {"CCPA_ALLOW", "Allow"}, {"CCPA_DENY", "Deny"}});
    // Both counters are attached before the first dialog opens and keep running across the three
    // cases.
    const std::shared_ptr<int> given = Count(GlobalEventType::DataSharingConsentGiven);
    const std::shared_ptr<int> revoked = Count(GlobalEventType::DataSharingConsentRevoked);
    using Gatewise::Managers::PrivacyStartupState;
    struct Case {
        bool ageGate, personalised, allowable;
    };
    // Allowing needs both a completed age gate and an age that permits it. The first two cases
    // lack one condition each, and only the third unlocks the allow button.
    for (const Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        // The state is set through static calls and is not part of the fixture, so each case sets
        // both values instead of relying on what the case before left behind.
        PrivacyStartupState::SetHasCompletedAgeGate(c.ageGate);
        PrivacyStartupState::SetAgeAllowsPersonalizedSystems(c.personalised);
        manager.OpenManagePrivacyDialog();
        auto* view = Shown<ManagePrivacyDialogView>("MANAGE_PRIVACY");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->title.get()->text, "Privacy");
        EXPECT_EQ(view->desc.get()->text, "Share?");
        EXPECT_EQ(view->allowButton.get()->internalLabel.get()->text, "Allow");
        EXPECT_EQ(view->optOutButton.get()->internalLabel.get()->text, "Deny");
        EXPECT_EQ(Engine(view->allowButton).interactable, c.allowable);
        // While allow is locked, opt out is the button pressed, and the locked one is invoked
        // after it. Either way only the first press may count.
        eng::Button& pressed = c.allowable ? Engine(view->allowButton) : Engine(view->optOutButton);
        eng::Button& other = c.allowable ? Engine(view->optOutButton) : Engine(view->allowButton);
        // The counters are not reset between cases, so each case compares with the sum at its own
        // start: 0, then 1, then 2.
        const int before = *given + *revoked;
        pressed.invoke();
        pressed.invoke();
        other.invoke();
        EXPECT_EQ(*given + *revoked, before);
        ASSERT_TRUE(Closed());
        EXPECT_EQ(*given + *revoked, before + 1);
    }
    // The first two cases can only opt out, which makes two revocations; the third allows, which
    // makes the single consent.
    EXPECT_EQ(*given, 1);
    EXPECT_EQ(*revoked, 2);
}

TEST_F(DialogCatalogueTest, TheMissionSwitchShowsTheMissionAndItsPriceAndSwitchesOnce) {
    texts.texts.insert({{"MISSION_SET_AS", "Switch for {0} {1}"}, {"HC_STRING", "gems"}, {"HC_1_STRING", "gem"},
                        {"MISSION_TIME", "Time"}, {"MISSION_DIFFICULTY", "Difficulty"}, {"MISSION_REWARD", "Reward"},
                        {"TROPHY", "A trophy"}});
    // `struck` covers cost and time together, because the cases change both or neither. In the
    // second case 5 becomes 3 and 7200 seconds become 3600, so both lines carry the old value
    // struck through.
    struct Case {
        int originalDuration, realDuration, originalCost, realCost;
        bool struck;
        std::string desc;
        int level;
        std::vector<bool> stars;
    };
    // A real cost equal to the original is the plain number; a cost of 1 takes the singular.
    const std::vector<Case> cases = {
        {3600, 3600, 1, 1, false, "Switch for 1 gem", 2, {true, true, false, false, false}},
        {7200, 3600, 5, 3, true, "Switch for <s> 5 </s> 3 gems", 3, {true, true, true, false, false}},
        {3600, 3600, 4, 4, false, "Switch for 4 gems", 5, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        MissionDetail mission;
        mission.Title = "Into the woods";
        mission.Reward = "TROPHY";
        mission.Level = c.level;
        mission.OriginalDuration = c.originalDuration;
        mission.RealDuration = c.realDuration;
        mission.OriginalCost = c.originalCost;
        mission.RealCost = c.realCost;
        int switches = 0;
        manager.OpenSwitchMissionDialog(mission, [&] { ++switches; });
        auto* view = Shown<SwitchMissionDialogView>("SWITCH_MISSION");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->title.get()->text, "Into the woods");
        EXPECT_EQ(view->desc.get()->text, c.desc);
        // The expected times come from the same formatter the fixture hands to the manager, so the
        // test checks which duration goes where and not how a duration is worded.
        const std::string actual = texts.TimeSpanToLocalisedShortString(eng::TimeSpan::FromSeconds(c.realDuration), true);
        const std::string before = texts.TimeSpanToLocalisedShortString(eng::TimeSpan::FromSeconds(c.originalDuration), true);
        EXPECT_EQ(view->timeDesc.get()->text, c.struck ? "<s> " + before + " </s> " + actual : actual);
        EXPECT_EQ(view->timeTitle.get()->text, "Time");
        EXPECT_EQ(view->difficultyTitle.get()->text, "Difficulty");
        EXPECT_EQ(view->rewardTitle.get()->text, "Reward");
        EXPECT_EQ(view->rewardDesc.get()->text, "A trophy");
        // A level lights that many stars from the left: level 2 of five gives on, on, off, off,
        // off.
        std::vector<bool> stars;
        for (const auto& star : view->stars) stars.push_back(Visible(star.get()));
        EXPECT_EQ(stars, c.stars);

        Engine(view->cancelButton).invoke();  // closes, and switches nothing
        ASSERT_TRUE(Closed());
        EXPECT_EQ(switches, 0);
        EXPECT_EQ(ButtonSounds(), 0);

        // Cancel has closed the first dialog, so the same mission is opened again to test okay,
        // with `switches` still at 0.
        manager.OpenSwitchMissionDialog(mission, [&] { ++switches; });
        view = Shown<SwitchMissionDialogView>("SWITCH_MISSION");
        ASSERT_NE(view, nullptr);
        Engine(view->okayButton).invoke();
        Engine(view->okayButton).invoke();
        EXPECT_EQ(switches, 0);
        ASSERT_TRUE(Closed());
        EXPECT_EQ(switches, 1);
        // ButtonSounds counts whatever has been recorded since the last clear, so the list is
        // emptied before the next case expects no sound after cancel.
        audio.played.clear();
    }
}

TEST_F(DialogCatalogueTest, AGlowbugHireRunsOnceForTheFirstOfferPressedAndTheDialogStays) {
    test::LogCapture log;
    auto cheap = PricedAt(4.99f);
    auto dear = PricedAt(9.99f);
    auto extra = PricedAt(19.99f);
    // Addresses are collected instead of prices, which shows that the callback receives the very
    // offer object passed in.
    std::vector<const ShopViewItemDetail*> hired;
    // Three offers meet a scene with two hire buttons. The first two are shown in order and the
    // third is left out, which the log reports as 1 offer not shown.
    manager.OpenGlowbugDialog([&](ShopViewItemDetail& detail) { hired.push_back(&detail); }, {cheap, dear, extra});
    auto* view = Shown<ShopDialog>("SHOP_DIALOG");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Visible(view->Glowbug.get()));
    EXPECT_FALSE(Visible(view->HC2SC.get()));
    const auto& prices = view->Glowbug.get()->WMSAHirePriceLabels;
    EXPECT_EQ(prices[0].get()->text, "$4.99");
    EXPECT_EQ(prices[1].get()->text, "$9.99");
    EXPECT_TRUE(log.contains("1 offers are not shown"));

    const auto& hire = view->Glowbug.get()->WMSAHireButtons;
    // The second offer is pressed twice and then the first one, yet only the second may be hired:
    // one press uses up the whole dialog, not just its own button.
    hire[1].get()->invoke();
    hire[1].get()->invoke();
    hire[0].get()->invoke();
    EXPECT_EQ(hired, std::vector<const ShopViewItemDetail*>{dear.get()});
    // Unlike most dialogs here, this one must still be open after its action has run, so the test
    // waits and expects one dialog on the stack.
    Frame(30);
    EXPECT_EQ(root->DialogCount(), 1u);
    EXPECT_EQ(ButtonSounds(), 0);
}

TEST_F(DialogCatalogueTest, TheExchangeRunsOnceAfterBothDialogsCloseAndLogsItsSink) {
    test::LogCapture log;
    texts.texts.insert({{"SHOP_CANAFFORD_TEXT", "{0} {1} for {2} {3}?"}, {"SC_1_STRING", "coin"}, {"HC_1_STRING", "gem"}});
    std::vector<std::pair<int, int>> exchanges;
    // The numbers are the coins for one gem and the most gems on offer. At half the slider that is
    // 0.5 * 500 = 250 gems, and 250 * 20 = 5,000 coins.
    manager.OpenHC2SCDialog([&](int hc, int sc) { exchanges.emplace_back(hc, sc); }, 20, 500);
    auto* view = Shown<ShopDialog>("SHOP_DIALOG");
    ASSERT_NE(view, nullptr);
    HC2SCDialog& panel = *view->HC2SC.get();
    EXPECT_TRUE(Visible(&panel));
    EXPECT_FALSE(Visible(view->Glowbug.get()));
    panel.ExchangeSlide.get()->setValue(0.5f);
    EXPECT_EQ(panel.CurrencyImage.get()->sprite->name(), "coins_some");
    EXPECT_EQ(panel.HCLabel.get()->text, "250");
    EXPECT_EQ(panel.SCLabel.get()->text, "5,000");
    panel.BuyButton.get()->invoke();
    panel.BuyButton.get()->invoke();
    BasicDialogView* confirm = Basic();
    ASSERT_NE(confirm, nullptr);
    // The shop dialog stays beneath its confirmation, so the stack has to reach two before the buy
    // button underneath is pressed again.
    ASSERT_TRUE(FramesUntil([this] { return root->DialogCount() == 2; }));
    panel.BuyButton.get()->invoke();  // under the confirmation: it is asked once more, no second exchange
    Frame(10);
    EXPECT_EQ(confirm->description.get()->text, "5,000 coins for 250 gems?");
    confirm->okayButton.get()->invoke();
    confirm->okayButton.get()->invoke();
    // Confirming starts the close of both dialogs; the exchange waits until the stack is empty.
    EXPECT_TRUE(exchanges.empty());
    ASSERT_TRUE(Closed());
    // The callback receives gems first and coins second, the reverse of the order in the
    // confirmation's text.
    EXPECT_EQ(exchanges, (std::vector<std::pair<int, int>>{{250, 5000}}));
    EXPECT_TRUE(log.contains("HCToSC"));
}

TEST_F(DialogCatalogueTest, APressOutsideTheExchangeConfirmationClosesBothAndExchangesNothing) {
    std::vector<std::pair<int, int>> exchanges;
    manager.OpenHC2SCDialog([&](int hc, int sc) { exchanges.emplace_back(hc, sc); }, 20, 500);
    auto* view = Shown<ShopDialog>("SHOP_DIALOG");
    ASSERT_NE(view, nullptr);
    view->HC2SC.get()->ExchangeSlide.get()->setValue(1.0f);
    view->HC2SC.get()->BuyButton.get()->invoke();
    BasicDialogView* confirm = Basic();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(FramesUntil([this] { return root->DialogCount() == 2; }));
    // Only the confirmation's blocker is pressed, but Closed waits for an empty stack, so the shop
    // dialog beneath has to go as well.
    BlockerOf(*confirm).invoke();
    ASSERT_TRUE(Closed());
    EXPECT_TRUE(exchanges.empty());
}

class DialogViewsTest : public test::EngineTest {};

TEST_F(DialogViewsTest, TheCoinPictureFollowsTheSlidersShare) {
    eng::SceneObject& object = engine.createObject("HC2SC");
    auto& panel = object.addComponent<HC2SCDialog>();
    panel.CurrencyImage = object.createChild("Coins").addComponent<eng::Image>();
    // The order is part of the rule: the share picks an index, so the pictures must run from
    // fewest to most.
    panel.CurrencyImages = {test::TestSprite("coins_few"), test::TestSprite("coins_some"), test::TestSprite("coins_many")};
    struct Case {
        float value;
        const char* sprite;
    };
    // Three pictures take whole steps of 33 percent: 33 % is the second's first step.
    for (const Case c : {Case{0.0f, "coins_few"}, Case{0.32f, "coins_few"}, Case{0.33f, "coins_some"},
                         Case{0.99f, "coins_many"}, Case{1.0f, "coins_many"}, Case{-1.0f, "coins_few"}}) {
        // 0.32 stays at index 0 and 0.33 reaches index 1. 0.99 gives 99 / 33 = 3, one past the
        // last index, and must still show the last picture; a negative share must show the first.
        panel.CheckToUpdateCurrencyImage(c.value);
        EXPECT_EQ(panel.CurrencyImage.get()->sprite->name(), c.sprite) << c.value;
    }
}

TEST_F(DialogViewsTest, TheItalicStyleShowsOnlyTheActualValueInTheDiscountColour) {
    auto& view = VerrinGamePlatform::UI::SwitchMissionDialogView::BuildScene(engine.activeScene());
    // The flag replaces the struck-through old value with the new value alone in italics. The
    // mission switch test builds the same scene without setting it and therefore sees the <s>
    // form.
    view._useItalicDiscountStyle = true;
    view._costDiscountTextColor = {0.0f, 1.0f, 0.0f, 1.0f};
    view._timeDiscountTextColor = {1.0f, 0.0f, 0.0f, 1.0f};
    // The result is the amount and the currency name as separate strings, each wrapped on its own.
    // The colour {0, 1, 0, 1} is written as 00FF00FF, with alpha last. Equal costs come back
    // without markup.
    EXPECT_EQ(view.ProcessCostStrings(5, 3, "gems"),
              (std::vector<std::string>{"<color=#00FF00FF><i>3</i></color>", "<color=#00FF00FF><i>gems</i></color>"}));
    EXPECT_EQ(view.ProcessCostStrings(3, 3, "gems"), (std::vector<std::string>{"3", "gems"}));
    // The label's own colour is read before the first discount is shown, because the time's
    // discount colour is set on the label and not written as a tag.
    const eng::Color plain = view.timeDesc.get()->color;
    // The first argument is the actual time and the second the original one. An original marks a
    // discount; nullopt means there is none and must undo both italics and colour.
    view.SetMissionTimeText("1h", std::string("2h"));
    EXPECT_EQ(view.timeDesc.get()->text, "<i>1h</i>");
    EXPECT_EQ(view.timeDesc.get()->color, view._timeDiscountTextColor);
    view.SetMissionTimeText("1h", std::nullopt);
    EXPECT_EQ(view.timeDesc.get()->text, "1h");
    EXPECT_EQ(view.timeDesc.get()->color, plain) << "the time's own colour comes back";
}

}  // namespace

namespace {

// A second tap while a dialog goes out, outside it or on another of its buttons, neither runs a second
// action nor closes the dialog beneath.
TEST_F(DialogCatalogueTest, OnePressPerDialogRunsOneActionAndClosesOnlyThatDialog) {
    // Outside stands for a press on the dialog's blocker.
    enum class Press { Okay, Outside };
    // `open` gets one action for confirming and one for closing, and each case passes on those its
    // dialog takes. The counts are the runs expected after all the presses.
    struct Case {
        const char* name;
        std::function<void(DialogManager&, DialogManager::Action, DialogManager::Action)> open;
        std::vector<Press> presses;
        int confirms, closes;
    };
    // A question runs its confirm action on okay or its close action on a press outside, whichever
    // comes first. A notice has only the close action, and both presses lead to it. The last case
    // takes neither action, so it checks only that the dialog beneath survives.
    const std::vector<Case> cases = {
        {"outside twice", [](DialogManager& m, auto confirm, auto close) { m.OpenBasicDialog("Sure?", confirm, nullptr, close); },
         {Press::Outside, Press::Outside}, 0, 1},
        {"okay then outside", [](DialogManager& m, auto confirm, auto close) { m.OpenBasicDialog("Sure?", confirm, nullptr, close); },
         {Press::Okay, Press::Outside}, 1, 0},
        {"notice outside twice", [](DialogManager& m, auto, auto close) { m.OpenNoticeDialogWithCallback("Done", close); },
         {Press::Outside, Press::Outside}, 0, 1},
        {"notice okay then outside", [](DialogManager& m, auto, auto close) { m.OpenNoticeDialogWithCallback("Done", close); },
         {Press::Okay, Press::Outside}, 0, 1},
        {"timed okay then outside", [](DialogManager& m, auto confirm, auto) { m.OpenTimedDialog("Moved", confirm, nullptr, 0.0f); },
         {Press::Okay, Press::Outside}, 1, 0},
        {"text okay then outside", [](DialogManager& m, auto confirm, auto) { m.OpenStorageBuyExpansionDialog(40, confirm); },
         {Press::Okay, Press::Outside}, 1, 0},
        {"buy okay twice", [](DialogManager& m, auto, auto) { m.OpenBuyHCDialog(false); }, {Press::Okay, Press::Okay}, 0, 0},
    };
    for (const Case& c : cases) {
        // The privacy dialog lies underneath as the one that must survive. A second press that got
        // through to it would bring the count below 1.
        manager.OpenManagePrivacyDialog();
        ASSERT_NE(Shown<ManagePrivacyDialogView>("MANAGE_PRIVACY"), nullptr);
        int confirms = 0, closes = 0;
        c.open(manager, [&] { ++confirms; }, [&] { ++closes; });
        ASSERT_TRUE(FramesUntil([this] { return root->DialogCount() == 2; })) << c.name;
        BasicDialogView* view = Basic();
        ASSERT_NE(view, nullptr);
        Frame(5);  // the timed dialog's lock of no time runs out
        // No frame passes between the presses, so the second one arrives while the dialog is still
        // going out.
        for (const Press press : c.presses)
            (press == Press::Okay ? *view->okayButton.get() : BlockerOf(*view)).invoke();
        EXPECT_TRUE(FramesUntil([this] { return !menus.IsMenuShowing("BASIC_DIALOG"); })) << c.name;
        // The extra frames give a late action or a mistaken second close time to show up before
        // the counts are read.
        Frame(30);
        EXPECT_EQ(confirms, c.confirms) << c.name;
        EXPECT_EQ(closes, c.closes) << c.name;
        EXPECT_EQ(root->DialogCount(), 1u) << c.name;
        // Pressing the lower dialog's own blocker shows that it still responds, and leaves an
        // empty stack for the next case.
        BlockerOf(*Shown<ManagePrivacyDialogView>("MANAGE_PRIVACY")).invoke();
        ASSERT_TRUE(Closed()) << c.name;
    }
}

}  // namespace
