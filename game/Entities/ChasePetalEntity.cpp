#include "game/Entities/ChasePetalEntity.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "audio/IAudioController.h"
#include "engine/Random/Rng.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Data/SlotType.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Entities {

namespace {

using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Utilities::CoroutineUtils;
using PetalSelf = ChasePetalEntity;

constexpr eng::Vector3 PetalTurnAxis{0.0f, 0.0f, -1.0f};
// How far from its room's centre a petal with nowhere to go drifts.
constexpr float PetalDriftReach = 2.0f;

float PetalRandom(float from, float to) {
    return eng::Rng::shared().range(from, to);
}

// Toward the target, and back to the cruising speed after a boost.
float PetalAxisSpeed(float position, float target, float speed, float acceleration, float maxSpeed,
                     float dt) {
    if (position < target) {
        if (speed < maxSpeed) return speed + acceleration * dt;
        if (speed > maxSpeed) return speed - acceleration * dt;
    } else if (position > target) {
        if (speed > -maxSpeed) return speed - acceleration * dt;
        if (speed < -maxSpeed) return speed + acceleration * dt;
    }
    return speed;
}

}  // namespace

void ChasePetalEntity::InitOwn(TimeManager* time, Managers::GameParticleManager* particles,
                               AssetLoader* assetLoader, RoomManager* rooms) {
    _timeManager = time;
    _gameParticleManager = particles;
    _assetLoader = assetLoader;
    _rooms = rooms;
}

std::int64_t ChasePetalEntity::Age() const {
    return _timeManager != nullptr ? _timeManager->GetCurrentTimestamp() - _startTimestamp : 0;
}

eng::Ref<eng::SpriteRenderer> ChasePetalEntity::Sprite() const {
    eng::SceneObject* object = _spriteObject.get();
    eng::SpriteRenderer* renderer = object != nullptr ? object->getComponent<eng::SpriteRenderer>() : nullptr;
    return renderer != nullptr ? eng::Ref<eng::SpriteRenderer>(*renderer) : eng::Ref<eng::SpriteRenderer>();
}

void ChasePetalEntity::SetUp() {
    Quorrel::Groundwell::Log::CLog::Log("Chase petal entity created");
    _numHits = 0;
    _readyForTouch = false;
    _flashing = false;
    const float r = PetalRandom(2.75f, 3.5f);
    _acceleration = _maxSpeed = r;
    _lifeTimer = 30.0f;
    _speedX = _speedY = 0.0f;
    _roomArrivalDist = 2.0f;
    _boostSpeed = 3.5f;
    _startTimestamp = _timeManager != nullptr ? _timeManager->GetCurrentTimestamp() : 0;
    PlaceEntityInWorld();
    OnCleanup.add([self = eng::Ref<PetalSelf>(*this)] {
        PetalSelf* me = self.get();
        if (me != nullptr && me->_rooms != nullptr)
            me->_rooms->RemoveEntityFromSlot(*me, SlotType::petalSpawn, std::nullopt, false, false, true);
    });
    SetNewTargetRoom();
    startRoutine(FadeIn());
    startRoutine(Sway());
    startRoutine(Flip());
}

void ChasePetalEntity::onStart() {
    SetUp();
    setTicks(eng::TickUpdate);
}

void ChasePetalEntity::SetNewTargetRoom() {
    const eng::Vector3 at = sceneObject().transform().position();
    _targetX = at.x;
    _targetY = at.y;
    if (_rooms == nullptr) return;
    const int room = _rooms->GetNearestRoomToPointInt(at);
    const RoomManager::Room* own = _rooms->GetRoom(room);
    if (own == nullptr) return;
    const std::vector<int> neighbours = _rooms->GetOpenNeighbours(room);
    if (neighbours.empty()) {
        // Nowhere to go: it drifts about its own room rather than stand still or fail.
        _targetX = own->Position3D.x + PetalRandom(-PetalDriftReach, PetalDriftReach);
        _targetY = own->Position3D.y + PetalRandom(-PetalDriftReach, PetalDriftReach);
        return;
    }
    const int pick = neighbours[static_cast<std::size_t>(
        eng::Rng::shared().range(0, static_cast<int>(neighbours.size())))];
    if (const RoomManager::Room* next = _rooms->GetRoom(pick)) {
        _targetX = next->Position3D.x;
        _targetY = next->Position3D.y;
    }
}

