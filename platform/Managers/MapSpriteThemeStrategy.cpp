/*
 * Swaps the map items' sprites for those of a theme's atlas and later puts the old ones back.
 * OnThemeStarted stores the atlas and its key, then ApplyThemedSprites runs at once and again when
 * the map manager reports completion. _originalSprites is both the undo list for OnThemeEnded and
 * the mark of items already done. Init has to run before the other calls, which use the pointers
 * it sets.
 */
#include "platform/Managers/MapSpriteThemeStrategy.h"

#include <algorithm>
#include <optional>

#include "engine/Logging/Log.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "platform/Data/MapDataItem.h"
#include "platform/Managers/MapItem.h"
#include "platform/Managers/MapManager.h"
#include "platform/Sprites/AssetLoader.h"

namespace VerrinGamePlatform::Managers {

MapSpriteThemeStrategy::MapSpriteThemeStrategy() : _guard(std::make_shared<MapSpriteThemeStrategy*>(this)) {
    const std::weak_ptr<MapSpriteThemeStrategy*> guard = _guard;
    // The delegate holds the guard weakly, so a call made after destruction finds it expired or
    // null and does nothing.
    _applyOnProcessed = eng::Delegate<>([guard] {
        if (const auto held = guard.lock(); held && *held != nullptr) (*held)->ApplyThemedSprites();
    });
}

MapSpriteThemeStrategy::~MapSpriteThemeStrategy() {
    *_guard = nullptr;
}

void MapSpriteThemeStrategy::Init(MapManager& mapManager, Sprites::AssetLoader& assetLoader) {
    _mapManager = &mapManager;
    _assetLoader = &assetLoader;
}

bool MapSpriteThemeStrategy::SupportsEvent(const Stagehold::CalendarItem& calendarItem) {
    std::shared_ptr<eng::SpriteAtlas> atlas;
    return !calendarItem.decorationVariant.empty() &&
           _assetLoader->TryGetStaticAtlas(calendarItem.decorationVariant, atlas);
}

void MapSpriteThemeStrategy::OnThemeStarted(const Stagehold::CalendarItem& calendarItem) {
    const std::string& key = calendarItem.decorationVariant;
    std::shared_ptr<eng::SpriteAtlas> atlas;
    if (!_assetLoader->TryGetStaticAtlas(key, atlas) || atlas == nullptr) {
        eng::logWarning("[ETE] No sprite atlas found for background variant '" + key + "'");
        return;
    }
    _activeAtlas = std::move(atlas);
    _activeTheme = key;
    ApplyThemedSprites();
    _mapManager->AddOnProcessMapItemsComplete(_applyOnProcessed);
}

void MapSpriteThemeStrategy::ApplyThemedSprites() {
    if (_activeAtlas == nullptr) return;
    for (const eng::Ref<MapItem>& ref : _mapManager->GetMapItemsBySymbolID(std::nullopt, false)) {
        MapItem* item = ref.get();
        if (item == nullptr || !item->spriteLoaded || item->GetData() == nullptr) continue;
        // Items already recorded are passed over; a second run would otherwise save the themed
        // sprite as the original.
        const bool themed = std::any_of(_originalSprites.begin(), _originalSprites.end(),
                                        [item](const auto& entry) { return entry.first.get() == item; });
        if (themed) continue;
        const std::string& symbol = item->GetData()->SymbolID;
        // With theme "frost" and symbol "Tree" the key is "frost/Tree", which keeps equal symbols
        // of two themes apart.
        std::shared_ptr<eng::Sprite>& sprite = _themedSprites[_activeTheme + "/" + symbol];
        if (sprite == nullptr) sprite = _activeAtlas->getSprite(symbol);
        if (sprite == nullptr) continue;
        _originalSprites.emplace_back(ref, item->GetSprite());
        item->SetSprite(sprite, std::nullopt, std::nullopt, false, 0, 0, nullptr);
    }
}

void MapSpriteThemeStrategy::OnThemeEnded() {
    // Nothing here unsubscribes the delegate; with the atlas gone, a later completion call returns
    // at the null test in ApplyThemedSprites.
    _activeAtlas.reset();
    for (const auto& [ref, sprite] : _originalSprites)
        if (MapItem* item = ref.get())
            item->SetSprite(sprite, std::nullopt, std::nullopt, false, 0, 0, nullptr);
    _originalSprites.clear();
}

}  // namespace VerrinGamePlatform::Managers
