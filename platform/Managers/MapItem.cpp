/*
 * Shows one record of the map document on a scene object by driving its transform and sprite
 * renderer. SetData keeps the record and calls UpdateDisplay, which places the object and finishes
 * a marker on the spot; any other item counts as loaded once SetSprite has filled the renderer.
 * The renderer is looked up in onCreate and held as a handle. A bare item takes the same calls,
 * but those that would show something return early.
 */
#include "platform/Managers/MapItem.h"

#include <utility>

#include "engine/Content/Asset.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/HtmlColor.h"
#include "extensions/Extensions/GraphicExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;

std::unique_ptr<MapItem> MapItem::MakeBare() {
    auto item = std::make_unique<MapItem>();
    // Must be cleared before SetData is called: UpdateDisplay would otherwise reach for the scene
    // object a bare item does not have.
    item->attachedToObject = false;
    return item;
}

void MapItem::onCreate() {
    if (auto* renderer = sceneObject().getComponent<eng::SpriteRenderer>()) _spriteRenderer = *renderer;
}

void MapItem::SetData(std::shared_ptr<Data::MapDataItem> record) {
    data = std::move(record);
    UpdateDisplay();
}

void MapItem::UpdateDisplay() {
    if (!attachedToObject || !data) return;
    eng::Transform& transform = sceneObject().transform();
    transform.setLocalPosition({data->XPos, data->YPos, data->ZPos});
    transform.setLocalScale({data->scaleX, data->scaleY, 0.0f});
    // Map items turn clockwise by their rotation, the opposite sense to objects placed in the world.
    transform.setRotation(eng::Quaternion::euler(0.0f, 0.0f, -data->rotation));
    // A marker has no sprite to wait for, so it counts as loaded here. Switching its object off
    // leaves the transform set above in place, so its position can still be read.
    if (data->isMarker) {
        spriteLoaded = true;
        if (!VerrinConstants::debugMarkers) sceneObject().setActive(false);
    }
}

void MapItem::SetSprite(std::shared_ptr<eng::Sprite> sprite, const std::optional<std::string>& sortingLayerName,
                        const std::optional<std::string>& hexColor, bool isTiled, float tileSizeX,
                        float tileSizeY, const std::shared_ptr<eng::Asset>& spriteMaterial) {
    eng::SpriteRenderer* renderer = _spriteRenderer.get();
    if (!attachedToObject || renderer == nullptr) return;
    renderer->sprite = std::move(sprite);
    renderer->sortingLayerName =
        sortingLayerName ? *sortingLayerName : std::string(VerrinConstants::sortingLayer);
    if (hexColor) {
        eng::Color color;  // opaque white
        eng::tryParseHtmlColor("#" + *hexColor, color);
        renderer->color = color;
    }
    if (spriteMaterial) renderer->sharedMaterial = spriteMaterial->name();
    if (isTiled) {
        renderer->drawMode = eng::SpriteDrawMode::Tiled;
        renderer->size = {tileSizeX, tileSizeY};
    }
    spriteLoaded = true;
}

std::shared_ptr<eng::Sprite> MapItem::GetSprite() const {
    eng::SpriteRenderer* renderer = _spriteRenderer.get();
    return renderer != nullptr ? renderer->sprite : nullptr;
}

void MapItem::SetMaterial(const std::shared_ptr<eng::Asset>& material) {
    eng::SpriteRenderer* renderer = _spriteRenderer.get();
    if (attachedToObject && renderer != nullptr && material) renderer->sharedMaterial = material->name();
}

void MapItem::FadeSprite(float fadeDuration, float endAlpha, std::function<void()> onComplete) {
    if (!attachedToObject) return;
    // The routine gets the handle, not a raw pointer, because the fade goes on after this call has
    // returned.
    startRoutine(Utilities::CoroutineUtils::FadeSprite(_spriteRenderer, fadeDuration, endAlpha,
                                                       std::move(onComplete)));
}

void MapItem::FadeOutSprite(float fadeDuration, std::function<void()> onComplete) {
    eng::SpriteRenderer* renderer = _spriteRenderer.get();
    if (!attachedToObject || renderer == nullptr) return;
    // Read before the fade starts, as the fade itself overwrites it: a sprite at 0.8 runs down to
    // 0 and gets 0.8 back at the end.
    const float alpha = renderer->color.a;
    const eng::Ref<MapItem> self(*this);
    startRoutine(Utilities::CoroutineUtils::FadeSprite(
        _spriteRenderer, fadeDuration, 0.0f, [self, alpha, onComplete = std::move(onComplete)] {
            // The callback runs first and may let the item go, so the handle is read only after
            // it.
            if (onComplete) onComplete();
            MapItem* item = self.get();
            if (item == nullptr) return;
            // The object goes off before its alpha comes back; the other way round, the faded
            // sprite would be visible again while still switched on.
            item->sceneObject().setActive(false);
            if (eng::SpriteRenderer* r = item->_spriteRenderer.get()) GraphicExtensions::SetAlpha(*r, alpha);
        }));
}

}  // namespace VerrinGamePlatform::Managers
