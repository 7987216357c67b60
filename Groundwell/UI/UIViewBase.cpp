#include "Groundwell/UI/UIViewBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"

namespace Quorrel::Groundwell::UI {

namespace {

// Whole numbers only, and only those an int holds: a float outside that range would be undefined.
int toIntClamped(double value) {
    if (std::isnan(value)) return 0;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, low, high));
}

}  // namespace

eng::UiRect* UIViewBase::RootRect() {
    if (eng::UiRect* cached = rectTransform.get()) return cached;
    eng::SceneObject* container = rootContainer.get();
    if (!container) return nullptr;
    eng::UiRect* rect = container->getComponent<eng::UiRect>();
    rectTransform = rect;
    return rect;
}

void UIViewBase::onEnable() {
    eng::Ref<UIViewBase> self(this);
    if (eng::UiRect* own = sceneObject().getComponent<eng::UiRect>()) {
        _listenedRect = own;
        _sizeHandler = own->sizeChanged.add([self] {
            if (UIViewBase* view = self.get()) view->OnRectSizeChanged();
        });
    }
}

void UIViewBase::onStart() {
    // The builder has set the fields by now.
    OnRectSizeChanged();
}

void UIViewBase::onDisable() {
    if (eng::UiRect* own = _listenedRect.get()) own->sizeChanged.remove(_sizeHandler);
    _listenedRect = nullptr;
    _sizeHandler = nullptr;
}

void UIViewBase::OnRectSizeChanged() {
    if (!RootRect()) return;
    const float width = static_cast<float>(eng::display().width());
    const float height = static_cast<float>(eng::display().height());
    const float shortSide = std::min(width, height);
    const float longSide = std::max(width, height);
    const bool byHeight = width > height || (longSide > 0.0f && shortSide / longSide > 0.65f);
    if (!canvasScaler) canvasScaler = sceneObject().getComponent<eng::CanvasScaler>();
    if (eng::CanvasScaler* scaler = canvasScaler.get()) scaler->setMatch(byHeight ? 1.0f : 0.0f);
}

void UIViewBase::LoadOffScreen(std::optional<int> customOffset) {
    eng::UiRect* rect = RootRect();
    if (!rect) return;
    if (customOffset) {
        rect->setAnchoredPosition({static_cast<float>(2.0 * *customOffset), 0.0f});
        return;
    }
    const float containerWidth = rect->rect().width;
    float canvasWidth = 2.0f * containerWidth;
    if (eng::Canvas* canvas = rect->sceneObject().getComponentInParent<eng::Canvas>()) {
        eng::Canvas& root = canvas->rootCanvas();
        if (eng::UiRect* rootRect = root.sceneObject().getComponent<eng::UiRect>()) {
            canvasWidth = rootRect->rect().width;
        } else {
            const float scale = root.scaleFactor();
            canvasWidth = static_cast<float>(eng::display().width()) / (scale > 0.0f ? scale : 1.0f);
        }
    }
    const int x = toIntClamped(std::ceil(canvasWidth / 2.0f + containerWidth));
    rect->setAnchoredPosition({static_cast<float>(x), 0.0f});
}

}  // namespace Quorrel::Groundwell::UI
