// The boosts, target actions and buffs. A multiplier leaves its flag on the target for the target to
// read when it next harvests, collects, works or is chopped; a target action calls the target once and
// takes its flag off; a buff runs in the buff manager and marks its host for as long as its flag lasts.
#include <utility>
#include <vector>

#include "engine/Objects/Ref.h"
#include "extensions/Extensions/Easing.h"
#include "game/Entities/ExpansionEntity.h"
#include "game/Entities/GiftEntity.h"
#include "game/Entities/MissionBirdEntity.h"
#include "game/Entities/MothEntity.h"
#include "game/Entities/PickUpFlowerEntity.h"
#include "game/Entities/PollenFlowerEntity.h"
#include "game/Managers/GameAbilityFireShapes.h"
#include "game/Managers/GameAbilityManager.h"
#include "platform/Data/MissionDetail.h"
#include "platform/Effects/EffectManager.h"
#include "platform/Enumerations/MissionExecutorStates.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/MissionManager.h"

namespace Glissom::Managers {

namespace {

using AbilityFire::FireOnce;
using AbilityFire::HostsNoAbility;
using BoostGameEntity = VerrinGamePlatform::Entities::GameEntity;
using Glissom::Entities::ExpansionEntity;
using Glissom::Entities::GiftEntity;
using Glissom::Entities::MissionBirdEntity;
using Glissom::Entities::PickUpFlowerEntity;

// The butterflies the current mission would take, first listed first.
std::vector<BoostGameEntity*> BoostMissionCandidates(
    VerrinGamePlatform::Managers::MissionManager* missions,
    VerrinGamePlatform::Managers::CollectionManager* collection) {
    // Without either manager the list is empty, so BoostFirstSendable returns null: the solve
    // check then shows no button and the fire sends nobody.
    if (missions == nullptr || collection == nullptr) return {};
    const auto* mission = missions->CurrentMission();
    // With no current mission the list is asked for with no flags. The empty list is static, so
    // one object serves every call instead of being built anew each time.
    static const std::vector<std::string> noFlags;
    return collection->GetAllEntitiesValidForMission(mission != nullptr ? mission->RestrictFlags : noFlags,
                                                     true);
}

// The first of them that can go now: not on a mission, neither fusing nor laying.
Glissom::Entities::MothEntity* BoostFirstSendable(const std::vector<BoostGameEntity*>& candidates) {
    // List order decides, as the first match is returned and later ones are not compared. If A is
    // on a mission, B is fusing and C is free, C is returned. An entry that is not a MothEntity
    // fails the cast and is passed over.
    for (BoostGameEntity* candidate : candidates)
        if (auto* butterfly = dynamic_cast<Glissom::Entities::MothEntity*>(candidate))
            if (butterfly->CanForceFlyToMissionPerch()) return butterfly;
    // Null means that nobody can go now. SolveMissionCheck and SolveMission both test for it.
    return nullptr;
}

}  // namespace

// ---- Checks ----

GameAbilityManager::CheckResult GameAbilityManager::IncreaseMothHDCheck(const GameEntity&) {
    // The host parameter is unnamed because the answer depends on the candidate targets and not on
    // who asks. AbilityCheck turns down a target that already carries this flag, so the id here
    // must be the same one that IncreaseMothHD sets; with a different id the boost could be
    // offered again on a butterfly that has it.
    return ListCheck(
        "TYPE_BUTTERFLY", [this](const GameEntity& entity) { return AbilityCheck(entity, "incHrvst1"); },
        "ABILITY_ERROR_35");
}

// The two halves of the test are joined by an or. A butterfly below its top level is accepted at
// once and AbilityCheck is not asked; for one at its top level AbilityCheck on incCllct1 decides.
GameAbilityManager::CheckResult GameAbilityManager::IncreaseMothPollenEffectivenessCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_BUTTERFLY",
        [this](const GameEntity& entity) {
            const auto* butterfly = dynamic_cast<const MothEntity*>(&entity);
            // An entity listed under the butterfly type but of another class is refused here,
            // before the pointer is used.
            if (butterfly == nullptr) return false;
            return !butterfly->HasReachedMaxLevel() || AbilityCheck(entity, "incCllct1");
        },
        "");
}

