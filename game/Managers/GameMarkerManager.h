#pragma once
// Builds the garden as the game scene starts, and makes every world entity.
//
// The map's markers are handled as the map loads, one processor per symbol (rooms, walls, marker
// entities, clouds, expansion fillers and order markers); room triggers ("FlowerSpot", "Moss",
// "DecorationMarker") are held until the map has loaded and then armed on the expansion manager, so a
// room gets its flowers, grow spots and decoration slots each time it opens. Once the map is complete the
// saved creatures come back from the player's creature list. A "MiniEventRoom" item goes to the
// mini-event manager as the event's room.
//
// Entities are made from records: `CreateNew<Kind>` builds a fresh record (a saved kind's record joins the
// creature list first) and asks the entity registry to make it; the registry runs the creation function
// of the record's type, which takes the kind's template from its factory, binds the record and seats the
// entity. A kind without a factory makes nothing, and its saved record stays in the list.
//
// Two debug switches, off in play, draw what the map built: DEBUG_SLOTS marks every moth slot once the
// map has loaded; DEBUG_WALLS redraws the expansion walls each time an expansion is cleared. The debug
// operations below may also be called from a debugger.
//
// A plain object, one per game scene, bound by the game's installer. The handlers it gives the map and the
// registry hold a guard, not the object: once it is gone they do nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "engine/UI/Color.h"
#include "game/Effects/CloudEffect.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/MapDataItem.h"
#include "platform/Data/SlotType.h"
#include "platform/Utilities/MathUtils.h"

namespace eng {
class SceneObject;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace VerrinGamePlatform::Entities {
class GameEntity;
}
namespace VerrinGamePlatform::Managers {
class EntityManager;
class ExpansionManager;
class IMiniEventManager;
class MapItem;
class MapManager;
class PlayerInventory;
class RoomManager;
}  // namespace VerrinGamePlatform::Managers

namespace Glissom::Managers {

class GameMarkerManager {
public:
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;
    using EntityDataItem = VerrinGamePlatform::Data::EntityDataItem;
    using MapDataItem = VerrinGamePlatform::Data::MapDataItem;
    using MapItem = VerrinGamePlatform::Managers::MapItem;
    using MapManager = VerrinGamePlatform::Managers::MapManager;
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;
    using ExpansionManager = VerrinGamePlatform::Managers::ExpansionManager;
    using EntityManager = VerrinGamePlatform::Managers::EntityManager;
    using PlayerInventory = VerrinGamePlatform::Managers::PlayerInventory;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using IMiniEventManager = VerrinGamePlatform::Managers::IMiniEventManager;
    using Polygon = VerrinGamePlatform::Utilities::MathUtils::Polygon;
    using NamedPolygons = std::vector<std::pair<std::string, Polygon>>;
    using Layer = std::optional<std::string>;
    using Guid = std::optional<std::string>;
    using MapItemProcessor = void (GameMarkerManager::*)(const MapDataItem&, MapItem&);
    // A new entity of one kind from the kind's template, its collaborators injected; null when none.
    using KindFactory = std::function<GameEntity*()>;

    // Where an entity made from a record is seated.
    enum class Placement { none, incubator, hiddenBugSlot, giftSlot, pollenFlowerSlot, pupaSlot };
    struct Kind {
        const char* typeKey;
        Placement placement;
    };
    // Every kind made here, in the order their creation functions are registered.
    static const std::vector<Kind>& Kinds();

    using Inject = eng::Deps<EntityManager&, PlayerInventory&, TimeManager&, eng::Optional<MapManager>,
                             eng::Optional<RoomManager>, eng::Optional<ExpansionManager>,
                             eng::Optional<Effects::CloudEffect::Factory>, eng::Optional<IMiniEventManager>>;
    void Init(EntityManager& entityManager, PlayerInventory& playerInventory, TimeManager& timeManager,
              MapManager* mapManager, RoomManager* roomManager, ExpansionManager* expansionManager,
              Effects::CloudEffect::Factory* cloudEffectFactory,
              IMiniEventManager* miniEventManager = nullptr);

    GameMarkerManager();
    ~GameMarkerManager();
    GameMarkerManager(const GameMarkerManager&) = delete;
    GameMarkerManager& operator=(const GameMarkerManager&) = delete;

    // The factory of a kind (by type key, "TYPE_BUTTERFLY"); set before ManualStart, whose registration
    // takes the kinds that have one.
    void SetKindFactory(const std::string& typeKey, KindFactory factory);
    // Whether the kind (by type key) has a factory, so its entities can be made.
    bool HasKindFactory(const std::string& typeKey) const;

