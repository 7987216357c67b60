// The bee, bee-fly and pollen-flower panels on the interface root, pressed through the real spend
// protection and video gates over a real player inventory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Text/ArgumentException.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "platform/Data/RewardStageItem.h"
#include "platform/Sprites/AddressableSpriteAtlasLookup.h"
#include "platform/Sprites/AddressableSpriteLookup.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/Sprites/StaticSpriteLookup.h"
#include "tests/support/StatusPanelsFixture.h"

namespace {
namespace nectar_test {

using VerrinGamePlatform::Data::RewardStageItem;

// The status panels fixture supplies time, inventory and frames; this class adds the three panels
// plus the texts and stage table they read. Openings that return a task are awaited through
// OpenedAndShowing, the others by stepping frames until the panel shows.
class StaticInterfaceLayerNectarTest : public test::StatusPanelsFixture {
protected:
    StaticInterfaceLayerNectarTest()
        : bee(AddLayer("EntityStatusBumbleBee", root->_entityStatusBumbleBee)),
          beeFly(AddLayer("EntityStatusBeeFly", root->_entityStatusBeeFly)),
          pollen(AddLayer("EntityStatusPollenFlower", root->_entityStatusPollenFlower)) {
        // Texts with {0} are filled in by the panels, so a test compares the finished sentence,
        // such as "5 levels to grow". The title of a species is looked up under its identifier,
        // here "beeFlyGold".
        texts.texts = {{"ABILITY", "Ability"},
                       {"ABILITY_READY", "Ready"},
                       {"ABILITY_RECHARGE", "Recharging"},
                       {"BEE_FLY_FULL_GROWTH", "Fully grown"},
                       {"BEE_FLY_GROWTH", "{0} levels to grow"},
                       {"BABY_BEEF_FLY", "Baby bee-fly"},
                       {"YOUNG_BEEF_FLY", "Young bee-fly"},
                       {"TEEN_BEEF_FLY", "Teen bee-fly"},
                       {"beeFlyGold", "Golden bee-fly"},
                       {"POLLEN_FLOWER", "Pollen flower"},
                       {"FLOWER_GROWING", "Growing {0} pollen"}};
        // Stage n gets level 5n and a target of 100n, so stage 2 has a target of 200. There is
        // deliberately distinct data per stage and no row for stage 0, which the title test uses.
        for (int stage = 1; stage <= 4; ++stage) {
            RewardStageItem row;
            row.stage = stage;
            row.level = stage * 5;
            row.pollenTarget = stage * 100;
            misc.miscDict->beeflyStageDetails.push_back(row);
        }
    }

    // A recharging bumblebee: its ability started now and needs wait seconds.
    void OpenRecharging(Entity& owner, int wait, std::function<void()> video = [] {}) {
        // Showing the ability while it is not ready selects the recharging state. The end of the
        // countdown is the start timestamp plus wait, both in seconds, so a short wait makes the
        // panel close during a test and a long one keeps it open.
        root->OpenBumbleBeeStatus(owner, "Bumblebee", true, false, "1h", "Speeds up flowers",
                                  static_cast<int>(time.GetCurrentTimestamp()), wait, [] {}, std::move(video));
    }

    // Returns the owner by reference so that a test can change its nectar or drop its species
    // after the opening or before it. The name contains the stage, which keeps owners of different
    // stages apart.
    Entity& BeeFly(int stage, int nectar) {
        Entity& owner = Owner("beefly" + std::to_string(stage));
        owner.data.entityType = "beeFly";
        owner.data.speciesIdentifier = "beeFlyGold";
        owner.data.currStage = stage;
        owner.data.currNectar = nectar;
        return owner;
    }

