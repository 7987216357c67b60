/*
 * Carries two player actions through flight and completion: merging two butterflies of one
 * species, and sending one to an egg slot. A fuse starts on the tapped partner, which charges the
 * cost, sends the seeker off and freezes itself; the seeker's arrival starts a spiral for both,
 * and its end merges the records into the seeker. A lay picks a slot, flies there, and makes the
 * egg when the laying state is entered, or refunds the charge. Between steps the progress lives in
 * `_targetFuseID`, `_targetFuseEntity`, `_targetEggSlot` and `_layEggHCCost`, so each later step
 * checks them again. Cleanup hooks settle a fuse or lay whose butterfly ends midway.
 */
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/EggEntity.h"
#include "game/Entities/MothEntity.h"

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "game/Managers/GameMarkerManager.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/IGameEntityMovementController.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/Utilities/MathUtils.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions;
using Quorrel::Groundwell::Managers::Analytics::EventParameter;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Entities::IGameEntityMovementController;
using VerrinGamePlatform::Entities::MigrationType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

namespace {

using StringPair = std::pair<std::string, std::string>;

void Broadcast(MessageIDs id, const std::string& guid) { MessagePost<std::string>::Instance().Broadcast(id, guid); }
// Goes out on the post typed for string pairs, a separate instance from the single-string one, so
// a listener has to subscribe with the matching payload type.
void Broadcast(MessageIDs id, const std::string& first, const std::string& second) {
    MessagePost<StringPair>::Instance().Broadcast(id, StringPair(first, second));
}

// Where the seeker meets its partner: this far to one side of it.
constexpr float kMeetDistance = VerrinConstants::butterflyFuseThreshold * 0.4f * 2.0f;
// The spiral's first radius; it shrinks to nothing over its points.
constexpr float kDanceRadius = VerrinConstants::butterflyFuseThreshold * 0.4f;
// Tied to the Pi/5 step in FuseDance: 20 steps of 36 degrees make 720 degrees, so another count
// here also changes the number of turns.
constexpr int kDancePoints = 20;

}  // namespace

// ---- Fusing ----

bool MothEntity::CanFuse() {
    // Searches for one other butterfly of the species that is below its fuse limit, and stops at
    // the first. The pointer comparison keeps a butterfly from counting as its own partner.
    bool partner = false;
    if (_entityManager != nullptr) {
        for (GameEntity* entity : _entityManager->GetButterfliesOfSpecies(Species(), true)) {
            auto* moth = dynamic_cast<MothEntity*>(entity);
            if (moth != nullptr && moth != this && moth->CheckMothNotMaxFuseLevel()) {
                partner = true;
                break;
            }
        }
    }
    const bool canFuse = partner && GetMaxLevel() < VerrinConstants::butterflyMaxLevel;
    // The message goes out on a change of the answer, not on each call, so `_mothCanFuse` has to
    // hold the last announced result. The first call announces nothing when the answer is false,
    // the flag's initial value.
    if (canFuse != _mothCanFuse) {
        _mothCanFuse = canFuse;
        Broadcast(canFuse ? MessageIDs::OnEntityReadyToFuse : MessageIDs::OnEntityCannotFuse, data.GUID.value_or(""));
    }
    return canFuse;
}

// Decides whether this butterfly can be the partner of the one in transit. One already waiting,
// seeking or laying is refused, since a second fuse would overwrite the targets its current action
// still needs.
bool MothEntity::CanBeTransitTarget(const GameEntity* entityInTransit) const {
    if (entityInTransit == nullptr || disableAI) return false;
    const auto& other = entityInTransit->data;
    if (other.entityType != data.entityType || other.speciesIdentifier != data.speciesIdentifier) return false;
    // Rules out tapping the butterfly that is itself in transit. Two records without a GUID also
    // compare equal and are refused.
    if (other.GUID == data.GUID) return false;
    if (!_targetFuseID.empty() || _targetEggSlot) return false;
    return GetMaxLevel() < VerrinConstants::butterflyMaxLevel;
}

