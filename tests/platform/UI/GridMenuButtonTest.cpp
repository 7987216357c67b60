// The grid menus' elements: the slot's attention count (not capped), its level pips by level, fuse level
// and the full-level and remarkable forms, its style and reticle sprites, its set-up, press and on-mission
// look, the expansion slot's resource costs; the pollen-shift button's drag test and lock; the
// display-picture option.
#include "platform/UI/GridMenuButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/UI/Button.h"
#include "platform/Managers/StorageDataContainer.h"
#include "platform/UI/DisplayImageOptionTemplate.h"
#include "platform/UI/LevelIndicatorTemplate.h"
#include "platform/UI/PollenShiftButton.h"
#include "platform/UI/ResourceContainerTemplate.h"
#include "tests/support/AssetLoaderFixture.h"

namespace {

namespace grid_elements {

using VerrinGamePlatform::UI::GridMenuButton;
using VerrinGamePlatform::UI::GridMenuButtonConfig;
using VerrinGamePlatform::UI::LevelIndicatorTemplate;

// Every test here gets its sprites through the two atlases below, whose sprite names are the ones
// the expectations compare. A new level form or slot background needs its name added to the list
// before a test can expect it.
class GridMenuButtonTest : public test::AssetLoaderFixture {
protected:
    GridMenuButtonTest() {
        staticAtlases.Add("LevelIndicator",
                          makeAtlas("LevelIndicator",
                                    {"indicator_Full_1", "indicator_Full_2", "indicator_Full_3", "indicator_Full_4",
                                     "indicator_Full_5", "indicator_Empty_1", "indicator_Empty_2", "indicator_Empty_3",
                                     "indicator_Empty_4", "indicator_Empty_5", "indicator_Locked_1",
                                     "indicator_Locked_2", "indicator_Locked_3", "indicator_Locked_4",
                                     "indicator_Locked_5", "indicator_Full", "indicator_Remarkable"}));
        staticAtlases.Add("Buttons", makeAtlas("Buttons", {"Slot_1x1", "Slot_1x1_Activated"}));
        start();
    }

    // A slot with every part; the level pips come from a factory that makes them under a root.
    GridMenuButton& MakeSlot(std::shared_ptr<const GridMenuButtonConfig> config = nullptr, bool ignoreConfig = false) {
        eng::SceneObject& object = engine.createObject("Slot");
        auto image = [&object](const char* name) -> eng::Image& {
            return object.createChild(name).addComponent<eng::Image>();
        };
        // The component is added first and its parts are filled in afterwards, so all of them must
        // be in place before Init and the first frame below.
        auto& slot = object.addComponent<GridMenuButton>();
        slot.config = std::move(config);
        slot.ignoreConfig = ignoreConfig;
        slot.background = image("Background");
        // The background starts away from the origin so that the press test can tell a return to
        // its own place, (3, 4), from a reset to zero.
        slot.background->sceneObject().transform().setLocalPosition({3.0f, 4.0f, 0.0f});
        slot.icon = image("Icon");
        slot.selection = image("Selection");
        slot.reticle = image("Reticle");
        slot.attentionBacking = image("AttentionBacking");
        eng::SceneObject& attention = object.createChild("Attention");
        slot.attentionContainer = attention;
        slot.attnLabel = attention.createChild("Count").addComponent<eng::RichLabel>();
        slot.levelContainer = object.createChild("Level");
        slot.onMissionContainer = object.createChild("OnMission");
        // Only the loader is passed. The other arguments are null, so a test built on this helper
        // has to stay on paths that do without them.
        slot.Init(nullptr, &loader, nullptr, nullptr);
        // One frame runs before the slot is handed out. The style test reads the slot's sprites
        // straight after this, with no further call.
        engine.tick(1.0 / 60.0);
        return slot;
    }

    // Pips made by hand under a root, one image per level.
    LevelIndicatorTemplate& MakePips() {
        // The indicator hangs under a root of its own because set-up moves that root and not the
        // indicator. The tests check this by looking at the parent's parent.
        eng::SceneObject& pipRoot = engine.createObject("PipRoot");
        eng::SceneObject& object = pipRoot.createChild("Indicator");
        auto& indicator = object.addComponent<LevelIndicatorTemplate>();
        // The images are stored in level order, so index 4 is the pip of level 5, which is also
        // the one that carries the full-level and remarkable sprites.
        for (int i = 1; i <= 5; ++i)
            indicator.LevelIndicatorSlots.emplace_back(object.createChild("Pip" + std::to_string(i)).addComponent<eng::Image>());
        return indicator;
    }

