// The games-page scene: loading with time-outs and bounded retries, the page's messages heard only from
// the page's own origin, links only to allowed https hosts, focus loss, rotation and the layout, and what
// the page's messages do through the game's interfaces.
#include "services/Shelf/WebViewSceneRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Runtime/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Display.h"
#include "engine/UI/UiRect.h"
#include "engine/Web/CanvasWebView.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Shelf::ShelfContext;
using Quorrel::Shelf::ShelfOrientation;
using Quorrel::Shelf::ShelfPage;
using Quorrel::Shelf::WebViewSceneRoot;

// Runs the games-page scene in a test engine, with fakes for the game's side and scripted web
// views for the page. The fixture loads the scene and finds its root; Open gives the root a
// context and ticks a few frames, after which View reaches the page's view. Tests then post page
// messages, raise host signals or let time pass, and read the outcome from the root, the log and
// the fakes. The fakes are shared between fixture and context, so what the scene does to them is
// seen directly. A view script has to be set before the load it is meant for.
constexpr const char* Base = "https://games.test/";

// Plays the game around the scene. A close request is only counted and nothing is unloaded, so a
// test can go on using the scene after it.
class FakeHost : public Quorrel::Shelf::IShelfHost {
public:
    std::vector<std::string> messages;
    int closes = 0;
    std::string BaseUrl() const override { return Base; }
    std::string HostGameId() const override { return "Glissom"; }
    std::string UserId() const override { return "u1"; }
    std::string LanguageCode() const override { return "en"; }
    void ShowMessage(const std::string& message) override { messages.push_back(message); }
    void RequestClose() override { ++closes; }
};

// Pays each game once, as the game's side does.
class FakeRewards : public Quorrel::Shelf::IShelfRewards {
public:
    std::set<std::string> claimed;
    int grants = 0;
    // Claimed from the start, so the early-access message does nothing until a test sets this to
    // false.
    bool earlyClaimed = true;
    std::vector<std::string> ClaimedGameIds() const override { return {claimed.begin(), claimed.end()}; }
    bool TryClaimGameReward(const std::string& gameId) override {
        if (gameId != "Nestory" && gameId != "Corvane") return false;
        // The insert reports false for an id already in the set, so a second visit to Nestory
        // returns false and grants stays at 1.
        if (!claimed.insert(gameId).second) return false;
        ++grants;
        return true;
    }
    bool EarlyAccessRewardClaimed() const override { return earlyClaimed; }
    void GrantEarlyAccessReward() override { earlyClaimed = true; }
};

class FakeNews : public Quorrel::Shelf::IShelfNews {
public:
    int checks = 0, marks = 0;
    void CheckForNewNews() override { ++checks; }
    void MarkLatestNewsRead() override { ++marks; }
};

class FakeAccount : public Quorrel::Shelf::IShelfAccount {
public:
    std::vector<std::string> emails;
    // Kept rather than called, so a test chooses when the sign-up is answered and how, even after
    // the scene has asked to close.
    std::function<void()> success, failure;
    void SubscribeToNewsletter(const std::string& email, std::function<void()> onSuccess,
                               std::function<void()> onFailure) override {
        emails.push_back(email);
        success = std::move(onSuccess);
        failure = std::move(onFailure);
    }
};

class WebViewSceneRootTest : public test::EngineTest {
protected:
    // The scene must be registered before it can be loaded by name, and the frames let the load
    // finish before the search. If no root is found the pointer stays null, which the first test
    // checks.
    WebViewSceneRootTest() {
        WebViewSceneRoot::RegisterScene();
        engine.sceneDirector().load(WebViewSceneRoot::SCENE_NAME);
        engine.tickFrames(2);
        eng::Scene* scene = engine.sceneDirector().findScene(WebViewSceneRoot::SCENE_NAME);
        for (const auto& object : scene->rootObjects())
            if (auto* found = object->getComponentInChildren<WebViewSceneRoot>(true)) root = found;
    }

