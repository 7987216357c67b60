// Label line measures, debug line objects, the custom ease and the frame-rate overlay.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Content/FontAsset.h"
#include "engine/Rendering/LineStrip.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "engine/UI/RichLabel.h"
#include "extensions/Extensions/PerfStepTimer.h"
#include "platform/Utilities/DebugUtils.h"
#include "platform/Utilities/EaseUtils.h"
#include "platform/Utilities/FPSOverlay.h"
#include "platform/Utilities/LabelUtils.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace VerrinGamePlatform::Utilities;

class TextAndDebugUtilsTest : public test::EngineTest {};

TEST_F(TextAndDebugUtilsTest, LabelMeasuresSumTheLaidOutLines) {
    eng::FontMetrics metrics;
    // Font size 20 over point size 10 doubles the metrics, so a line is 12 x 2 = 24 high and three
    // lines are 72.
    metrics.pointSize = 10.0f;
    metrics.advance = 5.0f;
    metrics.lineHeight = 12.0f;
    auto& label = engine.createObject("Bubble").addComponent<eng::RichLabel>();
    label.font = std::make_shared<eng::FontAsset>("Body", metrics);
    label.fontSize = 20.0f;
    struct Case {
        const char* text;
        int lines;
        float total;
        float first;
    };
    // Tags alone leave no visible character, so "<b></b>" measures like the empty text.
    const Case cases[] = {{"", 0, 0.0f, 0.0f},
                          {"one", 1, 24.0f, 24.0f},
                          {"one\ntwo\nthree", 3, 72.0f, 24.0f},
                          {"<b></b>", 0, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label.text = c.text;
        EXPECT_EQ(LabelUtils::LineCount(label), c.lines);
        EXPECT_FLOAT_EQ(LabelUtils::TotalLineHeight(label), c.total);
        EXPECT_FLOAT_EQ(LabelUtils::LineHeight(label), c.first);
    }
}

TEST_F(TextAndDebugUtilsTest, CurvesPickTheirShaderByThickness) {
    struct Case {
        float thickness;
        const char* shader;
    };
    // The two widths sit on either side of the switch: 0.1 still takes the plain sprite shader,
    // 0.2 already the additive one.
    const Case cases[] = {{0.1f, "Sprites/Default"}, {0.2f, "Legacy Shaders/Particles/Additive"}};
    for (const Case& c : cases) {
        eng::SceneObject& object =
            DebugUtils::DrawCurve({{1, 2}, {3, 4}, {5, 6}}, {0, 1, 0, 1}, 1.0f, c.thickness);
        const auto* line = object.getComponent<eng::LineStrip>();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(object.name(), "LineRenderer");
        EXPECT_EQ(line->shaderName, c.shader);
        EXPECT_EQ(line->sortingLayerName, "GameLayer");
        EXPECT_EQ(line->sortingOrder, 0);
        EXPECT_EQ(line->startWidth, c.thickness);
        // One strip carries the whole curve, a point for each input point, rather than a strip for
        // each segment.
        ASSERT_EQ(line->points.size(), 3u);
        EXPECT_EQ(line->points[2].y, 6.0f);
    }
}

TEST_F(TextAndDebugUtilsTest, APolygonClosesOnItsFirstPointAndLinesEndAfterTheirDuration) {
    const auto lines = DebugUtils::DrawPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Four points make four lines, because the last one runs from (0, 1) back to (0, 0).
    ASSERT_EQ(lines.size(), 4u);
    const auto* last = lines[3].get()->getComponent<eng::LineStrip>();
    EXPECT_EQ(last->points[0].y, 1.0f);
    EXPECT_EQ(last->points[1].x, 0.0f);
    EXPECT_EQ(last->points[1].y, 0.0f);
    EXPECT_EQ(last->startColor, (eng::Color{1, 0, 1, 1}));
    EXPECT_EQ(last->sortingOrder, 1);
    EXPECT_TRUE(DebugUtils::DrawPolygon({}).empty());
    EXPECT_EQ(DebugUtils::DrawPolygon({{2, 2}}).size(), 1u) << "one point: one line of length zero";

    // The reference reads as null once its object is destroyed, which is how the test sees the
    // line end.
    const eng::Ref<eng::SceneObject> timed(
        DebugUtils::DrawLineRenderer({0, 0, 0}, {1, 1, 0}, {1, 1, 1, 1}, 0.5f));
    // 0.4 s is short of the 0.5 s duration; the next 0.3 s bring the total to 0.7 s and past it.
    engine.tickSeconds(0.4, 0.1);
    EXPECT_NE(timed.get(), nullptr);
    engine.tickSeconds(0.3, 0.1);
    EXPECT_EQ(timed.get(), nullptr);
    EXPECT_NE(lines[0].get(), nullptr) << "polygon lines stay until destroyed";

    DebugUtils::DrawLine({0, 0, 0}, {1, 0, 0}, {1, 0, 0, 1}, 2.0f);
    // The polygon lines above are still in the scene but are not counted here: this list is kept
    // for DrawLine.
    ASSERT_EQ(DebugUtils::DrawnLines().size(), 1u);
}

TEST_F(TextAndDebugUtilsTest, TheCustomEaseIgnoresTheShapeParameters) {
    const eng::EaseFunction ease = EaseUtils::Custom([](float k) { return k * k; });
    // Time 1 of duration 4 is a progress of 0.25, and 0.25 squared is 0.0625. The 9 and the 7
    // would change the result if they were passed on.
    EXPECT_FLOAT_EQ(ease(1.0f, 4.0f, 9.0f, 7.0f), 0.0625f);
    // At the end time equals duration, so the curve is asked for exactly 1.
    EXPECT_FLOAT_EQ(ease(4.0f, 4.0f, 0.0f, 0.0f), 1.0f);
}

TEST_F(TextAndDebugUtilsTest, TheOverlayShowsTheFrameRateOnceASecondWithTheNotes) {
    eng::SceneObject& object = engine.createObject("FPS");
    auto& label = object.addComponent<eng::Label>();
    auto& overlay = object.addComponent<FPSOverlay>();
    overlay.label = eng::Ref<eng::Label>(label);
    engine.tick(0.016);
    Quorrel::Extensions::PerfStepTimer::logDiagnostic()("step:Login : 12ms");
    // The overlay receives what is sent to the timer's diagnostic sink and ends each note with a
    // line break.
    EXPECT_EQ(overlay.diagnosticInfo, "step:Login : 12ms\n");
    // With the first frame this makes a little over 0.9 s, so the label has not been written yet.
    // The next 0.2 s cross the one-second mark.
    engine.tickSeconds(0.9, 0.016);
    EXPECT_TRUE(label.text.empty()) << "not yet a second";
    engine.tickSeconds(0.2, 0.016);
    // Frames of 0.016 s give 1 / 0.016 = 62.50. The notes follow on the lines below the rate.
    EXPECT_EQ(label.text, "FPS:62.50\nstep:Login : 12ms\n");
}

}  // namespace
