// The creature storage menu over the storage service of a small garden: the two tabs and their tiles,
// the staggered first build, selection and multi-select, the sorts, the description panel, and the
// store, return, sell and slot-purchase flows with their dialogs (a recording dialog manager), money and
// records changing once.
#include "platform/UI/Storage/MenuStorageTemplateView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/Data/CustomItemValue.h"
#include "platform/Installers/Menus/MenuStorageViewInstaller.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Installers/VerrinInstaller.h"
#include "platform/UI/InterfaceButton.h"
#include "tests/support/RecordingAudioController.h"
#include "tests/support/RecordingDialogManager.h"
#include "tests/support/StorageFixture.h"

namespace {
namespace menu_storage_view_test {

using VerrinGamePlatform::UI::GridMenuButton;
using VerrinGamePlatform::UI::MenuStorageTemplateView;
using VerrinGamePlatform::UI::MenuTabType;
using VerrinGamePlatform::UI::ScrollViewItem;
using VerrinGamePlatform::UI::ScrollViewItemTypes;
using VerrinGamePlatform::UI::SortCategories;
namespace M = VerrinGamePlatform::Managers;

// Builds the storage menu in its own container over the fixture's garden, store, inventory and
// registry, then drives it as a player would, by pressing tiles and calling the button handlers.
// Dialogs are recorded instead of shown, so a test confirms or closes them by calling the stored
// callbacks, often twice to prove that money and records change once. Creatures are put in place
// first, Open builds the tab, Press selects, and a button handler acts on the selection. A tick is
// needed wherever a destroyed or stored creature has to leave the garden.
class MenuStorageTest : public test::StorageFixture {
protected:
    // The two recorders are declared before the container that is bound to them, so they are
    // destroyed after it.
    test::RecordingDialogManager dialogs;
    test::RecordingAudioController audio;
    eng::Container menu;
    // Not owned here: the component belongs to the scene object made in the constructor.
    MenuStorageTemplateView* view = nullptr;

    MenuStorageTest() {
        using namespace VerrinGamePlatform;
        table<SpeciesItem>().items = {Species("001", "Forest"), Species("002", "Forest"),
                                      Species("003", "Forest")};
        auto forestSet = MakeSet("Forest", 1, 1);
        forestSet->layMulti = 10;
        table<SetDetailsItem>().items = {forestSet};
        // The tables are filled before the reference is started on them.
        reference.ManualStart();
        // The names run against the ids: sorted by name, 003 (Amber) comes before 001 (Azure) and
        // 002 (Cobalt), so a name sort cannot be mistaken for an id sort. A key without an entry
        // comes back with a "?" in front, which is why many expected texts below begin with one.
        texts.texts = {{"001", "Azure"},
                       {"002", "Cobalt"},
                       {"003", "Amber"},
                       {"STORAGE_STORAGE_POP", "{0}/{1}"},
                       {"STORAGE_FOREST_POP", "{0}/{1}"}};
        menu.bindInstance<M::EntityManager>(registry);
        menu.bindInstance<M::PlayerInventory>(*inventory);
        menu.bindInstance<M::StorageManager>(store);
        menu.bindInstance<UI::IDialogManager>(dialogs);
        menu.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
        menu.bindInstance<M::ForestManager>(forest);
        menu.bindInstance<Data::Reference>(reference);
        menu.bindInstance<M::ICollectionManager>(collection);
        menu.bindInstance<Quorrel::Groundwell::Managers::Analytics::AnalyticsManager>(analytics);
        menu.bindInstance<Quorrel::Audio::IAudioController>(audio);
        Installers::BindTemplateFactory<UI::GridMenuButton::Factory>(
            menu, Installers::VerrinInstaller::DefaultGridMenuButtonObject(), "GridMenuButtonObject");
        Installers::MenuStorageViewInstaller::BindButtonPool(menu);
        // The bindings come before build, and the view is injected after its layout has been made.
        menu.build();
        eng::SceneObject& root = engine.createObject("MenuStorage");
        view = &MenuStorageTemplateView::BuildLayout(root);
        menu.inject(*view);
        // All three species count as discovered, so titles show their names; a test of an unknown
        // species clears this list.
        collection.discoveredSpecies = {"001", "002", "003"};
    }

