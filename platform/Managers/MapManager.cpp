/*
 * Builds the game world from a JSON map document and reads the scene back into data. RunStart
 * fetches and parses the document, SetMapData keeps it shared, and Build makes the layers, then
 * the items in document order, calling the registered processors on the way. When the items stand,
 * two corner items give worldSize, from which the collider and the camera's drag bounds follow.
 * The two exports go the other way: they walk the scene's children instead of the build's lookups
 * and work on copies of the records. Init must come first, as the factories and the asset loader
 * are used without a check.
 */
#include "platform/Managers/MapManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>

#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Utilities/AddressableUtility.h"
#include "engine/Content/Asset.h"
#include "engine/Content/TextAsset.h"
#include "engine/Files/Storage.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Text/Format.h"
#include "engine/Text/FormatException.h"
#include "engine/Text/Strings.h"
#include "engine/UI/HtmlColor.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Sprites/AssetLoader.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;
using Data::GameMapData;
using Data::LayerDataItem;
using Data::MapDataItem;
using Quorrel::Groundwell::Log::CLog;
using Quorrel::Groundwell::Utilities::AddressableUtility;

namespace {

// "item g12 (Tree_01)": how an error names the item it met.
std::string Named(const MapDataItem& item) {
    return "item " + item.GUID + " (" + item.SymbolID + ")";
}

// Logs the error and ends the start's task with it.
template <class Error = eng::InvalidOperationException>
[[noreturn]] void Fail(const std::string& message) {
    // The caller picks the error type: FormatException for text that does not read, out_of_range
    // for a name that is not found, InvalidOperationException when it names none. As this never
    // returns, Corner can end with it and needs no result for the missing case.
    eng::logError("MapManager: " + message);
    throw Error(message);
}

}  // namespace

void MapManager::Init(Quorrel::Groundwell::DLC::DLCDataManager* dlcDataManager, MapItem::Factory& mapItemFactory,
                      GameLayer::Factory& gameLayerFactory, Quorrel::Groundwell::CameraManager* cameraManager,
                      Sprites::AssetLoader& assetLoader, UI::StaticInterfaceLayer* staticInterfaceLayer) {
    // The services are kept as plain pointers and not owned, so they must outlive this manager.
    // Those taken by reference are required; the camera manager may be null and is checked at each
    // use.
    _dlcDataManager = dlcDataManager;
    _mapItemFactory = &mapItemFactory;
    _gameLayerFactory = &gameLayerFactory;
    _cameraManager = cameraManager;
    _assetLoader = &assetLoader;
    _staticInterfaceLayer = staticInterfaceLayer;
    // Touches on the bare world pan and zoom the camera.
    if (_cameraManager != nullptr) _cameraManager->RegisterForAllTouches(sceneObject());
}

std::optional<GameMapData> MapManager::ParseMapData(std::string_view text, std::string& outError) {
    // The text is read into a fresh document, so a failed read hands out nothing half filled: the
    // caller gets no value and the reader's message in outError. A successful read clears
    // outError, so an old message does not linger.
    GameMapData mapData;
    const eng::json::ReadResult result = eng::json::fromJsonOverwrite(text, mapData);
    if (!result) {
        outError = result.message();
        return std::nullopt;
    }
    outError.clear();
    return mapData;
}

std::string MapManager::WriteMapData(const GameMapData& mapData, bool pretty) {
    eng::json::WriteOptions options;
    options.pretty = pretty;
    return eng::json::toJson(mapData, options);
}

void MapManager::SetMapData(GameMapData mapData) {
    // A new shared document takes the old one's place. Layers and items already made keep the
    // earlier document alive through the records they hold, so those stay valid.
    _mapData = std::make_shared<GameMapData>(std::move(mapData));
}

eng::Task<> MapManager::ManualStart(eng::CancelToken cancellationToken) {
    return startTask(RunStart(std::move(cancellationToken)));
}

eng::Task<> MapManager::LoadMap(eng::CancelToken cancellationToken) {
    // Builds the document that is already set, without fetching one, so a map given through
    // SetMapData can be built directly. RunStart ends with the same call.
    return startTask(Build(std::move(cancellationToken)));
}