    // Leaves AllowedLinkHosts unset, so the default link hosts apply unless a test fills it in.
    ShelfContext Context(ShelfPage page = ShelfPage::Home) {
        ShelfContext context;
        context.Host = host;
        context.Rewards = rewards;
        context.News = news;
        context.Account = account;
        context.Page = page;
        return context;
    }
    // Three frames are enough for a view with the default script to load; one scripted to be slow
    // or never to finish is still loading on return.
    void Open(ShelfPage page = ShelfPage::Home) {
        root->Initialise(Context(page));
        engine.tickFrames(3);
    }
    // Needs a current view: after a time-out that gave up, or a loss of focus, there is none. Ask
    // again after each reload, since a reload makes a new view and an older reference would not
    // follow it.
    eng::WebView& View() {
        eng::CanvasWebView* view = root->CurrentWebView();
        EXPECT_NE(view, nullptr);
        return view->webView();
    }
    // A running total; tests take a reading first and compare against it, which counts the load
    // attempts in between.
    std::size_t ViewsMade() const { return eng::CanvasWebView::scripts().made.size(); }
    static void ScriptEveryView(eng::WebViewScript script) {
        eng::CanvasWebView::scripts().fallback = script;
    }

    // Owned by the scene, so it must not be used once the scene is unloaded.
    WebViewSceneRoot* root = nullptr;
    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
    std::shared_ptr<FakeRewards> rewards = std::make_shared<FakeRewards>();
    std::shared_ptr<FakeNews> news = std::make_shared<FakeNews>();
    std::shared_ptr<FakeAccount> account = std::make_shared<FakeAccount>();
};

TEST_F(WebViewSceneRootTest, ALoadShowsThePageHooksItsMessagesAndAVisitClaimsOnce) {
    ASSERT_NE(root, nullptr);
    Open(ShelfPage::News);
    ASSERT_TRUE(log.contains("[shelf] page loaded")) << log.tail();
    EXPECT_TRUE(root->IsShown());
    EXPECT_FALSE(root->SpinnerShown());
    EXPECT_FALSE(root->IsLoading());
    EXPECT_EQ(news->marks, 1) << "the news page marks the news read";
    ASSERT_EQ(View().loadedUrls().size(), 1u);
    // Finding the text at position 0 makes this a test of how the address starts; the rest of the
    // query is left open.
    EXPECT_EQ(View().loadedUrls()[0].rfind("https://games.test/news?game=Glissom&userid=u1", 0), 0u);

    EXPECT_TRUE(View().postPageMessage("[gameVisited]Nestory"));
    // True means only that the page's hook took the message. The repeat is taken as well, but the
    // claim is refused and logged as already held.
    EXPECT_TRUE(View().postPageMessage("[gameVisited]Nestory"));
    EXPECT_EQ(rewards->grants, 1);
    EXPECT_TRUE(log.contains("[shelf] reward for Nestory: granted"));
    EXPECT_TRUE(log.contains("[shelf] reward for Nestory: already held"));
    View().postPageMessage("[GameVisited]Corvane");
    EXPECT_EQ(rewards->grants, 1);
    EXPECT_TRUE(log.contains("[shelf] unhandled message: [GameVisited]Corvane"));

    // The next load tells the page the claim.
    root->GoTo(ShelfPage::Home);
    engine.tickFrames(3);
    // Nestory stands between Corvane and Kindlewood in the list of names, so finding these two
    // side by side shows that it was left out after the claim.
    EXPECT_NE(View().loadedUrls().back().find("unclaimed=Glissom%3A+Nocterra%2CCorvane%2CKindlewood"),
              std::string::npos);
}

TEST_F(WebViewSceneRootTest, AMessageFromAnotherOriginIsDropped) {
    Open();
    // The view and its hook stay the same and only the address changes, so the messages below are
    // still taken and it is the origin check that stops them.
    View().navigate("https://elsewhere.test/page");
    EXPECT_TRUE(View().postPageMessage("[gameVisited]Nestory"));
    // This host is on the default list, so the foreign origin is the only reason for the link not
    // to open.
    EXPECT_TRUE(View().postPageMessage("[openExternalLink]https://play.google.com/store"));
    EXPECT_TRUE(View().postPageMessage("[openPageInWebview]about"));
    EXPECT_EQ(rewards->grants, 0);
    EXPECT_TRUE(engine.application().openedUrls.empty());
    EXPECT_EQ(root->Context()->Page, ShelfPage::Home);
    EXPECT_TRUE(log.contains("[shelf] message from another origin dropped: https://elsewhere.test"));

    // Back on the games page, it is heard again.
    View().navigate("https://games.test/home");
    View().postPageMessage("[gameVisited]Nestory");
    EXPECT_EQ(rewards->grants, 1);
}

