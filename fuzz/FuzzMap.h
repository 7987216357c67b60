#pragma once
// A map root for a fuzz input: a MapManager on its own object, given the platform's item and layer
// templates and a sprite loader without atlases, so every item is shown without a sprite. Destroyed with
// its object when the holder goes.
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/Reference.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Installers/VerrinInstaller.h"
#include "platform/Managers/MapManager.h"
#include "platform/Sprites/AddressableSpriteAtlasLookup.h"
#include "platform/Sprites/AddressableSpriteLookup.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/Sprites/StaticSpriteLookup.h"

namespace fuzz {

class FuzzMap {
public:
    using MapManager = VerrinGamePlatform::Managers::MapManager;

    explicit FuzzMap(eng::Engine& engine)
        : root(engine.createObject("Map")), manager(root.addComponent<MapManager>()) {
        using VerrinGamePlatform::Installers::BindTemplateFactory;
        using VerrinGamePlatform::Installers::VerrinInstaller;
        using VerrinGamePlatform::Managers::GameLayer;
        using VerrinGamePlatform::Managers::MapItem;
        BindTemplateFactory<MapItem::Factory>(container, VerrinInstaller::DefaultMapItemObject(),
                                              "mapItemObject");
        BindTemplateFactory<GameLayer::Factory>(container, VerrinInstaller::DefaultGameLayerObject(),
                                                "gameLayerObject");
        container.build();
        loader.Init(reference, addressableSprites, addressableAtlases, staticAtlases, staticSprites, nullptr,
                    nullptr);
        manager.Init(nullptr, container.resolve<MapItem::Factory>(), container.resolve<GameLayer::Factory>(),
                     nullptr, loader, nullptr);
    }
    FuzzMap(const FuzzMap&) = delete;
    FuzzMap& operator=(const FuzzMap&) = delete;
    ~FuzzMap() { root.destroy(); }

    // Builds the document: a material the content lacks ends the build in a frame or two; the last frame
    // wait is one more. A failed build is read and dropped.
    void load(eng::Engine& engine, const VerrinGamePlatform::Data::GameMapData& map) {
        manager.SetMapData(map);
        auto task = manager.LoadMap({});
        for (int frame = 0; frame < 4 && !task.isCompleted(); ++frame) engine.tick(1.0 / 60.0);
        if (task.isFaulted()) (void)task.exception();
    }

    eng::Container container;
    VerrinGamePlatform::Data::Reference reference;
    VerrinGamePlatform::Sprites::AddressableSpriteLookup addressableSprites;
    VerrinGamePlatform::Sprites::AddressableSpriteAtlasLookup addressableAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteAtlasLookup staticAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteLookup staticSprites;
    VerrinGamePlatform::Sprites::AssetLoader loader;
    eng::SceneObject& root;
    MapManager& manager;
};

}  // namespace fuzz
