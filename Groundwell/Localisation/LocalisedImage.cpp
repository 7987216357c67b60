/*
 * The swap is a task that onStart begins directly or from a timed routine, and other code can
 * start it and await its end. onCreate looks the image up, so it must run before any swap can take
 * effect.
 */
#include "Groundwell/Localisation/LocalisedImage.h"

#include <memory>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Image.h"
#include "extensions/Awaiting/TaskExtensions.h"

namespace Quorrel::Groundwell::Localisation {

eng::Image* LocalisedImage::Image() const {
    return _image.get();
}

void LocalisedImage::onCreate() {
    _image = sceneObject().getComponent<eng::Image>();
}

void LocalisedImage::onStart() {
    if (delay) {
        startRoutine(DelayedApply());
    } else {
        Quorrel::Awaiting::Forget(ApplyLocalisedImage());
    }
}

eng::Routine LocalisedImage::DelayedApply() {
    co_yield eng::WaitForSeconds{0.1f};
    Quorrel::Awaiting::Forget(ApplyLocalisedImage());
}

eng::Task<> LocalisedImage::ApplyLocalisedImage() {
    return startTask(ApplyRoutine());
}

eng::Task<> LocalisedImage::ApplyRoutine() {
    if (!_localisationProvider || !_image) co_return;
    std::shared_ptr<eng::Sprite> sprite =
        co_await _localisationProvider->GetObjectForLanguageAsync<eng::Sprite>(
            _localisationProvider->Language(), sourceImageName, destroyToken());
    // The fetch may take several frames in which the image can be destroyed, so the handle is
    // resolved again instead of trusting the test made before the await.
    if (eng::Image* image = _image.get(); image && sprite) image->sprite = std::move(sprite);
}

}  // namespace Quorrel::Groundwell::Localisation