    // A live butterfly (or other creature) in the garden.
    EntityDataItem Live(const std::string& type, const std::string& species, const std::string& guid,
                        int level = 0) {
        return Make(At(Record(type, species, 0, guid), 3.0f, 3.0f, level)).data;
    }
    // Puts the record straight into the service, past the menu's own flow, so no dialog is
    // recorded and no tile has to be selected.
    void Stored(const std::string& type, const std::string& species, const std::string& guid, int level = 0) {
        store.StoreEntity(At(Record(type, species, 0, guid), 0.0f, 0.0f, level), false, true);
    }
    // Opens the menu on the tab and runs the staggered build through.
    void Open(MenuTabType tab = MenuTabType::Forest) {
        view->RefreshTab();
        // RefreshTab has already built the current tab, so a second display is needed just for a
        // different one.
        if (tab != view->CurrentTab()) view->DisplayTab(tab);
        engine.runUntil([&] { return !view->StaggeredBuildRunning(); }, 2000, 120.0);
    }
    std::vector<std::string> Guids() const {
        std::vector<std::string> ids;
        for (const ScrollViewItem& item : view->Items()) ids.push_back(item.ItemGUID);
        return ids;
    }
    // The tiles' ids with every free slot as "Empty": free slots share one key, so their order among
    // themselves is not defined.
    std::vector<std::string> Order() const {
        std::vector<std::string> ids = Guids();
        for (std::string& id : ids)
            if (id.rfind("Empty_", 0) == 0) id = "Empty";
        return ids;
    }
    // The id must be on the tab now shown. The reference points into the view's list, so a test
    // that needs the item after a rebuild takes a copy.
    const ScrollViewItem& Item(const std::string& guid) const {
        const auto& items = view->Items();
        const auto found =
            std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.ItemGUID == guid; });
        EXPECT_NE(found, items.end()) << guid;
        return *found;
    }
    // Presses a tile as the player would.
    void Press(const std::string& guid) {
        // An ASSERT in a helper ends the helper and not the test, so after a failed press the test
        // goes on with the old selection.
        GridMenuButton* button = Item(guid).Button.get();
        ASSERT_NE(button, nullptr) << guid;
        ASSERT_TRUE(button->OnButtonPress);
        button->OnButtonPress();
    }
    std::vector<std::string> Selected() const {
        std::vector<std::string> ids;
        for (const ScrollViewItem& item : view->Selection(view->CurrentTab())) ids.push_back(item.ItemGUID);
        return ids;
    }
    static bool Interactable(const eng::Ref<VerrinGamePlatform::UI::InterfaceButton>& button) {
        return button.get()->Interactable();
    }
    std::string Text(const eng::Ref<eng::RichLabel>& label) const { return label.get()->text; }
    // Counts all sounds recorded so far, so a test takes the number before an action and compares
    // afterwards.
    int Buttons() const { return static_cast<int>(audio.played.size()); }
    // Sets a storage of 2 slots where the next slot costs 3 of each resource and each missing
    // piece costs values in hard currency. Expansion(3, 1, 0) lacks 2 leaves and 3 sap, so the
    // price is 5 * 5 = 25.
    void Expansion(int twig, int leaf, int sap, int values = 5) {
        setMisc({{"maxStore", "2"},
                 {"expandStorageRrscStart", "3"},
                 {"expandStorageRrscIncr", "1"},
                 {"expandStorageStepSize", "5"}});
        CustomValues({{"EXPAND_RESOURCE_TWIG", values},
                      {"EXPAND_RESOURCE_LEAF", values},
                      {"EXPAND_RESOURCE_SAP", values}});
        // Adds to the stock already there, so a test that calls this repeatedly has to empty the
        // stock first.
        store.ChangeExpandResourcesByAmounts({twig, leaf, sap});
    }
};

// ---- The tabs and their tiles ----

TEST_F(MenuStorageTest, AnOverfullStorageShowsItsCounterInRedAndOnlyTheBuyTileAfterTheCreatures) {
    // The service takes three records although there are two slots. The surplus leaves no free
    // slot to draw, so the list holds three creatures and the buy tile, four in all.
    setMisc({{"maxStore", "2"}});
    Stored("butterfly", "001", "s1");
    Stored("butterfly", "002", "s2");
    Stored("butterfly", "003", "s3");
    Open(MenuTabType::Storage);
    EXPECT_EQ(Text(view->populationQuantityLabel), "3/2");
    EXPECT_EQ(view->populationQuantityLabel.get()->color, MenuStorageTemplateView::OverfullColour);
    const std::vector<std::string> ids = Guids();
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids.back(), "Expand");

    // With room left, free slots follow the creatures and the counter keeps its colour.
    setMisc({{"maxStore", "5"}});
    // The changed setting shows once the tab is displayed again: 5 slots less 3 creatures leaves 2
    // free ones.
    view->DisplayTab(MenuTabType::Storage);
    EXPECT_EQ(Order(), (std::vector<std::string>{"s3", "s1", "s2", "Empty", "Empty", "Expand"}))
        << "Amber, Azure, Cobalt, then the free slots and the buy tile";
    EXPECT_EQ(view->populationQuantityLabel.get()->color, view->populationLabelColor);
}

