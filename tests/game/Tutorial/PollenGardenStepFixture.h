#pragma once
// The pollen flower's small garden with the tutorial engine over it, and a butterfly of a known species
// when a test asks for one: for the flower and nectar steps.
#include <string>

#include "game/Entities/MothEntity.h"
#include "tests/game/Entities/PollenFlowerFixture.h"
#include "tests/game/Tutorial/TutorialRig.h"

namespace test::tutorial {

class PollenGardenStepFixture : public test::pollen::PollenFlowerFixture {
protected:
    using MothEntity = Glissom::Entities::MothEntity;

    PollenGardenStepFixture() {
        TutorialNode::Services services;
        services.entityManager = &registry;
        services.coroutineManager = runner;
        services.roomManager = rooms.get();
        services.expansionManager = &expansions;
        rig.Build(engine, *interfaceRoot.root, *inventory, analytics, services);
    }

    // A butterfly at the level, registered and placed in the first room.
    MothEntity& Butterfly(int level) {
        auto& moth = Build<MothEntity>(MothEntity::Template(), markers, nullptr, *rooms, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr);
        moth.data.GUID = "m" + std::to_string(++_moths);
        moth.data.entityType = "butterfly";
        moth.data.layerID = "7";
        moth.data.speciesIdentifier = "001";
        moth.data.currLevel = level;
        moth.data.SetPos(0.0f, 0.0f, -30.0f);
        moth.PlaceEntityInWorld();
        moth.RegisterEntityWithEntityManager();
        return moth;
    }
    void StartStep(const std::string& stepClass, const std::string& id) {
        rig.Start(TutorialRig::Step(stepClass, id));
        Seconds(0.6);
    }

    TutorialRig rig;

private:
    int _moths = 0;
};

}  // namespace test::tutorial
