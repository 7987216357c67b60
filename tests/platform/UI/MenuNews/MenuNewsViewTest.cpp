// The news menu: the first item shown and marked read on opening, the arrows, the claim and link buttons,
// and the pictures (each tried once, a late one kept off another item).
#include "platform/UI/MenuNews/MenuNewsView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Http/FakeHttpClient.h"
#include "engine/Runtime/Application.h"
#include "engine/Sprites/Texture.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Managers/NewsManager.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using Stagehold::NewsItem;
using VerrinGamePlatform::Managers::NewsManager;
using VerrinGamePlatform::UI::MenuNewsView;

// The reply body for the one address that works. Its width of 2 is read back later from the
// sprite's texture, which shows that the picture on screen came from this download.
constexpr const char* Picture = R"({"width":2,"height":1,"fill":[10,200,10,255]})";

// Builds an active item whose title and body come from its id, so a test can tell from the label
// which item is shown. Both date fields get the same value, so a higher activeOn means a newer
// item whichever of the two is read.
NewsItem Item(std::int32_t id, std::int32_t activeOn, std::string imageUrl, bool reward = false,
              std::string link = "") {
    NewsItem item;
    item.id = id;
    item.created_on = activeOn;
    item.activeOn = activeOn;
    item.isActive = true;
    item.titleText = "Title " + std::to_string(id);
    item.bodyText = "Body " + std::to_string(id);
    item.imageUrl = std::move(imageUrl);
    item.discussLink = std::move(link);
    if (reward) {
        // The reward is optional and must be created before anything can be added to its list.
        // Items made without one leave it empty, which is the case where no claim button is
        // expected.
        item.RewardObject.emplace();
        item.RewardObject->Rewards.push_back({"r", "SC", 30});
    }
    return item;
}

