// The social menu's friends half over the real gift and mail managers and the real friend commands, the
// server fake answering as each case says: the rows and their gift states, the day's allowance and the
// bought gift (charged only once the gift went, and exactly once across a kill), a gift pending at the
// start shown in progress until its answer, a gift without an answer sent again, friend codes sent upper
// case and the add's refusals, the offline menu, and the level bar's part in it (the tabs, the point a
// gift earns, the milestone dialog at a level-up).
#include "platform/UI/MenuSocialTemplateView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/TextInput.h"
#include "platform/Data/SocialPointRewardItem.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/MailManager.h"
#include "platform/Managers/SocialPointsManager.h"
#include "platform/UI/SocialMenuFriendContainerTemplate.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/FriendsServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/RecordingDialogManager.h"
#include "tests/support/SocialRewardRows.h"

namespace {
namespace social_friends_test {

using VerrinGamePlatform::Data::PlayerBucket;
using VerrinGamePlatform::Data::SendGiftItemData;
using VerrinGamePlatform::Data::SocialPointRewardItem;
using VerrinGamePlatform::Managers::GiftManager;
using VerrinGamePlatform::Managers::MailManager;
using VerrinGamePlatform::Managers::SocialPointsManager;
using VerrinGamePlatform::UI::MenuSocialTemplateView;
using Row = VerrinGamePlatform::UI::SocialMenuFriendContainerTemplate;
using State = Row::GiftState;

constexpr double kFrame = 1.0 / 60.0;
// Day 19700 of the epoch at 15:00 UTC. A gift sent 10 hours ago went at 05:00 the same day, one
// sent 30 hours ago at 09:00 the day before, and one sent an hour ago still falls on today.
constexpr std::int64_t kNow = 19700LL * 86400 + 15 * 3600;
constexpr std::int64_t kHour = 3600;

class MenuSocialFriendsTest : public test::PlayerInventoryFixture {
protected:
    MenuSocialFriendsTest() {
        build.allowOfflinePlay = true;  // a refused command fails at once
        // The reward rows go in before the reference starts and before the points are set up over
        // it. The player then begins at level 2 with 3 of 10 points, the baseline for the later
        // checks: one gift makes 4, a refused gift leaves 3.
        table<SocialPointRewardItem>().items = test::TenPointSocialLevels();
        reference.ManualStart();
        social.Init(reference, inventory.get());
        social.Start(2, 3, nullptr);
        time.SetEpoch(kNow);
        // The two managers refer to each other, so mail takes the gift manager before that one is
        // initialised. Both are members and exist by then; what matters is that both Init calls
        // are done before the first gift.
        mail.Init(commands, localisation, time, dialogs, gifts, *inventory);
        // The social points are not handed over here, so in most cases the point comes through the
        // menu. The case with gifts pending at the start initialises the manager again with them.
        gifts.Init(*inventory, &misc, &time, &mail);
        // Only these two keys have a text. The fake shows any other key with a question mark
        // before it, which is why the expectations below read like "?FRIEND_LIST_UPDATED".
        localisation.texts = {{"SOCIAL_EXTRA_GIFT", "Send {0} a gift for {1} {2}?"}, {"HC_STRING", "gems"}};
        save.playerBucket.Inventory.fb = 10;
    }

    // The menus go before the server they listen to.
    ~MenuSocialFriendsTest() override {
        // A case may open several menus, so all of them are destroyed here. A reference whose
        // object is already gone gives null and is skipped, and the frame after it runs while the
        // server still exists.
        for (const auto& menu : menus)
            if (eng::SceneObject* held = menu.get()) held->destroy();
        Run(kFrame);
    }

