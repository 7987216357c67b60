#pragma once
// The rooms' start-up as the game's start drives it, replayed by hand: perch rows, room and slot markers
// as the map builds, the room graph and the slots' rooms, rooms opened by the expansion message; and
// entities made on scene objects with a saved record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "platform/Data/MapDataItem.h"
#include "platform/Data/PerchItem.h"
#include "platform/Data/RecordTables.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RoomManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeCollectionManager.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/ReferenceTables.h"

namespace test {

// An entity wired to the registry and the rooms, as the entity's own Init will wire it.
class RoomEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    void Wire(VerrinGamePlatform::Managers::EntityManager* entityManager,
              VerrinGamePlatform::Managers::IRoomManager* roomManager) {
        _entityManager = entityManager;
        _roomManager = roomManager;
    }
};

class RoomHarness : public EngineTest {
protected:
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;
    using SlotType = VerrinGamePlatform::Data::SlotType;
    using SlotDataItem = VerrinGamePlatform::Data::SlotDataItem;
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;

    FakeDatabaseTable<VerrinGamePlatform::Data::PerchItem> perches;
    FakeCollectionManager collection;
    ReferenceTables tables{[]<class T>(const char*) { return std::make_unique<FakeDatabaseTable<T>>(); }};
    VerrinGamePlatform::Data::Reference reference;
    VerrinGamePlatform::Managers::EntityManager entities;
    std::unique_ptr<RoomManager> rooms = std::make_unique<RoomManager>();

    RoomHarness() {
        rooms->Init(&perches, &entities, nullptr, nullptr);
        entities.Init(reference, &collection, rooms.get());
    }

    void Perch(int id, const std::string& markerID, const std::string& kind, float x, float y, int xScale = 1,
               int priority = 0) {
        auto perch = std::make_shared<VerrinGamePlatform::Data::PerchItem>();
        perch->id = id;
        perch->markerID = markerID;
        perch->slotID = kind;
        perch->position = {x, y, 0.0f};
        perch->xScale = xScale;
        perch->priority = priority;
        perch->OnAfterDeserialize();
        perches.items.push_back(perch);
    }

    // The rooms' start: the perch rows load and the room-opened message is listened to.
    void Start() {
        auto task = rooms->ManualStart(RoomManager::GameSymbolLookup());
        ASSERT_TRUE(engine.runUntil([&] { return task.isCompleted(); }, 100, 10.0));
        task.result();
    }

    void Room(const std::string& guid, float x, float y) { rooms->AddRoomMarker(guid, {x, y, 0.0f}); }

    // A slot marker of the map, without a scene object (its record's scale stands for the object's).
    void Marker(const std::string& symbol, const std::string& guid, float x, float y, float rotation = 0.0f,
                float scaleX = 1.0f) {
        VerrinGamePlatform::Data::MapDataItem data;
        data.SymbolID = symbol;
        data.GUID = guid;
        data.XPos = x;
        data.YPos = y;
        data.rotation = rotation;
        data.scaleX = scaleX;
        data.scaleY = 1.0f;
        rooms->CheckAddMapDataItemSlot(data, nullptr);
    }

    // The map's completion: the room graph and walls, then every slot's room.
    void Build() {
        rooms->GenerateInitiateInfo();
        rooms->AssignRoomIDsToSlots(true);
    }

    static void Open(const std::string& roomID) {
        VerrinGamePlatform::Managers::MessagePost<std::string>::Instance().Broadcast(
            VerrinGamePlatform::Managers::MessageIDs::OnExpansionOpened, roomID);
    }

    // An entity of a stored type saved at (x, y): registered, its home room the nearest.
    GameEntity& Entity(const std::string& type, float x = 0.0f, float y = 0.0f) {
        auto& entity = engine.createObject(type).addComponent<RoomEntity>();
        entity.Wire(&entities, rooms.get());
        entity.data.entityType = type;
        entity.data.GUID = "g" + std::to_string(900 + ++_made);
        entity.data.SetPos(x, y, 0.0f);
        entity.RegisterEntityWithEntityManager();
        entity.SetHomeRoomID();
        return entity;
    }

    std::vector<std::string> Ids(const std::vector<SlotDataItem>& slots) const {
        std::vector<std::string> ids;
        for (const auto& slot : slots) ids.push_back(slot._slotID);
        return ids;
    }
    std::vector<std::string> EmptyIds(SlotType type) const {
        return Ids(rooms->GetAllSlotsOfType(type, true));
    }
    std::vector<std::string> ActiveIds(SlotType type) const {
        return Ids(rooms->GetAllSlotsOfType(type, false));
    }

private:
    int _made = 0;
};

}  // namespace test
