/*
 * Drives the static interface layer through a test engine and checks which menu ends up on screen,
 * when it comes, and what its view was handed. The fixtures register scene builders under scene
 * names; a test then calls an opener on the shared root, steps frames until the layer has settled,
 * and looks the view up by its menu key. Scene name and key are separate strings, such as
 * "MenuShop" and "SHOP", and a menu comes in only when both fit the opener. Table tests run their
 * rows on one root, so views, flags and counters carry over from row to row and the order of rows
 * can matter. Later fixtures add the login screen, the account menu and a shelf whose launcher
 * works on a web view that records its requests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <algorithm>
#include <string>
#include <vector>

#include "Gatewise/UI/LoginQuorrelView.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/MenuConnectView.h"
#include "platform-server/MailAttachment.h"
#include "platform/Data/BuffItem.h"
#include "platform/Managers/MiniEventEndData.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/EditBondedName/EditBondedNameView.h"
#include "platform/UI/EditRemarkableName/EditRemarkableNameView.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/MenuBuff/MenuBuffView.h"
#include "platform/UI/MenuDebugTemplateView.h"
#include "platform/UI/MenuEventBonusChestView.h"
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementView.h"
#include "platform/UI/Shop/MenuHCEntityView.h"
#include "platform/UI/MenuMiniEventEndOfferView.h"
#include "platform/UI/MenuMiniEventEndSummaryView.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MenuPollen/MenuPollenView.h"
#include "platform/UI/MenuSettingsSplashView.h"
#include "platform/UI/MenuSettingsView.h"
#include "platform/UI/Shop/MenuShopOfferView.h"
#include "platform/UI/Shop/MenuShopView.h"
#include "platform/UI/MenuVisitingEntity/MenuVisitingEntityView.h"
#include "engine/UI/RichLabel.h"
#include "engine/Web/WebView.h"
#include "platform/UI/ShelfSceneLauncher.h"
#include "tests/support/StubPlatformServer.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {

using VerrinGamePlatform::Enumerations::ShopViewItemTypes;
using VerrinGamePlatform::UI::MenuBookTemplateView;
using VerrinGamePlatform::UI::MenuShopView;

// Base for the menu tests here. It makes the shop and the book loadable for every test; other
// menus need their scene registered by the test itself or by a derived fixture before they can
// open.
class StaticInterfaceLayerMenusTest : public test::StaticInterfaceLayerFixture {
protected:
    StaticInterfaceLayerMenusTest() {
        engine.sceneDirector().registerScene("MenuShop", BuildMenu<MenuShopView>);
        engine.sceneDirector().registerScene("MenuBook", BuildMenu<MenuBookTemplateView>);
    }

    // Null has two meanings here: no menu is showing under the key, or the one showing is not a
    // View, since the dynamic_cast then fails. Tests that go on to use the pointer have to rule
    // out both first.
    template <class View>
    View* Showing(const std::string& key) {
        Quorrel::Groundwell::UI::UIViewBase* view = nullptr;
        return menus.IsMenuShowing(key, &view) ? dynamic_cast<View*>(view) : nullptr;
    }
    // Steps frames until the layer swap is over, the menu is showing, and its object is the root's
    // current layer. The last condition matters because a menu can be showing without being the
    // layer, as the account menu is when it goes straight to the login. False means that the state
    // was not reached.
    bool SettledOn(const std::string& key) {
        return FramesUntil([&] {
            Quorrel::Groundwell::UI::UIViewBase* view = nullptr;
            // The order of the tests counts: view is filled in by IsMenuShowing and may only be
            // followed once that has returned true.
            return Settled() && menus.IsMenuShowing(key, &view) && root->CurrentLayer() == &view->sceneObject();
        });
    }
};

// The book is asked for with no delay while the shop is still coming in. The request must be
// dropped, not kept for after the swap.
TEST_F(StaticInterfaceLayerMenusTest, AMenuRequestedDuringALayerSwapIsDropped) {
    root->OpenShopMenu(ShopViewItemTypes::Unknown);
    // Waiting for the swap itself puts the next call in the middle of the layer change. Made right
    // after OpenShopMenu, the call could fall into the scene load instead, which is another case.
    ASSERT_TRUE(FramesUntil([this] { return root->ChangingLayer(); }));
    root->OpenBook(0.0f);
    ASSERT_TRUE(SettledOn("SHOP"));
    // A request that had merely been put off would show itself during these extra frames.
    Frame(60);
    EXPECT_EQ(Showing<MenuBookTemplateView>("BOOK"), nullptr);
    // The count of one is the shop alone, so the book was not even loaded in the background.
    EXPECT_EQ(menus.CachedCount(), 1u);
}

// A menu's load makes it active before it is queued: a panel asked for before the menu came in once took
// its place and left it on screen with no layer owning it, and every close after missed it.
TEST_F(StaticInterfaceLayerMenusTest, APanelAskedForBeforeAQueuedMenuComesInFollowsItAndTheMenuGoes) {
    root->OpenShopMenu(ShopViewItemTypes::Unknown);
    // The first opening is there to get the shop cached. The second one can then queue it within
    // the call, which is the state this test needs.
    ASSERT_TRUE(SettledOn("SHOP"));
    root->OpenBottomButtons();
    ASSERT_TRUE(FramesUntil([this] { return Settled() && root->CurrentLayer() == bar; }));
    root->OpenShopMenu(ShopViewItemTypes::Unknown);  // cached: queued within the call
    // Has to be read straight after the call, before a frame lets the swap take the queued layer
    // in.
    eng::SceneObject* shop = root->QueuedLayer();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop, bar);
    // Goes past the openers and queues a bare panel directly, at the moment when the shop is
    // already queued but has not come in.
    root->SetQueuedLayer(panelObject, std::nullopt, nullptr);
    ASSERT_TRUE(FramesUntil([this] { return Settled() && root->CurrentLayer() == panelObject; }));
    // Both sides have to agree that the shop is gone: its object is inactive, and the menu
    // controller no longer reports it as showing.
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_EQ(Showing<MenuShopView>("SHOP"), nullptr);
}

// Asking for a shop that is already open must not load or refresh it again; the request only moves
// the scroll target.
TEST_F(StaticInterfaceLayerMenusTest, TheOpenShopOnlyScrolls) {
    root->OpenShopMenu(ShopViewItemTypes::Unknown);
    ASSERT_TRUE(SettledOn("SHOP"));
    MenuShopView* shop = Showing<MenuShopView>("SHOP");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Refreshes(), 1);
    // The shop was opened with Unknown, which sets no scroll target, so the HardCoin seen further
    // down can come only from the later call.
    EXPECT_EQ(shop->ScrollTarget(), std::nullopt);
    ASSERT_TRUE(shop->OnFailedToRefresh) << "a failed refresh goes back to the bottom bar";

    // Two requests in a row on the open shop: Unknown leaves nothing to scroll to, HardCoin does.
    // The refresh count staying at 1 shows that neither of them went through a full opening.
    root->OpenShopMenu(ShopViewItemTypes::Unknown);
    root->OpenShopMenu(ShopViewItemTypes::HardCoin);
    Frame(30);
    EXPECT_EQ(shop->ScrollTarget(), ShopViewItemTypes::HardCoin);
    EXPECT_EQ(shop->Refreshes(), 1);
    EXPECT_TRUE(Settled());
}

// A delayed book opening has to outlive another menu coming in before the delay is up. The book
// then takes the shop's place.
TEST_F(StaticInterfaceLayerMenusTest, TheBookStillOpensAfterItsDelayWhenAnotherMenuCameFirst) {
    int eggs = 0;
    // Given before the opening, as the book is handed its actions when it opens. The callback
    // stays with the root and is reached below through createEggAction.
    root->MenuBookSpeciesSectionActions([&](const std::string&) { ++eggs; }, nullptr);
    root->OpenBook(2.0f);
    root->OpenShopMenu(ShopViewItemTypes::Unknown);
    ASSERT_TRUE(SettledOn("SHOP"));
    // Ticks the whole two seconds in steps of a sixtieth, 120 in all. The time spent on settling
    // the shop comes on top, so the book's delay has surely run out afterwards.
    engine.tickSeconds(2.0, 1.0 / 60.0);
    ASSERT_TRUE(SettledOn("BOOK"));
    MenuBookTemplateView* book = Showing<MenuBookTemplateView>("BOOK");
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->createEggAction);
    book->createEggAction("s1");
    EXPECT_EQ(eggs, 1);
}

// Covers both ways through OpenBookToSetsPage. With a menu showing, the callback runs at once and
// no book is opened; from the bottom bar the book opens on the sets page and the callback comes
// later.
TEST_F(StaticInterfaceLayerMenusTest, TheSetsPageCallsBackAtOnceWithAMenuShowingAndOpensOtherwise) {
    root->OpenShopMenu(ShopViewItemTypes::Unknown);
    ASSERT_TRUE(SettledOn("SHOP"));
    int calls = 0;
    root->OpenBookToSetsPage("s1", 1.0f, [&] { ++calls; }, 1.0f);
    // Checked without a frame in between: the callback has to run inside the call, although delays
    // of one second were passed.
    EXPECT_EQ(calls, 1);
    // Gives a book opening that was delayed rather than refused the time to show up.
    Frame(120);
    EXPECT_EQ(Showing<MenuBookTemplateView>("BOOK"), nullptr);

    root->OpenBottomButtons();
    ASSERT_TRUE(FramesUntil([this] { return Settled() && root->NoMenuShowing(); }));
    // Uses the same counter as before, so the expected total at the end is 2: one call from the
    // refused opening and one from this one.
    root->OpenBookToSetsPage("s1", 0.5f, [&] { ++calls; }, 1.0f);
    ASSERT_TRUE(SettledOn("BOOK"));
    EXPECT_EQ(Showing<MenuBookTemplateView>("BOOK")->openPage, "sets:s1");
    // 1.5 seconds is the sum of the two delays passed, 0.5 and 1.0, so the callback is due by the
    // end of the tick even if both are counted from here.
    engine.tickSeconds(1.5, 1.0 / 60.0);
    EXPECT_EQ(calls, 2);
}

// Whether the menu slides in depends on the event type and on the opener. The slide is recognised
// by its sound in the audio record.
TEST_F(StaticInterfaceLayerMenusTest, ACaptureMiniEventSlidesItsMenuInAndOthersComeAtOnce) {
    using VerrinGamePlatform::Data::MiniEventType;
    using VerrinGamePlatform::UI::MenuMiniEventView;
    engine.sceneDirector().registerScene("MenuMiniEvent", BuildMenu<MenuMiniEventView>);
    using Page = MenuMiniEventView::MiniEventPageTypes;
    // The view has no mini-event rules here, so its default page is the garden page.
    struct Case {
        MiniEventType type;
        bool garden, slides;
        Page page;
        // Picks the reward opener for the row. The garden flag is looked at first, so a row with
        // both set would go through the garden opener.
        bool reward = false;
    };
    // The rows differ by one thing at a time. Capture slides through the general opener and
    // through the reward opener, but not through the garden opener in the third row; Garden slides
    // through neither of its two.
    const std::vector<Case> cases = {
        {MiniEventType::Capture, false, true, Page::Garden},
        {MiniEventType::Garden, false, false, Page::Garden},
        {MiniEventType::Capture, true, false, Page::Garden},
        {MiniEventType::Capture, false, true, Page::Reward, true},
        {MiniEventType::Garden, false, false, Page::Reward, true},
    };
    int opened = 0;
    for (const Case& c : cases) {
        // The type is copied into the function because the root keeps the function after the loop,
        // when the table of cases no longer exists.
        root->activeMiniEventType = [type = c.type] { return type; };
        // Forgets the sounds of the row before, or one earlier slide would count for every later
        // row.
        audio.played.clear();
        if (c.garden)
            root->OpenMiniEventGardenView();
        else if (c.reward)
            root->OpenMiniEventRewardView();
        else
            root->OpenMiniEventView();
        ASSERT_TRUE(SettledOn("MINIEVENT"));
        const bool slid = std::count(audio.played.begin(), audio.played.end(), "GUI/Panel_SlideIn") > 0;
        EXPECT_EQ(slid, c.slides) << static_cast<int>(c.type) << c.garden;
        MenuMiniEventView* view = Showing<MenuMiniEventView>("MINIEVENT");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->CurrentPageType(), c.page);
        // The count runs on across the rows, 1 up to 5, because the same view comes back for each
        // opening. A menu started twice by one opening would put it one ahead.
        EXPECT_EQ(view->Openings(), ++opened) << "the menu is started once per opening";
        // Back to the bar, so that the next row is a real opening and not a request to a menu
        // already on screen.
        root->OpenBottomButtons();
        ASSERT_TRUE(FramesUntil([this] { return Settled() && root->NoMenuShowing(); }));
    }
}

// Each row is tried twice, before and after its scene is registered. The first try must fail
// without leaving behind a state that blocks the second.
TEST_F(StaticInterfaceLayerMenusTest, EachLaterMenuOpensOnItsKeyOnceItsSceneIsThere) {
    using Root = VerrinGamePlatform::UI::StaticInterfaceLayer;
    struct Case {
        std::function<void(Root&)> open;
        const char* key;
        const char* scene;
    };
    const std::vector<Case> cases = {
        {[](Root& r) { r.OpenEntityStorageMenu(); }, "STORAGE", "MenuStorage"},
        {[](Root& r) { r.OpenEditDisplayNameMenu(); }, "EDIT_DISPLAYNAME", "MenuEditDisplayName"},
        {[](Root& r) { r.OpenSocialMenu(); }, "SOCIAL", "MenuSocial"},
        {[](Root& r) { r.OpenCalendarMenu(); }, "CALENDAR", "MenuCalendar"},
        {[](Root& r) { r.OpenVideoMenu(); }, "VIDEO", "MenuVideo"},
        {[](Root& r) { r.OpenNewsMenu(); }, "NEWS", "MenuNews"},
        {[](Root& r) { r.OpenHCEntityInfoMenu(); }, "HC_ENTITY", "MenuHCEntity"},
        {[](Root& r) { r.OpenShelfMenu(); }, "SHELF", "MenuShelf"},
    };
    // The menus are not closed between rows, so from the second row on the opener runs while the
    // previous menu is still showing and has to replace it.
    for (const Case& c : cases) {
        // Refused while its scene has not come, and the next menu still opens.
        c.open(*root);
        Frame(10);
        EXPECT_FALSE(menus.IsMenuShowing(c.key)) << c.key;
        // Builds a menu with no particular view class, which is enough here since only the key and
        // the current layer are checked.
        engine.sceneDirector().registerScene(c.scene, [](eng::Scene& scene) { BuildMenu(scene); });
        c.open(*root);
        ASSERT_TRUE(SettledOn(c.key)) << c.key;
    }
}

// Opens each menu with arguments, then reads them back from the view and presses the callbacks.
// What the callbacks did is collected in one list and compared at the end, so their order over the
// whole run is checked as well.
TEST_F(StaticInterfaceLayerMenusTest, EachMenuWithArgumentsHandsThemToItsViewOnceItsSceneIsThere) {
    using namespace VerrinGamePlatform::UI;
    using Root = StaticInterfaceLayer;
    // The pattern for the settings row: with the build info "1.2" put in place of {0}, the label
    // has to read "Build 1.2".
    texts.texts["BUILD"] = "Build {0}";
    // The callbacks capture this list by reference, so it has to stay alive for as long as a menu
    // can still call them.
    std::vector<std::string> ran;
    VerrinGamePlatform::Data::BuffItem buff;
    buff.id = "B_NECTAR";
    using VerrinGamePlatform::Managers::ShopViewItemDetail;
    // Kept as shared pointers so that the checks can compare identity. A view holding an equal
    // copy would fail.
    auto offer = std::make_shared<ShopViewItemDetail>();
    offer->Title = "PACK_TITLE";
    auto fullPrice = std::make_shared<ShopViewItemDetail>();
    VerrinGamePlatform::Managers::MiniEventEndData endData;
    endData.OfferRewardID = "DECOR_7";
    endData.PointsThisLevel = 40;
    // A row's build makes the scene, open passes the arguments, and check looks at the view. A
    // failed ASSERT inside check leaves only that lambda, so the loop still goes on to the next
    // row.
    struct Case {
        const char* key;
        const char* scene;
        std::function<void(eng::Scene&)> build;
        std::function<void(Root&)> open;
        // Checks the view's set-up and presses what it was handed.
        std::function<void(Root&)> check;
    };
    // The null pointer passed as second argument exists only for its type: View is deduced from
    // it, which spares the callers the clumsy syntax for naming a lambda's template argument.
    auto view = [this]<class View>(const char* key, View*) { return Showing<View>(key); };
    const std::vector<Case> cases = {
        {"VISITING_ENTITY", "MenuVisitingEntity", [](eng::Scene& s) { MenuVisitingEntityView::BuildScene(s); },
         [&](Root& r) { r.OpenSpecialVisitorOfferMenu("s9", [&] { ran.push_back("buy"); }); },
         [&](Root&) {
             auto* v = view("VISITING_ENTITY", static_cast<MenuVisitingEntityView*>(nullptr));
             ASSERT_NE(v, nullptr);
             EXPECT_EQ(v->Title->text, "s9");
             v->buyButton->invoke();
         }},
        {"EDIT_BONDEDNAME", "MenuEditBondedName", BuildMenu<EditBondedNameView>,
         [&](Root& r) { r.OpenEditBondedNameMenu([&](const std::string& n) { ran.push_back("bonded:" + n); }, "Old"); },
         [&](Root&) {
             auto* v = view("EDIT_BONDEDNAME", static_cast<EditBondedNameView*>(nullptr));
             ASSERT_NE(v, nullptr);
             EXPECT_EQ(v->_defaultBondedName, "Old");
             // Pressing done reports the new name at once as "bonded:New". The editor is left
             // open, and the opening of the next row's menu hides it, which adds "bonded:Old"
             // before the next editor's own entries.
             v->_onDoneButton("New");
         }},
        {"EDIT_REMARKABLENAME", "MenuEditRemarkableName", BuildMenu<EditRemarkableNameView>,
         [&](Root& r) { r.OpenEditRemarkableNameMenu([&](const std::string& n) { ran.push_back("rem:" + n); }, "R"); },
         [&](Root&) {
             auto* v = view("EDIT_REMARKABLENAME", static_cast<EditRemarkableNameView*>(nullptr));
             ASSERT_NE(v, nullptr);
             EXPECT_EQ(v->_defaultBondedName, "R");
             v->_onDoneButton("R2");
         }},
        {"MENU_BUFF", "MenuBuff", BuildMenu<MenuBuffView>, [&](Root& r) { r.OpenBuffMenu(buff); },
         [&](Root&) {
             auto* v = view("MENU_BUFF", static_cast<MenuBuffView*>(nullptr));
             ASSERT_NE(v, nullptr);
             EXPECT_EQ(v->_currentBuffItem.id, "B_NECTAR");
         }},
        {"DEBUG_MENU", "MenuDebug", BuildMenu<MenuDebugTemplateView>,
         [&](Root& r) { r.OpenDebugMenu({{"Coins", [&] { ran.push_back("coins"); }}}); },
         [&](Root&) {
             auto* v = view("DEBUG_MENU", static_cast<MenuDebugTemplateView*>(nullptr));
             ASSERT_NE(v, nullptr);
             // The count is checked first because operator[] would add an empty function for an
             // absent key, and calling that throws.
             ASSERT_EQ(v->customActions.count("Coins"), 1u);
             v->customActions["Coins"]();
         }},
        {"SETTINGS", "MenuSettings", BuildMenu<MenuSettingsView>,
         [&](Root& r) { r.OpenSettingsMenu([] { return std::string("u7"); }, [] { return std::string("1.2"); }); },
         [&](Root&) {
             auto* v = view("SETTINGS", static_cast<MenuSettingsView*>(nullptr));
             ASSERT_NE(v, nullptr);
             EXPECT_EQ(v->userIdLabel, "ID:u7");
             EXPECT_EQ(v->buildLabel, "Build 1.2");
         }},
        {"SETTINGS_SPLASH", "MenuSettingsSplashScreen", BuildMenu<MenuSettingsSplashView>,
         [&](Root& r) {
             r.OpenSettingsSplashscreen({{"Privacy", [&] { ran.push_back("privacy"); }}},
                                        [] { return std::string("u7"); }, nullptr);
         },
         [&](Root&) {
             auto* v = view("SETTINGS_SPLASH", static_cast<MenuSettingsSplashView*>(nullptr));
             ASSERT_NE(v, nullptr);
             ASSERT_TRUE(v->getUserID);
             EXPECT_EQ(v->getUserID(), "u7");
             // The splash was opened with nullptr for the build info, which must arrive as an
             // empty function and not as one that returns an empty text.
             EXPECT_FALSE(v->getBuildInfo);
             v->customActions.at("Privacy")();
         }},
        {"POLLEN", "MenuPollen", BuildMenu<MenuPollenView>,
         [&](Root& r) {
             // The three numbers are summed into the record, so a press with 1, 2 and 3 gives
             // "shift6"; the upgrade press with 4 gives "up4". The last two arguments, 3 and 2,
             // are levels of the menu itself, and the first shows up as currentFlowerLevel.
             r.OpenPollenFlowerMenu([&](int a, int b, int c) { ran.push_back("shift" + std::to_string(a + b + c)); },
                                    [&](int level) { ran.push_back("up" + std::to_string(level)); }, 3, 2);
         },
         [&](Root&) {
             auto* v = view("POLLEN", static_cast<MenuPollenView*>(nullptr));
             ASSERT_NE(v, nullptr);
             EXPECT_EQ(v->currentFlowerLevel, 3);
             v->onShiftButtonPressed(1, 2, 3);
             v->onUpgradeFlowerButtonPressed(4);
         }},
        {"MINIEVENT_BONUS_CHEST", "MenuMiniEventBonusChest", BuildMenu<MenuEventBonusChestView>,
         [&](Root& r) { r.OpenMiniEventBonusChestView(50, {70, 30}, {1, 5}, {"HC", "SC"}); },
         [&](Root&) {
             auto* v = view("MINIEVENT_BONUS_CHEST", static_cast<MenuEventBonusChestView*>(nullptr));
             ASSERT_NE(v, nullptr);
             EXPECT_EQ(v->ChestHCCost(), 50);
             // The three lists belong together by position: "HC" goes with chance 70 and amount 1,
             // "SC" with 30 and 5.
             EXPECT_EQ(v->Chances(), (std::vector<int>{70, 30}));
             EXPECT_EQ(v->Amounts(), (std::vector<int>{1, 5}));
             EXPECT_EQ(v->Items(), (std::vector<std::string>{"HC", "SC"}));
         }},
        {"SHOP_OFFER", "MenuShopOffer", BuildMenu<MenuShopOfferView>,
         [&](Root& r) { r.OpenShopOfferMenu(offer, "OFFER_TEXT", [&] { ran.push_back("offer"); }); },
         [&](Root&) {
             auto* v = view("SHOP_OFFER", static_cast<MenuShopOfferView*>(nullptr));
             ASSERT_NE(v, nullptr);
             EXPECT_EQ(v->shopItem, offer) << "the catalogue's own record";
             EXPECT_EQ(v->displayTextKey, "OFFER_TEXT");
             v->onBuyClick();
         }},
        {"HC_ENTITY", "MenuHCEntity", BuildMenu<MenuHCEntityView>,
         [&](Root& r) { r.OpenHCEntityDiscountMenu(offer, fullPrice, [&] { ran.push_back("hire"); }); },
         [&](Root&) {
             auto* v = view("HC_ENTITY", static_cast<MenuHCEntityView*>(nullptr));
             ASSERT_NE(v, nullptr);
             // The two records have the same type and could be swapped unnoticed, so each one is
             // compared with the pointer it was passed as.
             EXPECT_EQ(v->shopItemDiscount, offer);
             EXPECT_EQ(v->shopItemOriginal, fullPrice);
             v->onHireClick();
         }},
        {"MINIEVENT_END_OFFER", "MenuMiniEventEndOffer", BuildMenu<MenuMiniEventEndOfferView>,
         [&](Root& r) { r.OpenMiniEventEndOfferView(endData); },
         [&](Root&) {
             auto* v = view("MINIEVENT_END_OFFER", static_cast<MenuMiniEventEndOfferView*>(nullptr));
             ASSERT_NE(v, nullptr);
             EXPECT_EQ(v->EndData().OfferRewardID, "DECOR_7");
         }},
        {"MINIEVENT_END_SUMMARY", "MenuMiniEventEndSummary", BuildMenu<MenuMiniEventEndSummaryView>,
         [&](Root& r) { r.OpenMiniEventEndSummaryView(endData); },
         [&](Root&) {
             auto* v = view("MINIEVENT_END_SUMMARY", static_cast<MenuMiniEventEndSummaryView*>(nullptr));
             ASSERT_NE(v, nullptr);
             EXPECT_EQ(v->EndData().PointsThisLevel, 40);
         }},
    };
    for (const Case& c : cases) {
        // Refused while its scene has not come, and the next menu still opens.
        c.open(*root);
        Frame(10);
        EXPECT_FALSE(menus.IsMenuShowing(c.key)) << c.key;
        engine.sceneDirector().registerScene(c.scene, c.build);
        c.open(*root);
        ASSERT_TRUE(SettledOn(c.key)) << c.key;
        // Runs after the menu has settled and before the next row opens, so each press lands in
        // the list ahead of whatever hiding this menu adds.
        c.check(*root);
    }
    // A name editor hands a name back again as it hides: its default, the field being empty.
    EXPECT_EQ(ran, (std::vector<std::string>{"buy", "bonded:New", "bonded:Old", "rem:R2", "rem:R", "coins", "privacy",
                                             "shift6", "up4", "offer", "hire"}));
}

// Each opener is called twice with the same arguments, first with its flower blocked and then with
// the block lifted. Nothing else changes, so the block alone accounts for the refusal.
TEST_F(StaticInterfaceLayerMenusTest, TheFlowerMenusStayShutWhileTheTutorialBlocksTheirFlower) {
    using namespace VerrinGamePlatform::UI;
    engine.sceneDirector().registerScene("MenuPollen", BuildMenu<MenuPollenView>);
    engine.sceneDirector().registerScene("MenuFlowerPlacement", BuildMenu<MenuFlowerPlacementView>);
    struct Case {
        // The tutorial holds the stored type name of the "TYPE_" key the opener asks about.
        const char* blocked;
        const char* key;
        std::function<void(StaticInterfaceLayer&)> open;
    };
    const std::vector<Case> cases = {
        {"hdFlower", "POLLEN", [](StaticInterfaceLayer& r) { r.OpenPollenFlowerMenu(nullptr, nullptr, 1, 1); }},
        {"flowerSpot", "FLOWER_PLACEMENT",
         [](StaticInterfaceLayer& r) { r.OpenFlowerPlacementMenu(false, std::string("size")); }},
    };
    for (const Case& c : cases) {
        // Replaces the whole set, so exactly one name is blocked per row.
        root->_blockingStatusByTutorial = {c.blocked};
        c.open(*root);
        // Long enough for a menu that was let through by mistake to come in and be noticed.
        Frame(60);
        EXPECT_FALSE(menus.IsMenuShowing(c.key)) << c.key;
        root->_blockingStatusByTutorial.clear();
        c.open(*root);
        EXPECT_TRUE(SettledOn(c.key)) << c.key;
    }
}

// The tab can be given by name, by enumerator or not at all, and the boolean argument decides
// whether the place button shows: passing true hides it.
TEST_F(StaticInterfaceLayerMenusTest, TheFlowerPlacementMenuOpensOnItsTabAndOffersPlacingWithoutAnEgg) {
    using namespace VerrinGamePlatform::UI;
    using VerrinGamePlatform::Enumerations::SummonFlowerType;
    engine.sceneDirector().registerScene("MenuFlowerPlacement", BuildMenu<MenuFlowerPlacementView>);
    // The second argument is the particle effect, which the placement view is given when it opens.
    // It has to be set before the first row, or HasParticleEffect would be false.
    root->MenuBookSpeciesSectionActions(nullptr, [](eng::Transform&, eng::Vector3) {});
    struct Case {
        std::function<void(StaticInterfaceLayer&)> open;
        SummonFlowerType tab;
        bool placeActive;
    };
    // The order of rows matters. The first row picks Rarity, so the Size of the second proves a
    // change of tab. The unknown name "petals" and the row without a tab then expect Size because
    // it was left selected, not because they ask for it.
    const std::vector<Case> cases = {
        {[](StaticInterfaceLayer& r) { r.OpenFlowerPlacementMenu(false, std::string("rarity")); },
         SummonFlowerType::Rarity, true},
        {[](StaticInterfaceLayer& r) { r.OpenFlowerPlacementMenu(true, SummonFlowerType::Size); },
         SummonFlowerType::Size, false},
        {[](StaticInterfaceLayer& r) { r.OpenFlowerPlacementMenu(false, std::string("petals")); },
         SummonFlowerType::Size, true},
        {[](StaticInterfaceLayer& r) { r.OpenFlowerPlacementMenu(nullptr, true); }, SummonFlowerType::Size, false},
    };
    for (const Case& c : cases) {
        c.open(*root);
        ASSERT_TRUE(SettledOn("FLOWER_PLACEMENT")) << static_cast<int>(c.tab);
        MenuFlowerPlacementView* view = Showing<MenuFlowerPlacementView>("FLOWER_PLACEMENT");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->SelectedTab(), c.tab) << "an unknown tab name keeps the tab shown";
        EXPECT_EQ(view->PlaceButtonActive, c.placeActive) << static_cast<int>(c.tab);
        EXPECT_TRUE(view->HasParticleEffect()) << "the book's particle effect is handed on";
        root->OpenBottomButtons();
        ASSERT_TRUE(FramesUntil([this] { return Settled() && root->NoMenuShowing(); }));
    }
}

// The counterpart to the dropped book: the request is made at the same point in a swap, but the
// buff menu must still arrive, with its item.
TEST_F(StaticInterfaceLayerMenusTest, TheBuffMenuComesAlsoDuringALayerSwap) {
    using VerrinGamePlatform::UI::MenuBuffView;
    engine.sceneDirector().registerScene("MenuBuff", BuildMenu<MenuBuffView>);
    root->OpenShopMenu(ShopViewItemTypes::Unknown);
    // The call below has to fall into the running swap; once the shop had settled this would be an
    // ordinary opening.
    ASSERT_TRUE(FramesUntil([this] { return root->ChangingLayer(); }));
    VerrinGamePlatform::Data::BuffItem buff;
    buff.id = "WB_DOUBLE";
    root->OpenBuffMenu(buff);
    ASSERT_TRUE(SettledOn("MENU_BUFF"));
    EXPECT_EQ(Showing<MenuBuffView>("MENU_BUFF")->_currentBuffItem.id, "WB_DOUBLE");
}

// With the straight flag set, the controller reports the account menu as showing while the root
// still counts no menu as its layer. The two questions therefore have different answers.
TEST_F(StaticInterfaceLayerMenusTest, TheAccountMenuGoingStraightToTheLoginLoadsWithoutBecomingTheLayer) {
    engine.sceneDirector().registerScene("MenuConnect", [](eng::Scene& scene) { BuildMenu(scene); });
    root->OpenConnectAccountMenu(std::string("a@b.test"), true, [] {});
    ASSERT_TRUE(FramesUntil([this] { return menus.IsMenuShowing("CONNECT"); }));
    // Extra frames, so that a menu that becomes the layer late is caught too.
    Frame(60);
    EXPECT_TRUE(root->NoMenuShowing());
    // The same menu, now loaded, is asked for without the flag and must become the layer like
    // other menus. The first opening may not have used it up.
    root->OpenConnectAccountMenu(std::nullopt, false, nullptr);
    EXPECT_TRUE(SettledOn("CONNECT"));
}

// Five openers share one book view, and each has to set its own page as well as hand over the
// species actions again.
TEST_F(StaticInterfaceLayerMenusTest, EachBookPageOpensAfterItsDelayOnceTheBookIsQueued) {
    int eggs = 0;
    root->MenuBookSpeciesSectionActions([&](const std::string&) { ++eggs; }, nullptr);
    struct Case {
        std::function<void(Root&)> open;
        const char* page;
    };
    // The page text is the kind, a colon and the id, as in "species:s4". A plain opening has to
    // give an empty page, so a page left over from an earlier opening would show as a mismatch.
    const std::vector<Case> cases = {
        {[](Root& r) { r.OpenBook(0.5f); }, ""},
        {[](Root& r) { r.OpenBookSetsPage("set2", 0.5f); }, "sets:set2"},
        {[](Root& r) { r.OpenBookSpeciesPage("s4", 0.5f); }, "species:s4"},
        {[](Root& r) { r.OpenBookMissionPage("m3", 0.5f); }, "mission:m3"},
        {[](Root& r) { r.OpenBookHowToPlayPage("howto_2", 0.5f); }, "howto:howto_2"},
    };
    for (const Case& c : cases) {
        c.open(*root);
        // Ten frames are meant to stay well within the half second of delay, so the book must not
        // be there yet.
        Frame(10);
        EXPECT_EQ(Showing<MenuBookTemplateView>("BOOK"), nullptr) << c.page << ": the delay is still running";
        ASSERT_TRUE(SettledOn("BOOK")) << c.page;
        MenuBookTemplateView* book = Showing<MenuBookTemplateView>("BOOK");
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->openPage, c.page);
        ASSERT_TRUE(book->createEggAction) << c.page;
        // One press per row makes five in the end. A row whose book had lost the action would
        // already stop at the assertion above.
        book->createEggAction("s1");
        root->OpenBottomButtons();
        ASSERT_TRUE(FramesUntil([this] { return Settled() && root->NoMenuShowing(); }));
    }
    EXPECT_EQ(eggs, static_cast<int>(cases.size())) << "each opening hands the book the species actions";
}

// A scene being loaded is treated differently from a menu being shown: here even the callback
// stays silent, where a showing menu makes it run at once.
TEST_F(StaticInterfaceLayerMenusTest, TheSetsPageDoesNothingAtAllWhileAMenuSceneLoads) {
    menus.LoadingScene = true;
    int calls = 0;
    root->OpenBookToSetsPage("s1", 0.0f, [&] { ++calls; }, 0.0f);
    // The flag is lifted before the frames are stepped, so a request that had been kept waiting
    // for the load would now go through and be noticed.
    menus.LoadingScene = false;
    Frame(120);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Showing<MenuBookTemplateView>("BOOK"), nullptr);
}

// One view serves two openers, and each must switch its own block on and the other one off.
TEST_F(StaticInterfaceLayerMenusTest, TheCreaturePanelShowsEitherItsInformationOrItsDiscountBlock) {
    using VerrinGamePlatform::UI::MenuHCEntityView;
    engine.sceneDirector().registerScene("MenuHCEntity", [](eng::Scene& scene) {
        BuildMenu<MenuHCEntityView>(scene);
        // The root object carries the name of its scene, which is how the view just added by
        // BuildMenu is found again to be wired up.
        eng::SceneObject& object = *scene.findRoot(scene.name());
        auto* view = object.getComponent<MenuHCEntityView>();
        // The blocks and labels are set while the scene is being built, so they are in place
        // before the opening fills them. The title and description hang under the information
        // block and go on and off with it.
        view->InfoBlock = object.createChild("Info");
        view->DiscountBlock = object.createChild("Discount");
        view->Header = object.createChild("Header").addComponent<eng::RichLabel>();
        view->InfoTitle = view->InfoBlock->createChild("Title").addComponent<eng::RichLabel>();
        view->InfoDesc = view->InfoBlock->createChild("Desc").addComponent<eng::RichLabel>();
    });
    root->OpenHCEntityInfoMenu();
    ASSERT_TRUE(SettledOn("HC_ENTITY"));
    MenuHCEntityView* view = Showing<MenuHCEntityView>("HC_ENTITY");
    ASSERT_NE(view, nullptr);
    // No texts are bound here: each label shows its key.
    EXPECT_EQ(view->Header->text, "HCENT_INFO_HEADER");
    EXPECT_EQ(view->InfoTitle->text, "HCENT_INFO_TITLE");
    EXPECT_EQ(view->InfoDesc->text, "HCENT_INFO_DESC");
    EXPECT_TRUE(view->InfoBlock->activeSelf());
    EXPECT_FALSE(view->DiscountBlock->activeSelf());

    root->OpenBottomButtons();
    ASSERT_TRUE(FramesUntil([this] { return Settled() && root->NoMenuShowing(); }));
    auto discount = std::make_shared<VerrinGamePlatform::Managers::ShopViewItemDetail>();
    discount->PriceHC = 30;
    // The null arguments stand for the original offer and the hire action; the discount record
    // alone is enough to bring up the block.
    root->OpenHCEntityDiscountMenu(discount, nullptr, nullptr);
    ASSERT_TRUE(SettledOn("HC_ENTITY"));
    // Read through the pointer from the first opening: the second one shows the same view again,
    // so what is checked is a switch of blocks and not a fresh scene.
    EXPECT_FALSE(view->InfoBlock->activeSelf());
    EXPECT_TRUE(view->DiscountBlock->activeSelf());
    ASSERT_NE(view->shopItemDiscount, nullptr);
    EXPECT_EQ(view->shopItemDiscount->PriceHC, 30);
}

// The end-of-event openers follow whatever value the instant flag has. The shop offer is there for
// contrast, as it slides in even when the flag asks for an instant entry.
TEST_F(StaticInterfaceLayerMenusTest, TheEndOfEventScreensLeaveTheSlideFlagAsItStands) {
    using namespace VerrinGamePlatform::UI;
    engine.sceneDirector().registerScene("MenuMiniEventEndOffer", BuildMenu<MenuMiniEventEndOfferView>);
    engine.sceneDirector().registerScene("MenuMiniEventEndSummary", BuildMenu<MenuMiniEventEndSummaryView>);
    engine.sceneDirector().registerScene("MenuShopOffer", BuildMenu<MenuShopOfferView>);
    const VerrinGamePlatform::Managers::MiniEventEndData endData;
    struct Case {
        std::function<void(Root&)> open;
        const char* key;
        bool instantFlag, slides;
    };
    // The summary appears twice with opposite flags, so its result can only come from the flag. In
    // the last row the flag is true and the slide is expected all the same.
    const std::vector<Case> cases = {
        {[&](Root& r) { r.OpenMiniEventEndOfferView(endData); }, "MINIEVENT_END_OFFER", true, false},
        {[&](Root& r) { r.OpenMiniEventEndSummaryView(endData); }, "MINIEVENT_END_SUMMARY", true, false},
        {[&](Root& r) { r.OpenMiniEventEndSummaryView(endData); }, "MINIEVENT_END_SUMMARY", false, true},
        {[](Root& r) { r.OpenShopOfferMenu(nullptr, "OFFER", nullptr); }, "SHOP_OFFER", true, true},
    };
    for (const Case& c : cases) {
        // Set by hand before each opening, so the row does not depend on what the previous menu
        // left in it.
        root->_animateInInstantly = c.instantFlag;
        audio.played.clear();
        c.open(*root);
        ASSERT_TRUE(SettledOn(c.key)) << c.key;
        const bool slid = std::count(audio.played.begin(), audio.played.end(), "GUI/Panel_SlideIn") > 0;
        EXPECT_EQ(slid, c.slides) << c.key << c.instantFlag;
        root->OpenBottomButtons();
        ASSERT_TRUE(FramesUntil([this] { return Settled() && root->NoMenuShowing(); }));
    }
}

// The maker's login screen as its own scene builds it, with the content the menu controller needs.
void BuildLoginScreen(eng::Scene& scene) {
    using Gatewise::UI::LoginQuorrelView;
    // Has to come first: it creates the root object that the next line finds by name and follows
    // without a check.
    LoginQuorrelView::BuildScene(scene);
    auto* view = scene.findRoot(LoginQuorrelView::SceneName)->getComponent<LoginQuorrelView>();
    view->rootContainer = view->_mainContentBacking->sceneObject();
}

// Adds the login screen and a plain account menu, the two places between which these tests move.
// The shop and book scenes from the base fixture are registered as well.
class LoginScreenOpeningTest : public StaticInterfaceLayerMenusTest {
protected:
    using LoginQuorrelView = Gatewise::UI::LoginQuorrelView;
    LoginScreenOpeningTest() {
        engine.sceneDirector().registerScene(LoginQuorrelView::SceneName, BuildLoginScreen);
        engine.sceneDirector().registerScene("MenuConnect", [](eng::Scene& scene) { BuildMenu(scene); });
    }
    LoginQuorrelView* Screen() { return Showing<LoginQuorrelView>("LOGIN_QUORREL"); }
    // Asks only that the swap is over and that the root counts no menu, so it does not look at
    // which object is the current layer.
    bool BackOnTheBar() {
        return FramesUntil([this] { return Settled() && root->NoMenuShowing(); });
    }
};

// Without the force flag, closing leads back to the account menu the screen was opened from; with
// it, closing leads to the bottom bar. The close action has to run exactly once either way.
TEST_F(LoginScreenOpeningTest, ClosingTheScreenRunsItsActionOnceThenGoesBackAsTheOpeningAsked) {
    for (const bool forceOpen : {false, true}) {
        // Gives the screen something to return to. Without it the two ways of closing could not be
        // told apart.
        root->OpenConnectAccountMenu(std::nullopt, false, nullptr);
        ASSERT_TRUE(SettledOn("CONNECT"));
        int closed = 0;
        root->OpenLoginQuorrelView(std::nullopt, [&] { ++closed; }, nullptr, nullptr, forceOpen);
        if (forceOpen) {
            // Waits for the first frame in which the screen shows, before the swap has settled,
            // since the check below is about the order of hiding and showing.
            ASSERT_TRUE(FramesUntil([this] { return menus.IsMenuShowing("LOGIN_QUORREL"); }));
            EXPECT_FALSE(menus.IsMenuShowing("CONNECT")) << "the account menu is hidden before the screen shows";
        }
        ASSERT_TRUE(SettledOn("LOGIN_QUORREL")) << forceOpen;
        LoginQuorrelView* screen = Screen();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->_loginPanel->activeSelf()) << "shown on its login panel";
        screen->HandleOnCloseButtonClicked();
        EXPECT_EQ(closed, 1);
        if (forceOpen)
            EXPECT_TRUE(BackOnTheBar());
        else
            EXPECT_TRUE(SettledOn("CONNECT"));
        // The view object is still there after being hidden, so its close button can be pressed
        // again. The count stays at 1 because the first press removed the handler.
        screen->HandleOnCloseButtonClicked();
        Frame(30);
        EXPECT_EQ(closed, 1) << "the close handler ended itself";
        // The unforced pass ends on the account menu, so the bar has to be restored before the
        // second pass starts.
        root->OpenBottomButtons();
        ASSERT_TRUE(BackOnTheBar());
    }
}

// The loading flag stays set throughout, so the second opening succeeds because of its force
// argument and not because the load has ended.
TEST_F(LoginScreenOpeningTest, OnlyTheForcedScreenOpensWhileAMenuSceneLoads) {
    menus.LoadingScene = true;
    root->OpenLoginQuorrelView(std::nullopt, nullptr, nullptr, nullptr, false);
    Frame(30);
    EXPECT_FALSE(menus.IsMenuShowing("LOGIN_QUORREL"));
    root->OpenLoginQuorrelView(std::nullopt, nullptr, nullptr, nullptr, true);
    EXPECT_TRUE(SettledOn("LOGIN_QUORREL"));
}

// The first opening is closed without receiving a token. Its handler must then be gone, or the
// token sent to the second opening would reach both.
TEST_F(LoginScreenOpeningTest, ATokenReachesOnlyTheLatestOpeningAndOnlyOnce) {
    std::vector<std::string> tokens;
    // Makes a token handler marked with a name. The name is copied into the handler, since the
    // parameter ends with this call, while the list is shared by reference.
    auto opener = [&tokens](std::string name) {
        return [&tokens, name](const std::string& email, const std::string& type, const std::string& access,
                               const std::string& refresh, std::int64_t expiry) {
            tokens.push_back(name + ":" + email + ":" + type + ":" + access + ":" + refresh + ":" +
                             std::to_string(expiry));
        };
    };
    root->OpenLoginQuorrelView(std::nullopt, nullptr, opener("first"), nullptr, true);
    ASSERT_TRUE(SettledOn("LOGIN_QUORREL"));
    Screen()->HandleOnCloseButtonClicked();
    ASSERT_TRUE(BackOnTheBar());

    std::vector<std::string> apple;
    root->OpenLoginQuorrelView(std::nullopt, nullptr, opener("second"),
                               [&apple](const std::string& token, const std::string& id, const std::string& name,
                                        const std::string& email) { apple.push_back(token + id + name + email); },
                               true);
    ASSERT_TRUE(SettledOn("LOGIN_QUORREL"));
    LoginQuorrelView* screen = Screen();
    ASSERT_NE(screen, nullptr);
    screen->OnReceivedQuorrelAccessToken("a@b.test", "Bearer", "acc", "ref", 99);
    // Comparing the whole list proves two things: the entry is marked "second", and no entry
    // marked "first" stands beside it.
    EXPECT_EQ(tokens, std::vector<std::string>{"second:a@b.test:Bearer:acc:ref:99"});
    screen->OnReceivedAppleLoginAuth("t", "i", "n", "e");
    // The four parts are joined without separators, so "t", "i", "n" and "e" give "tine" only if
    // they arrive in that order.
    EXPECT_EQ(apple, std::vector<std::string>{"tine"});
}

// The account menu as its own scene builds it, handed the root.
class ConnectMenuOpeningTest : public StaticInterfaceLayerMenusTest {
protected:
    using LoginQuorrelView = Gatewise::UI::LoginQuorrelView;
    using MenuConnectView = VerrinGamePlatform::UI::MenuConnectView;
    ConnectMenuOpeningTest() {
        engine.sceneDirector().registerScene(LoginQuorrelView::SceneName, BuildLoginScreen);
        // The builder runs when the scene is loaded, not here, and reads root through the fixture
        // at that moment. The account view needs it to open the login screen by itself.
        engine.sceneDirector().registerScene(MenuConnectView::SceneName, [this](eng::Scene& scene) {
            MenuConnectView::BuildScene(scene).Init(root, nullptr, nullptr, nullptr, nullptr);
        });
        // Counts how often the login screen is enabled. Looking at whether it is showing could not
        // tell one opening from two. Other menus are announced under the same message, hence the
        // comparison with the key.
        VerrinGamePlatform::Managers::MessagePost<std::string>::Instance().Listen(
            VerrinGamePlatform::Managers::MessageIDs::OnMenuEnabled, [this](const std::string& menu) {
                if (menu == "LOGIN_QUORREL") ++loginScreens;
            });
    }
    int loginScreens = 0;
};

// An address or the straight flag is enough to bring up the login screen. Both together must still
// bring it up once, and with neither the account menu stays on its own.
TEST_F(ConnectMenuOpeningTest, APendingAddressAndTheStraightFlagOpenTheLoginScreenOnceWithTheAddress) {
    struct Case {
        std::optional<std::string> email;
        bool straight;
        int screens;
    };
    for (const Case& c : {Case{std::nullopt, true, 1}, Case{"ann@example.org", true, 1},
                          Case{"ann@example.org", false, 1}, Case{std::nullopt, false, 0}}) {
        // The listener lives as long as the fixture, so its count has to start from zero for every
        // row.
        loginScreens = 0;
        root->OpenConnectAccountMenu(c.email, c.straight, nullptr);
        Frame(30);
        EXPECT_EQ(loginScreens, c.screens) << c.email.value_or("none") << c.straight;
        EXPECT_EQ(menus.IsMenuShowing("LOGIN_QUORREL"), c.screens == 1) << c.email.value_or("none") << c.straight;
        root->OpenBottomButtons();
        // NoMenuShowing would not do here, because it can be true while the account menu is loaded
        // without being the layer. The wait therefore names the login key and the bar's object,
        // and checks the layer for null before asking its name.
        ASSERT_TRUE(FramesUntil([this] {
            return Settled() && !menus.IsMenuShowing("LOGIN_QUORREL") && root->CurrentLayer() != nullptr &&
                   root->CurrentLayer()->name() == "BottomButtons";
        }));
    }
}

// Two independent switches for network and server. Both start as true, so a shelf test that does
// not touch them is connected.
class ConnectedServer : public test::StubPlatformServer {
public:
    bool network = true, online = true;
    bool IsDeviceConnectedToANetwork() const override { return network; }
    bool IsOnline() const override { return online; }
};

// The shelf's launcher as these tests see it: each page an address under a base, opened, preloaded and
// closed on a recording web view.
class RecordingShelfLauncher : public VerrinGamePlatform::UI::ShelfSceneLauncher {
public:
    using ShelfPage = VerrinGamePlatform::UI::ShelfPage;
    // The web view is borrowed by reference and not owned, so it has to outlive the launcher.
    RecordingShelfLauncher(eng::WebView& webView, std::string baseAddress)
        : _webView(webView), _baseAddress(std::move(baseAddress)) {}
    void Open(ShelfPage page) override { _webView.load(Address(page)); }
    void Preload(ShelfPage page) override { _webView.preload(Address(page)); }
    void Close() override { _webView.close(); }
    // Joins the page name directly to the base, which therefore has to end in a slash.
    std::string Address(ShelfPage page) const {
        switch (page) {
            case ShelfPage::News:
                return _baseAddress + "news";
            case ShelfPage::Subscribe:
                return _baseAddress + "subscribe";
            case ShelfPage::About:
                return _baseAddress + "about";
            // The home page has no case of its own and arrives here, together with a value the
            // switch does not name.
            default:
                return _baseAddress + "home";
        }
    }

private:
    eng::WebView& _webView;
    std::string _baseAddress;
};

// Sets up the root with a recording launcher and a server that the tests can take offline. Both
// the web view and the server belong to the fixture, and the root only works with them.
class WebShelfTest : public StaticInterfaceLayerMenusTest {
protected:
    WebShelfTest() {
        // The launcher is made from the fixture's web view, so requests can be read there. The
        // adapter factory passed in is left aside, as just one of these tests needs the adapter.
        root->shelfLauncherFactory = [this](Root::ShelfAdapterFactory) {
            return std::make_unique<RecordingShelfLauncher>(web, "https://shelf.test/");
        };
        root->SetPlatformServer(&server);
    }
    eng::WebView web;
    ConnectedServer server;
};

// Two preloads are asked for, for different pages. The first one wins and the second must not lead
// to a request, not even for its own page.
TEST_F(WebShelfTest, TheWebViewPreloadsOncePerGameScene) {
    // PreloadWebView takes no user id, unlike OpenWebView, so the action that supplies one is put
    // in place beforehand.
    root->friendsCustomActions["getUserID"] = [](const std::string&) { return std::string("u7"); };
    root->PreloadWebView(VerrinGamePlatform::UI::ShelfPages::news);
    root->PreloadWebView(VerrinGamePlatform::UI::ShelfPages::about);
    ASSERT_EQ(web.requests().size(), 1u);
    EXPECT_EQ(web.requests()[0].address, "https://shelf.test/news");
    EXPECT_FALSE(web.visible());
}

// The very first preload already has to be refused, so this does not overlap with the rule of one
// preload per scene.
TEST_F(WebShelfTest, TheWebViewNeverPreloadsAfterThePreloadWasTurnedOff) {
    root->DisableWebviewPreloadThisSession();
    root->PreloadWebView(VerrinGamePlatform::UI::ShelfPages::home);
    EXPECT_TRUE(web.requests().empty());
}

TEST_F(WebShelfTest, TheShelfsHostAdapterCarriesTheUserAndTheRootsServicesAndClosesTheShelf) {
    // Held by the test and not by the launcher, so it can still be used after the root has been
    // destroyed.
    std::unique_ptr<VerrinGamePlatform::UI::ShelfHostAdapter> adapter;
    // Replaces the fixture's factory with one that calls createAdapter and keeps the result, while
    // the launcher stays the recording one.
    root->shelfLauncherFactory = [this, &adapter](Root::ShelfAdapterFactory createAdapter) {
        adapter = createAdapter();
        return std::make_unique<RecordingShelfLauncher>(web, "https://shelf.test/");
    };
    root->OpenWebView(VerrinGamePlatform::UI::ShelfPages::home, "u9");
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->UserId(), "u9");
    EXPECT_EQ(adapter->GetServices().dialogManager, &dialogs);
    EXPECT_EQ(adapter->GetServices().localisationProvider, &texts);
    ASSERT_TRUE(web.visible());
    // The request has to travel from the adapter to the root: the web view closes, the root stops
    // counting the shelf as showing, and the bar comes back.
    adapter->RequestClose();
    EXPECT_FALSE(web.visible());
    EXPECT_FALSE(root->ShelfShowing());
    EXPECT_TRUE(bar->activeSelf());

    // A close request after the root has gone does nothing.
    root->sceneObject().destroy();
    // Gives the engine a frame to carry out the destruction before the adapter is used again.
    Frame();
    // The object is gone, so the fixture's pointer is cleared and cannot be followed later on.
    root = nullptr;
    adapter->RequestClose();
    EXPECT_FALSE(web.visible());
}

// Network and server are checked separately, and a lack of either keeps the shelf shut.
TEST_F(WebShelfTest, TheWebViewOpensOnlyOnANetworkWithTheServerOnline) {
    struct Case {
        bool network, online, opens;
    };
    // The row that opens comes last. The refused rows thus start from a closed shelf, and the
    // checks after the loop look at the one that is open.
    for (const Case c : {Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        server.network = c.network;
        server.online = c.online;
        root->OpenWebView(VerrinGamePlatform::UI::ShelfPages::subscribe, "u7");
        EXPECT_EQ(web.visible(), c.opens) << c.network << c.online;
        EXPECT_EQ(root->ShelfShowing(), c.opens) << c.network << c.online;
    }
    EXPECT_EQ(web.address(), "https://shelf.test/subscribe");
    EXPECT_FALSE(bar->activeSelf()) << "the heads-up display hides under the shelf";
    root->CloseShelf();
    EXPECT_FALSE(web.visible());
    EXPECT_TRUE(bar->activeSelf());
}

// The shelf waits for the menus to close and then for half a second more. Three situations follow
// one another on the same root: the plain case, a repeated request, and a menu coming in between.
TEST_F(WebShelfTest, ClosingTheMenusOpensTheShelfHalfASecondLaterUnlessAMenuCameMeanwhile) {
    using VerrinGamePlatform::UI::ShelfPages;
    root->OpenShopMenu(ShopViewItemTypes::Unknown);
    ASSERT_TRUE(SettledOn("SHOP"));
    root->CloseMenusAndOpenWebView(ShelfPages::news, "u7");
    // The bar has to be reached first; the web view is waited for separately, since it appears
    // only after the further half second.
    ASSERT_TRUE(FramesUntil([this] { return Settled() && root->NoMenuShowing(); }));
    ASSERT_TRUE(FramesUntil([this] { return web.visible(); }));
    EXPECT_EQ(web.address(), "https://shelf.test/news");
    EXPECT_TRUE(root->ShelfShowing());
    root->CloseShelf();

    // A second request replaces the first: the shelf opens once, on the later page.
    const std::size_t before = web.requests().size();
    root->CloseMenusAndOpenWebView(ShelfPages::about, "u7");
    root->CloseMenusAndOpenWebView(ShelfPages::subscribe, "u7");
    // One second is twice the wait, enough for both requests to have come through if the first had
    // not been replaced. One new request on the later page shows that it was.
    engine.tickSeconds(1.0, 1.0 / 60.0);
    EXPECT_EQ(web.requests().size(), before + 1);
    EXPECT_EQ(web.address(), "https://shelf.test/subscribe");
    root->CloseShelf();

    // A menu opened from the bottom bar before the half second is up keeps the shelf shut.
    root->CloseMenusAndOpenWebView(ShelfPages::news, "u7");
    // Follows at once, so the half second is still running when the shop begins to open.
    root->OpenShopMenu(ShopViewItemTypes::Unknown);
    ASSERT_TRUE(SettledOn("SHOP"));
    // Runs well past the half second while the shop is showing; the pending shelf must have been
    // given up, not put off until the menu closes.
    engine.tickSeconds(1.0, 1.0 / 60.0);
    EXPECT_FALSE(web.visible());
    EXPECT_FALSE(root->ShelfShowing());
}

}  // namespace
