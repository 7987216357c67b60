// The shop menu opened through the interface root over a real catalogue and purchase flow: the column's
// blocks and rows, what gets no block, the scroll to a type after the build, the first hard-currency
// purchase's banner and badges, the wait for a catalogue that is not ready, the daily deals' count-down.
#include "platform/UI/Shop/MenuShopView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Scroller.h"
#include "engine/UI/UiRect.h"
#include "engine/UI/VerticalLayout.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/MenuSceneController.h"
#include "tests/support/RecordingDialogManager.h"
#include "tests/support/TableLocalisationProvider.h"
#include "tests/support/VideoChestFixture.h"

namespace {
namespace menu_shop_view_test {

using VerrinGamePlatform::Enumerations::ShopViewItemTypes;
using VerrinGamePlatform::Managers::ShopManager;
using VerrinGamePlatform::Managers::ShopPurchaseManager;
using VerrinGamePlatform::UI::MenuShopView;
using VerrinGamePlatform::UI::ShopBlockBase;
using VerrinGamePlatform::UI::ShopDailyDealBanner;
using VerrinGamePlatform::UI::ShopHardCoinBanner;
using VerrinGamePlatform::UI::ShopHardCoinBlock;
using VerrinGamePlatform::UI::ShopPackGridGroup;

// Builds a shop catalogue from rows made in code, opens the real menu on it and reads back the
// column of blocks. Pack and Rows fill the reference data, StartShop turns that into the catalogue
// and the purchase flow, and Open and Close move the interface root between the shop and the
// bottom bar. Packs and rows belong before StartShop; a list changed later has to be fetched and
// synced again, as the half-width test does. The menu, the catalogue and the flow share the same
// instances through the container, so a purchase made in a test reaches the open menu.
constexpr const char* kGemsSku = "com.pellumbra.glissom.o_hc1";

// Owns the catalogue, the flow and the container, and hands the container to the menus, so the
// menu must be gone before these members are.
class MenuShopViewTest : public test::VideoChestFixture {
protected:
    MenuShopViewTest() {
        // This is the balance that hc() reports: two deals at 5 HC bring it to 90, and a doubled
        // pack of 100 brings it to 300.
        save.playerBucket.Inventory.fb = 100;
        shopTexts.texts = {{"HC_FIRST_PURCHASE", "Double gems!"},
                           {"DIALOG_AMAZING", "Amazing: {0}"},
                           {"DIALOG_APPRECIATE", "Thanks: {0}"}};
        game.bindInstance<ShopManager>(shop);
        game.bindInstance<ShopPurchaseManager>(flow);
        game.bindInstance<VerrinGamePlatform::Managers::PlayerInventory>(*inventory);
        game.bindInstance<VerrinGamePlatform::Managers::RewardVideoManager>(videos);
        game.bindInstance<VerrinGamePlatform::Managers::MiscManager>(misc);
        game.bindInstance<Quorrel::Groundwell::Managers::Analytics::AnalyticsManager>(analytics);
        game.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(shopTexts);
        game.bindInstance<VerrinGamePlatform::UI::StaticInterfaceLayer>(root);
        game.bindInstance<VerrinGamePlatform::Managers::EntityManager>(entities);
        // The bindings come before build, and the menus get the container after it, so a shop
        // scene opened later can be injected with the instances bound above.
        game.build();
        menus.SetSceneContainer(&game);
        VerrinGamePlatform::UI::MenuSceneController::RegisterMenuScenes();
    }
    ~MenuShopViewTest() override {
        if (MenuShopView* menu = opened.get()) menu->sceneObject().destroy();
        // Destruction waits for the frame, so this tick lets the menu go while the shop, the flow
        // and the container it was injected from still exist.
        engine.tick(1.0 / 60.0);
        // The container is a member of this fixture, so the menus must drop their pointer before
        // it is destroyed.
        menus.SetSceneContainer(nullptr);
    }

