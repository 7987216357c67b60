// Room and slot ids from outside (the map's markers, the rooms a save opens, the slot ids its records
// name), one a line: the first half become room and slot markers, the second half rooms opened and
// entities placed in and taken out of the named slots. Any bytes run without a crash; a bad marker only
// ends the build with its exception; and the empty lists never hold a slot twice, a taken slot, or a
// slot of a closed room.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Scene/SceneObject.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzLines.h"
#include "platform/Data/MapDataItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/RoomManager.h"

namespace {

using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::RoomManager;

void CheckEmptyLists(const RoomManager& rooms) {
    for (int t = 0; t < VerrinGamePlatform::Data::SlotTypeCount; ++t) {
        std::set<std::string> listed;
        for (const auto& slot : rooms.GetAllSlotsOfType(static_cast<SlotType>(t), true)) {
            FUZZ_CHECK(listed.insert(slot._slotID).second);
            FUZZ_CHECK(!slot.Occupied());
            const RoomManager::Room* room = rooms.GetRoom(slot._roomIDInt);
            FUZZ_CHECK(room != nullptr && room->IsOpen);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    const std::vector<std::string> lines = fuzz::lines(data, size, 64);

    RoomManager rooms;
    rooms.Init(nullptr, nullptr, nullptr, nullptr);
    auto start = rooms.ManualStart(RoomManager::GameSymbolLookup());
    FUZZ_CHECK(start.isCompletedSuccessfully());
    const std::size_t half = lines.size() / 2;
    bool built = true;
    try {
        for (std::size_t i = 0; i < half; ++i) {
            const float x = static_cast<float>(i % 8) * 5.0f;
            if (i % 2 == 0) {
                rooms.AddRoomMarker(lines[i], {x, 0.0f, 0.0f});
            } else {
                VerrinGamePlatform::Data::MapDataItem marker;
                marker.SymbolID = "Moss";
                marker.GUID = lines[i];
                marker.XPos = x;
                rooms.CheckAddMapDataItemSlot(marker, nullptr);
            }
        }
        rooms.GenerateInitiateInfo();
        rooms.AssignRoomIDsToSlots(true);
    } catch (const eng::InvalidOperationException&) {
        built = false;
    }

    eng::SceneObject& holder = engine.createObject("egg");
    if (built) {
        auto& entity = holder.addComponent<VerrinGamePlatform::Entities::GameEntity>();
        entity.data.entityType = "egg";
        for (std::size_t i = half; i < lines.size(); ++i) {
            switch (i % 3) {
                case 0:
                    rooms.OnRoomOpenedHandle(lines[i]);
                    break;
                case 1: {
                    const std::string id = rooms.PlaceEntityInSlot(entity, SlotType::egg, lines[i], false);
                    FUZZ_CHECK(id.empty() || rooms.GetSlotData(SlotType::egg, id).Occupied());
                    break;
                }
                default:
                    rooms.RemoveEntityFromSlot(entity, SlotType::egg, lines[i], false, false, false);
            }
            CheckEmptyLists(rooms);
        }
    }
    rooms.CleanupManager();
    holder.destroy();
    engine.tick(0.0f);
    return 0;
}
