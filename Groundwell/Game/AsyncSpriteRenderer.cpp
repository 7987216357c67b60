#include "Groundwell/Game/AsyncSpriteRenderer.h"

#include <utility>

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"

namespace Quorrel::Groundwell::Game {

void AsyncSpriteRenderer::onCreate() {
    if (!_spriteRenderer) _spriteRenderer = sceneObject().getComponent<eng::SpriteRenderer>();
}

eng::SpriteRenderer* AsyncSpriteRenderer::SpriteRenderer() const {
    return _spriteRenderer.get();
}

void AsyncSpriteRenderer::SetSprite(std::shared_ptr<eng::Sprite> sprite) {
    ShowSprite(std::move(sprite));
    ReleaseHandle();
}

}  // namespace Quorrel::Groundwell::Game