    // A pack row; half width when asked.
    VerrinGamePlatform::Data::ShopPackItem& Pack(const std::string& id, const std::string& price,
                                                 bool halfWidth = false) {
        auto pack = std::make_shared<VerrinGamePlatform::Data::ShopPackItem>();
        pack->id = id;
        pack->title = id + "_TITLE";
        // An empty price makes a store pack: its id becomes the short SKU, it costs 0.99 USD and
        // it holds 100 HC. Any other price makes a pack paid in game currency, with "-" for the
        // SKU and 50 SC inside.
        pack->shortSku = price.empty() ? id : "-";
        pack->priceCurrency = price;
        pack->priceUSD = price.empty() ? 0.99f : 0.0f;
        pack->active = true;
        pack->contents = {price.empty() ? "HC:100" : "SC:50"};
        if (halfWidth) pack->panelSize = {1};
        // Called by hand because the pack is filled in code and not read from data, so nothing
        // else runs this step.
        pack->OnAfterDeserialize();
        reference.ShopPackData.push_back(pack);
        // The reference stays valid because the reference data shares ownership of the pack.
        // Callers use it to set buying limits before StartShop reads them.
        return *pack;
    }
    // The shop's list, one row a name, in order.
    void Rows(const std::vector<std::string>& names) {
        int id = 0;
        for (const std::string& name : names) {
            auto row = std::make_shared<VerrinGamePlatform::Data::ShopListItem>();
            row->id = ++id;
            row->packs = row->Packs = {name};
            row->sortStyle = "ordered";
            reference.ShopListData.push_back(row);
        }
    }
    // The catalogue built, and ready unless asked not to be (the store's prices make it so).
    void StartShop(bool ready = true) {
        shop.Init(*inventory, &reference, &shopTexts, &time, {}, &misc, nullptr, {}, {}, {}, nullptr, nullptr,
                  &analytics);
        const eng::Task<> built = shop.ManualStart();
        // Waits at most 100 frames for the catalogue; the purchase flow is given the shop just
        // after, when its items exist.
        ASSERT_TRUE(engine.runUntil([&] { return built.isCompleted(); }, 100));
        flow.Init(*inventory, time, nullptr, shopTexts, shop, shopDialogs, &runner, reference, nullptr,
                  analytics, misc, nullptr);
        flow.ManualStart();
        if (ready) shop.SetSkuPrice({{kGemsSku, {"USD", 0.99}}});
    }
    // Opens the shop at a type and waits for its build.
    MenuShopView* Open(ShopViewItemTypes at = ShopViewItemTypes::Unknown) {
        // The same menu can be shown again with its count kept, so waiting for a higher number
        // than before tells a new build from the last one.
        const int before = opened ? opened->Builds() : 0;
        root.OpenShopMenu(at);
        const bool built = engine.runUntil(
            [&] {
                Quorrel::Groundwell::UI::UIViewBase* shown = nullptr;
                if (!menus.IsMenuShowing("SHOP", &shown)) return false;
                opened = dynamic_cast<MenuShopView*>(shown);
                return opened && opened->Builds() > before && !root.ChangingLayer();
            },
            2000, 60.0, 1.0 / 60.0);
        // Another second lets what follows the build, such as the scroll to a type, come to rest
        // before a test measures it.
        engine.tickSeconds(1.0, 1.0 / 60.0);
        // ASSERT macros can't be used in a function that returns a value, so the failure is
        // recorded here and callers test the null result.
        if (!built)
            ADD_FAILURE() << "the shop did not open and build (showing " << menus.IsMenuShowing("SHOP")
                          << ", builds " << (opened ? opened->Builds() : -1) << ", changing layer "
                          << root.ChangingLayer() << "):\n"
                          << log.tail();
        return built ? opened.get() : nullptr;
    }
    void Close() {
        // The shop is left by opening the bottom bar, as in the game. Waiting for the layer change
        // as well keeps the next Open from starting in the middle of it.
        root.OpenBottomButtons();
        engine.runUntil([&] { return !menus.IsMenuShowing("SHOP") && !root.ChangingLayer(); }, 600);
    }
    // The column's rows as text: "G2" for a group of two half-width blocks, the block's type number for a
    // full-width block, "-" for an entry without a block.
    static std::string Shape(const MenuShopView& menu) {
        std::string shape;
        for (const auto& child : menu.ContentGroup->sceneObject().children()) {
            // A destroyed child stays in the list until its frame ends and would be counted as a
            // row.
            if (child->isPendingDestroy()) continue;
            if (!shape.empty()) shape += " ";
            // Groups are tested first because they contain blocks themselves: the search below
            // would find a group's first block and report a full-width row.
            if (const auto* group = child->getComponent<ShopPackGridGroup>()) {
                shape += "G" + std::to_string(group->BlockCount());
            } else if (const auto* block = child->getComponentInChildren<ShopBlockBase>(true)) {
                shape += std::to_string(static_cast<int>(block->GetBlockItemType()));
            } else {
                shape += "-";
            }
        }
        return shape;
    }

