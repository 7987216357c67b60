// The games page's game side: the visit rewards paid once per game and recorded in the same call (also
// across a kill), the claims the page is told, the host's reads, and the launcher that loads the page's
// scene, drops a second opening while it loads and closes it.
#include "platform/UI/ShelfHostAdapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/SceneDirector.h"
#include "engine/Web/CanvasWebView.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Data/UserBucket.h"
#include "platform/Managers/NewsManager.h"
#include "platform/UI/WebViewShelfLauncher.h"
#include "services/Shelf/WebViewSceneRoot.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using Game = VerrinGamePlatform::Enumerations::QuorrelGame;
using VerrinGamePlatform::UI::ShelfHostAdapter;
using VerrinGamePlatform::UI::WebViewShelfLauncher;

// Exercises the adapter between the games page and the player's inventory, then the launcher that
// hosts the page. Adapter builds one over the fixture's inventory, texts and settings, and its
// close callback counts into closes. Claims go in by the page's name for a game and are stored
// under the enum value, so the tests check both the returned result and ShelfRewards. The last
// test sends a page message through the web view and finds the claim in the same store.
class ShelfHostAdapterTest : public test::PlayerInventoryFixture {
protected:
    ShelfHostAdapterTest() {
        start(*inventory);
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        settings.Data->store_url_web = "https://games.test/";
    }
    std::unique_ptr<ShelfHostAdapter> Adapter() {
        ShelfHostAdapter::Services services;
        services.playerInventory = inventory.get();
        services.localisationProvider = &texts;
        services.platformSettingsManager = &settings;
        return std::make_unique<ShelfHostAdapter>(services, "u5", [this] { ++closes; });
    }
    // Looks the bucket up at each call, so after a test replaces the inventory it reads the new
    // one's claims.
    eng::FlatMap<Game, std::int32_t>& ShelfRewards() { return inventory->UserBucketData()->shelfRewards; }

    test::FakeLocalisationProvider texts;
    Stagehold::PlatformSettingsManager settings;
    int closes = 0;
};

TEST_F(ShelfHostAdapterTest, AGameVisitedTwiceAcrossAKillGrantsOnce) {
    auto adapter = Adapter();
    const std::int64_t before = hc();
    ASSERT_TRUE(adapter->TryClaimGameReward("Nestory"));
    EXPECT_EQ(hc(), before + 2);
    EXPECT_EQ(ShelfRewards()[Game::Nestory], 1) << "recorded in the same call";
    EXPECT_FALSE(adapter->TryClaimGameReward("Nestory"));
    EXPECT_EQ(hc(), before + 2);

    // Killed after that frame: the save holds the HC and the claim together.
    const std::string onDisk = save.ToJson();
    // Wiping the state first means that whatever is read afterwards came from the serialised text.
    save.GenerateDefaultState();
    save.FromJsonOverwrite(onDisk);
    inventory = std::make_unique<Inventory>();
    start(*inventory);
    // The earlier adapter was given a pointer to the replaced inventory, so a new one is needed
    // before the next claim.
    adapter = Adapter();
    EXPECT_FALSE(adapter->TryClaimGameReward("Nestory"));
    EXPECT_EQ(hc(), before + 2);
    EXPECT_EQ(adapter->ClaimedGameIds(), std::vector<std::string>{"Nestory"});
}

TEST_F(ShelfHostAdapterTest, OnlyTheNamedGamesPayAndBadSavedEntriesReadUnclaimed) {
    auto adapter = Adapter();
    // Names must match exactly: a lower-case initial or a trailing space fails, and so does the
    // enum's own name Plumaro, which the page calls Corvane.
    for (const char* name : {"nestory", "Plumaro", "GlissomVR", "", "Nestory "})
        EXPECT_FALSE(adapter->TryClaimGameReward(name)) << name;
    ShelfRewards()[Game::Wavendel] = 2;
    ShelfRewards()[Game::Reedwick] = 1;
    ShelfRewards()[Game::Plumaro] = 1;
    EXPECT_EQ(adapter->ClaimedGameIds(), std::vector<std::string>{"Corvane"})
        << "a value other than 1 is unclaimed, and a game the page does not know is never named";
    // The saved 2 doesn't block the claim, as a stored 1 is what counts as claimed.
    EXPECT_TRUE(adapter->TryClaimGameReward("Wavendel"));
    EXPECT_TRUE(adapter->TryClaimGameReward("Glissom: Nocterra"));
    EXPECT_EQ(ShelfRewards()[Game::Nocterra], 1);
}

