#pragma once
// A chase fairy's seed head: a stem with its seeds that stays where it was placed (a free hidden-bug
// slot). A garden butterfly dragged through its seeds while it is ready bursts it: 15 single seeds fly
// out from it, one every 1/30 s, each at speed 5 away from the head, the seeds fade at once and the stem
// 4 s later, and then it goes. It lives 30 s (flashing in its last 6 s), a burst adding 10 s, and is
// never saved.
//
// A component made by its kind's template factory; its animations and the release are its own routines.
// Main thread only.
#include <cstdint>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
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
namespace Glissom::Managers {
class GameMarkerManager;
class GameParticleManager;
}  // namespace Glissom::Managers

class ChaseFairyFullEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<ChaseFairyFullEntity> {};
    using GameMarkerManager = Glissom::Managers::GameMarkerManager;
    using GameParticleManager = Glissom::Managers::GameParticleManager;
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;

    static constexpr int CHASEFAIRY_NUM_PIECES = 15;
    static constexpr float FLASHING_DURATION = 6.0f;
    static constexpr float TOUCH_DIST = 1.0f;
    static constexpr float SEED_SPEED = 5.0f;

    // The shipped template: the entity with its stem and its seeds.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    // Without the marker manager a burst releases no seeds; without the rooms it keeps no slot.
    using Inject =
        Glissom::Entities::EntityDeps<eng::Optional<GameParticleManager>, eng::Optional<GameMarkerManager>,
                                      eng::Optional<RoomManager>>;
    template <class... Base>
    void Init(GameParticleManager* particles, GameMarkerManager* markers, RoomManager* rooms,
              Base&&... base) {
        GameEntity::Init(std::forward<Base>(base)...);
        InitOwn(_timeManager, particles, markers, rooms);
    }
    using GameEntity::Init;
    void InitOwn(TimeManager* time, GameParticleManager* particles, GameMarkerManager* markers,
                 RoomManager* rooms);

    eng::Ref<eng::SpriteRenderer> _stem;
    eng::Ref<eng::SpriteRenderer> _seeds;
    bool _readyForTouch = false;
    bool _flashing = false;
    float _lifeTimer = 0.0f;
    std::int64_t _startTimestamp = 0;

    bool CheckCollision(const GameEntity* entity) const override;
    std::int64_t Age() const;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void TriggerHit();
    void End();
    eng::Routine FadeIn();
    eng::Routine ReleaseSeeds();
    void ReleaseSeed();
    eng::Routine FadeOut();
    eng::Routine Flash();

    GameParticleManager* _gameParticleManager = nullptr;
    GameMarkerManager* _gameMarkerManager = nullptr;
    RoomManager* _rooms = nullptr;
    bool _gone = false;
};