    test::TableLocalisationProvider shopTexts;
    test::RecordingDialogManager shopDialogs;
    ShopManager shop;
    ShopPurchaseManager flow;
    eng::Container game;
    eng::Ref<MenuShopView> opened;
};

TEST_F(MenuShopViewTest, HalfWidthBlocksPairInRowsAndAFullWidthBlockStartsANewGroup) {
    struct Case {
        std::vector<std::string> rows;
        std::string shape;
    };
    // O_BASIC_00n: half width; O_BEE_BUMBLE: always full width (8).
    const Case cases[] = {
        {{"O_BASIC_001", "O_BASIC_002"}, "G2"},
        {{"O_BASIC_001", "O_BASIC_002", "O_BASIC_003"}, "G3"},
        {{"O_BASIC_001", "O_BEE_BUMBLE", "O_BASIC_002"}, "G1 8 G1"},
        {{"O_BEE_BUMBLE", "O_BASIC_001", "O_BASIC_002", "O_BASIC_003", "O_BASIC_004"}, "8 G4"},
    };
    for (const char* basic : {"O_BASIC_001", "O_BASIC_002", "O_BASIC_003", "O_BASIC_004"})
        Pack(basic, "SC_10", true);
    // Half width is asked for here too, yet the shapes above expect an 8 on its own row, so the
    // type overrides the pack's panel size.
    Pack("O_BEE_BUMBLE", "HC_50", true);
    StartShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        // Only the list changes between cases. The packs stay, and the two calls after Rows bring
        // the running catalogue in line with the new list.
        reference.ShopListData.clear();
        Rows(c.rows);
        shop.FetchShopViewList();
        shop.SyncShopViewDetails();
        MenuShopView* menu = Open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Shape(*menu), c.shape);
        // Each group is two cells wide and a cell high per pair begun, plus the column's spacing.
        for (const auto& child : menu->ContentGroup->sceneObject().children()) {
            const auto* group = child->getComponent<ShopPackGridGroup>();
            if (group == nullptr) continue;
            const eng::Vector2 size = child->getComponent<eng::UiRect>()->size();
            EXPECT_FLOAT_EQ(size.x, 1000.0f);
            // The integer division rounds up to whole pairs: 1 block gives one row of 450, while 3
            // and 4 blocks both give two rows, 900, before the spacing.
            EXPECT_FLOAT_EQ(size.y, 450.0f * static_cast<float>((group->BlockCount() + 1) / 2) +
                                        menu->ContentGroup->spacing);
        }
        Close();
    }
}

TEST_F(MenuShopViewTest, ASoldOutPackGetsNoBlockWhateverItsType) {
    // Covers both kinds of limit, over the pack's life and per day, each set to 1 so that a single
    // purchase sells the pack out.
    Pack("O_BASIC_001", "SC_10", true).maxBuys = 1;
    Pack("O_DAILYDEAL_001", "HC_5").dailyMaxBuys = 1;
    Pack("O_BEE_BUMBLE", "HC_50").maxBuys = 1;
    Pack("O_HC1", "").maxBuys = 1;
    Rows({"O_BASIC_001", "O_DAILYDEAL_001", "O_BEE_BUMBLE", "O_HC1"});
    StartShop();
    MenuShopView* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Shape(*menu), "G1 6 8 5");
    // The purchases are recorded straight on the catalogue's items, without the payment flow, as
    // the subject here is what the next build leaves out.
    for (const char* name : {"O_BASIC_001", "O_DAILYDEAL_001", "O_BEE_BUMBLE", "O_HC1"})
        shop.GetShopViewItemDetail(name)->OnPurchased(kStart);
    Close();
    menu = Open();
    ASSERT_NE(menu, nullptr);
    // Shape counts inactive blocks too, so an empty result means that no sold-out block is left in
    // the column, not even a hidden one.
    EXPECT_EQ(Shape(*menu), "");
    EXPECT_TRUE(menu->Blocks().empty());
}

