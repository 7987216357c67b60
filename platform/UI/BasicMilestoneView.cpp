/*
 * Brings the milestone view in and out with BasicView's shared fades and loads the item's picture.
 * SetImageItem starts LoadImage as a task of the view, which picks the loader call from the id,
 * waits for the sprite and then applies it.
 */
#include "platform/UI/BasicMilestoneView.h"

#include <memory>
#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/Reference.h"
#include "platform/UI/BasicView.h"
#include "platform/Sprites/AssetLoader.h"

namespace VerrinGamePlatform::UI {

namespace {

// The part of the id after its first "_" (empty without one).
std::string AfterFirstUnderscore(const std::string& id) {
    const std::size_t cut = id.find('_');
    if (cut == std::string::npos) return {};
    // Stops at a second underscore: "butterfly_monarch_2" has them at 9 and 17, so 7 characters
    // from 10 give "monarch". With only one underscore the rest of the id is taken.
    const std::size_t next = id.find('_', cut + 1);
    return id.substr(cut + 1, next == std::string::npos ? std::string::npos : next - cut - 1);
}

}  // namespace

void BasicMilestoneView::onStart() {
    UIViewVGP::onStart();
    startRoutine(BasicView::EnterAfterLayout(*this, _initialBlockerAlpha, _blockerEaseIn));
}

eng::Task<> BasicMilestoneView::CleanupSelf() { return startTask(BasicView::FadeOutWithView(*this, _blockerEaseOut)); }

eng::Task<> BasicMilestoneView::SetImageItem(std::string itemId, bool silhouetteIfSpecies) {
    return startTask(LoadImage(std::move(itemId), silhouetteIfSpecies));
}

// The id is taken by value so that the coroutine owns it across the awaits.
eng::Task<> BasicMilestoneView::LoadImage(std::string itemId, bool silhouetteIfSpecies) {
    // Back to white first, or a silhouette tint from an earlier item would stay on the next
    // picture.
    if (eng::Image* image = itemImage.get()) image->color = eng::Color{1, 1, 1, 1};
    if (_assetLoader == nullptr) {
        eng::logWarning("[BasicMilestoneView] No asset loader; the picture of " + itemId + " is not shown");
        co_return;
    }
    // Tested before "DECOR", so an id holding both counts as a species; both tests are
    // case-sensitive.
    const bool species = itemId.find("butterfly") != std::string::npos;
    std::shared_ptr<eng::Sprite> sprite;
    if (species)
        sprite = co_await _assetLoader->GetSmallButterflySprite(AfterFirstUnderscore(itemId), destroyToken());
    else if (itemId.find("DECOR") != std::string::npos)
        sprite = co_await _assetLoader->GetDecorationSprite(AfterFirstUnderscore(itemId), destroyToken());
    else
        sprite = co_await _assetLoader->GetItemSprite(itemId, destroyToken());
    // Looked up again because the image may have gone during the wait.
    eng::Image* image = itemImage.get();
    if (image == nullptr) co_return;
    // A missing picture leaves the image as it was.
    if (sprite) image->sprite = std::move(sprite);
    if (species && silhouetteIfSpecies) image->color = silhouetteColor;
}

}  // namespace VerrinGamePlatform::UI
