// The decoration slot panel, opened for a slot that asks the real decoration rules and ability registry
// what to show, as the garden's slot does: locked and unlocked slots, the ability button, its recharge
// counting down on the frame loop and the video hurry through its gate.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/DecorData.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/IRewardVideoManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/ToolTip.h"
#include "tests/support/GameEntityFixture.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {
namespace decoration_panel_test {

using namespace VerrinGamePlatform;
using Entities::GameEntity;
using UI::EntityStatusLayerTemplate;
using UI::InterfaceButton;
using UI::StaticInterfaceLayer;
using Action = std::function<void()>;

// A decoration slot as the garden has it: its tap opens the one-price panel with what the decoration
// rules say of the slot and its piece, and the choice, uncover, ability and video actions it offers.
class DecorationSlotOwner : public GameEntity {
public:
    // Borrowed pointer that the fixture sets right after creating the slot. Tap dereferences it
    // without a check, so it must be set before the first tap.
    Managers::DecorationManager* decorations = nullptr;
    std::vector<std::string> calls;

    // Asks the rules afresh on each tap, so a test can change the slot, the piece or the clock
    // between openings and the next panel follows. With no piece on the slot decor is null, which
    // makes inUse and hasAbility false; the rule calls that take decor then receive that null.
    eng::Task<> Tap(StaticInterfaceLayer& root) {
        const std::string slot = data.GUID.value_or("");
        const bool locked = decorations->GetIsSlotLocked(slot);
        const Data::DecorData* decor = decorations->GetDecorOnSlot(slot);
        const std::string decorID = decor != nullptr ? decor->decorID.value_or("") : "";
        const bool inUse = decor != nullptr && decor->abilityInUse;
        // An ability in use keeps its button on show even when the rule's own check says no,
        // because the same button carries the recharge countdown.
        const bool show = decorations->GetDecorAbilityShowButtonByID(decor, *this) || inUse;
        const bool hasAbility = decor != nullptr && decorations->GetDecorAbilityByID(decorID) != nullptr;
        // The order of the arguments is the contract here: several neighbours share a type, so a
        // swap would still compile. The video action is filled only while the ability is in use;
        // otherwise an empty Action goes in, and the panel then has no hurry to offer.
        return root.OpenDecorationStatus(
            *this, locked, decorations->GetUnlockCost(false), decorations->GetDecorNameByID(decorID),
            decorations->GetUnlockCost(true), decorID, show, decorations->GetDecorAbilityReadyByID(decor),
            decorations->GetDecorAbilityCoolDownByID(decorID), decorations->GetDecorAbilityDescriptionByID(decorID),
            static_cast<int>(decorations->GetDecorAbilityTimeStamp(decor)), decorations->GetDecorAbilityCoolDown(decor),
            "", Record("choose"), {}, Record("uncover"), Record("ability"), inUse ? Record("video") : Action(),
            hasAbility);
    }

private:
    // The returned action holds a copy of the word but a plain pointer to this owner, so the slot
    // must outlive any panel that can still run it. Words land in calls in the order the actions
    // run.
    Action Record(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

// Plays every video at once and records the placement each watch was asked for.
class InstantVideos : public Managers::IRewardVideoManager {
public:
    std::vector<std::string> contexts;
    bool HasValidAdTokens() const override { return false; }
    // Answers inside the call itself, so a test can check the outcome right after the button press
    // without running frames. The second callback is dropped: this double has no failing path.
    void CheckAdTokenWatch(Action onWatch, Action, const std::string& context) override {
        contexts.push_back(context);
        onWatch();
    }
    // Reports success before it returns and leaves contexts alone, so a watch that passes through
    // both methods is recorded once.
    VideoActions TryPlayVideo(Action onSuccess, Action, Managers::AdPlacement) override {
        onSuccess();
        return {};
    }
    void ClearUIActions() override {}
    void HandleEntityHurryVideoWatched() override {}
    void HandleMiniEventPrimaryHurryVideoWatched() override {}
    void HandleMiniEventSecondaryHurryVideoWatched() override {}
};

// Wires the real decoration, ability and buff managers to one panel layer with hand-made labels.
// The button indices the tests use are 0 to choose or change a piece, 2 to uncover, 3 for the
// ability and 4 for the video hurry.
class StaticInterfaceLayerDecorationTest : public test::GameEntityFixture {
protected:
    StaticInterfaceLayerDecorationTest() {
        // Two decorations are enough for the tests: DECOR_040A carries ABILITY_GLOW, and
        // DECOR_033A is the one whose ability button must stay hidden.
        Decoration("DECOR_033A", "");
        Decoration("DECOR_040A", "ABILITY_GLOW");
        reference.ManualStart();
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        // The nested optionals are filled from the outside in, since reaching into an inner one
        // requires the outer one to hold a value.
        settings.Data->settings.emplace();
        settings.Data->settings->platformSettings.emplace();
        settings.Data->settings->platformSettings->Glissom.emplace();
        buffManager.Init(time, reference, inventory.get(), build, settings);
        buffManager.ManualStart();
        auto glow = std::make_shared<Data::AbilityItem>();
        glow->id = "ABILITY_GLOW";
        glow->abilityType = Managers::AbilityManager::SelfType;
        // In seconds. The recharge tests count from it: a piece used 595 s ago has 5 s left, one
        // used 10 s ago has 590 s left.
        glow->cooldown = 600;
        abilityRegistry._Abilities[glow->id] = glow;
        // The same id gets both a data item and a behaviour. The check reads abilityUsable when it
        // runs, not when it is registered, so a test may flip the flag after construction. Using
        // the ability does nothing here; the tests watch the slot's calls instead.
        abilityRegistry.InsertAbility(
            glow->id,
            [this](const GameEntity&) {
                Managers::AbilityCheck check;
                check._showButton = abilityUsable;
                check._errorText = "Not here";
                return check;
            },
            [](GameEntity&) {}, [](GameEntity&, const std::string&) {});
        abilityRegistry.Init(collection, time, localisation, *interfaceLayer, *inventory, reference, &dialogs);
        decorations.Init(&configuration, reference, *inventory, localisation, buffManager, time, misc, abilityRegistry);
        // The price depends on how many slots are already unlocked: with one unlocked, the
        // locked-slot test expects 301, the entry at index 1.
        setMisc({{"decorSlotUnlockCosts", "[0, 301, 500]"}});
        decorations.ManualStart();

        const test::PanelRoot made = test::BuildPanelRoot(engine, "EntityStatusDecoration");
        root = made.root;
        panel = made.panel;
        panel->title = made.layer->createChild("Title").addComponent<eng::RichLabel>();
        panel->description = made.layer->createChild("Desc").addComponent<eng::RichLabel>();
        panel->descIcon = made.layer->createChild("DescIcon").addComponent<eng::Image>();
        panel->descIconLabel = made.layer->createChild("DescIconLabel").addComponent<eng::RichLabel>();
        // The tests read the ability button's state from these two labels: the outer one names it
        // (Ability or Recharging), the inner one shows Ready or the time left.
        for (const auto& button : panel->interfaceButtons) {
            InterfaceButton& slot = *button.get();
            slot.Init(&time, nullptr, nullptr, nullptr, nullptr);
            slot.internalLabel = slot.sceneObject().createChild("Inner").addComponent<eng::RichLabel>();
            slot.externalLabel = slot.sceneObject().createChild("Outer").addComponent<eng::RichLabel>();
        }
        root->_entityStatusDecoration = *made.layer;
        // Texts with {0} are filled in by the panel: DECORATION_UNCOVER takes SC_STRING, which
        // gives "Uncover with coins".
        localisation.texts = {{"DECOR_SLOT", "Covered spot"}, {"DECORATION_UNCOVER", "Uncover with {0}"},
                              {"SC_STRING", "coins"},        {"DECORATION_SPOT", "Spot"},
                              {"DECORATION_PLACE_HERE", "Place one"}, {"ABILITY", "Ability"},
                              {"ABILITY_READY", "Ready"},    {"ABILITY_RECHARGE", "Recharging"}};
        root->Init(nullptr, nullptr, nullptr, &localisation, nullptr, inventory.get(), &reference, &audio, nullptr,
                   nullptr);
        root->rewardVideoManager = &videos;
        // Reads videoReady at each check, so changing the flag between two openings is enough to
        // open or shut the gate.
        root->EntityCanUseVideoHurryCheck = [this] { return videoReady; };
        Frame();
        root->GameSceneLoaded = true;
        slot = &engine.createObject("Slot").addComponent<DecorationSlotOwner>();
        // This GUID is the key that Place unlocks and fills and that Tap looks up. All three must
        // agree, or the tests would open a different slot from the one they prepared.
        slot->data.GUID = "slot1";
        slot->decorations = &decorations;
    }

    // Destroys the root and runs a frame while the managers of this fixture are still alive, as
    // members are destroyed after this body. A test that has already destroyed the root sets the
    // pointer to null, and then nothing is left to do here.
    ~StaticInterfaceLayerDecorationTest() override {
        if (root == nullptr) return;
        root->sceneObject().destroy();
        Frame();
    }

    // Derives the title and description from the id, so a wrong lookup shows up as the other
    // decoration's text.
    void Decoration(const std::string& id, const std::string& ability) {
        auto record = std::make_shared<Data::DecorationItem>();
        record->id = id;
        record->setName = "S001";
        record->decorType = 1;
        record->title = id + "_NAME";
        record->desc = id + "_DESC";
        record->abilityID = ability;
        table<Data::DecorationItem>().items.push_back(record);
    }

    // The slot unlocked and holding a piece of the decoration; the ability used the given seconds ago.
    void Place(const std::string& decorID, std::optional<int> usedSecondsAgo = std::nullopt) {
        // Unlocking comes with the placing, so a test needs no separate step. A second call puts
        // another decoration on the same slot, which the ready-ability test relies on.
        inventory->AddToSlotsUnlocked("slot1");
        Data::DecorData piece;
        piece.id = "p1";
        piece.decorID = decorID;
        if (usedSecondsAgo) {
            piece.abilityInUse = true;
            // Back-dates the use instead of running the clock forward. Without a value the piece
            // keeps its default state and its ability counts as not in use.
            piece.abilityTimeStamp = time.GetCurrentTimestamp() - *usedSecondsAgo;
        }
        decorations.PlaceDecorOnSlot("slot1", &piece);
    }

    void Frame(int frames = 1) { engine.tickFrames(frames, 1.0 / 60.0); }

    // Checks before the first frame, so a condition that already holds costs no time, and once
    // more after the last. The default bound of 600 frames is 10 s at 60 frames a second.
    template <class Check>
    bool FramesUntil(Check check, int bound = 600) {
        for (int i = 0; i < bound && !check(); ++i) Frame();
        return check();
    }

    // Waits for two things: the task of the opening, then the layer being current with its
    // animation over, since buttons are pressed next. A failed ASSERT here returns from this
    // helper alone, and the calling test goes on.
    void Open() {
        eng::Task<> open = slot->Tap(*root);
        ASSERT_TRUE(FramesUntil([&] { return open.isCompleted(); }));
        ASSERT_TRUE(FramesUntil([&] { return root->CurrentLayer() == &panel->sceneObject() && !root->Animating(); }));
    }

    bool Shown(int i) const { return panel->interfaceButtons[i].get()->sceneObject().activeSelf(); }
    InterfaceButton& Slot(int i) { return *panel->interfaceButtons[i].get(); }
    bool DescIconShown() const { return panel->descIcon.get()->sceneObject().activeSelf(); }

    Configuration::VGPGameConfiguration configuration;
    Stagehold::PlatformSettingsManager settings;
    Managers::BuffManager buffManager;
    Managers::AbilityManager abilityRegistry;
    Managers::DecorationManager decorations;
    InstantVideos videos;
    bool videoReady = true;
    bool abilityUsable = true;
    StaticInterfaceLayer* root = nullptr;
    EntityStatusLayerTemplate* panel = nullptr;
    DecorationSlotOwner* slot = nullptr;
};

TEST_F(StaticInterfaceLayerDecorationTest, ALockedSlotOffersOnlyItsUncoveringAndNeverAVideo) {
    // One slot unlocked beforehand moves the price to 301, while slot1 itself stays locked.
    inventory->AddToSlotsUnlocked("first");
    // The hurry must stay hidden with the gate open as well as shut, because Tap hands over no
    // video action while no ability is in use.
    for (bool video : {true, false}) {
        videoReady = video;
        Open();
        EXPECT_FALSE(Shown(4)) << video;
        EXPECT_FALSE(Shown(0));
        EXPECT_FALSE(Shown(3));
        EXPECT_TRUE(Shown(2));
        EXPECT_FALSE(DescIconShown());
        EXPECT_EQ(Slot(2).PriceValue(), 301);
        EXPECT_EQ(panel->title.get()->text, "Covered spot");
        EXPECT_EQ(panel->description.get()->text, "Uncover with coins");
    }
    // The panel has been opened twice by now, yet one press must record one "uncover": the first
    // opening's action may not linger on the button.
    Slot(2).Button()->invoke();
    EXPECT_EQ(slot->calls, std::vector<std::string>{"uncover"});
}

TEST_F(StaticInterfaceLayerDecorationTest, AnEmptyUnlockedSlotInvitesAPieceWithoutAbilityButton) {
    inventory->AddToSlotsUnlocked("slot1");
    Open();
    EXPECT_EQ(panel->title.get()->text, "Spot");
    EXPECT_EQ(panel->description.get()->text, "Place one");
    EXPECT_FALSE(Shown(3));
    EXPECT_FALSE(Shown(2));
    EXPECT_TRUE(Shown(0));
}

TEST_F(StaticInterfaceLayerDecorationTest, TheChangeButtonWorksOncePerOpening) {
    Place("DECOR_033A");
    // The second press of a pair must do nothing, and a new opening must arm the button again, so
    // calls holds one entry after the first round and two after the second.
    for (int opening = 0; opening < 2; ++opening) {
        Open();
        ASSERT_TRUE(Slot(0).Interactable());
        Slot(0).Button()->invoke();
        Slot(0).Button()->invoke();
        EXPECT_FALSE(Slot(0).Interactable());
        EXPECT_EQ(slot->calls.size(), static_cast<std::size_t>(opening + 1));
    }
}

TEST_F(StaticInterfaceLayerDecorationTest, AnUnusableAbilityAnswersItsTapWithTheErrorTipAndIsNotUsed) {
    Place("DECOR_040A");
    abilityUsable = false;
    // The garden's slot passes no error text; this one tells why.
    eng::Task<> open = root->OpenDecorationStatus(*slot, false, 0, "Glow lamp", 0, "DECOR_040A", false, true, "10m",
                                                  "Glows", 0, 600, "Not here", {}, {}, {},
                                                  [this] { slot->calls.push_back("ability"); }, {}, true);
    ASSERT_TRUE(FramesUntil([&] { return open.isCompleted(); }));
    ASSERT_TRUE(FramesUntil([&] { return root->CurrentLayer() == &panel->sceneObject() && !root->Animating(); }));
    ASSERT_TRUE(Shown(3));
    EXPECT_TRUE(Slot(3).Interactable());
    Slot(3).Button()->invoke();
    EXPECT_TRUE(slot->calls.empty());
    ASSERT_NE(root->CurrentToolTip(), nullptr);
    EXPECT_EQ(root->CurrentToolTip()->text, "Not here");
    // The tip hangs on the pressed button, not on the panel.
    EXPECT_EQ(root->CurrentToolTip()->sceneObject().parent(), &Slot(3).sceneObject());
}

TEST_F(StaticInterfaceLayerDecorationTest, AReadyAbilityIsUsedAndAPieceWithoutAbilityHidesItsButton) {
    struct Case {
        const char* decor;
        bool abilityShown;
    };
    // The second round places its piece over the first, so a button or icon left on from
    // DECOR_040A would be caught with DECOR_033A.
    for (const Case& c : {Case{"DECOR_040A", true}, Case{"DECOR_033A", false}}) {
        slot->calls.clear();
        Place(c.decor);
        Open();
        EXPECT_EQ(Shown(3), c.abilityShown) << c.decor;
        EXPECT_EQ(DescIconShown(), c.abilityShown) << c.decor;
        EXPECT_EQ(panel->title.get()->text, decorations.GetDecorNameByID(c.decor));
        if (!c.abilityShown) continue;
        EXPECT_EQ(Slot(3).externalLabel.get()->text, "Ability");
        EXPECT_EQ(Slot(3).internalLabel.get()->text, "Ready");
        Slot(3).Button()->invoke();
        EXPECT_EQ(slot->calls, std::vector<std::string>{"ability"});
    }
}

TEST_F(StaticInterfaceLayerDecorationTest, ADecorationWithoutAbilityHidesItsButtonAndIconEvenWhenAskedToShowThem) {
    Place("DECOR_033A");
    // Show, ready and an ability action are all given, yet the last argument says the decoration
    // has no ability, and that one must win.
    eng::Task<> open = root->OpenDecorationStatus(*slot, false, 0, "Stone", 0, "DECOR_033A", true, true, "", "",
                                                  0, 0, "", [] {}, {}, {}, [] {}, {}, false);
    ASSERT_TRUE(FramesUntil([&] { return open.isCompleted(); }));
    EXPECT_FALSE(Shown(3));
    EXPECT_FALSE(DescIconShown());
    EXPECT_TRUE(Shown(0));
}

TEST_F(StaticInterfaceLayerDecorationTest, ARechargeCountsDownEachFrameAndClosesThePanelWhenItRunsOut) {
    // Used 595 s of its 600 s ago: five seconds left.
    Place("DECOR_040A", 595);
    Open();
    ASSERT_TRUE(Shown(3));
    EXPECT_EQ(Slot(3).externalLabel.get()->text, "Recharging");
    Frame();
    const std::string first = Slot(3).internalLabel.get()->text;
    EXPECT_FALSE(first.empty());
    // Compares with the first text instead of a fixed one, so the test does not depend on how time
    // is written. The 120 frames are 2 s, well inside the 5 s that are left.
    ASSERT_TRUE(FramesUntil([&] { return Slot(3).internalLabel.get()->text != first; }, 120));
    EXPECT_EQ(root->CurrentLayer(), &panel->sceneObject());
    // 600 frames are 10 s, twice the remaining recharge. At its end the root must return to the
    // bottom bar by itself.
    ASSERT_TRUE(FramesUntil([&] { return root->CurrentLayer() == root->_bottomButtonsLayer.get(); }, 600));
    EXPECT_FALSE(panel->sceneObject().activeSelf());
}

TEST_F(StaticInterfaceLayerDecorationTest, TheVideoHurryShowsOnlyThroughItsGateAndHurriesTheRecharge) {
    // 590 s of recharge remain, so the panel cannot close by running out during this test.
    Place("DECOR_040A", 10);
    for (bool video : {false, true}) {
        videoReady = video;
        Open();
        EXPECT_EQ(Shown(4), video);
    }
    // Marks the button as a video one and opens the panel again. The loop left videoReady true, so
    // the button is on show.
    Slot(4).isVideoHurryButton = true;
    Open();
    Slot(4).GoOnline();
    Slot(4).Button()->invoke();
    EXPECT_EQ(slot->calls, std::vector<std::string>{"video"});
    // The press asks for its watch under this placement name, and InstantVideos answers at once,
    // which is why "video" is already recorded.
    EXPECT_EQ(videos.contexts, std::vector<std::string>{"HURRY_ABILITY"});
    // The video buttons tell the manager when they hide: the root goes while it is still here.
    root->sceneObject().destroy();
    Frame();
    // Tells the destructor that the root is gone, so it is not destroyed a second time.
    root = nullptr;
}

TEST_F(StaticInterfaceLayerDecorationTest, ABlockedSlotOpensNothing) {
    root->_blockingStatusByTutorial = {"decorationSlot"};
    eng::Task<> open = slot->Tap(*root);
    // One second of frames gives a late opening time to appear before the test concludes that
    // there was none. The refused task still has to complete, or its caller would wait for ever.
    Frame(60);
    EXPECT_TRUE(open.isCompleted());
    EXPECT_NE(root->CurrentLayer(), &panel->sceneObject());
    EXPECT_NE(root->QueuedLayer(), &panel->sceneObject());
}

}  // namespace decoration_panel_test
}  // namespace