// Tests the balance without charging: the SC is taken in StartFuseAsPartner, once a partner has
// been tapped, so leaving the selection costs nothing.
void MothEntity::FuseWithSC() {
    const int cost = _reference->GetFuseCostForID(Species(), false);
    if (_playerInventory->GetSC() < cost) {
        _dialogManager->OpenBuySCDialog();
        return;
    }
    OpenFuseSelect();
}

void MothEntity::OpenFuseSelect() {
    Broadcast(MessageIDs::OnEntityChoosingFuse, data.GUID.value_or(""));
    _playerInventory->PlaceEntityInTransit(this, _localisationProvider->GetString("CAN_FUSE"));
    _staticInterfaceLayer->OpenBottomButtons();
}

// Runs on the tapped butterfly, while `seeker` is the one that flies and survives. Ready yields
// are harvested and timed abilities stopped on both before either record or state is changed by
// the fuse.
void MothEntity::StartFuseAsPartner(MothEntity& seeker) {
    if (IsYieldReady()) Harvest();
    if (seeker.IsYieldReady()) seeker.Harvest();
    if (_abilities != nullptr) {
        _abilities->ForceStopTimerAbilities(*this);
        _abilities->ForceStopTimerAbilities(seeker);
    }
    _playerInventory->ModifySC(-_reference->GetFuseCostForID(Species(), false), "", false);
    // Both leave their perches before moving, so neither slot stays taken by a butterfly that is
    // flying or about to end.
    CleanPerchSlot();
    seeker.CleanPerchSlot();
    seeker.StartFuseSeek(data.GUID.value_or(""));
    StartFuseWait();
    _playerInventory->RemoveEntityInTransit();
}

// `disableAI` holds the state machine still, so the partner does not wander off while the seeker
// approaches; it also makes CanBeTransitTarget refuse it to others. The flag is lifted by
// OnFuseSeekerCleanup if the seeker ends first.
void MothEntity::StartFuseWait() {
    disableAI = true;
    PlayHoverAnimation(false);
    _movementController->ForceCancelMovement(data.GUID.value_or(""), *this);
}