// The id tested must stay the one DecreasePollenCost applies, or flowers already carrying the
// boost would be offered again.
GameAbilityManager::CheckResult GameAbilityManager::DecreasePollenCostCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_POLLENFLOWER", [this](const GameEntity& entity) { return AbilityCheck(entity, "dcrPolCost1"); },
        "ABILITY_ERROR_40");
}

// Doubling and tripling exclude each other. A flower carrying incPol1 fails the first AbilityCheck
// and one carrying incPol2 fails the second, so a doubled flower is not offered for tripling, nor
// the other way round. Without both tests the two scalings could be applied to one flower.
GameAbilityManager::CheckResult GameAbilityManager::MultiplyPollenCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_POLLENFLOWER",
        [this](const GameEntity& entity) {
            // The cast is tested first, since IsPollenFlowerValid takes a reference and a failed
            // cast has nothing to refer to.
            const auto* flower = dynamic_cast<const PollenFlowerEntity*>(&entity);
            return flower != nullptr && IsPollenFlowerValid(*flower) && AbilityCheck(entity, "incPol1") &&
                   AbilityCheck(entity, "incPol2");
        },
        "ABILITY_ERROR_27");
}

// The flag is the whole effect of DoubleBeeflyBounty, so testing for it here is what keeps one
// beefly from being picked twice while the bounty is pending.
GameAbilityManager::CheckResult GameAbilityManager::DoubleBeeflyBountyCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_BEEFLY",
        [this](const GameEntity& entity) { return AbilityCheck(entity, "doubleBeeflyBounty"); }, "");
}

// Unlike the bounty this boost runs on a timer, so a beefly stays off the list for as long as
// incBflyPol is on it.
GameAbilityManager::CheckResult GameAbilityManager::IncreaseBeeflyPollenCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_BEEFLY", [this](const GameEntity& entity) { return AbilityCheck(entity, "incBflyPol"); }, "");
}

// A bug already carrying upBug1 is left out, which also keeps SuperBug from starting its scale
// sequence a second time on the same bug.
GameAbilityManager::CheckResult GameAbilityManager::SuperBugCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_HIDDENBUG", [this](const GameEntity& entity) { return AbilityCheck(entity, "upBug1"); },
        "ABILITY_ERROR_1");
}

// Every entity of the type passes, with no AbilityCheck: the fire is a one-shot that takes its
// flag off again, so there is no lasting mark to test for.
GameAbilityManager::CheckResult GameAbilityManager::DuplicateAttractFlowerCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_PICKUPICON", [](const GameEntity&) { return true; }, "");
}

// The second duplicate differs in its fire by the ability id alone, so both share one target list.
// A change to the first check changes this one and ExplodeAttractFlowerCheck too.
GameAbilityManager::CheckResult GameAbilityManager::DuplicateAttractFlower2Check(const GameEntity& hostEnt) {
    return DuplicateAttractFlowerCheck(hostEnt);
}

// A flower already at its maximum percentage is refused, as raising it would spend the use for
// nothing.
GameAbilityManager::CheckResult GameAbilityManager::MaxAttractFlowerCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_PICKUPICON",
        [](const GameEntity& entity) {
            const auto* flower = dynamic_cast<const PickUpFlowerEntity*>(&entity);
            return flower != nullptr && !flower->IsFlowerMaxPercentage();
        },
        "");
}

// A single upgrade and a jump to the maximum need the same thing of a flower, room left to grow,
// so they share one test.
GameAbilityManager::CheckResult GameAbilityManager::UpgradeAttractFlowerCheck(const GameEntity& hostEnt) {
    return MaxAttractFlowerCheck(hostEnt);
}