TEST_F(MenuStorageTest, TheFirstBuildPutsTwentyOneTilesUpThenNineAfterEachPause) {
    // 31 creatures: 21 tiles, 0.1 s, 9 more, 20/31 s, the last one.
    for (int i = 0; i < 31; ++i) Live("butterfly", "001", "b" + std::to_string(i));
    // Calls RefreshTab directly, because Open would run the staggered build to its end.
    view->RefreshTab();
    EXPECT_EQ(view->TilesPlaced(), 21);
    EXPECT_TRUE(view->StaggeredBuildRunning());
    // The two ticks pass the 0.1 s pause but stay far below the next one of about 0.65 s, so one
    // more batch is up: 21 + 9 = 30.
    engine.tick(0.11f);
    engine.tick(0.01f);
    EXPECT_EQ(view->TilesPlaced(), 30);
    engine.runUntil([&] { return !view->StaggeredBuildRunning(); }, 200, 10.0, 0.05);
    EXPECT_EQ(view->TilesPlaced(), 31);
    // The finished build clears firstLoad, the flag that chooses a staggered build. Setting it
    // again below brings the staggering back for one more display.
    EXPECT_FALSE(view->firstLoad);

    // A later build puts every tile up at once and stops a staggered one still running.
    view->firstLoad = true;
    view->DisplayTab(MenuTabType::Forest);
    ASSERT_TRUE(view->StaggeredBuildRunning());
    view->DisplayTab(MenuTabType::Storage);
    EXPECT_FALSE(view->StaggeredBuildRunning());
    const std::size_t storageTiles = view->Items().size();
    EXPECT_EQ(view->TilesPlaced(), static_cast<int>(storageTiles));
    // One second is longer than either pause, so a build that was still running would have added
    // tiles by now.
    engine.tick(1.0f);
    EXPECT_EQ(view->TilesPlaced(), static_cast<int>(storageTiles))
        << "the stopped build puts nothing more up";
    // The pool keeps the 31 buttons made for the forest tab even though the storage tab shows
    // fewer.
    EXPECT_EQ(view->GridButtonCache().size(), 31u);
    int shown = 0;
    for (const auto& button : view->GridButtonCache())
        shown += button.get()->sceneObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(storageTiles)) << "slots past the list are hidden, never destroyed";
}

TEST_F(MenuStorageTest, TabsReturnSilentlyToTheirLatestSelectionAndRestSixUnitsApart) {
    Live("butterfly", "001", "b1");
    Live("butterfly", "002", "b2");
    Stored("butterfly", "003", "s1");
    Open();
    // The rest heights are read before a tab button is pressed; the expected places are offsets
    // from them.
    const float forestRest = view->DefaultTabY();
    const float storageRest = view->DefaultStorageTabY();
    Press("b2");
    view->OnStorageTabPressed();
    EXPECT_EQ(view->CurrentTab(), MenuTabType::Storage);
    EXPECT_EQ(view->storageTabButton.get()->sceneObject().transform().localPosition().y, storageRest + 6.0f);
    EXPECT_EQ(view->forestTabButton.get()->sceneObject().transform().localPosition().y, forestRest - 6.0f);
    Press("s1");
    // Taken after the tile press, so the difference below holds what the tab switch alone has
    // played.
    const int sounds = Buttons();
    view->OnForestTabPressed();
    EXPECT_EQ(Selected(), (std::vector<std::string>{"b2"}));
    EXPECT_EQ(Buttons(), sounds + 1) << "the tab's own sound, none for the reselection";
    view->OnStorageTabPressed();
    EXPECT_EQ(Selected(), (std::vector<std::string>{"s1"}));
    // After three switches the forest tab is still exactly 6 below its rest height. The offset is
    // taken from the rest place and not from the present one, so it does not add up.
    EXPECT_EQ(view->forestTabButton.get()->sceneObject().transform().localPosition().y, forestRest - 6.0f);
}

TEST_F(MenuStorageTest, ACreatureThatLeavesTheGardenIsSkippedAndTheTabRebuilt) {
    Live("butterfly", "001", "b1");
    Live("butterfly", "002", "b2");
    Open();
    // A copy, since the press below rebuilds the list this item comes from.
    const ScrollViewItem gone = Item("b1");
    registry.GetEntityByGUID("b1")->sceneObject().destroy();
    // The destroyed object leaves with the tick. The tile list is not rebuilt by that, so the
    // press that follows still carries an item without a creature.
    engine.tick(0.01f);
    // The stale press selects nothing and rebuilds the tab from the creatures still there.
    view->OnEntityItemPressed(gone, true);
    EXPECT_EQ(Guids(), (std::vector<std::string>{"b2"}));
    EXPECT_TRUE(Selected().empty());
}

// ---- Sorting ----

TEST_F(MenuStorageTest, ChoosingASortSetsItsLabelAndAnUnknownTextKeepsTheOrder) {
    setMisc({{"maxStore", "4"}});
    Stored("butterfly", "002", "s1", 1);
    Stored("butterfly", "001", "s2", 3);
    Open(MenuTabType::Storage);
    view->ButtonPressedSortBySelection("Level");
    // The label key is the sort's text in capitals with underscores for spaces, so "Sell Price"
    // becomes STORAGE_SELL_PRICE. It has no entry in the texts, hence the "?".
    EXPECT_EQ(Text(view->SortByButtonLabel), "?STORAGE_LEVEL");
    EXPECT_EQ(view->CurrentSort(), SortCategories::Level);
    // Level sorts upwards, 1 before 3. By name s2 (Azure) would come before s1 (Cobalt), so this
    // order proves that the new sort was applied.
    EXPECT_EQ(Order(), (std::vector<std::string>{"s1", "s2", "Empty", "Empty", "Expand"}));
    view->ButtonPressedSortBySelection("Sell Price");
    EXPECT_EQ(Text(view->SortByButtonLabel), "?STORAGE_SELL_PRICE");
    EXPECT_EQ(view->CurrentSort(), SortCategories::SellPrice);
    view->ButtonPressedSortBySelection("Level");
    // The label follows the text that was passed, while the sort itself stays on Level.
    view->ButtonPressedSortBySelection("Colour");
    EXPECT_EQ(Text(view->SortByButtonLabel), "?STORAGE_COLOUR");
    EXPECT_EQ(view->CurrentSort(), SortCategories::Level);
    EXPECT_EQ(Guids().front(), "s1");
}

