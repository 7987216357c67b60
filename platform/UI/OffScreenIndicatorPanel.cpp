/*
 * Keeps a list of target and view pairs and refreshes their arrows in a late-update pass. Init
 * stores the services and connects the menu signal, and onStart then lets the passes run. A pass
 * drops destroyed targets, sorts the others by distance, asks the solver where the nearest ones
 * fall and tells each live view to show or hide. The hide and show calls set flags that the views
 * obey when they are next updated. The rectangle tests at the end answer separate questions about
 * world areas and leave the list untouched.
 */
#include "platform/UI/OffScreenIndicatorPanel.h"

#include <algorithm>

#include "Groundwell/Camera/CameraManager.h"
#include "engine/Camera/Camera.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Runtime/NullReferenceException.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Display.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::HUD {

namespace {

eng::Rect ScreenRect() {
    return {0.0f, 0.0f, static_cast<float>(eng::display().width()), static_cast<float>(eng::display().height())};
}

}  // namespace

void OffScreenIndicatorPanel::onCreate() {
    setTicks(eng::TickLateUpdate);
}

void OffScreenIndicatorPanel::Init(OffScreenIndicatorSolver* solverIn, OffScreenIndicatorView::Factory* factory,
                                   CameraManager* cameraControllerIn, StaticInterfaceLayer* staticInterfaceLayerIn) {
    solver = solverIn;
    indicatorViewFactory = factory;
    cameraController = cameraControllerIn;
    staticInterfaceLayer = staticInterfaceLayerIn;
    if (!BoundsRectTransform)
        throw eng::NullReferenceException("BoundsRectTransform is null! A bounds transform must be provided!");
    // The negated comparisons below also refuse a NaN size, which a plain "<= 0" test would let
    // through.
    const eng::Rect bounds = Bounds();
    if (!(bounds.width > 0.0f) || !(bounds.height > 0.0f))
        throw eng::InvalidOperationException(
            "The provided bounds are invalid! Both width and height must be greater than zero.");
    if (staticInterfaceLayer != nullptr) {
        // The handler holds a Ref and looks the panel up on each signal, so a signal that arrives
        // after the panel is destroyed finds null and does nothing.
        const eng::Ref<OffScreenIndicatorPanel> self(this);
        menuOpening = staticInterfaceLayer->OnAnyUIOpening.connect([self](bool isOpen) {
            if (OffScreenIndicatorPanel* panel = self.get()) panel->HandleMenuOpen(isOpen);
        });
    }
}

void OffScreenIndicatorPanel::onStart() {
    isInitialised = true;
}

void OffScreenIndicatorPanel::onDisable() {
    // Not taken up again when enabled once more.
    menuOpening.disconnect();
}

