// The flower placement menu as the interface root opens it, over the real summon manager, collection
// rules, player inventory and dialog manager: tabs, rows as sets come and go, the button looks, reopening,
// and the bottom bar's buy (under both forms of spend protection), fuse with its flight, sale through the
// whole sale dialog, place and clear around a summon.
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/Data/PoolItem.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Data/SummoningPoolItem.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/SummonManager.h"
#include "platform/Managers/SummoningPool.h"
#include "platform/UI/BasicDialogView.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementSetContainer.h"
#include "platform/UI/GridMenuButton.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuSceneContext.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RulesFixture.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {

using VerrinGamePlatform::Enumerations::SummonFlowerType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::SummonManager;
using VerrinGamePlatform::UI::GridMenuButton;
using VerrinGamePlatform::UI::InterfaceButton;
using VerrinGamePlatform::UI::MenuFlowerPlacementView;

// Two ordinary sets (the second unlocked at a score of 100), a frog set with its special flowers (off
// until opened), two rarities and two sizes, every trait worth 10 and four strengths.
class FlowerRules : public test::RulesFixture {
protected:
    // The fixture's data is built in dependency order: sets, species, trait rows, summoning pools,
    // strengths, misc values, and the reference started last over the filled tables. Tests later
    // reach a set by its place in the list: items[1] is S002 and items[2] is the frog set, so
    // reordering them breaks those tests.
    FlowerRules() {
        auto frog = MakeSet("S004", 4, 4);
        // Closed at first, so a menu opened on the default rules has no special tab. Tests set it
        // to 1 to bring the special flowers in.
        frog->canAccess = 0;
        table<SetDetailsItem>().items = {MakeSet("S001", 1, 1), MakeSet("S002", 2, 1, 100), frog};
        // Record ids as the shipped sets have them, apart from the trait indices.
        for (auto& set : table<SetDetailsItem>().items) {
            set->value = 10;
            set->id = "set_" + set->setID;
        }
        table<SpeciesItem>().items = {Species("001", "S001", "Common", "Small"),
                                      Species("002", "S001", "Uncommon", "Large"), Species("021", "S002"),
                                      Species("041", "S004")};
        // A flower id is the row's type word, its number and a three-digit strength. The row
        // "rarity", "Common", 1 at strength 10 is rarity_1_010, and the frog row gives
        // setEgg_4_010.
        auto& rows = table<SummoningDataItem>().items;
        rows = {Row("set", "Asia", 1, 100, {"S001"}),
                Row("set", "Africa", 2, 100, {"S002"}),
                Row("rarity", "Common", 1, 50),
                Row("rarity", "Uncommon", 2, 30),
                Row("size", "Small", 1, 40),
                Row("size", "Large", 2, 30),
                Row("setEgg", "Frog", 4, 100, {"S004"})};
        for (auto& row : rows) row->value = 10;
        auto& pools = table<VerrinGamePlatform::Data::SummoningPoolItem>().items;
        // Sixteen pools with tiers 0, 10, 20 up to 150, each holding the single entry 001, so the
        // tier reached makes no difference to what a pool contains.
        for (int tier = 0; tier < 16; ++tier) {
            auto item = std::make_shared<VerrinGamePlatform::Data::SummoningPoolItem>();
            item->summonsTier = tier * 10;
            VerrinGamePlatform::Data::PoolItem entry;
            entry.key = "001";
            entry.entries = 1;
            item->pool = {entry};
            pools.push_back(item);
        }
        // The four strengths end the flower ids as _010, _020, _050 and _100. Fusing climbs this
        // list one step at a time, and _100 is the top.
        Tiers({10, 20, 50, 100});
        setMisc({{"flrSellMulti", "2"}});
        reference.ManualStart();
    }
};