void MothEntity::StartFuseSeek(const std::string& fuseTarget) {
    auto* partner = dynamic_cast<MothEntity*>(_entityManager->GetEntityByGUID(fuseTarget));
    _targetFuseEntity = partner != nullptr ? eng::Ref<MothEntity>(partner) : eng::Ref<MothEntity>();
    // Set even before the partner is known to exist; the failing branch below clears it again,
    // because a non-empty ID alone makes IsFusingOrLaying true.
    _targetFuseID = fuseTarget;
    if (partner == nullptr) {
        // Nobody to fly to: the seeker stays as it is.
        CLog::LogWarning("[MothEntity] " + data.GUID.value_or("") + " has no butterfly " + fuseTarget + " to fuse with");
        ClearFuseTarget();
        return;
    }
    // Either one ending before the fuse frees the other.
    const eng::Delegate<> partnerGone = eng::bind(this, &MothEntity::OnFusePartnerCleanup);
    // Removing before adding keeps a single subscription when the same pair starts a seek again;
    // otherwise the hook would run once per attempt.
    partner->OnCleanup.remove(partnerGone);
    partner->OnCleanup.add(partnerGone);
    const eng::Delegate<> seekerGone = eng::bind(partner, &MothEntity::OnFuseSeekerCleanup);
    OnCleanup.remove(seekerGone);
    OnCleanup.add(seekerGone);
    Broadcast(MessageIDs::OnEntityStartMoveToFuse, data.GUID.value_or(""));

    const eng::Vector3 p = partner->sceneObject().transform().position();
    std::optional<VerrinGamePlatform::Utilities::MathUtils::Box> box;
    if (const auto* shape = sceneObject().getComponent<eng::BoxShape2>()) box = {{shape->size, shape->offset}};
    eng::Vector3 meet = p;
    // Tries left, above, right, then below the partner and takes the first point within bounds. If
    // all four are out, `meet` keeps the partner's own position. The distance is twice the dance
    // radius, so a seeker stopping there has both butterflies one radius from their midpoint,
    // where the spiral begins.
    for (const eng::Vector3 candidate :
         {eng::Vector3{p.x - kMeetDistance, p.y, p.z}, eng::Vector3{p.x, p.y + kMeetDistance, p.z},
          eng::Vector3{p.x + kMeetDistance, p.y, p.z}, eng::Vector3{p.x, p.y - kMeetDistance, p.z}}) {
        if (!_rooms->PostionOutOfBounds(candidate, box, false)) {
            meet = candidate;
            break;
        }
    }
    targetLocation = meet;
    targetRoomID.reset();
    _hoverRoomID.reset();
    // The target is read when the delayed step runs, not when it is queued, so a target cleared in
    // the meantime starts no flight.
    RunFusingStepAfter(0.1f, [](MothEntity& me) {
        if (!me.targetLocation) return;
        const eng::Vector3 to = *me.targetLocation;
        std::optional<IGameEntityMovementController::Points> route;
        // With walls ignored, the route is the straight line from the current position to the
        // target. Otherwise it stays empty and the controller gets the target alone.
        if constexpr (VerrinConstants::IgnoreWallsAndCollisions)
            route = IGameEntityMovementController::Points{me.sceneObject().transform().position(), to};
        const eng::Ref<MothEntity> self(&me);
        me._movementController->MigrateEntity(
            me.data.GUID.value_or(""), me, VerrinConstants::speedMothMigration * me._mothSpeedScalar, false, to, route,
            [self] {
                if (MothEntity* seeker = self.get()) seeker->OnFuseSeekComplete();
            },
            false);
    });
    _takeOff = false;
    _staticInterfaceLayer->OpenBottomButtons();
}

// Clears what belonged to the flight but keeps `_targetFuseID`, which FuseButterflies compares
// with the partner's GUID before merging. The partner reference may be null by now; FuseDance
// handles that.
void MothEntity::OnFuseSeekComplete() {
    ResetNodeRotation();
    targetLocation.reset();
    targetRoomID.reset();
    _targetPerch.reset();
    _takeOff = true;
    _touchesDown = false;
    CleanDragging();
    FuseDance(this, _targetFuseEntity.get());
}

