#pragma once
// The map's theming strategy: while a theme runs, every map item takes the sprite of its symbol from the
// theme's atlas (the item's "decorationVariant"), and gets its own back when the theme ends. Items the
// map processes later are themed when the map reports its processing complete. The themed sprites are
// kept by theme and symbol from one theme to the next; a symbol the atlas lacks keeps its sprite and is
// asked for again at each application.
//
// A plain object, one per game scene; what the map manager calls back reaches it through a guard. Main
// thread only.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Delegate.h"
#include "platform/Managers/IEnvironmentThemeStrategy.h"

namespace eng {
class Sprite;
class SpriteAtlas;
}  // namespace eng
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::Managers {

class MapItem;
class MapManager;

class MapSpriteThemeStrategy : public IEnvironmentThemeStrategy {
public:
    using Inject = eng::Deps<MapManager&, Sprites::AssetLoader&>;
    void Init(MapManager& mapManager, Sprites::AssetLoader& assetLoader);

    MapSpriteThemeStrategy();
    ~MapSpriteThemeStrategy() override;
    MapSpriteThemeStrategy(const MapSpriteThemeStrategy&) = delete;
    MapSpriteThemeStrategy& operator=(const MapSpriteThemeStrategy&) = delete;

    bool SupportsEvent(const Stagehold::CalendarItem& calendarItem) override;
    void OnThemeStarted(const Stagehold::CalendarItem& calendarItem) override;
    void OnThemeEnded() override;
    void ApplyThemedSprites();

    const std::string& ActiveTheme() const { return _activeTheme; }
    std::size_t ThemedItemCount() const { return _originalSprites.size(); }

private:
    MapManager* _mapManager = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    // Each themed item with the sprite it had before.
    std::vector<std::pair<eng::Ref<MapItem>, std::shared_ptr<eng::Sprite>>> _originalSprites;
    std::map<std::string, std::shared_ptr<eng::Sprite>> _themedSprites;
    std::shared_ptr<eng::SpriteAtlas> _activeAtlas;
    std::string _activeTheme;
    std::shared_ptr<MapSpriteThemeStrategy*> _guard;
    // One delegate for every registration, so a repeated one replaces the earlier.
    eng::Delegate<> _applyOnProcessed;
};

}  // namespace VerrinGamePlatform::Managers
