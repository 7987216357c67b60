// The readies and resets: eggs, caterpillars, pupae, butterflies, bees and pollen flowers made ready;
// the mission and the daily resets. Each fire is one use: the flag is set and taken off again, so every
// use is announced and none is fired again at a load.
#include <cmath>
#include <utility>
#include <vector>

#include "engine/Logging/Log.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Culture.h"
#include "engine/Text/Format.h"
#include "game/Entities/MissionBirdEntity.h"
#include "game/Entities/MothEntity.h"
#include "game/Entities/PollenFlowerBeeEntity.h"
#include "game/Managers/GameAbilityFireShapes.h"
#include "game/Managers/GameAbilityManager.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/MissionManager.h"
#include "platform/Managers/ShopManager.h"

namespace Glissom::Managers {

namespace {

using AbilityFire::FireOnce;
using VerrinGamePlatform::Enumerations::MissionStates;
using ReadyGameEntity = VerrinGamePlatform::Entities::GameEntity;

// An entity still waiting that no hurry has already set going.
bool ReadyIsStillWaiting(const ReadyGameEntity& entity) {
    // Both halves must hold. An entity with timeLeft 0 is done and is refused; one with timeLeft
    // 30 passes unless maturing is set, in which case an earlier hurry is already bringing it on
    // and a second would be wasted.
    return entity.timeLeft >= 1 && !entity.maturing;
}

}  // namespace

// ---- Checks ----

GameAbilityManager::CheckResult GameAbilityManager::ReadyEggCheck(const GameEntity&) {
    // The shared test is passed as a plain function, since it needs nothing from the manager.
    // Eggs, caterpillars and pupae all use it, so a change to it reaches all three checks.
    return ListCheck("TYPE_EGG", ReadyIsStillWaiting, "ABILITY_ERROR_33");
}

// One check for caterpillars, although there are two fires, ReadyCaterpillar1 and
// ReadyCaterpillar2, which differ just in their ids.
GameAbilityManager::CheckResult GameAbilityManager::ReadyCaterpillarCheck(const GameEntity&) {
    return ListCheck("TYPE_CATERPILLAR", ReadyIsStillWaiting, "ABILITY_ERROR_32");
}

GameAbilityManager::CheckResult GameAbilityManager::ReadyPupaCheck(const GameEntity&) {
    return ListCheck("TYPE_PUPA", ReadyIsStillWaiting, "ABILITY_ERROR_32");
}

GameAbilityManager::CheckResult GameAbilityManager::ReadyButterflyCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_BUTTERFLY",
        [this](const GameEntity& entity) {
            const auto* butterfly = dynamic_cast<const MothEntity*>(&entity);
            // Butterflies are judged by IsMothNotReady and not by the waiting test of the younger
            // stages, which is why the cast to MothEntity is needed first.
            return butterfly != nullptr && IsMothNotReady(*butterfly);
        },
        "ABILITY_ERROR_9");
}

GameAbilityManager::CheckResult GameAbilityManager::ReadyPollenFlowerCheck(const GameEntity&) {
    // Any time left is enough here; the maturing mark is not looked at.
    return ListCheck(
        "TYPE_POLLENFLOWER", [](const GameEntity& entity) { return entity.timeLeft > 0; },
        "ABILITY_ERROR_27");
}

GameAbilityManager::CheckResult GameAbilityManager::ReadyBeeCheck(const GameEntity&) {
    // Bumblebees only: a carpenter bee is of another type.
    return ListCheck(
        "TYPE_BUMBLEBEE",
        [this](const GameEntity& entity) {
            const auto* bee = dynamic_cast<const PollenFlowerBeeEntity*>(&entity);
            return bee != nullptr && IsBeeNotReady(*bee);
        },
        "");
}

// The host matters in this check, as the distance is measured from it. The lambda holds it by
// reference, so the lambda must not be kept beyond this call.
GameAbilityManager::CheckResult GameAbilityManager::ReadyRadiusCheck(const GameEntity& hostEnt) {
    return ListCheck(
        "TYPE_BUTTERFLY",
        [this, &hostEnt](const GameEntity& entity) {
            const auto* butterfly = dynamic_cast<const MothEntity*>(&entity);
            // Radius 0 tells ButterflyWithinRadius to work out the blast's own radius. The
            // readiness and distance tests are the ones ReadyRadius applies when it fires; if they
            // drift apart, the button could show with nobody in reach.
            return butterfly != nullptr && !IsMothReady(*butterfly) &&
                   ButterflyWithinRadius(hostEnt, entity, 0.0f);
        },
        "");
}