class MenuNewsViewTest : public test::PlayerInventoryFixture {
protected:
    MenuNewsViewTest() {
        // The items carry dates of 100 to 300, far before this clock, so none of them lies in the
        // future.
        time.SetEpoch(1'700'000'000);
        start(*inventory);
        auto client = std::make_unique<eng::FakeHttpClient>();
        // The raw pointer is taken before the move, because ownership passes to the engine on the
        // next line while the tests still need to set answers and count requests.
        http = client.get();
        eng::setHttpClient(std::move(client));
        http->respond("https://pics.test/a", 200, Picture);
        http->failWith("https://pics.test/broken", eng::HttpTransportStatus::ConnectFailure);
        news.Init(factory, *inventory, time, texts);
        texts.texts = {{"CLAIM", "Claim!"}};
    }
    // Hands the items to the manager before the view's Init, so the view finds them when it opens.
    // Each call builds another view and points the field at it, so a test that opens twice
    // destroys the earlier one first.
    void Open(std::vector<NewsItem> items) {
        news.AcceptNewsItems(std::move(items));
        view = &MenuNewsView::BuildScene(engine.activeScene());
        view->Init(&news, &texts);
        engine.tickFrames(2);
    }
    // Checks that the reference still leads to an object before asking for its state, so an unset
    // one counts as not shown.
    bool Shown(const eng::Ref<eng::SceneObject>& object) const {
        return object.get() && object.get()->activeSelf();
    }
    bool ClaimShown() const { return view->claimButton.get()->sceneObject().activeSelf(); }

    eng::FakeHttpClient* http = nullptr;
    test::FakeLocalisationProvider texts;
    NewsManager news;
    // Not owned: the view lives on an object in the active scene, and this pointer is stale once
    // that object is destroyed.
    MenuNewsView* view = nullptr;
};

TEST_F(MenuNewsViewTest, OpeningShowsTheNewestItemMarksItReadAndTheArrowsPage) {
    // Given oldest first but shown newest first, so the pages run 3, 2, 1 and the right arrow
    // leads to older items.
    Open({Item(1, 100, "https://pics.test/a"), Item(2, 200, "https://pics.test/a"), Item(3, 300, "")});
    ASSERT_NE(view->CurrentNewsItem(), nullptr);
    EXPECT_EQ(view->titleLabel->text, "Title 3");
    EXPECT_EQ(view->newsTextLabel->text, "Body 3");
    EXPECT_EQ(view->claimButtonLabel->text, "Claim!");
    EXPECT_EQ(inventory->GetLastReadNewsItemID(), "3");
    // Both marks are set by opening alone: item 2 has not been paged to yet, but is already
    // recorded as the second newest.
    EXPECT_EQ(inventory->GetSecondLastReadNewsItemID(), "2");
    EXPECT_FALSE(view->leftButton->interactable);
    EXPECT_TRUE(view->rightButton->interactable);
    EXPECT_FLOAT_EQ(view->_leftShadow->color.a, MenuNewsView::_shadowInactiveAlpha);

    view->rightButton->invoke();
    EXPECT_EQ(view->titleLabel->text, "Title 2");
    view->rightButton->invoke();
    EXPECT_EQ(view->titleLabel->text, "Title 1");
    EXPECT_FALSE(view->rightButton->interactable);
    EXPECT_TRUE(view->leftButton->interactable);
    view->leftButton->invoke();
    EXPECT_EQ(view->titleLabel->text, "Title 2");
    EXPECT_EQ(inventory->GetLastReadNewsItemID(), "3") << "paging moves no read mark";
}

TEST_F(MenuNewsViewTest, TheClaimPaysOnceThenTheLinkTakesItsPlace) {
    Open({Item(5, 100, "", true, "https://forum.test/5")});
    EXPECT_TRUE(ClaimShown());
    EXPECT_FALSE(Shown(view->goButton));
    EXPECT_TRUE(view->claimButton->interactable);
    const std::int64_t before = sc();
    view->claimButton->invoke();
    EXPECT_EQ(sc(), before + 30);
    EXPECT_FALSE(ClaimShown());
    EXPECT_TRUE(Shown(view->goButton));
    // Invokes the button again after it has been hidden, to show that the balance stays at 30
    // above the start and does not reach 60.
    view->claimButton->invoke();
    EXPECT_EQ(sc(), before + 30);
    view->goButton.get()->getComponent<eng::Button>()->invoke();
    EXPECT_EQ(engine.application().openedUrls, std::vector<std::string>{"https://forum.test/5"});
}

TEST_F(MenuNewsViewTest, WithoutARewardOnlyALinkShows) {
    struct Case {
        const char* link;
        bool goShown;
        float goAlpha;
    };
    for (const Case c :
         {Case{"https://forum.test/", true, 1.0f}, Case{"", false, MenuNewsView::_shadowInactiveAlpha}}) {
        SCOPED_TRACE(c.link);
        // Both rounds use id 6 with different links, so the first round's item is cleared before
        // the second is accepted.
        news.CleanUpManager();
        Open({Item(6, 100, "", false, c.link)});
        EXPECT_FALSE(ClaimShown());
        EXPECT_EQ(Shown(view->goButton), c.goShown);
        EXPECT_FLOAT_EQ(view->_goShadow->color.a, c.goAlpha);
        view->sceneObject().destroy();
        engine.tickFrames(1);
    }
}

TEST_F(MenuNewsViewTest, PicturesAreFetchedOnceAndAFailureShowsNoneAndStopsTheSpinner) {
    Open({Item(1, 100, "https://pics.test/broken"), Item(2, 200, "https://pics.test/a")});
    EXPECT_TRUE(view->IsLoadingPicture());
    engine.tickFrames(5);
    EXPECT_FALSE(view->IsLoadingPicture());
    ASSERT_TRUE(view->newsImage->sprite);
    EXPECT_EQ(view->newsImage->sprite->texture()->width(), 2);
    EXPECT_FLOAT_EQ(view->newsImage->color.a, 1.0f);

    view->rightButton->invoke();
    engine.tickFrames(5);
    EXPECT_FALSE(view->newsImage->sprite) << "the failed picture shows nothing";
    EXPECT_TRUE(log.contains("News Icon url failed to load from server"));
    view->leftButton->invoke();
    view->rightButton->invoke();
    engine.tickFrames(5);
    // Two addresses, two requests: the failed one counts as tried, so paging back to item 1 does
    // not ask again.
    EXPECT_EQ(http->requests().size(), 2u) << "each picture is asked for once";
}

TEST_F(MenuNewsViewTest, ALatePictureDoesNotReplaceThePictureOfTheItemPagedTo) {
    // The hold must be in place before opening, since item 2 is the newest and its picture is
    // requested as soon as the menu shows it.
    http->hold("https://pics.test/a");
    Open({Item(1, 100, "https://pics.test/none"), Item(2, 200, "https://pics.test/a")});
    view->rightButton->invoke();
    engine.tickFrames(5);
    EXPECT_EQ(view->titleLabel->text, "Title 1");
    http->releaseHeld("https://pics.test/a");
    engine.tickFrames(5);
    EXPECT_FALSE(view->newsImage->sprite) << "item 1's missing picture stays";
    view->leftButton->invoke();
    // No frame runs after the arrow, so the sprite must come from the late answer that was kept
    // while item 1 was on show.
    EXPECT_TRUE(view->newsImage->sprite) << "item 2's cached picture";
}

}  // namespace
