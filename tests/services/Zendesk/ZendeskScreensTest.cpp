/*
 * Runs the support screens end to end against scripted HTTP answers: a help centre, a chat over
 * the relay, and a chat with no relay set. The fixture scripts one help centre and builds a
 * manager with credentials; a test then changes the answers it cares about, opens a screen through
 * the manager, ticks frames until the open task ends and looks the view up in the scene. From
 * there it drives the view by its own methods and reads back the state. An answer has to be
 * scripted before the open or send that asks for it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Content/LegacyFont.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "engine/UI/TextInput.h"
#include "engine/UI/UiRect.h"
#include "services/Zendesk/SupportCredentials.h"
#include "services/Zendesk/ZendeskArticleRowView.h"
#include "services/Zendesk/ZendeskChat.h"
#include "services/Zendesk/ZendeskHelpCenterView.h"
#include "services/Zendesk/ZendeskManager.h"
#include "services/Zendesk/ZendeskMessageBubble.h"
#include "tests/services/Zendesk/ZendeskTestRig.h"

namespace {
namespace zendesk_test {

using namespace ::zendesk_test;

using Quorrel::Zendesk::SupportCredentials;
using Quorrel::Zendesk::ZendeskArticleRowView;
using Quorrel::Zendesk::ZendeskChat;
using Quorrel::Zendesk::ZendeskHelpCenterView;
using Quorrel::Zendesk::ZendeskManager;
using Quorrel::Zendesk::ZendeskMessageBubble;
using Quorrel::Zendesk::ZendeskMessageSender;

class ZendeskScreensTest : public ::zendesk_test::ZendeskRig {
protected:
    // The rig's constructor has already installed the HTTP client and filled config, so both can
    // be used here. HelpUrl defaults to category 7, the CategoryId in that config; changing one
    // means changing the other.
    ZendeskScreensTest() {
        http->respond(HelpUrl("en-us", "sections.json"), 200,
                      R"({"sections":[{"id":1,"name":"Start"},{"id":2,"name":"Garden"}]})");
        // Article 11 belongs to section 1, articles 21 and 22 to section 2. The null next_page
        // ends the listing, so no further page is scripted.
        http->respond(HelpUrl("en-us", "articles.json?per_page=100"), 200,
                      R"({"articles":[{"id":11,"section_id":1,"title":"A","body":"<p>One</p>"},)"
                      R"({"id":21,"section_id":2,"title":"B","body":"<p>Two</p>"},)"
                      R"({"id":22,"section_id":2,"title":"C","body":"<p>Three</p>"}],"next_page":null})");
        support.emplace(config);
        // The returned task is already complete, so credentials add no wait. "production" and
        // "glissom" are also the env and game that RelayUrl writes; keep them in step so that the
        // scripted relay answers fit the requests.
        support->SetCredentialsProvider([] {
            return eng::Task<SupportCredentials>::fromResult(
                SupportCredentials{Device, Token, "production", "glissom"});
        });
    }

    void Await(eng::Task<> task) {
        // Ticks one frame at a time, at most 200. A task that is still running by then, or that
        // ended with an error, fails the check below. ASSERT_TRUE leaves just this function and
        // not the calling test, so callers still check the view pointer for null.
        for (int i = 0; i < 200 && !task.isCompleted(); ++i) Frames(1);
        ASSERT_TRUE(task.isCompletedSuccessfully());
        Frames(2);
    }
    template <class T>
    T* Find() {
        return engine.sceneDirector().template findFirstActiveComponent<T>();
    }

    // Optional so that it can be built after the answers are scripted, and built anew with emplace
    // by a test that changes config.
    std::optional<ZendeskManager> support;
};

TEST_F(ZendeskScreensTest, ATargetArticleOpensExpandedInItsSectionAndPressesToggleIt) {
    // Article 22 carries section_id 2, so the view has to find section 2 from the article alone
    // and list both of that section's articles.
    Await(support->OpenHelpCenterAsync(22));
    ZendeskHelpCenterView* view = Find<ZendeskHelpCenterView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SelectedSection(), 2);
    EXPECT_EQ(view->ExpandedArticle(), 22);
    ASSERT_EQ(view->ArticleRows().size(), 2u);
    EXPECT_TRUE(view->ArticleRows().at(22)->IsExpanded());
    EXPECT_FALSE(view->ArticleRows().at(21)->IsExpanded());

    // One article is open at a time, so opening 21 closes 22. IsExpanded changes at once, before
    // any frame is ticked for the animation.
    view->OnArticlePressed(21);
    EXPECT_EQ(view->ExpandedArticle(), 21);
    EXPECT_TRUE(view->ArticleRows().at(21)->IsExpanded());
    EXPECT_FALSE(view->ArticleRows().at(22)->IsExpanded());
    // 120 frames are enough for row 22 to finish closing; after that its body must be fully
    // transparent and take no input.
    Frames(120);
    EXPECT_FALSE(view->ArticleRows().at(22)->IsAnimating());
    EXPECT_EQ(view->ArticleRows().at(22)->BodyOpacity(), 0.0f);
    EXPECT_FALSE(view->ArticleRows().at(22)->BodyInteractable());
    view->OnArticlePressed(21);
    EXPECT_FALSE(view->ExpandedArticle()) << "pressing the open article closes it";

    // A section id shows its articles with none open; anything else shows the sections.
    EXPECT_TRUE(view->TryShowTarget(1));
    EXPECT_EQ(view->SelectedSection(), 1);
    EXPECT_FALSE(view->ExpandedArticle());
    EXPECT_FALSE(view->TryShowTarget(999));
    EXPECT_TRUE(log.contains("Zendesk: target 999 matched no article or section; showing sections."));
    view->ShowSectionsPage();
    EXPECT_EQ(view->SectionRows().size(), 2u);
    EXPECT_TRUE(log.contains("Zendesk help center shows 2 sections"));
}

TEST_F(ZendeskScreensTest, AHelpCentreWithNoContentOpensEmpty) {
    // This comes after the constructor's answer for the same URL, and the test relies on the later
    // one being served. The articles answer stays valid.
    http->respond(HelpUrl("en-us", "sections.json"), 200, "not json");
    // The open must still succeed, since Await fails on a task that ends with an error. Article 11
    // is in the articles answer, yet without sections nothing is selected.
    Await(support->OpenHelpCenterAsync(11));
    ZendeskHelpCenterView* view = Find<ZendeskHelpCenterView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->SectionRows().empty());
    EXPECT_FALSE(view->SelectedSection());
}

TEST_F(ZendeskScreensTest, BubblesShowMarkupLiterallyAndKeepToTheirShareOfTheRow) {
    http->respond(
        RelayUrl("conversation"), 200,
        R"({"messages":[{"id":"r1","text":"<b>not bold</b>","sender":"support"}],"status":"open"})");
    Await(support->OpenSupportAsync());
    ZendeskChat* chat = Find<ZendeskChat>();
    ASSERT_NE(chat, nullptr);
    ASSERT_EQ(chat->Bubbles().size(), 1u);
    ZendeskMessageBubble& reply = *chat->Bubbles()[0].get();
    EXPECT_EQ(reply.messageLabel->text, "<b>not bold</b>");
    EXPECT_FALSE(reply.messageLabel->richText);
    EXPECT_EQ(reply.Alignment(), ZendeskMessageBubble::RowAlignment::UpperLeft);

    // 4000 letters at an advance of 10 come to 40000, far wider than the rows below, so the clamp
    // decides the width and not the text.
    const std::string longText(4000, 'w');
    // User and Support bubbles may fill 0.75 of a 1000 row, a Notice 0.9. On the 4000 row three
    // quarters would be 3000, but 2000 is expected, so an upper limit takes over there.
    const struct {
        float rowWidth;
        ZendeskMessageSender sender;
        float widest;
    } cases[] = {{1000.0f, ZendeskMessageSender::User, 750.0f},
                 {1000.0f, ZendeskMessageSender::Support, 750.0f},
                 {1000.0f, ZendeskMessageSender::Notice, 900.0f},
                 {4000.0f, ZendeskMessageSender::User, 2000.0f}};
    for (const auto& c : cases) {
        ZendeskMessageBubble* bubble = chat->AddMessage(longText, c.sender);
        ASSERT_NE(bubble, nullptr);
        eng::FontMetrics metrics;
        metrics.pointSize = 14;
        metrics.advance = 10;
        metrics.lineHeight = 20;
        // The font and the row width are both set before ApplyWidthClamp, because the expected
        // width follows from them.
        bubble->messageLabel->font = std::make_shared<eng::LegacyFont>("Plain", metrics);
        bubble->row->setSizeDelta({c.rowWidth, 120.0f});
        bubble->ApplyWidthClamp();
        EXPECT_FLOAT_EQ(bubble->PreferredWidth(), c.widest) << c.rowWidth;
    }
    // A short message is as wide as its text and the bubble's margin.
    ZendeskMessageBubble* shortOne = chat->AddMessage("hi", ZendeskMessageSender::User);
    // Bubble 0 is the relay's reply, so bubble 1 is the first one the loop added. With its font,
    // "hi" measures 2 x 10 = 20.
    shortOne->messageLabel->font = chat->Bubbles()[1]->messageLabel->font;
    shortOne->row->setSizeDelta({1000.0f, 120.0f});
    shortOne->ApplyWidthClamp();
    EXPECT_FLOAT_EQ(shortOne->PreferredWidth(), 20.0f + shortOne->bubblePadding);
}

TEST_F(ZendeskScreensTest, AFailedSendRestoresTheTextAndRollsBackTheEcho) {
    http->respond(RelayUrl("conversation"), 200, R"({"messages":[],"status":"open"})");
    Await(support->OpenSupportAsync());
    ZendeskChat* chat = Find<ZendeskChat>();
    ASSERT_NE(chat, nullptr);
    http->respond(RelayUrl("message"), 500, "down");
    // The three-frame delay keeps the first send in flight while the second is tried. No frame is
    // ticked before Frames(10), so the checks up to there see what SubmitCurrentInput does at
    // once.
    http->delayFrames(RelayUrl("message"), 3);
    chat->inputField->setTextWithoutNotify("  Where is my egg?  ");
    chat->SubmitCurrentInput();
    EXPECT_TRUE(chat->IsSending());
    EXPECT_EQ(chat->Bubbles().size(), 1u) << "the player's bubble shows at once";
    EXPECT_EQ(chat->inputField->text(), "");
    chat->inputField->setTextWithoutNotify("second");
    // Submitting during a send is ignored: the text stays in the field and no second request goes
    // out.
    chat->SubmitCurrentInput();
    Frames(10);
    EXPECT_EQ(http->requestCount(RelayUrl("message")), 1) << "one send at a time, never retried";
    EXPECT_FALSE(chat->IsSending());
    EXPECT_TRUE(chat->Bubbles().empty()) << "the echo is rolled back";
    EXPECT_EQ(chat->inputField->text(), "second") << "new text typed meanwhile is kept";
    EXPECT_TRUE(chat->errorLabel->activeSelf());

    chat->inputField->setTextWithoutNotify("");
    chat->inputField->setTextWithoutNotify("again");
    // This time nothing new is typed while the send runs, so the failure finds an empty field and
    // puts the text back.
    chat->SubmitCurrentInput();
    Frames(10);
    EXPECT_EQ(chat->inputField->text(), "again") << "with the field empty the text comes back";
    EXPECT_TRUE(log.contains("Zendesk chat message failed to send."));
}

TEST_F(ZendeskScreensTest, AChatWithoutARelayBlocksSendingAndShowsTheError) {
    config.SupportRelayBaseUrl.clear();
    // Replaces the fixture's manager with one built from the changed config. The new manager has
    // no credentials provider yet, so it is set again.
    support.emplace(config);
    support->SetCredentialsProvider([] {
        return eng::Task<SupportCredentials>::fromResult(
            SupportCredentials{Device, Token, "production", "glissom"});
    });
    Await(support->OpenSupportAsync());
    ZendeskChat* chat = Find<ZendeskChat>();
    ASSERT_NE(chat, nullptr);
    EXPECT_FALSE(chat->IsChatAvailable());
    EXPECT_FALSE(chat->sendButton->interactable);
    EXPECT_TRUE(chat->errorLabel->activeSelf());
    chat->inputField->setTextWithoutNotify("hello");
    // Called directly, past the disabled button, to show that the method itself refuses and adds
    // no bubble.
    chat->SubmitCurrentInput();
    EXPECT_TRUE(chat->Bubbles().empty());
}

}  // namespace zendesk_test
}  // namespace
