#pragma once
// The garden's scenery, built once per game scene from the map document (the text asset at the address
// key "mapData"), and the one place where any object is put into the world: under a named layer, at a
// position, turned and scaled.
//
// A component on the map's root object, which also carries the 2D box collider sized to the world and
// is the camera's touch surface. It makes one layer object per layer and one item object per item through
// the two factories, under the root and the layers (the objects go with the scene), and hands each item,
// as it is made and before its sprite is set, to the processors other parts subscribe; once every item
// is made and a frame has passed it runs the completion actions, then measures the world between the
// "MapTopLeft" and "MapBottomRight" items and tells the camera how far it may be dragged.
//
// A document that does not read, an item on a layer the document lacks, a material id the address table
// lacks, a missing corner or a missing asset: an error naming the item is logged and the start's task
// ends with it (FormatException, std::out_of_range, InvalidOperationException); the items made so far
// stay. The loading tasks are bound to this component's life. Processors and completion actions are
// called as bound delegates, so a subscriber that goes is skipped. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Json/Members.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Rect.h"
#include "platform/Data/GameMapData.h"
#include "platform/Managers/GameLayer.h"
#include "platform/Managers/MapItem.h"

namespace eng {
class Asset;
}
namespace Quorrel::Groundwell {
class CameraManager;
}
namespace Quorrel::Groundwell::DLC {
class DLCDataManager;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}
namespace VerrinGamePlatform::UI {
class StaticInterfaceLayer;
}

namespace VerrinGamePlatform::Managers {

class MapManager : public eng::Component {
public:
    using ProcessMapItemAction = eng::Delegate<const Data::MapDataItem&, MapItem&>;
    using ProcessMapItemsCompleteAction = eng::Delegate<>;
    // Layer name to layer object, in creation order (the first layer of a name wins).
    using Layers = std::vector<std::pair<std::string, eng::Ref<GameLayer>>>;

    // The downloadable-data manager and the interface root are held and not used; without a camera
    // manager nothing is registered for touches and no drag limits are set.
    using Inject = eng::Deps<eng::Optional<Quorrel::Groundwell::DLC::DLCDataManager>, MapItem::Factory&,
                             GameLayer::Factory&, eng::Optional<Quorrel::Groundwell::CameraManager>,
                             Sprites::AssetLoader&, eng::Optional<UI::StaticInterfaceLayer>>;

    // True from the first start until clean-up.
    bool initialised = false;
    // The world (x min, y min, width, height); zero until the first build completes.
    eng::Rect worldSize;
    // With enableIgnore on, items of these symbols get no world object (a bare item instead).
    bool enableIgnore = false;
    std::vector<std::string> ignoreCreatingWorldInstance = {"ExpansionCover", "OuterWallMarker", "RoomMarker"};

    void Init(Quorrel::Groundwell::DLC::DLCDataManager* dlcDataManager, MapItem::Factory& mapItemFactory,
              GameLayer::Factory& gameLayerFactory, Quorrel::Groundwell::CameraManager* cameraManager,
              Sprites::AssetLoader& assetLoader, UI::StaticInterfaceLayer* staticInterfaceLayer);

    // Fetches and reads the document, then builds it; a second call while initialised does nothing.
    eng::Task<> ManualStart(eng::CancelToken cancellationToken);
    // Builds the document already read (see SetMapData).
    eng::Task<> LoadMap(eng::CancelToken cancellationToken);

    // The map document as the general JSON reader reads it; nothing, with the reader's error, when the
    // text is not such a document.
    static std::optional<Data::GameMapData> ParseMapData(std::string_view text, std::string& outError);
    // The document as it is written back: the layers and items in their order, each item's keys in
    // record order, an item's colour left out when it has none.
    static std::string WriteMapData(const Data::GameMapData& mapData, bool pretty = true);
    // The document LoadMap builds; ManualStart sets it from the content.
    void SetMapData(Data::GameMapData mapData);
    const Data::GameMapData* GetMapData() const { return _mapData.get(); }

    // Each first takes out an equal action, so an action is subscribed once and a repeated subscription
    // moves it to the end of the order.
    void AddOnProcessMapItem(const ProcessMapItemAction& action);
    void AddOnProcessMapItemsComplete(const ProcessMapItemsCompleteAction& action);

    eng::Rect GetWorldSize() const { return worldSize; }
    const Layers& GetGameLayers() const { return _layers; }

    // Parents the object under the layer (its world position not kept), puts it at the position, turns it
    // counter-clockwise by the rotation in degrees and scales it; a scale of 0 keeps the object's own.
    // An unknown layer does nothing.
    void PlaceObjectInWorld(eng::SceneObject& obj, eng::Vector3 position, float rotation, const std::string& layerID,
                            float scaleX, float scaleY);

    // A new list of the items of the symbol (every item when none), bare items left out when physical;
    // grouped by layer in the order of each layer's first item, items in map order.
    std::vector<eng::Ref<MapItem>> GetMapItemsBySymbolID(const std::optional<std::string>& symbolID,
                                                         bool physical) const;