TEST_F(WebViewSceneRootTest, ExternalLinksOpenOnlyOverHttpsOnAnAllowedHost) {
    struct Case {
        const char* url;
        bool opens;
    };
    // Scheme and host are compared without regard to case, and the base address's own host is
    // allowed too. Text before an "@" is user information, so the host of that case is evil.test;
    // an allowed name at the front of a longer host does not count either.
    const Case cases[] = {{"https://play.google.com/store/apps/details?id=x", true},
                          {"HTTPS://APPS.APPLE.COM/app", true},
                          {"https://games.test/about", true},
                          {"http://play.google.com/store", false},
                          {"https://evil.test/", false},
                          {"https://play.google.com@evil.test/", false},
                          {"https://play.google.com.evil.test/", false},
                          {"javascript:alert(1)", false},
                          {"", false}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        engine.application().openedUrls.clear();
        // Called on the root directly, so neither the tag routing nor the origin check plays a
        // part and the link rule is tested alone.
        root->OnExternalLink(c.url);
        EXPECT_EQ(engine.application().openedUrls.size(), c.opens ? 1u : 0u);
    }
    // The game's own list replaces the stores.
    ShelfContext context = Context();
    context.AllowedLinkHosts = std::vector<std::string>{"shop.test"};
    // Preload alone puts the new context in place; the list it carries is the one used for the
    // next link.
    root->Preload(std::move(context));
    engine.application().openedUrls.clear();
    root->OnExternalLink("https://play.google.com/x");
    root->OnExternalLink("https://shop.test/x");
    EXPECT_EQ(engine.application().openedUrls, std::vector<std::string>{"https://shop.test/x"});
}

TEST_F(WebViewSceneRootTest, FiveTimeOutsGiveUpWithThePanelAndTheNextReloadStartsAgain) {
    eng::WebViewScript never;
    never.pageLoadSeconds = -1;
    ScriptEveryView(never);
    const std::size_t before = ViewsMade();
    Open();
    EXPECT_TRUE(root->SpinnerShown());
    // Long enough for the five attempts with their growing waits, and in small steps so that each
    // time-out falls close to its second.
    engine.tickSeconds(60.0, 0.1);
    EXPECT_EQ(ViewsMade() - before, 5u) << "five attempts";
    EXPECT_TRUE(log.contains("[shelf] giving up after 6s")) << log.tail();
    EXPECT_TRUE(root->TimeoutPanelShown());
    EXPECT_FALSE(root->SpinnerShown());
    EXPECT_EQ(root->CurrentWebView(), nullptr);
    // The wait is back at its first value after giving up, so the next load gets its full row of
    // attempts again.
    EXPECT_EQ(root->CurrentInitTimeoutSeconds(), 2);
    EXPECT_EQ(root->Strings().Get("SHELF_UNAVAILABLE").empty(), false);

    // Another page starts over, with a page that loads.
    ScriptEveryView({});
    // The panel must go as soon as the new load begins, which is why it is checked before any
    // frame has run.
    root->GoTo(ShelfPage::About);
    EXPECT_FALSE(root->TimeoutPanelShown());
    engine.tickFrames(3);
    EXPECT_TRUE(log.contains("[shelf] page loaded"));
}

TEST_F(WebViewSceneRootTest, InitTimeOutsAfterAReloadGrowFromTwoSeconds) {
    Open();
    eng::WebViewScript slowInit;
    // Here the view never gets past its initialisation, a stage before the page load that the
    // previous test holds up.
    slowInit.initSeconds = -1;
    ScriptEveryView(slowInit);
    log.clear();
    root->GoTo(ShelfPage::News);
    engine.tickSeconds(40.0, 0.1);
    // Each attempt waits a second longer than the one before: 2 + 3 + 4 + 5 + 6 = 20 seconds, well
    // inside the 40 ticked. After the fifth the scene gives up.
    for (int seconds : {2, 3, 4, 5, 6})
        EXPECT_TRUE(log.contains("[shelf] init timed out after " + std::to_string(seconds) + "s")) << seconds;
    EXPECT_TRUE(log.contains("[shelf] giving up after 6s"));
}