GameAbilityManager::CheckResult GameAbilityManager::ReadyMissionCheck(const GameEntity&) {
    CheckResult check;
    // Completing needs a mission in the Started state, while RefreshMissionCheck needs NotStarted,
    // so the two abilities are never offered together. The null test comes first and guards the
    // two calls after it.
    check._showButton = _missionManager != nullptr && _missionManager->IsMissionUnlocked() &&
                        _missionManager->CurrentMissionState() == MissionStates::Started;
    check._errorText = ErrorText("ABILITY_ERROR_3");
    return check;
}

GameAbilityManager::CheckResult GameAbilityManager::RefreshMissionCheck(const GameEntity&) {
    CheckResult check;
    check._showButton = _missionManager != nullptr && _missionManager->IsMissionUnlocked() &&
                        _missionManager->CurrentMissionState() == MissionStates::NotStarted;
    check._errorText = ErrorText("ABILITY_ERROR_4");
    return check;
}

GameAbilityManager::CheckResult GameAbilityManager::ResetBasicGiftsCheck(const GameEntity&) {
    CheckResult check;
    // With no gift sent today there is nothing to give back, so the ability is not offered.
    check._showButton = _giftManager->GetSentGiftsNumberToday() > 0;
    return check;
}

// ---- Fires ----

void GameAbilityManager::ReadyEgg(GameEntity& entity) {
    // Mature sits inside the callback so that FireOnce can skip it for a flag left over from a
    // save; called outside, it would run again at a load.
    FireOnce(*this, *_abilityManager, entity, "rdyEgg1", [&] { entity.Mature(); });
}

void GameAbilityManager::ReadyCaterpillar1(GameEntity& entity) {
    FireOnce(*this, *_abilityManager, entity, "rdyCat1", [&] { entity.Mature(); });
}

void GameAbilityManager::ReadyCaterpillar2(GameEntity& entity) {
    FireOnce(*this, *_abilityManager, entity, "rdyCat2", [&] { entity.Mature(); });
}

void GameAbilityManager::ReadyPupa1(GameEntity& entity) {
    FireOnce(*this, *_abilityManager, entity, "rdyPupa1", [&] { entity.Mature(); });
}

void GameAbilityManager::ReadyPupa2(GameEntity& entity) {
    FireOnce(*this, *_abilityManager, entity, "rdyPupa2", [&] { entity.Mature(); });
}

void GameAbilityManager::ReadyButterfly(GameEntity& entity) {
    FireOnce(*this, *_abilityManager, entity, "rdyBut1", [&] { entity.Mature(); });
}

void GameAbilityManager::ReadyPollenFlower(GameEntity& entity) {
    FireOnce(*this, *_abilityManager, entity, "rdyPol1", [&] { entity.Mature(); });
}

void GameAbilityManager::ReadyBee(GameEntity& entity) {
    FireOnce(*this, *_abilityManager, entity, "rdyBee1", [&] {
        // An entity that is not a PollenFlowerBeeEntity is left alone, and the use is still spent.
        if (auto* bee = dynamic_cast<PollenFlowerBeeEntity*>(&entity)) bee->RechargeAbilityWithHC({}, true);
    });
}

void GameAbilityManager::ReadyMission(GameEntity& entity) {
    // With no bird in the garden nothing completes; the use still counts.
    FireOnce(*this, *_abilityManager, entity, "rdyMission", [&] {
        // The entity passed in is the host of the ability, not the bird, so the bird is looked up.
        // The first one listed is taken, as in SolveMissionCheck.
        const std::vector<GameEntity*> birds = EntitiesOfType("TYPE_MISSIONBIRD");
        if (birds.empty()) return;
        if (auto* bird = dynamic_cast<Glissom::Entities::MissionBirdEntity*>(birds.front()))
            bird->CompleteMission();
    });
}

