/*
 * Drives a speech bubble through its life over an entity: attached hidden, grown to full size by a
 * request with text, given new text in place, and shrunk again. The fixture builds the bubble
 * before the test body runs, and attach() ties it to the entity. Requests only start the scaling,
 * so the tests tick the engine before they compare the scale with scaleOn or scaleOff. A shared
 * counter tells how many requests ran their completion action.
 */
#include "platform/UI/SpeechBubble.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Content/FontAsset.h"
#include "engine/Text/ArgumentOutOfRangeException.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Installers/WidgetTemplates.h"
#include "tests/support/EngineTest.h"

namespace {

using Bubble = VerrinGamePlatform::UI::SpeechBubble;
using VerrinGamePlatform::Constants::VerrinConstants;

// A coarse frame: the waits of 0.3 s take about six of them, and one alone leaves the bubble
// between its two scales.
constexpr double kBubbleFrame = 0.05;

// A vertical bubble from the shipped template over an entity; its labels' lines are 1 high.
class SpeechBubbleTest : public test::EngineTest {
protected:
    // Members are initialised in this order, after the base class, so the engine is ready when
    // these initialisers create their objects.
    eng::SceneObject& entity = engine.createObject("entity");
    Bubble& bubble = make();
    int finished = 0;

    // Returns a reference into the scene, which owns the bubble. Point size, font size and line
    // height are all 1, so a text's height equals its number of lines.
    Bubble& make() {
        eng::SceneObject& copy = engine.createObject("SpeechBubble");
        VerrinGamePlatform::Installers::WidgetTemplates::SpeechBubble().build(copy);
        auto& made = *copy.getComponentInChildren<Bubble>(true);
        eng::FontMetrics metrics;
        metrics.pointSize = 1;
        metrics.advance = 0.5f;
        metrics.lineHeight = 1;
        auto font = std::make_shared<eng::FontAsset>("Speech", metrics);
        // Both labels get the font, since the layout chosen on attaching decides which of them is
        // used.
        for (eng::SceneObject* object : {made.speechLabelH.get(), made.speechLabelV.get()}) {
            auto* label = object->getComponent<eng::WorldText>();
            label->setFont(font);
            label->fontSize = 1;
        }
        return made;
    }
    // The default offset lies right of and above the entity, so neither flip takes place.
    void attach(eng::Vector3 offset = {1, 2, 0}) {
        bubble.AddSpeechBubbleToGameObject(entity, offset, false, Bubble::SpeechBubblePivotPoint::Center, false, false,
                                           Bubble::SpeechBubbleExpandDirection::Up);
    }
    eng::Vector3 scale() const { return bubble.sceneObject().transform().localScale(); }
    Bubble::Action finish() {
        return [this] { ++finished; };
    }
};

TEST_F(SpeechBubbleTest, AttachingHidesTheBubbleAtTheOffsetAndMeasuresItsMargins) {
    attach();
    EXPECT_EQ(bubble.sceneObject().parent()->parent(), &entity);
    // The offset sits on a holder between entity and bubble. The bubble's own local position stays
    // free for the shift by which it grows.
    EXPECT_EQ(bubble.sceneObject().parent()->transform().localPosition(), (eng::Vector3{1, 2, 0}));
    EXPECT_EQ(scale(), bubble.scaleOff);
    EXPECT_FALSE(bubble.containerH->activeSelf());
    EXPECT_TRUE(bubble.containerV->activeSelf());
    EXPECT_FLOAT_EQ(bubble.margins, 0.6f);
    bubble.SetSpeech("one\ntwo");
    // Two lines of height 1 plus the margins of 0.6 make 2.6; half of that, 1.3, lifts the bubble
    // so that its lower edge stays put.
    EXPECT_FLOAT_EQ(bubble.spriteRenderer->size.y, 2.6f);
    EXPECT_FLOAT_EQ(bubble.sceneObject().transform().localPosition().y, 1.3f) << "grows upwards";
}

TEST_F(SpeechBubbleTest, FlipsMirrorTheSpriteOnceAndTheLabelOffsetsEachTime) {
    auto* label = bubble.speechLabelV->getComponent<eng::WorldText>();
    label->offsetMin = {0.2f, 0.1f};
    label->offsetMax = {-0.4f, -0.3f};
    attach({-1, -2, 0});  // left of and below the speaker: both flips
    EXPECT_TRUE(bubble.spriteRenderer->flipX);
    EXPECT_TRUE(bubble.spriteRenderer->flipY);
    // A flip swaps the two insets and their signs: min x becomes -(-0.4) = 0.4 and max x becomes
    // -0.2, and likewise for y.
    EXPECT_EQ(label->offsetMin, (eng::Vector2{0.4f, 0.3f}));
    EXPECT_EQ(label->offsetMax, (eng::Vector2{-0.2f, -0.1f}));
    // The vertical insets add up to 0.3 + 0.1 = 0.4.
    EXPECT_FLOAT_EQ(bubble.margins, 0.4f) << "measured after the flips";
    bubble.FlipX();
    EXPECT_TRUE(bubble.spriteRenderer->flipX) << "set, not toggled";
    EXPECT_EQ(label->offsetMin.x, 0.2f) << "the offsets mirror back";
}

TEST_F(SpeechBubbleTest, AShownBubbleTakesNewTextInPlaceWithoutFinishing) {
    attach();
    bubble.Refresh(true, "Hello", finish());
    engine.tickSeconds(0.3, kBubbleFrame);
    EXPECT_EQ(scale(), bubble.scaleOn);
    EXPECT_EQ(finished, 1);
    // The bubble is already at full scale, so no scaling starts and the action given here is not
    // run.
    bubble.Refresh(true, "Again", finish());
    EXPECT_EQ(bubble.speechLabel->text, "Again");
    engine.tickSeconds(0.3, kBubbleFrame);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(bubble.IsVisable());
}

TEST_F(SpeechBubbleTest, OnlyAFullyShownBubbleShrinksAndAnEmptyTextIsIgnored) {
    attach();
    bubble.Refresh(true, "", finish());
    EXPECT_FALSE(bubble.IsVisable());
    bubble.Refresh(true, "Hello", finish());
    engine.tick(kBubbleFrame);
    bubble.Refresh(false, "", finish());  // still growing
    // IsVisable already says no while the bubble goes on growing, so it cannot stand in for the
    // scale.
    EXPECT_FALSE(bubble.IsVisable());
    engine.tickSeconds(0.3, kBubbleFrame);
    EXPECT_EQ(scale(), bubble.scaleOn) << "the hide found it between the scales";
    bubble.Refresh(false, "", finish());
    engine.tickSeconds(0.3, kBubbleFrame);
    EXPECT_EQ(scale(), bubble.scaleOff);
    // Four requests carried the action, but only two scalings ran to their end: one growth and one
    // shrink.
    EXPECT_EQ(finished, 2);
}

TEST_F(SpeechBubbleTest, WhileTheHudIsOffAShownBubbleStaysUp) {
    attach();
    bubble.Refresh(true, "Hello");
    engine.tickSeconds(0.3, kBubbleFrame);
    // Switched only after the bubble has fully grown; from then on both the hide and the new text
    // are dropped.
    VerrinConstants::DisableAllHudElements() = true;
    bubble.Refresh(false, "");
    bubble.Refresh(true, "Other");
    engine.tickSeconds(0.3, kBubbleFrame);
    EXPECT_EQ(scale(), bubble.scaleOn);
    EXPECT_EQ(bubble.speechLabel->text, "Hello");
}

TEST_F(SpeechBubbleTest, PivotsPlaceTheBubbleAndABadOneFailsBeforeTheLabelChanges) {
    attach();
    bubble.SetSpeechBubblePivotAnchor(Bubble::SpeechBubblePivotPoint::Right);
    EXPECT_EQ(bubble.speechBubbleRectTransform->pivot(), (eng::Vector2{1, 0.5f}));
    EXPECT_EQ(bubble.speechBubbleRectTransform->anchoredPosition(), (eng::Vector2{3.6f, 0}));
    EXPECT_EQ(bubble.speechLabel->offsetMax, (eng::Vector2{-0.3f, 0.3f}));
    // The value 7 names no pivot. Comparing the label's offset before and after shows that the
    // throw comes before the label is touched.
    const eng::Vector2 before = bubble.speechLabel->offsetMin;
    EXPECT_THROW(bubble.SetSpeechBubblePivotAnchor(static_cast<Bubble::SpeechBubblePivotPoint>(7)),
                 eng::ArgumentOutOfRangeException);
    EXPECT_EQ(bubble.speechLabel->offsetMin, before);
}

}  // namespace
