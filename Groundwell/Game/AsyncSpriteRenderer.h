#pragma once
// Shows on the world sprite renderer of its object a sprite loaded by address (see
// Utilities::AsyncSprite). Replacing the picture in any way, SetSprite and the sprite property alike,
// releases the held handle; an atlas without the sprite leaves the picture as it was, without error.
#include <memory>
#include <utility>

#include "Groundwell/Utilities/AsyncSprite.h"
#include "engine/Fwd.h"
#include "engine/Objects/Ref.h"

namespace Quorrel::Groundwell::Game {

class AsyncSpriteRenderer : public Utilities::AsyncSprite<eng::SpriteRenderer> {
public:
    AsyncSpriteRenderer() : AsyncSprite("AsyncSpriteRenderer") {}

    // Required; filled with the renderer on the same object when the component is added.
    eng::Ref<eng::SpriteRenderer> _spriteRenderer;

    // Setting the renderer's sprite is SetSprite.
    void set_sprite(std::shared_ptr<eng::Sprite> value) { SetSprite(std::move(value)); }
    eng::SpriteRenderer* SpriteRenderer() const;

    // Shows the sprite (null clears the picture), then releases the held handle.
    void SetSprite(std::shared_ptr<eng::Sprite> sprite) override;

protected:
    void onCreate() override;
    eng::SpriteRenderer* Target() const override { return SpriteRenderer(); }
};

}  // namespace Quorrel::Groundwell::Game
