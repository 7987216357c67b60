/*
 * Exercises the menu version of the reward icon, first with hand-made parts and then with real
 * game managers behind it. SetUp chooses between the plain and the alternate parts by text length,
 * and Icon(), Label() and Backing() return the ones in use, so they are asked after SetUp. Shows,
 * throws and turning rays then run on engine ticks, and their results are read from alphas,
 * transforms, active flags and callback counts. The second group of tests covers how a reward's
 * item string becomes the text on the label.
 */
#include "platform/UI/RewardIconUITemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Maths/Quaternion.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/DecorationManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameEntityFixture.h"

namespace {

using UIIcon = VerrinGamePlatform::UI::RewardIconUITemplate;

// Exact in binary: half a second is 32 whole frames, so a check can sit one frame before or after
// an event.
constexpr double kUIIconFrame = 1.0 / 64;

// A menu reward icon with every part, plain and alternate, each on its own child object.
class RewardIconUITemplateTest : public test::EngineTest {
protected:
    UIIcon* widget = nullptr;
    std::vector<std::string> steps;

    // Puts each component on its own named child, so that a part can be moved, scaled or switched
    // off without touching the others.
    template <class T>
    eng::Ref<T> part(eng::SceneObject& root, const char* name) {
        return eng::Ref<T>(root.createChild(name).addComponent<T>());
    }
    void SetUp() override {
        eng::SceneObject& root = engine.createObject("RewardIconUI");
        root.addComponent<eng::UiRect>();
        // Kept inactive while the component is added and its fields are filled, so that it becomes
        // active only when every part is in place.
        root.setActive(false);
        widget = &root.addComponent<UIIcon>();
        widget->_backing = part<eng::Image>(root, "backing");
        widget->_backingAlt = part<eng::Image>(root, "backingAlt");
        widget->icon = part<eng::Image>(root, "icon");
        widget->_iconAlt = part<eng::Image>(root, "iconAlt");
        widget->rays = part<eng::Image>(root, "rays");
        widget->secondaryRays = part<eng::Image>(root, "secondaryRays");
        widget->label = part<eng::RichLabel>(root, "label");
        widget->_labelAlt = part<eng::RichLabel>(root, "labelAlt");
        // Different from 1 on purpose, so a backing that faded to full alpha like the icon would
        // be noticed.
        widget->_backingAlpha = 0.8f;
        widget->_endYPositionForFloatUp = 100.0f;
        widget->_enableAlternateLayoutForLongText = true;
        root.setActive(true);
    }
    UIIcon::Callback record(const char* step) {
        return [this, step] { steps.push_back(step); };
    }
    eng::Transform& at(eng::Component& component) { return component.sceneObject().transform(); }
};

TEST_F(RewardIconUITemplateTest, FiveCharactersSwitchToTheAlternatePartsAndFourKeepThePlainOnes) {
    struct Case {
        const char* text;
        bool enabled;
        bool alternate;
    };
    // "+100" has four characters and "+1000" five, and only more than four count as long. The last
    // case is long with the option off: the text is still marked as long, but the plain parts stay
    // in use.
    for (const Case& c : {Case{"+100", true, false}, Case{"+1000", true, true}, Case{"+1000", false, false}}) {
        widget->_enableAlternateLayoutForLongText = c.enabled;
        widget->SetUp(nullptr, std::string(c.text));
        EXPECT_EQ(widget->_currentTextIsLong, std::string(c.text).size() > 4) << c.text;
        EXPECT_EQ(widget->ShouldUseAlternateLayout(), c.alternate) << c.text;
        EXPECT_EQ(widget->_backing->enabled(), !c.alternate) << c.text;
        EXPECT_EQ(widget->icon->enabled(), !c.alternate) << c.text;
        EXPECT_EQ(widget->_labelAlt->enabled(), c.alternate) << c.text;
        EXPECT_EQ(widget->Label()->text, c.text);
        // Compares addresses, so the accessor must return the very part that is enabled and not
        // merely one with the same text.
        EXPECT_EQ(widget->Label(), c.alternate ? widget->_labelAlt.get() : widget->label.get());
    }
}

TEST_F(RewardIconUITemplateTest, ALongTextHoldsHalfAsLongAgainEvenWithoutTheAlternateLayout) {
    struct Case {
        const char* text;
        bool enabled;
        double fadeOutStarts;
    };
    // The long text fades out 0.5 s later, half of the 1.0 s passed to ShowReward. The third case
    // shows that this depends on the length alone and not on the layout option.
    for (const Case& c : {Case{"+5", true, 1.1}, Case{"+1000", true, 1.6}, Case{"+1000", false, 1.6}}) {
        widget->_enableAlternateLayoutForLongText = c.enabled;
        // Clears what the previous case left behind before the same widget is used again.
        widget->ResetIcon();
        widget->SetUp(nullptr, std::string(c.text));
        widget->ShowReward(0.5f, 1.0f);
        // Fetched after SetUp, because the text decides which icon is shown; for "+1000" with the
        // option on it is the alternate one.
        eng::Image* iconInUse = widget->Icon();
        // For "+5" the checks fall at 1.05 s, 1.3 s and 1.8 s: before the fade-out, during it and
        // after its end.
        engine.tickSeconds(c.fadeOutStarts - 0.05, kUIIconFrame);
        EXPECT_FLOAT_EQ(iconInUse->color.a, 1.0f) << c.text << ": still holding";
        EXPECT_FLOAT_EQ(widget->Backing()->color.a, 0.8f) << c.text << ": the backing to its own alpha";
        engine.tickSeconds(0.25, kUIIconFrame);
        EXPECT_LT(iconInUse->color.a, 1.0f) << c.text << ": fading out";
        engine.tickSeconds(0.5, kUIIconFrame);
        EXPECT_NEAR(iconInUse->color.a, 0.0f, 1e-4) << c.text;
    }
}

TEST_F(RewardIconUITemplateTest, ACustomPositionServesOneShowAndTheNextStartsFromTheCentre) {
    // This form of SetUp also takes a world position, which the next show uses up.
    widget->SetUp(nullptr, eng::Vector3{30, 40, 0}, std::string("+5"));
    widget->ShowReward(0.2f, 0.2f);
    engine.tickSeconds(0.5, kUIIconFrame);
    EXPECT_NEAR(at(*widget).position().x, 30.0f, 1e-3);
    // The start height of 40 plus the float distance of 100 set in the fixture.
    EXPECT_NEAR(at(*widget).position().y, 140.0f, 1e-3) << "floated up from there";
    // No new SetUp in between: with the custom position spent, the second show begins at local (0,
    // 0) and ends at 100.
    widget->ShowReward(0.2f, 0.2f);
    EXPECT_NEAR(at(*widget).localPosition().x, 0.0f, 1e-3);
    EXPECT_NEAR(at(*widget).localPosition().y, 0.0f, 1e-3);
    engine.tickSeconds(0.5, kUIIconFrame);
    EXPECT_NEAR(at(*widget).localPosition().y, 100.0f, 1e-3);
    EXPECT_FALSE(widget->_customWorldPosition.has_value());
}

TEST_F(RewardIconUITemplateTest, ResetClearsThePartsEndsTheFadesAndPutsIconAndRaysOnTheirRow) {
    widget->SetUp(nullptr, std::string("+5"));
    // Odd values on every axis, to see which ones the reset keeps. It keeps x and sets y and z to
    // 0, so the icon ends at (5, 0, 0).
    at(*widget->icon).setLocalPosition({5, 6, 7});
    at(*widget->rays).setLocalPosition({1, 2, 3});
    widget->ShowReward(0.5f, 1.0f);
    engine.tickSeconds(0.5, kUIIconFrame);
    widget->ResetIcon();
    // Labels and images share only the Graphic base, hence the casts to one type for the list.
    for (eng::Graphic* graphic : {static_cast<eng::Graphic*>(widget->icon.get()),
                                  static_cast<eng::Graphic*>(widget->label.get()),
                                  static_cast<eng::Graphic*>(widget->rays.get()),
                                  static_cast<eng::Graphic*>(widget->_backing.get())})
        EXPECT_EQ(graphic->color.a, 0.0f) << graphic->sceneObject().name() << ": a killed fade ends at 0";
    // Runs time on after the reset, because a fade that was still alive would write a new alpha
    // here.
    engine.tickSeconds(0.5, kUIIconFrame);
    EXPECT_EQ(widget->icon->color.a, 0.0f) << "no fade runs on";
    EXPECT_EQ(at(*widget->icon).localPosition(), (eng::Vector3{5, 0, 0}));
    EXPECT_EQ(at(*widget->rays).localPosition(), (eng::Vector3{1, 0, 0}));
}

TEST_F(RewardIconUITemplateTest, TurningRaysStopWhenDisabledAndStartAgainFromTheirAngle) {
    widget->SetUpRays(nullptr, {0, 0, 0}, true);
    // Switching the widget off and on again makes the five seconds below count from an enable.
    widget->sceneObject().setActive(false);
    widget->sceneObject().setActive(true);
    engine.tickSeconds(5.0, kUIIconFrame);
    // Five seconds of a 20 s turn are a quarter, 360 * 5 / 20 = 90 degrees; the secondary rays
    // need 10 s a turn and reach 180. The angle is measured without a sign, so the direction of
    // turning is not checked.
    const float quarter = eng::Quaternion::angle(at(*widget->rays).localRotation(), eng::Quaternion::identity());
    EXPECT_NEAR(quarter, 90.0f, 1.0f) << "a turn every 20 s";
    EXPECT_NEAR(eng::Quaternion::angle(at(*widget->secondaryRays).localRotation(), eng::Quaternion::identity()),
                180.0f, 1.0f)
        << "a turn every 10 s";
    widget->sceneObject().setActive(false);
    engine.tickSeconds(5.0, kUIIconFrame);
    // Compared with the measured angle and a tight tolerance, since no time may count while the
    // widget is off.
    EXPECT_NEAR(eng::Quaternion::angle(at(*widget->rays).localRotation(), eng::Quaternion::identity()), quarter, 1e-3);
    widget->sceneObject().setActive(true);
    engine.tickSeconds(5.0, kUIIconFrame);
    // Another 90 degrees on top of the kept 90. Had the turn begun again from zero, this would
    // read 90.
    EXPECT_NEAR(eng::Quaternion::angle(at(*widget->rays).localRotation(), eng::Quaternion::identity()), 180.0f, 1.0f);
}

TEST_F(RewardIconUITemplateTest, TheLabelFadesOutWithTheIconWhateverItsWait) {
    widget->SetUp(nullptr, std::string("+5"));
    widget->AnimateToPoint({0, 0, 0}, {0, 50, 0}, 0.5f, 0, 0.25f, 0.25f, 0, 0.25f, 5.0f, 0, 0.25f, 5.0f,
                           record("label"), record("rays"), record("moved"), record("faded"));
    // 34 frames, two more than the 0.5 s move needs. The shorter fade-ins have reported before it,
    // so "moved" is the third and last step so far.
    engine.tickSeconds(0.53125, kUIIconFrame);
    EXPECT_FLOAT_EQ(widget->label->color.a, 1.0f);
    ASSERT_EQ(steps.size(), 3u) << "both fade-ins and the move are done";
    EXPECT_EQ(steps.back(), "moved");
    // Brings the total to 1.28125 s. Both 5.0 arguments lie far beyond that, so parts that are
    // already switched off cannot have waited for them.
    engine.tickSeconds(0.75, kUIIconFrame);
    EXPECT_EQ(steps.back(), "faded");
    EXPECT_FALSE(widget->icon->sceneObject().activeSelf());
    EXPECT_FALSE(widget->label->sceneObject().activeSelf()) << "the label's 5 s wait is not used";
    EXPECT_FALSE(widget->rays->sceneObject().activeSelf());
    EXPECT_NEAR(at(*widget->icon).localPosition().y, 50.0f, 1e-3);
}

TEST_F(RewardIconUITemplateTest, TheThrowPassesTheMiddleAndWithTheLabelAlongCompletesOnceForEach) {
    // The label travels at this offset from the icon: with the icon at (100, 100) it ends at (100,
    // 90).
    widget->_labelOffsetFromIcon = {0, -10, 0};
    widget->SetUp(nullptr, std::string("+5"));
    int completed = 0;
    widget->AnimateScaleToPointIn(true, true, {0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {1, 1, 1}, {2, 2, 2}, 0.5f,
                                  0.5f, 1.0f, 0, 0, 0.25f, 0.6f, 0, 0.25f, [&] { ++completed; }, {}, {}, {}, {}, true);
    // 33 frames, one past the 0.5 s of the first leg. The second leg runs from (100, 0) to (100,
    // 100), so x stays at 100 and the extra frame does not disturb the check.
    engine.tickSeconds(0.515625, kUIIconFrame);
    EXPECT_NEAR(at(*widget->icon).localPosition().x, 100.0f, 1e-3) << "at the middle point";
    EXPECT_FLOAT_EQ(widget->rays->color.a, 0.6f) << "the rays fade in to the given alpha";
    EXPECT_EQ(completed, 0);
    engine.tickSeconds(0.53125, kUIIconFrame);
    EXPECT_EQ(at(*widget->icon).localPosition(), (eng::Vector3{100, 100, 0}));
    EXPECT_EQ(at(*widget->label).localPosition(), (eng::Vector3{100, 90, 0}));
    EXPECT_EQ(at(*widget->icon).localScale(), (eng::Vector3{2, 2, 2}));
    // The callback runs once for the icon's arrival and once for the label's, so a caller that
    // takes the label along must expect two calls.
    EXPECT_EQ(completed, 2);
    EXPECT_FLOAT_EQ(widget->label->color.a, 1.0f);
}

TEST_F(RewardIconUITemplateTest, TheThrowWithScalingRaysShowsThemAtOnceAndScalesThemAfterTheirDelay) {
    widget->SetUp(nullptr, std::string("+5"));
    // A position of its own, so that any movement of the label during the throw would show.
    at(*widget->label).setLocalPosition({7, 8, 0});
    int completed = 0;
    // This overload takes a start and an end scale for the rays, here 0.5 and 3, with a delay of
    // 0.25 s and a duration of 0.5 s. The first argument is false, and the label is not thrown.
    widget->AnimateScaleToPointIn(false, true, {0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {1, 1, 1}, {2, 2, 2}, 0.5f,
                                  0.5f, 1.0f, 0, 0.25f, 0.5f, 0.7f, eng::Vector3{0.5f, 0.5f, 1}, eng::Vector3{3, 3, 1},
                                  0, 0.25f, [&] { ++completed; });
    // Read before any tick: the rays have their alpha and start scale as soon as the call returns,
    // and only the growth waits.
    EXPECT_FLOAT_EQ(widget->rays->color.a, 0.7f) << "at its alpha at once";
    EXPECT_TRUE(widget->rays->sceneObject().activeSelf());
    EXPECT_EQ(at(*widget->rays).localScale(), (eng::Vector3{0.5f, 0.5f, 1}));
    // Fifteen frames, one short of the delay.
    engine.tickSeconds(0.25 - kUIIconFrame, kUIIconFrame);
    EXPECT_EQ(at(*widget->rays).localScale(), (eng::Vector3{0.5f, 0.5f, 1})) << "waiting for its delay";
    engine.tickSeconds(0.25, kUIIconFrame);
    // The middle between the scales 0.5 and 3.
    EXPECT_NEAR(at(*widget->rays).localScale().x, 1.75f, 0.05f) << "half way";
    // Now 48 frames or 0.75 s have passed, the delay plus the duration, so the end scale must be
    // exact.
    engine.tickSeconds(0.25 + kUIIconFrame, kUIIconFrame);
    EXPECT_EQ(at(*widget->rays).localScale(), (eng::Vector3{3, 3, 1}));
    EXPECT_FLOAT_EQ(widget->rays->color.a, 0.7f) << "the rays keep their alpha";
    // Frame 65, one past the two legs of 0.5 s each.
    engine.tickSeconds(0.25 + kUIIconFrame, kUIIconFrame);
    EXPECT_EQ(at(*widget->icon).localPosition(), (eng::Vector3{100, 100, 0}));
    EXPECT_EQ(at(*widget->icon).localScale(), (eng::Vector3{2, 2, 2}));
    // One call only, as the icon travels alone.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(at(*widget->label).localPosition(), (eng::Vector3{7, 8, 0})) << "the label stays behind";
}

}  // namespace

namespace {

// The reward's name, through the real decoration rules over a small table and the game database.
namespace reward_icon_names {

using namespace VerrinGamePlatform;

class RewardIconUITemplateNamesTest : public test::GameEntityFixture {
protected:
    // The order matters: the table row and the misc setting are in place before the managers that
    // are started after them, and the widget's Init comes last, when reference and decorations are
    // ready.
    RewardIconUITemplateNamesTest() {
        auto record = std::make_shared<Data::DecorationItem>();
        record->id = "DECOR_033A";
        record->setName = "S001";
        table<Data::DecorationItem>().items.push_back(record);
        reference.ManualStart();
        setMisc({{"decorSlotUnlockCosts", "[0, 100]"}});
        decorations.Init(nullptr, reference, *inventory, localisation, buffManager, time, misc, abilityRegistry);
        decorations.ManualStart();
        // The decoration's text is keyed by its id, not by the "S001" set as its name. The second
        // key is the general text for a reward that matches no decoration.
        localisation.texts = {{"DECOR_033A", "Moss stone"}, {"DECORATION_SPOT", "Decoration spot"}};
        eng::SceneObject& root = engine.createObject("RewardIconUI");
        root.addComponent<eng::UiRect>();
        widget = &root.addComponent<UIIcon>();
        // Only icon, rays and label are given here; naming a reward has to work without a backing
        // or alternate parts.
        widget->icon = root.createChild("icon").addComponent<eng::Image>();
        widget->rays = root.createChild("rays").addComponent<eng::Image>();
        widget->label = root.createChild("label").addComponent<eng::RichLabel>();
        widget->Init(loader, reference, decorations);
    }
    std::string Named(const std::string& item) {
        // An item and an amount instead of a ready text. The label is overwritten on each call, so
        // one widget can serve all the cases.
        widget->SetUp(UIIcon::Reward{item, 1}, nullptr);
        return widget->label->text;
    }

    // Declared before decorations, which received them in Init, so they are destroyed after it.
    Managers::BuffManager buffManager;
    Managers::AbilityManager abilityRegistry;
    Managers::DecorationManager decorations;
    UIIcon* widget = nullptr;
};

TEST_F(RewardIconUITemplateNamesTest, ADecorationRewardNamesItsDecorationAndOneThatIsNoneNamesTheSpot) {
    struct Case {
        const char* item;
        const char* name;
    };
    // For "REWARD_DECOR_033A" the part after the first "_" is "DECOR_033A", which is in the table.
    // "DECOR_999A" has the right form but no row, and "DECOR" has no "_" to split at; both get the
    // general text.
    const Case cases[] = {
        {"DECOR_033A", "Moss stone"},       // this game's own form: the decoration's id
        {"REWARD_DECOR_033A", "Moss stone"},  // an id after the first "_"
        {"DECOR_999A", "Decoration spot"},
        {"DECOR", "Decoration spot"},
    };
    for (const Case& c : cases) EXPECT_EQ(Named(c.item), c.name) << c.item;
}

TEST_F(RewardIconUITemplateNamesTest, AShownRewardTheGrammarRefusesIsLoggedAndShowsNoName) {
    widget->ShowReward(UIIcon::Reward{"HC", 25}, 0.2f, 0.2f);
    engine.tickSeconds(0.1);
    EXPECT_EQ(widget->label->text, "25") << "an amount shows as its number";
    widget->ShowReward(UIIcon::Reward{"not an item", 3}, 0.2f, 0.2f);
    engine.tickSeconds(0.1);
    // The refused item must also clear the "25" left from the show before, so no old amount stands
    // beside the wrong reward.
    EXPECT_EQ(widget->label->text, "");
    // The refusal reaches the log with the item quoted, and the call itself does not throw.
    EXPECT_TRUE(log.contains("\"not an item\" is no item string"));
}

}  // namespace reward_icon_names
}  // namespace