eng::Task<> MapManager::RunStart(eng::CancelToken cancellationToken) {
    CLog::Log("MapManager: ManualStart()");
    if (initialised) co_return;
    // Set before the first wait, so a second start made while the document is still loading
    // returns at once and does not build the world twice. CleanupManager clears it, which lets a
    // later start load again.
    initialised = true;

    const std::string& address = VerrinConstants::addresses().at("mapData");
    CLog::Log("MapManager: fetching map json");
    const std::shared_ptr<eng::TextAsset> asset =
        co_await AddressableUtility::GetAssetAsync<eng::TextAsset>(address, false, cancellationToken, false);
    CLog::Log("MapManager: map json fetched");
    // A missing document and one that does not read both end the start here, before any layer or
    // item is made.
    if (!asset) Fail("the map document '" + address + "' could not be loaded");

    CLog::Log("MapManager: deserialising json");
    std::string error;
    std::optional<GameMapData> parsed = ParseMapData(asset->text(), error);
    if (!parsed) Fail<eng::FormatException>("the map document '" + address + "' does not read: " + error);
    CLog::Log("MapManager: json deserialised");
    SetMapData(std::move(*parsed));
    co_await LoadMap(cancellationToken);
}

void MapManager::MakeLayers() {
    for (LayerDataItem& record : _mapData->LayerData) {
        GameLayer& layer = _gameLayerFactory->Create();
        eng::SceneObject& object = layer.sceneObject();
        object.setName(record.name);
        object.setParent(&sceneObject());
        // This pointer shares ownership of the whole document but points at one record inside it.
        // The record therefore lives as long as its layer needs it, and the LayerData list must
        // not grow or shrink afterwards, since that could move the records.
        layer.SetData(std::shared_ptr<LayerDataItem>(_mapData, &record));
        layer.UpdateDisplay();
        // The first layer of a name wins; a later one is made but never used.
        if (FindLayer(record.name) == nullptr) _layers.emplace_back(record.name, eng::Ref<GameLayer>(layer));
    }
}

MapItem& MapManager::MakeItem(const std::shared_ptr<MapDataItem>& record) {
    // Symbols on the ignore list become bare items, and only while enableIgnore is set. The choice
    // comes before the layer lookup, so a bare item may name a layer the map does not have, while
    // a placed item with such a name ends the build.
    const bool bare = enableIgnore && std::find(ignoreCreatingWorldInstance.begin(), ignoreCreatingWorldInstance.end(),
                                                record->SymbolID) != ignoreCreatingWorldInstance.end();
    MapItem* item = nullptr;
    if (bare) {
        // The list owns the bare items, as no scene object does. It holds them by pointer, so an
        // item keeps its address when the list grows and the handles made below still reach it.
        _bareItems.push_back(MapItem::MakeBare());
        item = _bareItems.back().get();
    } else {
        eng::SceneObject* layer = FindLayer(record->LayerID);
        if (layer == nullptr)
            Fail<std::out_of_range>(Named(*record) + " names the layer '" + record->LayerID +
                                    "', which the map does not have");
        item = &_mapItemFactory->Create();
        eng::SceneObject& object = item->sceneObject();
        object.setName(record->SymbolID);
        object.setParent(layer);
    }
    // The record is set after the parent, because UpdateDisplay writes a local position, which
    // counts from the layer the object hangs in.
    item->SetData(record);
    // The index maps a layer id to its place in _mapItems, which keeps the layers in the order
    // they are first met. Items in the layers A, B, A get the places 0, 1, 0: try_emplace leaves
    // the known A at 0, and a new list is added only when the id was new. The two containers must
    // change together.
    auto [at, added] = _mapItemsIndex.try_emplace(record->LayerID, _mapItems.size());
    if (added) _mapItems.emplace_back(record->LayerID, std::vector<eng::Ref<MapItem>>{});
    _mapItems[at->second].second.emplace_back(*item);
    return *item;
}

const std::string& MapManager::MaterialAddress(const MapDataItem& item) {
    const std::string* found = VerrinConstants::addresses().find(item.materialID);
    // An unknown material id ends the build with an error that names the item, so the wrong entry
    // can be found in the map document.
    if (found == nullptr)
        Fail<std::out_of_range>(Named(item) + " names the material '" + item.materialID +
                                "', which the address table lacks");
    return *found;
}

