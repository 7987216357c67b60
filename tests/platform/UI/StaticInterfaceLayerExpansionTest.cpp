// The expansion panel over the real expansion rules, paid from a real player inventory: its chop button
// follows every currency change while the panel is open; and the glowbug's panel from the real special
// creature rules.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/GameMapData.h"
#include "platform/Data/PerchItem.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/StorageManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/RulesFixture.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {
namespace expansion_panel_test {

using namespace VerrinGamePlatform;
using Entities::GameEntity;
using Managers::MessageIDs;
using Managers::MessagePost;
using UI::EntityStatusLayerTemplate;
using UI::InterfaceButton;
using UI::StaticInterfaceLayer;
using Action = std::function<void()>;

// A covered expansion block as the garden has it: a tap opens the one-button panel with its SC chop and a
// check of the expansion rules' prices (the tap sound on each evaluation); a chop is paid, then counted.
class ExpansionBlockOwner : public GameEntity {
public:
    Managers::ExpansionManager* expansions = nullptr;
    Managers::PlayerInventory* inventory = nullptr;
    std::string room;
    // Counts runs of the price check. As each open panel listener runs it once per currency
    // change, the difference across a change tells how many are listening.
    int evaluations = 0;

    eng::Task<> Tap(StaticInterfaceLayer& root, std::optional<std::string> slotKey = std::nullopt) {
        // The callbacks live on in the panel after Tap returns, so they reach the block through a
        // Ref instead of this. The chop does nothing once the block is gone.
        const eng::Ref<ExpansionBlockOwner> self(this);
        return root.OpenExpansionStatus(
            *this,
            [self] {
                ExpansionBlockOwner* block = self.get();
                if (block == nullptr) return;
                // Paying comes before counting because the price follows the count. With one chop
                // counted the price is 150: from 170 SC that leaves 20, and the count then moves
                // the price to 200. Counting first would charge 200 for the same chop.
                block->inventory->ModifySC(-block->expansions->GetCurrentChopCost(0, true));
                block->expansions->IncrementNumChops(block->room, 1);
            },
            [self] {
                ExpansionBlockOwner* block = self.get();
                ++block->evaluations;
                const Managers::ExpansionManager& rules = *block->expansions;
                const int price = rules.GetCurrentChopCost(0, false);
                // The tuple holds the two current prices, whether the balance covers the first of
                // them, then the same two prices for the chop after this one. A balance equal to
                // the price is enough.
                return std::make_tuple(price, rules.GetCurrentChopCost(0, true), block->inventory->GetSC() >= price,
                                       rules.GetCurrentChopCost(1, false), rules.GetCurrentChopCost(1, true));
            },
            0, std::move(slotKey));
    }
};

// Settings holding this game's empty section, as the buff and creature rules read them.
void GlissomSettings(Stagehold::PlatformSettingsManager& settings) {
    settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
    settings.Data->settings.emplace();
    settings.Data->settings->platformSettings.emplace();
    settings.Data->settings->platformSettings->Glissom.emplace();
}

// The interface root with one panel layer, its title and description rows, started and marked loaded.
struct PanelUnderTest {
    // Borrowed pointers to components on the engine's objects; the fixtures copy them and destroy
    // the root themselves.
    StaticInterfaceLayer* root = nullptr;
    EntityStatusLayerTemplate* panel = nullptr;

