#pragma once
// Storage over two open rooms of a small garden: room g1 holds the incubator's egg slot g10, the moss g11
// and g14 and two butterfly perches g12 and g13; room g2 the moss g20 and a branch g50 whose pupa perch
// makes g50-0. The game's creators build eggs, caterpillars, pupae, butterflies and bumblebees (each an
// entity whose storing and selling a test can block); nothing builds a leaf bug. For the storage
// service's and the storage menu's tests.
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "platform/Data/ButterflyStorageBucket.h"
#include "platform/Data/CustomItemValue.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/PerchItem.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/StorageDataContainer.h"
#include "platform/Managers/StorageManager.h"
#include "tests/support/RoomHarness.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/RulesFixture.h"

namespace test {

// An entity whose storing and selling the test can block.
class StorageTestEntity : public RoomEntity {
public:
    bool storingBlocked = false;
    bool sellingBlocked = false;
    bool IsStoringBlocked() const override { return storingBlocked; }
    bool IsSellingBlocked() const override { return sellingBlocked; }
    // Ties the entity's record to the player's creature list, as the game's entities are: its end takes
    // the record out.
    void TieTo(VerrinGamePlatform::Managers::PlayerInventory& inventory) {
        _playerInventory = &inventory;
        TieRecordToLife();
    }
};

// Room g1 holds the incubator's egg slot g10, the moss g11 and g14 and two butterfly perches g12 and
// g13; room g2 the moss g20 and a branch g50 (a perch itself) whose pupa perch makes g50-0. Both rooms are
// open. The game's creators build eggs, caterpillars, pupae, butterflies and bumblebees; nothing builds a
// leaf bug.
class StorageFixture : public RulesFixture {
protected:
    using ForestManager = VerrinGamePlatform::Managers::ForestManager;
    using MessageIDs = VerrinGamePlatform::Managers::MessageIDs;
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;
    using StorageManager = VerrinGamePlatform::Managers::StorageManager;
    using Strings = std::vector<std::string>;

    test::FakeDatabaseTable<VerrinGamePlatform::Data::PerchItem> perches;
    Gatewise::CoroutineManager& runner =
        engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
    std::unique_ptr<RoomManager> rooms = std::make_unique<RoomManager>();
    ForestManager forest;
    FakeLocalisationProvider texts;
    StorageManager store;
    // Each entity built: its type, the engine's time and whether the bucket was written since marked.
    struct Built {
        std::string type;
        double time = 0.0;
        bool saved = false;
    };
    std::vector<Built> built;

    StorageFixture() {
        rooms->Init(&perches, &registry, nullptr, &runner);
        registry.Init(reference, &rules, rooms.get());
        forest.Init(registry, *rooms, nullptr);
        store.Init(inventory.get(), registry, misc, collection, *rooms, &forest, nullptr, texts, time,
                   &runner, analytics);
        setMisc({{"maxStore", "10"}});
        BuildRooms();
        for (const char* type : {"egg", "eggFake", "caterpillar", "pupa", "butterfly", "bumbleBee"})
            registry.AddEntityCreationFunc(type, [this](EntityDataItem& data) -> GameEntity* {
                built.push_back({data.entityType.value_or(""), engine.time().time, Saved()});
                return &Make(data);
            });
        store.ManualStart();
    }

    void BuildRooms() {
        auto perch = std::make_shared<VerrinGamePlatform::Data::PerchItem>();
        perch->id = 1;
        perch->markerID = "Branch_01";
        perch->slotID = "pupa";
        perch->position = {0.0f, 1.0f, 0.0f};
        perch->OnAfterDeserialize();
        perches.items.push_back(perch);
        auto start = rooms->ManualStart(RoomManager::GameSymbolLookup());
        ASSERT_TRUE(engine.runUntil([&] { return start.isCompleted(); }, 100, 10.0));
        rooms->AddRoomMarker("g1", {0.0f, 0.0f, 0.0f});
        rooms->AddRoomMarker("g2", {30.0f, 0.0f, 0.0f});
        const std::tuple<const char*, const char*, float, float> markers[] = {
            {"Incubator", "g10", 0.0f, 0.0f},
            {"Moss", "g11", 0.0f, 6.0f},
            {"Moss", "g14", 0.0f, 9.0f},
            {"PerchMarkerBird", "g12", 3.0f, 3.0f},
            {"PerchMarkerBird", "g13", -3.0f, 3.0f},
            {"Moss", "g20", 30.0f, 0.0f},
            {"Branch_01", "g50", 30.0f, 4.0f}};
        for (const auto& [symbol, guid, x, y] : markers) {
            VerrinGamePlatform::Data::MapDataItem item;
            item.SymbolID = symbol;
            item.GUID = guid;
            item.XPos = x;
            item.YPos = y;
            item.scaleX = item.scaleY = 1.0f;
            rooms->CheckAddMapDataItemSlot(item, nullptr);
        }
        rooms->GenerateInitiateInfo();
        rooms->AssignRoomIDsToSlots(true);
        for (const char* room : {"g1", "g2"})
            VerrinGamePlatform::Managers::MessagePost<std::string>::Instance().Broadcast(
                MessageIDs::OnExpansionOpened, room);
        Make(Record("summonSpot", "", 0, "g900"));
        rooms->SetIncubatorEggSlotID();
    }

    StorageTestEntity& Make(const EntityDataItem& data) {
        auto& entity =
            engine.createObject(data.entityType.value_or("entity")).addComponent<StorageTestEntity>();
        entity.Wire(&registry, rooms.get());
        entity.data = data;
        entity.RegisterEntityWithEntityManager();
        entity.SetHomeRoomID();
        return entity;
    }

    static EntityDataItem At(EntityDataItem record, float x, float y, int level = 0) {
        record.SetPos(x, y, 7.0f);
        record.currLevel = level;
        record.lastTimeStamp = 1000;
        return record;
    }

    // What the save's storage bucket holds.
    Strings SavedIds() const {
        Strings ids;
        for (const auto& record : inventory->StorageBucketData()->storageItems)
            ids.push_back(record.GUID.value_or(""));
        return ids;
    }
    // Puts a mark in the bucket that the next save writes over.
    void MarkUnsaved() { inventory->StorageBucketData()->storageItems = {Record("mark", "", 0, "unsaved")}; }
    bool Saved() const { return SavedIds() != Strings{"unsaved"}; }

    void CustomValues(std::vector<std::pair<std::string, int>> values) {
        for (const auto& [key, value] : values) {
            VerrinGamePlatform::Data::CustomItemValue item;
            item.key = key;
            item.value = value;
            misc.miscDict->customItemValues.push_back(item);
        }
    }

    std::shared_ptr<std::vector<std::string>> Listen(MessageIDs id) {
        auto heard = std::make_shared<std::vector<std::string>>();
        VerrinGamePlatform::Managers::MessagePost<std::string>::Instance().Listen(
            id, eng::Delegate<std::string>([heard](std::string guid) { heard->push_back(guid); }));
        return heard;
    }
    std::shared_ptr<int> Count(MessageIDs id) {
        auto count = std::make_shared<int>(0);
        VerrinGamePlatform::Managers::MessagePost<>::Instance().Listen(
            id, eng::Delegate<>([count] { ++*count; }));
        return count;
    }
};

}  // namespace test
