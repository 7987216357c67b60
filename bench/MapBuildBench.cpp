// Speed of building the garden's map: a document of 10,000 items, a third of them markers, made into
// layer and item objects through the item factory, each handed to a subscribed processor, each sprite
// item given its level sprite, colour and tiling, then the frame the build waits and the completion
// actions, the world's measure and collider. Goal: under 50 ms a build on one core.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "platform/Data/Reference.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Installers/VerrinInstaller.h"
#include "platform/Managers/MapManager.h"
#include "platform/Sprites/AddressableSpriteAtlasLookup.h"
#include "platform/Sprites/AddressableSpriteLookup.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/Sprites/StaticSpriteLookup.h"

namespace {

using VerrinGamePlatform::Data::GameMapData;
using VerrinGamePlatform::Data::LayerDataItem;
using VerrinGamePlatform::Data::MapDataItem;
using VerrinGamePlatform::Installers::BindTemplateFactory;
using VerrinGamePlatform::Installers::VerrinInstaller;
using VerrinGamePlatform::Managers::GameLayer;
using VerrinGamePlatform::Managers::MapItem;
using VerrinGamePlatform::Managers::MapManager;

// Generates one map document and a small sprite atlas, then times the map manager building that
// document from scratch on each pass. The container, root object, manager and processor are made
// new for each pass with the clock paused, and the pass is torn down with the clock paused too, so
// only the load and one engine frame are measured. The sprite names below go into both the
// document and the atlas, which is how the items' symbols find their sprites.
const char* const kSprites[] = {"Tree_01", "Moss", "Branch_01", "BlockFoliage_Behind"};
const char* const kMarkers[] = {"RoomMarker", "FlowerSpot", "OuterWallMarker", "ExpOrderSet_1_1"};
const char* const kLayers[] = {"5", "7", "8"};

// Lays out the items by index alone, so each call with the same count gives the same map. It needs
// at least one item, since the first and last are renamed at the end.
GameMapData Document(int items) {
    GameMapData map;
    for (int i = 0; i < 3; ++i) {
        LayerDataItem layer;
        layer.name = kLayers[i];
        layer.ZPos = 10.0f - 10.0f * static_cast<float>(i);
        layer.GUID = "g" + std::to_string(i + 1);
        map.LayerData.push_back(layer);
    }
    for (int i = 0; i < items; ++i) {
        MapDataItem item;
        // Item ids start at g10, clear of the layers' g1 to g3.
        item.GUID = "g" + std::to_string(i + 10);
        item.LayerID = kLayers[i % 3];
        // The layer and the marker flag both follow i % 3, so the markers all fall on layer "5".
        // Item 3 is a "FlowerSpot" there, item 4 a "Tree_01" on layer "7"; 10,000 items give 3,334
        // markers.
        item.isMarker = i % 3 == 0;
        item.SymbolID = item.isMarker ? kMarkers[(i / 3) % 4] : kSprites[i % 4];
        // A grid of 100 columns half a unit apart: item 0 lies at (-25, -25), item 250 at (0,
        // -24), and item 9,999 at (24.5, 24.5).
        item.XPos = static_cast<float>(i % 100) * 0.5f - 25.0f;
        item.YPos = static_cast<float>(i / 100) * 0.5f - 25.0f;
        item.scaleX = i % 5 == 0 ? -1.0f : 1.0f;
        item.scaleY = 1.0f;
        item.rotation = i % 7 == 0 ? 15.0f : 360.0f;
        if (i % 4 == 1) item.HexColor = "C8E6C9FF";
        if (i % 10 == 2) {
            item.isTiled = true;
            item.tileSizeX = 4.0f;
            item.tileSizeY = 2.0f;
        }
        map.MapItemData.push_back(item);
    }
    // The two corner markers take the first and last grid points. Setting the flag matters when
    // the count does not leave the last index a multiple of 3.
    map.MapItemData.front().SymbolID = "MapTopLeft";
    map.MapItemData.front().isMarker = true;
    map.MapItemData.back().SymbolID = "MapBottomRight";
    map.MapItemData.back().isMarker = true;
    return map;
}

// What a marker processor keeps of each item: its record's id.
struct Processor {
    // Holds addresses, not copies; the benchmark reads only how many there are.
    std::vector<const MapDataItem*> seen;
    void Process(const MapDataItem& record, MapItem&) { seen.push_back(&record); }
};

void BuildMap10kItemsAThirdMarkers(benchmark::State& state) {
    eng::Engine engine(bench::QuietEngine());
    const GameMapData document = Document(10000);

    VerrinGamePlatform::Data::Reference reference;
    VerrinGamePlatform::Sprites::AddressableSpriteLookup addressableSprites;
    VerrinGamePlatform::Sprites::AddressableSpriteAtlasLookup addressableAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteAtlasLookup staticAtlases;
    VerrinGamePlatform::Sprites::StaticSpriteLookup staticSprites;
    std::string atlas = R"({"texture": {"width": 32, "height": 8}, "sprites": [)";
    // Four 8 by 8 cells side by side fill the 32 by 8 texture: "Moss", the second, gets the rect
    // [8, 0, 8, 8].
    for (int i = 0; i < 4; ++i)
        atlas += std::string(i ? "," : "") + R"({"name": ")" + kSprites[i] + R"(", "rect": [)" +
                 std::to_string(i * 8) + ", 0, 8, 8]}";
    atlas += "]}";
    std::string error;
    staticAtlases.Add("Level", eng::SpriteAtlas::fromText("Level", atlas, error));
    staticAtlases._layerAtlasNames = {"Level"};
    VerrinGamePlatform::Sprites::AssetLoader loader;
    loader.Init(reference, addressableSprites, addressableAtlases, staticAtlases, staticSprites, nullptr, nullptr);

    std::size_t processed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto container = std::make_unique<eng::Container>();
        BindTemplateFactory<MapItem::Factory>(*container, VerrinInstaller::DefaultMapItemObject(), "mapItemObject");
        BindTemplateFactory<GameLayer::Factory>(*container, VerrinInstaller::DefaultGameLayerObject(),
                                                "gameLayerObject");
        // The bindings go in before the build, and the factories are resolved after it.
        container->build();
        eng::SceneObject& root = engine.createObject("Map");
        MapManager& manager = root.addComponent<MapManager>();
        manager.Init(nullptr, container->resolve<MapItem::Factory>(), container->resolve<GameLayer::Factory>(),
                     nullptr, loader, nullptr);
        Processor processor;
        // Room for every item up front keeps the vector from reallocating while the clock runs.
        processor.seen.reserve(10000);
        // The manager is given the address of a local, so the root is destroyed below before the
        // processor leaves scope.
        manager.AddOnProcessMapItem(eng::bind(&processor, &Processor::Process));
        manager.SetMapData(document);
        state.ResumeTiming();

        auto task = manager.LoadMap({});
        // The load must finish within this one frame; a build still waiting after it is reported
        // as an error.
        engine.tick(1.0 / 60.0);
        if (!task.isCompletedSuccessfully()) state.SkipWithError("the map did not build");
        processed = processor.seen.size();

        state.PauseTiming();
        // The container goes last, after the object whose manager uses its factories has been
        // destroyed and a frame has run.
        root.destroy();
        engine.tick(1.0 / 60.0);
        container.reset();
        // The clock has to be running when the pass ends, because the next one begins by pausing
        // it.
        state.ResumeTiming();
    }
    // Checks the last pass only, as the count is overwritten each time.
    if (processed != 10000) state.SkipWithError("not every item was processed");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 10000);
    bench::nanosecondsAtMost(state, 50e6);
}
BENCHMARK(BuildMap10kItemsAThirdMarkers)->Unit(benchmark::kMillisecond);

}  // namespace
