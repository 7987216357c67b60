// The small components menus, HUD layers and world widgets put on their templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Content/FontAsset.h"
#include "engine/Maths/Quaternion.h"
#include "engine/UI/UiRect.h"
#include "platform/UI/AttentionBadge.h"
#include "platform/UI/ButtonDownStateHandler.h"
#include "platform/UI/CenteringGridLayoutGroup.h"
#include "platform/UI/DropdownSlideEffect.h"
#include "platform/UI/GraphicFader.h"
#include "platform/UI/IconTextSpacer.h"
#include "platform/UI/OnEnableRotator.h"
#include "platform/UI/OnOffGraphicTinter.h"
#include "platform/UI/ScaleUIOscillatorComponent.h"
#include "platform/UI/SpineUIAnimation.h"
#include "platform/UI/SpriteProgressBar.h"
#include "platform/UI/TextReplacingLocalisedText.h"
#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::UI::AttentionBadge;
using VerrinGamePlatform::UI::ButtonDownStateHandler;
using VerrinGamePlatform::UI::CenteringGridLayoutGroup;
using VerrinGamePlatform::UI::DropdownSlideEffect;
using VerrinGamePlatform::UI::GraphicFader;
using VerrinGamePlatform::UI::IconTextSpacer;
using VerrinGamePlatform::UI::OnEnableRotator;
using VerrinGamePlatform::UI::OnOffGraphicTinter;
using VerrinGamePlatform::UI::ScaleUIOscillatorComponent;
using VerrinGamePlatform::UI::SpineUIAnimation;
using VerrinGamePlatform::UI::SpriteProgressBar;
using VerrinGamePlatform::UI::TextReplacingLocalisedText;

// A fresh fixture is built for each test: the component under test normally goes on `object`, and
// the images, labels and rects it drives are made as children and assigned to its public
// references. The tests then call the component directly, step the engine by fixed amounts and
// read the resulting scene state. Steps such as 0.25 and 0.125 are exact in binary, so summed
// frame times carry no rounding into the comparisons.
class InterfaceComponentsTest : public test::EngineTest {
protected:
    // The member initialiser uses `engine`, which the base class has already constructed by then.
    eng::SceneObject& object = engine.createObject("component");

    // Each call adds a new child, even under a name used before, so the grid test gets seven
    // separate cells all called "cell".
    template <class T>
    T& part(const char* name) {
        return object.createChild(name).addComponent<T>();
    }
};

// One badge goes through all the cases, so what an earlier number left behind is part of what the
// later ones check.
TEST_F(InterfaceComponentsTest, TheAttentionBadgeHidesBelowOneAndCapsAtNinePlus) {
    auto& badge = object.addComponent<AttentionBadge>();
    badge.backing = part<eng::Image>("backing");
    badge.text = part<eng::RichLabel>("text");
    struct Case {
        int number;
        bool shown;
        const char* text;
    };
    // The order matters: 0 and -2 expect "3" because a hidden badge keeps the text of the last
    // number it showed, here the first case. 9 is the last number written plainly; 10 and 250 both
    // give the 9 with a small raised plus.
    const Case cases[] = {{3, true, "3"}, {0, false, "3"}, {-2, false, "3"}, {9, true, "9"},
                          {10, true, "9<size=80%><voffset=0.1em>+</voffset></size>"}, {250, true, "9<size=80%><voffset=0.1em>+</voffset></size>"}};
    for (const Case& c : cases) {
        badge.SetAttention(c.number);
        EXPECT_EQ(badge.backing->sceneObject().activeSelf(), c.shown) << c.number;
        EXPECT_EQ(badge.text->sceneObject().activeSelf(), c.shown) << c.number;
        EXPECT_EQ(badge.text->text, c.text) << c.number;
    }
    badge.ShowGenericAttention(true);
    EXPECT_EQ(badge.text->text, "!");
}

