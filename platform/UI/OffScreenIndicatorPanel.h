#pragma once
// The off-screen indicator panel: a screen-space panel that keeps one arrow for each registered world
// object (the garden's shown reticles register their own objects) and, once a frame after everything
// else has moved, puts an arrow at the edge of its bounds towards each of the nearest targets that lie
// outside them. At most IndicatorLimit targets, the nearest to the camera, are looked at; the rest keep
// their arrows hidden. While any layer of the interface root but the bare HUD shows, every arrow hides.
//
// Its services come through Init, each optional: without the camera manager or its main camera the
// panel places nothing, and without a solver of the container's it uses its own (the solver holds no
// state). The frame's pass reuses its lists, so it allocates nothing of its own. Main thread only.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"
#include "engine/UI/Rect.h"
#include "engine/UI/UiRect.h"
#include "platform/HUD/IOffScreenIndicatorPanel.h"
#include "platform/UI/OffScreenIndicatorSolver.h"
#include "platform/UI/OffScreenIndicatorView.h"

namespace Quorrel::Groundwell {
class CameraManager;
}
namespace VerrinGamePlatform::UI {
class StaticInterfaceLayer;
}

namespace VerrinGamePlatform::HUD {

class OffScreenIndicatorPanel : public eng::Component, public IOffScreenIndicatorPanel {
public:
    using CameraManager = Quorrel::Groundwell::CameraManager;
    using StaticInterfaceLayer = UI::StaticInterfaceLayer;
    using Inject = eng::Deps<eng::Optional<OffScreenIndicatorSolver>, eng::Optional<OffScreenIndicatorView::Factory>,
                             eng::Optional<CameraManager>, eng::Optional<StaticInterfaceLayer>>;

    // The rectangle inside which targets count as visible and on whose edge the arrows stand; its
    // position is its centre.
    eng::Ref<eng::UiRect> BoundsRectTransform;
    int IndicatorLimit = 0;

    // Checks the bounds (a missing rectangle throws NullReferenceException, one without area
    // InvalidOperationException) and follows the interface root's layers until the panel is disabled.
    void Init(OffScreenIndicatorSolver* solver, OffScreenIndicatorView::Factory* indicatorViewFactory,
              CameraManager* cameraController, StaticInterfaceLayer* staticInterfaceLayer);

    // A new target gets a view, hidden until the next pass finds it off screen; a known one keeps its
    // own. Without a factory (or one that makes nothing) it throws NullReferenceException.
    void RegisterIndicatorTarget(eng::SceneObject& indicatorTarget) override;
    void DeregisterIndicatorTarget(eng::SceneObject& indicatorTarget) override;
    void HideAllIndicators();
    void ShowAllIndicators();
    void HandleMenuOpen(bool isOpen);

    // The bounds in screen units.
    eng::Rect Bounds() const;
    // Each on the camera manager's main camera; false without one.
    bool IsOnScreen(eng::Vector3 worldPosition) const;
    bool IsCompletelyInsidePanel(const eng::Rect& worldBounds) const;
    bool IsCompletelyOnScreen(const eng::Rect& worldBounds) const;
    bool IsCompletelyOffScreen(const eng::Rect& worldBounds) const;
    eng::Rect WorldBoundsToScreenRect(const eng::Rect& worldBounds) const;
    // Inside: a's left and bottom edges within b, its right and top ones short of b's.
    static bool IsCompletelyInside(const eng::Rect& a, const eng::Rect& b);
    static bool IsCompletelyOutside(const eng::Rect& a, const eng::Rect& b);

    // The view of a registered target, or null.
    OffScreenIndicatorView* ViewOf(const eng::SceneObject& indicatorTarget) const;
    std::size_t IndicatorCount() const { return indicators.size(); }
    bool ShowingIndicators() const { return showIndicators; }

protected:
    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;
    void onDisable() override;

private:
    struct Entry {
        eng::Ref<eng::SceneObject> target;
        eng::Ref<OffScreenIndicatorView> view;
    };

    void CleanUpTarget(std::size_t index);
    const OffScreenIndicatorSolver& Solver() const { return solver != nullptr ? *solver : ownSolver; }
    eng::Camera* MainCamera() const;

    CameraManager* cameraController = nullptr;
    StaticInterfaceLayer* staticInterfaceLayer = nullptr;
    OffScreenIndicatorSolver* solver = nullptr;
    OffScreenIndicatorSolver ownSolver;
    OffScreenIndicatorView::Factory* indicatorViewFactory = nullptr;
    // In registration order; a handful at a time, so a list serves as the map.
    std::vector<Entry> indicators;
    // Used within one pass: the entries by their distance from the camera.
    std::vector<std::pair<float, std::size_t>> targets;
    eng::Connection menuOpening;
    bool isInitialised = false;
    bool showIndicators = true;
};

}  // namespace VerrinGamePlatform::HUD
