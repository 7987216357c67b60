#include "platform/SceneManagement/LogoSceneTemplate.h"

#include <algorithm>

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/UI/Display.h"
#include "extensions/Extensions/Easing.h"

namespace VerrinGamePlatform::SceneManagement {

void LogoSceneTemplate::onStart() {
    // Fields are set after the component is made, so the card is laid out before its first frame.
    if (eng::Image* image = logo.get()) image->color.a = 0.0f;
    const eng::Display& screen = eng::display();
    screenSize = {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    if (eng::UiRect* rect = logoRectTransform.get()) {
        const eng::Vector2 size = rect->size();
        const float k = size.x > 0.0f ? screenSize.x / size.x : 1.0f;
        logoSize = {size.x * k, size.y * k};
        rect->setSizeDelta(logoSize);
    }
    setTicks(eng::TickUpdate);
}

void LogoSceneTemplate::onUpdate() {
    timePassed += eng::engine().time().delta;
    const float a = timePassed / duration;
    if (eng::Image* image = logo.get())
        image->color.a = timePassed < duration / 2.0f ? Easing::Quartic::In(2.0f * a)
                                                      : Easing::Quartic::Out(1.0f - 2.0f * (a - 0.5f));
    // The easing takes the interpolated scale itself, as the card always has.
    const float s = Easing::Quartic::InOut(startScale + std::clamp(a, 0.0f, 1.0f) * (endScale - startScale));
    if (eng::UiRect* rect = logoRectTransform.get()) rect->setSizeDelta({logoSize.x * s, logoSize.y * s});
    if (timePassed > duration && !_sceneRequested) {
        _sceneRequested = true;
        eng::engine().sceneDirector().load(NextSceneName, eng::SceneLoadMode::Switch);
    }
}

}  // namespace VerrinGamePlatform::SceneManagement
