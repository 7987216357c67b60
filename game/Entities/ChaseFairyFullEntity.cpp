/*
 * Runs a plant with a stem and a seed head that bursts into flying seeds when an entity comes
 * close. It fades in, then waits for a hit through CheckCollision while onUpdate compares its age
 * with its lifetime and blinks it towards the end. A hit starts the seed release and the fade-out
 * side by side. Expiry and fade-out both finish in End, which cleans up once and thereby frees the
 * room slot.
 */
#include "game/Entities/ChaseFairyFullEntity.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "audio/IAudioController.h"
#include "engine/Random/Rng.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "game/Entities/ChaseFairySingleEntity.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Data/SlotType.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Utilities::CoroutineUtils;
using FairyFullSelf = ChaseFairyFullEntity;

}  // namespace

void ChaseFairyFullEntity::InitOwn(TimeManager* time, GameParticleManager* particles,
                                   GameMarkerManager* markers, RoomManager* rooms) {
    _timeManager = time;
    _gameParticleManager = particles;
    _gameMarkerManager = markers;
    _rooms = rooms;
}

// Age is a difference of timestamps, not a sum of frame times. Without a time manager it stays 0,
// so the lifetime never runs out.
std::int64_t ChaseFairyFullEntity::Age() const {
    return _timeManager != nullptr ? _timeManager->GetCurrentTimestamp() - _startTimestamp : 0;
}

void ChaseFairyFullEntity::onStart() {
    Quorrel::Groundwell::Log::CLog::Log("ChaseFairyFull entity created");
    _flashing = false;
    _lifeTimer = 30.0f;
    _startTimestamp = _timeManager != nullptr ? _timeManager->GetCurrentTimestamp() : 0;
    PlaceEntityInWorld();
    OnCleanup.add([self = eng::Ref<FairyFullSelf>(*this)] {
        FairyFullSelf* me = self.get();
        if (me != nullptr && me->_rooms != nullptr)
            me->_rooms->RemoveEntityFromSlot(*me, VerrinGamePlatform::Data::SlotType::hiddenBug, std::nullopt,
                                             false, false, true);
    });
    startRoutine(FadeIn());
    setTicks(eng::TickUpdate);
}

void ChaseFairyFullEntity::onUpdate() {
    if (_gone) return;
    // The blinking resets _flashing when it ends, so it starts again if the lifetime has not run
    // out by then.
    if (!_flashing && _lifeTimer - FLASHING_DURATION < static_cast<float>(Age())) {
        _flashing = true;
        startRoutine(Flash());
    }
    // Age is a whole number and the test is strict, so a lifetime of 30 ends at age 31.
    if (_lifeTimer < static_cast<float>(Age())) End();
}

void ChaseFairyFullEntity::End() {
    if (_gone) return;
    // Set before Cleanup so that the timeout and the fade-out cannot both clean up.
    _gone = true;
    Cleanup();
}

eng::Routine ChaseFairyFullEntity::FadeIn() {
    // Both parts are made transparent before either fade starts, so neither shows at full strength
    // first.
    for (const auto& part : {_stem, _seeds})
        if (eng::SpriteRenderer* sprite = part.get()) sprite->color.a = 0.0f;
    startRoutine(CoroutineUtils::FadeSprite(_stem, 0.5f, 1.0f, {}, ::Easing::Sinusoidal::Out));
    eng::Routine seeds = CoroutineUtils::FadeSprite(_seeds, 0.5f, 1.0f, {}, ::Easing::Sinusoidal::Out);
    // Waiting for the seed head's fade delays _readyForTouch, so a plant that is still appearing
    // cannot be hit.
    co_yield std::move(seeds);
    _readyForTouch = true;
}

eng::Routine ChaseFairyFullEntity::Flash() {
    float fade = 0.6f;
    // The fade time falls from 0.5 to 0.1 over the first five loops and stays there for the other
    // ten. With two fades per loop that is 2 × (1.5 + 1.0), about 5 seconds of quickening blinks.
    for (int loop = 0; loop < 15; ++loop) {
        fade = std::max(fade - 0.1f, 0.1f);
        for (float alpha : {0.68f, 1.0f}) {
            // Both parts fade together; the loop counts once both are done.
            startRoutine(CoroutineUtils::FadeSprite(_stem, fade, alpha, {}, ::Easing::Sinusoidal::In));
            eng::Routine seeds =
                CoroutineUtils::FadeSprite(_seeds, fade, alpha, {}, ::Easing::Sinusoidal::In);
            co_yield std::move(seeds);
        }
    }
    _flashing = false;
}

bool ChaseFairyFullEntity::CheckCollision(const GameEntity* entity) const {
    if (entity == nullptr || !_readyForTouch || _gone) return false;
    const eng::SpriteRenderer* seeds = _seeds.get();
    const eng::Vector3 at =
        seeds != nullptr ? seeds->sceneObject().transform().position() : sceneObject().transform().position();
    const eng::Vector3 mover = entity->sceneObject().transform().position();
    // Tests a square around the seed head, not a circle: each axis must be closer than TOUCH_DIST
    // on its own.
    if (std::abs(mover.x - at.x) >= TOUCH_DIST || std::abs(mover.y - at.y) >= TOUCH_DIST) return false;
    // The registry's test is const; a burst changes the seed head all the same.
    auto* self = const_cast<FairyFullSelf*>(this);
    // Cleared before the burst, so further contacts during the fade-out are refused and the goal
    // is counted once.
    self->_readyForTouch = false;
    self->TriggerHit();
    return true;
}