void GameAbilityManager::ReadyRadius(GameEntity& entity) {
    // As the one-shot shape: a flag carried already is a saved leftover, ended without a blast.
    if (!AbilityCheck(entity, "rdyBlast1")) {
        _abilityManager->EndAbility(entity, "rdyBlast1");
        return;
    }
    // The flag goes on here and comes off at EndAbility below, once the butterflies have been made
    // ready. The steps are written out instead of using FireOnce, and both ends must stay paired.
    ApplyAbility(entity, "rdyBlast1", false);
    // The record holds the radius in steps of 0.05: an argument of 40 gives 2.0.
    // ButterflyWithinRadius uses the same formula for its default, so the factor has to be changed
    // in both places.
    const float radius = static_cast<float>(Args("rdyBlast1").first) * 0.05f;
    // The butterflies are chosen and made ready now, in the frame the host's cool-down starts, so a game
    // ended before the effect shows loses neither; the effect only shows them becoming ready.
    std::vector<eng::Ref<GameEntity>> chosen;
    for (GameEntity* candidate : EntitiesOfType("TYPE_BUTTERFLY")) {
        const auto* butterfly = dynamic_cast<const MothEntity*>(candidate);
        // The butterfly must be unready as well as in reach; a ready one inside the circle is left
        // out and gets no burst later either.
        if (butterfly != nullptr && !IsMothReady(*butterfly) &&
            ButterflyWithinRadius(entity, *candidate, radius))
            chosen.emplace_back(candidate);
    }
    // Choosing is finished before the first Mature call, so making one butterfly ready cannot
    // alter who is chosen. UpdateData comes after Mature so that it works on the matured state.
    for (const eng::Ref<GameEntity>& held : chosen) {
        held.get()->Mature();
        held.get()->UpdateData(false);
    }
    _abilityManager->EndAbility(entity, "rdyBlast1");
    // The ability has already ended by now, so without a particle manager nothing but the show is
    // missed.
    if (_particleManager == nullptr) return;

    // The callback may run after this manager is gone, and it holds a bare this. The token is its
    // own copy and is asked first, before any member is touched; swapping the two conditions below
    // would read a member of a dead object.
    const eng::CancelToken alive = _lifetime.token();
    auto showBursts = [this, alive, chosen = std::move(chosen)] {
        if (alive.isCancellationRequested() || _particleManager == nullptr) return;
        // Time has passed since the butterflies were chosen, so a reference may have come up
        // empty; such a butterfly is skipped. The position is read now, so the burst shows where
        // the butterfly is and not where it was.
        for (const eng::Ref<GameEntity>& held : chosen)
            if (GameEntity* butterfly = held.get())
                _particleManager->CreateBurstEffect(butterfly->sceneObject().transform().position());
    };
    // The callback is moved in, and the list was moved into the callback before that, so neither
    // may be used after this call.
    _particleManager->CreateAoeBurstEffect(entity.sceneObject().transform().position(), radius, {}, {}, {},
                                           std::move(showBursts));
}

void GameAbilityManager::RefreshMission(GameEntity& entity) {
    FireOnce(*this, *_abilityManager, entity, "rfrshMssn", [&] {
        // A new mission is drawn by the mission manager; without one, the use is spent and the
        // mission stays as it is.
        if (_missionManager != nullptr) _missionManager->SelectRandomMission();
    });
}

void GameAbilityManager::ResetBasicGifts(GameEntity& entity) {
    FireOnce(*this, *_abilityManager, entity, "rstBsicGfts", [&] { _giftManager->ResetBasicGifts(); });
}

void GameAbilityManager::ResetDailyDeal(GameEntity& entity) {
    FireOnce(*this, *_abilityManager, entity, "rstDlyDeal", [&] {
        if (_shopManager != nullptr) _shopManager->RefreshDailyDeals();
    });
}

bool GameAbilityManager::ButterflyWithinRadius(const GameEntity& host, const GameEntity& butterfly,
                                               float radius) const {
    // Zero or less means the caller has no radius of its own, and the blast's record supplies it.
    // ReadyRadiusCheck relies on this; ReadyRadius passes a radius it has already worked out.
    if (radius <= 0.0f) radius = static_cast<float>(Args("rdyBlast1").first) * 0.05f;
    const eng::Vector3 from = host.sceneObject().transform().position();
    const eng::Vector3 to = butterfly.sceneObject().transform().position();
    // Distance is measured on x and y, and depth is ignored: from (0, 0, 5) to (3, 4, -2) it is 5.
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    eng::logInfo(eng::format(eng::Culture::invariant(), "DISTANCE:  {0} and radius {1}", distance, radius));
    // The edge counts as inside: at a distance of 2.0 a radius of 2.0 still reaches.
    return distance <= radius;
}

}  // namespace Glissom::Managers
