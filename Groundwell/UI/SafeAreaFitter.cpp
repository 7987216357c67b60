#include "Groundwell/UI/SafeAreaFitter.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Display.h"

namespace Quorrel::Groundwell::UI {

void SafeAreaFitter::onCreate() {
    if (!_rectTransform) _rectTransform = sceneObject().getComponent<eng::UiRect>();
}

void SafeAreaFitter::onEnable() {
    eng::UiRect* rect = _rectTransform.get();
    if (!rect) return;
    eng::Ref<SafeAreaFitter> self(this);
    _listenedRect = rect;
    _sizeHandler = rect->sizeChanged.add([self] {
        if (SafeAreaFitter* fitter = self.get(); fitter && fitter->_initialised) fitter->ApplySafeArea();
    });
}

void SafeAreaFitter::onDisable() {
    if (eng::UiRect* rect = _listenedRect.get()) rect->sizeChanged.remove(_sizeHandler);
    _listenedRect = nullptr;
    _sizeHandler = nullptr;
}

void SafeAreaFitter::onStart() {
    _initialised = true;
    ApplySafeArea();
}

void SafeAreaFitter::ApplySafeArea() {
    eng::UiRect* rect = _rectTransform.get();
    const eng::Display& screen = eng::display();
    if (!rect || screen.width() <= 0 || screen.height() <= 0) return;
    const eng::Rect area = screen.safeArea();
    const float width = static_cast<float>(screen.width());
    const float height = static_cast<float>(screen.height());
    // The corners as screen fractions (the same as centre plus and minus half the size, with less rounding).
    rect->setAnchors({area.x / width, area.y / height}, {area.xMax() / width, area.yMax() / height});
}

}  // namespace Quorrel::Groundwell::UI