eng::Task<> MapManager::Build(eng::CancelToken cancellationToken) {
    // Needs a document from SetMapData, whether RunStart or another caller set it.
    if (!_mapData) Fail("there is no map document to build");
    // Held for the build, so a clean-up in between leaves the records the items hold in place.
    const std::shared_ptr<GameMapData> mapData = _mapData;
    // The layers come first, because each placed item looks up its parent among them.
    MakeLayers();

    for (MapDataItem& entry : mapData->MapItemData) {
        // As with the layers, the pointer shares the whole document and points into MapItemData,
        // so that list must keep its size while items hold their records.
        const std::shared_ptr<MapDataItem> record(mapData, &entry);
        MapItem& made = MakeItem(record);
        // Processors see each item placed, before its sprite is set.
        if (!onProcessMapItem.empty()) onProcessMapItem(*record, made);
        // Markers have been placed and shown to the processors by now; they have no material or
        // sprite to load.
        if (record->isMarker) continue;

        // The item is held by handle across the material's load: a processor may have let it go.
        const eng::Ref<MapItem> item(made);
        std::shared_ptr<eng::Asset> material;
        if (!record->materialID.empty()) {
            // Each material id is loaded once: the first item that names it waits for the load,
            // and later ones take it from the map. Only a material that did load is kept, since a
            // failed load ends the build.
            auto cached = _loadedMapMaterials.find(record->materialID);
            if (cached != _loadedMapMaterials.end()) {
                material = cached->second;
            } else {
                const std::string& address = MaterialAddress(*record);
                material =
                    co_await AddressableUtility::GetAssetAsync<eng::Asset>(address, false, cancellationToken);
                if (!material) Fail(Named(*record) + ": the material '" + address + "' could not be loaded");
                _loadedMapMaterials.emplace(record->materialID, material);
            }
        }
        // An item let go during the wait is skipped and the build goes on with the next record.
        MapItem* shown = item.get();
        if (shown == nullptr) continue;
        std::shared_ptr<eng::Sprite> sprite = _assetLoader->GetLevelSprite(record->SymbolID);
        if (record->isTiled && shown->attachedToObject) {
            // Tiling changes the drawn size only: the item keeps its scale.
            eng::Transform& transform = shown->sceneObject().transform();
            // The scale is read before SetSprite and written back after it, so setting the tiled
            // draw size cannot leave the item with another scale. Z is put back to 0, as
            // UpdateDisplay had it.
            const eng::Vector3 scale = transform.localScale();
            shown->SetSprite(std::move(sprite), std::nullopt, record->HexColor, true, record->tileSizeX,
                             record->tileSizeY, material);
            transform.setLocalScale({scale.x, scale.y, 0.0f});
        } else {
            shown->SetSprite(std::move(sprite), std::nullopt, record->HexColor, false, 0.0f, 0.0f, material);
        }
    }

    // A hidden name that this map has no layer for is passed over. The layer's own object is
    // switched off, which hides the items below it as well.
    for (const std::string& hidden : VerrinConstants::hiddenGameLayers())
        if (eng::SceneObject* layer = FindLayer(hidden)) layer->setActive(false);

    co_await eng::nextFrame();
    // A cancelled build stops here with its layers and items left in the scene. The completion
    // calls are not made, and the world size, collider and camera bounds stay as they were.
    if (cancellationToken.isCancellationRequested()) co_return;

    CLog::Log("MapManager: Map loaded");
    // These calls run before the size is measured, so a handler that reads worldSize here still
    // sees the earlier value. The measuring must in turn come before the collider and camera
    // steps, which both read worldSize.
    if (!onProcessMapItemsComplete.empty()) onProcessMapItemsComplete();
    SetWorldSize();
    SetupCollider();
    SetupCameraBoundaries();
}

