#pragma once
// The base of every view component at the root of an interface scene. Subclasses override the virtual
// operations; the scene loader closes a view through its IView side.
//
// While enabled (and once when it starts) it follows its own rectangle's size: a screen wider than high, or
// of a tablet's shape (short side over long side above 0.65), scales the canvas by height, any other by
// width. It listens by handle, so a freed view is never called.
//
// rootContainer, blocker and canvasScaler are set by whoever builds the view; canvasScaler is found on
// the view itself when not set.
#include <optional>

#include "Groundwell/Interfaces/IView.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"

namespace Quorrel::Groundwell::UI {

class UIViewBase : public eng::Component, public Interfaces::IView {
public:
    eng::Ref<eng::SceneObject> rootContainer;
    eng::Ref<eng::Image> blocker;
    eng::Ref<eng::CanvasScaler> canvasScaler;

    virtual bool ignoreBackButton() const { return false; }
    // Parks the root container off screen to the side: at twice customOffset when given, else half the
    // root canvas's width (twice the container's own width without a canvas) plus the container's width,
    // rounded up.
    virtual void LoadOffScreen(std::optional<int> customOffset = std::nullopt);
    eng::Task<> CleanupSelf() override { return eng::completedTask(); }
    virtual void RefreshUI() {}
    void OnHideSelf() override {}

protected:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    // Sets the canvas scaler's match for the screen's shape.
    void OnRectSizeChanged();

private:
    eng::UiRect* RootRect();

    eng::Ref<eng::UiRect> rectTransform;
    eng::Ref<eng::UiRect> _listenedRect;
    eng::Delegate<> _sizeHandler;
};

}  // namespace Quorrel::Groundwell::UI
