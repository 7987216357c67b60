/*
 * Moves a nectar clump through flight, rest and death, each run by routines that write the
 * object's transform frame by frame. AnimateNectarToPoint flies the clump in and starts the bob on
 * landing, while AnimateExistingNectar goes straight to the bob. StartDeath stops the bob, tells
 * its listener and shrinks the clump into the consumer, after which UpdateDeath reports the end
 * and cleans up. The bob has to stop before the shrink, since both set the local position.
 */
#include "game/Entities/PollenEntity.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/Maths/Quaternion.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"

namespace Glissom::Entities {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float FrameDelta() {
    return eng::engine().time().delta;
}

}  // namespace

VerrinGamePlatform::Installers::ObjectTemplate PollenEntity::Template() {
    return {"NectarClump", [](eng::SceneObject& root) {
                auto& clump = root.addComponent<PollenEntity>();
                // The looks are added in type order, because ChangeSkin finds type n at index n -
                // 1.
                for (int type = 1; type <= 5; ++type)
                    clump.nectars.emplace_back(root.createChild("Nectar" + std::to_string(type)));
            }};
}

void PollenEntity::SetDying(bool dying) {
    // The swap happens only if the flag holds the opposite state, so repeating the current state
    // changes nothing.
    int expected = dying ? 0 : 1;
    _dying.compare_exchange_strong(expected, dying ? 1 : 0);
}

void PollenEntity::SetClumpType(int clumpType) {
    _clumpType = clumpType;
    // The nectar target equals the type, so a clump of type 3 has a target of 3.
    storedNectarTarget = clumpType;
    ChangeSkin();
}

void PollenEntity::ChangeSkin() {
    for (const auto& look : nectars)
        if (eng::SceneObject* object = look.get()) object->setActive(false);
    // Type 3 gives index 2, the child "Nectar3". A type outside the list, such as 0 with index -1,
    // leaves every look hidden.
    const int index = _clumpType - 1;
    if (index >= 0 && index < static_cast<int>(nectars.size()))
        if (eng::SceneObject* object = nectars[static_cast<std::size_t>(index)].get())
            object->setActive(true);
}

void PollenEntity::AnimateNectarToPoint(eng::Vector3 startPos, eng::Vector3 endPos, bool fromFlower,
                                        Action onAnimationEnded) {
    auto& rng = eng::Rng::shared();
    const float delay = rng.range(0.0f, 0.5f);
    const float duration = 0.4f + rng.range(0.0f, 0.6f);
    float side = 0.0f;
    if (fromFlower) {
        side = rng.range(0.0f, 1.0f);
        if (rng.range(0, 2) == 0) side = -side;
    }
    // On landing the data is updated before the bob begins to move the clump, so it is taken at
    // the landing place. The caller's action comes last, when the bob has already been started.
    MoveAway(startPos, endPos, duration, delay, side, [this, onAnimationEnded = std::move(onAnimationEnded)] {
        UpdateData(true);
        AddBobAction(0.0f);
        if (onAnimationEnded) onAnimationEnded();
    });
}

void PollenEntity::MoveAway(eng::Vector3 from, eng::Vector3 to, float totalDuration, float delayTime,
                            float sideCurveValue, Action onMoveEnded) {
    startRoutine(MoveAwayRoutine(from, to, totalDuration, delayTime, sideCurveValue, std::move(onMoveEnded)));
}

eng::Routine PollenEntity::MoveAwayRoutine(eng::Vector3 from, eng::Vector3 to, float totalDuration,
                                           float delayTime, float sideCurveValue, Action onMoveEnded) {
    if (delayTime > 0.0f) co_yield eng::WaitForSeconds{delayTime};
    float elapsed = 0.0f;
    while (elapsed < totalDuration) {
        elapsed += FrameDelta();
        const float t = elapsed / totalDuration;
        // A quarter sine wave, fast at first and slowing towards the end. It drives both path and
        // size: halfway through the time it is about 0.71, so the clump has covered 71% of the way
        // and has 71% of its full size.
        const float a = std::sin(t * kPi / 2.0f);
        auto& transform = sceneObject().transform();
        transform.setLocalPosition({from.x + a * (to.x - from.x) + (t - 0.5f) * sideCurveValue,
                                    from.y + a * (to.y - from.y), from.z + a * (to.z - from.z)});
        transform.setLocalScale({a, a, a});
        co_yield nullptr;
    }
    if (onMoveEnded) onMoveEnded();
}

// The bob swings between the present place and a single point above or below it. With y at 2, a
// draw of 0.3 and the coin at 0, the clump moves between 2 and 1.7; with k at 0.5 it takes 4
// seconds each way.
void PollenEntity::AddBobAction(float delayTime) {
    auto& rng = eng::Rng::shared();
    const float r = rng.range(0.0f, 0.5f);
    const int coin = rng.range(0, 2);
    const eng::Vector3 p = sceneObject().transform().localPosition();
    const float k = rng.range(0.0f, 1.0f);
    MoveLoop(p, {p.x, coin == 0 ? p.y - r : p.y + r, p.z}, 3.6f + 0.8f * k, delayTime);
    const float direction = rng.range(0, 2) == 0 ? -1.0f : 1.0f;
    RotateLoop(direction, 20.0f + rng.range(0.0f, 20.0f), delayTime);
}

