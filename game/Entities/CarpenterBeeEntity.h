#pragma once
// The carpenter bee: a pollen-flower bee with the "CarpenterBee" animation set and the ability "incPol2". A
// component made by its kind's template factory; main thread only.
#include "engine/Injection/Factory.h"
#include "game/Entities/PollenFlowerBeeEntity.h"
#include "platform/Installers/ObjectTemplate.h"

namespace Glissom::Entities {

class CarpenterBeeEntity : public PollenFlowerBeeEntity {
public:
    class Factory : public eng::Factory<CarpenterBeeEntity> {};

    // The kind's shipped template (see PollenFlowerBeeEntity::BuildTemplate).
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    void SetupParameters() override;
};

}  // namespace Glissom::Entities
