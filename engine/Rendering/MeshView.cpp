/*
 * Keeps a mesh view in the engine's visibility pass while it is enabled.
 */
#include "engine/Rendering/MeshView.h"

#include "engine/Rendering/RendererVisibility.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace eng {

void MeshView::onEnable() {
    engine().state().get<RendererVisibility>().add(*this);
}

void MeshView::onDisable() {
    // Looked up with find, since no pass may exist here.
    if (RendererVisibility* pass = engine().state().find<RendererVisibility>()) pass->remove(*this);
}

}  // namespace eng
