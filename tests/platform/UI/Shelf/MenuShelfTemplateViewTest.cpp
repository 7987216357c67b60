// The games menu over the player's inventory and the save's shelf rewards: the reward marker on the first
// unclaimed game, its 5 HC paid once across menus, and the wait for the Kindlewood picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Http/FakeHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "platform-server/Constants.h"
#include "platform-server/ServerConstants.h"
#include "platform/Data/UserBucket.h"
#include "platform/UI/ShelfHostAdapter.h"
#include "platform/UI/Shelf/MenuShelfTemplateView.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/RecordingDialogManager.h"

namespace {
namespace shelf_menu_test {

using Stagehold::QuorrelGame;
using VerrinGamePlatform::UI::MenuShelfTemplateView;

// Opens the games menu against a fake HTTP client and compares the HC balance, the saved claims,
// the opened dialogs and the opened links before and after a game is played. Open and Close make
// and destroy a whole menu, while the inventory and the save outlive it, so what a second menu
// knows of a claim comes from them. PlayAndConfirm takes the player's route: pick an icon, press
// play, confirm the dialog. Claims that a test starts from must be written before Open, because
// the marker is chosen as the menu loads.
class MenuShelfTemplateViewTest : public test::PlayerInventoryFixture {
protected:
    MenuShelfTemplateViewTest() {
        auto client = std::make_unique<eng::FakeHttpClient>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards and
        // the tests still need to hold and release requests.
        http = client.get();
        eng::setHttpClient(std::move(client));
        constants.PRODUCTION_SERVER_URL = "https://platform.example.org";
        Stagehold::Constants::InjectServerConstantsOfGame(&constants);
    }
    // The injected pointer refers to a member of this fixture, so it is cleared before that member
    // is destroyed.
    ~MenuShelfTemplateViewTest() override { Stagehold::Constants::InjectServerConstantsOfGame(nullptr); }

    // A menu as the interface root opens it: started, then refreshed.
    MenuShelfTemplateView& Open() {
        auto& view = MenuShelfTemplateView::BuildScene(engine.activeScene());
        view.Init(nullptr, nullptr, nullptr, inventory.get(), nullptr, nullptr, &dialogs);
        // These frames let the menu start and its picture fetch end; refreshed while the fetch is
        // still held, the menu stays in its loading state.
        engine.tickFrames(3);
        view.RefreshMenu();
        return view;
    }
    void Close(MenuShelfTemplateView& view) {
        view.sceneObject().destroy();
        engine.tickFrames(1);
    }
    void Claim(std::initializer_list<QuorrelGame> games) {
        for (QuorrelGame game : games) save.userData.shelfRewards[game] = 1;
    }
    // Selects the game and confirms its leave dialog.
    void PlayAndConfirm(MenuShelfTemplateView& view, QuorrelGame game) {
        view.OnIconPressed(game);
        // Counting first shows that this press opened exactly one dialog, as earlier plays leave
        // theirs in the list.
        const std::size_t before = dialogs.opened.size();
        view.PlayButton->invoke();
        ASSERT_EQ(dialogs.opened.size(), before + 1);
        dialogs.opened.back().confirm();
    }

