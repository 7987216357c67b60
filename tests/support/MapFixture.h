#pragma once
// A map root as the game scene has it, for the current engine: a MapManager on its own object, given
// item and layer factories from their templates (the platform's by default), a sprite loader whose level
// atlases the test fills (`levelAtlas`), and no camera unless the test gives one. A platform fixture.
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "platform/Data/Reference.h"
#include "platform/Installers/ObjectTemplate.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Installers/VerrinInstaller.h"
#include "platform/Managers/GameLayer.h"
#include "platform/Managers/MapItem.h"
#include "platform/Managers/MapManager.h"
#include "platform/Sprites/AddressableSpriteAtlasLookup.h"
#include "platform/Sprites/AddressableSpriteLookup.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/Sprites/StaticSpriteLookup.h"
#include "tests/support/SpriteContent.h"

namespace Quorrel::Groundwell {
class CameraManager;
}

namespace test {

class MapFixture {
public:
    using MapManager = VerrinGamePlatform::Managers::MapManager;
    using MapItem = VerrinGamePlatform::Managers::MapItem;
    using GameLayer = VerrinGamePlatform::Managers::GameLayer;
    using ObjectTemplate = VerrinGamePlatform::Installers::ObjectTemplate;
    using Installer = VerrinGamePlatform::Installers::VerrinInstaller;

    explicit MapFixture(Quorrel::Groundwell::CameraManager* camera = nullptr,
                        ObjectTemplate itemTemplate = Installer::DefaultMapItemObject()) {
        VerrinGamePlatform::Installers::BindTemplateFactory<MapItem::Factory>(container, itemTemplate,
                                                                              "mapItemObject");
        VerrinGamePlatform::Installers::BindTemplateFactory<GameLayer::Factory>(
            container, Installer::DefaultGameLayerObject(), "gameLayerObject");
        container.build();
        // The map asks the loader only for level sprites, which need no database.
        loader.Init(reference, addressableSprites, addressableAtlases, staticAtlases, staticSprites, nullptr,
                    nullptr);
        manager.Init(nullptr, container.resolve<MapItem::Factory>(), container.resolve<GameLayer::Factory>(),
                     camera, loader, nullptr);
    }

    // The level atlas "Level" holding sprites of these names.
    void levelAtlas(const std::vector<std::string>& names) {
        std::string error;
        staticAtlases.Add("Level", eng::SpriteAtlas::fromText("Level", atlasText(names), error));
        staticAtlases._layerAtlasNames = {"Level"};
    }

    // The map's objects belong to the scene; the container's copies are let go with it.
    eng::Container container;
    VerrinGamePlatform::Data::Reference reference;
    VerrinGamePlatform::Sprites::AddressableSpriteLookup addressableSprites;
    VerrinGamePlatform::Sprites::AddressableSpriteAtlasLookup addressableAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteAtlasLookup staticAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteLookup staticSprites;
    VerrinGamePlatform::Sprites::AssetLoader loader;
    eng::SceneObject& root = eng::engine().createObject("Map");
    MapManager& manager = root.addComponent<MapManager>();
};

}  // namespace test
