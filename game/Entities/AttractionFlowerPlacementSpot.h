#pragma once
// A placement spot of the incubator: shows the flower placed in its slot of the summon rules (a Special
// flower shows on every spot), carries a select reticle that marks it as tappable, and opens the flower
// menu at its own tab when tapped.
//
// A component on a part of the incubator's template, given its services by the incubator. It holds its
// subscriptions to the summon rules as connections, so they end with it. Main thread only.
#include <memory>

#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "game/Entities/AttractionSpotEntity.h"
#include "platform/Effects/IReticleTemplate.h"
#include "platform/Enumerations/SummonFlowerType.h"

namespace eng {
class SpriteRenderer;
}
namespace VerrinGamePlatform::Data {
class SummonFlowerItem;
}
namespace VerrinGamePlatform::Managers {
class SummonManager;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace Glissom::Entities {

class AttractionFlowerPlacementSpot : public AttractionSpotEntity {
public:
    using SummonManager = VerrinGamePlatform::Managers::SummonManager;
    using AssetLoader = VerrinGamePlatform::Sprites::AssetLoader;
    using FlowerPtr = std::shared_ptr<VerrinGamePlatform::Data::SummonFlowerItem>;
    using FlowerType = VerrinGamePlatform::Enumerations::SummonFlowerType;

    using Inject = eng::Deps<eng::Optional<SummonManager>, eng::Optional<AssetLoader>,
                             VerrinGamePlatform::Effects::IReticleTemplate::Factory&, TouchManager&>;
    void Init(SummonManager* summonManager, AssetLoader* assetLoader,
              VerrinGamePlatform::Effects::IReticleTemplate::Factory& reticleFactory, TouchManager& touchManager);

    FlowerType _flowerType = FlowerType::Region;
    eng::Ref<eng::SpriteRenderer> _flowerSpriteRenderer;
    FlowerPtr PlacedFlowerItem;
    eng::Vector3 _reticleOffset{0.0f, 0.0f, -2.0f};
    float reticleScale = 0.5f;

    void PlaceFlower(const FlowerPtr& flower);
    void RemoveFlower();
    void ActivateReticle(bool activate);
    VerrinGamePlatform::Effects::IReticleTemplate* Reticle() const { return _reticle.get(); }

protected:
    void onStart() override;

private:
    void OnFlowerPlaced(FlowerType type, const FlowerPtr& flower);
    void OnFlowerRemoved(FlowerType type);

    SummonManager* _summonManager = nullptr;
    AssetLoader* _assetLoader = nullptr;
    VerrinGamePlatform::Effects::IReticleTemplate::Factory* _reticleFactory = nullptr;
    eng::Ref<VerrinGamePlatform::Effects::IReticleTemplate> _reticle;
    eng::Connection _placedConnection, _removedConnection;
};

}  // namespace Glissom::Entities