// Works the corner out from the centre and the scaled size: a 200 by 100 rectangle at scale 2
// centred on (500, 300) gives x 300, y 200, width 400, height 200. Without a rectangle the result
// has no area, so no point counts as inside it.
eng::Rect OffScreenIndicatorPanel::Bounds() const {
    const eng::UiRect* rect = BoundsRectTransform.get();
    if (rect == nullptr) return {};
    const eng::Transform& transform = rect->sceneObject().transform();
    const eng::Vector2 size = rect->size();
    const eng::Vector3 scale = transform.lossyScale();
    const eng::Vector3 centre = transform.position();
    const float width = size.x * scale.x, height = size.y * scale.y;
    return {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
}

OffScreenIndicatorView* OffScreenIndicatorPanel::ViewOf(const eng::SceneObject& indicatorTarget) const {
    for (const Entry& entry : indicators)
        if (entry.target.get() == &indicatorTarget) return entry.view.get();
    return nullptr;
}

void OffScreenIndicatorPanel::RegisterIndicatorTarget(eng::SceneObject& indicatorTarget) {
    // A repeated registration ends here, which keeps one entry per target;
    // DeregisterIndicatorTarget relies on that when it stops at the first match.
    for (const Entry& entry : indicators)
        if (entry.target.get() == &indicatorTarget) return;
    // The view starts with the panel's present hide state, so a target registered while a menu is
    // open gets no arrow until the menu closes.
    OffScreenIndicatorView* view =
        indicatorViewFactory != nullptr ? &indicatorViewFactory->Create(indicatorTarget, !showIndicators) : nullptr;
    if (view == nullptr)
        throw eng::NullReferenceException("Failed to create indicator view for " + indicatorTarget.name() + "!");
    // On the panel, so the arrows go with it; each pass places them on the screen.
    view->sceneObject().setParent(&sceneObject());
    indicators.push_back({eng::Ref<eng::SceneObject>(indicatorTarget), eng::Ref<OffScreenIndicatorView>(view)});
    // Hides the new view at once; the empty position and direction are not read on that path.
    view->UpdateIndicator(true, {}, {});
}

void OffScreenIndicatorPanel::DeregisterIndicatorTarget(eng::SceneObject& indicatorTarget) {
    for (std::size_t i = 0; i < indicators.size(); ++i)
        if (indicators[i].target.get() == &indicatorTarget) {
            CleanUpTarget(i);
            return;
        }
}

// Erasing moves later entries down by one, so a caller must stop afterwards, as deregistering
// does, or walk from the back, as the late-update pass does. The view may already be gone, and
// then just the entry is removed.
void OffScreenIndicatorPanel::CleanUpTarget(std::size_t index) {
    if (OffScreenIndicatorView* view = indicators[index].view.get()) view->CleanUp();
    indicators.erase(indicators.begin() + static_cast<std::ptrdiff_t>(index));
}

// Switches nothing off itself: the arrows disappear in the next pass, when UpdateIndicator reads
// the flag. The panel's own flag is kept for targets registered later.
void OffScreenIndicatorPanel::HideAllIndicators() {
    showIndicators = false;
    for (const Entry& entry : indicators)
        if (OffScreenIndicatorView* view = entry.view.get()) view->HideIndicator = true;
}

void OffScreenIndicatorPanel::ShowAllIndicators() {
    showIndicators = true;
    for (const Entry& entry : indicators)
        if (OffScreenIndicatorView* view = entry.view.get()) view->HideIndicator = false;
}

void OffScreenIndicatorPanel::HandleMenuOpen(bool isOpen) {
    if (isOpen)
        HideAllIndicators();
    else
        ShowAllIndicators();
}

eng::Camera* OffScreenIndicatorPanel::MainCamera() const {
    return cameraController != nullptr ? cameraController->mainCamera() : nullptr;
}

void OffScreenIndicatorPanel::onLateUpdate() {
    if (!isInitialised) return;
    const eng::Camera* camera = MainCamera();
    if (camera == nullptr) return;
    const eng::Vector3 cameraPosition = camera->position();
    // Destroyed targets leave first, with their views.
    for (std::size_t i = indicators.size(); i-- > 0;)
        if (!indicators[i].target) CleanUpTarget(i);
    // Every target left is alive, so it can be dereferenced without a check.
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        const eng::Vector3 at = indicators[i].target->transform().position();
        // The squared distance sorts the same as the real one and saves a square root: offsets of
        // 3 and 4 store 25. Depth is left out.
        const float dx = at.x - cameraPosition.x, dy = at.y - cameraPosition.y;
        targets.emplace_back(dx * dx + dy * dy, i);
    }
    // The pairs hold indices into the entry list, so no entry may be added or removed between here
    // and the end of the pass.
    std::sort(targets.begin(), targets.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    const eng::Rect bounds = Bounds();
    const OffScreenIndicatorSolver& geometry = Solver();
    int counted = 0;
    for (const auto& [distance, index] : targets) {
        const Entry& entry = indicators[index];
        OffScreenIndicatorView* view = entry.view.get();
        if (view == nullptr) continue;
        // Targets on screen use up the limit too. With a limit of 2 and the two nearest targets
        // visible, a third one off screen gets no arrow. At the default limit of 0 all arrows stay
        // hidden.
        if (counted < IndicatorLimit) {
            ++counted;
            const eng::Vector3 point = geometry.WorldToScreenPoint(camera, entry.target->transform().position());
            const eng::Vector2 screen{point.x, point.y};
            if (!OffScreenIndicatorSolver::IsPointOnScreen(screen, bounds)) {
                const OffScreenIndicatorSolver::Indicator arrow = geometry.CalculateIndicator(screen, bounds);
                view->UpdateIndicator(false, arrow.position, arrow.direction);
                continue;
            }
        }
        // Reached by targets inside the bounds and by those past the limit.
        view->UpdateIndicator(true, {}, {});
    }
    // Must be emptied, since the next pass appends to it; clearing keeps the capacity for reuse.
    targets.clear();
}

// Tests against the panel's bounds, not the whole display, unlike IsCompletelyOnScreen.
bool OffScreenIndicatorPanel::IsOnScreen(eng::Vector3 worldPosition) const {
    const eng::Camera* camera = MainCamera();
    if (camera == nullptr) return false;
    const eng::Vector3 point = Solver().WorldToScreenPoint(camera, worldPosition);
    return OffScreenIndicatorSolver::IsPointOnScreen({point.x, point.y}, Bounds());
}

// Projects two opposite corners at depth zero and spans the rectangle between them, which matches
// the world area as long as the view is not rotated.
eng::Rect OffScreenIndicatorPanel::WorldBoundsToScreenRect(const eng::Rect& worldBounds) const {
    const eng::Camera* camera = MainCamera();
    if (camera == nullptr) return {};
    const eng::Vector3 min = Solver().WorldToScreenPoint(camera, {worldBounds.x, worldBounds.y, 0.0f});
    const eng::Vector3 max = Solver().WorldToScreenPoint(camera, {worldBounds.xMax(), worldBounds.yMax(), 0.0f});
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool OffScreenIndicatorPanel::IsCompletelyInsidePanel(const eng::Rect& worldBounds) const {
    return MainCamera() != nullptr && IsCompletelyInside(WorldBoundsToScreenRect(worldBounds), Bounds());
}

// The camera test has to come first: without a camera the converted rectangle is all zeros, which
// would pass as lying inside the screen.
bool OffScreenIndicatorPanel::IsCompletelyOnScreen(const eng::Rect& worldBounds) const {
    return MainCamera() != nullptr && IsCompletelyInside(WorldBoundsToScreenRect(worldBounds), ScreenRect());
}

bool OffScreenIndicatorPanel::IsCompletelyOffScreen(const eng::Rect& worldBounds) const {
    return MainCamera() != nullptr && IsCompletelyOutside(WorldBoundsToScreenRect(worldBounds), ScreenRect());
}

// The far edges are compared strictly, so a rectangle that exactly fills b is not inside it: with
// both spanning 0 to 100, 100 < 100 fails.
bool OffScreenIndicatorPanel::IsCompletelyInside(const eng::Rect& a, const eng::Rect& b) {
    return a.x >= b.x && a.xMax() < b.xMax() && a.y >= b.y && a.yMax() < b.yMax();
}

// Negates an overlap test whose edges are not symmetric. With b spanning 0 to 100, a span of -10
// to 0 still touches and is not outside, while 100 to 110 is.
bool OffScreenIndicatorPanel::IsCompletelyOutside(const eng::Rect& a, const eng::Rect& b) {
    return !(a.xMax() >= b.x && a.x < b.xMax() && a.yMax() >= b.y && a.y < b.yMax());
}

}  // namespace VerrinGamePlatform::HUD