TEST_F(WebViewSceneRootTest, FocusLostDuringALoadStopsItWithoutARetryAndFocusRegainedReloads) {
    eng::WebViewScript slow;
    // Longer than the frames Open runs, so the focus is lost while the page is still loading.
    slow.pageLoadSeconds = 5;
    ScriptEveryView(slow);
    Open(ShelfPage::About);
    ASSERT_TRUE(root->IsLoading());
    const std::size_t made = ViewsMade();
    host->AppFocusChanged(false);
    EXPECT_EQ(root->CurrentWebView(), nullptr);
    EXPECT_FALSE(root->IsLoading());
    // The spinner stays although no load is running, because the page is loaded again when the
    // focus returns.
    EXPECT_TRUE(root->SpinnerShown());
    // Time enough for a time-out or the stopped load to show itself, had either been left running.
    engine.tickSeconds(30.0, 0.1);
    EXPECT_EQ(ViewsMade(), made) << "no retry";
    EXPECT_FALSE(log.contains("[shelf] page loaded"));

    ScriptEveryView({});
    host->AppFocusChanged(true);
    // No frame has run since the signal, so the reload starts within the call itself.
    EXPECT_EQ(ViewsMade(), made + 1);
    EXPECT_EQ(root->CurrentInitTimeoutSeconds(), 2);
    engine.tickFrames(3);
    EXPECT_TRUE(log.contains("[shelf] page loaded"));
    EXPECT_NE(View().loadedUrls().back().find("/about?"), std::string::npos) << "the same page";
    // Focus regained without a loss changes nothing.
    host->AppFocusChanged(true);
    EXPECT_EQ(ViewsMade(), made + 1);
}

TEST_F(WebViewSceneRootTest, ADeadContentProcessReloadsAndAFailingScriptHookStillLoads) {
    eng::WebViewScript failing;
    failing.scriptError = "no script";
    ScriptEveryView(failing);
    Open();
    EXPECT_TRUE(log.contains("[shelf] page loaded")) << log.tail();
    // A failed hook does not fail the load: the page is shown, but its messages do not reach the
    // game.
    EXPECT_FALSE(View().postPageMessage("[gameVisited]Nestory")) << "no hook, no messages";
    // Set before the view is ended, because the replacement is made during that call and has to
    // get a working hook.
    ScriptEveryView({});
    const std::size_t made = ViewsMade();
    // This ends the view being shown; the message further down goes to its replacement, fetched
    // anew through View.
    View().terminate("crashed");
    EXPECT_TRUE(log.contains("[shelf] web content process died: crashed"));
    EXPECT_EQ(ViewsMade(), made + 1);
    engine.tickFrames(3);
    EXPECT_TRUE(View().postPageMessage("[gameVisited]Nestory"));
    EXPECT_EQ(rewards->grants, 1);
}

TEST_F(WebViewSceneRootTest, PageRequestsSpecialsAndTheCloseButton) {
    Open();
    View().postPageMessage("[openPageInWebview]news");
    EXPECT_EQ(root->Context()->Page, ShelfPage::News);
    engine.tickFrames(3);
    // Sent from the news page, so that landing on Home shows the default being opened and not the
    // old page being kept.
    View().postPageMessage("[openPageInWebview]shop");
    EXPECT_EQ(root->Context()->Page, ShelfPage::Home);
    EXPECT_TRUE(log.contains("[shelf] unknown page 'shop'; opening the default"));
    engine.tickFrames(3);
    const std::size_t made = ViewsMade();
    root->GoTo(ShelfPage::Home);
    EXPECT_EQ(ViewsMade(), made) << "the page shown already";

    View().postPageMessage("[special]EAR_claimed");
    EXPECT_EQ(host->closes, 0) << "claimed already: nothing, not even a close";
    rewards->earlyClaimed = false;
    // Now unclaimed, so the reward is granted and the scene then asks to close.
    View().postPageMessage("[special]EAR_claimed");
    EXPECT_TRUE(rewards->earlyClaimed);
    EXPECT_EQ(host->closes, 1);
    View().postPageMessage("[special]other");
    EXPECT_TRUE(log.contains("[shelf] unhandled special: other"));
    root->OnCloseButtonPressed();
    // One close came from the reward and one from the button, so the unknown special asked for
    // none.
    EXPECT_EQ(host->closes, 2);
}