    void SetupCollider();
    void SetupCameraBoundaries();

    // The end of the game scene: the subscriptions, the document, the layers and items are let go (the
    // objects go with the scene); the material cache and the world size stay.
    void CleanupManager();

    // Authoring: the document rebuilt from the objects under the root (layers, then their items), in the
    // format it is read in (write it with WriteMapData); the shipped map comes back as read. Ids met twice
    // are renumbered past the highest, with a log line. Nothing when a child of the root is not a layer
    // (logged).
    std::optional<Data::GameMapData> ExportMap() const;

    // The decoration data file as the authoring export reads and writes it (field form, fields in this
    // order).
    class DecorItem {
    public:
        std::string id;
        std::string title;
        std::string sciName;
        std::string desc;
        std::string setName;
        float anchorX = 0.0f;
        float anchorY = 0.0f;
        std::string effectName;
        float effectX = 0.0f;
        float effectY = 0.0f;
        std::string spriteName;
        bool active = false;
        std::string fact;
        std::int32_t value = 0;
        std::string abilityID;
        std::int32_t decorType = 0;

        template <class = void>
        static void describe(eng::json::Members<DecorItem>& m) {
            m.member("id", &DecorItem::id)
                .member("title", &DecorItem::title)
                .member("sciName", &DecorItem::sciName)
                .member("desc", &DecorItem::desc)
                .member("setName", &DecorItem::setName)
                .member("anchorX", &DecorItem::anchorX)
                .member("anchorY", &DecorItem::anchorY)
                .member("effectName", &DecorItem::effectName)
                .member("effectX", &DecorItem::effectX)
                .member("effectY", &DecorItem::effectY)
                .member("spriteName", &DecorItem::spriteName)
                .member("active", &DecorItem::active)
                .member("fact", &DecorItem::fact)
                .member("value", &DecorItem::value)
                .member("abilityID", &DecorItem::abilityID)
                .member("decorType", &DecorItem::decorType);
        }
    };
    class DecorationDataset {
    public:
        bool DataValid = false;
        std::vector<DecorItem> _items;

        template <class = void>
        static void describe(eng::json::Members<DecorationDataset>& m) {
            m.member("DataValid", &DecorationDataset::DataValid).member("_items", &DecorationDataset::_items);
        }
    };
    // The decoration data file, under the private data folder.
    static constexpr const char* DecorationDataFile = "Nocterra/Data/DecorationData.json";

    // Authoring: measures each decoration sprite's anchor from the decorations placed in the entities'
    // layer ("DecorationEntity..." objects, their sprite under DecorScalerX/DecorScalerY/DecorPositioner)
    // and writes the anchors into the decoration data file, one item a line. Decorations whose parts, sprite
    // or item are missing are skipped. Gives how many were measured; nothing, logged, when the file is
    // missing, does not read as a dataset with items, or cannot be written.
    std::optional<int> ExportDecorationAnchors() const;

protected:
    // The layer object of a name; the first layer of a name wins.
    eng::SceneObject* FindLayer(const std::string& layerID) const;

private:
    eng::Task<> RunStart(eng::CancelToken cancellationToken);
    eng::Task<> Build(eng::CancelToken cancellationToken);
    // The address of the item's material; logs and raises when the address table lacks its id.
    static const std::string& MaterialAddress(const Data::MapDataItem& item);
    void MakeLayers();
    MapItem& MakeItem(const std::shared_ptr<Data::MapDataItem>& record);
    // The first physical item of the symbol; logs and raises when there is none.
    MapItem& Corner(const std::string& symbolID) const;
    void SetWorldSize();

    Quorrel::Groundwell::DLC::DLCDataManager* _dlcDataManager = nullptr;
    MapItem::Factory* _mapItemFactory = nullptr;
    GameLayer::Factory* _gameLayerFactory = nullptr;
    Quorrel::Groundwell::CameraManager* _cameraManager = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    UI::StaticInterfaceLayer* _staticInterfaceLayer = nullptr;

    eng::Multicast<const Data::MapDataItem&, MapItem&> onProcessMapItem;
    eng::Multicast<> onProcessMapItemsComplete;

    // The records the items and layers hold point into it and keep it alive.
    std::shared_ptr<Data::GameMapData> _mapData;
    Layers _layers;
    // Layer id to that layer's items, in map order; layers in the order of their first item.
    std::vector<std::pair<std::string, std::vector<eng::Ref<MapItem>>>> _mapItems;
    std::unordered_map<std::string, std::size_t> _mapItemsIndex;
    // Items with no world object; they live as long as this manager.
    std::vector<std::unique_ptr<MapItem>> _bareItems;
    std::map<std::string, std::shared_ptr<eng::Asset>, std::less<>> _loadedMapMaterials;
};

}  // namespace VerrinGamePlatform::Managers
