#pragma once
// An image showing one of two sprites. Main thread only.
#include <memory>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Image.h"

namespace VerrinGamePlatform::UI {

class OnOffSpriteSwitcher : public eng::Component {
public:
    eng::Ref<eng::Image> image;
    bool isOn = false;
    std::shared_ptr<eng::Sprite> onSprite;
    std::shared_ptr<eng::Sprite> offSprite;

    void Set(bool on) {
        isOn = on;
        if (eng::Image* shown = image.get()) shown->sprite = on ? onSprite : offSprite;
    }
};

}  // namespace VerrinGamePlatform::UI
