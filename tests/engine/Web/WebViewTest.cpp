#include "engine/Web/WebView.h"

#include <gtest/gtest.h>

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
    ASSERT_EQ(view.requests().size(), 3u);
    EXPECT_EQ(view.requests()[0].request, WebView::Request::Preload);
    EXPECT_EQ(view.requests()[2].address, "https://shelf.test/news");
}

TEST(WebViewTest, CloseForgetsThePageShownOrPreloaded) {
    struct Case {
        bool preload;
    };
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
        EXPECT_EQ(view.fetches(), 2) << c.preload;
        EXPECT_EQ(view.requests()[1].request, WebView::Request::Close);
    }
}

}  // namespace