// Puts the flower rules under the interface layer fixture and adds a container from which the
// menu's collaborators are resolved. A test normally gives flowers, opens the menu, selects a
// flower and presses a bottom bar button, then reads the result from the inventory, the slots or
// the view.
class MenuFlowerPlacementViewTest : public test::StaticInterfaceLayerFixtureOn<FlowerRules> {
protected:
    MenuFlowerPlacementViewTest() {
        // Both scenes must be registered before a test opens the menu or starts a sale, since the
        // scene director builds them from these callbacks.
        engine.sceneDirector().registerScene("BasicDialog", [](eng::Scene& scene) {
            VerrinGamePlatform::UI::BasicDialogView::BuildScene(scene);
        });
        engine.sceneDirector().registerScene(MenuFlowerPlacementView::SceneName, [](eng::Scene& scene) {
            MenuFlowerPlacementView::BuildScene(scene);
        });
        sales.Init(nullptr, root, &texts, inventory.get(), &reference, nullptr, nullptr, &audio, nullptr,
                   &analytics);
        // These instances belong to the fixture and the container refers to the same objects, so a
        // change a test makes through inventory or reference is the one the menu and the summon
        // manager see.
        services.bindInstance<VerrinGamePlatform::Managers::PlayerInventory>(*inventory);
        services.bindInstance<VerrinGamePlatform::Data::Reference>(reference);
        services.bindInstance<VerrinGamePlatform::Managers::CollectionManager>(rules);
        services.bindInstance<VerrinGamePlatform::Managers::MiscManager>(misc);
        services.bindInstance<Quorrel::Groundwell::Managers::Analytics::AnalyticsManager>(analytics);
        services.bindInstance<Quorrel::Audio::IAudioController>(audio);
        services.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
        services.bindInstance<VerrinGamePlatform::UI::DialogManager>(sales);
        services.bindInstance<VerrinGamePlatform::UI::StaticInterfaceLayer>(*root);
        services.bindFactory<VerrinGamePlatform::Managers::SummoningPool::Factory>();
        services.bind<SummonManager>();
        services.build();
        // Resolved only after build, and started by hand before any menu can open. The pointer
        // refers to the container's own manager, so InSlot and the menu look at the same slots.
        summons = &services.resolve<SummonManager>();
        summons->ManualStart();
        // The menu's scene context takes its services from this parent, so it has to be set before
        // the first Open and must not outlive the container.
        VerrinGamePlatform::UI::MenuSceneContext::SetParentContainer(&services);
        root->MenuBookSpeciesSectionActions(nullptr, [](eng::Transform&, eng::Vector3) {});
        // The label checks depend on these entries: the place button is expected to read "Place"
        // or "Clear", and the rarity tab's title "Rarity".
        texts.texts = {{"PLACE", "Place"}, {"CLEAR", "Clear"}, {"Rarity", "Rarity"}};
    }
    ~MenuFlowerPlacementViewTest() override {
        // Work still due in the next frames runs while the parent container is registered. The
        // container is a member of this class, so it is unhooked here, before members are
        // destroyed.
        Frame(2);
        VerrinGamePlatform::UI::MenuSceneContext::ClearParentContainer(&services);
    }

