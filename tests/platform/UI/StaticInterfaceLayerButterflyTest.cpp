// The butterfly panel on the interface root, for code-built butterflies of one species in the game
// database, paid from a real player inventory: its rows and costs, the yield in both styles, the tip of
// the disabled lay-egg button, the refill on a nectar change, the switch to a second butterfly, the
// visiting creature's form and the protected egg purchase.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Time/TimeSpan.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/ToolTip.h"
#include "tests/support/StaticInterfaceLayerFixture.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/NeutralBuffManager.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/SpriteContent.h"

namespace {

using VerrinGamePlatform::Data::SetDetailsItem;
using VerrinGamePlatform::Data::SpeciesItem;
using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::UI::EntityStatusLayerTemplate;
using VerrinGamePlatform::UI::InterfaceButton;
using VerrinGamePlatform::UI::StaticInterfaceLayer;
using Action = std::function<void()>;

// The parse error is dropped. The tests compare sprites by pointer, so the name plays no part in
// telling them apart.
std::shared_ptr<eng::Sprite> MakeSprite(const std::string& name) {
    std::string error;
    return eng::Sprite::fromText(name, test::spriteText(), error);
}

// A harvest buff that doubles the yield and halves the egg price.
class HarvestBuff : public test::NeutralBuffManager {
public:
    // Turns the species' yield of 10 into 20.
    float GetMultiplierSCHarvest() const override { return 2.0f; }
    // Turns the egg price of 4 into 2.
    float GetMultiplierEggLayPrice() const override { return 0.5f; }
};

// Species "S1" of set "SET1": at level 2 it yields 10 every 90 s and needs 15 nectar; an egg costs 4.
class StaticInterfaceLayerButterflyTest : public test::PlayerInventoryFixture {
protected:
    // Fills the tables before the reference data starts and the root is initialised, then builds
    // by hand the labels and images the panel writes to. A new panel field that the code under
    // test reads has to be given its object here as well.
    StaticInterfaceLayerButterflyTest() {
        auto species = std::make_shared<SpeciesItem>();
        species->id = "S1";
        // The region is the key to the set: it has to equal the setID below for the egg price to
        // be found.
        species->region = "SET1";
        species->rarity = "Common";
        // The wait is in minutes: 1.5 × 60 = 90 s.
        species->stageWait2 = 1.5f;
        species->stageYeild2 = 10;
        // The nectar totals the tests expect fit 5 × (level + 1): 15 at level 2 and 30 at level 5.
        species->nectarTargetConstant = 5.0f;
        species->tier3Cooldown = -1;
        auto set = std::make_shared<SetDetailsItem>();
        set->setID = "SET1";
        set->layMulti = 4;
        table<SpeciesItem>().items = {species};
        table<SetDetailsItem>().items = {set};
        reference.ManualStart();
        setMisc({{"layUnlockScore", "15"}});
        // Above the unlock score of 15, so the score does not stand in the way of laying unless a
        // test lowers it.
        save.playerBucket.Inventory.score = 20;
        save.playerBucket.Inventory.fb = 100;
        texts.texts = {{"STORAGE_POLLEN", "Pollen"},
                       {"ABILITY_ERROR_11", "Cannot fuse"},
                       {"ABILITY_ERROR_44", "No egg slot"},
                       {"MAXIMUM_POP_REACHED", "Garden full"},
                       {"UNLOCKS_AT_SCORE", "Unlocks at {0}"}};

        const test::PanelRoot made = test::BuildPanelRoot(engine, "EntityStatusMoth");
        bar = made.bar;
        layer = made.layer;
        panel = made.panel;
        catcher = made.catcher;
        root = made.root;
        root->_entityStatusMoth = *layer;
        const auto label = [this](const char* name) {
            return eng::Ref<eng::RichLabel>(layer->createChild(name).addComponent<eng::RichLabel>());
        };
        const auto image = [this](const char* name) {
            return eng::Ref<eng::Image>(layer->createChild(name).addComponent<eng::Image>());
        };
        panel->currencyLabel = label("Currency");
        panel->timeLabel = label("Time");
        panel->currencyIcon = image("CurrencyIcon");
        panel->titleIcon1 = image("TitleIcon1");
        panel->titleIcon2 = image("TitleIcon2");
        panel->panelBacking = image("Backing");
        panel->currencyDefaultSprite = MakeSprite("Coin");
        panel->currencyRemarkableSprite = MakeSprite("Mystery");
        root->Init(nullptr, nullptr, nullptr, &texts, nullptr, inventory.get(), &reference, &audio, nullptr, nullptr);
        root->miscManager = &misc;
        engine.tickFrames(1, 1.0 / 60.0);
        root->GameSceneLoaded = true;
    }

