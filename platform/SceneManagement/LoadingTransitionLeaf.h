#pragma once
// One leaf of the loading curtain: when made it picks one of its sprites at random, draws its own swing
// (rotation amount and duration, sway distance and duration, each scaled by a random factor), tints
// itself a random grey, and then swings back and forth and sways side to side, each swing starting the
// next, until it is disabled. The image and the sprites are given when the component is made, so the
// draws happen as the copy is made, in the order the curtain relies on.
//
// The swings are frame-stepped routines of this component, stopped when it is deactivated; their
// completions hold it by handle.
#include <memory>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Image.h"

namespace eng {
class Sprite;
}

namespace VerrinGamePlatform::SceneManagement {

class LoadingTransitionLeaf : public eng::Component {
public:
    LoadingTransitionLeaf(eng::Ref<eng::Image> image, std::vector<std::shared_ptr<eng::Sprite>> sprites)
        : _image(image), _sprites(std::move(sprites)) {}

    eng::Ref<eng::Image> _image;
    float _rotationAmount = 10.0f;
    float _rotationDuration = 2.0f;
    float _swayDistance = 100.0f;
    float _swayDuration = 2.0f;
    std::vector<std::shared_ptr<eng::Sprite>> _sprites;
    float _startTimeOffset = 0.0f;
    bool _run = false;

    void StartRotation();
    void StartSway();

protected:
    void onCreate() override;
    void onDisable() override;
};

}  // namespace VerrinGamePlatform::SceneManagement
