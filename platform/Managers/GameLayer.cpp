/*
 * Moves a layer's object to its record's depth; without a record it stays put.
 */
#include "platform/Managers/GameLayer.h"

#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::Managers {

void GameLayer::UpdateDisplay() {
    if (!data) return;
    sceneObject().transform().setPosition({0.0f, 0.0f, data->ZPos});
}

}  // namespace VerrinGamePlatform::Managers
