#pragma once
// The room lighting: a darkness overlay (OverlayMask) over every room, lit or darkened as creatures move
// into rooms, as the incubator works and as expansions open; extra light shapes on entities of chosen
// types, kept dark while a score-locked feature's cover layer shows; mushrooms grouped per room and
// switched with the light. Nothing runs on a clock: every change answers a message or a call.
//
// This game binds it as a single of the game scene and never starts it, so it makes no overlay and
// listens to nothing; a game that lights its garden configures it (lights, always-lit rooms, cover
// layers, mushrooms) and then calls ManualStart. It listens on the message buses from its start until
// clean-up or until it goes. Main thread only; fades run on the overlays' own routines.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Multicast.h"
#include "platform/Fwd.h"
#include "platform/Managers/OverlayMask.h"

namespace VerrinGamePlatform::Managers {

class EntityManager;
class ForestManager;
class RoomManager;

class LightingManager {
public:
    // A light shape: local to the entity for entity lights, in the world for free-standing ones.
    class LightData {
    public:
        eng::Vector3 Position;
        // Euler angles in degrees.
        eng::Vector3 Rotation;
        eng::Vector3 Scale{1.0f, 1.0f, 1.0f};
    };

    using MushroomCreation = std::function<void()>;

    // Every collaborator is reached at first use: the lighting is bound in every game scene but only a
    // started one reads them.
    using Inject =
        eng::Deps<eng::Lazy<MapManager>, eng::Lazy<RoomManager>, eng::Lazy<EntityManager>,
                  eng::Lazy<ExpansionManager>, eng::Lazy<ForestManager>, eng::Lazy<OverlayMask::Factory>>;

    LightingManager() = default;
    ~LightingManager();
    LightingManager(const LightingManager&) = delete;
    LightingManager& operator=(const LightingManager&) = delete;

    void Init(eng::LazyRef<MapManager> mapManager, eng::LazyRef<RoomManager> roomManager,
              eng::LazyRef<EntityManager> entityManager, eng::LazyRef<ExpansionManager> expansionManager,
              eng::LazyRef<ForestManager> forestManager,
              eng::LazyRef<OverlayMask::Factory> overlayMaskFactory);

    // ---- Configuration, before the start ----
    void SetEntityLights(std::map<std::string, std::vector<LightData>> entityLightData);
    void SetMiscLights(std::vector<LightData> miscLightData);
    void SetRoomsAlwaysLit(std::vector<int> roomIDs);
    // Entity type to the map layer that covers its feature while it is locked.
    void SetEntityScoreUnlockLayers(std::map<std::string, std::string> scoreUnlockLayers);
    void RegisterMushroom(MapItem& mapItem, MushroomCreation createAction);

    // Builds the overlays and lights and listens to the messages.
    void ManualStart();

    // ---- Whole-garden switches ----
    void LightAllRooms();
    // The always-lit rooms once active stay lit, and the incubator's room unless inclIncubator.
    void DarkAllRooms(bool inclIncubator);
    void ShowAllMushrooms();
    void HideAllMushrooms();

    // ---- What the messages run ----
    // Lights the room when it can, and switches its mushrooms on when they can be.
    void RoomLightAction(int room);
    void RefreshScoreUnlockSpaceLights();
    void IncubatorDeactivate();

    // The room's overlay, or null.
    OverlayMask* GetRoomOverlay(int room) const;
    bool RoomsAlwaysLitActive() const { return _roomsAlwaysLitActive; }
    const std::vector<eng::Ref<OverlayMask>>* GetEntityLights(const std::string& entityType) const;

    void CleanupManager();

    // The room's id text ("g" and its number).
    eng::Multicast<const std::string&> OnRoomMushroomsEnabled;
    eng::Multicast<const std::string&> OnRoomMushroomsDisabled;

protected:
    // From the platform's constants at Init.
    int _incubatorRoomID = 0;
    bool _canSpawnMushrooms = false;

private:
    OverlayMask* MakeOverlay();
    bool CheckRoomShouldLightOnInit(int room) const;
    void CreateEntityLights(Entities::GameEntity& entity);
    void CreateLightFromData(const LightData& data);
    void ActivateRoomsAlwaysLit();
    bool IsActiveAlwaysLit(int room) const;
    bool CanSwitchMushrooms(int room) const;
    bool CanLightUp(int room) const;
    void LightUp(int room);
    int RoomOfEntity(const std::string& entityID) const;

    void OnEntityLightUp(std::string entityID);
    void OnExpansionOpened(std::string roomID);
    void OnEntityEntersRoom(int room);
    void OnIncubatorSummon(std::string entityID);
    void OnIncubatorReady(std::string entityID);
    void OnIncubatorDeactivate(std::string entityID);
    void OnScoreUnlockText(std::string id);
    void OnEntityEnterForest(std::string entityID);
    void Listen(bool on);

    eng::LazyRef<MapManager> _mapManager;
    eng::LazyRef<RoomManager> _roomManager;
    eng::LazyRef<EntityManager> _entityManager;
    eng::LazyRef<ExpansionManager> _expansionManager;
    eng::LazyRef<ForestManager> _forestManager;
    eng::LazyRef<OverlayMask::Factory> _overlayMaskFactory;

    std::map<int, eng::Ref<OverlayMask>> _roomLightMap;
    std::map<int, eng::Vector3> _roomPositions;
    std::map<std::string, std::vector<LightData>> _entityLightData;
    std::map<std::string, std::vector<eng::Ref<OverlayMask>>> _entityLightMap;
    std::map<std::string, std::string> _entityScoreUnlockLayers;
    std::vector<LightData> _miscLightData;
    std::map<int, std::vector<eng::Ref<MapItem>>> _roomMushroomLookup;
    std::vector<std::pair<eng::Ref<MapItem>, MushroomCreation>> _unsortedMushrooms;
    std::vector<int> _roomsAlwaysLit;
    bool _roomsAlwaysLitActive = false;
    bool _listening = false;
};

}  // namespace VerrinGamePlatform::Managers
