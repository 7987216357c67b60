#include "game/Entities/ChaseFairySingleEntity.h"

#include <cmath>
#include <string>

#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "audio/IAudioController.h"
#include "engine/Random/Rng.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Sprites/AssetLoader.h"

namespace Glissom::Entities {

void ChaseFairySingleEntity::SetUp() {
    _readyForTouch = false;
    _flashing = false;
    const float r = eng::Rng::shared().range(0.75f, 2.0f);
    _acceleration = _maxSpeed = r;
    _lifeTimer = 20.0f;
    _roomArrivalDist = 1.0f;
    _startTimestamp = _timeManager != nullptr ? _timeManager->GetCurrentTimestamp() : 0;
    PlaceEntityInWorld();
    // "Dandelion_01" or "_02" (a draw of exactly 3 gives "_03").
    const int digit = static_cast<int>(eng::Rng::shared().range(1.0f, 3.0f));
    const bool mirrored = eng::Rng::shared().range(0.0f, 1.0f) > 0.5f;
    if (eng::SpriteRenderer* sprite = Sprite().get()) {
        if (_assetLoader != nullptr)
            sprite->sprite =
                _assetLoader->GetStaticAtlasSprite("LayerEntity1", "Dandelion_0" + std::to_string(digit));
        sprite->flipX = mirrored;
    }
    SetNewTargetRoom();
    startRoutine(FadeIn());
    startRoutine(Sway());
}

bool ChaseFairySingleEntity::CheckCollision(const GameEntity* entity) const {
    // A seed not yet ready reports no contact.
    if (!_readyForTouch) return false;
    return ChasePetalEntity::CheckCollision(entity);
}

std::int64_t ChaseFairySingleEntity::HitReward(std::int32_t score) const {
    const float spread = 0.9f + 0.2f * eng::Rng::shared().range(0.0f, 1.0f);
    return static_cast<std::int64_t>(std::ceil(static_cast<float>(score) * CHASEFAIRY_REWARD_MULTI * spread));
}

void ChaseFairySingleEntity::TriggerHit() {
    if (!_readyForTouch || _gone) return;
    _readyForTouch = false;
    ++_numHits;
    _lifeTimer += 10.0f;
    Boost();
    if (_playerInventory != nullptr) {
        const std::int64_t sc = HitReward(_playerInventory->Score());
        _playerInventory->ModifySC(sc);
        if (_gameParticleManager != nullptr)
            _gameParticleManager->CreateSCParticle(sceneObject().transform().position(),
                                                   static_cast<int>(sc));
    }
    // Reported as the game always has: an "HCSource" of 1 for a reward paid in SC.
    if (_analyticsManager != nullptr) {
        const Quorrel::Groundwell::Managers::Analytics::EventParameter extra[] = {
            {"SpeciesID", data.speciesIdentifier.value_or("")}};
        Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSource(
            *_analyticsManager, 1, "ChaseFairyReward", extra);
    }
    if (_audioController != nullptr) _audioController->PlayAudioEvent("SeedPetal/Seed_Petal_Hit");
    VerrinGamePlatform::Managers::MessagePost<>::Instance().Broadcast(
        VerrinGamePlatform::Managers::MessageIDs::Goal_ChasePetal);
    End();
}

VerrinGamePlatform::Installers::ObjectTemplate ChaseFairySingleEntity::Template() {
    return {"ChaseFairySingle", [](eng::SceneObject& root) {
                auto& seed = root.addComponent<ChaseFairySingleEntity>();
                seed._anchor = root.createChild("Anchor");
                eng::SceneObject& sprite = root.createChild("Sprite");
                sprite.addComponent<eng::SpriteRenderer>();
                seed._spriteObject = sprite;
            }};
}

}  // namespace Glissom::Entities