MapItem& MapManager::Corner(const std::string& symbolID) const {
    // Searches layer by layer and returns the first match. Bare items are passed over because they
    // have no transform to measure, and so are handles whose item is gone. A marker that is
    // switched off still counts.
    for (const auto& [layer, items] : _mapItems)
        for (const eng::Ref<MapItem>& ref : items)
            if (MapItem* item = ref.get(); item && item->attachedToObject && item->data &&
                                           item->data->SymbolID == symbolID)
                return *item;
    Fail("the map has no '" + symbolID + "' item in the world, so its size is unknown");
}

void MapManager::SetWorldSize() {
    const eng::Vector3 bottomRight = Corner("MapBottomRight").sceneObject().transform().position();
    const eng::Vector3 topLeft = Corner("MapTopLeft").sceneObject().transform().position();
    // The rectangle starts at its lower left corner, with x from the top left item and y from the
    // bottom right one. With the top left at (-10, 8) and the bottom right at (30, -12) it becomes
    // x -10, y -12, width 40, height 20.
    worldSize = {topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
    CLog::LogFormat("world positions: {0}, {1}, {2}, {3}", worldSize.x, worldSize.y, worldSize.width,
                    worldSize.height);
}

void MapManager::SetupCollider() {
    eng::BoxShape2* collider = sceneObject().getComponent<eng::BoxShape2>();
    // The root carries its collider; one is made when the scene left it out.
    if (collider == nullptr) collider = &sceneObject().addComponent<eng::BoxShape2>();
    collider->size = {worldSize.width, worldSize.height};
}

void MapManager::SetupCameraBoundaries() {
    if (_cameraManager != nullptr) _cameraManager->SetDragBoundaries(worldSize);
}

void MapManager::AddOnProcessMapItem(const ProcessMapItemAction& action) {
    // Taking the action out before adding it keeps a handler that registers twice from running
    // twice for each item. It also moves that handler to the end of the call order.
    onProcessMapItem.remove(action);
    onProcessMapItem += action;
}

void MapManager::AddOnProcessMapItemsComplete(const ProcessMapItemsCompleteAction& action) {
    onProcessMapItemsComplete.remove(action);
    // Registered the same way as the item handlers, so a repeated registration still gives one
    // call.
    onProcessMapItemsComplete += action;
}

eng::SceneObject* MapManager::FindLayer(const std::string& layerID) const {
    for (const auto& [name, layer] : _layers)
        if (name == layerID) {
            // The layer is held by handle, so a known name whose layer object is gone gives null,
            // just like an unknown name.
            GameLayer* found = layer.get();
            return found != nullptr ? &found->sceneObject() : nullptr;
        }
    return nullptr;
}

void MapManager::PlaceObjectInWorld(eng::SceneObject& obj, eng::Vector3 position, float rotation,
                                    const std::string& layerID, float scaleX, float scaleY) {
    eng::SceneObject* layer = FindLayer(layerID);
    // With an unknown layer the object is left untouched: its parent, place and scale stay as they
    // were, and nothing is logged.
    if (!layer) return;
    obj.setParent(layer);
    auto& transform = obj.transform();
    transform.setLocalPosition(position);
    // The angle is used as given, so a positive one turns counter-clockwise, unlike a map record's
    // rotation, which UpdateDisplay negates.
    transform.setLocalRotation(eng::Quaternion::euler(0.0f, 0.0f, rotation));
    eng::Vector3 scale = transform.localScale();
    // A scale of 0 means keep the object's own. For an object scaled (1, 1.5, 1), scaleX 2 and
    // scaleY 0 give (2, 1.5, 1).
    if (scaleX != 0.0f) scale.x = scaleX;
    if (scaleY != 0.0f) scale.y = scaleY;
    transform.setLocalScale(scale);
}

std::vector<eng::Ref<MapItem>> MapManager::GetMapItemsBySymbolID(const std::optional<std::string>& symbolID,
                                                                 bool physical) const {
    std::vector<eng::Ref<MapItem>> found;
    for (const auto& [layer, items] : _mapItems)
        for (const eng::Ref<MapItem>& ref : items) {
            const MapItem* item = ref.get();
            // Handles whose item is gone are dropped from the result. With physical set, bare
            // items are left out too, and without a symbol id every remaining item matches. The
            // result keeps the order of layers and items in _mapItems.
            if (item == nullptr || !item->data) continue;
            if (physical && !item->attachedToObject) continue;
            if (symbolID && item->data->SymbolID != *symbolID) continue;
            found.push_back(ref);
        }
    return found;
}

void MapManager::CleanupManager() {
    // Allows a new start. The handlers are dropped too, so they must be registered again before
    // the next build. The loaded materials are kept, and a later build takes them from there.
    initialised = false;
    onProcessMapItem.clear();
    onProcessMapItemsComplete.clear();
    _mapData.reset();
    _layers.clear();
    _mapItems.clear();
    _mapItemsIndex.clear();
}

namespace {

// The export's ids: one met for the first time is kept, a repeated (or missing) one is replaced by one
// past the highest number so far.
class ExportIds {
public:
    void Note(const std::string& id) {
        // An id counts when digits alone follow its first character: "g12" gives 12, while "g",
        // "g12a" and a number too large for the type are ignored.
        if (id.size() < 2) return;
        long long number = 0;
        const char* begin = id.data() + 1;
        const char* end = id.data() + id.size();
        auto [at, error] = std::from_chars(begin, end, number);
        if (error == std::errc{} && at == end && number > _highest) _highest = number;
    }
    void Check(std::string& id) {
        // The insert fails when the id is already in use, so one call both tests and records it.
        // An empty id always gets a new one.
        if (!id.empty() && _used.insert(id).second) return;
        id = "g" + std::to_string(++_highest);
        _used.insert(id);
        CLog::LogFormat("GUID collision detected! {0}", id);
    }

private:
    long long _highest = 0;
    std::set<std::string> _used;
};

// Every occurrence of `from` replaced by `to`, left to right, the replaced text not scanned again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (auto at = text.find(from, start); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text, start, at - start).append(to);
        // The search goes on behind the replaced text, so `from` must not be empty, or the
        // position would never move forward.
        start = at + from.size();
    }
    out.append(text, start);
    return out;
}