    // ---- World assembly ----

    // Once per game scene, before the map loads: the map's two events, the processors, the kinds'
    // creation functions and the registry's save hook.
    void ManualStart();
    // The map's per-item callback: slots to the rooms, the id counter raised, then the symbol's processor
    // (or the expansion order markers).
    void ProcessMapItem(const MapDataItem& mapDataItem, MapItem& mapItem);
    void CreateNewEntityFromMarker(const MapDataItem& mapDataItem, MapItem& mapItem);
    void CreateRoomObject(const MapDataItem& mapDataItem, MapItem& mapItem);
    void CreateExpansionTrigger(const MapDataItem& mapDataItem, MapItem& mapItem);
    void RegisterExpansionFiller(const MapDataItem& mapDataItem, MapItem& mapItem);
    // Starts, without waiting, the load of the multiply material for the item's sprite.
    void AddEnvironmentalEffect(const MapDataItem& mapDataItem, MapItem& mapItem);
    void AddSunEffects(const MapDataItem& mapDataItem, MapItem& mapItem);
    void CreateCloudEffect(const MapDataItem& mapDataItem, MapItem& mapItem);
    // The map's completion: rooms and slots, the saved creatures, the triggers, the expansions, then
    // OnProcessMapItemsCompleted, then the debug drawings that are switched on.
    void OnProcessMapItemsComplete();
    void CreateCreatures();
    // Counts the saved creatures' ids before anything is made: an entity the map makes first (the
    // frog's food) must not take a saved creature's id and push the creature to a new one.
    void ReserveSavedCreatureIds();
    void ProcessTriggers();
    std::vector<eng::Ref<MapItem>> GetMapItemsBySymbolID(const std::string& symbolID) const;

    // ---- Debug aids ----

    // Read as the map completes: set them before the map loads.
    bool DEBUG_WALLS = false;
    bool DEBUG_SLOTS = false;
    // The wall drawing so far: its nodes (grow-spot markers) and its lines.
    std::vector<eng::Ref<GameEntity>> nodes;
    std::vector<eng::Ref<eng::SceneObject>> lines;

    // A grow-spot marker at every moth slot of every room, named "slot_<slot>-<symbol>-<room>", tinted
    // by the slot's priority (0 red, 1 green, 2 blue). Not part of the wall drawing.
    void TestSlots();
    // Clears the wall drawing and draws the room manager's expansion walls.
    void TestDragWall(const std::string& roomID);
    void ClearDragWall();
    // One closed line per polygon; the named form also puts a cyan node at each point.
    void DrawPoints(const NamedPolygons& points);
    void DrawPoints(const std::vector<Polygon>& points);
    // A grow-spot marker 50 nearer the viewer than the point, named "ROOM_<roomID>", twice the size.
    void DrawNode(eng::Vector3 pos, const std::string& roomID, eng::Color color);

    // ---- Entity creation ----