    PanelUnderTest(eng::Engine& engine, const std::string& layerName) {
        const test::PanelRoot made = test::BuildPanelRoot(engine, layerName);
        root = made.root;
        panel = made.panel;
        panel->title = made.layer->createChild("Title").addComponent<eng::RichLabel>();
        panel->description = made.layer->createChild("Desc").addComponent<eng::RichLabel>();
        panel->expansionContainer = made.layer->createChild("Perches");
        // The label is a child of the container, so switching the container off hides the perch
        // text with it.
        panel->expansionLabel = panel->expansionContainer.get()->createChild("Label").addComponent<eng::RichLabel>();
        // All buttons get the same parts, though a given test reads few of them: the outer label
        // and the badge serve the HC panel's tests.
        for (const auto& button : panel->interfaceButtons) {
            InterfaceButton& slot = *button.get();
            slot.costLabel = slot.sceneObject().createChild("Cost").addComponent<eng::RichLabel>();
            slot.externalLabel = slot.sceneObject().createChild("Outer").addComponent<eng::RichLabel>();
            slot.attentionContainer = slot.sceneObject().createChild("Badge");
        }
    }
};

class StaticInterfaceLayerExpansionTest : public test::PlayerInventoryFixture {
protected:
    // The panel is built in the initialiser list from the engine, which belongs to the base
    // fixture and so already exists by then.
    StaticInterfaceLayerExpansionTest() : shown(engine, "EntityStatusExpansion") {
        GlissomSettings(settings);
        reference.ManualStart();
        buffManager.Init(time, reference, inventory.get(), build, settings);
        // The rooms and expansions managers are given each other's address. Both are members and
        // already constructed here, so the order of the two Init calls does not leave either
        // pointing at nothing.
        rooms.Init(nullptr, nullptr, &expansions, nullptr);
        expansions.Init(&rooms, inventory.get(), misc, &buffManager);
        // Makes rooms g10 at x 0 and g20 at x 10, with an order marker 0.4 from each along both
        // axes. The rooms lie far enough apart that there is no doubt which marker goes with
        // which.
        for (int i = 0; i < 2; ++i) {
            const float x = 10.0f * static_cast<float>(i);
            rooms.AddRoomMarker("g" + std::to_string(10 * (i + 1)), {x, 0.0f, 0.0f});
            Data::MapDataItem marker;
            marker.SymbolID = "ExpOrderSet_1_" + std::to_string(i + 1);
            marker.GUID = "g" + std::to_string(100 + i);
            marker.XPos = x + 0.4f;
            marker.YPos = 0.4f;
            expansions.AddExpansionOrderMarker(marker);
        }
        // The number of chops already counted in the room picks the entry: 100 with none, 150
        // after one, 200 after two. The prices expected in the tests come from this list.
        setMisc({{"expansionChopCosts", "[100, 150, 200, 250, 300, 350]"}});
        expansions.SortExpansionObjects(false, 2.0f);

        root = shown.root;
        panel = shown.panel;
        root->_entityStatusExpasion = panel->sceneObject();
        texts.texts = {{"EXPANSION_FOLIAGE", "Foliage"}, {"EXPANSION_CLEAR", "Clear it for a {0}"},
                       {"PERCH", "perch"}, {"ADD_PERCHES_EXPANSION", "+{0} perches"}};
        root->Init(nullptr, nullptr, nullptr, &texts, nullptr, inventory.get(), &reference, &audio, nullptr, nullptr);
        Frame();
        root->GameSceneLoaded = true;
        block = &engine.createObject("Block").addComponent<ExpansionBlockOwner>();
        block->data.GUID = "block";
        block->expansions = &expansions;
        block->inventory = inventory.get();
        // Has to name one of the rooms made above, since the chops are counted under it; the
        // paid-chop test counts its first one under the same name.
        block->room = "g10";
        // Collects the layer name sent with each opening message, so a test can tell both that a
        // panel announced itself and which one.
        opened = [this](std::string name) { openMessages.push_back(std::move(name)); };
        MessagePost<std::string>::Instance().Listen(MessageIDs::OnEntityStatusOpen, opened);
    }

    // The root goes, with a frame to carry that out, while the inventory and the managers that its
    // listeners use still exist.
    ~StaticInterfaceLayerExpansionTest() override {
        root->sceneObject().destroy();
        Frame();
    }

    void Frame(int frames = 1) { engine.tickFrames(frames, 1.0 / 60.0); }
    // Gives up after 600 frames, 10 s at this step, and reports the last check.
    template <class Check>
    bool FramesUntil(Check check) {
        for (int i = 0; i < 600 && !check(); ++i) Frame();
        return check();
    }

    // Returns with the panel current and its animation over, ready for a press. A failed wait ends
    // this helper but not the test that called it.
    void Open(std::optional<std::string> slotKey = std::nullopt) {
        eng::Task<> open = block->Tap(*root, std::move(slotKey));
        ASSERT_TRUE(FramesUntil([&] { return open.isCompleted(); }));
        ASSERT_TRUE(FramesUntil([&] { return root->CurrentLayer() == &panel->sceneObject() && !root->Animating(); }));
    }
    // Writes the balance into the save without going through ModifySC, so it serves to set the
    // scene before an opening. To make an open panel react, a test changes the balance through the
    // inventory.
    void SetSC(std::int64_t amount) { save.playerBucket.Inventory.hd = amount; }