void MothEntity::FuseDance(MothEntity* baseEnt, MothEntity* fuseEnt) {
    // A partner that no longer exists ends the fuse here: the seeker forgets its target and no
    // route is started.
    if (baseEnt == nullptr || fuseEnt == nullptr) {
        if (baseEnt != nullptr) baseEnt->ClearFuseTarget();
        return;
    }
    PlayAudio("Music/Music_Butterfly_Fuse");
    const eng::Vector3 p1 = baseEnt->sceneObject().transform().position();
    const eng::Vector3 p2 = fuseEnt->sceneObject().transform().position();
    // Angle from the partner to the base, seen from their midpoint. With the base at (0, 0) and
    // the partner at (2, 0), `a` is Pi and the centre (1, 0): the base's route starts on the left,
    // the partner's on the right, and the effect is turned to 135 degrees.
    const float a = std::atan2(p1.y - p2.y, p1.x - p2.x);
    const eng::Vector2 c{(p1.x + p2.x) * 0.5f, (p1.y + p2.y) * 0.5f};
    const float z = (p1.z + p2.z) * 0.5f;
    if (_gameParticleManager != nullptr)
        _gameParticleManager->CreateFuseEffect({c.x, c.y, FLYING_APPROX_Z_POS}, (a - Pi / 4.0f) * 180.0f / Pi);
    // Two full turns inward on opposite sides of the centre, meeting in it.
    IGameEntityMovementController::Points route1{p1};
    IGameEntityMovementController::Points route2{p2};
    for (int i = 0; i < kDancePoints; ++i) {
        // At i = 10 the angle has gone one full turn and the radius is half; at i = 19 a twentieth
        // of it is left. The centre itself is added after the loop, since the radius does not
        // reach zero inside it.
        const float theta = a + static_cast<float>(i) * Pi / 5.0f;
        const float radius = kDanceRadius - (kDanceRadius / static_cast<float>(kDancePoints)) * static_cast<float>(i);
        route1.push_back({c.x + radius * std::cos(theta), c.y + radius * std::sin(theta), z});
        route2.push_back({c.x + radius * std::cos(theta - Pi), c.y + radius * std::sin(theta - Pi), z});
    }
    route1.push_back({c.x, c.y, z});
    route2.push_back({c.x, c.y, z});
    const eng::Ref<MothEntity> base(baseEnt);
    const eng::Ref<MothEntity> partner(fuseEnt);
    // The merge hangs on the base's arrival alone, and the partner's migration gets no callback,
    // so it runs once. Each flies at its own speed scalar, so the partner need not have arrived
    // when it happens.
    _movementController->MigrateEntity(
        baseEnt->data.GUID.value_or(""), *baseEnt, VerrinConstants::speedMothMigration * baseEnt->_mothSpeedScalar,
        false, route1,
        [base, partner] {
            if (MothEntity* me = base.get()) me->FuseButterflies(me, partner.get());
        },
        MigrationType::GUIDED_BASIC);
    _movementController->MigrateEntity(fuseEnt->data.GUID.value_or(""), *fuseEnt,
                                       VerrinConstants::speedMothMigration * fuseEnt->_mothSpeedScalar, false, route2,
                                       {}, MigrationType::GUIDED_BASIC);
}