// A press moves the button by 5 right and 5 down, from (10, 20) to (15, 15), and takes the same 5
// off the first and last padding values: 1 becomes -4 and 4 becomes -1.
TEST_F(InterfaceComponentsTest, APressedButtonReturnsExactlyAndOneDisabledBetweenStaysPushed) {
    auto& handler = object.addComponent<ButtonDownStateHandler>();
    auto& image = part<eng::Image>("button");
    image.raycastPadding = {1, 2, 3, 4};
    image.sceneObject().transform().setLocalPosition({10, 20, 7});
    handler.buttonTransform = image.sceneObject();
    engine.tick(0.016);
    const eng::Transform& at = image.sceneObject().transform();
    handler.onPointerDown({});
    EXPECT_EQ(at.localPosition(), (eng::Vector3{15, 15, 0}));
    EXPECT_EQ(image.raycastPadding, (eng::Vector4{-4, 2, 3, -1})) << "the hit area stays where it was";
    handler.onPointerUp({});
    // Only x and y come back. The press flattened z from 7 to 0, and the release leaves it there.
    EXPECT_EQ(at.localPosition(), (eng::Vector3{10, 20, 0}));
    EXPECT_EQ(image.raycastPadding, (eng::Vector4{1, 2, 3, 4}));
    handler.onPointerDown({});
    // Disabled while held down, the handler ignores the release that follows, so the button stays
    // at its pressed position.
    handler.DisableDownState(true);
    handler.onPointerUp({});
    EXPECT_EQ(at.localPosition(), (eng::Vector3{15, 15, 0}));
}

// The steps share one bar, and each starts from the fill the one before it left, so moving a step
// changes the expected numbers after it.
TEST_F(InterfaceComponentsTest, TheProgressBarGrowsOverASecondAndJumpsOtherwise) {
    auto& bar = object.addComponent<SpriteProgressBar>();
    bar.container = object.createChild("container");
    eng::SceneObject& anchor = bar.container->createChild("anchor");
    bar.anchor = anchor;
    // The fill is read from the anchor's x scale at each call, so checks made without a tick in
    // between see a jump at once.
    const auto fill = [&anchor] { return anchor.transform().localScale().x; };
    bar.SetProgress(0.5f);
    engine.tickSeconds(1.0, 0.25);
    EXPECT_FLOAT_EQ(fill(), 0.5f);
    bar.SetProgress(0.8f);
    // Two frames of 0.25 plus the frame the growth began in make 0.75 of the second: 0.5 + 0.3 *
    // 0.75 = 0.725.
    engine.tickSeconds(0.5, 0.25);
    EXPECT_FLOAT_EQ(fill(), 0.725f) << "linear over a second, counting the frame it began in";
    engine.tickSeconds(0.5, 0.25);
    EXPECT_FLOAT_EQ(fill(), 0.8f);
    bar.SetProgress(0.3f);
    EXPECT_FLOAT_EQ(fill(), 0.3f) << "falls at once";
    // A target of 7 is held to 1. The second call comes before that growth can end, and the full
    // second that follows would leave the bar at 1 if the first growth were still running.
    bar.SetProgress(7.0f);
    bar.SetProgress(0.9f);  // stops the growth towards 1
    engine.tickSeconds(1.0, 0.25);
    EXPECT_FLOAT_EQ(fill(), 0.9f);
    bar.SetProgress(0.9f + SpriteProgressBar::MinGrowth / 2.0f);
    EXPECT_FLOAT_EQ(fill(), 0.9f + SpriteProgressBar::MinGrowth / 2.0f)
        << "a rise too small to see jumps, so a long wait's bar starts no growth each second";
    bar.SetEnabled(false);
    bar.SetProgress(0.95f);
    EXPECT_FLOAT_EQ(fill(), 0.95f) << "a hidden bar jumps: nothing steps it while nobody sees it";
    // Enabled again before the object goes inactive, so the next jump can only be due to the
    // inactive object.
    bar.SetEnabled(true);
    object.setActive(false);
    bar.SetProgress(1.0f);
    EXPECT_FLOAT_EQ(fill(), 1.0f) << "an inactive bar always jumps";
    bar.SetPersistant(true);
    // The flag is separate from the scene state: it reads true here although the object is still
    // inactive.
    EXPECT_TRUE(bar.Enabled());
}