    InterfaceButton& Chop() { return *panel->interfaceButtons[0].get(); }
    std::string CostText() { return Chop().costLabel.get()->text; }

    PanelUnderTest shown;
    Stagehold::PlatformSettingsManager settings;
    Managers::BuffManager buffManager;
    Managers::RoomManager rooms;
    Managers::ExpansionManager expansions;
    test::FakeLocalisationProvider texts;
    StaticInterfaceLayer* root = nullptr;
    EntityStatusLayerTemplate* panel = nullptr;
    ExpansionBlockOwner* block = nullptr;
    eng::Delegate<std::string> opened;
    std::vector<std::string> openMessages;
};

TEST_F(StaticInterfaceLayerExpansionTest, TooLittleSCShowsTheChopDisabledWithItsPriceAndReceivingSCEnablesIt) {
    SetSC(40);
    Open();
    EXPECT_FALSE(Chop().Interactable());
    EXPECT_EQ(Chop().PriceValue(), 100);
    EXPECT_EQ(openMessages, std::vector<std::string>{"EntityStatusExpansion"});
    // 40 and 60 make exactly the price of 100, which tests the boundary: an equal balance must
    // enable the button.
    inventory->ModifySC(60);
    EXPECT_TRUE(Chop().Interactable());
    EXPECT_EQ(Chop().PriceValue(), 100);
}

TEST_F(StaticInterfaceLayerExpansionTest, APaidChopShowsTheNextPriceAtOnceAndAnyCurrencyReEvaluates) {
    // One chop counted beforehand moves the price to 150, so that 170 SC pays for one chop and not
    // for a second.
    expansions.IncrementNumChops("g10", 1);
    SetSC(170);
    Open();
    ASSERT_TRUE(Chop().Interactable());
    ASSERT_EQ(Chop().PriceValue(), 150);
    Chop().Button()->invoke();
    // Paid and counted: the next chop's price, and 20 SC no longer pays the one just made.
    EXPECT_EQ(sc(), 20);
    EXPECT_EQ(Chop().PriceValue(), 200);
    EXPECT_FALSE(Chop().Interactable());
    const int before = block->evaluations;
    // HC plays no part in this price, yet the change must cause exactly one new evaluation, with
    // the same outcome.
    inventory->ModifyHC(5);
    EXPECT_EQ(block->evaluations, before + 1);
    EXPECT_FALSE(Chop().Interactable());
    EXPECT_EQ(Chop().PriceValue(), 200);
    // 20 and 200 make 220, which covers the 200 now asked.
    inventory->ModifySC(200);
    EXPECT_TRUE(Chop().Interactable());
    EXPECT_EQ(Chop().PriceValue(), 200);
}

TEST_F(StaticInterfaceLayerExpansionTest, TheListenerLeavesWithThePanelAndEachOpeningAddsItsOwn) {
    SetSC(500);
    Open();
    Open();
    ASSERT_TRUE(FramesUntil([&] { return root->CurrentLayer() == &panel->sceneObject() && !root->Animating(); }));
    int before = block->evaluations;
    inventory->ModifySC(1);
    // The panel was opened twice without closing in between, so two listeners are attached and one
    // change is evaluated twice.
    EXPECT_EQ(block->evaluations, before + 2);
    // Leaving the panel must detach both listeners. The count is taken again once the panel is
    // inactive, so evaluations during the closing do not blur the result.
    root->OpenBottomButtons();
    ASSERT_TRUE(FramesUntil([&] { return !panel->sceneObject().activeSelf(); }));
    before = block->evaluations;
    inventory->ModifySC(1);
    EXPECT_EQ(block->evaluations, before);
    // A later opening listens again, once.
    Open();
    before = block->evaluations;
    inventory->ModifySC(1);
    // One evaluation, not three: nothing from the earlier openings has survived.
    EXPECT_EQ(block->evaluations, before + 1);
}

TEST_F(StaticInterfaceLayerExpansionTest, TheTextsNameTheFoliageAndWhatTheSpotWillHold) {
    panel->title.get()->text = "kept";
    panel->description.get()->text = "kept";
    // Without a foliage text the panel must leave both labels as they were, instead of blanking
    // them or showing the key.
    texts.texts.erase("EXPANSION_FOLIAGE");
    Open();
    EXPECT_EQ(panel->title.get()->text, "kept");
    EXPECT_EQ(panel->description.get()->text, "kept");
    // The block passes a perch count of 0, which hides the whole container.
    EXPECT_FALSE(panel->expansionContainer.get()->activeSelf());
    texts.texts["EXPANSION_FOLIAGE"] = "Foliage";
    // The slot key is itself looked up as a text, and the result fills the {0}: PERCH gives
    // "perch".
    Open("PERCH");
    EXPECT_EQ(panel->title.get()->text, "Foliage");
    EXPECT_EQ(panel->description.get()->text, "Clear it for a perch");
}

TEST_F(StaticInterfaceLayerExpansionTest, TheTwoButtonFormProtectsTheHCChopAndFollowsItOnlyInPrice) {
    SetSC(0);
    save.playerBucket.Inventory.fb = 50;
    int hcChops = 0;
    // Fixed answers take the place of the rules here. Both checks report that the player cannot
    // afford the chop, which lets the test show that the HC button ignores this flag.
    const StaticInterfaceLayer::ChopAffordCheck sc = [] { return std::make_tuple(100, 100, false, 150, 150); };
    const StaticInterfaceLayer::ChopAffordCheck hc = [] { return std::make_tuple(10, 8, false, 12, 9); };
    eng::Task<> open = root->OpenExpansionStatus(*block, [] {}, sc, [&hcChops] { ++hcChops; }, hc, 2, std::nullopt);
    ASSERT_TRUE(FramesUntil([&] {
        return open.isCompleted() && root->CurrentLayer() == &panel->sceneObject() && !root->Animating();
    }));
    InterfaceButton& hcChop = *panel->interfaceButtons[1].get();
    EXPECT_TRUE(hcChop.Interactable());
    // The button shows 8, the second value of the tuple, and not the 10 before it.
    EXPECT_EQ(hcChop.PriceValue(), 8);
    EXPECT_TRUE(panel->expansionContainer.get()->activeSelf());
    EXPECT_EQ(panel->expansionLabel.get()->text, "+2 perches");
    hcChop.Button()->invoke();
    // The HC press does not act at once; the chop follows some frames later. That delay is the
    // protection this test is about.
    EXPECT_EQ(hcChops, 0);
    ASSERT_TRUE(FramesUntil([&] { return hcChops == 1; }));
    inventory->ModifyHC(-8);
    // The check still returns the same tuple, but after the chop the button takes its last value,
    // 9. It also stays enabled despite the false in the middle.
    EXPECT_EQ(hcChop.PriceValue(), 9);
    EXPECT_TRUE(hcChop.Interactable());
}

// The glowbug as the garden has it: the species' text as title, its stay from the creature rules, the
// information under the discount button on its last day or while it leaves.
class StaticInterfaceLayerHCStatusTest : public test::RulesFixture {
protected:
    // Builds the storage and creature managers on a fixed clock, so the length of the glowbug's
    // stay can be set exactly. The epoch is in place before the managers start and before a test
    // adds the creature.
    StaticInterfaceLayerHCStatusTest() : shown(engine, "EntityStatusHC") {
        rooms->Init(&perches, &registry, nullptr, &runner);
        store.Init(inventory.get(), registry, misc, collection, *rooms, nullptr, nullptr, texts, time, &runner,
                   analytics);
        GlissomSettings(settings);
        time.SetEpoch(T);
        creatures.Init(&configuration, registry, inventory.get(), misc, reference, &store, time, texts, nullptr,
                       &settings, &runner, nullptr);
        reference.ManualStart();
        store.ManualStart();
        creatures.ManualStart();
        texts.texts = {{"LAST_DAY", "Last day"}, {"DAYS", "days"}, {"DAY", "day"},     {"MOVE", "Move"},
                       {"INFO", "Info"},         {"DISCOUNT", "Offer"}, {"HARVEST_ALL", "All"}};
        root = shown.root;
        panel = shown.panel;
        root->_entityStatusHC = panel->sceneObject();
        root->Init(nullptr, nullptr, nullptr, &texts, nullptr, inventory.get(), &reference, &audio, nullptr, nullptr);
        engine.tickFrames(1, 1.0 / 60.0);
        root->GameSceneLoaded = true;
        glowbug = &engine.createObject("Glowbug").addComponent<GameEntity>();
        glowbug->data.GUID = "glowbug";
    }