    // Opens the menu as the incubator's flowers button (no tab) or a flower spot (a tab word) does, and
    // lets its rows build.
    MenuFlowerPlacementView& Open(const std::string& tab = {}, bool eggInIncubator = false) {
        root->OpenFlowerPlacementMenu(eggInIncubator, tab);
        Quorrel::Groundwell::UI::UIViewBase* shown = nullptr;
        // Waits for two things: the menu being the one shown, which also fills in the pointer, and
        // the interface having settled. Pressing buttons earlier would act on a menu still
        // opening.
        EXPECT_TRUE(
            FramesUntil([&] { return menus.IsMenuShowing("FLOWER_PLACEMENT", &shown) && Settled(); }));
        Frame(2);
        // The member is replaced on every Open, so a reference or button taken from an earlier
        // opening should not be carried over to the next one.
        view = dynamic_cast<MenuFlowerPlacementView*>(shown);
        return *view;
    }
    void Close() {
        // Going back to the bottom buttons is what closes the menu. The view pointer is left as it
        // was, which lets a test read the view's state straight after closing.
        root->OpenBottomButtons();
        EXPECT_TRUE(FramesUntil([this] { return Settled() && root->NoMenuShowing(); }));
    }
    void Tab(SummonFlowerType tab) {
        switch (tab) {
            case SummonFlowerType::Region:
                view->RegionTabButton->invoke();
                break;
            case SummonFlowerType::Rarity:
                view->RarityTabButton->invoke();
                break;
            case SummonFlowerType::Size:
                view->SizeTabButton->invoke();
                break;
            case SummonFlowerType::Special:
                view->SpecialTabButton->invoke();
                break;
        }
        // One frame lets the tab change take effect before the test reads rows or selects a
        // flower.
        Frame();
    }
    void Select(const std::string& id) {
        GridMenuButton* button = view->ButtonOf(id);
        // A fatal assertion in a helper returns from the helper only. The test fails but goes on,
        // with the previous selection still in force.
        ASSERT_NE(button, nullptr) << id;
        button->OnButtonPress();
    }
    void Give(const std::string& id, int count) { inventory->ModifyFlowerInventory(id, count); }
    int Held(const std::string& id) { return inventory->GetFlowerCountInInventory(id); }
    static bool Live(const eng::Ref<InterfaceButton>& button) { return button.get()->Interactable(); }
    // Invokes the inner engine button, so the press passes through whatever the interface button
    // has hooked to it, spend protection included. It does not look at Live first; tests check
    // that separately.
    static void Press(const eng::Ref<InterfaceButton>& button) { button.get()->Button()->invoke(); }
    std::optional<std::string> InSlot(SummonFlowerType type) {
        SummonManager::FlowerPtr flower;
        // A failed lookup and a null flower both count as an empty slot, so a test can compare
        // with nullopt without telling the two apart.
        if (!summons->TryGetPlacedFlower(type, flower) || !flower) return std::nullopt;
        return flower->flowerID;
    }
    int Broadcasts(MessageIDs id) {
        // The listener keeps a reference to this entry. Map entries stay in place when others are
        // added, so counting a second message id does not disturb the first.
        int& count = counts[static_cast<int>(id)];
        // The first call for an id subscribes and returns 0, and nothing broadcast before it is
        // counted. A test must therefore take its starting count before the action it measures.
        if (!listening.contains(static_cast<int>(id))) {
            listening.insert(static_cast<int>(id));
            MessagePost<>::Instance().Listen(id, eng::Delegate<>([&count] { ++count; }));
        }
        return count;
    }

    eng::Container services;
    VerrinGamePlatform::UI::DialogManager sales;
    SummonManager* summons = nullptr;
    MenuFlowerPlacementView* view = nullptr;
    std::map<int, int> counts;
    std::set<int> listening;
};

TEST_F(MenuFlowerPlacementViewTest, ReopeningKeepsTheLastTabAndEachTabsSelection) {
    Give("rarity_1_010", 2);
    Give("set_1_020", 1);
    Open("rarity");
    EXPECT_EQ(view->SelectedTab(), SummonFlowerType::Rarity);
    EXPECT_EQ(view->Rows(SummonFlowerType::Rarity).size(), 2u) << "one row per rarity";
    EXPECT_EQ(view->menuTitle->text, "Rarity");
    Select("rarity_1_010");
    // The selection made on the region tab has to survive leaving that tab and closing the menu,
    // which is why both tabs get a different flower here.
    Tab(SummonFlowerType::Region);
    Select("set_1_020");
    Tab(SummonFlowerType::Rarity);
    Close();

    Open();
    EXPECT_EQ(view->SelectedTab(), SummonFlowerType::Rarity)
        << "the flowers button reopens the tab last shown";
    EXPECT_EQ(view->SelectedFlowerID(SummonFlowerType::Rarity), "rarity_1_010");
    EXPECT_EQ(view->SelectedFlowerID(SummonFlowerType::Region), "set_1_020");
    EXPECT_TRUE(view->ButtonOf("rarity_1_010")->isReticled());
    EXPECT_TRUE(view->HasParticleEffect());
    Close();

    // Capturing starts just before the bad tab word is passed, so the message found can only come
    // from this opening.
    test::LogCapture log;
    // An unknown word is logged and otherwise treated like no word at all: the menu comes up on
    // the tab last shown.
    Open("petals");
    EXPECT_EQ(view->SelectedTab(), SummonFlowerType::Rarity);
    EXPECT_TRUE(log.contains("Incorrect tab type passed or attribute syntax was wrong. Passed: petals"));
    for (const auto& [trait, row] : view->Rows(SummonFlowerType::Region))
        EXPECT_FALSE(row->sceneObject().activeSelf()) << "only the shown tab's rows show";
}

