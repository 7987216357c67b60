#include "platform/UI/SpriteProgressBar.h"

#include <algorithm>

#include "extensions/Extensions/GraphicExtensions.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::UI {

using Utilities::CoroutineUtils;

void SpriteProgressBar::SetEnabled(bool enable) {
    if (eng::SceneObject* shown = container.get()) shown->setActive(enable);
    _enabled = enable;
}

void SpriteProgressBar::SetPersistant(bool persistant) {
    _persistant = persistant;
    if (persistant) SetEnabled(true);
}

void SpriteProgressBar::SetProgress(float progress) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    stopRoutine(scaleRoutine);
    scaleRoutine = {};
    eng::SceneObject* scaled = anchor.get();
    if (scaled == nullptr) return;
    const eng::Vector3 now = scaled->transform().localScale();
    const eng::Vector3 target{progress, 1.0f, 1.0f};
    // Only growth animates, and only where routines can run and the bar is drawn: a hidden bar (its toast
    // put it away) would be stepped every frame for nothing, so it jumps, as does a rise nobody could see.
    if (isActiveAndEnabled() && scaled->activeInHierarchy() && progress - now.x >= MinGrowth) {
        scaleRoutine = startRoutine(CoroutineUtils::ScaleTransform(anchor, GrowTime, now, target));
    } else {
        scaled->transform().setLocalScale(target);
    }
}

void SpriteProgressBar::SetAlpha(float tarAlpha) {
    if (eng::SpriteRenderer* back = backing.get())
        GraphicExtensions::SetAlpha(*back, backingAlpha * tarAlpha);
    if (eng::SpriteRenderer* front = fill.get()) GraphicExtensions::SetAlpha(*front, tarAlpha);
}

}  // namespace VerrinGamePlatform::UI
