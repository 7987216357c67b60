// The off-screen indicator panel over 50 registered garden targets, all off screen, around a camera that
// pans a little each frame: every frame the panel sorts them by distance, projects the nearest 10 and
// clamps their arrows to the bounds' edge (the ten arrows pulsing), the other 40 kept hidden. One
// iteration is one frame of 1/60 s. Goal: under 0.1 ms a frame on one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "Groundwell/Camera/CameraManager.h"
#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Camera/Camera.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Display.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/UI/OffScreenIndicatorPanel.h"

namespace {

using VerrinGamePlatform::HUD::OffScreenIndicatorPanel;
using VerrinGamePlatform::HUD::OffScreenIndicatorView;

constexpr int kTargets = 50;
constexpr double kFrame = 1.0 / 60;

void BM_OffScreenIndicators(benchmark::State& state) {
    eng::Engine engine{bench::QuietEngine()};
    eng::display().setSize(1080, 1920);
    eng::SceneObject& eye = engine.createObject("Camera");
    eye.addComponent<eng::Camera>();
    eye.transform().setPosition({0, 0, -20});
    auto& cameras = engine.createObject("CameraManager").addComponent<Quorrel::Groundwell::CameraManager>();
    eng::Container container;
    VerrinGamePlatform::Installers::BindTemplateFactory<OffScreenIndicatorView::Factory>(
        container,
        {"Indicator",
         [](eng::SceneObject& object) {
             auto& view = object.addComponent<OffScreenIndicatorView>();
             view.arrowImage = object.createChild("Arrow").addComponent<eng::Image>();
         }},
        "indicatorObject");
    container.build();
    eng::SceneObject& boundsObject = engine.createObject("Bounds");
    auto& bounds = boundsObject.addComponent<eng::UiRect>();
    bounds.setSizeDelta({1000, 1800});
    boundsObject.transform().setPosition({540, 960, 0});
    auto& panel = engine.createObject("OffScreenIndicatorPanel").addComponent<OffScreenIndicatorPanel>();
    panel.BoundsRectTransform = bounds;
    panel.IndicatorLimit = 10;
    panel.Init(nullptr, &container.resolve<OffScreenIndicatorView::Factory>(), &cameras, nullptr);
    // A ring of targets well beyond the view (about 6.5 by 11.5 units at this depth), at spread distances.
    for (int i = 0; i < kTargets; ++i) {
        eng::SceneObject& target = engine.createObject("Target" + std::to_string(i));
        const float angle = static_cast<float>(i) * 0.7f;
        const float distance = 20.0f + static_cast<float>(i % 17) * 3.0f;
        target.transform().setPosition({std::cos(angle) * distance, std::sin(angle) * distance, 0});
        panel.RegisterIndicatorTarget(target);
    }
    for (int i = 0; i < 60; ++i) engine.tick(kFrame);
    float pan = 0.0f;
    for (auto _ : state) {
        pan += 0.01f;
        eye.transform().setPosition({std::sin(pan), std::cos(pan), -20});
        engine.tick(kFrame);
    }
    bench::nanosecondsAtMost(state, 100000);
}
BENCHMARK(BM_OffScreenIndicators)->Unit(benchmark::kMicrosecond);

}  // namespace