TEST_F(MenuShopViewTest, ADailyDealListedTwiceGetsOneBlockAndStillSellsItsLimit) {
    Pack("O_DAILYDEAL_001", "HC_5").dailyMaxBuys = 2;
    Rows({"O_DAILYDEAL_001", "O_DAILYDEAL_001"});
    StartShop();
    // The item is held across the openings, so a limit raised by any of the builds would show on
    // it.
    const auto deal = shop.GetShopViewItemDetail("O_DAILYDEAL_001");
    ASSERT_TRUE(deal);
    // Three openings catch a limit that grows with each build as well as one that grows with the
    // repeated row.
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        MenuShopView* menu = Open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Shape(*menu), "6") << "the repeat gets no block";
        EXPECT_EQ(deal->DailyMaxNumPurchased, 2) << "nor does it raise the daily limit";
        Close();
    }
    flow.ConfirmPurchaseItem(deal);
    EXPECT_FALSE(deal->IsSoldOut());
    flow.ConfirmPurchaseItem(deal);
    EXPECT_TRUE(deal->IsSoldOut()) << "the limit is the catalogue's, however often the shop opened";
    EXPECT_EQ(hc(), 90);
    MenuShopView* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Shape(*menu), "");
}

TEST_F(MenuShopViewTest, OpeningAtATypeScrollsToItsFirstBlockAfterTheBuild) {
    struct Case {
        ShopViewItemTypes at;
        float offset;  // the content's local y once the scroll has run
    };
    // The column: bumblebee (full width, 8), a group of two half-width gem packs, the exchange.
    Pack("O_BEE_BUMBLE", "HC_50");
    Pack("O_HC1", "", true);
    Pack("O_HC2", "", true);
    Rows({"O_BEE_BUMBLE", "O_HC1", "O_HC2", "coinsMenu"});
    StartShop();
    const Case cases[] = {
        {ShopViewItemTypes::Unknown, 0.0f},
        {ShopViewItemTypes::BumbleBee, 0.0f},
        {ShopViewItemTypes::HardCoin, -1.0f},  // below the bumblebee's block
        {ShopViewItemTypes::HC2SC, -2.0f},     // below the group
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.at));
        MenuShopView* menu = Open(c.at);
        ASSERT_NE(menu, nullptr);
        const auto& children = menu->ContentGroup->sceneObject().children();
        std::vector<const eng::SceneObject*> live;
        for (const auto& child : children)
            if (!child->isPendingDestroy()) live.push_back(child.get());
        // Three children for four rows, since the two half-width gem packs share one group.
        ASSERT_EQ(live.size(), 3u);
        const float spacing = menu->ContentGroup->spacing;
        const float bee = live[0]->getComponent<eng::UiRect>()->size().y + spacing;
        const float group = live[1]->getComponent<eng::UiRect>()->size().y + spacing;
        // The values -1 and -2 in the table are marks, not distances. They are replaced by heights
        // measured in the live column, as those depend on the layout: the first block alone, or
        // the first block plus the group.
        const float expected = c.offset == -1.0f ? bee : c.offset == -2.0f ? bee + group : c.offset;
        EXPECT_FLOAT_EQ(menu->_contentPanel->sceneObject().transform().localPosition().y, expected);
        EXPECT_EQ(menu->ScrollTarget(), std::nullopt) << "the scroll found its block";
        EXPECT_FALSE(menu->OnFinishRefresh);
        Close();
    }
}