std::string WithoutClone(const std::string& name) {
    return ReplaceAll(name, "(Clone)", "");
}

// The item's clockwise turn from its object's counter-clockwise one, in (0, 360]: 360 minus the z angle.
float ClockwiseDegrees(const eng::Quaternion& rotation) {
    // For a turn about z alone, twice the arc tangent of z over w is the angle. UpdateDisplay
    // turns a record's 30 into -30, which reads here as 330 after the wrap, and 360 - 330 gives
    // back 30.
    double angle = 2.0 * std::atan2(static_cast<double>(rotation.z), static_cast<double>(rotation.w)) *
                   (180.0 / 3.14159265358979323846);
    angle = std::fmod(angle, 360.0);
    if (angle < 0.0) angle += 360.0;
    // The document's angles have a few decimals; the turn's float noise is not one of them.
    double degrees = std::nearbyint((360.0 - angle) * 10000.0) / 10000.0;
    // An unturned item reads 360, whichever side of the half turn its float noise fell.
    if (degrees <= 0.0) degrees += 360.0;
    return static_cast<float>(degrees);
}

}  // namespace

std::optional<GameMapData> MapManager::ExportMap() const {
    ExportIds ids;
    std::vector<std::pair<eng::SceneObject*, GameLayer*>> layers;
    for (const auto& child : sceneObject().children()) {
        GameLayer* layer = child->getComponent<GameLayer>();
        if (layer == nullptr) {
            // One child without a layer component stops the whole export, so no partial map is
            // returned.
            eng::logWarning("A child of MapManager needs a GameLayer component. Click this warning to go to the one.");
            eng::logError("Click the above warning to find the object that's missing a GameLayer component");
            return std::nullopt;
        }
        // Numbers are noted for all layers and items before any id is checked, so a new id cannot
        // match one met later. With g3 and g12 in the scene, a second g3 becomes g13.
        if (layer->data) ids.Note(layer->data->GUID);
        for (const auto& grandchild : child->children())
            if (const MapItem* item = grandchild->getComponent<MapItem>(); item && item->data)
                ids.Note(item->data->GUID);
        layers.emplace_back(child.get(), layer);
    }

    GameMapData exported;
    for (auto [object, layer] : layers) {
        // The record is copied, so new ids and measured values go into the export and not into the
        // live map. A layer without a record starts from defaults, and its empty id is filled in
        // by the check.
        LayerDataItem record = layer->data ? *layer->data : LayerDataItem{};
        ids.Check(record.GUID);
        // The object's current name is written here and again as the LayerID of its items, so a
        // layer renamed in the scene keeps its items.
        record.name = object->name();
        record.ZPos = object->transform().position().z;
        exported.LayerData.push_back(record);
        for (const auto& child : object->children()) {
            const MapItem* item = child->getComponent<MapItem>();
            if (item == nullptr) continue;
            MapDataItem entry = item->data ? *item->data : MapDataItem{};
            ids.Check(entry.GUID);
            const eng::Transform& transform = child->transform();
            entry.LayerID = object->name();
            const eng::Vector3 world = transform.position();
            entry.XPos = world.x;
            entry.YPos = world.y;
            entry.scaleX = transform.localScale().x;
            entry.scaleY = transform.localScale().y;
            entry.rotation = ClockwiseDegrees(transform.localRotation());
            entry.ZPos = transform.localPosition().z;
            const eng::SpriteRenderer* renderer = item->spriteRenderer();
            // A marker has no sprite to name it, so its symbol comes from the object's name; any
            // other item takes the name of the sprite it shows now.
            if (entry.isMarker) {
                entry.SymbolID = child->name();
            } else if (renderer != nullptr && renderer->sprite) {
                entry.SymbolID = renderer->sprite->name();
                const std::string color = eng::toHtmlStringRGBA(renderer->color);
                // Opaque white is written as no colour at all. Any other colour is kept as digits
                // without "#", which is the form SetSprite expects.
                entry.HexColor = color == "FFFFFFFF" ? std::nullopt : std::optional<std::string>(color);
                entry.isTiled = renderer->drawMode == eng::SpriteDrawMode::Tiled;
                if (entry.isTiled) {
                    entry.tileSizeX = renderer->size.x;
                    entry.tileSizeY = renderer->size.y;
                }
            } else {
                // An item without a sprite is logged but still exported, with the symbol and
                // colour its record already had.
                CLog::LogFormat("missing sprite from object: {0} in parentLayer: {1}", child->name(),
                                object->name());
            }
            // Objects copied from a template can carry "(Clone)" in their names, and with it the
            // symbol would not match its sprite on the next load.
            entry.SymbolID = WithoutClone(entry.SymbolID);
            exported.MapItemData.push_back(std::move(entry));
        }
    }
    return exported;
}

