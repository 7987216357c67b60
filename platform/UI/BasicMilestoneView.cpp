#include "platform/UI/BasicMilestoneView.h"

#include <memory>
#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Sprites/AssetLoader.h"

namespace VerrinGamePlatform::UI {

eng::Task<> BasicMilestoneView::SetImageItem(std::string itemId, bool silhouetteIfSpecies) {
    const bool silhouette = silhouetteIfSpecies && _reference != nullptr && _reference->GetSpecies(itemId) != nullptr;
    return startTask(LoadImage(std::move(itemId), silhouette));
}

eng::Task<> BasicMilestoneView::LoadImage(std::string itemId, bool silhouette) {
    if (_assetLoader == nullptr) {
        eng::logWarning("[BasicMilestoneView] No asset loader; the picture of " + itemId + " is not shown");
        co_return;
    }
    std::shared_ptr<eng::Sprite> sprite = co_await _assetLoader->GetItemSprite(itemId, destroyToken());
    eng::Image* image = itemImage.get();
    if (image == nullptr) co_return;
    image->sprite = std::move(sprite);
    image->color = silhouette ? eng::Color{0, 0, 0, 1} : eng::Color{1, 1, 1, 1};
}

}  // namespace VerrinGamePlatform::UI