TEST_F(MenuStorageTest, RecordsOfUnknownTypesAndSpeciesGetATileUnderEverySort) {
    setMisc({{"maxStore", "4"}});
    // Neither species is in the table and the first record's type is unusual too, so each sort has
    // to cope with creatures whose details cannot be looked up.
    Stored("leafBug", "999", "odd");
    Stored("butterfly", "777", "lost", 9);
    Open(MenuTabType::Storage);
    for (const char* sort :
         {"Name", "ID", "Coins", "Timer", "Sell Price", "Level", "Set", "Size", "Rarity", "Type"}) {
        view->ButtonPressedSortBySelection(sort);
        // Sorted here because just the set of tiles matters: both creatures, the 4 - 2 = 2 free
        // slots and the buy tile, none lost or doubled.
        std::vector<std::string> ids = Guids();
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (std::vector<std::string>{"Empty_0", "Empty_1", "Expand", "lost", "odd"})) << sort;
    }
    // The tile and its icon object exist; the icon merely has no sprite.
    EXPECT_EQ(Item("odd").Button.get()->icon.get()->sprite, nullptr);
}

// ---- Selection ----

TEST_F(MenuStorageTest, MultiSelectKeepsALoneSelectionAndDropsOneOfTwoLeavingThePanelAsItWas) {
    setMisc({{"maxStore", "10"}, {"storageUnlckScr", "0"}});
    Live("butterfly", "001", "b1");
    Live("butterfly", "002", "b2");
    Open();
    Press("b1");
    view->SetActivateMultipleSelect(true);
    // Pressing the lone selected creature again does not deselect it, so a press cannot empty the
    // selection in this mode.
    Press("b1");
    EXPECT_EQ(Selected(), (std::vector<std::string>{"b1"}));
    Press("b2");
    EXPECT_EQ(Selected(), (std::vector<std::string>{"b1", "b2"}));
    // Remembered while b2 is the latest press, to compare with the title after b2 is dropped.
    const std::string title = Text(view->panelTitleLabel);
    Press("b2");
    EXPECT_EQ(Selected(), (std::vector<std::string>{"b1"}));
    EXPECT_EQ(Text(view->panelTitleLabel), title)
        << "the panel keeps the deselected creature until the next press";
    EXPECT_FALSE(Item("b2").Button.get()->isReticled());
    // A rebuild leaves multi-select mode and remembers only the latest selected item.
    Press("b2");
    // b1 and b2 are both selected at this point; the rebuild brings back b2, the one pressed last,
    // and drops b1.
    view->DisplayTab(MenuTabType::Forest);
    EXPECT_FALSE(view->ActivateMultipleSelect());
    EXPECT_EQ(Selected(), (std::vector<std::string>{"b2"}));
}

TEST_F(MenuStorageTest, SingleSelectMovesTheSelectionAndAFreeSlotCannotBeSelected) {
    setMisc({{"maxStore", "3"}});
    Stored("butterfly", "001", "s1");
    Stored("butterfly", "002", "s2");
    Open(MenuTabType::Storage);
    Press("s1");
    // Without multi-select the new press replaces the selection and takes the reticle off the
    // first tile.
    Press("s2");
    EXPECT_EQ(Selected(), (std::vector<std::string>{"s2"}));
    EXPECT_FALSE(Item("s1").Button.get()->isReticled());
    // Three slots less two creatures leaves one free slot, Empty_0. Pressing it changes nothing,
    // not even the existing selection.
    Press("Empty_0");
    EXPECT_EQ(Selected(), (std::vector<std::string>{"s2"}));
    // The buy tile, unlike a free slot, can be selected. Doing so shows the resources and enables
    // the Expand button.
    Press("Expand");
    EXPECT_EQ(Selected(), (std::vector<std::string>{"Expand"}));
    EXPECT_TRUE(view->resourceContainer.get()->activeSelf());
    EXPECT_TRUE(Interactable(view->expandButton));
}

// ---- The description panel ----