// The explosion asks nothing about the flower's percentage, so a flower at its maximum can be
// picked here although the two upgrade checks refuse it.
GameAbilityManager::CheckResult GameAbilityManager::ExplodeAttractFlowerCheck(const GameEntity& hostEnt) {
    return DuplicateAttractFlowerCheck(hostEnt);
}

// The type alone is not enough, because gifts that are not basic share it. The cast gives access
// to IsBasicGift, and an entity that is not a GiftEntity is refused.
GameAbilityManager::CheckResult GameAbilityManager::DuplicateBasicGiftCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_GIFT",
        [](const GameEntity& entity) {
            const auto* gift = dynamic_cast<const GiftEntity*>(&entity);
            return gift != nullptr && gift->IsBasicGift();
        },
        "");
}

GameAbilityManager::CheckResult GameAbilityManager::ExpansionChopCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_EXPANSIONBLOCK",
        [this](const GameEntity& entity) {
            // homeRoomID is optional, so it is tested before it is dereferenced; the order of the
            // three conditions must be kept. A block with no home room is refused, and so are all
            // blocks when there is no expansion manager.
            return _expansionManager != nullptr && entity.data.homeRoomID &&
                   _expansionManager->GetIsExpansionActive(*entity.data.homeRoomID);
        },
        "");
}

// Every pollen flower may be picked, whatever boost it carries, since the colour change neither
// reads nor leaves a lasting flag.
GameAbilityManager::CheckResult GameAbilityManager::SwitchFlowerColorCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_POLLENFLOWER", [](const GameEntity&) { return true; }, "");
}

GameAbilityManager::CheckResult GameAbilityManager::LayEggCheck(const GameEntity&) {
    // Every butterfly may be picked; whether one can lay is asked of the first.
    CheckResult check;
    check._updatedEntityList = EntitiesOfType("TYPE_BUTTERFLY");
    // The empty test must come first, because front() on an empty vector is undefined. With three
    // butterflies listed, CanLayEgg is asked of the first; its answer shows or hides the button
    // for all three.
    check._showButton = !check._updatedEntityList.empty() && CanLayEgg(*check._updatedEntityList.front());
    check._errorText = ErrorText("ABILITY_ERROR_43");
    return check;
}

GameAbilityManager::CheckResult GameAbilityManager::SolveMissionCheck(const GameEntity&) {
    // The early returns below hand back the check as constructed, with no entity list and no error
    // text filled in.
    CheckResult check;
    if (_missionManager == nullptr || !_missionManager->IsMissionUnlocked() ||
        _missionManager->CurrentMissionState() != VerrinGamePlatform::Enumerations::MissionStates::NotStarted)
        return check;
    const std::vector<GameEntity*> birds = EntitiesOfType("TYPE_MISSIONBIRD");
    // The first listed bird stands for the mission bird. An empty list and a failed cast both give
    // null, and null does not block: the executor test below is then skipped.
    const auto* bird = birds.empty() ? nullptr : dynamic_cast<const MissionBirdEntity*>(birds.front());
    // A bird whose executor state is anything but None stops the solve, even while the mission
    // itself still counts as not started.
    if (bird != nullptr &&
        bird->CheckMissionExecutorState() !=
            static_cast<int>(VerrinGamePlatform::Enumerations::MissionExecutorStates::None))
        return check;
    // This asks the same two helpers as SolveMission, so the button shows just when the fire would
    // find a butterfly at this moment. Keep the two in step.
    check._showButton =
        BoostFirstSendable(BoostMissionCandidates(_missionManager, _collectionManager)) != nullptr;
    return check;
}

// ---- Fires ----

void GameAbilityManager::IncreaseMothHD(GameEntity& entity) {
    // The third argument is false here and true in the fires of this file that go on to call
    // StartEffectTimer. This boost starts no timer; it is shown by a glow, which
    // ClearMultiplierEffects takes off together with the flag.
    ApplyAbility(entity, "incHrvst1", false);
    ApplyVisualCooldownGlow(entity, "incHrvst1");
}