void MothEntity::FuseButterflies(MothEntity* baseEnt, MothEntity* fuseEnt) {
    // A partner that has ended, or that the seeker has let go meanwhile, fuses with nobody.
    if (baseEnt != nullptr && fuseEnt != nullptr &&
        (fuseEnt->sceneObject().isPendingDestroy() || baseEnt->_targetFuseID != fuseEnt->data.GUID.value_or("")))
        fuseEnt = nullptr;
    // Reached with a missing or rejected partner; the base drops its target and neither record is
    // touched.
    if (baseEnt == nullptr || fuseEnt == nullptr) {
        if (baseEnt != nullptr) baseEnt->ClearFuseTarget();
        return;
    }
    MothEntity& base = *baseEnt;
    MothEntity& partner = *fuseEnt;
    auto& record = base.data;
    // The fuse itself adds one level: levels 1 and 2 give 1 + 2 + 1 = 4, and two unfused
    // butterflies give 1, both held to the maximum.
    record.fuseLevel = std::min(VerrinConstants::butterflyMaxFuseLevel, record.fuseLevel + partner.data.fuseLevel + 1);
    // Level and nectar take the higher value rather than the sum: levels 3 and 5 leave 5. They are
    // compared separately, so each may come from a different butterfly.
    record.currLevel = std::max(record.currLevel, partner.data.currLevel);
    record.currNectar = std::max(record.currNectar, partner.data.currNectar);
    // Needs both butterflies, so it comes before the partner's cleanup, and the refresh follows
    // once the combined flags are in the record.
    record.effectFlag = AbilityManager::GetFusedAbilities(base, partner);
    base.RefreshAbilities();
    base.UpdateWaitTime();
    base.storedNectarTarget = 0;

    // The partner's end is the fuse itself, not a vanishing: neither hook may run for it.
    partner.OnCleanup.remove(eng::bind(&base, &MothEntity::OnFusePartnerCleanup));
    base.OnCleanup.remove(eng::bind(&partner, &MothEntity::OnFuseSeekerCleanup));
    // The base is released before the harvest and the messages below, so that IsFusingOrLaying
    // already answers false when they run.
    base.disableAI = false;
    base._targetFuseEntity = {};
    base._targetFuseID.clear();
    base.targetRoomID.reset();
    base.targetLocation.reset();
    base._takeOff = true;

    if (base.IsYieldReady()) base.Harvest();
    // The survivor keeps the smaller ID: 12 and 7 leave 7. This has to precede UpdateData, which
    // passes the record on.
    record.uniqueCreatureID = std::min(record.uniqueCreatureID, partner.data.uniqueCreatureID);
    // The creature list keeps its own copy: the survivor's new levels and id reach the save through it.
    base.UpdateData(false);

    // Copied because the removal and the message below still need the record and its GUID after
    // the partner has been cleaned up.
    const VerrinGamePlatform::Data::EntityDataItem partnerRecord = partner.data;
    const std::string partnerGUID = partnerRecord.GUID.value_or("");
    partner.Cleanup();
    // A partner whose record was never tied to its life still leaves the list, once.
    if (_playerInventory != nullptr) _playerInventory->RemoveFromCreatures(partnerRecord);

    base.CheckToDisplayLevelGlowGuidance();
    if (_gameParticleManager != nullptr) _gameParticleManager->CreateBurstEffect(base.sceneObject().transform().position());
    // The survivor's GUID comes first, the absorbed partner's second.
    Broadcast(MessageIDs::OnEntityFused, record.GUID.value_or(""), partnerGUID);
    const std::string species = record.speciesIdentifier.value_or("");
    _playerInventory->IncrementSpeciesButterfliesFusedCount(species, 1);
    if (record.fuseLevel >= VerrinConstants::butterflyMaxFuseLevel)
        _playerInventory->IncrementSpeciesButterfliesFullyFusedCount(species, 1);
    // The survivor's levels have just changed, so its standing as a target for a creature in
    // transit is worked out again.
    if (eng::Component* inTransit = _playerInventory->entityInTransit())
        base.CheckIfShouldLightUpTransit(true, inTransit, std::nullopt);
}

// Both go together: the ID is what marks the butterfly as busy and what FuseButterflies checks,
// the reference is what the dance flies with.
void MothEntity::ClearFuseTarget() {
    _targetFuseID.clear();
    _targetFuseEntity = {};
}

void MothEntity::OnFusePartnerCleanup() {
    // The subscription can outlast a fuse that was dropped through ClearFuseTarget; an empty ID
    // then means there is nothing to call off.
    if (_targetFuseID.empty()) return;
    CLog::LogWarning("[MothEntity] The fuse partner " + _targetFuseID + " of " + data.GUID.value_or("") +
                     " has gone: no fuse");
    ClearFuseTarget();
}

// Undoes StartFuseWait's freeze, so the partner's state machine runs again.
void MothEntity::OnFuseSeekerCleanup() { disableAI = false; }

// ---- Egg laying ----

std::optional<MothEntity::SlotDataItem> MothEntity::NearestEmptyEggSlot() const {
    const eng::Vector3 at = sceneObject().transform().position();
    SlotDataItem slot = _rooms->GetNearestEmptyEggSlot({at.x, at.y});
    // The lookup returns a slot by value, so a slot without an ID stands for no result.
    if (slot._slotID.empty() || slot.Occupied()) return std::nullopt;
    return slot;
}

// Needs an empty slot, room in the population and the unlock score, where reaching the score
// exactly is enough. Without a forest manager the population limit is skipped.
bool MothEntity::CanLayEgg() const {
    if (_rooms->GetEmptyEggSlotsCount() <= 0) return false;
    if (_forestManager != nullptr && !_forestManager->PopulationBelowMax()) return false;
    return _playerInventory->GetPlayerScore() >= _miscManager->GetMiscValue<int>("layUnlockScore");
}

