#pragma once
// The bumblebee: a pollen-flower bee with the "BumbleBee" animation set and the ability "incPol1". A
// component made by its kind's template factory; main thread only.
#include "engine/Injection/Factory.h"
#include "game/Entities/PollenFlowerBeeEntity.h"
#include "platform/Installers/ObjectTemplate.h"

namespace Glissom::Entities {

class BumbleBeeEntity : public PollenFlowerBeeEntity {
public:
    class Factory : public eng::Factory<BumbleBeeEntity> {};

    // The kind's shipped template (see PollenFlowerBeeEntity::BuildTemplate).
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    void SetupParameters() override;
};

}  // namespace Glissom::Entities
