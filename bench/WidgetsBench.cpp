// 300 garden entities, each with a timer toast whose label and bar are refreshed once a second (as the
// entity base does) and a reward icon always in flight (the spend announcement's fade form, begun again
// as each ends). One iteration is one frame of 1/60 s. Goal: under 0.3 ms a frame on one core.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "platform/Installers/WidgetTemplates.h"
#include "platform/UI/RewardIconTemplate.h"
#include "platform/UI/ToastTemplate.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace {

using VerrinGamePlatform::Installers::ObjectTemplate;
using VerrinGamePlatform::Installers::WidgetTemplates;
using VerrinGamePlatform::UI::RewardIconTemplate;
using VerrinGamePlatform::UI::ToastDisplayType;
using VerrinGamePlatform::UI::ToastTemplate;
using VerrinGamePlatform::Utilities::CoroutineUtils;

constexpr int kEntities = 300;
constexpr double kFrame = 1.0 / 60;

template <class T>
T& Made(const ObjectTemplate& from) {
    eng::SceneObject& copy = eng::engine().createObject(from.name);
    from.build(copy);
    return *copy.getComponentInChildren<T>(true);
}

// Stands in for an entity: its toast counts down a long wait, refreshed each second, and it keeps one
// reward icon floating.
class WaitingEntity : public eng::Component {
public:
    eng::Ref<ToastTemplate> toast;
    eng::Ref<RewardIconTemplate> icon;
    int left = 100000;

    void Begin() {
        startRoutine(CoroutineUtils::DelayAction(1.0f, [this] { Refresh(); }, true));
        Refresh();
        Float();
    }

private:
    void Refresh() {
        --left;
        ToastTemplate* shown = toast.get();
        shown->label->text = std::to_string(left / 60) + ":" + std::to_string(left % 60);
        shown->progressbar->SetProgress(1.0f - static_cast<float>(left) / 100000.0f);
    }
    void Float() {
        icon->SetUpLabel("-25", {-0.5f, -0.875f, -1});
        icon->AnimateFadeAllToPoint({0.5f, -0.875f, -1}, {0.5f, -2.625f, -1}, {-0.5f, -0.875f, -1}, {-0.5f, -2.625f, -1},
                                    1.5f, 0, 0.1f, 0.25f, 1.1f, 0, 0, 0, 0, {}, {}, {}, {}, [this] { Float(); },
                                    Easing::Sinusoidal::Out, Easing::Sinusoidal::Out);
    }
};

void BM_TimerToastsAndRewardIcons(benchmark::State& state) {
    eng::Engine engine{bench::QuietEngine()};
    const ObjectTemplate toastTemplate = WidgetTemplates::Toast();
    const ObjectTemplate iconTemplate = WidgetTemplates::RewardIcon();
    for (int i = 0; i < kEntities; ++i) {
        eng::SceneObject& object = engine.createObject("entity");
        auto& entity = object.addComponent<WaitingEntity>();
        auto& toast = Made<ToastTemplate>(toastTemplate);
        toast.AddToastToGameObject(object, ToastDisplayType::AboveEntity, {0, 2, 0}, true, false);
        toast.SetVisible(true, false, true, true);
        auto& icon = Made<RewardIconTemplate>(iconTemplate);
        icon.AddRewardIconToGameObject(object, {0, 1, 0});
        entity.toast = toast;
        entity.icon = icon;
        entity.Begin();
    }
    for (int i = 0; i < 120; ++i) engine.tick(kFrame);  // past the fade-ins, into the steady state
    for (auto _ : state) engine.tick(kFrame);
    bench::nanosecondsAtMost(state, 300000);
}
BENCHMARK(BM_TimerToastsAndRewardIcons)->Unit(benchmark::kMicrosecond);

}  // namespace
