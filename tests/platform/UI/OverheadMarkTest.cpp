/*
 * Drives a quest mark through its public calls and reads the result from the active flags of its
 * three child objects and from the scale of its own object. ShowMark acts at once, so those tests
 * need no ticks, while the fades run over engine time and are ticked to their end. Showing also
 * depends on a global switch for the whole HUD, and FadeIn depends on whether a FadeOut came
 * before it.
 */
#include "platform/UI/OverheadMark.h"

#include <gtest/gtest.h>

#include "platform/Constants/VerrinConstants.h"
#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::UI::OverheadMark;
using VerrinGamePlatform::UI::OverheadMarkTypes;

class OverheadMarkTest : public test::EngineTest {
protected:
    eng::SceneObject& object = engine.createObject("mark");
    // Must stay below object: members are initialised in the order of declaration, and make() adds
    // the component and the children to object.
    OverheadMark& mark = make();

    OverheadMark& make() {
        auto& made = object.addComponent<OverheadMark>();
        made.QuestionGold = object.createChild("questionGold");
        made.QuestionGrey = object.createChild("questionGrey");
        made.ExclamationGold = object.createChild("exclamationGold");
        return made;
    }
    // Gives the flags in the order gold question, grey question, gold exclamation, which the
    // expected lists below follow.
    std::vector<bool> shown() const {
        return {mark.QuestionGold->activeSelf(), mark.QuestionGrey->activeSelf(), mark.ExclamationGold->activeSelf()};
    }
};

TEST_F(OverheadMarkTest, ShowMarkSwitchesOnTheMarkObjectAndOnlyTheChosenMark) {
    struct Case {
        OverheadMarkTypes type;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {OverheadMarkTypes::QuestionGrey, {false, true, false}},
        {OverheadMarkTypes::None, {false, false, false}},
        {OverheadMarkTypes::ExclamationGold, {false, false, true}},
    };
    for (const Case& c : cases) {
        // Switched off before each case, so that ShowMark has to switch the parent on again, even
        // for None.
        object.setActive(false);
        mark.ShowMark(c.type);
        EXPECT_TRUE(object.activeSelf());
        EXPECT_EQ(shown(), c.shown) << static_cast<int>(c.type);
    }
    EXPECT_TRUE(log.contains("Overhead Mark Show Mark None"));
}

TEST_F(OverheadMarkTest, WhileTheHudIsOffShowMarkChangesNothing) {
    mark.ShowMark(OverheadMarkTypes::QuestionGold);
    // The accessor returns a reference to the shared switch. With it set, the gold question shown
    // before must survive the second call untouched.
    VerrinConstants::DisableAllHudElements() = true;
    mark.ShowMark(OverheadMarkTypes::ExclamationGold);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(OverheadMarkTest, FadeInActsOnlyAfterAFadeOut) {
    // A scale set by hand, which a FadeIn without an earlier FadeOut must leave alone.
    object.transform().setLocalScale({3, 3, 3});
    mark.FadeIn();
    engine.tickSeconds(0.5, 0.05);
    EXPECT_EQ(object.transform().localScale(), (eng::Vector3{3, 3, 3})) << "a new mark is already showing";
    mark.FadeOut();
    // Ten steps of 0.05 s, enough for the fade to land exactly on its end scale.
    engine.tickSeconds(0.5, 0.05);
    EXPECT_EQ(object.transform().localScale(), mark.scaleOff);
    mark.FadeIn();
    engine.tickSeconds(0.5, 0.05);
    EXPECT_EQ(object.transform().localScale(), mark.scaleOn);
}

}  // namespace