namespace {

// An anchor as the decoration data keeps it: three decimals, halves to the even digit (the default
// rounding mode of nearbyint).
float RoundAnchor(float value) {
    // The product 0.0625 * 1000 is 62.5, which goes to the even 62 and gives 0.062.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 1000.0) / 1000.0);
}

// The entities' layer: by name, as our objects carry no engine layer number.
bool IsEntityLayer(const eng::SceneObject& object) {
    return object.getComponent<GameLayer>() != nullptr &&
           object.name().find(VerrinConstants::gameLayers().at("entities")) != std::string::npos;
}

// The sprite of a placed decoration and the positioner it hangs from; nothing when a part is missing.
std::pair<const eng::SceneObject*, const eng::SpriteRenderer*> DecorationParts(
    const eng::SceneObject& decoration) {
    // Follows the fixed chain DecorScalerX, DecorScalerY, DecorPositioner. Both results are set or
    // both are null, so a caller needs to test only one of them.
    const eng::SceneObject* scalerX = decoration.findChild("DecorScalerX");
    const eng::SceneObject* scalerY = scalerX != nullptr ? scalerX->findChild("DecorScalerY") : nullptr;
    const eng::SceneObject* positioner = scalerY != nullptr ? scalerY->findChild("DecorPositioner") : nullptr;
    if (positioner == nullptr) return {nullptr, nullptr};
    const auto* renderer = positioner->getComponentInChildren<eng::SpriteRenderer>();
    if (renderer == nullptr || !renderer->sprite) return {nullptr, nullptr};
    return {positioner, renderer};
}

}  // namespace