TEST_F(MenuStorageTest, TheLevelBarShowsEachKindOfCreature) {
    setMisc({{"maxStore", "10"}});
    // The four records cover the branches of the panel: a growing caterpillar, a butterfly that
    // levels by fusing, a remarkable one at its highest level, and a pupa saved with level 12 on a
    // bar that ends at 5.
    EntityDataItem caterpillar = At(Record("caterpillar", "001", 0, "c1"), 0.0f, 0.0f, 3);
    EntityDataItem fusing = At(Record("butterfly", "002", 1, "b2"), 0.0f, 0.0f, 2);
    EntityDataItem remarkable = At(Record("butterfly", "003", 5, "b5"), 0.0f, 0.0f, 5);
    remarkable.remarkable = true;
    EntityDataItem overgrown = At(Record("pupa", "001", 0, "p9"), 0.0f, 0.0f, 12);
    for (const EntityDataItem& record : {caterpillar, fusing, remarkable, overgrown})
        store.StoreEntity(record, false, true);
    Open(MenuTabType::Storage);

    // Level 3 of 5 sets the label, value and maximum alike, and the cooldown part stays hidden.
    Press("c1");
    EXPECT_EQ(Text(view->progressLabel), "3/5");
    EXPECT_EQ(view->progressbar.get()->value(), 3.0f);
    EXPECT_EQ(view->progressbar.get()->maxValue(), 5.0f);
    EXPECT_FALSE(view->coolDownContainer.get()->activeSelf());

    // This butterfly has no bar to fill: the bar is hidden, the description tells how to level up
    // and the banner carries the level.
    Press("b2");
    EXPECT_EQ(Text(view->description), "?FUSE_TO_LEVEL");
    EXPECT_EQ(Text(view->BannerLabel), "?STORAGE_LEVEL 2");
    EXPECT_FALSE(view->progressbar.get()->sceneObject().activeSelf());
    EXPECT_EQ(Text(view->panelTitleLabel), "Cobalt");
    EXPECT_EQ(Text(view->panelTitleIDLabel), "ID. 002");

    Press("b5");
    EXPECT_EQ(Text(view->cooldownMoneyLabel), "??");
    EXPECT_EQ(Text(view->BannerLabel), "?MAX_LEVEL");
    EXPECT_EQ(Text(view->description), "?MAX_LEVEL");

    Press("p9");
    EXPECT_EQ(Text(view->progressLabel), "5/5") << "a saved level past the bar is drawn at its end";
    // Label and bar value are limited together, so they cannot disagree.
    EXPECT_EQ(view->progressbar.get()->value(), 5.0f);
}

TEST_F(MenuStorageTest, AnUndiscoveredBondedButterflyShowsItsNameOverTheUnknownSpecies) {
    setMisc({{"maxStore", "10"}});
    // Undoes the constructor's discoveries before the tab is built.
    collection.discoveredSpecies.clear();
    EntityDataItem bonded = At(Record("butterfly", "001", 0, "b1"), 0.0f, 0.0f, 0);
    bonded.bondedName = "Pip";
    store.StoreEntity(bonded, false, true);
    store.StoreEntity(Record("bumbleBee", "bee01", 0, "bee"), false, true);
    Open(MenuTabType::Storage);
    Press("b1");
    // The given name does not reveal the species: it stands in front of the unknown-species text,
    // and the id label stays empty.
    EXPECT_EQ(Text(view->panelTitleLabel), "Pip (?UNKNOWN_SPECIES)");
    EXPECT_EQ(Text(view->panelTitleIDLabel), "");
    Press("bee");
    // The bee shows the text for its species id even with the same empty list of discoveries. The
    // "?" is there because bee01 has no entry in the texts.
    EXPECT_EQ(Text(view->panelTitleLabel), "?bee01");
    EXPECT_FALSE(view->expBarContainer.get()->activeSelf());
}

// ---- The actions ----

TEST_F(MenuStorageTest, ASlotIsPaidByResourcesThatCoverItElseItsMissingResourcesInHardCurrency) {
    struct Case {
        int twig, leaf, sap;
        std::int64_t hc;
        int price;          // the Expand button's hard-currency price
        bool confirmation;  // a purchase dialog asks first
        bool notEnough;     // the not-enough-currency dialog instead
        std::int64_t hcAfter;
    };
    // The next slot asks 3 of each; a missing resource costs 5 HC.
    const Case cases[] = {{3, 4, 3, 0, 0, false, false, 0},
                          {3, 1, 0, 100, 25, true, false, 75},
                          {0, 0, 0, 10, 45, false, true, 10}};
    // With stock 3, 1, 0 the slot lacks 0 + 2 + 3 = 5 pieces, so it costs 25 and leaves 75 of 100.
    // With nothing in stock it lacks 9 and costs 45, more than the 10 at hand. The rounds share
    // one store, and the slot bought in an earlier round does not yet raise the price of 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        dialogs.opened.clear();
        dialogs.buyHC = 0;
        // Empties what earlier rounds left. The stock stops at zero; a debt of 99 would spoil the
        // exact prices below.
        store.ChangeExpandResourcesByAmounts({-99, -99, -99});
        Expansion(c.twig, c.leaf, c.sap);
        inventory->SetHC(c.hc);
        // Read in each round, because slots bought in earlier rounds stay.
        const int slots = store.GetTotalStorageSlots();
        Open(MenuTabType::Storage);
        Press("Expand");
        ASSERT_TRUE(Interactable(view->expandButton));
        // A price of 0 hides the cost on the button, since the resources alone pay for the slot.
        EXPECT_EQ(view->expandButton.get()->costContainer.get()->activeSelf(), c.price >= 1);
        EXPECT_EQ(store.CalcHCPriceToPurchaseSlot(), c.price);
        // When the resources cover the price the slot is bought in this very call, with no dialog.
        // Otherwise the press opens the purchase dialog or reports too little currency.
        view->ButtonPressedExpand();
        EXPECT_EQ(dialogs.buyHC, c.notEnough ? 1 : 0);
        ASSERT_EQ(dialogs.opened.size(), c.confirmation ? 1u : 0u);
        if (c.confirmation) {
            EXPECT_EQ(store.GetTotalStorageSlots(), slots) << "nothing bought before the okay";
            dialogs.opened[0].confirm();
            // The second call stands for a repeated press on a dialog that has already been
            // answered.
            dialogs.opened[0].confirm();
            EXPECT_TRUE(capture.contains("Logging event: HCSink."));
            EXPECT_TRUE(capture.contains("BuyStorageSlot"));
            // The logged number is the total after the purchase, bought and gifted slots together.
            EXPECT_TRUE(capture.contains("NewStorageSlotcount=" +
                                         std::to_string(store.Slots().Purchased + store.Slots().Gifted)));
        }
        EXPECT_EQ(store.GetTotalStorageSlots(), slots + (c.notEnough ? 0 : 1))
            << "one slot however often okay is pressed";
        EXPECT_EQ(inventory->GetHC(), c.hcAfter);
        if (!c.notEnough) {
            // Resources are used up first and hard currency pays for the rest, so a resource below
            // 3 ends at zero and not below it.
            EXPECT_EQ(store.Resources().Twig, std::max(0, c.twig - 3));
            EXPECT_EQ(store.Resources().Sap, std::max(0, c.sap - 3));
        }
    }
}

