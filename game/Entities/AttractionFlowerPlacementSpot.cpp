/*
 * Keeps one sprite in step with the placed and removed signals of the summon rules, and owns the
 * switch for one reticle. Init must run before onStart, which subscribes and builds the reticle
 * from the pointers Init stored. Without a summon manager the spot hears no signals, and without a
 * reticle factory it has no reticle.
 */
#include "game/Entities/AttractionFlowerPlacementSpot.h"

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Managers/SummonManager.h"
#include "platform/Sprites/AssetLoader.h"

namespace Glissom::Entities {

using VerrinGamePlatform::Effects::IReticleTemplate;

void AttractionFlowerPlacementSpot::Init(SummonManager* summonManager, AssetLoader* assetLoader,
                                         IReticleTemplate::Factory& reticleFactory, TouchManager& touchManager) {
    _summonManager = summonManager;
    _assetLoader = assetLoader;
    _reticleFactory = &reticleFactory;
    // The base registers the touch handlers, so a spot that skipped this call would not react to
    // taps.
    AttractionSpotEntity::Init(touchManager);
}

void AttractionFlowerPlacementSpot::onStart() {
    if (_summonManager != nullptr) {
        _placedConnection = _summonManager->OnAttractionFlowerPlaced.connect(
            [this](FlowerType type, const FlowerPtr& flower) { OnFlowerPlaced(type, flower); });
        _removedConnection =
            _summonManager->OnAttractionFlowerRemoved.connect([this](FlowerType type) { OnFlowerRemoved(type); });
    }
    if (_reticleFactory == nullptr) return;
    IReticleTemplate& reticle = _reticleFactory->Create();
    reticle.AddReticleToGameObject(sceneObject(), _reticleOffset, IReticleTemplate::ReticleMode::Select);
    // The reticle starts hidden; ActivateReticle shows it later.
    reticle.SetVisible(false, true, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f);
    reticle.sceneObject().transform().setLocalScale({reticleScale, reticleScale, reticleScale});
    _reticle = eng::Ref<IReticleTemplate>(reticle);
}

void AttractionFlowerPlacementSpot::OnFlowerPlaced(FlowerType type, const FlowerPtr& flower) {
    // A Size spot, for example, ignores a Region flower but takes a Size or Special one.
    if (type == _flowerType || type == FlowerType::Special) PlaceFlower(flower);
}

void AttractionFlowerPlacementSpot::OnFlowerRemoved(FlowerType type) {
    // The same test as for placing, so a Special flower is cleared from each spot that took it.
    if (type == _flowerType || type == FlowerType::Special) RemoveFlower();
}

void AttractionFlowerPlacementSpot::PlaceFlower(const FlowerPtr& flower) {
    // The item is recorded even when there is no renderer. A null flower or a missing asset loader
    // blanks the sprite instead of leaving the old one.
    PlacedFlowerItem = flower;
    if (auto* renderer = _flowerSpriteRenderer.get())
        renderer->sprite = flower != nullptr && _assetLoader != nullptr ? _assetLoader->GetFlowerSprite(*flower) : nullptr;
}

void AttractionFlowerPlacementSpot::RemoveFlower() {
    PlacedFlowerItem = nullptr;
    if (auto* renderer = _flowerSpriteRenderer.get()) renderer->sprite = nullptr;
}

void AttractionFlowerPlacementSpot::ActivateReticle(bool activate) {
    // Does nothing until onStart has made the reticle, or once the reticle is gone.
    if (auto* reticle = _reticle.get()) reticle->SetVisible(activate, false, 1.0f, 1.0f, 0.25f, 1.0f, 0.0f, 1.0f, 1.5f);
}

}  // namespace Glissom::Entities