void ChasePetalEntity::onUpdate() {
    if (_gone) return;
    const float dt = eng::engine().time().delta;
    eng::Transform& transform = sceneObject().transform();
    const eng::Vector3 at = transform.position();
    _speedX = PetalAxisSpeed(at.x, _targetX, _speedX, _acceleration, _maxSpeed, dt);
    _speedY = PetalAxisSpeed(at.y, _targetY, _speedY, _acceleration, _maxSpeed, dt);
    const float dx = _targetX - at.x;
    const float dy = _targetY - at.y;
    if (dx * dx + dy * dy < _roomArrivalDist * _roomArrivalDist) SetNewTargetRoom();
    FlashIfDue(FLASHING_DURATION);
    if (static_cast<float>(Age()) > _lifeTimer) {
        End();
        return;
    }
    transform.setPosition({at.x + _speedX * dt, at.y + _speedY * dt, 0.0f});
}

void ChasePetalEntity::FlashIfDue(float flashingSeconds) {
    if (_flashing || !(_lifeTimer - flashingSeconds < static_cast<float>(Age()))) return;
    _flashing = true;
    startRoutine(Flash());
}

void ChasePetalEntity::End() {
    if (_gone) return;
    _gone = true;
    Cleanup();
}

float ChasePetalEntity::CurrentAngle() const {
    const eng::Quaternion q = sceneObject().transform().localRotation();
    float degrees = -2.0f * std::atan2(q.z, q.w) / eng::Quaternion::kDegToRad;
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

// ---- Animations ----

eng::Routine ChasePetalEntity::FadeIn() {
    if (eng::SpriteRenderer* sprite = Sprite().get()) sprite->color.a = 0.0f;
    eng::Routine fade =
        CoroutineUtils::FadeSprite(Sprite(), FadeInSeconds(), 1.0f, {}, ::Easing::Sinusoidal::Out);
    co_yield std::move(fade);
    _readyForTouch = true;
}

eng::Routine ChasePetalEntity::Sway() {
    const eng::Ref<eng::SceneObject> self(&sceneObject());
    for (;;) {
        const float seconds = PetalRandom(1.0f, 1.5f);
        const float angle = 10.0f + PetalRandom(0.0f, 45.0f);
        eng::Routine out = CoroutineUtils::RotateBy(self, seconds, PetalTurnAxis, angle - CurrentAngle(),
                                                    _anchor, {}, ::Easing::Sinusoidal::InOut);
        co_yield std::move(out);
        eng::Routine back = CoroutineUtils::RotateBy(self, seconds, PetalTurnAxis, -angle - CurrentAngle(),
                                                     _anchor, {}, ::Easing::Sinusoidal::InOut);
        co_yield std::move(back);
    }
}

eng::Routine ChasePetalEntity::Flip() {
    for (;;) {
        co_yield eng::WaitForSeconds{1.0f};
        const float seconds = PetalRandom(0.0f, 0.15f) + 0.15f;
        const float sign = PetalRandom(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f;
        for (int half = 0; half < 2; ++half) {
            eng::SceneObject* sprite = _spriteObject.get();
            if (sprite == nullptr) co_return;
            const eng::Vector3 from = sprite->transform().localScale();
            eng::Routine flip =
                CoroutineUtils::ScaleTransform(_spriteObject, seconds, from, {from.x, from.y * sign, from.z});
            co_yield std::move(flip);
        }
    }
}

eng::Routine ChasePetalEntity::Flash() {
    float fade = 0.6f;
    for (int loop = 0; loop < 15; ++loop) {
        fade = std::max(fade - 0.1f, 0.1f);
        eng::Routine dim = CoroutineUtils::FadeSprite(Sprite(), fade, 0.68f, {}, ::Easing::Sinusoidal::In);
        co_yield std::move(dim);
        eng::Routine light = CoroutineUtils::FadeSprite(Sprite(), fade, 1.0f, {}, ::Easing::Sinusoidal::In);
        co_yield std::move(light);
    }
    _flashing = false;
}

eng::Routine ChasePetalEntity::ReadyAfter(float seconds) {
    co_yield eng::WaitForSeconds{seconds};
    _readyForTouch = true;
}

// ---- Hits ----

bool ChasePetalEntity::CheckCollision(const GameEntity* entity) const {
    if (entity == nullptr || _gone) return false;
    const eng::Vector3 mover = entity->sceneObject().transform().position();
    const eng::Vector3 at = sceneObject().transform().position();
    const bool touching = std::abs(mover.x - at.x) < TOUCH_DIST && std::abs(mover.y - at.y) < TOUCH_DIST;
    // The registry's test is const; a hit changes the petal all the same.
    if (touching && _readyForTouch) const_cast<PetalSelf*>(this)->TriggerHit();
    return touching;
}

void ChasePetalEntity::Boost() {
    const eng::Ref<eng::SceneObject> self(&sceneObject());
    startRoutine(CoroutineUtils::RotateBy(self, 2.0f, PetalTurnAxis, -1440.0f, _anchor, {},
                                          ::Easing::Sinusoidal::Out));
    // An axis at rest stays at rest; a moving one takes the boost along its own direction.
    if (_speedX != 0.0f) _speedX = _speedX > 0.0f ? _boostSpeed : -_boostSpeed;
    if (_speedY != 0.0f) _speedY = _speedY > 0.0f ? _boostSpeed : -_boostSpeed;
}

std::int64_t ChasePetalEntity::HitReward(std::int32_t score) const {
    const float share = 0.025f + 0.005f * static_cast<float>(_numHits);
    return static_cast<std::int64_t>(std::ceil(share * static_cast<float>(score)));
}

void ChasePetalEntity::PayReward() {
    if (_playerInventory == nullptr) return;
    const eng::Vector3 at = sceneObject().transform().position();
    if (_numHits < MAX_HITS) {
        const std::int64_t sc = HitReward(_playerInventory->Score());
        _playerInventory->ModifySC(sc);
        if (_gameParticleManager != nullptr) _gameParticleManager->CreateSCParticle(at, static_cast<int>(sc));
        return;
    }
    _playerInventory->ModifyHC(1, "", 1);
    if (_gameParticleManager != nullptr) _gameParticleManager->CreateHCParticle(at, 1);
    if (_analyticsManager != nullptr) {
        const Quorrel::Groundwell::Managers::Analytics::EventParameter extra[] = {
            {"SpeciesID", data.speciesIdentifier.value_or("")}};
        Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSource(
            *_analyticsManager, 1, "ChasePetalReward", extra);
    }
}

void ChasePetalEntity::TriggerHit() {
    if (!_readyForTouch || _gone) return;
    _readyForTouch = false;
    ++_numHits;
    _lifeTimer += 10.0f;
    Boost();
    PayReward();
    if (_audioController != nullptr) _audioController->PlayAudioEvent("SeedPetal/Seed_Petal_Hit");
    if (_numHits >= MAX_HITS) {
        MessagePost<>::Instance().Broadcast(MessageIDs::Goal_ChasePetal);
        End();
        return;
    }
    startRoutine(ReadyAfter(2.0f));
}

VerrinGamePlatform::Installers::ObjectTemplate ChasePetalEntity::Template() {
    return {"ChasePetal", [](eng::SceneObject& root) {
                auto& petal = root.addComponent<ChasePetalEntity>();
                petal._anchor = root.createChild("Anchor");
                eng::SceneObject& sprite = root.createChild("Sprite");
                sprite.addComponent<eng::SpriteRenderer>();
                petal._spriteObject = sprite;
            }};
}

}  // namespace Glissom::Entities