TEST_F(MenuShopViewTest, TheFirstHardCurrencyPurchaseTakesTheBannerAndBadgesWithoutARebuild) {
    Pack("O_HC1", "", true);
    Rows({"firstHCPurchaseHeading", "O_HC1"});
    StartShop();
    MenuShopView* menu = Open();
    ASSERT_NE(menu, nullptr);
    const auto* banner = menu->ContentGroup->sceneObject().getComponentInChildren<ShopHardCoinBanner>(true);
    const auto* gems = menu->ContentGroup->sceneObject().getComponentInChildren<ShopHardCoinBlock>(true);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(banner->Title(), "Double gems!");
    EXPECT_TRUE(banner->sceneObject().activeSelf());
    ASSERT_TRUE(gems->DoubleBonus);
    EXPECT_TRUE(gems->DoubleBonus->activeSelf());
    // Kept so the check after the purchase can show that the banner and badge were hidden in place
    // and the column wasn't built again.
    const int builds = menu->Builds();

    // The delivery is passed to the flow directly, as if the store had reported it, so no block
    // needs pressing.
    ASSERT_EQ(flow.OnPurchaseItemSuccess(kGemsSku, "order-1", nullptr),
              Stagehold::PurchaseDelivery::Delivered);
    engine.tickSeconds(2.0, 1.0 / 60.0);
    EXPECT_FALSE(banner->sceneObject().activeSelf());
    EXPECT_FALSE(gems->DoubleBonus->activeSelf());
    EXPECT_EQ(menu->Builds(), builds);
    // The 100 HC at the start plus twice the pack's 100 make 300.
    EXPECT_EQ(hc(), 300) << "the first gem pack pays double";
    ASSERT_TRUE(menu->purchasedPopup);
    EXPECT_TRUE(menu->purchasedPopup->activeSelf()) << "the thanks show in the menu's pop-up";
    EXPECT_TRUE(shopDialogs.notices.empty());

    Close();
    menu = Open();
    ASSERT_NE(menu, nullptr);
    // Looked up again after the reopening, so the check is on the banner that this build shows and
    // doesn't rely on the earlier pointer.
    banner = menu->ContentGroup->sceneObject().getComponentInChildren<ShopHardCoinBanner>(true);
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->sceneObject().activeSelf()) << "a later build keeps it hidden";
}

TEST_F(MenuShopViewTest, ACatalogueNeverReadyBuildsAfterTheWaitOrRunsTheFailureAction) {
    Pack("O_BEE_BUMBLE", "HC_50");
    Rows({"O_BEE_BUMBLE"});
    StartShop(false);
    ASSERT_FALSE(shop.Initialised());
    // Opened by the root, the failure goes back to the bottom bar after about 7 s, building nothing.
    root.OpenShopMenu(ShopViewItemTypes::Unknown);
    Quorrel::Groundwell::UI::UIViewBase* shown = nullptr;
    // Waits for the menu to be showing and doesn't use Open, which would wait for a build that
    // doesn't come in this case.
    ASSERT_TRUE(engine.runUntil([&] { return menus.IsMenuShowing("SHOP", &shown); }, 600));
    opened = dynamic_cast<MenuShopView*>(shown);
    ASSERT_TRUE(opened);
    engine.tickSeconds(2.0, 1.0 / 60.0);
    EXPECT_TRUE(opened->SpinnerPanel->activeSelf()) << "the spinner covers the wait";
    // With the 2 s above this makes 8 s, past the wait of about 7 s.
    engine.tickSeconds(6.0, 1.0 / 60.0);
    EXPECT_EQ(opened->Builds(), 0);
    EXPECT_TRUE(engine.runUntil([&] { return !menus.IsMenuShowing("SHOP") && !root.ChangingLayer(); }, 600))
        << "back to the bottom bar";

    // Without a failure action the column is built from what the catalogue holds after the wait.
    MenuShopView& menu = *opened;
    // The root has closed the menu by now, so it is switched on by hand to run the refresh without
    // the root.
    menu.sceneObject().setActive(true);
    // The root's opening left its failure action in place; it has to be cleared to reach the other
    // outcome.
    menu.OnFailedToRefresh = nullptr;
    menu.RefreshMenu(true);
    // The two ticks end at 6.5 and 7.5 s, one on each side of the wait.
    engine.tickSeconds(6.5, 1.0 / 60.0);
    EXPECT_EQ(menu.Builds(), 0) << "still waiting";
    engine.tickSeconds(1.0, 1.0 / 60.0);
    EXPECT_EQ(menu.Builds(), 1);
    EXPECT_EQ(Shape(menu), "8");
    EXPECT_FALSE(menu.SpinnerPanel->activeSelf());
}