void PollenEntity::AnimateExistingNectar() {
    // The random start delay keeps clumps started together from bobbing in step.
    AddBobAction(eng::Rng::shared().range(0.0f, 2.0f));
}

void PollenEntity::MoveLoop(eng::Vector3 from, eng::Vector3 to, float totalDuration, float delayTime) {
    // The handle is kept because the loop never ends by itself; StopBobActions needs it to stop
    // the movement.
    moveLoop = startRoutine(MoveLoopRoutine(from, to, totalDuration, delayTime));
}

eng::Routine PollenEntity::MoveLoopRoutine(eng::Vector3 from, eng::Vector3 to, float totalDuration,
                                           float delayTime) {
    if (delayTime != 0.0f) co_yield eng::WaitForSeconds{delayTime};
    float elapsed = 0.0f;
    for (;;) {
        elapsed += FrameDelta();
        // The cosine gives 0 at the start, 1 after totalDuration and 0 again after twice that, so
        // the clump turns back smoothly without a separate return leg.
        const float a = 0.5f * (1.0f - std::cos(kPi * elapsed / totalDuration));
        sceneObject().transform().setLocalPosition(from + (to - from) * a);
        co_yield nullptr;
    }
}

void PollenEntity::RotateLoop(float direction, float totalDuration, float delayTime) {
    rotateLoop = startRoutine(RotateLoopRoutine(direction, totalDuration, delayTime));
}

eng::Routine PollenEntity::RotateLoopRoutine(float direction, float totalDuration, float delayTime) {
    if (delayTime != 0.0f) co_yield eng::WaitForSeconds{delayTime};
    float elapsed = 0.0f;
    for (;;) {
        elapsed += FrameDelta();
        // Whole turns are dropped, so the angle stays small over a long rest.
        const float turns = std::fmod(elapsed / totalDuration, 1.0f);
        // The sign of direction sets the way it turns: a quarter of the duration gives 90 degrees
        // with 1 and -90 with -1.
        sceneObject().transform().setRotation(eng::Quaternion::euler(0.0f, 0.0f, direction * turns * 360.0f));
        co_yield nullptr;
    }
}

// The handles are cleared after stopping, so a second call finds nothing valid and does nothing.
void PollenEntity::StopBobActions() {
    if (moveLoop.valid()) stopRoutine(moveLoop);
    if (rotateLoop.valid()) stopRoutine(rotateLoop);
    moveLoop = {};
    rotateLoop = {};
}

void PollenEntity::StartDeath(GameEntity* consumingEnt, int nectarLeftOver) {
    int expected = 0;
    // Test and set are one atomic step, so when two creatures touch the clump, the second call
    // returns before the listener can hear of the nectar twice.
    if (!_dying.compare_exchange_strong(expected, 1)) return;
    StopBobActions();
    if (OnStartDeath) OnStartDeath(nectarLeftOver);
    AddDeathAnimation(consumingEnt, nectarLeftOver);
}

void PollenEntity::AddDeathAnimation(GameEntity* targetEnt, int nectarLeftOver) {
    ScaleAway(sceneObject().transform().localPosition(), targetEnt, DEATH_SECONDS,
              [this, nectarLeftOver] { UpdateDeath(nectarLeftOver); });
}

// The pointer is wrapped in a ref before the routine starts, because the consumer may be destroyed
// during the shrink.
void PollenEntity::ScaleAway(eng::Vector3 from, GameEntity* targetEnt, float totalDuration,
                             Action onMoveEnded) {
    startRoutine(
        ScaleAwayRoutine(from, eng::Ref<GameEntity>(targetEnt), totalDuration, std::move(onMoveEnded)));
}

eng::Routine PollenEntity::ScaleAwayRoutine(eng::Vector3 from, eng::Ref<GameEntity> target,
                                            float totalDuration, Action onMoveEnded) {
    float elapsed = 0.0f;
    // Where the consumer was last seen: a consumer gone mid-shrink leaves the clump heading there.
    eng::Vector3 aim = from;
    while (elapsed < totalDuration) {
        elapsed += FrameDelta();
        // Capped at 1 so that a long last frame cannot push the scale below zero. After 0.15 of
        // 0.2 seconds t is 0.75 and the scale 0.25.
        const float t = std::min(1.0f, elapsed / totalDuration);
        if (GameEntity* consumer = target.get()) aim = consumer->sceneObject().transform().localPosition();
        auto& transform = sceneObject().transform();
        const float ownZ = transform.localPosition().z;
        // Only x and y follow the consumer. The z term aims at the clump's own z, so it keeps its
        // depth.
        transform.setLocalPosition(
            {from.x + t * (aim.x - from.x), from.y + t * (aim.y - from.y), from.z + t * (ownZ - from.z)});
        const float scale = 1.0f - t;
        transform.setLocalScale({scale, scale, scale});
        co_yield nullptr;
    }
    if (onMoveEnded) onMoveEnded();
}

// The leftover nectar is ignored here, as StartDeath has already reported it. The dying flag is
// released last, so a StartDeath call made from the listener or from Cleanup still returns at
// once.
void PollenEntity::UpdateDeath(int) {
    if (OnEndDeath) OnEndDeath();
    Cleanup();
    SetDying(false);
}

}  // namespace Glissom::Entities
