/*
 * Swaps the sprites of a set of images to match the event's decoration variant. ManualStart stores
 * the services and applies the manager's variant; ApplyThemeVariant can be called again later with
 * another one.
 */
#include "platform/UI/MiniEventUIVariantController.h"

#include <memory>

#include "platform/Managers/IMiniEventManager.h"
#include "platform/Sprites/AssetLoader.h"

namespace VerrinGamePlatform::UI {

void MiniEventUIVariantController::ManualStart(Managers::IMiniEventManager* miniEventManager,
                                               Sprites::AssetLoader* assetLoader) {
    _miniEventManager = miniEventManager;
    _assetLoader = assetLoader;
    // Must be set before the call below, which looks up sprites only once started.
    _started = true;
    ApplyThemeVariant(_miniEventManager != nullptr ? _miniEventManager->GetMiniEventDecorationVariant()
                                                   : std::string());
}

void MiniEventUIVariantController::ApplyThemeVariant(const std::string& eventVariantID) {
    // Without a manager the ID is empty, and a preset variant is used.
    if (!eventVariantID.empty()) _currentDecorationVariant = eventVariantID;
    if (_currentDecorationVariant.empty()) return;
    for (const MiniEventUIVariantTarget& target : _uiVariantTargets) {
        std::shared_ptr<eng::Sprite> sprite;
        // Variant "Spring" with suffix "_Top" asks for "Spring_Top". Before the start the sprite
        // stays null, so the images are disabled.
        if (_started && _assetLoader != nullptr)
            sprite = _assetLoader->GetMiniEventDecorationSprite(_currentDecorationVariant + target.SpriteSuffix);
        for (const eng::Ref<eng::Image>& image : target.Images) {
            eng::Image* shown = image.get();
            if (shown == nullptr) continue;
            if (sprite) shown->sprite = sprite;
            shown->setEnabled(sprite != nullptr);
        }
    }
}

}  // namespace VerrinGamePlatform::UI
