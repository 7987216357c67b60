#include <gtest/gtest.h>

#include <string>

#include "platform/UI/MenuBookTemplateView.h"
#include "platform/UI/MenuShopView.h"
#include "tests/platform/UI/StaticInterfaceLayerFixture.h"

namespace {

using VerrinGamePlatform::Enumerations::ShopViewItemTypes;
using VerrinGamePlatform::UI::MenuBookTemplateView;
using VerrinGamePlatform::UI::MenuShopView;

template <class View>
void BuildViewMenu(eng::Scene& scene) {
    eng::SceneObject& object = scene.createObject(scene.name());
    object.addComponent<eng::UiRect>().setSizeDelta({1080, 1920});
    auto& view = object.addComponent<View>();
    eng::SceneObject& content = object.createChild("Content");
    content.addComponent<eng::UiRect>();
    view.rootContainer = content;
}

class StaticInterfaceLayerMenusTest : public test::StaticInterfaceLayerFixture {
protected:
    StaticInterfaceLayerMenusTest() {
        engine.sceneDirector().registerScene("MenuShop", BuildViewMenu<MenuShopView>);
        engine.sceneDirector().registerScene("MenuBook", BuildViewMenu<MenuBookTemplateView>);
    }

    template <class View>
    View* Showing(const std::string& key) {
        Quorrel::Groundwell::UI::UIViewBase* view = nullptr;
        return menus.IsMenuShowing(key, &view) ? dynamic_cast<View*>(view) : nullptr;
    }
    bool SettledOn(const std::string& key) {
        return FramesUntil([&] {
            Quorrel::Groundwell::UI::UIViewBase* view = nullptr;
            return Settled() && menus.IsMenuShowing(key, &view) && root->CurrentLayer() == &view->sceneObject();
        });
    }
};

TEST_F(StaticInterfaceLayerMenusTest, AMenuRequestedDuringALayerSwapIsDropped) {
    root->OpenShopMenu(ShopViewItemTypes::Unknown);
    ASSERT_TRUE(FramesUntil([this] { return root->ChangingLayer(); }));
    root->OpenBook(0.0f);
    ASSERT_TRUE(SettledOn("SHOP"));
    Frame(60);
    EXPECT_EQ(Showing<MenuBookTemplateView>("BOOK"), nullptr);
    EXPECT_EQ(menus.CachedCount(), 1u);
}

TEST_F(StaticInterfaceLayerMenusTest, TheOpenShopOnlyScrolls) {
    root->OpenShopMenu(ShopViewItemTypes::Unknown);
    ASSERT_TRUE(SettledOn("SHOP"));
    MenuShopView* shop = Showing<MenuShopView>("SHOP");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Refreshes(), 1);
    EXPECT_EQ(shop->ScrollTarget(), std::nullopt);
    ASSERT_TRUE(shop->OnFailedToRefresh) << "a failed refresh goes back to the bottom bar";

    root->OpenShopMenu(ShopViewItemTypes::Unknown);
    root->OpenShopMenu(ShopViewItemTypes::HardCoin);
    Frame(30);
    EXPECT_EQ(shop->ScrollTarget(), ShopViewItemTypes::HardCoin);
    EXPECT_EQ(shop->Refreshes(), 1);
    EXPECT_TRUE(Settled());
}

TEST_F(StaticInterfaceLayerMenusTest, TheBookStillOpensAfterItsDelayWhenAnotherMenuCameFirst) {
    int eggs = 0;
    root->MenuBookSpeciesSectionActions([&](const std::string&) { ++eggs; }, nullptr);
    root->OpenBook(2.0f);
    root->OpenShopMenu(ShopViewItemTypes::Unknown);
    ASSERT_TRUE(SettledOn("SHOP"));
    engine.tickSeconds(2.0, 1.0 / 60.0);
    ASSERT_TRUE(SettledOn("BOOK"));
    MenuBookTemplateView* book = Showing<MenuBookTemplateView>("BOOK");
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->createEggAction);
    book->createEggAction("s1");
    EXPECT_EQ(eggs, 1);
}

TEST_F(StaticInterfaceLayerMenusTest, TheSetsPageCallsBackAtOnceWithAMenuShowingAndOpensOtherwise) {
    root->OpenShopMenu(ShopViewItemTypes::Unknown);
    ASSERT_TRUE(SettledOn("SHOP"));
    int calls = 0;
    root->OpenBookToSetsPage("s1", 1.0f, [&] { ++calls; }, 1.0f);
    EXPECT_EQ(calls, 1);
    Frame(120);
    EXPECT_EQ(Showing<MenuBookTemplateView>("BOOK"), nullptr);

    root->OpenBottomButtons();
    ASSERT_TRUE(FramesUntil([this] { return Settled() && root->NoMenuShowing(); }));
    root->OpenBookToSetsPage("s1", 0.5f, [&] { ++calls; }, 1.0f);
    ASSERT_TRUE(SettledOn("BOOK"));
    EXPECT_EQ(Showing<MenuBookTemplateView>("BOOK")->openPage, "sets:s1");
    engine.tickSeconds(1.5, 1.0 / 60.0);
    EXPECT_EQ(calls, 2);
}

}  // namespace
