#pragma once
// The incubator's small garden with a pollen flower: a flower spot in the first room with its flower made
// by the marker manager as the spot's room trigger makes it, the real nectar rules over the garden's rooms
// and registry, the flower's and the clump's kinds from their templates, three nectar-flower rows and the
// flower's status panel on the interface root. The rooms have no pollen slots, as the shipped map, so nectar
// lies at the flower's spot.
#include <memory>
#include <string>
#include <vector>

#include "game/Entities/PollenEntity.h"
#include "game/Entities/PollenFlowerEntity.h"
#include "platform/Managers/PollenManager.h"
#include "tests/support/IncubatorFixture.h"

namespace test::pollen {

class PollenFlowerFixture : public incubator::IncubatorFixture {
protected:
    using PollenFlowerEntity = Glissom::Entities::PollenFlowerEntity;
    using PollenEntity = Glissom::Entities::PollenEntity;
    using FlowerState = PollenFlowerEntity::FlowerState;
    using PollenManager = VerrinGamePlatform::Managers::PollenManager;
    using EntityDataItem = VerrinGamePlatform::Data::EntityDataItem;

    PollenFlowerFixture();
    ~PollenFlowerFixture() override;

    // The flower the room's spot made, or none.
    PollenFlowerEntity* Flower() const;
    std::vector<PollenEntity*> Clumps() const;
    // The creature list's copy of the flower's record: what the next save holds.
    const EntityDataItem* SavedFlower() const;
    // The nectar a save holds: the recorded clumps plus, while a shift is under way or waiting, its nectar.
    int SavedNectar(const EntityDataItem& record) const;
    // The scene goes and the flower comes back from its saved record, as at the next start.
    PollenFlowerEntity* Reload();

    std::unique_ptr<PollenManager> pollenRules = std::make_unique<PollenManager>();
    VerrinGamePlatform::UI::EntityStatusLayerTemplate* pollenPanel = nullptr;
};

}  // namespace test::pollen