// Seven cells in three columns make lines of 3, 3 and 1. The block is 3 * 100 + 2 * 10 = 320 by 3
// * 50 + 2 * 10 = 170, so centred in 400 by 300 it starts at (40, 65).
TEST_F(InterfaceComponentsTest, ACentringGridCentresItsIncompleteLastLine) {
    object.addComponent<eng::UiRect>().setSizeDelta({400, 300});
    auto& grid = object.addComponent<CenteringGridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 10};
    grid.childAlignment = eng::GridLayout::Alignment::MiddleCenter;
    grid.constraint = eng::GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    std::vector<eng::UiRect*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&part<eng::UiRect>("cell"));
    grid.rebuild();
    // Upper-left corners from the grid's upper-left: the block of three is 320 wide and 170 high.
    const auto corner = [](const eng::UiRect* cell) {
        // Anchored positions are cell centres with y pointing up; taking off half a cell and
        // flipping y gives the corner. A first cell centred at (90, -90) reads as (40, 65).
        return eng::Vector2{cell->anchoredPosition().x - 50, -cell->anchoredPosition().y - 25};
    };
    EXPECT_EQ(corner(cells[0]), (eng::Vector2{40, 65}));
    // Third column, second line: 40 + 2 * 110 = 260 and 65 + 60 = 125.
    EXPECT_EQ(corner(cells[5]), (eng::Vector2{260, 125}));
    // Left-aligned, the lone cell would start at x 40. Centred, it starts at (400 - 100) / 2 =
    // 150, on the third line at 65 + 2 * 60 = 185.
    EXPECT_EQ(corner(cells[6]), (eng::Vector2{150, 185})) << "under the middle column";
}

// The icon's 10 and the spacing of 4 take 14 from the container's 100, leaving the text 86 wide
// and shifted right by half of 14, which is 7.
TEST_F(InterfaceComponentsTest, ASpacerWithoutItsIconGivesTheTextTheWholeWidth) {
    auto& container = object.addComponent<eng::UiRect>();
    container.setSizeDelta({100, 30});
    auto& spacer = object.addComponent<IconTextSpacer>();
    spacer.rectTransform = container;
    spacer.spacing = 4;
    eng::SceneObject& textObject = object.createChild("text");
    auto& textRect = textObject.addComponent<eng::UiRect>();
    auto& label = textObject.addComponent<eng::RichLabel>();
    eng::FontMetrics metrics;
    // The font size set below equals this point size, so advances are not scaled and "abcd"
    // measures 4 * 5 = 20.
    metrics.pointSize = 10;
    metrics.advance = 5;
    metrics.lineHeight = 12;
    label.setFont(std::make_shared<eng::FontAsset>("Body", metrics));
    label.fontSize = 10;
    label.text = "abcd";
    spacer.text = label;
    eng::SceneObject& iconObject = object.createChild("icon");
    auto& iconRect = iconObject.addComponent<eng::UiRect>();
    iconRect.setSizeDelta({10, 10});
    spacer.iconImage = iconObject.addComponent<eng::Image>();
    spacer.UpdateSpacing();
    EXPECT_EQ(textRect.sizeDelta(), (eng::Vector2{86, 30}));
    EXPECT_FLOAT_EQ(textRect.anchoredPosition().x, 7);
    // The text uses 20 of its 86, and the icon moves in by half of the unused 66 so that it sits
    // beside the letters: -14 + 33 = 19.
    EXPECT_FLOAT_EQ(iconRect.anchoredPosition().x, -14 + (86 - 20) / 2.0f);
    // The icon is still assigned; being inactive is enough for its width and the spacing to be
    // given back.
    iconObject.setActive(false);
    spacer.UpdateSpacing();
    EXPECT_EQ(textRect.sizeDelta(), (eng::Vector2{100, 30}));
    EXPECT_EQ(textRect.anchoredPosition().x, 0);
}