    // Builds another menu on each call and points the view at the newest. The object stays
    // inactive until Init and the custom actions are in place, because activation may already use
    // them.
    void Open() {
        eng::SceneObject& menu = engine.createObject("Menu");
        menus.emplace_back(menu);
        menu.setActive(false);
        view = &MenuSocialTemplateView::Build(menu, true);
        view->Init(social, inventory.get(), &localisation, nullptr, nullptr, &commands, &gifts, &dialogs,
                   &time, &buffs, &server, nullptr, &rows);
        // These answers fill the player's own row. The user ID "1" is also the key under which the
        // cases look that row up.
        view->customActions = {{"getUserName", [](const std::string&) { return "Me"; }},
                               {"getDisplayPicture", [](const std::string&) { return "Glissom_02"; }},
                               {"getScore", [](const std::string&) { return "12"; }},
                               {"getUserID", [](const std::string&) { return "1"; }}};
        menu.setActive(true);
        view->ShowMenu();
        Run(kFrame);
    }
    void Run(double seconds) { engine.tickSeconds(seconds, kFrame); }
    // Writes the gift straight into the save, as if it had gone that many seconds ago: it uses up
    // the allowance without sending a mail or earning a point.
    void Sent(const std::string& to, std::int64_t ago, bool opened = false) {
        save.playerBucket.sentGiftList.push_back(SendGiftItemData{to, kNow - ago, opened});
    }
    // Looks the row up afresh on each call, so a case that refreshed the list or opened another
    // menu gets the row of the current view.
    Row& RowOf(const std::string& id) {
        Row* row = view->GetFriendButton(id);
        EXPECT_NE(row, nullptr) << id;
        return *row;
    }
    void Select(const std::string& id) { RowOf(id).OnButtonPressed(); }
    bool Interactable(const eng::Ref<eng::Button>& button) const { return button.get()->interactable; }
    std::string Attention() const { return view->sendGiftAttentionLabel.get()->text; }
    // Asks for the whole hierarchy: an object that is on itself but sits under a hidden tab or
    // container counts as not shown.
    bool Shown(const eng::Ref<eng::SceneObject>& object) const { return object.get()->activeInHierarchy(); }
    bool ShownImage(const eng::Ref<eng::Image>& image) const {
        return image.get()->sceneObject().activeInHierarchy();
    }
    // Confirms whichever dialog was opened last, which is a purchase in most cases and a removal
    // in one. The action is copied out first, since running it may open a further dialog and move
    // the recorded ones in memory.
    void Buy() {
        ASSERT_FALSE(dialogs.opened.empty());
        auto confirm = dialogs.opened.back().confirm;
        ASSERT_TRUE(confirm);
        confirm();
    }