// The order is balance, slot, charge, start. The spending is logged to analytics last, so a lay
// that was refunded on the spot is not reported.
void MothEntity::LayEggWithHC() {
    const std::string species = Species();
    const int cost = _reference->GetLayCostForID(species, true);
    if (_playerInventory->GetHC() < cost) {
        _dialogManager->OpenBuyHCDialog();
        return;
    }
    // Nothing is charged for a lay that cannot start.
    if (!NearestEmptyEggSlot()) {
        CLog::LogWarning("[MothEntity] No empty egg slot for " + data.GUID.value_or("") + " to lay in: nothing charged");
        return;
    }
    _playerInventory->ModifyHC(-cost, "LayEgg __ ::id " + species, 1);
    if (!LayEgg(cost)) {
        // LayEgg stores the cost only when it starts, so it is set by hand here for RefundLayEgg,
        // which gives back whatever this field holds.
        _layEggHCCost = cost;
        RefundLayEgg("no empty egg slot");
        return;
    }
    const EventParameter parameters[] = {{"SpeciesID", species}};
    AnalyticsExtensions::LogEventHCSink(*_analyticsManager, cost, "LayEgg", parameters);
}

bool MothEntity::LayEgg(int layEggHCCost) {
    // Looked for before anything changes: a lay that cannot start leaves the butterfly as it was.
    const std::optional<SlotDataItem> slot = NearestEmptyEggSlot();
    if (!slot) {
        CLog::LogWarning("[MothEntity] No empty egg slot for " + data.GUID.value_or("") + " to lay in");
        return false;
    }
    if (IsYieldReady()) Harvest();
    CleanPerchSlot();
    _movementController->ForceCancelMovement(data.GUID.value_or(""), *this);
    // Marks the butterfly as laying until OnEnterLayEgg clears it; the arrival, the laying state
    // and the cleanup hook all go by this field.
    _targetEggSlot = slot;
    targetLocation = slot->_position;
    _hoverRoomID.reset();
    targetRoomID = slot->_roomIDInt;
    _takeOff = false;
    _layEggHCCost = layEggHCCost;
    // A free lay passes false and leaves saving alone; a paid one holds it until the egg exists or
    // the charge is returned.
    BlockSavingForLay(layEggHCCost > 0);
    const eng::Delegate<> cleanupDuringLay = eng::bind(this, &MothEntity::OnCleanupDuringLay);
    // Keeps one subscription however many times this butterfly lays, so its end triggers one call.
    OnCleanup.remove(cleanupDuringLay);
    OnCleanup.add(cleanupDuringLay);
    RunFusingStepAfter(0.1f, [](MothEntity& me) {
        // Either target may have been dropped during the delay, and then no flight begins.
        if (!me.targetLocation || !me._targetEggSlot) return;
        const eng::Ref<MothEntity> self(&me);
        me._movementController->MigrateEntity(
            me.data.GUID.value_or(""), me, VerrinConstants::speedMothMigration * me._mothSpeedScalar, false,
            *me.targetLocation, std::nullopt,
            [self] {
                if (MothEntity* layer = self.get()) layer->OnLayEggArrival();
            },
            false);
    });
    _staticInterfaceLayer->OpenBottomButtons();
    return true;
}

// Makes no egg yet: that happens in OnEnterLayEgg. If the slot was taken during the flight, the
// spending notice and the flare are left out, but the arrival is still completed.
void MothEntity::OnLayEggArrival() {
    if (_targetEggSlot && !_targetEggSlot->Occupied()) {
        AnnounceHCSpent(_layEggHCCost);
        if (_gameParticleManager != nullptr)
            _gameParticleManager->CreateFlareEffect(sceneObject(), Effects::FlareEffectTypes::LayEgg, _flareLayEggOffset,
                                                    {}, true);
    }
    OnLayEggComplete();
}