TEST_F(MenuShopViewTest, TheDailyDealsBannerCountsDownAndHintsWhileOutOfView) {
    struct Case {
        std::int32_t seconds;
        std::string text;
    };
    // Seconds are cut off, not rounded, and a negative time reads as zero: 3599 s is still 59m,
    // and 7260 s is two hours and one minute.
    const Case cases[] = {{-5, "0m"}, {59, "0m"}, {3599, "59m"}, {3600, "1h0m"}, {7260, "2h1m"}};
    for (const Case& c : cases) EXPECT_EQ(ShopDailyDealBanner::CountDownText(c.seconds), c.text) << c.seconds;

    // Without a banner there is no hint.
    Pack("O_BEE_BUMBLE", "HC_50");
    Pack("O_DAILYDEAL_001", "HC_5");
    Rows({"O_BEE_BUMBLE", "O_BEE_BUMBLE", "O_BEE_BUMBLE", "O_BEE_BUMBLE", "O_BEE_BUMBLE", "O_BEE_BUMBLE",
          "O_BEE_BUMBLE", "O_BEE_BUMBLE", "O_BEE_BUMBLE", "dailyDealHeading", "O_DAILYDEAL_001"});
    StartShop();
    MenuShopView* menu = Open();
    ASSERT_NE(menu, nullptr);
    auto* banner = menu->ContentGroup->sceneObject().getComponentInChildren<ShopDailyDealBanner>(true);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->CountingDown());
    const std::string first = banner->CountingDownLabel->text;
    EXPECT_EQ(first, ShopDailyDealBanner::CountDownText(banner->NextRefreshTimeLeft()));
    // The banner and the catalogue are read at different moments, so a few seconds of difference
    // are allowed.
    EXPECT_NEAR(banner->NextRefreshTimeLeft(), shop.GetDailyItemsRefreshTimeLeft(), 5)
        << "read from the catalogue";
    engine.tickSeconds(5.0, 1.0 / 60.0);
    EXPECT_NEAR(banner->NextRefreshTimeLeft(), shop.GetDailyItemsRefreshTimeLeft(), 5) << "and counted down";
    // The banner lies below the first screen: the hint shows at the top and goes once scrolled past.
    auto* scroller = menu->ContentGroup->sceneObject().getComponentInParent<eng::Scroller>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(menu->ScrollDownForDailyDeals->activeSelf());
    // Position 0 is the bottom of the column and 1 is the top. No frame is ticked before the
    // checks, so the hint must follow the scroll itself.
    scroller->setVerticalNormalizedPosition(0.0f);
    EXPECT_FALSE(menu->ScrollDownForDailyDeals->activeSelf());
    scroller->setVerticalNormalizedPosition(1.0f);
    EXPECT_TRUE(menu->ScrollDownForDailyDeals->activeSelf());
    Close();
    // The banner is read after Close, which works because closing hides the menu and keeps its
    // objects.
    EXPECT_FALSE(banner->CountingDown()) << "the count-down stops with the menu";
}

TEST_F(MenuShopViewTest, AReopenedShopShowsItsBlocksAgainAndHidesTheSurplus) {
    Pack("O_BEE_BUMBLE", "HC_50");
    Pack("O_DAILYDEAL_001", "HC_5").dailyMaxBuys = 1;
    Rows({"O_BEE_BUMBLE", "O_DAILYDEAL_001"});
    StartShop();
    MenuShopView* menu = Open();
    ASSERT_NE(menu, nullptr);
    const std::vector<ShopBlockBase*> first = menu->Blocks();
    ASSERT_EQ(first.size(), 2u);
    // Wrapped in references, so the test can tell below whether the unused block still exists
    // before it touches it.
    const eng::Ref<ShopBlockBase> bee(first[0]), deal(first[1]);
    Close();

    // The deal sells out: the next opening shows the bee's block again and hides the deal's.
    shop.GetShopViewItemDetail("O_DAILYDEAL_001")->OnPurchased(kStart);
    menu = Open();
    ASSERT_NE(menu, nullptr);
    const std::vector<ShopBlockBase*> second = menu->Blocks();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0], bee.get()) << "the same block, shown again";
    ASSERT_TRUE(deal) << "the surplus is kept";
    EXPECT_FALSE(deal->sceneObject().activeInHierarchy()) << "and hidden";
    // A block shown again must also be tied to the right item, not just be visible.
    EXPECT_EQ(bee->ItemData(), shop.GetShopViewItemDetail("O_BEE_BUMBLE"));
}

}  // namespace menu_shop_view_test
}  // namespace