void ChaseFairyFullEntity::TriggerHit() {
    // Leaves room for the fade-out, which takes about 4.5 seconds; otherwise a hit near the end of
    // the lifetime would be cut short by onUpdate.
    _lifeTimer += 10.0f;
    if (_audioController != nullptr) _audioController->PlayAudioEvent("SeedPetal/Seed_Petal_Hit");
    startRoutine(ReleaseSeeds());
    startRoutine(FadeOut());
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_ChaseFairy);
}

eng::Routine ChaseFairyFullEntity::ReleaseSeeds() {
    // One seed every 1/30 s of frame time, several in one frame when the frames are longer, so the 15 are
    // out within half a second whatever the frame rate.
    float elapsed = 0.0f;
    int released = 0;
    while (released < CHASEFAIRY_NUM_PIECES) {
        // Seed n is due at n/30 s. After a frame of 0.1 s, seeds 1, 2 and 3 are all due and leave
        // together; the small margin keeps rounding from holding one back a frame.
        while (released < CHASEFAIRY_NUM_PIECES && static_cast<float>(released) / 30.0f <= elapsed + 1e-4f) {
            ReleaseSeed();
            ++released;
        }
        if (released == CHASEFAIRY_NUM_PIECES) break;
        co_yield nullptr;
        elapsed += eng::engine().time().delta;
    }
}

void ChaseFairyFullEntity::ReleaseSeed() {
    if (_gameMarkerManager == nullptr) return;
    const float dx = eng::Rng::shared().range(-0.8f, 0.8f);
    const float dy = eng::Rng::shared().range(-0.8f, 0.8f);
    // The turn that brings "up" onto the offset, as a positive angle about z.
    float rotation = std::atan2(-dx, dy) / eng::Quaternion::kDegToRad;
    // An offset straight up gives 0, one to the left 90, and one to the right -90, which becomes
    // 270.
    if (rotation < 0.0f) rotation += 360.0f;
    const eng::SpriteRenderer* seeds = _seeds.get();
    const eng::Vector3 from =
        seeds != nullptr ? seeds->sceneObject().transform().position() : sceneObject().transform().position();
    const eng::Vector3 at{from.x + dx, from.y + dy, from.z};
    auto* seed = dynamic_cast<Glissom::Entities::ChaseFairySingleEntity*>(
        _gameMarkerManager->CreateNewChaseFairySingle(at, "CHASEFAIRYSINGLE", rotation));
    // Nothing was created, or not a single seed; ReleaseSeeds still counts this one, so its loop
    // ends.
    if (seed == nullptr) return;
    // The flight direction is taken from the root, not from the seed head the offset was added to.
    // With the head 0.8 above an upright, unscaled root, a dy of -0.5 still lies 0.3 above it, so
    // the seed drifts upwards.
    const eng::Vector3 head = sceneObject().transform().position();
    const float ox = at.x - head.x;
    const float oy = at.y - head.y;
    const float length = std::sqrt(ox * ox + oy * oy);
    // A seed right on the root has no direction, and dividing by its length would fail, so it gets
    // no speed.
    if (length < 0.00001f)
        seed->SetInitialSpeed(0.0f, 0.0f);
    else
        seed->SetInitialSpeed(SEED_SPEED * ox / length, SEED_SPEED * oy / length);
}

eng::Routine ChaseFairyFullEntity::FadeOut() {
    // Blinking may have left the parts half faded, so both restart from full strength.
    for (const auto& part : {_stem, _seeds})
        if (eng::SpriteRenderer* sprite = part.get()) sprite->color.a = 1.0f;
    startRoutine(CoroutineUtils::FadeSprite(_seeds, 0.8f, 0.0f, {}, ::Easing::Sinusoidal::Out));
    // The seed head's 0.8 s fade runs during this wait; the bare stem stays until it is over.
    co_yield eng::WaitForSeconds{4.0f};
    eng::Routine stem = CoroutineUtils::FadeSprite(_stem, 0.5f, 0.0f);
    co_yield std::move(stem);
    End();
}

VerrinGamePlatform::Installers::ObjectTemplate ChaseFairyFullEntity::Template() {
    return {"ChaseFairyFull", [](eng::SceneObject& root) {
                auto& fairy = root.addComponent<ChaseFairyFullEntity>();
                fairy._stem = root.createChild("Stem").addComponent<eng::SpriteRenderer>();
                eng::SceneObject& seeds = root.createChild("Seeds");
                // This height sets the centre of the hit test and the place the seeds start from.
                seeds.transform().setLocalPosition({0.0f, 0.8f, 0.0f});
                fairy._seeds = seeds.addComponent<eng::SpriteRenderer>();
            }};
}