TEST_F(ShelfHostAdapterTest, TheHostReadsTheGamesServicesAndIsInertOnceDisposed) {
    auto adapter = Adapter();
    EXPECT_EQ(adapter->BaseUrl(), "https://games.test/");
    EXPECT_EQ(adapter->HostGameId(), "Glissom");
    EXPECT_EQ(adapter->UserId(), "u5");
    EXPECT_TRUE(adapter->EarlyAccessRewardClaimed()) << "nothing to grant without the decoration rules";
    EXPECT_EQ(ShelfHostAdapter::GameToName(Game::Plumaro), "Corvane");
    EXPECT_EQ(ShelfHostAdapter::NameToGame("Whiskaro: Mirabow"), Game::Mirabow);
    EXPECT_FALSE(ShelfHostAdapter::GameToName(Game::Reedwick));
    adapter->RequestClose();
    EXPECT_EQ(closes, 1);
    adapter->Dispose();
    // The count stays at 1, so the close callback is no longer reached after Dispose.
    adapter->RequestClose();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(adapter->TryClaimGameReward("Nestory"));
    EXPECT_EQ(adapter->BaseUrl(), "");
}

TEST_F(ShelfHostAdapterTest, OnceTheGameScenesServicesAreGoneTheAdapterReachesNone) {
    VerrinGamePlatform::Managers::NewsManager news;
    news.Init(factory, *inventory, time, texts);
    ShelfHostAdapter::Services services;
    services.playerInventory = inventory.get();
    services.newsManager = &news;
    bool alive = true;
    // Captured by reference, so clearing the local flag below changes what the adapter sees at its
    // next call.
    services.alive = [&alive] { return alive; };
    ShelfHostAdapter adapter(services, "u5", {});
    adapter.MarkLatestNewsRead();
    alive = false;
    const std::int64_t before = hc();
    EXPECT_FALSE(adapter.TryClaimGameReward("Nestory"));
    EXPECT_EQ(hc(), before);
    EXPECT_TRUE(adapter.ClaimedGameIds().empty());
    // The adapter still holds pointers to the inventory and the news here; with the flag down this
    // call has to return without using them.
    adapter.CheckForNewNews();
    int failures = 0;
    adapter.SubscribeToNewsletter("a@b.test", {}, [&failures] { ++failures; });
    // The failure callback runs within the call, exactly once, since no frame is ticked before the
    // check.
    EXPECT_EQ(failures, 1);
}

TEST_F(ShelfHostAdapterTest, TheLauncherLoadsTheSceneOnceAndClosesIt) {
    using Quorrel::Shelf::ShelfPage;
    WebViewShelfLauncher launcher([this] { return Adapter(); });
    // The page asked for by the preload wins: Open(Home) arrives while the scene loads, so the
    // root ends up hidden and on News.
    launcher.Preload(ShelfPage::News);
    launcher.Open(ShelfPage::Home);
    EXPECT_TRUE(launcher.IsLoading()) << "the open during the preload is dropped";
    engine.tickFrames(4);
    ASSERT_TRUE(launcher.IsOpen());
    auto* root = dynamic_cast<Quorrel::Shelf::WebViewSceneRoot*>(launcher.Root());
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->IsShown()) << "preloaded hidden";
    EXPECT_EQ(root->Context()->Page, ShelfPage::News);

    // An opening after the preload reveals it on the asked page.
    launcher.Open(ShelfPage::About);
    engine.tickFrames(4);
    EXPECT_TRUE(root->IsShown());
    EXPECT_EQ(root->Context()->Page, ShelfPage::About);
    ASSERT_NE(root->CurrentWebView(), nullptr);
    // The message carries the page's name, and the claim lands under Plumaro, the enum value that
    // Corvane maps to.
    root->CurrentWebView()->webView().postPageMessage("[gameVisited]Corvane");
    EXPECT_EQ(ShelfRewards()[Game::Plumaro], 1);

    launcher.Close();
    EXPECT_FALSE(launcher.IsOpen());
    // The launcher reports closed at once, but the scene needs frames to unload. The root pointer
    // must not be used from here on.
    engine.tickFrames(3);
    EXPECT_EQ(engine.sceneDirector().findScene(Quorrel::Shelf::WebViewSceneRoot::SCENE_NAME), nullptr);
}

}  // namespace
