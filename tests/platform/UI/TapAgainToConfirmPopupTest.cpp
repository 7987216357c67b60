// The tap-again popup: its sequence pops, rises and fades, then closes and resets; stopped or cancelled,
// it says nothing.
#include "platform/UI/TapAgainToConfirmPopup.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tween/Tween.h"
#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::UI::TapAgainToConfirmPopup;

// Each test gets a fresh popup resting at local height 40, with its close events counted in
// `closes`. The non-zero height lets the tests tell a return to the popup's own place from a
// return to zero.
class TapAgainToConfirmPopupTest : public test::EngineTest {
protected:
    TapAgainToConfirmPopupTest() {
        // The factory's callback does the work of a template: it places the copy, adds the popup
        // and hands it the group whose alpha the sequence fades.
        const TapAgainToConfirmPopup::Factory factory({"Popup", [](eng::SceneObject& copy) {
                                                           copy.transform().setLocalPosition({0, 40, 0});
                                                           auto& made = copy.addComponent<TapAgainToConfirmPopup>();
                                                           made._canvasGroup = copy.addComponent<eng::Group>();
                                                       }});
        popup = &factory.Create();
        closed = popup->OnTapAgainToConfirmClosedEvent.connect([this] { ++closes; });
    }

    void Step(double seconds) { engine.tickSeconds(seconds, 1.0 / 60.0); }
    float Y() const { return popup->sceneObject().transform().localPosition().y; }

    TapAgainToConfirmPopup* popup = nullptr;
    eng::Connection closed;
    int closes = 0;
};

TEST_F(TapAgainToConfirmPopupTest, TheSequencePopsRisesFadesAndClosesAfterTwoAndAHalfSeconds) {
    eng::Task<> shown = popup->PlayMoveUpAnimation({});
    EXPECT_TRUE(popup->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(popup->sceneObject().transform().localScale().x, 0.0f) << "starts small";
    EXPECT_FLOAT_EQ(Y(), 40 + 105.0f) << "starts above its place";
    // By 0.9 s the growth and the rise are both over: 40 + 105 + 150 = 295.
    Step(0.9);
    EXPECT_NEAR(popup->sceneObject().transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Y(), 40 + 105 + 150.0f, 1e-3f);
    EXPECT_FLOAT_EQ(popup->_canvasGroup.get()->alpha, 1.0f) << "the fade starts at 2 s";
    // Now at 2.3 s, inside the fade that began at 2 s, so the popup must not have closed yet.
    Step(1.4);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(popup->SequenceRunning());
    // At 2.6 s the 2.5 s sequence has ended.
    Step(0.3);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(shown.isCompletedSuccessfully());
    // Reset: hidden at its place, full size and opacity.
    EXPECT_FALSE(popup->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(Y(), 40.0f);
    EXPECT_FLOAT_EQ(popup->sceneObject().transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(popup->_canvasGroup.get()->alpha, 1.0f);
}

TEST_F(TapAgainToConfirmPopupTest, AStoppedSequenceResetsAtOnceAndACancelledOneStaysWhereItStood) {
    eng::Task<> stopped = popup->PlayMoveUpAnimation({});
    Step(0.5);
    // Stopping resets the popup within the call, with no tick needed, so the same popup can play
    // again below.
    popup->StopTapAgainDialogBoxSequence();
    EXPECT_FALSE(popup->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(Y(), 40.0f);
    EXPECT_FALSE(popup->SequenceRunning());

    eng::CancelSource cancel;
    eng::Task<> cancelled = popup->PlayMoveUpAnimation(cancel.token());
    Step(0.5);
    // The height is read just before the cancel. The 3 s that follow outlast a whole sequence, so
    // one still running would have moved, closed and hidden the popup by then.
    const float stood = Y();
    cancel.cancel();
    Step(3.0);
    EXPECT_EQ(closes, 0) << "neither a stop nor a cancel closes";
    EXPECT_TRUE(cancelled.isCanceled());
    EXPECT_FLOAT_EQ(Y(), stood);
    EXPECT_TRUE(popup->sceneObject().activeSelf());
}

}  // namespace
