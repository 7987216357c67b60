/*
 * Checks a web view that records its requests and plays a scripted page instead of showing a real
 * one. The first tests follow the list of requests and the count of fetches through preload, load
 * and close, and need no engine. The scripted tests need the engine's ticks, because starting up,
 * loading and running scripts give tasks that finish with the frame clock. Messages from the page
 * get through only between a successful hook script and the end of the page's process.
 */
#include "engine/Web/WebView.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::WebView;

TEST(WebViewTest, APreloadedPageShowsOnItsLoadWithoutASecondFetch) {
    WebView view;
    view.preload("https://shelf.test/home");
    EXPECT_FALSE(view.visible());
    EXPECT_EQ(view.address(), "https://shelf.test/home");
    view.load("https://shelf.test/home");
    EXPECT_TRUE(view.visible());
    EXPECT_EQ(view.fetches(), 1);
    // Another page is fetched anew.
    view.load("https://shelf.test/news");
    EXPECT_EQ(view.fetches(), 2);
    // The load that showed the preloaded page is still recorded as a request, so there are three
    // requests for two fetches.
    ASSERT_EQ(view.requests().size(), 3u);
    EXPECT_EQ(view.requests()[0].request, WebView::Request::Preload);
    EXPECT_EQ(view.requests()[2].address, "https://shelf.test/news");
}

TEST(WebViewTest, CloseForgetsThePageShownOrPreloaded) {
    struct Case {
        bool preload;
    };
    // Both ways of getting a page must be forgotten alike, so the same steps run once after a
    // preload and once after a load.
    for (const Case c : {Case{true}, Case{false}}) {
        WebView view;
        if (c.preload)
            view.preload("https://shelf.test/about");
        else
            view.load("https://shelf.test/about");
        view.close();
        EXPECT_FALSE(view.visible());
        EXPECT_EQ(view.address(), "");
        // Nothing preloaded is left to show: the next load fetches.
        view.load("https://shelf.test/about");
        // One fetch comes from before the close and one from the load after it. If the close kept
        // the preloaded page, the count would stay at 1.
        EXPECT_EQ(view.fetches(), 2) << c.preload;
        EXPECT_EQ(view.requests()[1].request, WebView::Request::Close);
    }
}

}  // namespace

namespace {

using eng::WebView;

// The scripted page: waits counted on the frame clock, a negative one never ends, failures fail the task,
// and the page's messages reach the game only once a script has hooked them.
class ScriptedWebViewTest : public test::EngineTest {};

TEST_F(ScriptedWebViewTest, ItInitialisesLoadsAndRunsScriptsAsScripted) {
    eng::WebViewScript script;
    script.initSeconds = 1.0;
    script.pageLoadSeconds = 2.0;
    script.scriptError = "blocked";
    WebView view(script);
    eng::Task<> init = view.initialized();
    // Half a second is short of the scripted 1.0, and the next 0.6 brings the total to 1.1, just
    // past it.
    engine.tickSeconds(0.5);
    EXPECT_FALSE(init.isCompleted());
    engine.tickSeconds(0.6);
    EXPECT_TRUE(init.isCompletedSuccessfully());

    std::vector<std::string> urls;
    eng::Connection changed = view.urlChanged.connect([&urls](const std::string& url) { urls.push_back(url); });
    view.loadUrl("https://page.test/a");
    eng::Task<> load = view.waitForNextPageLoadToFinish();
    engine.tickSeconds(2.1);
    EXPECT_TRUE(load.isCompletedSuccessfully());
    // The scripted error makes the task fail, and a hook script that failed hooks nothing, so the
    // message posted next is refused.
    eng::Task<> hook = view.executeJavaScript("hook()");
    engine.tickFrames(2);
    EXPECT_TRUE(hook.isFaulted());
    EXPECT_FALSE(view.postPageMessage("[log]x")) << "no listener hooked";
    view.navigate("https://page.test/b");
    // Both ways of going to a page report the address, and they do so during the call, since no
    // tick comes between the navigation and this check.
    EXPECT_EQ(urls, (std::vector<std::string>{"https://page.test/a", "https://page.test/b"}));
    EXPECT_EQ(view.address(), "https://page.test/b");
}

TEST_F(ScriptedWebViewTest, AHookedPageTalksUntilItDiesOrIsDisposed) {
    eng::WebViewScript never;
    never.pageLoadSeconds = -1;
    WebView view(never);
    view.loadUrl("https://page.test/");
    eng::Task<> load = view.waitForNextPageLoadToFinish();
    engine.tickSeconds(30.0, 0.5);
    EXPECT_FALSE(load.isCompleted()) << "a negative wait never ends";

    std::vector<std::string> heard;
    eng::Connection messages = view.messageEmitted.connect([&heard](const std::string& m) { heard.push_back(m); });
    // Scripts run even though the page load never finishes, so the hook doesn't wait for it.
    eng::Task<> hook = view.executeJavaScript("hook()");
    engine.tickFrames(1);
    EXPECT_TRUE(hook.isCompletedSuccessfully());
    EXPECT_TRUE(view.postPageMessage("[log]one"));
    int deaths = 0;
    eng::Connection died = view.terminated.connect([&deaths](const std::string&) { ++deaths; });
    // Ending the process raises the signal during the call and drops the hook, so a game that
    // wants more messages has to run its hook script again.
    view.terminate("oom");
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(view.postPageMessage("[log]two")) << "the new content process has no listener";
    view.dispose();
    EXPECT_TRUE(view.isDisposed());
    // The exception comes from the call itself and not from a failed task, so a caller that
    // doesn't await the result still gets it.
    EXPECT_THROW(view.executeJavaScript("x"), std::runtime_error);
    // The refused second message never reached the signal.
    EXPECT_EQ(heard, std::vector<std::string>{"[log]one"});
}

}  // namespace
