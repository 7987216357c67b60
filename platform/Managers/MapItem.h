#pragma once
// One item of the map on its own object: a sprite (a tree, a branch, a patch of moss) or an invisible
// marker (a room centre, a wall point, a perch spot, a corner of the world). It shows its record: placed
// in its layer, scaled, turned clockwise by its rotation; a marker's object is switched off at once.
//
// Made by MapManager through the factory, which copies the item template (an object with a sprite
// renderer and this component); a bare item, with no object of its own, is made by MapManager itself
// for symbols it is told to leave out of the world, and only answers for its record. The record is
// shared with the map document. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Component.h"
#include "platform/Data/MapDataItem.h"

namespace eng {
class Asset;
class Sprite;
}  // namespace eng

namespace VerrinGamePlatform::Managers {

class MapItem : public eng::Component {
public:
    class Factory : public eng::Factory<MapItem> {};

    // The item's record, shared with the map document; none until SetData.
    std::shared_ptr<Data::MapDataItem> data;
    // True once a sprite was set, or at once for a marker; it never goes back.
    bool spriteLoaded = false;
    // False for a bare item: no object of its own, nothing shown.
    bool attachedToObject = true;

    // A bare item, owned by whoever makes it.
    static std::unique_ptr<MapItem> MakeBare();

    void SetData(std::shared_ptr<Data::MapDataItem> record);
    const std::shared_ptr<Data::MapDataItem>& GetData() const { return data; }

    // Only for an attached item: the record's place in the layer, its scale (z 0) and its clockwise turn;
    // a marker is done (spriteLoaded) and switched off unless markers are shown for debugging.
    void UpdateDisplay();

    // Only for an attached item: the sprite, the sorting layer (the platform's when none), the colour
    // from HTML digits without "#" (from opaque white; none keeps the renderer's), the material when one
    // is given, and the tiled draw at the drawn size. Digits that do not read leave opaque white.
    void SetSprite(std::shared_ptr<eng::Sprite> sprite, const std::optional<std::string>& sortingLayerName,
                   const std::optional<std::string>& hexColor, bool isTiled, float tileSizeX, float tileSizeY,
                   const std::shared_ptr<eng::Asset>& spriteMaterial);
    std::shared_ptr<eng::Sprite> GetSprite() const;
    // Only for an attached item with a material.
    void SetMaterial(const std::shared_ptr<eng::Asset>& material);

    // Fades the sprite's alpha linearly to endAlpha over the frame time, then runs onComplete.
    void FadeSprite(float fadeDuration, float endAlpha, std::function<void()> onComplete = {});
    // Fades to 0, then runs onComplete, switches the object off and puts the old alpha back, so it shows
    // as before when switched on again.
    void FadeOutSprite(float fadeDuration, std::function<void()> onComplete = {});

    eng::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.get(); }

protected:
    void onCreate() override;

private:
    eng::Ref<eng::SpriteRenderer> _spriteRenderer;
};

}  // namespace VerrinGamePlatform::Managers