TEST_F(MenuFlowerPlacementViewTest, RowsFollowTheSetsOfferedAndTheSpecialTabItsFlowers) {
    Open("region");
    // Only S001 has a row: S002 needs a score of 100 and the frog set is still closed.
    EXPECT_EQ(view->Rows(SummonFlowerType::Region).size(), 1u);
    EXPECT_FALSE(view->SpecialTabButton->sceneObject().activeSelf()) << "no special flowers: no special tab";
    MenuFlowerPlacementView::FlowerPtr first =
        view->Row(SummonFlowerType::Region, "set_1")->flowerData.front();
    EXPECT_EQ(first->flowerID, "set_1_010") << "each row weakest first";

    // A score of 150 passes the 100 that S002 asks for, and the next line opens the frog set. The
    // broadcast then makes the open menu take up both changes without being reopened.
    inventory->SetPlayerScore(150);
    table<SetDetailsItem>().items[2]->canAccess = 1;
    MessagePost<>::Instance().Broadcast(MessageIDs::OnSummonFlowerAdded);
    Frame(2);
    ASSERT_EQ(view->Rows(SummonFlowerType::Region).size(), 2u);
    auto* added = view->Row(SummonFlowerType::Region, "set_2");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(view->scrollContent->children().back().get(), &added->sceneObject())
        << "a new set's row is appended";
    EXPECT_TRUE(view->SpecialTabButton->sceneObject().activeSelf());
    Tab(SummonFlowerType::Special);
    ASSERT_EQ(view->Rows(SummonFlowerType::Special).size(), 1u);
    EXPECT_TRUE(
        view->Rows(SummonFlowerType::Special).begin()->second->infoButton->sceneObject().activeSelf());

    // The score stays at 150, so it is the closed access alone that removes S002. No message is
    // sent this time: switching back to the region tab is enough to bring its rows up to date.
    table<SetDetailsItem>().items[1]->canAccess = 0;
    Tab(SummonFlowerType::Region);
    Frame();
    EXPECT_EQ(view->Rows(SummonFlowerType::Region).size(), 1u) << "a set no longer offered loses its row";
    EXPECT_EQ(view->Row(SummonFlowerType::Region, "set_2"), nullptr);
}