TEST_F(MenuStorageTest, ABumblebeeSellsForHardCurrencyAndItsTabIsRedisplayedAtOnce) {
    CustomValues({{"TYPE_BUMBLEBEE", 50}});
    Live("bumbleBee", "bee01", "bee");
    Live("butterfly", "001", "b1");
    Open();
    Press("bee");
    ASSERT_TRUE(Interactable(view->sellButton));
    // Read before the sale, as the check below is on the difference and not on a fixed balance.
    const std::int64_t hc = inventory->GetHC();
    view->ButtonPressedSell();
    ASSERT_EQ(dialogs.sales.size(), 1u);
    EXPECT_EQ(dialogs.sales[0].currency, "HC");
    EXPECT_EQ(dialogs.sales[0].amount, 20);
    EXPECT_TRUE(dialogs.sales[0].special);
    // Stays set as long as the sale waits for an answer, and confirming clears it.
    EXPECT_TRUE(view->OnRefreshRequired);
    dialogs.opened[0].confirm();
    dialogs.opened[0].confirm();
    EXPECT_EQ(inventory->GetHC(), hc + 20) << "a second okay pays nothing";
    EXPECT_FALSE(view->OnRefreshRequired);
    // The test does not ask for a rebuild: after the tick the sold bee's tile has gone by itself.
    engine.tick(0.01f);
    EXPECT_EQ(Guids(), (std::vector<std::string>{"b1"}));
}

TEST_F(MenuStorageTest, AStoredCreatureSoldFromStorageLeavesItAndPaysOnce) {
    setMisc({{"maxStore", "3"}});
    Stored("butterfly", "001", "s1", 2);
    Open(MenuTabType::Storage);
    Press("s1");
    const std::int64_t sc = inventory->GetSC();
    view->ButtonPressedSell();
    ASSERT_EQ(dialogs.sales.size(), 1u);
    EXPECT_EQ(dialogs.sales[0].currency, "SC");
    dialogs.opened[0].confirm();
    dialogs.opened[0].confirm();
    // Compared with the amount the dialog showed, so the player is paid what was offered, once,
    // despite the two confirms.
    EXPECT_EQ(inventory->GetSC(), sc + dialogs.sales[0].amount);
    EXPECT_TRUE(store.GetAllStoredEntities().empty());
    EXPECT_TRUE(inventory->StorageBucketData()->storageItems.empty()) << "saved in the frame of the sale";
    // The sold creature's slot is free again, so all three slots are drawn as empty.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Empty", "Empty", "Empty", "Expand"}));
}