    // The root was given pointers to fixture members such as the texts and the audio. This body
    // runs before those members are destroyed, so the root goes first, with one frame for its
    // removal to take effect.
    ~StaticInterfaceLayerButterflyTest() override {
        root->sceneObject().destroy();
        engine.tickFrames(1, 1.0 / 60.0);
    }

    void Frame() { engine.tickFrames(1, 1.0 / 60.0); }

    // Tests the condition before the first frame and gives up after 600 frames, ten seconds of
    // game time, so a state never reached fails the test instead of hanging it. The condition is
    // evaluated once more for the result and must therefore have no side effects.
    template <class Check>
    bool FramesUntil(Check check) {
        for (int i = 0; i < 600 && !check(); ++i) Frame();
        return check();
    }

    // Level 2 is the one the species has values for, and fuse level 3 is below the top. The id
    // becomes the GUID by which butterflies differ; the entity belongs to the scene.
    GameEntity& Butterfly(const std::string& id, int nectar) {
        auto& entity = engine.createObject("Butterfly" + id).addComponent<GameEntity>();
        entity.data.GUID = id;
        entity.data.speciesIdentifier = "S1";
        entity.data.currLevel = 2;
        entity.data.fuseLevel = 3;
        entity.data.currNectar = nectar;
        return entity;
    }

    // Opens the panel with the store, fuse, lay-egg and switch actions, and waits until it shows.
    void OpenAndSettle(GameEntity& moth, bool canLayEgg = true, Action layEgg = [] {}) {
        // A finished task alone is not enough, as the layer must also have come to rest. A failed
        // assertion here leaves only this helper, and the calling test runs on.
        eng::Task<> open = root->OpenMothStatus(moth, canLayEgg, true, [] {}, [] {}, std::move(layEgg), {}, {},
                                                [] {});
        ASSERT_TRUE(FramesUntil([&] { return open.isCompleted() && Settled(); }));
    }

    // The panel has to be the current layer, visible, and with no change of layer under way; the
    // tests tap buttons only after that.
    bool Settled() const {
        return root->CurrentState() == "LayerVisible" && !root->ChangingLayer() && root->CurrentLayer() == layer;
    }

    // Slot 0 stores, 1 fuses, 2 lays an egg and 3 shows the details. The index is not checked.
    InterfaceButton& Slot(int i) { return *panel->interfaceButtons[i].get(); }
    // Reads whether a slot is shown, not whether it can be pressed: a disabled button still counts
    // as true.
    std::vector<bool> Row() {
        std::vector<bool> row;
        for (int i = 0; i < 6; ++i) row.push_back(Slot(i).sceneObject().activeSelf());
        return row;
    }
    const std::string& Progress() const { return panel->progressLabel.get()->text; }

    // The tip a tap on the disabled lay-egg button shows; the blocker press clears it again.
    std::string LayEggTip() {
        Slot(2).onPointerDown(eng::PointerEventData{});
        VerrinGamePlatform::UI::ToolTip* tip = root->CurrentToolTip();
        const std::string text = tip != nullptr ? tip->text : "<no tip>";
        EXPECT_TRUE(tip == nullptr || tip->sceneObject().parent() == &Slot(2).sceneObject());
        root->BlockerPressed();
        return text;
    }

