#pragma once
// One seed of a burst chase fairy: it drifts like a chase petal (slower, heading for a neighbouring open
// room's centre, or about its own room when it has no open neighbour), sways but never flips, and pays
// once, 4.5 to 5.5 % of the score in SC (rounded up), when a dragged garden butterfly touches it while
// ready; then it goes. It lives 20 s and is never saved. Its first speed is given by the seed head that
// made it.
//
// A component made by its kind's template factory; its animations are its own routines. Main thread only.
#include "game/Entities/ChasePetalEntity.h"

namespace Glissom::Entities {

class ChaseFairySingleEntity : public ChasePetalEntity {
public:
    class Factory : public eng::Factory<ChaseFairySingleEntity> {};

    static constexpr int MAX_HITS = 1;
    static constexpr float CHASEFAIRY_REWARD_MULTI = 0.05f;

    // The shipped template: the entity, its anchor and its sprite.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    void SetInitialSpeed(float x, float y) {
        _speedX = x;
        _speedY = y;
    }
    bool CheckCollision(const GameEntity* entity) const override;

protected:
    void SetUp() override;
    void TriggerHit() override;
    std::int64_t HitReward(std::int32_t score) const override;
    float FadeInSeconds() const override { return 1.0f; }
};

}  // namespace Glissom::Entities