    Stagehold::ServerConstants constants;
    eng::FakeHttpClient* http = nullptr;
    test::RecordingDialogManager dialogs;
};

TEST_F(MenuShelfTemplateViewTest, ThePlumaroRowPaysOnceAcrossMenus) {
    // Four of the five rows are claimed, which leaves Plumaro as the one that can carry the
    // marker.
    Claim({QuorrelGame::Mirabow, QuorrelGame::Wavendel, QuorrelGame::Nocterra, QuorrelGame::Kindlewood});
    MenuShelfTemplateView* view = &Open();
    ASSERT_FALSE(view->PageLoading());
    EXPECT_EQ(view->ActiveAppReward(), QuorrelGame::Plumaro);
    const std::int64_t start = hc();
    PlayAndConfirm(*view, QuorrelGame::Plumaro);
    EXPECT_EQ(hc(), start + 5);
    EXPECT_EQ(save.userData.shelfRewards.at(QuorrelGame::Plumaro), 1) << "recorded with the payment";
    EXPECT_EQ(view->ActiveAppReward(), std::nullopt);
    Close(*view);

    for (int menu = 0; menu < 2; ++menu) {
        view = &Open();
        EXPECT_EQ(view->ActiveAppReward(), std::nullopt) << "every game is claimed";
        PlayAndConfirm(*view, QuorrelGame::Plumaro);
        Close(*view);
    }
    EXPECT_EQ(hc(), start + 5);
    // One link from the first menu and two from the loop make three, though the reward was paid
    // once.
    EXPECT_EQ(engine.application().openedUrls.size(), 3u) << "the store page opens each time";
}

TEST_F(MenuShelfTemplateViewTest, TheMarkerGoesToTheFirstUnclaimedGameAndOnlyItPays) {
    EXPECT_EQ(MenuShelfTemplateView::BuildAppData().size(), 5u) << "the host game has no row";
    Claim({QuorrelGame::Mirabow});
    MenuShelfTemplateView& view = Open();
    EXPECT_EQ(view.ActiveAppReward(), QuorrelGame::Wavendel);
    EXPECT_TRUE(view.Icon(QuorrelGame::Wavendel)->RewardActive());
    EXPECT_FALSE(view.Icon(QuorrelGame::Nocterra)->RewardActive());

    view.OnIconPressed(QuorrelGame::Wavendel);
    EXPECT_FALSE(view.PlayButton->sceneObject().activeSelf()) << "the first selection is Wavendel already";

    const std::int64_t start = hc();
    PlayAndConfirm(view, QuorrelGame::Nocterra);
    EXPECT_EQ(hc(), start) << "an unmarked game opens its link without a reward";
    EXPECT_EQ(engine.application().openedUrls.size(), 1u);
    // Not even a zero entry is written for a game played without the marker.
    EXPECT_FALSE(save.userData.shelfRewards.contains(QuorrelGame::Nocterra));
}

TEST_F(MenuShelfTemplateViewTest, TheMenuStaysInertUntilTheKindlewoodPictureFetchEnds) {
    const auto rows = MenuShelfTemplateView::BuildAppData();
    std::string kindlewood;
    for (const auto& [game, row] : rows)
        if (game == QuorrelGame::Kindlewood) kindlewood = row.IconImageLink;
    // The hold must be in place before Open, whose frames already start the fetch.
    http->hold(kindlewood);
    MenuShelfTemplateView& view = Open();
    engine.tickFrames(5);
    view.RefreshMenu();
    EXPECT_TRUE(view.PageLoading());
    EXPECT_EQ(view.ActiveAppReward(), std::nullopt);
    http->releaseHeld(kindlewood);
    // No further RefreshMenu is called: the menu finishes loading by itself once the fetch ends,
    // and with nothing claimed the marker lands on the first row, Mirabow.
    engine.tickFrames(3);
    EXPECT_FALSE(view.PageLoading());
    EXPECT_EQ(view.ActiveAppReward(), QuorrelGame::Mirabow);
}

TEST_F(MenuShelfTemplateViewTest, TheGamesPageAndTheMenuShareOneClaimPerGame) {
    VerrinGamePlatform::UI::ShelfHostAdapter::Services services;
    services.playerInventory = inventory.get();
    VerrinGamePlatform::UI::ShelfHostAdapter page(services, "u1", nullptr);
    // Claimed on the games page: no marker here.
    ASSERT_TRUE(page.TryClaimGameReward("Whiskaro: Mirabow"));
    MenuShelfTemplateView& view = Open();
    EXPECT_EQ(view.ActiveAppReward(), QuorrelGame::Wavendel);
    // Read after the page's own payment for Mirabow, so the difference checked below covers just
    // what the menu pays.
    const std::int64_t start = hc();
    PlayAndConfirm(view, QuorrelGame::Nocterra);
    view.OnIconPressed(QuorrelGame::Mirabow);
    view.OnIconPressed(QuorrelGame::Wavendel);
    view.PlayButton->invoke();
    dialogs.opened.back().confirm();
    // Two dialogs were confirmed, but Nocterra had no marker and adds nothing; the 5 HC are
    // Wavendel's.
    EXPECT_EQ(hc(), start + 5);
    // Claimed here: the page is told, and its visit pays nothing.
    const std::vector<std::string> claimed = page.ClaimedGameIds();
    EXPECT_NE(std::find(claimed.begin(), claimed.end(), "Wavendel"), claimed.end());
    EXPECT_FALSE(page.TryClaimGameReward("Wavendel"));
    EXPECT_EQ(hc(), start + 5);
    page.Dispose();
}

}  // namespace shelf_menu_test
}  // namespace