    // Declared before the commands, which take it in their constructor: members are built in this
    // order and destroyed in the reverse one.
    test::FriendsServer server;
    test::FriendsCommands commands{server, build};
    test::FakeLocalisationProvider localisation;
    test::RecordingDialogManager dialogs;
    SocialPointsManager social;
    MailManager mail;
    GiftManager gifts;
    Row::TemplateMaker rows;
    MenuSocialTemplateView* view = nullptr;
    std::vector<eng::Ref<eng::SceneObject>> menus;
};

TEST_F(MenuSocialFriendsTest, TheListShowsThePlayerFirstThenTheFriendsInTheServersOrder) {
    // The second friend has neither name nor picture and a score of 0, to show what stands in for
    // missing values: the guest text for the name, and a plain "0" for the score.
    server.friends = {test::FriendsServer::MakeFriend("20", "Bea", kNow, 25, "cdn/avatars/Glissom_03", 7),
                      test::FriendsServer::MakeFriend("10", "", kNow, 25, "", 0)};
    Open();
    EXPECT_EQ(view->numFriendsLabel.get()->text, "2/50");
    // The player's own row is among the three, while the label above counts friends alone and so
    // reads 2.
    ASSERT_EQ(view->friendsButtons.size(), 3u);
    EXPECT_EQ(view->currentlySelectedButtonID, "1");
    EXPECT_TRUE(Shown(RowOf("1").meContainer));
    EXPECT_TRUE(Shown(RowOf("1").backingSelected));
    EXPECT_EQ(RowOf("20").friendName.get()->text, "Bea");
    EXPECT_EQ(RowOf("20").friendScore.get()->text, "7");
    EXPECT_EQ(RowOf("10").friendName.get()->text, "?ACCOUNT_GUEST");
    EXPECT_EQ(RowOf("10").friendScore.get()->text, "0");
    // The player's own row sends nothing and cannot be removed.
    EXPECT_FALSE(Interactable(view->sendGiftButton));
    EXPECT_FALSE(Interactable(view->removeFriendButton));
    EXPECT_TRUE(Interactable(view->editButton));
    // The key is the part after the last slash. An empty path has no such part and falls back to
    // the default picture.
    EXPECT_EQ(MenuSocialTemplateView::PictureKey("cdn/avatars/Glissom_03"), "Glissom_03");
    EXPECT_EQ(MenuSocialTemplateView::PictureKey(""), "DefaultUser");
}

TEST_F(MenuSocialFriendsTest, EachRowTellsTheStateOfTheLastGift) {
    struct Case {
        const char* what;
        std::int64_t sentAgo;  // 0: no gift
        std::int64_t lastStartAgo;
        State state;
        bool opened;
        std::string countdown;  // empty: no countdown shown
    };
    // The friend's last start against the time of the gift decides whether it was opened: a start
    // 1 hour ago is later than a gift 10 hours ago, a start 11 hours ago is not. The countdown
    // runs 24 hours from the gift, so 10 hours leave 14:00:00, which the time passed since shows
    // as 13:59:59. After 30 hours without a start the gift counts as not received.
    const Case cases[] = {
        {"no gift", 0, 0, State::noPendingGift, false, ""},
        {"gifted 10 h ago, played since", 10 * kHour, kHour, State::onCooldown, true, "13:59:59"},
        {"gifted 10 h ago, not played since", 10 * kHour, 11 * kHour, State::onCooldown, false, ""},
        {"gifted 30 h ago, not played since", 30 * kHour, 31 * kHour, State::notReceived, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save.playerBucket.sentGiftList.clear();
        if (c.sentAgo > 0) Sent("20", c.sentAgo);
        server.friends = {test::FriendsServer::MakeFriend("20", "Bea", kNow - c.lastStartAgo)};
        // The recorder is shared by all cases of the loop, and the count of one dialog below holds
        // only if it starts empty.
        dialogs.opened.clear();
        Open();
        Row& row = RowOf("20");
        EXPECT_EQ(row.CurrentGiftState, c.state);
        EXPECT_EQ(ShownImage(row.nutImageOpened), c.opened);
        EXPECT_EQ(row.cooldownTimer.get()->sceneObject().activeSelf(), !c.countdown.empty());
        if (!c.countdown.empty()) {
            EXPECT_EQ(row.cooldownTimer.get()->text, c.countdown);
        }
        // A gift not received blocks the next one: the picture is drawn at half opacity, and a
        // press explains the reason instead of sending a mail.
        if (c.state == State::notReceived) {
            EXPECT_EQ(row.nutImage.get()->color.a, 0.5f);
            Select("20");
            view->OnSendGiftPressed();
            ASSERT_EQ(dialogs.opened.size(), 1u);
            EXPECT_EQ(dialogs.opened[0].text, "?GIFT_NOT_RECEIVED_TEXT");
            EXPECT_TRUE(server.mails.empty());
        }
    }
}

TEST_F(MenuSocialFriendsTest, TheSendButtonCountsTheGiftsLeftAndShowsTheCostOnceTheyAreUsed) {
    // Five gifts within the day use up the free allowance. The receivers are not in the friends
    // list, which shows that the gifts are counted from the save and not from the rows.
    for (const char* id : {"a", "b", "c", "d", "e"}) Sent(id, kHour);
    server.friends = {test::FriendsServer::MakeFriend("20", "Bea", kNow)};
    Open();
    EXPECT_EQ(Attention(), "0");
    Select("20");
    EXPECT_TRUE(Interactable(view->sendGiftButton));
    EXPECT_TRUE(Shown(view->sendGiftCostContainer));
    EXPECT_EQ(view->sendGiftCostLabel.get()->text, "2");

    // With dailyGifts at 2 the allowance comes to 10, so five used gifts leave 5 and the cost
    // disappears. The field is changed directly, so the two calls below make the view count again
    // and draw the button again.
    buffs.dailyGifts = 2;
    view->UpdateSentGifts();
    view->SetSelected("20");
    EXPECT_EQ(Attention(), "5");
    EXPECT_FALSE(Shown(view->sendGiftCostContainer));
}

TEST_F(MenuSocialFriendsTest, AFreeGiftGoesAsMailPutsTheRowOnCooldownAndEarnsAPoint) {
    server.friends = {test::FriendsServer::MakeFriend("20", "Bea", kNow)};
    Open();
    Select("20");
    // The fake answers during the press, so the row, the allowance (5 less 1) and the points (3
    // plus 1) can be checked without running a frame. Only the bar waits for the flight.
    view->OnSendGiftPressed();
    ASSERT_EQ(server.mails.size(), 1u);
    EXPECT_EQ(RowOf("20").CurrentGiftState, State::onCooldown);
    EXPECT_EQ(Attention(), "4");
    EXPECT_FALSE(Interactable(view->sendGiftButton));
    EXPECT_EQ(social.GetCurrentSocialLevelXP(), 4);
    // A free gift leaves the gems alone.
    EXPECT_EQ(hc(), 10);
    // The point flies to the bar and the bar follows once it is there.
    Run(2.5);
    EXPECT_EQ(view->SocialXPBarLabel.get()->text, "4/10");
}

// The answer may come once the menu is closed: the gift and its point count as ever, and nothing is
// started on the hidden rows.
TEST_F(MenuSocialFriendsTest, AGiftAnsweredAfterTheMenuClosedEarnsItsPointWithoutItsFlight) {
    server.friends = {test::FriendsServer::MakeFriend("20", "Bea", kNow)};
    Open();
    Select("20");
    // The mail now stays with the fake until AnswerMail, which opens a gap between the press and
    // its answer.
    server.holdMail = true;
    view->OnSendGiftPressed();
    ASSERT_EQ(server.heldMail.size(), 1u);
    // Hides the menu without destroying it, so its view and rows still exist and can take the
    // answer.
    menus.back().get()->setActive(false);
    // Capturing starts after the menu is hidden, so an error logged by the answer, or in the 2.5
    // seconds a flight would have needed, belongs to this situation.
    test::LogCapture log;
    server.AnswerMail(true);
    Run(2.5);
    EXPECT_EQ(social.GetCurrentSocialLevelXP(), 4);
    EXPECT_EQ(RowOf("20").CurrentGiftState, State::onCooldown);
    EXPECT_TRUE(log.lines(eng::LogType::Error).empty()) << log.tail();
}

TEST_F(MenuSocialFriendsTest, ABoughtGiftThatFailsKeepsTheHC) {
    // The free gifts are used up, so each press below makes an offer that has to be confirmed.
    for (const char* id : {"a", "b", "c", "d", "e"}) Sent(id, kHour);
    server.friends = {test::FriendsServer::MakeFriend("20", "Bea", kNow),
                      test::FriendsServer::MakeFriend("30", "Old", kNow, 19.0f)};
    Open();

    struct Case {
        const char* what;
        const char* to;
        bool mailRefused;
    };
    // The second gift fails although the server takes mail: the friend's version of 19 is enough
    // to stop it. Either way the player must come out as before, with 10 gems, 3 points and a row
    // ready for another gift.
    for (const Case& c :
         {Case{"the server refuses the mail", "20", true}, Case{"the friend's game is too old", "30", false}}) {
        SCOPED_TRACE(c.what);
        server.mailRefused = c.mailRefused;
        Select(c.to);
        view->OnSendGiftPressed();
        ASSERT_FALSE(dialogs.opened.empty());
        Buy();
        EXPECT_EQ(hc(), 10);
        EXPECT_EQ(RowOf(c.to).CurrentGiftState, State::noPendingGift);
        EXPECT_EQ(social.GetCurrentSocialLevelXP(), 3);
    }
    // The first dialog was Bea's. Her name, the price of 2 and the word for the gems fill the
    // three placeholders.
    EXPECT_EQ(dialogs.opened.front().text, "Send Bea a gift for 2 gems?");
    // A refusal is an answer, so nothing remains to be sent again. A mail without any answer is
    // treated differently, as a later case shows.
    EXPECT_FALSE(gifts.IsGiftPending("20"));

    // The same friend can be gifted after the refusal, and only now is the price taken: 10 less 2
    // leaves 8.
    server.mailRefused = false;
    Select("20");
    view->OnSendGiftPressed();
    Buy();
    EXPECT_EQ(hc(), 8);
    EXPECT_EQ(RowOf("20").CurrentGiftState, State::onCooldown);
    EXPECT_EQ(social.GetCurrentSocialLevelXP(), 4);
}

TEST_F(MenuSocialFriendsTest, ABoughtGiftIsChargedExactlyOnceAcrossAKill) {
    for (const char* id : {"a", "b", "c", "d", "e"}) Sent(id, kHour);
    server.friends = {test::FriendsServer::MakeFriend("20", "Bea", kNow)};
    // Holding the mail gives the case a moment when the purchase is confirmed but not answered,
    // which is where a kill could lose or double the charge.
    server.holdMail = true;
    Open();
    Select("20");
    view->OnSendGiftPressed();
    Buy();
    // Killed while the mail is out: the save holds no charge and no gift.
    const std::string beforeAnswer = eng::json::toJson(save.playerBucket);
    EXPECT_EQ(hc(), 10);
    server.AnswerMail(true);
    // The charge and the record are made in the same frame, so the next save holds both.
    const std::string afterAnswer = eng::json::toJson(save.playerBucket);
    EXPECT_EQ(hc(), 8);

    // Both saves must lead to the same end. The first still has 10 gems and a pending gift, which
    // is sent again and charged 2; the second has 8 already and nothing left to send.
    for (const std::string* saved : {&beforeAnswer, &afterAnswer}) {
        SCOPED_TRACE(saved == &afterAnswer ? "killed after the answer" : "killed before the answer");
        // Starting from an empty bucket keeps values of the running session from surviving in
        // fields that the saved text leaves out.
        save.playerBucket = PlayerBucket{};
        ASSERT_TRUE(eng::json::fromJsonOverwrite(*saved, save.playerBucket).ok());
        // Mail is answered at once again, so a gift sent at the start is settled before the menu
        // opens.
        server.holdMail = false;
        // The start sends a gift still pending again under its key; the server keeps one mail of a key.
        gifts.ManualStart();
        Open();
        EXPECT_EQ(hc(), 8);
        // For the first save the mail reached the server twice, but under one key, so the friend
        // still has a single gift.
        EXPECT_EQ(server.MailsStoredFor("20"), 1u);
        EXPECT_EQ(RowOf("20").CurrentGiftState, State::onCooldown);
        // Nothing is charged again: a friend on cooldown cannot be gifted.
        Select("20");
        EXPECT_FALSE(Interactable(view->sendGiftButton));
    }
}

TEST_F(MenuSocialFriendsTest, AGiftPendingAtTheStartIsProcessingUntilItsAnswerThenSent) {
    // Initialised again with the social points: a gift answered while no menu awaits it has to
    // earn its point through the manager.
    gifts.Init(*inventory, &misc, &time, &mail, nullptr, nullptr, &social);
    server.friends = {test::FriendsServer::MakeFriend("20", "Bea", kNow),
                      test::FriendsServer::MakeFriend("30", "Cy", kNow)};
    // A kill left two gifts pending: a free one to Cy and a bought one to Bea.
    const auto pending = [](std::string to, std::string key, bool bought) {
        VerrinGamePlatform::Data::PendingGiftItemData gift;
        gift.recipient = std::move(to);
        gift.key = std::move(key);
        gift.bought = bought;
        gift.timestamp = kNow - 60;
        gift.senderName = "Me";
        return gift;
    };
    // Cy's gift is put first because the fake answers held mail in the order it came, so the first
    // AnswerMail below settles his and leaves Bea's open.
    save.playerBucket.pendingGifts = {{pending("30", "key-30", false), pending("20", "key-20", true)}};
    server.holdMail = true;
    gifts.ManualStart();
    ASSERT_EQ(server.heldMail.size(), 2u);
    // Cy's answer comes before the menu opens: no one awaits it, so its point comes with it.
    server.AnswerMail(true);
    EXPECT_EQ(social.GetCurrentSocialLevelXP(), 4);
    Open();
    EXPECT_EQ(RowOf("30").CurrentGiftState, State::onCooldown);
    EXPECT_EQ(RowOf("20").CurrentGiftState, State::processing);
    Select("20");
    EXPECT_FALSE(Interactable(view->sendGiftButton));
    // A bought gift still on its way has cost nothing yet.
    EXPECT_EQ(hc(), 10);

    // Bea's answer comes while the menu is open. The manager and the menu both hold the social
    // points, yet only one is added, 4 to 5, and the price is taken once.
    server.AnswerMail(true);
    EXPECT_EQ(RowOf("20").CurrentGiftState, State::onCooldown);
    EXPECT_EQ(hc(), 8);
    EXPECT_EQ(social.GetCurrentSocialLevelXP(), 5);
    // The list is removed altogether once its last gift is settled, not kept as an empty one.
    EXPECT_FALSE(save.playerBucket.pendingGifts.has_value());
    EXPECT_EQ(save.playerBucket.sentGiftList.size(), 2u);
}

TEST_F(MenuSocialFriendsTest, ABoughtGiftWithoutAnAnswerGoesAgainAtTheNextPressWithoutASecondOffer) {
    for (const char* id : {"a", "b", "c", "d", "e"}) Sent(id, kHour);
    server.friends = {test::FriendsServer::MakeFriend("20", "Bea", kNow)};
    Open();
    // Unlike a refusal, this leaves it unknown whether the mail arrived. The gift has to stay on
    // record under its key, even though the row looks ready for a new one.
    server.mailFails = true;
    Select("20");
    view->OnSendGiftPressed();
    Buy();
    EXPECT_EQ(RowOf("20").CurrentGiftState, State::noPendingGift);
    EXPECT_EQ(hc(), 10);
    // The purchase was confirmed once already, so the next press must send the same gift without
    // opening another dialog; the number of dialogs is noted to prove it.
    const std::size_t offers = dialogs.opened.size();

    server.mailFails = false;
    Select("20");
    view->OnSendGiftPressed();
    EXPECT_EQ(dialogs.opened.size(), offers);
    EXPECT_EQ(RowOf("20").CurrentGiftState, State::onCooldown);
    EXPECT_EQ(hc(), 8);
    // Two mails went out but the server stores one, as both carry the same key. The gems drop by 2
    // only with the answer to the second.
    ASSERT_EQ(server.mails.size(), 2u);
    EXPECT_EQ(server.MailsStoredFor("20"), 1u);
}

TEST_F(MenuSocialFriendsTest, TooFewGemsForABoughtGiftOffersTheShopAfterTheDialog) {
    for (const char* id : {"a", "b", "c", "d", "e"}) Sent(id, kHour);
    // One gem short of the price of 2. The offer is made all the same, and the shortage shows only
    // once it is confirmed.
    save.playerBucket.Inventory.fb = 1;
    server.friends = {test::FriendsServer::MakeFriend("20", "Bea", kNow)};
    Open();
    Select("20");
    view->OnSendGiftPressed();
    Buy();
    // The shop does not open within the confirmation itself but shortly after, so that the
    // confirmed dialog can go first. The mail is not sent and the single gem stays.
    EXPECT_EQ(dialogs.buyHC, 0);
    Run(0.2);
    EXPECT_EQ(dialogs.buyHC, 1);
    EXPECT_TRUE(server.mails.empty());
    EXPECT_EQ(hc(), 1);
}

TEST_F(MenuSocialFriendsTest, ACodeIsSentUpperCaseAndEachRefusalShowsItsPanel) {
    struct Case {
        std::vector<std::int32_t> errors;
        std::string panel;  // empty: the list is refreshed with its notice
    };
    // No error means the friend was added. Otherwise the number the server gives is also the
    // ending of the text keys: 47 leads to "?SERVER_ERROR_NAME_47" and "?SERVER_ERROR_TEXT_47".
    for (const Case& c : {Case{{}, ""}, Case{{47}, "47"}, Case{{21}, "21"}, Case{{45}, "45"},
                          Case{{46}, "46"}, Case{{48}, "48"}}) {
        SCOPED_TRACE(c.panel);
        server.addErrors = c.errors;
        server.added.clear();
        dialogs.errors.clear();
        dialogs.notices.clear();
        Open();
        // Opening the menu asks for the friends too, so the count is taken after it and covers the
        // add alone: one more call on success, none on a refusal.
        const int refreshes = server.friendCalls;
        view->addFriendInputField.get()->setText("gard3n-pal");
        view->OnAddFriendPressed();
        ASSERT_EQ(server.added, (std::vector<std::string>{"GARD3N-PAL"}));
        // The field is emptied whatever the answer, so a refused code has to be typed again.
        EXPECT_EQ(view->addFriendInputField.get()->text(), "");
        if (c.panel.empty()) {
            EXPECT_TRUE(dialogs.errors.empty());
            EXPECT_EQ(dialogs.notices, (std::vector<std::string>{"?FRIEND_LIST_UPDATED"}));
            EXPECT_EQ(server.friendCalls, refreshes + 1);
        } else {
            ASSERT_EQ(dialogs.errors.size(), 1u);
            EXPECT_EQ(dialogs.errors[0].first, "?SERVER_ERROR_NAME_" + c.panel);
            EXPECT_EQ(dialogs.errors[0].second, "?SERVER_ERROR_TEXT_" + c.panel);
            EXPECT_TRUE(dialogs.notices.empty());
            EXPECT_EQ(server.friendCalls, refreshes);
        }
    }
}

TEST_F(MenuSocialFriendsTest, TheFiftiethFriendLeavesAddingOnUntilTheNextRefresh) {
    // The IDs run from 100 to 148, so the friend added below as 200 is a new one and makes exactly
    // fifty.
    for (int i = 0; i < 49; ++i)
        server.friends.push_back(test::FriendsServer::MakeFriend(std::to_string(100 + i), "F", kNow));
    Open();
    EXPECT_TRUE(Interactable(view->addFriendCodeButton));
    server.friends.push_back(test::FriendsServer::MakeFriend("200", "New", kNow));
    view->addFriendInputField.get()->setText("CODE");
    // The add fetches the list, which brings the label to 50/50, but it leaves the button as it
    // was. Only the explicit refresh below compares the number with the limit and switches it off.
    view->OnAddFriendPressed();
    EXPECT_EQ(view->numFriendsLabel.get()->text, "50/50");
    EXPECT_TRUE(Interactable(view->addFriendCodeButton));
    view->OnRefreshFriendPressed(false);
    EXPECT_FALSE(Interactable(view->addFriendCodeButton));
}

TEST_F(MenuSocialFriendsTest, OfflineEveryButtonIsOffAndNothingIsAsked) {
    // Set before opening, so the menu never gets to ask for the friends and stays without rows,
    // even the player's own.
    server.online = false;
    Open();
    EXPECT_EQ(server.friendCalls, 0);
    EXPECT_TRUE(view->friendsButtons.empty());
    for (const auto* button : {&view->addFriendCodeButton, &view->genCodeButton, &view->editButton,
                               &view->sendGiftButton, &view->removeFriendButton, &view->refreshFriendButton})
        EXPECT_FALSE(Interactable(*button));
    // Back online, the menu is refreshed.
    server.online = true;
    view->GoOnline();
    EXPECT_EQ(server.friendCalls, 1);
    EXPECT_TRUE(Interactable(view->refreshFriendButton));
}

TEST_F(MenuSocialFriendsTest, CodesRemovalAndTabs) {
    server.friends = {test::FriendsServer::MakeFriend("20", "Bea", kNow)};
    Open();
    view->OnGenCodePressed();
    // The text holds more than this key, so the check only looks for it inside. The button that
    // made the code is hidden afterwards.
    EXPECT_NE(view->genCodeText.get()->text.find("?FRIEND_GIVE_CODE"), std::string::npos);
    EXPECT_FALSE(view->genCodeButton.get()->sceneObject().activeSelf());

    Select("20");
    view->OnRemoveFriendPressed();
    // Confirms the removal: the last dialog opened is the question whether to remove the friend.
    Buy();
    EXPECT_EQ(server.removed, (std::vector<std::string>{"20"}));

    EXPECT_TRUE(Shown(view->AddFriendsTab));
    view->DisplayPrizeTab();
    EXPECT_TRUE(Shown(view->PrizesTab));
    EXPECT_FALSE(Shown(view->AddFriendsTab));
    // One object for each of the levels 1 to 20; the row for level 0 has no prize to show.
    EXPECT_EQ(view->PrizeViewObjects().size(), 20u);
    view->DisplayActivityTab();
    EXPECT_TRUE(Shown(view->ActivityTab));
    EXPECT_FALSE(Shown(view->PrizesTab));
}

TEST_F(MenuSocialFriendsTest, AGiftThatCompletesALevelOpensTheMilestoneDialog) {
    // Started again one point short of the next level: 9 of 10 at level 2, so a single gift
    // completes it.
    social.Start(2, 9, nullptr);
    server.friends = {test::FriendsServer::MakeFriend("20", "Bea", kNow)};
    Open();
    view->_showMilestoneDialogOnLevelUp = true;
    Select("20");
    view->OnSendGiftPressed();
    // The score rises with the answer, but the dialog has to wait until the point has reached the
    // bar.
    EXPECT_EQ(social.GetSocialScore(), 3);
    EXPECT_TRUE(dialogs.milestones.empty());
    // The flying point's arrival handles the level-up.
    Run(2.5);
    ASSERT_EQ(dialogs.milestones.size(), 1u);
    EXPECT_EQ(dialogs.milestones[0][0], "?SOCIAL_LEVEL_MILESTONE_TITLE");
    // The dialog names the reward of level 3, the one just reached, and not that of the next
    // level.
    EXPECT_EQ(dialogs.milestones[0][3], social.GetRewardString(3));
    // The bar stays full for a moment after the level-up, and a further second is enough for it to
    // start over at "0/10".
    Run(1.0);
    EXPECT_EQ(view->SocialXPBarLabel.get()->text, "0/10");
}

}  // namespace social_friends_test
}  // namespace
