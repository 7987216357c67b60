#pragma once
// A garden of plain entities for the tutorial steps that read only the registry, the score, the save and
// the expansions and the creatures: entities of any stored type placed where a test puts them, a row of
// rooms with set 1's expansions, the real creature rules, and the tutorial engine over them.
#include <string>
#include <vector>

#include "platform/Data/MapDataItem.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/RoomManager.h"
#include "tests/game/Tutorial/TutorialRig.h"
#include "tests/support/GameEntityFixture.h"

namespace test::tutorial {

class GardenStepFixture : public GameEntityFixture {
protected:
    GardenStepFixture() {
        gardenRooms.Init(nullptr, nullptr, &expansions, nullptr);
        expansions.Init(&gardenRooms, inventory.get(), misc, nullptr);
        creatures.Init(nullptr, registry, inventory.get(), misc, reference, nullptr, time, localisation,
                       nullptr, nullptr, nullptr, nullptr);
        TutorialNode::Services services;
        services.creatureManager = &creatures;
        services.entityManager = &registry;
        services.miscManager = &misc;
        services.coroutineManager = runner;
        services.expansionManager = &expansions;
        services.roomManager = &gardenRooms;
        rig.Build(engine, *interfaceLayer, *inventory, analytics, services);
    }

    // A registered entity of the stored type at (x, y).
    TestEntity& Entity(const std::string& type, float x, float y, const std::string& homeRoom = {}) {
        TestEntity& made = makeEntity(type);
        made.data.GUID = "t" + std::to_string(++_made);
        made.data.entityType = type;
        if (!homeRoom.empty()) made.data.homeRoomID = homeRoom;
        made.sceneObject().transform().setPosition({x, y, 0.0f});
        made.RegisterEntityWithEntityManager();
        return made;
    }
    // Rooms "g10", "g20" and "g30" ten units apart, the first two set 1's expansions of order 1 and 2, and
    // chops priced as the costs give.
    void Expansions(const std::string& costs) {
        for (int i = 0; i < 3; ++i)
            gardenRooms.AddRoomMarker(Room(i), {10.0f * static_cast<float>(i), 0.0f, 0.0f});
        for (int i = 0; i < 2; ++i) {
            VerrinGamePlatform::Data::MapDataItem marker;
            marker.SymbolID = "ExpOrderSet_1_" + std::to_string(i + 1);
            marker.GUID = "g" + std::to_string(100 + i);
            marker.XPos = 10.0f * static_cast<float>(i) + 0.4f;
            marker.YPos = 0.4f;
            expansions.AddExpansionOrderMarker(marker);
        }
        setMisc({{"expansionChopCosts", costs}});
        expansions.SortExpansionObjects(false, 2.0f);
    }
    static std::string Room(int index) { return "g" + std::to_string(10 * (index + 1)); }
    void Seconds(double seconds) { engine.tickSeconds(seconds, 0.05); }

    VerrinGamePlatform::Managers::RoomManager gardenRooms;
    VerrinGamePlatform::Managers::ExpansionManager expansions;
    VerrinGamePlatform::Managers::CreatureManager creatures;
    TutorialRig rig;

private:
    int _made = 0;
};

}  // namespace test::tutorial