    Panel& bee;
    Panel& beeFly;
    Panel& pollen;
};

TEST_F(StaticInterfaceLayerNectarTest, ARechargingAbilityCountsDownEachFrameAndItsEndClosesThePanel) {
    Entity& owner = Owner("bee");
    OpenRecharging(owner, 3);
    ASSERT_TRUE(FramesUntil([&] { return Showing(bee); }));
    Button& ability = At(bee, 0);
    EXPECT_EQ(ability.externalLabel.get()->text, "Recharging");
    EXPECT_TRUE(ability.Interactable());
    // Copied as a string, because the label is rewritten while the countdown runs. Two values are
    // accepted, since sliding the panel in may already have used up part of the first second.
    const std::string early = ability.internalLabel.get()->text;
    EXPECT_TRUE(early == "00:03" || early == "00:02") << early;
    // Enough frames for the displayed second to change, yet fewer than the three-second wait
    // needs, so the panel must still be showing afterwards.
    Frame(70);
    EXPECT_NE(ability.internalLabel.get()->text, early);
    EXPECT_TRUE(Showing(bee));
    // Past its end the panel goes back to the bottom bar by itself, and the countdown stops with it.
    ASSERT_TRUE(FramesUntil([&] { return root->CurrentLayer() == bar && !root->ChangingLayer(); }));
    EXPECT_FALSE(bee.sceneObject().activeSelf());
}

TEST_F(StaticInterfaceLayerNectarTest, ACountdownAlreadyOverWhenThePanelOpensClosesIt) {
    Entity& owner = Owner("bee");
    // The ability started 60 seconds ago and needed 30, so its end lies 30 seconds in the past
    // when the panel opens.
    root->OpenBumbleBeeStatus(owner, "Bumblebee", true, false, "1h", "", static_cast<int>(time.GetCurrentTimestamp()) - 60,
                              30, [] {}, {});
    // Waiting for the panel to become active comes first. The bottom bar is also the layer before
    // the opening, so the second wait could otherwise succeed before the panel had appeared at
    // all.
    ASSERT_TRUE(FramesUntil([&] { return bee.sceneObject().activeSelf(); }));
    EXPECT_TRUE(FramesUntil(
        [&] { return root->CurrentLayer() == bar && !root->ChangingLayer() && !bee.sceneObject().activeSelf(); }));
}

TEST_F(StaticInterfaceLayerNectarTest, TheAbilityButtonTakesItsLabelsByCaseAndTheVideoOnlyWhileRechargingWithAVideo) {
    struct Case {
        const char* name;
        bool show, ready, videoReady;
        bool interactable;
        std::string outer, inner;
        bool videoShown;
    };
    // Each row gives the ability's visibility and readiness, the answer of the video check, and
    // the expected button state. An empty inner text in the recharging rows is a filler and is not
    // compared.
    const Case cases[] = {
        // A hidden ability keeps the outer label (and the description icon below).
        {"hidden", false, true, true, false, "Ability", "", true},
        {"ready", true, true, false, true, "Ability", "Ready", false},
        {"recharging with a video", true, false, true, true, "Recharging", "", true},
        {"recharging without a video", true, false, false, true, "Recharging", "", false},
    };
    for (const Case& c : cases) {
        root->EntityCanUseVideoHurryCheck = [&c] { return c.videoReady; };
        // Switched off before each opening so that the check below proves the opening turns the
        // icon on, also when the ability is hidden.
        bee.descIcon.get()->sceneObject().setActive(false);
        Entity& owner = Owner(c.name);
        // This call takes the panel's object as an argument and returns a task to wait on. The
        // wait of 600 seconds keeps the countdown from ending, and closing the panel, during the
        // checks.
        eng::Task<> open = root->OpenBeeStatus(owner, bee.sceneObject(), "Bumblebee", c.show, c.ready, "2h",
                                               "Speeds up flowers", static_cast<int>(time.GetCurrentTimestamp()), 600,
                                               [] {}, [] {});
        ASSERT_TRUE(OpenedAndShowing(open, bee)) << c.name;
        EXPECT_EQ(At(bee, 0).Interactable(), c.interactable) << c.name;
        EXPECT_EQ(At(bee, 0).externalLabel.get()->text, c.outer) << c.name;
        // While recharging the inner label holds a running countdown whose text depends on the
        // moment of reading, so it is compared for the ready and hidden rows alone.
        if (c.ready || !c.show) {
            EXPECT_EQ(At(bee, 0).internalLabel.get()->text, c.inner) << c.name;
        }
        EXPECT_EQ(Shown(bee, 1), c.videoShown) << c.name;
        EXPECT_TRUE(bee.descIcon.get()->sceneObject().activeSelf()) << c.name;
        EXPECT_EQ(bee.title.get()->text, "Bumblebee");
        EXPECT_EQ(bee.description.get()->text, "Speeds up flowers");
        EXPECT_EQ(bee.descIconLabel.get()->text, "2h");
    }
}

TEST_F(StaticInterfaceLayerNectarTest, TheRechargeVideoPlaysForTheAbilityPlacementAndHurries) {
    root->EntityCanUseVideoHurryCheck = [] { return true; };
    At(bee, 1).isVideoHurryButton = true;
    int hurried = 0;
    Entity& owner = Owner("bee");
    // The long recharge leaves time for the video to play; a countdown that ended first would
    // close the panel under the press.
    OpenRecharging(owner, 600, [&hurried] { ++hurried; });
    ASSERT_TRUE(FramesUntil([&] { return Showing(bee); }));
    PressVideo(bee, 1);
    // A recharge asks for its own placement, unlike the mini-event videos, which use the default
    // one.
    EXPECT_EQ(videos.placements, std::vector<std::string>{"HURRY_ABILITY"});
    EXPECT_EQ(hurried, 1);
}

TEST_F(StaticInterfaceLayerNectarTest, ABeeFlyTakesItsStageTitleOrItsSpeciesAndTheFancyBackingWhenGrown) {
    struct Case {
        int stage;
        bool maxStage;
        std::string title, description, progress;
    };
    // Stages 1 to 3 have a title of their own, while 0 and 4 fall back to the species text. The
    // bar reads nectar over the stage's target, so 7 nectar at stage 3 gives "7/300". At the last
    // stage the growth sentence gives way to "Fully grown".
    const Case cases[] = {
        // Stage 0 comes before the stage table: the bar has no target.
        {0, false, "Golden bee-fly", "5 levels to grow", "7/0"},
        {1, false, "Baby bee-fly", "5 levels to grow", "7/100"},
        {2, false, "Young bee-fly", "5 levels to grow", "7/200"},
        {3, false, "Teen bee-fly", "5 levels to grow", "7/300"},
        {4, true, "Golden bee-fly", "Fully grown", "7/400"},
    };
    for (const Case& c : cases) {
        Entity& owner = BeeFly(c.stage, 7);
        root->OpenBeeFlyStatus(owner, c.maxStage, 5);
        EXPECT_EQ(beeFly.title.get()->text, c.title) << c.stage;
        EXPECT_EQ(beeFly.description.get()->text, c.description) << c.stage;
        EXPECT_EQ(beeFly.progressLabel.get()->text, c.progress) << c.stage;
        // The fancy backing follows the maxStage flag. Because one panel serves all rows, the
        // plain backing has to be set explicitly too.
        EXPECT_EQ(beeFly.panelBacking.get()->sprite,
                  c.maxStage ? beeFly.backgroundSpriteFancy : beeFly.backgroundSprite)
            << c.stage;
        // A bee-fly panel offers no actions, so all six slots must be hidden.
        EXPECT_EQ(Row(beeFly), std::vector<bool>(6, false));
        // Waits until the panel belongs to this bee-fly before the next row opens it again; the
        // panel may still be showing the previous owner.
        ASSERT_TRUE(FramesUntil([&] { return Showing(beeFly) && beeFly.owner() == &owner; })) << c.stage;
    }
}

TEST_F(StaticInterfaceLayerNectarTest, ABeeFlyRefillsItsBarInPlaceWhileShownAndNotOnceClosed) {
    Entity& owner = BeeFly(2, 10);
    root->OpenBeeFlyStatus(owner, false, 3);
    ASSERT_TRUE(FramesUntil([&] { return Showing(beeFly); }));
    // Changing the data is not enough by itself: the notification makes the panel read the owner
    // again. The label and the bar are then checked without stepping a frame, so the refill
    // happens inside the call.
    owner.data.currNectar = 50;
    owner.NotifyNectarUpdated();
    EXPECT_EQ(beeFly.progressLabel.get()->text, "50/200");
    EXPECT_FLOAT_EQ(beeFly.progressbar.get()->value(), 50.0f);
    // Once the bottom bar is back, the panel must no longer react to its former owner. The nectar
    // goes to 80, but the label keeps "50/200".
    root->OpenBottomButtons();
    ASSERT_TRUE(FramesUntil([&] { return root->CurrentLayer() == bar && !root->ChangingLayer(); }));
    owner.data.currNectar = 80;
    owner.NotifyNectarUpdated();
    EXPECT_EQ(beeFly.progressLabel.get()->text, "50/200");
}

TEST_F(StaticInterfaceLayerNectarTest, ABeeFlyWithoutTheSpeciesItsTitleNeedsIsRefusedAndStaysClosed) {
    Entity& owner = BeeFly(4, 7);
    // Stage 4 has no title of its own, so the species is needed to find one. Without it the
    // opening must throw, and the message must name the field.
    owner.data.speciesIdentifier.reset();
    try {
        root->OpenBeeFlyStatus(owner, true, -1);
        FAIL() << "no error";
    } catch (const eng::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("speciesIdentifier"), std::string::npos) << error.what();
    }
    // Gives a wrongly queued layer time to come up. The panel must be neither queued nor current,
    // and its owner still null, so the refusal has to come before the panel takes on any state.
    Frame(30);
    EXPECT_NE(root->QueuedLayer(), &beeFly.sceneObject());
    EXPECT_NE(root->CurrentLayer(), &beeFly.sceneObject());
    EXPECT_EQ(beeFly.owner(), nullptr);
    // A stage with its own title does not need the species.
    Entity& young = BeeFly(2, 7);
    young.data.speciesIdentifier.reset();
    EXPECT_NO_THROW(root->OpenBeeFlyStatus(young, false, 3));
    EXPECT_EQ(beeFly.title.get()->text, "Young bee-fly");
}

TEST_F(StaticInterfaceLayerNectarTest, ThePollenButtonsFollowTheirGates) {
    struct Case {
        bool videoCharge;
        int summons;
        std::vector<bool> row;
    };
    // The two buttons are gated separately: slot 0 needs two summons, slot 1 follows the video
    // check. With 1 summon and a passing check just the video shows; with both conditions met both
    // buttons do.
    const Case cases[] = {
        {false, 2, {true, false, false, false, false, false}},
        {true, 1, {false, true, false, false, false, false}},
        {true, 0, {false, true, false, false, false, false}},
        {false, 1, {false, false, false, false, false, false}},
        {true, 2, {true, true, false, false, false, false}},
    };
    int index = 0;
    for (const Case& c : cases) {
        root->EntityCanUseVideoHurryCheck = [&c] { return c.videoCharge; };
        HaveRandomSummons(c.summons);
        Entity& owner = Owner("flower" + std::to_string(index++));
        eng::Task<> open = root->OpenPollenFlowerStatus(owner, 12, 8, [] {}, [] {});
        ASSERT_TRUE(OpenedAndShowing(open, pollen));
        EXPECT_EQ(Row(pollen), c.row) << c.videoCharge << " " << c.summons;
        EXPECT_EQ(pollen.title.get()->text, "Pollen flower");
        // The first number of the opening, 12, fills the sentence; the second, 8, is the price of
        // the hurry.
        EXPECT_EQ(pollen.description.get()->text, "Growing 12 pollen");
    }
}

TEST_F(StaticInterfaceLayerNectarTest, AConfirmedPollenHurryIsPaidOnceAndLeavesBothButtonsDisabledUntilReopened) {
    root->EntityCanUseVideoHurryCheck = [] { return true; };
    HaveRandomSummons(2);
    int paid = 0;
    Entity& owner = Owner("flower");
    eng::Task<> open = root->OpenPollenFlowerStatus(owner, 12, 8, Spend(8, paid), [] {});
    ASSERT_TRUE(OpenedAndShowing(open, pollen));
    EXPECT_EQ(At(pollen, 0).costLabel.get()->text, "8");
    // Paying 8 leaves 92 of the starting 100. The confirmed hurry disables the video button as
    // well, so the same growth cannot be hurried a second way.
    PressAndWaitOutProtection(pollen, 0);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(hc(), 92);
    EXPECT_FALSE(At(pollen, 0).Interactable());
    EXPECT_FALSE(At(pollen, 1).Interactable());
    // Repeats the full press, including the wait for the protection, to show that the disabled
    // button starts no second payment: the counter stays at 1 and the balance at 92.
    PressAndWaitOutProtection(pollen, 0);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(hc(), 92);
    // The next opening offers the hurry again.
    eng::Task<> again = root->OpenPollenFlowerStatus(owner, 12, 8, Spend(8, paid), [] {});
    ASSERT_TRUE(OpenedAndShowing(again, pollen));
    EXPECT_TRUE(At(pollen, 0).Interactable());
}

TEST_F(StaticInterfaceLayerNectarTest, ASecondFlowerWaitsForTheFirstOnesPanelToSlideOut) {
    HaveRandomSummons(2);
    Entity& first = Owner("first");
    eng::Task<> open = root->OpenPollenFlowerStatus(first, 12, 8, [] {}, {});
    ASSERT_TRUE(OpenedAndShowing(open, pollen));
    Entity& second = Owner("second");
    // Both flowers share one panel, so the second opening may not overwrite the texts while the
    // first is still visible. Its task stays incomplete and the description keeps 12 until the
    // panel has slid out; only then do the new owner and the 30 appear.
    eng::Task<> next = root->OpenPollenFlowerStatus(second, 30, 9, [] {}, {});
    EXPECT_FALSE(next.isCompleted());
    EXPECT_EQ(pollen.description.get()->text, "Growing 12 pollen");
    ASSERT_TRUE(OpenedAndShowing(next, pollen));
    EXPECT_EQ(pollen.owner(), &second);
    EXPECT_EQ(pollen.description.get()->text, "Growing 30 pollen");
}

// The bee's button backings come from the "Buttons" atlas through the asset loader: each state's own
// when it is named, else the button keeps the one it has.
TEST_F(StaticInterfaceLayerNectarTest, TheAbilityButtonsBackingsLoadThroughTheAssetLoader) {
    // The lookups are locals declared ahead of the loader, which is initialised with them, so they
    // are destroyed after it.
    VerrinGamePlatform::Sprites::AddressableSpriteLookup addressableSprites;
    VerrinGamePlatform::Sprites::AddressableSpriteAtlasLookup addressableAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteAtlasLookup staticAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteLookup staticSprites;
    std::vector<eng::SpriteDefinition> sprites(2);
    sprites[0].name = "Bee_Ready";
    sprites[1].name = "Bee_Recharge";
    // Both sprites cut the same 8 by 8 area, which does no harm because the test tells them apart
    // by name.
    for (eng::SpriteDefinition& sprite : sprites) sprite.rect = {0, 0, 8, 8};
    staticAtlases.Add("Buttons", std::make_shared<eng::SpriteAtlas>(
                                     "Buttons", std::make_shared<eng::Texture>("Buttons", 16, 8), sprites));
    VerrinGamePlatform::Sprites::AssetLoader loader;
    loader.Init(reference, addressableSprites, addressableAtlases, staticAtlases, staticSprites, nullptr,
                nullptr);
    // Initialises the root a second time, now with the asset loader, while the texts, inventory,
    // reference data and audio stay the fixture's own.
    root->Init(nullptr, nullptr, nullptr, &texts, &loader, inventory.get(), &reference, &audio, nullptr,
               nullptr);
    Button& ability = At(bee, 0);
    // The button needs an image to carry the backing; without one the lambda below would read
    // through a null pointer.
    if (ability.background.get() == nullptr)
        ability.background = ability.sceneObject().addComponent<eng::Image>();
    // Reads the sprite at the moment of the call and answers "none" for a button without one, so a
    // failed load shows up as a readable mismatch instead of a crash.
    const auto backing = [&] {
        const auto& sprite = ability.background.get()->sprite;
        return sprite != nullptr ? sprite->definition().name : std::string("none");
    };
    struct Case {
        const char* name;
        bool ready;
        std::string readySprite, rechargeSprite;
        std::string shown;
    };
    // The order of the rows matters. The last one names no sprites, so the button must keep what
    // the row before it left, which is "Bee_Recharge" although the ability is now ready.
    const Case cases[] = {
        {"ready", true, "Bee_Ready", "Bee_Recharge", "Bee_Ready"},
        {"recharging", false, "Bee_Ready", "Bee_Recharge", "Bee_Recharge"},
        {"none named", true, "", "", "Bee_Recharge"},
    };
    for (const Case& c : cases) {
        Entity& owner = Owner(c.name);
        eng::Task<> open = root->OpenBeeStatus(
            owner, bee.sceneObject(), "Bumblebee", true, c.ready, "1h", "",
            static_cast<int>(time.GetCurrentTimestamp()), 600, [] {}, {}, c.readySprite, c.rechargeSprite);
        ASSERT_TRUE(OpenedAndShowing(open, bee)) << c.name;
        EXPECT_EQ(backing(), c.shown) << c.name;
    }
    // The loader is a local of this test while the root belongs to the fixture, so the root is
    // initialised without it again before the loader is destroyed.
    root->Init(nullptr, nullptr, nullptr, &texts, nullptr, inventory.get(), &reference, &audio, nullptr,
               nullptr);
}

}  // namespace nectar_test
}  // namespace
