#pragma once
// A chase petal: it drifts from room to room, heading for the centre of a neighbouring open room and
// picking another when near it, sways about its anchor and flips now and then, and pays out when the
// player drags a garden butterfly through it: 3, 3.5 and 4 % of the score in SC for the first three hits
// (rounded up), 1 HC for the fourth, after which it goes. A hit spins it, boosts it along each axis it
// moves on, adds 10 s to its life and leaves it untouchable for 2 s. It lives 30 s from its start
// (flashing in its last 4 s) and is never saved. A petal in a room with no open neighbour drifts about
// its own room.
//
// The single chase fairy (a seed of a burst seed head) shares its drifting, sway, flash and hit test.
//
// A component made by its kind's template factory; its animations are its own routines. Main thread only.
#include <cstdint>
#include <string>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class SpriteRenderer;
}
namespace VerrinGamePlatform::Managers {
class RoomManager;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}
namespace Glissom::Managers {
class GameParticleManager;
}

namespace Glissom::Entities {

class ChasePetalEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<ChasePetalEntity> {};
    using AssetLoader = VerrinGamePlatform::Sprites::AssetLoader;
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;

    static constexpr int MAX_HITS = 4;
    static constexpr float FLASHING_DURATION = 4.0f;
    static constexpr float TOUCH_DIST = 1.0f;

    // The shipped template: the entity, its anchor and its sprite.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    // Without the rooms it drifts where it is; without the particles and the loader it shows neither.
    using Inject = EntityDeps<eng::Optional<Managers::GameParticleManager>, eng::Optional<AssetLoader>,
                              eng::Optional<RoomManager>>;
    template <class... Base>
    void Init(Managers::GameParticleManager* particles, AssetLoader* assetLoader, RoomManager* rooms,
              Base&&... base) {
        GameEntity::Init(std::forward<Base>(base)...);
        InitOwn(_timeManager, particles, assetLoader, rooms);
    }
    using GameEntity::Init;
    // The clock the ages are read on (the base's), the particles, the loader and the rooms.
    void InitOwn(TimeManager* time, Managers::GameParticleManager* particles, AssetLoader* assetLoader,
                 RoomManager* rooms);

    eng::Ref<eng::SceneObject> _spriteObject;
    eng::Ref<eng::SceneObject> _anchor;
    int _numHits = 0;
    bool _readyForTouch = false;
    bool _flashing = false;
    float _acceleration = 0.0f;
    float _maxSpeed = 0.0f;
    float _speedX = 0.0f;
    float _speedY = 0.0f;
    float _lifeTimer = 0.0f;
    float _targetX = 0.0f;
    float _targetY = 0.0f;
    float _roomArrivalDist = 0.0f;
    float _boostSpeed = 0.0f;
    std::int64_t _startTimestamp = 0;

    // The hit test of a butterfly dragged through: a hit while ready counts; the contact is told either way.
    bool CheckCollision(const GameEntity* entity) const override;
    void SetNewTargetRoom();
    // The angle about (0, 0, -1), in (-180, 180].
    float CurrentAngle() const;
    std::int64_t Age() const;

protected:
    void onStart() override;
    void onUpdate() override;

    // What a hit does while ready; the petal's pays and may end it.
    virtual void TriggerHit();
    // The SC a hit pays at the score (the n-th hit).
    virtual std::int64_t HitReward(std::int32_t score) const;
    virtual float FadeInSeconds() const { return 0.5f; }
    // What is set before the first frame; the single fairy starts otherwise.
    virtual void SetUp();
    void Boost();
    void PayReward();
    void FlashIfDue(float flashingSeconds);
    void End();
    eng::Routine FadeIn();
    eng::Routine Sway();
    eng::Routine Flip();
    eng::Routine Flash();
    eng::Routine ReadyAfter(float seconds);
    eng::Ref<eng::SpriteRenderer> Sprite() const;

    Managers::GameParticleManager* _gameParticleManager = nullptr;
    AssetLoader* _assetLoader = nullptr;
    RoomManager* _rooms = nullptr;
    bool _gone = false;
};

}  // namespace Glissom::Entities