TEST_F(MenuFlowerPlacementViewTest, AButtonShowsHeldSelectedPlacedAndTutorialLooks) {
    Give("set_1_010", 1);
    Give("set_1_020", 3);
    Give("set_1_050", 1);
    Open("region");
    // Placed first and then left for another flower, so the placed mark and the selection reticle
    // fall on different buttons and can be checked apart.
    Select("set_1_050");
    Press(view->placeButton);
    Select("set_1_100");
    const eng::Color on{1, 1, 1, 1}, off{0.5f, 0.5f, 0.5f, 0.8f};
    struct Case {
        const char* id;
        bool badge;
        eng::Color background, icon;
        bool reticle, marked;
    };
    // The four cases are one held, three held, one held and placed, and none held but selected. A
    // flower not held dims only its icon and keeps its background, and the badge needs more than
    // one.
    for (const Case& c :
         {Case{"set_1_010", false, on, on, false, false}, Case{"set_1_020", true, on, on, false, false},
          Case{"set_1_050", false, on, on, false, true}, Case{"set_1_100", false, on, off, true, false}}) {
        GridMenuButton& button = *view->ButtonOf(c.id);
        EXPECT_EQ(button.attentionContainer->activeSelf(), c.badge)
            << c.id << ": a single flower shows no badge";
        EXPECT_EQ(button.background->color, c.background) << c.id;
        EXPECT_EQ(button.icon->color, c.icon) << c.id;
        EXPECT_EQ(button.isReticled(), c.reticle) << c.id;
        EXPECT_EQ(button.isSelected(), c.marked) << c.id;
    }
    EXPECT_EQ(view->ButtonOf("set_1_020")->attnLabel->text, "3");

    // These fields are set directly on the view, so the buttons keep their old looks until
    // RefreshUI works them out again.
    view->IsTutorialActive = true;
    view->validTutorialFlowers = {"set_1_010"};
    view->RefreshUI();
    EXPECT_EQ(view->ButtonOf("set_1_020")->background->color, off) << "outside the tutorial's list: disabled";
    EXPECT_EQ(view->ButtonOf("set_1_010")->background->color, on);
    // The selected flower is still set_1_100, which is neither held nor on the tutorial's list.
    EXPECT_FALSE(Live(view->placeButton));
}

TEST_F(MenuFlowerPlacementViewTest, BuyingAtExactlyThePriceLeavesNoHardCurrencyAndAddsOneFlower) {
    Open("region");
    Select("set_1_020");
    const int price =
        reference.GetBuyValueForFlower(*reference.GetFlowerDataItemForFlowerID("set_1_020"), true);
    ASSERT_GT(price, 0);
    // Adding the difference brings the balance to exactly the price whatever it was before. With a
    // price of 30 and a balance of 12 it would add 18.
    inventory->ModifyHC(price - inventory->GetHC(), "test", 1);
    Press(view->buyButton);
    EXPECT_EQ(Held("set_1_020"), 0) << "not before the countdown ends";
    // The press only starts the countdown, so the purchase is waited for instead of being expected
    // at once.
    ASSERT_TRUE(FramesUntil([&] { return Held("set_1_020") == 1; }));
    EXPECT_EQ(inventory->GetHC(), 0);
    EXPECT_TRUE(view->sellContainer->activeSelf());
    bool recorded = false;
    // The spend's reason may sit in the save's outbox or already have gone to the ledger, and
    // either place will do. An outbox that was never created is read as an empty list.
    for (const auto& record :
         save.playerBucket.hcOutbox.value_or(decltype(save.playerBucket.hcOutbox)::value_type{}))
        recorded = recorded || record.reason == "buyAttractFlower__ id: set_1_020";
    for (const auto& call : ledger.calls)
        recorded = recorded || call.text == "buyAttractFlower__ id: set_1_020";
    EXPECT_TRUE(recorded) << "the spend carries its reason";

    // The balance is now 0, so this press cannot pay. The 120 frames give a purchase time to show
    // up if one were wrongly made.
    Press(view->buyButton);
    Frame(120);
    EXPECT_EQ(Held("set_1_020"), 1) << "short of the price: nothing bought";
    EXPECT_EQ(inventory->GetHC(), 0);
    EXPECT_TRUE(menus.IsMenuShowing("BASIC_DIALOG")) << "the buy-currency dialog offers more";
}