// Returns the number of placed decorations measured, which may be 0, or nothing when the data file
// is missing, does not read, holds no items or cannot be written.
std::optional<int> MapManager::ExportDecorationAnchors() const {
    eng::Storage& storage = eng::engine().storage();
    const std::string path = storage.root().string() + "/" + DecorationDataFile;
    if (!storage.exists(path)) {
        CLog::LogError("Source decoration data file not found at path target location: " + path);
        return std::nullopt;
    }
    std::optional<DecorationDataset> dataset;
    if (std::optional<std::string> text = storage.readText(path))
        dataset = eng::json::fromJsonField<DecorationDataset>(*text);
    if (!dataset || dataset->_items.empty()) {
        CLog::LogError("Failed to deserialize JSON data correctly.");
        return std::nullopt;
    }

    // The map points into the dataset's own list, so writing through it changes what is saved
    // below, and the list must not be resized in between. When two items share a sprite name, the
    // later one is found.
    std::unordered_map<std::string, DecorItem*> bySprite;
    for (DecorItem& item : dataset->_items)
        if (!item.spriteName.empty()) bySprite[item.spriteName] = &item;

    const std::string& layerID = VerrinConstants::gameLayers().at("entities");
    int measured = 0;
    for (const auto& layer : sceneObject().children()) {
        if (!IsEntityLayer(*layer)) continue;
        for (const auto& decoration : layer->children()) {
            if (!eng::startsWith(decoration->name(), "DecorationEntity")) continue;
            const auto [positioner, renderer] = DecorationParts(*decoration);
            if (renderer == nullptr) continue;
            // The name is cleaned of "(Clone)" and of blanks at its ends before the lookup, as the
            // data file holds the plain sprite name.
            const std::string spriteName = eng::trim(WithoutClone(renderer->sprite->name()));
            const auto found = bySprite.find(spriteName);
            if (found == bySprite.end()) continue;
            const eng::Vector3 at = positioner->transform().localPosition();
            const eng::Rect bounds = renderer->sprite->bounds();
            const float w = bounds.width, h = bounds.height;
            // Both sizes are divisors below, so a sprite without an extent is skipped and not
            // counted.
            if (w == 0.0f || h == 0.0f) continue;
            DecorItem& item = *found->second;
            // The anchor is the offset as a share of the sprite's size, with 0.5 for a centred
            // sprite. Y runs the other way from x: a sprite 2 wide and 4 high at (0.5, 1) gives
            // (0.5 + 1) / 2 = 0.75 and (2 - 1) / 4 = 0.25.
            const float anchorX = RoundAnchor((at.x + w / 2.0f) / w);
            const float anchorY = RoundAnchor((h / 2.0f - at.y) / h);
            if (anchorX != item.anchorX || anchorY != item.anchorY)
                CLog::LogFormat("[Anchor Math] Sprite: {0} | Old Anchors: ({1}, {2}) -> "
                                "Calculated New Anchors: ({3}, {4})",
                                spriteName, item.anchorX, item.anchorY, anchorX, anchorY);
            item.anchorX = anchorX;
            item.anchorY = anchorY;
            // Counts decorations, not data items: two decorations with the same sprite count as
            // two, and the later one's anchors stay.
            ++measured;
        }
    }

    // One item a line, and a blank line before the list closes, so authors can diff the file.
    eng::json::WriteOptions options;
    // The replacements below look for brackets with nothing between them, so the text must be
    // written without spacing.
    options.pretty = false;
    // The list end [{a},{b}]} becomes [{a}, a new line with ,{b}, an empty line and ]}. Only line
    // breaks between values are added, so the file still reads as the same JSON.
    const std::string text =
        ReplaceAll(ReplaceAll(eng::json::toJsonField(*dataset, options), "},{", "}\n,{"), "]}", "\n\n]}");
    std::string error;
    if (!storage.writeText(path, text, &error)) {
        CLog::LogError("The decoration data file " + path + " could not be written: " + error);
        return std::nullopt;
    }
    CLog::LogFormat("Calculated coordinates for {0} entities inside Layer {1}. Export Complete: {2}",
                    measured, layerID, path);
    return measured;
}

}  // namespace VerrinGamePlatform::Managers