TEST_F(MenuStorageTest, TheFirstStorePressExplainsMultiSelectAndTheSecondStoresTheWholeSelection) {
    setMisc({{"maxStore", "10"}, {"storageUnlckScr", "0"}});
    Live("butterfly", "001", "b1");
    Live("butterfly", "002", "b2");
    Live("butterfly", "003", "b3");
    Open();
    Press("b1");
    ASSERT_TRUE(Interactable(view->storeButton));
    // The first press stores nothing. It opens the explanation, and confirming that turns
    // multi-select on and changes the button's label to the confirming one.
    view->ButtonPressedStore();
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0].text, "STORAGE_MULTISELECT");
    dialogs.opened[0].confirm();
    EXPECT_TRUE(view->ActivateMultipleSelect());
    EXPECT_EQ(view->storeButton.get()->externalLabel.get()->text, "?STORAGE_CONFIRM");
    Press("b2");
    // The creature selected before the mode was turned on stays part of the selection.
    EXPECT_EQ(Selected(), (std::vector<std::string>{"b1", "b2"}));
    view->ButtonPressedStore();
    ASSERT_EQ(dialogs.opened.size(), 2u);
    EXPECT_EQ(dialogs.opened[1].text, "STORAGE_STORE");
    // The dialog is given the size of the selection, here b1 and b2.
    EXPECT_EQ(dialogs.counts.back(), 2);
    dialogs.opened[1].confirm();
    // The stored creatures leave the garden with the tick, so the tile list is checked after it.
    engine.tick(0.01f);
    std::vector<std::string> stored;
    for (const auto& record : store.GetAllStoredEntities()) stored.push_back(record.GUID.value_or(""));
    EXPECT_EQ(stored, (std::vector<std::string>{"b1", "b2"}));
    EXPECT_FALSE(view->ActivateMultipleSelect());
    EXPECT_FALSE(view->OnRefreshRequired);
    EXPECT_EQ(Guids(), (std::vector<std::string>{"b3"}));

    // Returning them: explained, confirmed, then each comes back once.
    view->OnStorageTabPressed();
    // Returning follows the same two steps as storing: the first press explains and turns
    // multi-select on, b2 joins the selection, and the second press asks for the okay.
    Press("b1");
    view->ButtonPressedReturn();
    dialogs.opened.back().confirm();
    Press("b2");
    view->ButtonPressedReturn();
    dialogs.opened.back().confirm();
    // The return is not finished in the frame of the okay, so the test runs frames until the store
    // is empty.
    engine.runUntil([&] { return store.GetAllStoredEntities().empty(); }, 100, 10.0, 0.01);
    EXPECT_TRUE(store.GetAllStoredEntities().empty());
    EXPECT_NE(registry.GetEntityByGUID("b1"), nullptr);
    EXPECT_NE(registry.GetEntityByGUID("b2"), nullptr);
}

TEST_F(MenuStorageTest, ARefusedStoreLeavesTheButtonDisabledWithItsReasonForThePress) {
    setMisc({{"maxStore", "0"}, {"storageUnlckScr", "0"}});
    Live("butterfly", "001", "b1");
    Open();
    Press("b1");
    // With no slots there is no room for b1, so the button is disabled as soon as the creature is
    // selected and not when it is pressed.
    EXPECT_FALSE(Interactable(view->storeButton));
    EXPECT_TRUE(view->storeButton.get()->NotInteractableAction);
    EXPECT_TRUE(Interactable(view->findButton));
    // Expand belongs to the buy tile, so it is disabled while a creature is selected.
    EXPECT_FALSE(Interactable(view->expandButton));
}

// A creature leaving the garden while a store or sell confirmation shows closes it; one dismissed
// before leaves nothing to close, so the next dialog stays.
TEST_F(MenuStorageTest, ADismissedConfirmationLeavesTheNextDialogOpenWhenACreatureLaterLeaves) {
    setMisc({{"maxStore", "10"}, {"storageUnlckScr", "0"}});
    Live("butterfly", "001", "b1");
    Live("caterpillar", "002", "c1", 2);
    Open();
    // Both rounds use the same garden, which works because a dismissed dialog neither sells nor
    // stores b1.
    for (const bool sell : {true, false}) {
        SCOPED_TRACE(sell);
        dialogs.opened.clear();
        Press("b1");
        if (sell) {
            view->ButtonPressedSell();
        } else {
            // Skips the explanation, so a single press opens the store confirmation. It is reset
            // at once to leave the mode as it was.
            view->_skipMultiSelect = true;
            view->ButtonPressedStore();
            view->_skipMultiSelect = false;
        }
        ASSERT_EQ(dialogs.opened.size(), 1u);
        ASSERT_TRUE(view->OnRefreshRequired);
        ASSERT_TRUE(dialogs.opened[0].close);
        dialogs.opened[0].close();  // dismissed
        EXPECT_FALSE(view->OnRefreshRequired);
        // Sent by hand, without destroying a creature, so both are still there for the second
        // round.
        M::MessagePost<>::Instance().Broadcast(MessageIDs::OnForestCreatureDestroyed);
        EXPECT_FALSE(view->OnRefreshRequired);
    }
}

TEST_F(MenuStorageTest, ACaterpillarPupatingUnderAnOpenConfirmationRebuildsTheForestTabOutOfMultiSelect) {
    setMisc({{"maxStore", "10"}, {"storageUnlckScr", "0"}});
    Live("butterfly", "001", "b1");
    Live("caterpillar", "002", "c1", 2);
    Open();
    // The caterpillar is selected first and the butterfly added, so the confirmation covers a
    // creature that is about to vanish.
    Press("c1");
    view->ButtonPressedStore();
    dialogs.opened.back().confirm();  // multi-select on
    Press("b1");
    view->ButtonPressedStore();
    ASSERT_TRUE(view->OnRefreshRequired);
    // Here the creature really goes. The tick takes it out of the garden before the message is
    // sent, so the rebuild finds just b1.
    registry.GetEntityByGUID("c1")->sceneObject().destroy();
    engine.tick(0.01f);
    M::MessagePost<>::Instance().Broadcast(MessageIDs::OnForestCreatureDestroyed);
    engine.tick(0.01f);
    EXPECT_FALSE(view->OnRefreshRequired);
    EXPECT_FALSE(view->ActivateMultipleSelect());
    EXPECT_EQ(Guids(), (std::vector<std::string>{"b1"}));
    // The okay was not pressed, so b1 is not stored either when the confirmation closes.
    EXPECT_TRUE(store.GetAllStoredEntities().empty());
}