TEST_F(WebViewSceneRootTest, AnEmailIsCheckedBeforeTheSignUpAndItsAnswerShown) {
    // Put in place before Open so that the load uses these texts. The adjacent literals join into
    // one JSON text, and {0} is where the rejected address goes.
    root->_localisation =
        R"({"languages":[{"code":"en","entries":[{"key":"INVALID_EMAIL","value":"Bad: {0}"},)"
        R"({"key":"VALID_EMAIL","value":"Signed up"},{"key":"SOMETHING_WRONG_EMAIL","value":"Oops"}]}]})";
    Open();
    View().postPageMessage("[emailEntered]not-an-email");
    ASSERT_EQ(host->messages.size(), 1u);
    EXPECT_EQ(host->messages[0], "Bad: not-an-email");
    EXPECT_TRUE(account->emails.empty());

    View().postPageMessage("[emailEntered]Kim@Garden.Test");
    // The address is passed on exactly as typed, capitals included.
    EXPECT_EQ(account->emails, std::vector<std::string>{"Kim@Garden.Test"});
    EXPECT_EQ(host->closes, 1) << "closed at once";
    // The answer comes after the close request and must still reach the player, through the host
    // and not the page.
    account->success();
    EXPECT_EQ(host->messages.back(), "Signed up");
    account->failure();
    EXPECT_EQ(host->messages.back(), "Oops");
}

TEST_F(WebViewSceneRootTest, TheEmailPattern) {
    struct Case {
        const char* email;
        bool valid;
    };
    // Dots may not lead, end or double in the part before the "@". The domain needs a dot and more
    // than one letter on each side of it, and a trailing space fails because nothing is trimmed.
    const Case cases[] = {{"kim@garden.test", true},       {"KIM.Lee@Garden.Test", true},
                          {"@garden.test", true},          {"\"odd name\"@garden.test", true},
                          {"kim..lee@garden.test", false}, {".kim@garden.test", false},
                          {"kim.@garden.test", false},     {"kim@gardentest", false},
                          {"kim@g.test", false},           {"kim@garden.t", false},
                          {"kim@garden.test ", false},     {"kim", false}};
    for (const Case& c : cases) EXPECT_EQ(WebViewSceneRoot::IsValidEmail(c.email), c.valid) << c.email;
}

TEST_F(WebViewSceneRootTest, TheCanvasMatchesHeightAboveTheRatioAndRotationResizesThePageArea) {
    struct Case {
        int width, height;
        float match;
    };
    // Width over height is about 0.67, 0.6 and 1.78, so the ratio at which the match changes lies
    // between the first two. The orientation passed is Portrait each time, which leaves the size
    // to decide.
    for (const Case c : {Case{1000, 1500, 1.0f}, Case{900, 1500, 0.0f}, Case{1600, 900, 1.0f}}) {
        eng::display().setSize(c.width, c.height);
        root->ApplyLayout(ShelfOrientation::Portrait);
        EXPECT_EQ(root->sceneObject().getComponentInParent<eng::CanvasScaler>()->match(), c.match)
            << c.width << "x" << c.height;
    }
    eng::display().setSize(1080, 1920);
    Open();
    host->OrientationChanged(ShelfOrientation::Landscape);
    // The signal alone does not resize anything yet: the portrait width stays until the short wait
    // below is over. The display keeps its size, so the new width follows from the orientation
    // given.
    EXPECT_EQ(root->_orientationTarget.get()->sizeDelta().x, 820.0f) << "after the settle only";
    engine.tickSeconds(0.2);
    EXPECT_EQ(root->_orientationTarget.get()->sizeDelta().x, 1560.0f);
}

TEST_F(WebViewSceneRootTest, MisuseIsLoggedAndTheUnloadAsksForNews) {
    // Nothing has been given to the root at this point; each call out of order must log its
    // message and return.
    root->Show();
    EXPECT_TRUE(log.contains("Show before Preload, nothing to reveal"));
    root->OnCloseButtonPressed();
    EXPECT_TRUE(log.contains("Close pressed before Initialise. Scene opened directly?"));
    root->Preload(ShelfContext{});
    EXPECT_TRUE(log.contains("Initialise needs a context with a host"));

    // A proper start still works after the refused calls.
    Open();
    engine.sceneDirector().unload(WebViewSceneRoot::SCENE_NAME);
    engine.tickFrames(2);
    // The fixture shares ownership of the news fake, so it can be read after the scene and its
    // root are gone.
    EXPECT_EQ(news->checks, 1);
}

}  // namespace
