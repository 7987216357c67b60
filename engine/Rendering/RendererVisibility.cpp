/*
 * Keeps a list of mesh views and, on update, tests the active ones' scaled boxes against the
 * cameras. The walk first stores the new visibility in every view that changed. The events follow
 * in a second loop, so handlers find the flags of the whole pass already settled.
 */
#include "engine/Rendering/RendererVisibility.h"

#include <algorithm>

#include "engine/Camera/Camera.h"
#include "engine/Rendering/MeshView.h"
#include "engine/Scene/SceneObject.h"

namespace eng {

void RendererVisibility::add(MeshView& view) {
    const Ref<MeshView> handle(view);
    // A view already listed is not added again, so one pass does not test it twice.
    if (std::find(views_.begin(), views_.end(), handle) == views_.end()) views_.push_back(handle);
}

void RendererVisibility::remove(MeshView& view) {
    const Ref<MeshView> handle(view);
    std::erase(views_, handle);
}

void RendererVisibility::update() {
    std::erase_if(views_, [](const Ref<MeshView>& view) { return view.isMissing(); });
    if (views_.empty() || !Camera::anyEnabled()) return;
    // The changes are raised after the pass, so a handler that enables or disables a view does not
    // disturb the walk.
    changed_.clear();
    for (const Ref<MeshView>& handle : views_) {
        MeshView* view = handle.get();
        if (view == nullptr || !view->isActiveAndEnabled()) continue;
        const Transform& at = view->sceneObject().transform();
        const Vector3 scale = at.lossyScale();
        // Mirroring must not make a half size negative: 0.5 at scale -2 gives 1.
        const Vector2 half{view->halfSize.x * (scale.x < 0 ? -scale.x : scale.x),
                           view->halfSize.y * (scale.y < 0 ? -scale.y : scale.y)};
        const bool seen = Camera::anySees(at.position(), half);
        if (seen == view->isVisible) continue;
        view->isVisible = seen;
        changed_.push_back(view);
    }
    // A local list of handles: a handler may destroy a view still waiting here, which is then
    // skipped.
    std::vector<Ref<MeshView>> raised(changed_.begin(), changed_.end());
    for (const Ref<MeshView>& handle : raised) {
        MeshView* view = handle.get();
        if (view == nullptr) continue;
        if (view->isVisible) {
            view->becameVisible();
        } else {
            view->becameInvisible();
        }
    }
}

}  // namespace eng