TEST_F(MenuFlowerPlacementViewTest, ABuyUnderSpendProtectionPressedTwiceSpendsOnce) {
    inventory->ModifyHC(100, "test", 1);
    // The two rounds share one inventory, so the balance and the held count are read afresh in
    // each. The first round must leave both unchanged, and the second adds one flower and takes
    // one price.
    for (const bool tapAgain : {false, true}) {
        Open("region");
        Select("set_1_010");
        InterfaceButton& buy = *view->buyButton;
        buy.UseTapAgainSpendProtection = tapAgain;
        // The handler is set up again after the mode has been changed, so that the presses below
        // run under the form of protection chosen for this round.
        view->buyButton->HandleSpendProtection([this] { view->OnBuyButtonPressed(); },
                                               view->spendProtectionButton, nullptr,
                                               [this] { return inventory->GetHC(); });
        const std::int64_t hc = inventory->GetHC();
        const int held = Held("set_1_010");
        const int price =
            reference.GetBuyValueForFlower(*reference.GetFlowerDataItemForFlowerID("set_1_010"), true);
        Press(view->buyButton);
        Press(view->buyButton);
        Frame(120);
        // The countdown's second press takes the spend back; the tap-again's confirms it.
        const int bought = tapAgain ? 1 : 0;
        EXPECT_EQ(Held("set_1_010"), held + bought) << tapAgain;
        EXPECT_EQ(inventory->GetHC(), hc - bought * price) << tapAgain;
        Close();
    }
}

// Each fuse moves the counts by minus two and plus one. The 20 strength goes from 3 to 1 and the
// 50 from 2 to 3; the second fuse takes the 50 from 3 to 1 and the 100 from 0 to 1.
TEST_F(MenuFlowerPlacementViewTest, FusingTakesTwoGivesOneAndTheTopTierRaisesBothGoals) {
    Give("set_1_050", 2);
    Give("set_1_020", 3);
    Open("region");
    Select("set_1_020");
    Press(view->placeButton);
    ASSERT_EQ(InSlot(SummonFlowerType::Region), "set_1_020");
    // Taken before the first fuse, since these calls also start the listening.
    const int fuses = Broadcasts(MessageIDs::Goal_FuseSummonFlower),
              tops = Broadcasts(MessageIDs::Goal_MaxSummonFlower);
    Press(view->fuseButton);
    // Three were given and one was placed, yet one remains after two are used: placing a flower
    // does not take it out of the held count.
    EXPECT_EQ(Held("set_1_020"), 1);
    EXPECT_EQ(Held("set_1_050"), 3);
    EXPECT_EQ(view->SelectedFlowerID(SummonFlowerType::Region), "set_1_050")
        << "one left: the result is selected";
    EXPECT_EQ(InSlot(SummonFlowerType::Region), std::nullopt) << "the fused flower leaves its slot";
    EXPECT_EQ(Broadcasts(MessageIDs::Goal_FuseSummonFlower), fuses + 1);
    EXPECT_EQ(Broadcasts(MessageIDs::Goal_MaxSummonFlower), tops);
    EXPECT_EQ(view->FuseIconsFlying(), 2u);
    Frame(60);
    EXPECT_EQ(view->FuseIconsFlying(), 0u) << "the icons land and go";

    // The button works on the selected flower, and the first fuse moved the selection to
    // set_1_050. No Select is needed between the two.
    Press(view->fuseButton);
    EXPECT_EQ(Held("set_1_100"), 1);
    EXPECT_EQ(Held("set_1_050"), 1);
    EXPECT_EQ(Broadcasts(MessageIDs::Goal_MaxSummonFlower), tops + 1) << "fusing to 100 % raises both";
    EXPECT_EQ(Broadcasts(MessageIDs::Goal_FuseSummonFlower), fuses + 2);
    EXPECT_NE(std::find(audio.played.begin(), audio.played.end(), "Flower/Flower_FuseTo100"),
              audio.played.end());
    EXPECT_EQ(view->FuseIconsFlying(), 2u);
    // Closed straight after the second fuse, with no frame in between, so both icons are still in
    // flight when the menu goes.
    Close();
    EXPECT_EQ(view->FuseIconsFlying(), 0u) << "closing mid-flight removes the icons";
}