    ~StaticInterfaceLayerHCStatusTest() override {
        root->sceneObject().destroy();
        engine.tickFrames(1, 1.0 / 60.0);
    }

    // The information action goes to one of two places and the other gets an empty Action, whose
    // button is then hidden: button 1 normally, button 2 on the last day or while the glowbug
    // leaves. The method does not wait for the panel; a test that presses a button must do so
    // itself.
    void Tap(bool canMove, bool discountViewed) {
        const bool late = creatures.IsCreatureLastDay("glowbug") || creatures.IsGlowbugLeaving();
        const Action info = [this] { calls.push_back("info"); };
        root->OpenHCStatus(*glowbug, "Glowbug", creatures.GetTimeLeftSplitString("glowbug"),
                           [this] { calls.push_back("move"); }, late ? Action() : info, late ? info : Action(), canMove,
                           discountViewed);
    }

    bool Shown(int i) const { return panel->interfaceButtons[i].get()->sceneObject().activeSelf(); }
    InterfaceButton& Slot(int i) { return *panel->interfaceButtons[i].get(); }
    bool Badge(int i) { return Slot(i).attentionContainer.get()->activeSelf(); }

    // The fixed start of the test's time, in seconds; later moments are written as offsets from
    // it.
    static constexpr std::int64_t T = 1'800'000'000;
    // Declared ahead of the other members, so the panel is built first, from the base fixture's
    // engine.
    PanelUnderTest shown;
    test::FakeDatabaseTable<Data::PerchItem> perches;
    // A reference to a component on an engine object, created while the members are initialised,
    // so that it is ready when the constructor body hands it to the managers.
    Gatewise::CoroutineManager& runner = engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
    std::unique_ptr<Managers::RoomManager> rooms = std::make_unique<Managers::RoomManager>();
    test::FakeLocalisationProvider texts;
    Managers::StorageManager store;
    Configuration::VGPGameConfiguration configuration;
    Stagehold::PlatformSettingsManager settings;
    Managers::CreatureManager creatures;
    StaticInterfaceLayer* root = nullptr;
    EntityStatusLayerTemplate* panel = nullptr;
    GameEntity* glowbug = nullptr;
    std::vector<std::string> calls;
};

TEST_F(StaticInterfaceLayerHCStatusTest, AGlowbugOnItsLastDayShowsItsInformationUnderTheBadgedDiscountButton) {
    creatures.AddLimitedTimeCreature("glowbug", 3);
    Tap(true, false);
    // With days still to go the information sits on button 1, beside the move button, and the
    // discount button is hidden.
    EXPECT_EQ((std::vector<bool>{Shown(0), Shown(1), Shown(2), Shown(3)}), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(panel->title.get()->text, "Glowbug");
    EXPECT_NE(panel->description.get()->text.find("days"), std::string::npos);
    // Three days are 259200 s, so this is T + 255600, one hour before the stay ends.
    time.SetEpoch(T + 3 * 86400 - 3600);
    for (bool viewed : {false, true}) {
        Tap(false, viewed);
        EXPECT_FALSE(Shown(1));
        ASSERT_TRUE(Shown(2));
        // The badge calls attention to an offer not yet seen, so it is the opposite of the viewed
        // flag.
        EXPECT_EQ(Badge(2), !viewed);
        EXPECT_EQ(panel->description.get()->text, "Last day");
    }
    // The last tap passed canMove as false: the move button keeps its place and label but cannot
    // be pressed, and the discount button is not affected.
    EXPECT_FALSE(Slot(0).Interactable());
    EXPECT_TRUE(Slot(2).Interactable());
    EXPECT_EQ(Slot(2).externalLabel.get()->text, "Offer");
    EXPECT_EQ(Slot(0).externalLabel.get()->text, "Move");
    const auto framesUntil = [this](auto check) {
        for (int i = 0; i < 600 && !check(); ++i) engine.tickFrames(1, 1.0 / 60.0);
        return check();
    };
    // The taps above did not wait, so the layer has to settle here before a button is pressed.
    ASSERT_TRUE(framesUntil([&] { return root->CurrentLayer() == &panel->sceneObject() && !root->Animating(); }));
    Slot(2).Button()->invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"info"});
    root->ForceCloseHCStatus();
    // The forced close also takes some frames, so the panel is watched until it is inactive.
    ASSERT_TRUE(framesUntil([&] { return !panel->sceneObject().activeSelf(); }));
}

}  // namespace expansion_panel_test
}  // namespace