// ---- Money and records across a kill ----

// What a save written now would hold, as read back: the garden's creature list and storage's records.
struct SavedGarden {
    std::vector<std::string> garden, stored;
    // Looks in both lists together: 0 means the creature is lost, 2 that it is in the garden and
    // in storage at once.
    int Count(const std::string& guid) const {
        return static_cast<int>(std::count(garden.begin(), garden.end(), guid) +
                                std::count(stored.begin(), stored.end(), guid));
    }
};

TEST_F(MenuStorageTest, ASaveAtAnyFrameOfAFiveCreatureStoreHoldsEachCreatureOnce) {
    setMisc({{"maxStore", "10"}, {"storageUnlckScr", "0"}});
    std::vector<std::string> guids;
    for (int i = 0; i < 5; ++i) {
        const std::string guid = "b" + std::to_string(i);
        EntityDataItem record = At(Record("butterfly", "001", 0, guid), 3.0f, 3.0f);
        // The record goes into the saved creature list, and the live entity is tied to the same
        // inventory. Without both, the garden side of the save would be empty and the count could
        // not show a creature being moved.
        inventory->AddToCreatures(record);
        Make(record).TieTo(*inventory);
        guids.push_back(guid);
    }
    // Reads the inventory's data anew at each call, not the view or the registry, since this is
    // what a save would hold.
    auto saved = [&] {
        SavedGarden garden;
        for (const auto& record : inventory->GetCreatures())
            garden.garden.push_back(record.GUID.value_or(""));
        for (const auto& record : inventory->StorageBucketData()->storageItems)
            garden.stored.push_back(record.GUID.value_or(""));
        return garden;
    };
    auto eachOnce = [&](const char* when) {
        const SavedGarden garden = saved();
        for (const std::string& guid : guids) EXPECT_EQ(garden.Count(guid), 1) << guid << " " << when;
    };
    Open();
    Press("b0");
    view->ButtonPressedStore();
    dialogs.opened.back().confirm();
    // b0 is pressed again here, but a lone selected creature stays selected in multi-select mode,
    // so all five end up selected.
    for (const std::string& guid : guids) Press(guid);
    ASSERT_EQ(Selected().size(), 5u);
    view->ButtonPressedStore();
    eachOnce("before the okay");
    dialogs.opened.back().confirm();
    // No tick lies between the okay and this check, so every creature must move from one list to
    // the other within the confirm call itself.
    eachOnce("in the frame of the okay");
    // The live objects may take some frames to go, and their going must not change the saved lists
    // again.
    for (int frame = 0; frame < 3; ++frame) {
        engine.tick(1.0f / 60.0f);
        eachOnce("after the okay");
    }
    EXPECT_EQ(saved().stored.size(), 5u);
    EXPECT_TRUE(saved().garden.empty());
}

TEST_F(MenuStorageTest, TheLedgerBooksASlotPurchaseExactlyAsTheSaveOfAnyFrameHoldsIt) {
    Expansion(3, 1, 0);
    inventory->SetHC(100);
    const int price = store.CalcHCPriceToPurchaseSlot();
    ASSERT_EQ(price, 25);
    // A save without this value counts as no slots bought; the checks below look at the change
    // from here.
    const int slots = inventory->StorageBucketData()->purchasedSlots.value_or(0);
    int booked = 0;  // by the ledger, from the saves that reached the disk
    // A kill at this frame leaves this save: its gems, its slots and what the ledger was sent for it.
    auto killedHere = [&](const char* when) {
        const int bought = inventory->StorageBucketData()->purchasedSlots.value_or(0) - slots;
        // Added up from the start on each call, so checking several moments does not count a
        // purchase twice.
        booked = 0;
        for (const auto& call : ledgerCalls())
            if (call.kind == "spend" && call.text == "purchaseStorageSlot")
                booked -= call.amount;  // a spend books a negative amount
        // One formula fits both sides of the purchase: with 0 slots bought the balance is 100,
        // with 1 it is 75. A save with the slot but not the payment, or the reverse, breaks it.
        EXPECT_EQ(hc(), 100 - price * bought) << when;
        EXPECT_EQ(booked, price * bought) << when;
        // Guards against the repeated okay: two slots at twice the price would still satisfy the
        // two equations above.
        EXPECT_LE(bought, 1) << when;
    };
    Open(MenuTabType::Storage);
    Press("Expand");
    view->ButtonPressedExpand();
    // Nothing has been answered yet, so the balance is untouched and the ledger has no purchase.
    killedHere("under the dialog");
    ASSERT_EQ(dialogs.opened.size(), 1u);
    dialogs.opened[0].confirm();
    killedHere("in the frame of the okay");
    dialogs.opened[0].confirm();
    engine.tick(1.0f / 60.0f);
    killedHere("after the okay");
    // The checks above also hold when nothing is bought, so this line proves that the purchase
    // took place.
    EXPECT_EQ(inventory->GetHC(), 75);
}

}  // namespace menu_storage_view_test
}  // namespace