    // Each pip's sprite name, or "-" for a pip that is off.
    static std::vector<std::string> Pips(const LevelIndicatorTemplate& indicator) {
        std::vector<std::string> names;
        // A pip that is off reads "-" whatever sprite it last held, so a leftover sprite on a
        // hidden pip can't decide a case. The check looks at the image's own switch, so pips still
        // read as on when their container is inactive.
        for (const auto& pip : indicator.LevelIndicatorSlots)
            names.push_back(pip->enabled() ? nameOf(pip->sprite) : "-");
        return names;
    }
};

TEST_F(GridMenuButtonTest, TheAttentionCountIsShownUncappedAndHiddenWithItsSwitch) {
    GridMenuButton& slot = MakeSlot();
    // Two digits, so a count capped at 9 would fail here.
    slot.SetAttentionQuantity(12, true);
    EXPECT_TRUE(slot.attentionContainer->activeSelf());
    EXPECT_EQ(slot.attnLabel->text, "12");
    // With the switch off the number isn't written: the label still reads 12 and not -1.
    slot.SetAttentionQuantity(-1, false);
    EXPECT_FALSE(slot.attentionContainer->activeSelf());
    EXPECT_EQ(slot.attnLabel->text, "12") << "a hidden count keeps its text";
}

TEST_F(GridMenuButtonTest, ThePipsShowFullEmptyAndLockedLevelsOrTheLastPipAlone) {
    // Level pips are full up to the level, then empty up to one more than the fuse level, then
    // locked. Level 2 with fuse level 3 gives full 1 and 2, empty 3 and 4, and locked 5; level 1
    // with fuse level 0 leaves no empty pip, so 2 to 5 are locked. The two single-pip forms ignore
    // this and use only the fifth image.
    struct Case {
        const char* what;
        int level, fuseLevel;
        bool remarkable, showFullLevel, showRemarkable;
        std::vector<std::string> pips;
    };
    const Case cases[] = {
        {"level 2, fuse level 3", 2, 3, false, false, false,
         {"indicator_Full_1", "indicator_Full_2", "indicator_Empty_3", "indicator_Empty_4", "indicator_Locked_5"}},
        {"level 5 shown full", 5, 4, false, true, false, {"-", "-", "-", "-", "indicator_Full"}},
        {"level 5 not shown full", 5, 4, false, false, false,
         {"indicator_Full_1", "indicator_Full_2", "indicator_Full_3", "indicator_Full_4", "indicator_Full_5"}},
        {"remarkable at level 1", 1, 0, true, true, true, {"-", "-", "-", "-", "indicator_Remarkable"}},
        {"remarkable not shown", 1, 0, true, false, false,
         {"indicator_Full_1", "indicator_Locked_2", "indicator_Locked_3", "indicator_Locked_4", "indicator_Locked_5"}},
    };
    LevelIndicatorTemplate& indicator = MakePips();
    eng::SceneObject& holder = engine.createObject("Holder");
    indicator.ManualSetUp(holder, {-30.0f, -30.0f, 0.0f}, &loader);
    // One indicator goes through all the cases in turn, so each call must also undo the one
    // before. The second case switches four pips off and the third needs them on again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        indicator.LoadLevelSprites(c.level, c.fuseLevel, c.remarkable, c.showFullLevel, c.showRemarkable);
        EXPECT_EQ(Pips(indicator), c.pips);
    }
    // It is the root that now sits under the holder; the indicator is still the root's child.
    EXPECT_EQ(indicator.sceneObject().parent()->parent(), &holder);
    // The scale of 0.7 is read from the indicator itself, not from the root that was moved.
    EXPECT_EQ(indicator.sceneObject().transform().localScale(), (eng::Vector3{0.7f, 0.7f, 0.7f}));
}

TEST_F(GridMenuButtonTest, ADisabledLevelHidesTheContainerAndLeavesThePipsUntilTheNextEnabledCall) {
    GridMenuButton& slot = MakeSlot();
    LevelIndicatorTemplate& indicator = MakePips();
    slot.levelIndicator = indicator;
    // The third argument is the switch for the whole level display. The indicator has had no
    // ManualSetUp here, so this first enabled call has to do that before it can draw the pips.
    slot.SetLevelIndicatorValue(2, 3, true, false, false, false);
    EXPECT_TRUE(indicator.setUpComplete()) << "an indicator not set up is set up under the container";
    EXPECT_EQ(indicator.sceneObject().parent()->parent(), slot.levelContainer.get());
    // The values change to level 5 in its full form while the switch is off, so a draw that went
    // ahead regardless would be seen in the next check.
    slot.SetLevelIndicatorValue(5, 4, false, false, true, false);
    EXPECT_FALSE(slot.levelContainer->activeSelf());
    // Had the full form been drawn, this pip would be off and read "-".
    EXPECT_EQ(Pips(indicator)[0], "indicator_Full_1") << "untouched while disabled";
    // The same values again with the switch on: now they reach the pips, and the container comes
    // back.
    slot.SetLevelIndicatorValue(5, 4, true, false, true, false);
    EXPECT_TRUE(slot.levelContainer->activeSelf());
    EXPECT_EQ(Pips(indicator)[4], "indicator_Full");
}

// The highlighted background has two sources, and the last call wins. SetReticle puts in the atlas
// sprite Slot_1x1_Activated, while UpdateButtonFromConfig, called with the reticle on, puts in the
// style's highlighted sprite. A change to either path must keep them apart.
TEST_F(GridMenuButtonTest, TheStyleTakesTheHighlightedBackgroundWhenReticledWhileTheReticleTakesTheAtlas) {
    auto style = std::make_shared<GridMenuButtonConfig>();
    style->backgroundSprite = makeSprite("Back");
    style->highlightedSprite = makeSprite("Lit");
    style->selectionSprite = makeSprite("Frame");
    // MakeSlot leaves the attention object active, so finding it inactive below shows that the
    // style's switch was applied.
    style->attentionEnabled = false;
    style->attnFontMin = 11.0f;
    GridMenuButton& slot = MakeSlot(style);
    EXPECT_EQ(nameOf(slot.background->sprite), "Back");
    EXPECT_EQ(nameOf(slot.selection->sprite), "Frame");
    EXPECT_FALSE(slot.attentionContainer->activeSelf());
    EXPECT_FLOAT_EQ(slot.attnLabel->fontSizeMin, 11.0f);

    slot.SetReticle(true);
    EXPECT_EQ(nameOf(slot.background->sprite), "Slot_1x1_Activated");
    EXPECT_TRUE(slot.reticle->sceneObject().activeSelf());
    // The reticle is still on, so applying the style again picks "Lit" and not "Back".
    slot.UpdateButtonFromConfig();
    EXPECT_EQ(nameOf(slot.background->sprite), "Lit");
    // Switching the reticle off also goes to the atlas: the background becomes Slot_1x1, not the
    // style's "Back".
    slot.SetReticle(false);
    EXPECT_EQ(nameOf(slot.background->sprite), "Slot_1x1");
    EXPECT_FALSE(slot.reticle->sceneObject().activeSelf());

    // The same style is given to this slot, so the sprite that stays null comes from ignoreConfig
    // alone.
    GridMenuButton& plain = MakeSlot(style, true);
    EXPECT_EQ(plain.background->sprite, nullptr) << "a slot that keeps its own look ignores the style at creation";
}

TEST_F(GridMenuButtonTest, ASlotSetUpTwiceKeepsItsFirstParentAndTakesTheNewStyle) {
    GridMenuButton& slot = MakeSlot();
    // The slot is switched off here and scaled to 2 below so that Setup has something to undo; the
    // checks would otherwise hold without it.
    slot.sceneObject().setActive(false);
    eng::SceneObject& first = engine.createObject("First");
    eng::SceneObject& second = engine.createObject("Second");
    slot.sceneObject().transform().setLocalScale({2.0f, 2.0f, 2.0f});
    // A null style is accepted here, and the slot is still switched on, moved under its parent and
    // scaled back to 1.
    slot.Setup(first, nullptr);
    EXPECT_TRUE(slot.sceneObject().activeSelf());
    EXPECT_EQ(slot.sceneObject().parent(), &first);
    EXPECT_EQ(slot.sceneObject().transform().localScale(), (eng::Vector3{1.0f, 1.0f, 1.0f}));
    auto style = std::make_shared<GridMenuButtonConfig>();
    style->backgroundSprite = makeSprite("Restyled");
    // The second call names another parent and brings a style. Only the style takes effect, so a
    // caller can restyle a slot this way but can't move it.
    slot.Setup(second, style);
    EXPECT_EQ(slot.sceneObject().parent(), &first);
    EXPECT_EQ(nameOf(slot.background->sprite), "Restyled");
}

TEST_F(GridMenuButtonTest, APressMovesTheBackgroundAndItsReleaseRunsTheActionAndOnMissionDimsTheIcon) {
    GridMenuButton& slot = MakeSlot();
    int pressed = 0;
    slot.SetOnButtonPressed([&pressed] { ++pressed; });
    slot.onPointerDown({});
    // The press shifts the background by 5 to the right and 5 down: 3 + 5 = 8 and 4 - 5 = -1.
    EXPECT_EQ(slot.background->sceneObject().transform().localPosition(), (eng::Vector3{8.0f, -1.0f, 0.0f}));
    slot.onPointerUp({});
    EXPECT_EQ(slot.background->sceneObject().transform().localPosition(), (eng::Vector3{3.0f, 4.0f, 0.0f}));
    // The count is read only after the release, and one press with its release gives exactly one
    // call.
    EXPECT_EQ(pressed, 1);

    slot.ActivateOnMissionDetails(true);
    EXPECT_TRUE(slot.onMissionContainer->activeSelf());
    EXPECT_FLOAT_EQ(slot.icon->color.a, 0.5f);
    // Both effects are reversible: the same method hides the container again and brings the icon's
    // alpha from 0.5 back to 1.
    slot.ActivateOnMissionDetails(false);
    EXPECT_FALSE(slot.onMissionContainer->activeSelf());
    EXPECT_FLOAT_EQ(slot.icon->color.a, 1.0f);
    slot.SetIcon(makeSprite("Moth"), eng::Vector3{0.5f, 0.5f, 1.0f});
    EXPECT_EQ(slot.icon->sceneObject().transform().localScale(), (eng::Vector3{0.5f, 0.5f, 1.0f}));
    // Leaving the scale out resets it to 1; the 0.5 of the call above isn't kept.
    slot.SetIcon(makeSprite("Moth"));
    EXPECT_EQ(slot.icon->sceneObject().transform().localScale(), (eng::Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(GridMenuButtonTest, EachResourceReadsHeldOverPriceInTheColourOfWhetherItIsMet) {
    eng::SceneObject& object = engine.createObject("Costs");
    auto& costs = object.addComponent<VerrinGamePlatform::UI::ResourceContainerTemplate>();
    costs.TwigLabel = object.createChild("Twig").addComponent<eng::RichLabel>();
    costs.LeafLabel = object.createChild("Leaf").addComponent<eng::RichLabel>();
    costs.SapLabel = object.createChild("Sap").addComponent<eng::RichLabel>();
    VerrinGamePlatform::Managers::StorageDataContainer held;
    // One amount below the price of 5, one equal to it and one above. Equal counts as met, and the
    // surplus isn't cut off: 9 held reads 9/5. The amounts differ, so a swap between the three
    // labels would show as well.
    held.ExpRsrcA = 3;
    held.ExpRsrcB = 5;
    held.ExpRsrcC = 9;
    const eng::Color met{0.0f, 1.0f, 0.0f, 1.0f};
    const eng::Color notMet{1.0f, 0.0f, 0.0f, 1.0f};
    // The method is called on the class, so no slot has to be built to fill in a cost container.
    GridMenuButton::ShowResourceCosts(costs, held, 5, met, notMet);
    EXPECT_EQ(costs.TwigLabel->text, "3/5");
    EXPECT_EQ(costs.TwigLabel->color, notMet);
    EXPECT_EQ(costs.LeafLabel->text, "5/5");
    EXPECT_EQ(costs.LeafLabel->color, met);
    EXPECT_EQ(costs.SapLabel->text, "9/5");
    EXPECT_EQ(costs.SapLabel->color, met);
}

// These tests need no atlases, so the plain engine fixture is enough. Parts are attached by hand
// and the background is left at the origin, which the locked press relies on.
class PollenShiftButtonTest : public test::EngineTest {
protected:
    VerrinGamePlatform::UI::PollenShiftButton& MakeShift() {
        eng::SceneObject& object = engine.createObject("Shift");
        auto& shift = object.addComponent<VerrinGamePlatform::UI::PollenShiftButton>();
        shift.background = object.createChild("Background").addComponent<eng::Image>();
        shift.shadow = object.createChild("Shadow").addComponent<eng::Image>();
        shift.warningLabel = object.createChild("Warning").addComponent<eng::RichLabel>();
        shift.titleLabel = object.createChild("Title").addComponent<eng::RichLabel>();
        engine.tick(1.0 / 60.0);
        return shift;
    }
    // Only the position is filled in; the rest of the event keeps its defaults.
    static eng::PointerEventData At(float x, float y) {
        eng::PointerEventData data;
        data.position = {x, y};
        return data;
    }
};

TEST_F(PollenShiftButtonTest, AReleaseFiresOnlyNearWherethePressWentDown) {
    struct Case {
        float dx, dy;
        bool fires;
    };
    // Sideways up to the threshold itself; up or down strictly below it.
    const Case cases[] = {{5.0f, 0.0f, true}, {-5.0f, 4.9f, true}, {0.0f, 5.0f, false}, {0.0f, -5.0f, false},
                          {5.1f, 0.0f, false}, {0.0f, 0.0f, true}};
    auto& shift = MakeShift();
    int fired = 0;
    shift.SetOnButtonPressed([&fired] { ++fired; });
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy);
        // The counter runs on through all the cases, so each one compares with the value it
        // started from.
        const int before = fired;
        // The base point isn't the origin, so the distance has to be measured from the press.
        // Whole numbers keep the edge cases exact: 105 - 100 is 5 with no rounding, which matters
        // where the limit itself is tested.
        shift.onPointerDown(At(100.0f, 200.0f));
        shift.onPointerUp(At(100.0f + c.dx, 200.0f + c.dy));
        EXPECT_EQ(fired - before, c.fires ? 1 : 0);
    }
}

TEST_F(PollenShiftButtonTest, ALockedShiftTakesNoPressWhileOneMerelyShownDisabledStillFires) {
    auto& shift = MakeShift();
    int fired = 0;
    shift.SetOnButtonPressed([&fired] { ++fired; });
    // This call only fades the background to 0.5 and hides the shadow; the press and release that
    // follow still run the action.
    shift.SetInteractable(false);
    EXPECT_FLOAT_EQ(shift.background->color.a, 0.5f);
    EXPECT_FALSE(shift.shadow->sceneObject().activeSelf());
    shift.onPointerDown(At(0, 0));
    shift.onPointerUp(At(0, 0));
    EXPECT_EQ(fired, 1) << "the look alone changed";

    // The lock is the stronger state: it turns interactable() off and shows the warning label, and
    // the press below is refused.
    shift.SetLocked(true);
    EXPECT_FALSE(shift.interactable());
    EXPECT_FLOAT_EQ(shift.warningLabel->color.a, 0.75f);
    EXPECT_TRUE(shift.warningLabel->sceneObject().activeSelf());
    shift.onPointerDown(At(0, 0));
    // The refused press doesn't move the background either, so it stays at the origin.
    EXPECT_EQ(shift.background->sceneObject().transform().localPosition(), (eng::Vector3{0.0f, 0.0f, 0.0f}));
    shift.onPointerUp(At(0, 0));
    EXPECT_EQ(fired, 1);
    // Unlocking also brings back the shadow that SetInteractable(false) hid, though
    // SetInteractable(true) is never called in between.
    shift.SetLocked(false);
    EXPECT_FALSE(shift.warningLabel->sceneObject().activeSelf());
    EXPECT_TRUE(shift.shadow->sceneObject().activeSelf());
    shift.onPointerDown(At(0, 0));
    shift.onPointerUp(At(0, 0));
    EXPECT_EQ(fired, 2);
}

TEST_F(PollenShiftButtonTest, TheDisplayPictureOptionMarksItselfAndReportsItsId) {
    eng::SceneObject& optionObject = engine.createObject("Option");
    auto& option = optionObject.addComponent<VerrinGamePlatform::UI::DisplayImageOptionTemplate>();
    option.frameImage = optionObject.createChild("Frame").addComponent<eng::Image>();
    // The frame starts hidden so that the press has to show it.
    option.frameImage->sceneObject().setActive(false);
    option.avatarID = "avatar_7";
    std::string chosen;
    // The option passes its own avatarID to the callback, so one handler can serve several options
    // and still tell them apart.
    option.onButtonPressed = [&chosen](const std::string& id) { chosen = id; };
    option.OnProfileButtonPress();
    EXPECT_TRUE(option.frameImage->sceneObject().activeSelf());
    EXPECT_EQ(chosen, "avatar_7");
}

}  // namespace grid_elements

}  // namespace