TEST_F(MenuFlowerPlacementViewTest, ALoneFlowersFuseSelectsTheNextFusableTierATenthOfASecondLater) {
    Give("set_1_010", 1);
    Give("set_1_050", 2);
    Open("region");
    Select("set_1_010");
    EXPECT_FALSE(Live(view->fuseButton));
    const int held = Held("set_1_010");
    // Called directly, because the button is not live with a single flower held. The selection
    // must not move at once, only after the delay.
    view->fuseButton->NotInteractableAction();
    EXPECT_EQ(view->SelectedFlowerID(SummonFlowerType::Region), "set_1_010");
    engine.tickSeconds(0.05);
    EXPECT_EQ(view->SelectedFlowerID(SummonFlowerType::Region), "set_1_010");
    // The two ticks add up to 0.15 seconds, past the tenth of a second, where the first alone was
    // not. Strength 20 is skipped because none is held, and 50 is chosen because there are two.
    engine.tickSeconds(0.1);
    EXPECT_EQ(view->SelectedFlowerID(SummonFlowerType::Region), "set_1_050");
    EXPECT_EQ(Held("set_1_010"), held) << "nothing fused";
    Select("set_1_100");
    view->fuseButton->NotInteractableAction();
    // Longer than the delay, so a selection change would have happened by now.
    engine.tickSeconds(0.2);
    EXPECT_EQ(view->SelectedFlowerID(SummonFlowerType::Region), "set_1_100")
        << "nothing fusable above: nothing";
}

TEST_F(MenuFlowerPlacementViewTest, PlacingFollowsTheSlotRulesAndWaitsOutASummon) {
    Give("set_1_010", 1);
    Give("rarity_1_010", 1);
    Give("size_1_010", 1);
    inventory->SetPlayerScore(150);
    // Opened before the menu is, so the special tab and its flowers are there from the start.
    table<SetDetailsItem>().items[2]->canAccess = 1;
    Give("setEgg_4_010", 1);
    Open("region");
    for (const auto& [tab, id] : {std::pair{SummonFlowerType::Region, "set_1_010"},
                                  std::pair{SummonFlowerType::Rarity, "rarity_1_010"},
                                  std::pair{SummonFlowerType::Size, "size_1_010"}}) {
        Tab(tab);
        Select(id);
        Press(view->placeButton);
        EXPECT_EQ(InSlot(tab), id);
    }
    // The size flower placed last is still selected and in its slot, so the same button now offers
    // to clear it.
    EXPECT_EQ(view->placeButton->externalLabel->text, "Clear")
        << "the flower in the slot turns Place to Clear";
    Tab(SummonFlowerType::Special);
    Select("setEgg_4_010");
    Press(view->placeButton);
    EXPECT_EQ(InSlot(SummonFlowerType::Special), "setEgg_4_010");
    for (SummonFlowerType other :
         {SummonFlowerType::Region, SummonFlowerType::Rarity, SummonFlowerType::Size})
        EXPECT_EQ(InSlot(other), std::nullopt) << "a special flower empties the other slots";
    Tab(SummonFlowerType::Region);
    Select("set_1_010");
    Press(view->placeButton);
    EXPECT_EQ(InSlot(SummonFlowerType::Special), std::nullopt) << "a trait flower empties the special slot";
    EXPECT_TRUE(Live(view->placeButton)) << "Clear";

    // This message starts the summon. From here until the right egg hatches, both Place and Clear
    // are blocked.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnIncubatorSummon, std::string("incubator"));
    EXPECT_FALSE(Live(view->placeButton)) << "no Clear during a summon";
    Tab(SummonFlowerType::Rarity);
    // The special flower emptied the rarity slot earlier, so this selection would offer Place,
    // while the check before it covered Clear.
    Select("rarity_1_010");
    EXPECT_FALSE(Live(view->placeButton)) << "no Place during a summon";
    // Names the egg the summon produced. Only the hatch of egg-1 ends the wait, so the hatch of
    // egg-2 sent next must be ignored.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEggSummoned, std::string("egg-1"));
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEggHatched, std::string("egg-2"));
    Select("rarity_1_010");
    EXPECT_FALSE(Live(view->placeButton)) << "another egg's hatch changes nothing";
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEggHatched, std::string("egg-1"));
    // Selected again so that the button is read after a fresh look at the flower, now that the
    // block has been lifted.
    Select("rarity_1_010");
    EXPECT_TRUE(Live(view->placeButton)) << "the summoned egg's hatch brings placing back";
    Press(view->placeButton);
    EXPECT_EQ(InSlot(SummonFlowerType::Rarity), "rarity_1_010");
    Press(view->placeButton);
    EXPECT_EQ(InSlot(SummonFlowerType::Rarity), std::nullopt) << "Clear empties the slot";
    EXPECT_EQ(view->placeButton->externalLabel->text, "Place");
}