    GameEntity* CreteNewEntityOfType(eng::Vector3 spawnPoint, const std::string& speciesID,
                                     const std::string& entityType, bool saveToPlayerData, float rotation,
                                     const Layer& layerID, const Guid& guid, float scaleX, float scaleY,
                                     std::int32_t uniqueEntityID);
    EntityDataItem CreteNewEntityDataItemOfType(eng::Vector3 spawnPoint, const std::string& speciesID,
                                                const std::string& entityType, bool saveToPlayerData,
                                                float rotation, const Layer& layerID, const Guid& guid,
                                                float scaleX, float scaleY,
                                                const std::optional<std::string>& materialID,
                                                std::int32_t uniqueCreatureID);
    EntityDataItem CreateNewEggDataItem(eng::Vector3 spawnPoint, const std::string& speciesID, float rotation,
                                        const Layer& layerID, const Guid& guid, float scaleX, float scaleY);

#define GLISSOM_NEW_KIND(Name)                                                                     \
    GameEntity* Name(eng::Vector3 spawnPoint, const std::string& speciesID, float rotation = 0.0f, \
                     const Layer& layerID = std::nullopt, const Guid& guid = std::nullopt);
    GLISSOM_NEW_KIND(CreateNewMiniEventEntity)
    GLISSOM_NEW_KIND(CreateNewBumbleBee)
    GLISSOM_NEW_KIND(CreateNewCarpenterBee)
    GLISSOM_NEW_KIND(CreateNewBeeFly)
    GLISSOM_NEW_KIND(CreateNewFyberCreature)
    GLISSOM_NEW_KIND(CreateNewIncubator)
    GLISSOM_NEW_KIND(CreateNewFrog)
    GLISSOM_NEW_KIND(CreateNewMissionBird)
    GLISSOM_NEW_KIND(CreateNewExpansionEntity)
    GLISSOM_NEW_KIND(CreateNewScoreUnlockedExpansionEntity)
    GLISSOM_NEW_KIND(CreateNewLaunchPadEntity)
    GLISSOM_NEW_KIND(CreateNewEgg)
    GLISSOM_NEW_KIND(CreateNewFrogFood)
    GLISSOM_NEW_KIND(CreateNewPickUpFlower)
    GLISSOM_NEW_KIND(CreateNewHiddenBug)
    GLISSOM_NEW_KIND(CreateNewChasePetal)
    GLISSOM_NEW_KIND(CreateNewGift)
    GLISSOM_NEW_KIND(CreateNewChaseFairySingle)
    GLISSOM_NEW_KIND(CreateNewChaseFairyFull)
    GLISSOM_NEW_KIND(CreateNewPollenFlower)
    GLISSOM_NEW_KIND(CreateNewPollen)
    GLISSOM_NEW_KIND(CreateNewCaterpillarLeaf)
    GLISSOM_NEW_KIND(CreateNewHCEntity)
    GLISSOM_NEW_KIND(CreateNewWispBabyEntity)
#undef GLISSOM_NEW_KIND

#define GLISSOM_NEW_CREATURE(Name)                                                          \
    GameEntity* Name(eng::Vector3 spawnPoint, const std::string& speciesID, float rotation, \
                     const Layer& layerID, const Guid& guid, std::int32_t uniqueCreatureID);
    GLISSOM_NEW_CREATURE(CreateNewMoth)
    GLISSOM_NEW_CREATURE(CreateNewCaterpillar)
    GLISSOM_NEW_CREATURE(CreateNewPupa)
#undef GLISSOM_NEW_CREATURE

#define GLISSOM_NEW_SCALED(Name)                                                            \
    GameEntity* Name(eng::Vector3 spawnPoint, const std::string& speciesID, float rotation, \
                     const Layer& layerID, const Guid& guid, float scaleX, float scaleY);
    GLISSOM_NEW_SCALED(CreateNewGrowSpotEntity)
    GLISSOM_NEW_SCALED(CreateNewDecorationSlotEntity)
#undef GLISSOM_NEW_SCALED

    // Ties the entity's record, as it is now, to the entity's own end (not the scene's teardown).
    void AddOnCleanupToEntity(GameEntity& entity);

private:
    struct Trigger {
        MapDataItem data;
        eng::Ref<eng::SceneObject> object;
    };

    GameEntity* CreateKindFromData(const Kind& kind, EntityDataItem& record);
    void PlaceFromData(Placement placement, GameEntity& entity);
    EntityDataItem NewRecord(eng::Vector3 spawnPoint, const std::string& speciesID,
                             const std::string& entityType, float rotation, const Layer& layerID,
                             const Guid& guid, float scaleX, float scaleY) const;
    void AddTrigger(const Trigger& trigger);
    // A debug marker of the grow-spot kind, shown under the name and tint with its children hidden;
    // null (logged once) while that kind has no class.
    GameEntity* CreateDebugMarker(eng::Vector3 position, const std::string& name, float scale,
                                  std::optional<eng::Color> tint);
    void DrawLine(const std::string& name, const Polygon& polygon);
    using Guard = std::weak_ptr<GameMarkerManager*>;
    // The manager while it lives; null once it has gone.
    static GameMarkerManager* Live(const Guard& guard);
    template <class Method>
    auto Guarded(Method method);

    EntityManager* _entityManager = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    TimeManager* _timeManager = nullptr;
    MapManager* _mapManager = nullptr;
    RoomManager* _roomManager = nullptr;
    ExpansionManager* _expansionManager = nullptr;
    Effects::CloudEffect::Factory* _cloudEffectFactory = nullptr;
    IMiniEventManager* _miniEventManager = nullptr;

    std::map<std::string, MapItemProcessor> mapItemProcessors;
    // In the order the map gave them.
    std::vector<Trigger> unprocessedTriggers;
    std::map<std::string, KindFactory> _kindFactories;
    bool _debugMarkerMissingLogged = false;
    // The wall drawing's subscription to cleared expansions; ends with this.
    eng::Connection _expansionClearedConnection;
    // Shared with the handlers given out; reset when this goes, so they then do nothing.
    std::shared_ptr<GameMarkerManager*> _guard;
};

}  // namespace Glissom::Managers