    test::FakeLocalisationProvider texts;
    StaticInterfaceLayer* root = nullptr;
    eng::SceneObject* bar = nullptr;
    eng::SceneObject* layer = nullptr;
    EntityStatusLayerTemplate* panel = nullptr;
    eng::SceneObject* catcher = nullptr;
};

TEST_F(StaticInterfaceLayerButterflyTest, ThePanelShowsTheSpeciesYieldWaitCostsAndPollenProgress) {
    OpenAndSettle(Butterfly("a", 4));
    // Below the top level the level layout keeps the switch-form slot hidden.
    EXPECT_EQ(Row(), (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(Progress(), "4/15 Pollen");
    EXPECT_EQ(panel->progressbar.get()->maxValue(), 15.0f);
    EXPECT_EQ(panel->currencyLabel.get()->text, "10");
    EXPECT_EQ(panel->currencyIcon.get()->sprite, panel->currencyDefaultSprite);
    // The expected text comes from the same provider, so this checks the 90 s and the flag passed
    // on, not the wording.
    EXPECT_EQ(panel->timeLabel.get()->text, texts.TimeSpanToLocalisedShortString(eng::TimeSpan::FromSeconds(90), true));
    EXPECT_EQ(Slot(2).PriceValue(), 4);
    EXPECT_TRUE(Slot(2).Interactable());
    EXPECT_FALSE(panel->titleIcon1.get()->sceneObject().activeSelf());
}

TEST_F(StaticInterfaceLayerButterflyTest, ABuffShowsTheBuffedEggPriceAndTheYieldBeforeAndAfterTheBuff) {
    HarvestBuff buff;
    // The buff has to be in place before the panel opens, because opening computes the price and
    // the yield.
    tables.init(reference, &misc, nullptr, &buff);
    OpenAndSettle(Butterfly("a", 0));
    EXPECT_EQ(Slot(2).PriceValue(), 2);
    EXPECT_EQ(panel->currencyLabel.get()->text, "<s>10</s>\n20");
}

TEST_F(StaticInterfaceLayerButterflyTest, TheYieldLabelFollowsTheStyleAndHidesARemarkablesYield) {
    // Three clearly different colours, so that the label's colour shows which one was written, or
    // that none was.
    root->_costDiscountTextColor = {1, 0, 0, 1};
    root->_initialCurrencyColor = {0, 0, 1, 1};
    struct Case {
        bool italic;
        int currency, buffed;
        bool remarkable, showRemarkables;
        std::string text;
        eng::Color color;
        bool remarkableLook;
    };
    const eng::Color untouched{0.5f, 0.5f, 0.5f, 1};
    // The plain style never touches the colour; the italic one sets the initial colour, or the
    // discount colour when the buffed yield differs, and then shows only the first figure. The
    // question marks need both remarkable flags, so the last row shows its plain 10.
    const Case cases[] = {
        {false, 1200, 1200, false, false, "1,200", untouched, false},
        {false, 10, 20, false, false, "<s>10</s>\n20", untouched, false},
        {true, 1200, 1200, false, false, "1,200", {0, 0, 1, 1}, false},
        {true, 1200, 2400, false, false, "<i>1,200</i>", {1, 0, 0, 1}, false},
        {true, 10, 20, true, true, "??", {0, 0, 1, 1}, true},
        {false, 10, 20, true, true, "??", untouched, true},
        {false, 10, 10, true, false, "10", untouched, false},
    };
    // All rows share one panel. The last one follows two remarkable rows, so it also proves that
    // the default icon returns and the title icons are hidden again.
    for (const Case& c : cases) {
        root->_useItalicDiscountStyle = c.italic;
        panel->currencyLabel.get()->color = untouched;
        root->SetUpLabels(*panel, c.currency, c.buffed, 60, 0, 4, 4, c.remarkable, c.showRemarkables);
        EXPECT_EQ(panel->currencyLabel.get()->text, c.text) << c.text;
        EXPECT_EQ(panel->currencyLabel.get()->color, c.color) << c.text;
        EXPECT_EQ(panel->currencyIcon.get()->sprite,
                  c.remarkableLook ? panel->currencyRemarkableSprite : panel->currencyDefaultSprite)
            << c.text;
        EXPECT_EQ(panel->titleIcon1.get()->sceneObject().activeSelf(), c.remarkableLook) << c.text;
        EXPECT_EQ(panel->titleIcon2.get()->sceneObject().activeSelf(), c.remarkableLook) << c.text;
    }
}

TEST_F(StaticInterfaceLayerButterflyTest, TheDisabledLayEggButtonTellsTheLastReasonThatHolds) {
    OpenAndSettle(Butterfly("a", 0), false);
    ASSERT_FALSE(Slot(2).Interactable());
    int emptySlots = 0;
    bool belowMax = true;
    // Both callbacks read the locals by reference, so each row changes the answers without
    // reopening the panel. The reason is worked out at the tap.
    root->GetEmptyEggSlotsCount = [&emptySlots] { return emptySlots; };
    root->PopulationBelowMax = [&belowMax] { return belowMax; };
    struct Case {
        int emptySlots;
        bool belowMax;
        int score;
        std::string tip;
    };
    // A score below 15 outranks a full garden, which outranks a missing egg slot: with all three
    // true, at score 14, the tip names the score. Exactly 15 is enough, and with no reason left
    // the tip is empty.
    const Case cases[] = {
        {1, true, 15, ""},
        {0, true, 20, "No egg slot"},
        {0, false, 20, "Garden full"},
        {1, false, 20, "Garden full"},
        {0, false, 14, "Unlocks at 15"},
        {1, true, 0, "Unlocks at 15"},
    };
    for (const Case& c : cases) {
        emptySlots = c.emptySlots;
        belowMax = c.belowMax;
        save.playerBucket.Inventory.score = c.score;
        EXPECT_EQ(LayEggTip(), c.tip) << c.emptySlots << c.belowMax << c.score;
    }
}

TEST_F(StaticInterfaceLayerButterflyTest, TheDisabledFuseButtonTellsItCannotFuse) {
    OpenAndSettle(Butterfly("a", 0));
    // The panel opened with a fuse action, so the button is disabled by hand to reach the tip.
    Slot(1).SetInteractable(false);
    Slot(1).onPointerDown(eng::PointerEventData{});
    ASSERT_NE(root->CurrentToolTip(), nullptr);
    EXPECT_EQ(root->CurrentToolTip()->text, "Cannot fuse");
    EXPECT_EQ(root->CurrentToolTip()->sceneObject().parent(), &Slot(1).sceneObject());
}

TEST_F(StaticInterfaceLayerButterflyTest, ANectarChangeRefillsTheShownPanelInPlaceAndNothingOnceItClosed) {
    GameEntity& moth = Butterfly("a", 4);
    int stored = 0;
    // Only the store action is given. Slots whose action is empty stay hidden, which the row check
    // further down relies on.
    eng::Task<> open = root->OpenMothStatus(moth, true, true, [&stored] { ++stored; }, {}, {}, {}, {}, {});
    ASSERT_TRUE(FramesUntil([&] { return open.isCompleted() && Settled(); }));
    // Forgets the sounds of opening; a panel that slid again would add new ones.
    audio.played.clear();
    moth.data.currNectar = 9;
    // Writing the nectar changes nothing on screen by itself. The notification refills the panel
    // at once, with no frame in between.
    moth.NotifyNectarUpdated();
    EXPECT_EQ(Progress(), "9/15 Pollen");
    // Half a second, time for a slide or a sound to begin if the refill had started one.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(audio.played.empty());
    EXPECT_TRUE(Settled());
    // The buttons are not refilled: the store action is still the one the opener gave.
    EXPECT_EQ(Row(), (std::vector<bool>{true, false, false, false, false, false}));
    Slot(0).Button()->invoke();
    EXPECT_EQ(stored, 1);

    root->CloseMothStatus();
    ASSERT_TRUE(FramesUntil([&] { return root->CurrentLayer() == bar && !root->ChangingLayer(); }));
    // The butterfly still notifies, but the closed panel no longer listens, so the text stays at
    // 9.
    moth.data.currNectar = 12;
    moth.NotifyNectarUpdated();
    EXPECT_EQ(Progress(), "9/15 Pollen");
}

TEST_F(StaticInterfaceLayerButterflyTest, ASecondButterflySlidesThePanelOutRefillsItOffScreenAndSlidesItIn) {
    OpenAndSettle(Butterfly("a", 3));
    GameEntity& second = Butterfly("b", 11);
    audio.played.clear();
    eng::Task<> open = root->OpenMothStatus(second, true, true, [] {}, [] {}, [] {}, {}, {}, [] {});
    bool wentOut = false;
    // Steps by hand instead of through FramesUntil, because the contents have to be checked on
    // each frame of the slide-out. The same limit of 600 frames applies.
    for (int i = 0; i < 600 && !open.isCompleted(); ++i) {
        // Until the slide-out has ended the first butterfly's contents stay.
        if (!layer->activeSelf()) wentOut = true;
        if (!wentOut) {
            EXPECT_EQ(Progress(), "3/15 Pollen");
        }
        Frame();
    }
    ASSERT_TRUE(open.isCompleted());
    EXPECT_TRUE(wentOut);
    EXPECT_EQ(Progress(), "11/15 Pollen");
    ASSERT_TRUE(FramesUntil([&] { return Settled(); }));
    // Exactly one slide out and one slide in, in that order: the panel is reused and not opened a
    // second time on top.
    EXPECT_EQ(audio.played, (std::vector<std::string>{"GUI/Panel_SlideOut", "GUI/Panel_SlideIn"}));
    EXPECT_TRUE(root->CheckPanelOwner(second));
    EXPECT_EQ(panel->owner(), &second);
}

TEST_F(StaticInterfaceLayerButterflyTest, AVisitingCreatureShowsOnlyItsDetailsOnTheVisitingBacking) {
    panel->backgroundSpriteVisiting = MakeSprite("Visiting");
    int details = 0;
    // At the top level, where the level layout leaves the details slot to the opener.
    GameEntity& visitor = Butterfly("visitor", 2);
    // Level 5 also raises the target, to 5 × 6 = 30, which the progress text below shows.
    visitor.data.currLevel = 5;
    visitor.data.fuseLevel = 5;
    eng::Task<> open = root->OpenVisitingEntityStatus(visitor, [&details] { ++details; });
    ASSERT_TRUE(FramesUntil([&] { return open.isCompleted() && Settled(); }));
    EXPECT_EQ(Row(), (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_EQ(panel->panelBacking.get()->sprite, panel->backgroundSpriteVisiting);
    EXPECT_EQ(Progress(), "2/30 Pollen");
    Slot(3).Button()->invoke();
    EXPECT_EQ(details, 1);
}

TEST_F(StaticInterfaceLayerButterflyTest, AProtectedEggPurchaseRunsOnceAndDisablesTheButton) {
    int laid = 0;
    OpenAndSettle(Butterfly("a", 0), true, [&laid] { ++laid; });
    ASSERT_TRUE(Slot(2).Interactable());
    Slot(2).Button()->invoke();
    // The press only starts a countdown; the egg action runs some frames later.
    ASSERT_TRUE(FramesUntil([&] { return laid == 1; }));
    EXPECT_FALSE(Slot(2).Interactable());
    EXPECT_TRUE(Slot(2).sceneObject().activeSelf());
    // Another half second, in which a second run of the action would show up in the count.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(laid, 1);
}

TEST_F(StaticInterfaceLayerButterflyTest, ATapOnAnotherButterflyDuringTheEggCountdownSwitchesNothingThenOrLater) {
    int laid = 0;
    GameEntity& first = Butterfly("a", 0);
    OpenAndSettle(first, true, [&laid] { ++laid; });
    Slot(2).Button()->invoke();
    // The active catcher marks the countdown as running, so the next request really falls into it.
    ASSERT_TRUE(catcher->activeSelf());
    // The task is kept so that the test can ask later whether the dropped request has ended.
    eng::Task<> other = root->OpenMothStatus(Butterfly("b", 8), true, true, [] {}, {}, {}, {}, {}, {});
    ASSERT_TRUE(FramesUntil([&] { return laid == 1; }));
    EXPECT_TRUE(root->CheckPanelOwner(first));
    EXPECT_EQ(Progress(), "0/15 Pollen");
    // The tap was dropped, not left waiting for a later slide-out.
    EXPECT_TRUE(other.isCompleted());
    root->BlockerPressed();
    ASSERT_TRUE(FramesUntil([&] { return root->CurrentLayer() == bar && !root->ChangingLayer(); }));
    // One second with the bar in front: a request still waiting for the panel to close would open
    // it in this time.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(root->CurrentLayer(), bar);
    EXPECT_EQ(laid, 1);
    // A later tap opens as ever.
    eng::Task<> later = root->OpenMothStatus(Butterfly("c", 5), true, true, [] {}, {}, {}, {}, {}, {});
    ASSERT_TRUE(FramesUntil([&] { return later.isCompleted() && Settled(); }));
    EXPECT_EQ(Progress(), "5/15 Pollen");
}

TEST_F(StaticInterfaceLayerButterflyTest, ThePortraitLayoutPicksItsDecorByRemarkableThenFullLevel) {
    // All six carry the same name, so only their pointers tell which one the layout picked.
    for (auto* sprite : {&panel->decor1Sprite, &panel->decor2Sprite, &panel->decorMax1Sprite, &panel->decorMax2Sprite,
                         &panel->decorRemarkable1Sprite, &panel->decorRemarkable2Sprite})
        *sprite = MakeSprite("Decor");
    panel->decor1 = eng::Ref<eng::Image>(layer->createChild("Decor1").addComponent<eng::Image>());
    panel->decor2 = eng::Ref<eng::Image>(layer->createChild("Decor2").addComponent<eng::Image>());
    panel->levelBacking = eng::Ref<eng::Image>(layer->createChild("Portrait").addComponent<eng::Image>());
    const std::shared_ptr<eng::Sprite> portrait = MakeSprite("Portrait");
    struct Case {
        int level;
        bool remarkable, showRemarkables, showFullLevel, showPortrait;
        std::shared_ptr<eng::Sprite> decor1, decor2;
        std::string progress;
    };
    // The table copies the sprite pointers, so they have to be set before it. Remarkable decor
    // needs both flags and beats the full level; full-level decor needs level 5 and its own flag.
    // Row three lacks the flag and row four the level, so both get the plain pair.
    const Case cases[] = {
        {5, true, true, true, true, panel->decorRemarkable1Sprite, panel->decorRemarkable2Sprite, "3/30"},
        {5, true, false, true, false, panel->decorMax1Sprite, panel->decorMax2Sprite, "3/30"},
        {5, false, true, false, false, panel->decor1Sprite, panel->decor2Sprite, "3/30"},
        {2, false, false, true, true, panel->decor1Sprite, panel->decor2Sprite, "3/15"},
    };
    for (const Case& c : cases) {
        GameEntity& moth = Butterfly("p" + std::to_string(c.level), 3);
        moth.data.currLevel = c.level;
        moth.data.fuseLevel = c.level;
        moth.data.remarkable = c.remarkable;
        // Cleared for each row, so that a portrait left from the row before cannot pass for one
        // written now, and a row without a portrait shows that nothing was written.
        panel->levelBacking.get()->sprite = nullptr;
        root->SetUpPortraitStatusPanel(moth, *panel, true, false, c.showPortrait, portrait, c.showFullLevel,
                                       c.showRemarkables);
        EXPECT_EQ(panel->decor1.get()->sprite, c.decor1) << c.level << c.remarkable;
        EXPECT_EQ(panel->decor2.get()->sprite, c.decor2) << c.level << c.remarkable;
        EXPECT_EQ(panel->levelBacking.get()->sprite, c.showPortrait ? portrait : nullptr) << c.level;
        // The pollen flag is honoured here, unlike in this game's own layout.
        EXPECT_EQ(Progress(), c.progress) << c.level;
    }
}

}  // namespace
