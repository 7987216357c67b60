// The logo card's fade and growth over its duration, then the switch to the start-up scene; and the
// start-up scene's view.
#include "platform/SceneManagement/LogoSceneTemplate.h"

#include <gtest/gtest.h>

#include "Groundwell/Localisation/LocalisedText.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/UI/Display.h"
#include "engine/UI/Label.h"
#include "platform/SceneManagement/VerrinSplashSceneView.h"
#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::SceneManagement::LogoSceneTemplate;
using VerrinGamePlatform::SceneManagement::VerrinSplashSceneView;

// Steps the logo card through its duration in exact frames, comparing its alpha and size with
// worked values, and then waits for the start-up scene to replace it. The constructor registers
// that scene, fixes the display size and wires the card's image and rect before any tick, since
// the animation and its size depend on them. A separate test starts the start-up view in an engine
// of its own and checks what its first frame does.
class LogoSceneTemplateTest : public test::EngineTest {
protected:
    LogoSceneTemplateTest() {
        engine.sceneDirector().registerScene("SplashScene",
                                             [](eng::Scene& scene) { scene.createObject("Splash"); });
        eng::display().setSize(1080, 1920);
        eng::SceneObject& card = engine.createObject("Logo");
        auto& rect = card.addComponent<eng::UiRect>();
        // The aspect is 2 to 1, so spanning a 1080-wide screen makes the unscaled card 1080 x 540.
        rect.setSizeDelta({540, 270});
        image = card.addComponent<eng::Image>();
        logo = card.addComponent<LogoSceneTemplate>();
        logo.get()->logo = image;
        logo.get()->logoRectTransform = rect;
    }

    eng::Ref<eng::Image> image;
    eng::Ref<LogoSceneTemplate> logo;
};

TEST_F(LogoSceneTemplateTest, TheLogoFadesInAndOutWhileItGrowsThenTheSplashSceneLoads) {
    // Frames of 1/8 s: the card's clock lands on each row exactly.
    struct Case {
        int frames;
        float alpha;
        float scale;
    };
    // alpha: QuarticIn(2a) in the first half, QuarticOut(1 - 2(a - 0.5)) after; the scale is
    // QuarticInOut of the interpolated scale itself.
    const Case cases[] = {
        {1, 0.0001f, 0.679179f},   // a = 0.05
        {5, 0.0625f, 0.706909f},   // a = 0.25
        {10, 1.0f, 0.738997f},     // a = 0.5: fully shown
        {15, 0.9375f, 0.768375f},  // a = 0.75
        {20, 0.0f, 0.7952f},       // a = 1
    };
    // The table gives frames since the start, so each round ticks only the difference: 1, then 4,
    // then 5 more. Twenty frames of 0.125 s make the duration 2.5 s.
    int done = 0;
    for (const Case& c : cases) {
        engine.tickFrames(c.frames - done, 0.125);
        done = c.frames;
        SCOPED_TRACE(c.frames);
        EXPECT_NEAR(image.get()->color.a, c.alpha, 1e-4f);
        // The interpolated scale s runs from 0.55 to 0.6, and for s above one half the easing is 1
        // - 8(1 - s)^4. At a = 1, s = 0.6 gives 1 - 8 x 0.0256 = 0.7952, a width of about 858.8.
        const eng::Vector2 size = logo.get()->logoRectTransform.get()->sizeDelta();
        // The logo spans the screen's width, keeping its aspect: 1080 x 540 before scaling.
        EXPECT_NEAR(size.x, 1080.0f * c.scale, 0.01f);
        EXPECT_NEAR(size.y, 540.0f * c.scale, 0.01f);
    }
    // The clock now stands exactly on the duration, which must not yet start the switch.
    EXPECT_EQ(engine.sceneDirector().findScene("SplashScene"), nullptr);
    engine.tickFrames(1, 0.125);  // past the duration
    // Further frames let the requested scene load and become the active one.
    engine.tickFrames(3, 0.125);
    EXPECT_NE(engine.sceneDirector().findScene("SplashScene"), nullptr);
    EXPECT_EQ(engine.activeScene().name(), "SplashScene");
    EXPECT_FALSE(logo.get()) << "the card's scene is replaced";
}

TEST(VerrinSplashSceneViewTest, StartingClearsTheFeedbackShowsTheBetaWarningAndRunsThePreloads) {
    for (bool withBeta : {true, false}) {
        // Each round has its own engine and log, so the start line is counted from zero.
        eng::Engine engine{test::engineOptions()};
        test::LogCapture log;
        eng::SceneObject& object = engine.createObject("Splash");
        auto& label = object.createChild("Feedback").addComponent<eng::Label>();
        label.text = "left over";
        auto& feedback = label.sceneObject().addComponent<Quorrel::Groundwell::Localisation::LocalisedText>();
        feedback._text = label;
        auto& view = object.addComponent<VerrinSplashSceneView>();
        view._feedbackText = feedback;
        Quorrel::Groundwell::Localisation::LocalisedText* beta = nullptr;
        if (withBeta) {
            beta =
                &object.createChild("Beta").addComponent<Quorrel::Groundwell::Localisation::LocalisedText>();
            view._betaText = *beta;
        }
        int preloads = 0;
        // Set before the first tick, because the view runs its preloads when it starts.
        view.preloadActions = [&] { ++preloads; };
        engine.tick(1.0 / 60.0);
        EXPECT_EQ(label.text, "");
        // In the round without a beta text the reference stays unset, and starting must still
        // clear the feedback and run the preloads.
        if (beta != nullptr) {
            EXPECT_EQ(beta->Key, "BETA_WARNING");
        }
        EXPECT_EQ(preloads, 1);
        int starts = 0;
        for (const auto& entry : log.entries())
            starts += entry.text == "[VerrinSplashSceneView]: Start" ? 1 : 0;
        EXPECT_EQ(starts, 1);
        // A second frame shows that the preloads belong to the start and not to every update.
        engine.tick(1.0 / 60.0);
        EXPECT_EQ(preloads, 1);
    }
}

}  // namespace
