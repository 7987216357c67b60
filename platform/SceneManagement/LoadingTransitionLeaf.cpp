/*
 * Gives a leaf a random sprite, motion and grey as it is created, then keeps two independent loops
 * going, one turning it and one moving it sideways. In each loop the finished routine calls its
 * starter again, which flips the sign of the amount and starts the next swing. Both loops end once
 * _run is cleared.
 */
#include "platform/SceneManagement/LoadingTransitionLeaf.h"

#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/UiRect.h"
#include "extensions/Extensions/Easing.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::SceneManagement {

using Utilities::CoroutineUtils;

void LoadingTransitionLeaf::onCreate() {
    eng::Rng& random = eng::engine().random();
    if (!_sprites.empty()) {
        // Drawn before the image is checked, so a missing image does not shift the draws that
        // follow.
        const std::shared_ptr<eng::Sprite>& sprite =
            _sprites[static_cast<std::size_t>(random.range(0, static_cast<int>(_sprites.size())))];
        if (eng::Image* image = _image.get()) {
            image->sprite = sprite;
            if (sprite)
                if (auto* rect = image->sceneObject().getComponent<eng::UiRect>())
                    rect->setSizeDelta(sprite->pixelSize());
        }
    }
    // A negative factor only reverses the first swing, while the duration factors stay positive:
    // 10 becomes -12.5 to 12.5, and 2 seconds become 1.5 to 2.5.
    _rotationAmount *= random.range(-1.25f, 1.25f);
    _rotationDuration *= random.range(0.75f, 1.25f);
    _swayDistance *= random.range(-1.25f, 1.25f);
    _swayDuration *= random.range(0.75f, 1.25f);
    const float grey = random.range(0.6f, 1.0f);
    if (eng::Image* image = _image.get()) image->color = {grey, grey, grey, 1.0f};
    // Must come before the two starters, which return at once while it is false.
    _run = true;
    StartRotation();
    StartSway();
}

void LoadingTransitionLeaf::onDisable() {
    // Keeps a completion that still arrives from starting another swing.
    _run = false;
}

void LoadingTransitionLeaf::StartRotation() {
    if (!_run) return;
    _rotationAmount = -_rotationAmount;
    eng::Ref<LoadingTransitionLeaf> self(this);
    eng::Ref<eng::SceneObject> leaf(&sceneObject());
    startRoutine(CoroutineUtils::RotateBy(
        leaf, _rotationDuration, {0.0f, 0.0f, 1.0f}, _rotationAmount, leaf,
        [self] {
            if (LoadingTransitionLeaf* still = self.get()) still->StartRotation();
        },
        &Easing::Sinusoidal::InOut));
}

void LoadingTransitionLeaf::StartSway() {
    if (!_run) return;
    // The steps are relative: a distance of 100 first moves the leaf by -100, then by +100, so it
    // sways between its starting point and one side of it.
    _swayDistance = -_swayDistance;
    eng::Ref<LoadingTransitionLeaf> self(this);
    startRoutine(CoroutineUtils::MoveBy(
        eng::Ref<eng::SceneObject>(&sceneObject()), _swayDuration, {_swayDistance, 0.0f},
        [self] {
            if (LoadingTransitionLeaf* still = self.get()) still->StartSway();
        },
        &Easing::Sinusoidal::InOut));
}

}  // namespace VerrinGamePlatform::SceneManagement