void GameAbilityManager::IncreaseMothPollenEffectiveness(GameEntity& entity) {
    // A timed boost: the flag goes on first and the timer starts after it.
    ApplyAbility(entity, "incCllct1", true);
    entity.StartEffectTimer();
}

void GameAbilityManager::DecreasePollenCost(GameEntity& entity) {
    // The same id goes to both calls, because the glow is looked up by ability id in
    // coolDownToEffect and is found again under that id when it is cleared.
    ApplyAbility(entity, "dcrPolCost1", false);
    ApplyVisualCooldownGlow(entity, "dcrPolCost1");
}

void GameAbilityManager::DoublePollen(GameEntity& entity) {
    // The scaling below is separate from the flag, and both are needed: the flag keeps
    // MultiplyPollenCheck from offering the flower again, while the scaling changes the yield.
    ApplyAbility(entity, "incPol1", false);
    // Also at a load: the flower has recomputed its yield from its record before its flags fire again.
    if (auto* flower = dynamic_cast<PollenFlowerEntity*>(&entity))
        flower->ScalePollenProduced(Args("incPol1").first);
}

void GameAbilityManager::TriplePollen(GameEntity& entity) {
    // The factor is the first argument of the incPol2 record, so the data and not the method's
    // name decides how much the yield is scaled. DoublePollen reads incPol1 in the same way.
    ApplyAbility(entity, "incPol2", false);
    if (auto* flower = dynamic_cast<PollenFlowerEntity*>(&entity))
        flower->ScalePollenProduced(Args("incPol2").first);
}

void GameAbilityManager::DoubleBeeflyBounty(GameEntity& entity) {
    // Nothing but the flag is set here: no timer, no glow and no call on the beefly.
    ApplyAbility(entity, "doubleBeeflyBounty", false);
}

void GameAbilityManager::IncreaseBeeflyPollen(GameEntity& entity) {
    ApplyAbility(entity, "incBflyPol", true);
    entity.StartEffectTimer();
}

void GameAbilityManager::SuperBug(GameEntity& entity) {
    ApplyAbility(entity, "upBug1", false);
    ApplyScaleSequence(entity);
}

void GameAbilityManager::DuplicateAttractFlower(GameEntity& entity) {
    // The lambda takes a PickUpFlowerEntity because the type is named in FireOnce. The work is one
    // CollectFlower call; DuplicateAttractFlower2 makes the same call and differs only in its id.
    FireOnce<PickUpFlowerEntity>(*this, *_abilityManager, entity, "dupAttFlw1",
                                        [](PickUpFlowerEntity& flower) { flower.CollectFlower(); });
}

void GameAbilityManager::DuplicateAttractFlower2(GameEntity& entity) {
    FireOnce<PickUpFlowerEntity>(*this, *_abilityManager, entity, "dupAttFlw2",
                                        [](PickUpFlowerEntity& flower) { flower.CollectFlower(); });
}

void GameAbilityManager::MaxAttractFlower(GameEntity& entity) {
    FireOnce<PickUpFlowerEntity>(*this, *_abilityManager, entity, "maxAttFlw1",
                                        [](PickUpFlowerEntity& flower) { flower.UpgradeFlowerMax(); });
}

void GameAbilityManager::UpgradeAttractFlower(GameEntity& entity) {
    FireOnce<PickUpFlowerEntity>(*this, *_abilityManager, entity, "upgAttFlw1",
                                        [](PickUpFlowerEntity& flower) { flower.UpgradeFlower(); });
}

void GameAbilityManager::ExplodeAttractFlower(GameEntity& entity) {
    FireOnce<PickUpFlowerEntity>(*this, *_abilityManager, entity, "expAttFlw1",
                                        [](PickUpFlowerEntity& flower) { flower.GambleFlowerForHC(); });
}

void GameAbilityManager::DuplicateBasicGift(GameEntity& entity) {
    FireOnce<GiftEntity>(*this, *_abilityManager, entity, "dupeBsicGft",
                                [](GiftEntity& gift) { gift.DuplicateGift(); });
}