// The three rounds take the held count from 6 to 4, then 2, then 1. The last flower is kept for
// the sale during a summon, which leaves none for the final press.
TEST_F(MenuFlowerPlacementViewTest, ASaleThroughTheDialogSellsTheRoundedSliderQuantityOnce) {
    Give("set_1_050", 6);
    Open("region");
    Select("set_1_050");
    Press(view->placeButton);
    const int value = reference.GetSellValueForFlowerID("set_1_050");
    ASSERT_GT(value, 0);
    struct Case {
        float slider;
        int sold;
    };
    // Halves go to the even neighbour.
    for (const Case c : {Case{2.5f, 2}, Case{1.5f, 2}, Case{1.4f, 1}}) {
        const int held = Held("set_1_050");
        const std::int64_t sc = inventory->GetSC();
        Press(view->sellButton);
        VerrinGamePlatform::UI::BasicDialogView* dialog = nullptr;
        Quorrel::Groundwell::UI::UIViewBase* shown = nullptr;
        // The dialog must be showing and also counted by the interface root before its slider and
        // button are used.
        ASSERT_TRUE(FramesUntil(
            [&] { return menus.IsMenuShowing("BASIC_DIALOG", &shown) && root->DialogCount() > 0; }));
        dialog = dynamic_cast<VerrinGamePlatform::UI::BasicDialogView*>(shown);
        ASSERT_NE(dialog, nullptr);
        dialog->slider->setValue(c.slider);
        dialog->okayButton->invoke();
        // The second press must not sell again. With the slider at 2.5, six flowers have to become
        // four and not two.
        dialog->okayButton->invoke();
        ASSERT_TRUE(FramesUntil([&] { return Held("set_1_050") != held; })) << c.slider;
        // The count has already changed once here. These frames leave room for a second sale to
        // show before the exact numbers are compared.
        Frame(30);
        EXPECT_EQ(Held("set_1_050"), held - c.sold) << c.slider;
        // The quantity is widened to 64 bits before multiplying, so the product is worked out in
        // the same type as the balance.
        EXPECT_EQ(inventory->GetSC(), sc + std::int64_t{c.sold} * value) << c.slider;
        EXPECT_EQ(InSlot(SummonFlowerType::Region), std::nullopt)
            << "sold out of its slot while no summon runs";
        // The sale emptied the slot, so the flower is placed again for the next round. After the
        // last round this also sets up the summon case below.
        Press(view->placeButton);
    }
    // Stands in for a running summon without sending its messages. It comes after the last
    // placing, since the button could not place once this is off.
    view->PlaceButtonActive = false;
    ASSERT_EQ(InSlot(SummonFlowerType::Region), "set_1_050");
    Press(view->sellButton);
    Quorrel::Groundwell::UI::UIViewBase* shown = nullptr;
    ASSERT_TRUE(
        FramesUntil([&] { return menus.IsMenuShowing("BASIC_DIALOG", &shown) && root->DialogCount() > 0; }));
    // The slider is left alone: with one flower held, the dialog's starting quantity sells it.
    dynamic_cast<VerrinGamePlatform::UI::BasicDialogView*>(shown)->okayButton->invoke();
    ASSERT_TRUE(FramesUntil([&] { return Held("set_1_050") == 0; }));
    Frame(30);
    EXPECT_EQ(InSlot(SummonFlowerType::Region), "set_1_050") << "during a summon the slot keeps its flower";
    Press(view->sellButton);
    Frame(30);
    EXPECT_EQ(root->DialogCount(), 0) << "nothing held: no sale dialog";
}

}  // namespace