// The second start must neither add time nor stack scale: half a second in, the object is at 1.1,
// halfway between 1 and a peak of 1.2.
TEST_F(InterfaceComponentsTest, AnOscillatorStartedTwiceRunsOnePulseAndSnapsBackWhenEnded) {
    auto& pulse = object.addComponent<ScaleUIOscillatorComponent>();
    pulse.StartScaleOscillation();
    pulse.StartScaleOscillation();
    engine.tickSeconds(0.5, 0.25);  // halfway up: quadratic in-out at 1/2 is 1/2
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.1f);
    // Moves the pulse on to a scale other than 1, so the reset below is a real change, made
    // without another frame.
    engine.tickSeconds(0.25, 0.25);
    pulse.EndScaleOscillation();
    EXPECT_EQ(object.transform().localScale(), (eng::Vector3{1, 1, 1}));
    EXPECT_FALSE(pulse.running);
    pulse.SetCustomOscillationParameters(2, 1.5f, 2);
    // The first call set the start scale to 2 through its third argument. Here -1.05 is close
    // enough to -1 to count as "keep", so 2 stays.
    pulse.SetCustomOscillationParameters(2, 1.5f, -1.05f);
    EXPECT_EQ(object.transform().localScale(), (eng::Vector3{2, 2, 2})) << "−1 keeps the start scale";
}

// The fade runs up to the alpha the graphic had at the start, 0.8 here, and not to full opacity.
TEST_F(InterfaceComponentsTest, AFaderThatFadesOnceStartsOverUntilAFadeHasCompleted) {
    auto& image = part<eng::Image>("graphic");
    image.color.a = 0.8f;
    auto& fader = object.addComponent<GraphicFader>();
    fader.graphic = image;
    fader.onlyFadeOnce = true;
    engine.tick(0.25);  // the first frame: hidden, the fade begins
    EXPECT_EQ(image.color.a, 0.0f);
    engine.tickSeconds(0.5, 0.25);
    // Half a second is not enough to finish, so `hasFaded` stays false and enabling the object
    // again begins the fade from the start.
    object.setActive(false);  // before the fade ends
    object.setActive(true);
    EXPECT_FALSE(fader.hasFaded);
    engine.tickSeconds(1.5, 0.25);
    EXPECT_TRUE(fader.hasFaded);
    EXPECT_FLOAT_EQ(image.color.a, 0.8f);
    object.setActive(false);
    object.setActive(true);
    // Checked without a tick: a fade that had begun again would have hidden the graphic first.
    EXPECT_FLOAT_EQ(image.color.a, 0.8f) << "faded once: left as it is";
}

// The replacement happens as the text is set, so the token and its new value have to be assigned
// before `SetLabelText`.
TEST_F(InterfaceComponentsTest, AReplacingLocalisedTextReplacesEveryOccurrence) {
    auto& label = object.addComponent<eng::RichLabel>();
    auto& text = object.addComponent<TextReplacingLocalisedText>();
    text._meshText = label;
    text.textToReplace = "{n}";
    text.newText = "7";
    text.SetLabelText("{n} of {n}!");
    EXPECT_EQ(label.text, "7 of 7!");
}

// Open, the list sits one height below its resting place: 10 - 40 = -30, with x untouched.
TEST_F(InterfaceComponentsTest, TheSortListSlidesDownByItsHeightAndHidesWhenBackUp) {
    auto& slide = object.addComponent<DropdownSlideEffect>();
    auto& list = part<eng::UiRect>("list");
    list.setAnchoredPosition({5, 10});
    list.setSizeDelta({100, 40});
    slide.sortByList = list;
    // A first frame runs while the list is still active and at its resting position, before the
    // test hides it.
    engine.tick(0.125);
    list.sceneObject().setActive(false);
    slide.HandleToggle(true);
    EXPECT_TRUE(list.sceneObject().activeSelf());
    engine.tickSeconds(0.625, 0.125);
    EXPECT_EQ(list.anchoredPosition(), (eng::Vector2{5, -30}));
    slide.HandleToggle(false);
    // Partway up the list must still be active; it is switched off only when it has arrived, so
    // the player sees the whole movement.
    engine.tickSeconds(0.25, 0.125);
    EXPECT_TRUE(list.sceneObject().activeSelf()) << "until the slide ends";
    engine.tickSeconds(0.375, 0.125);
    EXPECT_EQ(list.anchoredPosition(), (eng::Vector2{5, 10}));
    EXPECT_FALSE(list.sceneObject().activeSelf());
}