void GameAbilityManager::ExpansionChop(GameEntity& entity) {
    FireOnce<ExpansionEntity>(*this, *_abilityManager, entity, "expnChop",
                                     [](ExpansionEntity& block) { block.ForceChop(); });
}

void GameAbilityManager::LayEggFree(GameEntity& entity) {
    // LayEgg is given 0 here. LayEggCheck tests just the first butterfly, while this acts on the
    // one it is handed.
    FireOnce<MothEntity>(*this, *_abilityManager, entity, "layEgg1",
                                [](MothEntity& butterfly) { butterfly.LayEgg(0); });
}

void GameAbilityManager::SwitchFlowerColor(GameEntity& entity) {
    FireOnce<PollenFlowerEntity>(*this, *_abilityManager, entity, "polColor",
                                        [](PollenFlowerEntity& flower) { flower.ChangeFlowerColor(); });
}

void GameAbilityManager::SolveMission(GameEntity& entity) {
    // The first listed butterfly that can go now; one on a mission, fusing or laying is passed over.
    // With none, nothing is sent and the use still counts.
    FireOnce<GameEntity>(*this, *_abilityManager, entity, "solveMssn", [this](GameEntity&) {
        // The butterfly is looked up again at the moment of firing and not carried over from the
        // check, since the one that was free then may be busy now. The entity passed to the lambda
        // is not used, as it is not the one sent.
        if (MothEntity* butterfly =
                BoostFirstSendable(BoostMissionCandidates(_missionManager, _collectionManager)))
            butterfly->ForceFlyToMissionPerch();
    });
}

void GameAbilityManager::BuffCoinsMega(GameEntity& entity) {
    // This must come before the flag is set: a host that is turned away gets no flag, no buff and
    // no timer.
    if (HostsNoAbility(entity)) return;
    ApplyAbility(entity, "buffCoinsMega", true);
    // Without a buff manager no buff runs, yet the host still carries its flag and its timer still
    // starts.
    if (_buffManager != nullptr) _buffManager->ApplyBuff("B_DEWDROP_MEGA", 5);
    entity.StartEffectTimer();
}

void GameAbilityManager::BuffGiftNumMega(GameEntity& entity) {
    // The same shape as BuffCoinsMega with its own flag and buff id; a change to the order of
    // steps in one belongs in the other.
    if (HostsNoAbility(entity)) return;
    ApplyAbility(entity, "buffGiftNumMega", true);
    if (_buffManager != nullptr) _buffManager->ApplyBuff("B_GIFT_NUM_MEGA", 5);
    entity.StartEffectTimer();
}

// ---- Clears and shared routines ----

void GameAbilityManager::ClearMultiplierEffects(GameEntity& entity, const std::string& abilityID) {
    // Not every ability has a glow. An id absent from coolDownToEffect skips the removal and just
    // loses its flag, so this clear serves abilities with and without one.
    if (const auto glow = coolDownToEffect.find(abilityID); glow != coolDownToEffect.end())
        _effectManager->RemoveVisualCooldownGlow(entity, glow->second);
    _abilityManager->ClearEffectFlag(entity, abilityID);
}

void GameAbilityManager::ApplyVisualCooldownGlow(GameEntity& targetEnt, const std::string& abilityID) {
    // An ability without an entry in the map gets no glow and nothing on the target is touched.
    // The same entry names the effect and its address, so adding a glow for another ability takes
    // a new entry there.
    const auto glow = coolDownToEffect.find(abilityID);
    if (glow == coolDownToEffect.end()) return;
    // A fire again at a load, or after a fusion, finds the glow perhaps still there: one glow, not two.
    _effectManager->RemoveVisualCooldownGlow(targetEnt, glow->second);
    _effectManager->AddVisualCooldownGlow(targetEnt, glow->second, EffectAddress(AurasFolder, glow->second),
                                          EffectOffset);
}

void GameAbilityManager::ApplyScaleSequence(GameEntity& targetEnt) {
    targetEnt.ScaleSequence(1.0f, ::Easing::Sinusoidal::InOut);
}

}  // namespace Glissom::Managers