// Clears the flight's targets but leaves `_targetEggSlot` and the cost in place, because
// OnEnterLayEgg still has to lay or refund with them.
void MothEntity::OnLayEggComplete() {
    PlayAudio("Incubator/Incubator_Create_Egg");
    ResetNodeRotation();
    targetRoomID.reset();
    targetLocation.reset();
    _takeOff = true;
    _touchesDown = false;
    CleanDragging();
}

void MothEntity::OnEnterLayEgg() {
    _stateTime = 0.0f;
    _takeOff = false;
    // From here this method settles the charge itself, so the hook that would refund it at the
    // butterfly's end is taken off first.
    OnCleanup.remove(eng::bind(this, &MothEntity::OnCleanupDuringLay));
    const std::string species = Species();
    bool laid = false;
    if (_targetEggSlot && !_targetEggSlot->Occupied()) {
        GameEntity* made = _gameMarkerManager->CreateNewEgg(_targetEggSlot->_position, species, 0.0f);
        // A null result counts as not laid and leads to the refund below, just like an occupied
        // slot.
        if (made != nullptr) {
            if (auto* egg = dynamic_cast<EggEntity*>(made)) egg->SetEggReadyToBeHatched();
            Broadcast(MessageIDs::OnEggLayed, made->data.GUID.value_or(""));
            _analyticsManager->LogEvent("LayEgg", {EventParameter("SpeciesID", species)});
            _playerInventory->IncrementSpeciesLayCount(species, 1);
            laid = true;
        }
    }
    if (laid) {
        // Forgetting the cost means no later refund can return HC for an egg that was made. Saving
        // resumes now that charge and egg both exist.
        _layEggHCCost = 0;
        BlockSavingForLay(false);
    } else
        RefundLayEgg("its egg slot was taken");
    // Dropped before the next flight, so the butterfly no longer counts as laying while it leaves.
    _targetEggSlot.reset();
    MigrateToRandomRoom();
}

void MothEntity::RefundLayEgg(const std::string& reason) {
    // The cost is copied and zeroed first, so a second call finds 0 and returns nothing. With a
    // cost of 0, as in a free lay, the call still lifts any hold on saving.
    const int cost = _layEggHCCost;
    _layEggHCCost = 0;
    BlockSavingForLay(false);
    if (cost <= 0 || _playerInventory == nullptr) return;
    CLog::LogWarning("[MothEntity] " + data.GUID.value_or("") + " laid no egg (" + reason + "): " +
                     std::to_string(cost) + " HC given back");
    _playerInventory->ModifyHC(cost, "LayEggRefund __ ::id " + Species(), 1);
}

void MothEntity::BlockSavingForLay(bool block) {
    // Repeated calls with the same value do nothing, which keeps each block matched by one unblock
    // under the same key, `this`. Without a persistence manager the flag stays false.
    if (block == _layBlocksSaving || _persistenceManager == nullptr) return;
    _layBlocksSaving = block;
    if (block)
        _persistenceManager->BlockSaving(this);
    else
        _persistenceManager->UnblockSaving(this);
}

void MothEntity::OnCleanupDuringLay() {
    // A target slot still set means the lay has not reached its end.
    if (_targetEggSlot) RefundLayEgg("it ended before laying");
}

// ---- Shared steps ----

void MothEntity::RunFusingStepAfter(float seconds, void (*step)(MothEntity&)) {
    // `step` is a plain function pointer, so the lambdas given to it can capture nothing and
    // receive the butterfly as an argument instead. It is looked up through the handle when the
    // delay ends; without a runner the step is dropped.
    Gatewise::CoroutineManager* runner = _coroutineManager.get();
    if (runner == nullptr) return;
    const eng::Ref<MothEntity> self(this);
    runner->RunActionAfterDelay(
        [self, step] {
            if (MothEntity* me = self.get()) step(*me);
        },
        seconds, true);
}

}  // namespace Glissom::Entities