TEST_F(InterfaceComponentsTest, TheRotatorTurnsFromItsStartToItsEndEachTimeItIsEnabled) {
    // Made inactive before the component is added, so the first enabling is the one inside the
    // loop, after the angles and duration are set.
    object.setActive(false);
    auto& rotator = object.addComponent<OnEnableRotator>();
    rotator.startRotation = 30;
    rotator.endRotation = 90;
    rotator.duration = 0.5f;
    // The second pass begins with the object left at 90 degrees, so it shows that enabling puts it
    // back to 30 at once, before any frame runs.
    for (int pass = 0; pass < 2; ++pass) {
        object.setActive(true);
        EXPECT_NEAR(eng::Quaternion::angle(object.transform().localRotation(), eng::Quaternion::euler(0, 0, 30)), 0, 1e-2);
        // 0.75 seconds outlasts the 0.5 second turn, so the end angle also has to hold once it is
        // reached.
        engine.tickSeconds(0.75, 0.125);
        EXPECT_NEAR(eng::Quaternion::angle(object.transform().localRotation(), eng::Quaternion::euler(0, 0, 90)), 0, 1e-2);
        object.setActive(false);
    }
    auto& tinter = part<OnOffGraphicTinter>("tinter");
    tinter.graphic = object.addComponent<eng::Image>();
    tinter.onColour = {0, 1, 0, 1};
    tinter.Set(true);
    EXPECT_EQ(tinter.graphic->color, (eng::Color{0, 1, 0, 1}));
    tinter.Set(false);
    // No off colour is assigned in this test, so switching off gives the default colour.
    EXPECT_EQ(tinter.graphic->color, eng::Color{});
}

// `PlayLoopAnimation` takes the name from `animationName` and loops it on track 0, while
// `PlaySingleAnimation` is given a name and a track and plays once.
TEST_F(InterfaceComponentsTest, ASkeletonHiddenAtStartShowsWithItsFirstAnimation) {
    auto& skeleton = part<eng::Skeleton>("skeleton");
    auto data = std::make_shared<eng::SkeletonData>();
    data->animations = {{"idle", 1.0f}, {"wave", 0.5f}};
    skeleton.setData(data);
    auto& animation = object.addComponent<SpineUIAnimation>();
    animation.skeletonGraphic = skeleton;
    animation.disableOnStart = true;
    animation.animationName = "idle";
    // The skeleton is hidden on the first frame, so this tick has to come before the play calls
    // that show it again.
    engine.tick(0.016);
    EXPECT_FALSE(skeleton.sceneObject().activeSelf());
    animation.PlayLoopAnimation();
    animation.PlaySingleAnimation("wave", 1);
    EXPECT_TRUE(skeleton.sceneObject().activeSelf());
    const eng::TrackEntry* idle = skeleton.state().getCurrent(0);
    const eng::TrackEntry* wave = skeleton.state().getCurrent(1);
    ASSERT_TRUE(idle != nullptr && wave != nullptr);
    EXPECT_EQ(idle->name(), "idle");
    EXPECT_TRUE(idle->loop);
    EXPECT_EQ(wave->name(), "wave");
    EXPECT_FALSE(wave->loop);
    animation.PlaySingleAnimation("missing", 0);
    // Compares the entry itself and not its name, so restarting "idle" would fail here as well.
    EXPECT_EQ(skeleton.state().getCurrent(0), idle) << "a name the skeleton lacks plays nothing";
}

}  // namespace
