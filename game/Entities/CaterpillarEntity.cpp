/*
 * Runs a caterpillar from its arrival in the scene through growing, feeding and moving to its
 * replacement by a pupa. A finished timer brings a leaf; the leaf calls back into the feeding
 * steps, which pay out, raise the level and restart the timer until the last level is reached.
 * Then a pupa is made in a free slot, or the caterpillar waits for a room to open. Delayed steps,
 * leaf callbacks and panel actions hold an eng::Ref and do nothing once the caterpillar is gone.
 * The level in the creature record decides clips, panel contents and pupation, so changes to it
 * are followed by StoreRecord.
 */
#include "game/Entities/CaterpillarEntity.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "engine/UI/WorldText.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "game/Entities/CaterpillarLeafEntity.h"
#include "game/Entities/SpeciesSkins.h"
#include "game/Managers/GameMarkerManager.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/ToastTemplate.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Animation::AnimationCommand;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotDataItem;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::UI::ToastDisplayType;
using VerrinGamePlatform::UI::ToastTemplate;

namespace {

constexpr int kMaxLevel = VerrinConstants::caterpillarMaxLevel;

// The match is exact and case-sensitive; any other text, an empty one included, leaves the size at
// 1.
float SizeScale(const std::string& size) {
    if (size == "Medium") return 1.14f;
    if (size == "Large") return 1.3f;
    return 1.0f;
}

// The two overloads post on different instances, since each MessagePost instantiation has its own.
// A listener for a message sent with a GUID must therefore listen on MessagePost<std::string>.
void Broadcast(MessageIDs id, const std::string& guid) { MessagePost<std::string>::Instance().Broadcast(id, guid); }
void Broadcast(MessageIDs id) { MessagePost<>::Instance().Broadcast(id); }

}  // namespace

// The marker and room managers are required and come by reference. The particle and ability
// managers may be null, so their uses are guarded. None of them is owned here.
void CaterpillarEntity::InitOwn(Managers::GameMarkerManager& gameMarkerManager,
                                Managers::GameParticleManager* gameParticleManager, RoomManager& roomManager,
                                AbilityManager* abilityManager) {
    _gameMarkerManager = &gameMarkerManager;
    _gameParticleManager = gameParticleManager;
    _rooms = &roomManager;
    _abilities = abilityManager;
}

bool CaterpillarEntity::IsCaterpillarType(const GameEntity& entity) {
    return entity.data.entityType == VerrinConstants::entityTypes().at("TYPE_CATERPILLAR");
}

// ---- Start ----

void CaterpillarEntity::onStart() {
    // The species is checked before anything else because the wait time, size, clips and panel
    // title all depend on it.
    if (_reference->GetSpecies(Species()) == nullptr) {
        // A record of a species this game does not know: not made, and its record stays saved.
        CLog::LogError("[CaterpillarEntity] " + data.GUID.value_or("") + " is of the unknown species \"" +
                       Species() + "\": not made, its record kept");
        _rooms->RemoveEntityFromSlot(*this, SlotType::egg, std::nullopt, false, false, false);
        CleanupWithScene();
        return;
    }
    // Added only after the species check, so an entity of an unknown species never runs
    // OnOwnCleanup; that is why the branch above empties the egg slot itself.
    OnCleanup.add(eng::bind(this, &CaterpillarEntity::OnOwnCleanup));
    // A save written by another build may hold a level past the last: it is the last.
    if (data.currLevel > kMaxLevel) {
        CLog::LogWarning(eng::format("[CaterpillarEntity] {0} saved at level {1}: read as {2}", data.GUID.value_or(""),
                                     data.currLevel, kMaxLevel));
        // Clamped before the pupation test and written back at once, so that the record and the
        // pupa made from it carry a level within range.
        data.currLevel = kMaxLevel;
        StoreRecord();
    }
    // AfterStartDelay runs a second later and needs the level as it was now, even if the
    // caterpillar has matured in between.
    _levelAtStart = data.currLevel;
    // There are three outcomes. Below the last level the start goes on in full; a caterpillar
    // replaced by its pupa stops here; one without a free pupa slot goes on just far enough to be
    // drawn and idle.
    if (ShouldChickBePupa() && !_waitingForPupaSlot) return;
    _gameEntityAnimator->InitAnimator(*this, _animationName);
    _gameEntityAnimator->SwitchSkin(*this, Species(), _animationName);
    PlayIdleSequence();
    // A waiting caterpillar gets no touch actions, toasts or timer. Code that can reach it must
    // cope with their absence, as the null checks on Timer and _toast do.
    if (_waitingForPupaSlot) return;
    _abilityConnection =
        PlayerInventory::OnEntityUsingAbilityChanged().connect(
            eng::bind(static_cast<GameEntity*>(this), &GameEntity::CheckIfShouldLightUpAbility));
    _touchManager->RegisterDownButtonAction(sceneObject(), eng::bindFunc(this, &CaterpillarEntity::OnTouchDown),
                                            VerrinConstants::touchPriorityEntity);
    _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &CaterpillarEntity::OnTouchUp),
                                          VerrinConstants::touchPriorityEntity);
    waitTime = _reference->GetWaitTimeForCaterpillar(Species(), false);
    // Scales the animation node rather than the root, so the root's own scale is left alone.
    if (eng::SceneObject* node = animationNode.get()) {
        const float scale = SizeScale(_reference->GetSpeciesSizeForID(Species()));
        node->transform().setLocalScale({scale, scale, scale});
    }
    ToastTemplate& toast = _toastFactory->Create();
    toast.AddToastToGameObject(sceneObject(), ToastDisplayType::AboveEntity, toastOffset, false, false);
    toast.SetVisible(false, true, false, true);
    _toast = toast;
    ToastTemplate& timer = _toastFactory->Create();
    timer.AddToastToGameObject(sceneObject(), ToastDisplayType::BelowEntity, timerOffset, true, false);
    Timer = timer;
    StartTimer();
    _transitConnection =
        PlayerInventory::OnEntityInTransitChanged().connect(eng::bind(this, &CaterpillarEntity::CheckIfTransitEnded));
    RunAfter(1.0f, &CaterpillarEntity::AfterStartDelay);
    // The glow is optional, and lit only while the player has not yet discovered this species.
    if (eng::SceneObject* glow = _newSpeciesGlow.get())
        glow->setActive(!_collectionManager->IsSpeciesDiscovered(Species()));
    // Takes over from the idle started above: a fed caterpillar past level 0 starts out asleep,
    // while a hungry or newborn one is sent back to its idle clip.
    PlaySleepSequence();
    if (OnInit) OnInit();
}

// Runs one second after onStart. It announces what the player can do with the caterpillar, then
// settles its position on the egg slot.
void CaterpillarEntity::AfterStartDelay() {
    if (!IsCaterpillarInIncubator()) {
        // Outside the incubator a caterpillar that started at level 0 is announced as ready to
        // move; separately, a hungry one is announced as ready to be fed and any other shows its
        // remaining time.
        if (_levelAtStart == 0) Broadcast(MessageIDs::OnEntityReadyToMove, data.GUID.value_or(""));
        if (IsHungry())
            Broadcast(MessageIDs::OnEntityReadyToBeFed, data.GUID.value_or(""));
        else
            ShowTimerForAMoment(true);
    }
    const auto eggSlots = _rooms->GetSlotsOfTypeFromRoomID(data.homeRoomID.value_or(""), SlotType::egg, false);
    if (eggSlots.empty() || spawningInGrowSpot) return;
    eng::Transform& transform = sceneObject().transform();
    const eng::Vector3 seat = eggSlots.front()._position + VerrinConstants::CATERPILLAR_OFFSET;
    const eng::Vector3 at = transform.localPosition();
    const float dx = at.x - seat.x, dy = at.y - seat.y, dz = at.z - seat.z;
    // Adds the offset only if the caterpillar is not already on its seat; 1e-10 is a squared
    // distance, so the tolerance is 0.00001 units. One standing exactly at the slot position lands
    // on the seat, and one already there is not shifted a second time.
    if (dx * dx + dy * dy + dz * dz >= 1e-10f) transform.setLocalPosition(at + VerrinConstants::CATERPILLAR_OFFSET);
}

// Undoes what onStart and the later steps set up outside this object: the slot, both inventory
// connections, the room listener and the leaf. A new subscription made elsewhere in the class
// needs its counterpart here.
void CaterpillarEntity::OnOwnCleanup() {
    _rooms->RemoveEntityFromSlot(*this, SlotType::egg, std::nullopt, false, false, false);
    _abilityConnection.disconnect();
    _transitConnection.disconnect();
    MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnExpansionOpened,
                                                  eng::bind(this, &CaterpillarEntity::OnRoomOpened));
    CleanupLeaf();
    Broadcast(MessageIDs::OnForestCreatureDestroyed);
}

// Runs a member step after a delay. The step is dropped if the caterpillar has gone by then, and
// also if there is no coroutine manager, so nothing essential to cleanup should depend on it.
void CaterpillarEntity::RunAfter(float seconds, void (CaterpillarEntity::*step)()) {
    Gatewise::CoroutineManager* runner = _coroutineManager.get();
    if (runner == nullptr) return;
    const eng::Ref<CaterpillarEntity> self(this);
    runner->RunActionAfterDelay(
        [self, step] {
            if (CaterpillarEntity* me = self.get()) (me->*step)();
        },
        seconds, true);
}

// ---- Pupation ----

bool CaterpillarEntity::ShouldChickBePupa() {
    // Despite its name this is no plain query: at the last level it also starts the replacement.
    // It returns true even when no pupa slot was found, so the caller has to look at
    // _waitingForPupaSlot to tell the two apart.
    if (data.currLevel <= kMaxLevel - 1) return false;
    changingIntoPupa = true;
    _removeThisFromSlotOnPupaDestroy = true;
    ReplaceCaterpillarWithPupa();
    return true;
}

// Returns true once the pupa has taken over and false while the caterpillar must wait. It may run
// several times for one caterpillar, as each opened room triggers another try through
// OnRoomOpened.
bool CaterpillarEntity::ReplaceCaterpillarWithPupa() {
    const eng::Vector3 here = sceneObject().transform().position();
    std::optional<SlotDataItem> slot;
    const auto own = _rooms->GetSlotsOfTypeFromRoomID(data.homeRoomID.value_or(""), SlotType::pupa, false);
    if (!own.empty()) {
        slot = own.front();
    } else {
        // A room without a pupa slot: the nearest free one of the open garden.
        const SlotDataItem nearest = _rooms->GetNearestEmptySlotOfTypeToPoint(SlotType::pupa, {here.x, here.y});
        // An empty slot ID is treated as no slot found, and the occupancy is checked again before
        // the slot is accepted.
        if (!nearest._slotID.empty() && !nearest.Occupied()) slot = nearest;
    }
    if (!slot) {
        // Nowhere to pupate yet: the caterpillar waits at the last level for a room to open.
        if (!_waitingForPupaSlot) {
            // The message and the listener belong to the first failed try only; without this check
            // each further failure would register again.
            CLog::LogWarning("[CaterpillarEntity] No free pupa slot for " + data.GUID.value_or("") +
                             ": it waits at level 4 until a room opens");
            MessagePost<std::string>::Instance().Listen(MessageIDs::OnExpansionOpened,
                                                        eng::bind(this, &CaterpillarEntity::OnRoomOpened));
        }
        _waitingForPupaSlot = true;
        // Blocks touches through OnTouchDown and OnTouchUp, so a caterpillar due to pupate can no
        // longer be opened, moved or targeted.
        changingIntoPupa = true;
        manualInteractable = false;
        StopTimer();
        return false;
    }
    if (_waitingForPupaSlot) {
        // Stops listening before the pupa is made, so a later room opening cannot start a second
        // replacement.
        MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnExpansionOpened,
                                                      eng::bind(this, &CaterpillarEntity::OnRoomOpened));
        _waitingForPupaSlot = false;
    }
    // The pupa is given the caterpillar's uniqueCreatureID, which ties both stages to one creature
    // and lets the loop below find the new record.
    GameEntity* pupa = _gameMarkerManager->CreateNewPupa(slot->_position, Species(), 0.0f, std::nullopt,
                                                         std::nullopt, data.uniqueCreatureID);
    const std::string pupaType = VerrinConstants::entityTypes().at("TYPE_PUPA");
    // The saved copy of the pupa's record takes the level too; it is the newest pupa record of this creature.
    auto& creatures = _playerInventory->GetCreatures();
    // Searches from the back and stops at the first match, so an older pupa record with the same
    // ID keeps its level.
    for (auto it = creatures.rbegin(); it != creatures.rend(); ++it) {
        if (it->entityType == pupaType && it->uniqueCreatureID == data.uniqueCreatureID) {
            it->currLevel = data.currLevel;
            break;
        }
    }
    // The live pupa and its saved record are set separately; setting just one could leave the
    // level on screen and in the save apart.
    if (pupa != nullptr) pupa->data.currLevel = data.currLevel;
    // The caterpillar's record leaves the creature list with the pupa's arrival, before anyone hears of it:
    // a save asked for by a listener must not hold the creature twice.
    if (_playerInventory != nullptr && _playerInventory->CreatureBucketData() != nullptr)
        _playerInventory->RemoveFromCreatures(data);
    Broadcast(MessageIDs::OnCaterpillarBecamePupa, data.GUID.value_or(""));
    if (pupa != nullptr && _removeThisFromSlotOnPupaDestroy) {
        // The pupa may outlive the caterpillar, so the callback holds an eng::Ref and its own copy
        // of the room manager pointer rather than reading it through this object.
        const eng::Ref<CaterpillarEntity> self(this);
        RoomManager* rooms = _rooms;
        pupa->OnCleanup.add([self, rooms] {
            if (CaterpillarEntity* me = self.get())
                rooms->RemoveEntityFromSlot(*me, SlotType::egg, std::nullopt, false, false, false);
        });
    }
    // Comes last because the steps above still read the record, the species and the slot managers
    // of this object.
    Cleanup();
    return true;
}

void CaterpillarEntity::OnRoomOpened(std::string) {
    // The flag is checked again because the message tells only that a room opened, not that this
    // caterpillar still needs a slot. If that room brings no free pupa slot, the wait simply goes
    // on.
    if (_waitingForPupaSlot) ReplaceCaterpillarWithPupa();
}

bool CaterpillarEntity::IsCaterpillarInIncubator() const {
    if (_entityManager == nullptr || _rooms == nullptr) return false;
    // The incubator's own egg slot, once assigned: a grow spot in the incubator's room is outside it.
    if (const auto slot = _rooms->GetIncubatorEggSlot()) return slot->HasOccupier(this);
    // Used only until the incubator's slot is assigned. It is the looser test: occupying any egg
    // slot in an incubator's room counts as being inside.
    for (GameEntity* incubator :
         _entityManager->GetEntitiesOfTypeList(VerrinConstants::entityTypes().at("TYPE_INCUBATOR"), false)) {
        if (incubator == nullptr) continue;
        const eng::Vector3 at = incubator->sceneObject().transform().position();
        // Without a home room of its own, the incubator is taken to belong to the room nearest to
        // it.
        const std::string room = incubator->data.homeRoomID.value_or(_rooms->GetNearestRoomToPoint(at));
        for (const SlotDataItem& slot : _rooms->GetSlotsOfTypeFromRoomID(room, SlotType::egg, false))
            if (slot.HasOccupier(this)) return true;
    }
    return false;
}

// ---- Timer ----

void CaterpillarEntity::OnTimerComplete() {
    // Inside the incubator a finished timer means ready to move, not ready to eat, so no leaf is
    // made. The message is held back a second and sent only if the caterpillar still exists.
    if (IsCaterpillarInIncubator()) {
        const eng::Ref<CaterpillarEntity> self(this);
        if (Gatewise::CoroutineManager* runner = _coroutineManager.get())
            runner->RunActionAfterDelay(
                [self] {
                    if (CaterpillarEntity* me = self.get())
                        Broadcast(MessageIDs::OnEntityReadyToMove, me->data.GUID.value_or(""));
                },
                1.0f, true);
        return;
    }
    // While the incubator slot is unassigned the follow-up waits a second, and
    // TimerCompleteDelayedActions then tests the position again.
    if (_rooms->IsIncubatorSlotAssigned())
        TimerCompleteDelayedActions();
    else
        RunAfter(1.0f, &CaterpillarEntity::TimerCompleteDelayedActions);
    maturing = false;
    // Reopens the panel only if it belongs to this caterpillar and no menu is showing, so that it
    // no longer offers to hurry a timer that has ended.
    if (_staticInterfaceLayer->CheckPanelOwner(*this) && _staticInterfaceLayer->NoMenuShowing())
        SetUpCaterpillarStatusPanel();
}

void CaterpillarEntity::TimerCompleteDelayedActions() {
    // Asked again because this may run a second after OnTimerComplete, and the caterpillar or the
    // slot assignment may have changed meanwhile.
    if (!IsCaterpillarInIncubator()) {
        CreateNewLeaf();
        HideTimerLabel();
    }
    PlayIdleSequence();
    Broadcast(MessageIDs::OnEntityReadyToBeFed, data.GUID.value_or(""));
}

void CaterpillarEntity::ShowTimerForAMoment(bool includeBar) {
    if (ToastTemplate* timer = Timer.get()) timer->ShowToastForAMoment(false, includeBar, true, includeBar);
}

void CaterpillarEntity::HideTimerLabel() {
    if (ToastTemplate* timer = Timer.get()) timer->SetVisible(false, false, false, true);
}

// ---- Leaf ----

void CaterpillarEntity::CreateNewLeaf() {
    // The old leaf goes first, so a caterpillar has at most one leaf even when this is called
    // twice while it is hungry.
    CleanupLeaf();
    const auto slots = _rooms->GetSlotsOfTypeFromRoomID(data.homeRoomID.value_or(""), SlotType::leaf, false);
    if (slots.empty()) return;
    const SlotDataItem& slot = slots.front();
    GameEntity* made = _gameMarkerManager->CreateNewCaterpillarLeaf(slot._position, Species(), 0.0f);
    auto* leaf = dynamic_cast<CaterpillarLeafEntity*>(made);
    // Covers both a null result and an entity of another type; in either case caterpillarLeaf
    // stays null.
    if (leaf == nullptr) return;
    _rooms->PlaceEntityInSlot(*leaf, SlotType::leaf, slot._slotID, false);
    // A negative slot scale marks a mirrored slot, so the leaf is flipped: an x scale of 1 becomes
    // -1.
    if (slot._xScale < 0) {
        eng::Transform& transform = leaf->sceneObject().transform();
        eng::Vector3 scale = transform.localScale();
        scale.x = -scale.x;
        transform.setLocalScale(scale);
    }
    const eng::Ref<CaterpillarEntity> self(this);
    // Wraps a method so that the leaf can call it without keeping a raw pointer to the
    // caterpillar, which may be gone before the leaf is.
    auto step = [self](void (CaterpillarEntity::*method)()) {
        return [self, method] {
            if (CaterpillarEntity* me = self.get()) (me->*method)();
        };
    };
    const auto saved = data.GetPos();
    // The three callbacks connect the leaf to the caterpillar: getting ready to eat, going back
    // from ready to hungry, and the completed feed.
    leaf->SetupLeaf({saved[0], saved[1], saved[2]}, step(&CaterpillarEntity::PlayReadyToFeedSequence),
                    step(&CaterpillarEntity::PlayFeedToReadySequence), step(&CaterpillarEntity::OnFeedComplete));
    caterpillarLeaf = *leaf;
}

void CaterpillarEntity::CleanupLeaf() {
    // A leaf already on its way out is not cleaned up twice. The reference is cleared in either
    // case.
    if (CaterpillarLeafEntity* leaf = caterpillarLeaf.get(); leaf != nullptr && !leaf->sceneObject().isPendingDestroy())
        leaf->Cleanup();
    caterpillarLeaf = nullptr;
}

// ---- Feeding ----

void CaterpillarEntity::OnFeedComplete() {
    // Read before the level goes up, so the payout is for the level at which the caterpillar was
    // fed. A quarter of the yield is paid, rounded up: 8 gives 2, and 10 gives 2.5, so 3.
    const int yield = _reference->GetYieldAmountForSpecies(Species(), data.currLevel, false);
    const int sc = static_cast<int>(std::ceil(0.25 * static_cast<double>(yield)));
    _playerInventory->ModifySC(sc, "", false);
    if (_gameParticleManager != nullptr) {
        const eng::Vector3 at = sceneObject().transform().position();
        _gameParticleManager->CreateSCParticle({at.x, at.y + 2.0f, 0.0f}, sc);
    }
    // Must come before the level is raised: the sequence picks its clips from the present level
    // and adds 1 itself to see whether this was the last feed.
    PlayFeedSequence();
    if (data.currLevel < kMaxLevel) ++data.currLevel;
    // Tests the raised level. Below the last one a new wait begins; at the last one the timer
    // ends, and the feed sequence leads on to pupation.
    if (data.currLevel < kMaxLevel) {
        UpdateTimeStamp();
        RunAfter(0.1f, &CaterpillarEntity::AfterFeedDelay);
    } else {
        StopTimer();
        HideTimerLabel();
    }
    // Stored after the level and time stamp have changed and before the broadcasts, so listeners
    // find the record up to date.
    StoreRecord();
    Broadcast(MessageIDs::OnEntityFed, data.GUID.value_or(""));
    Broadcast(MessageIDs::Goal_FeedCaterpillar);
}

void CaterpillarEntity::AfterFeedDelay() {
    StartTimer();
    ShowTimerForAMoment(true);
    if (_staticInterfaceLayer->NoMenuShowing()) SetUpCaterpillarStatusPanel();
}

// ---- Status panel ----

CaterpillarEntity::PanelState CaterpillarEntity::GetPanelState() const {
    PanelState state;
    // There is nothing to hurry in the incubator, while hungry or at the last level. The cost then
    // keeps its default and both hurry actions stay off.
    const bool noHurry = IsCaterpillarInIncubator() || IsHungry() || data.currLevel >= kMaxLevel;
    if (!noHurry) {
        // The cast drops the fraction, so 59.9 seconds left are priced as 59.
        state.hurryCost = _playerInventory->CalcHCForSeconds(static_cast<std::int32_t>(timeLeft));
        // Level 0 has a cost worked out but no paid hurry; that starts at level 1.
        state.hurry = data.currLevel >= 1;
        state.videoHurry = VerrinConstants::FYBER_CREATURE_IMPLEMENTED;
    }
    state.canMove = _rooms->GetEmptyEggSlotsCount() > 0;
    return state;
}

std::string CaterpillarEntity::Title() const {
    const bool known = _collectionManager->IsSpeciesDiscovered(Species());
    // An undiscovered species is shown under a placeholder name, so the panel does not give it
    // away.
    return _localisationProvider->GetString(known ? Species() : std::string("UNKNOWN_SPECIES"));
}

void CaterpillarEntity::SetUpCaterpillarStatusPanel() {
    const PanelState state = GetPanelState();
    const eng::Ref<CaterpillarEntity> self(this);
    auto action = [self](void (CaterpillarEntity::*method)()) -> Action {
        return [self, method] {
            if (CaterpillarEntity* me = self.get()) (me->*method)();
        };
    };
    // An empty Action stands for an option that is not offered. The move action is always passed,
    // with canMove telling separately whether an egg slot is free. The level is set against the
    // pupa's maximum, not the caterpillar's. Forget means nothing here waits for the panel.
    Quorrel::Awaiting::Forget(_staticInterfaceLayer->OpenCaterpillarStatus(
        *this, state.canMove, Title(), data.currLevel, VerrinConstants::pupaMaxLevel, state.hurryCost,
        state.hurry ? action(&CaterpillarEntity::HurryAction) : Action{},
        state.videoHurry ? action(&CaterpillarEntity::VideoHurryAction) : Action{},
        action(&CaterpillarEntity::MoveAction), false));
}

void CaterpillarEntity::HurryAction() {
    const eng::Ref<CaterpillarEntity> self(this);
    MatureWithHC(
        [self] {
            CaterpillarEntity* me = self.get();
            if (me == nullptr) return;
            // Touches are refused while maturing is set, so it is cleared as soon as the hurry has
            // gone through.
            me->maturing = false;
            me->StoreRecord();
            Broadcast(MessageIDs::Goal_HurryCaterpillar);
            if (me->_gameParticleManager != nullptr)
                me->_gameParticleManager->CreateFlareEffect(me->sceneObject(), Effects::FlareEffectTypes::HurryEntity,
                                                            me->flareOffset, {}, true);
        },
        false);
}

void CaterpillarEntity::VideoHurryAction() {
    const eng::Ref<CaterpillarEntity> self(this);
    SkipForwardWithVideo([self] {
        CaterpillarEntity* me = self.get();
        if (me == nullptr) return;
        me->StoreRecord();
        // The panel comes back only if time is still left after the skip; a caterpillar that is
        // now hungry has nothing more to hurry.
        if (!me->IsHungry()) me->SetUpCaterpillarStatusPanel();
        if (me->_gameParticleManager != nullptr)
            me->_gameParticleManager->CreateFlareEffect(me->sceneObject(), Effects::FlareEffectTypes::HurryEntity,
                                                        me->flareOffset, {}, true);
    });
}

void CaterpillarEntity::MoveAction() {
    _playerInventory->PlaceEntityInTransit(this, "");
    _staticInterfaceLayer->OpenBottomButtons();
    PlayMoveStartSequence();
    // The leaf sits in a slot of the room being left, so it does not travel along.
    // PlayMoveEndSequence makes a new one if the caterpillar is still hungry.
    CleanupLeaf();
}

void CaterpillarEntity::CheckIfTransitEnded(bool placed, eng::Component* entityInTransit,
                                            const std::optional<std::string>&) {
    // The signal reaches each connected caterpillar, so all but the one concerned leave here; the
    // rest runs only when the flag is false.
    if (placed || entityInTransit != this) return;
    StoreRecord();
    PlayMoveEndSequence();
    StartTimer();
    if (IsHungry())
        HideTimerLabel();
    else
        ShowTimerForAMoment(true);
}

void CaterpillarEntity::OnStatusPanelSpotlight(bool hasSpotlight) {
    if (hasSpotlight && !IsHungry()) ShowTimerForAMoment(false);
}

void CaterpillarEntity::ShowToastForAMoment(const std::string& text) {
    ToastTemplate* toast = _toast.get();
    if (toast == nullptr) return;
    if (eng::WorldText* label = toast->label.get()) label->text = text;
    toast->ShowToastForAMoment(false, false, true, false);
}

// ---- Touch ----

bool CaterpillarEntity::OnTouchDown(eng::Vector2) {
    // Uses the same conditions as OnTouchUp, so a press that could have no effect is not accepted.
    return GameEntityInteractable() && !maturing && !changingIntoPupa;
}

bool CaterpillarEntity::OnTouchUp(eng::Vector2) {
    // Tested again because the state can change between press and release, and because
    // ExternalTouchCall arrives here with no press before it.
    if (!GameEntityInteractable() || maturing || changingIntoPupa) return false;
    auto* host = dynamic_cast<GameEntity*>(_playerInventory->entityUsingAbility());
    // With no ability in use a tap opens the panel. Otherwise the caterpillar is offered as the
    // target; if it does not qualify, the ability stays active and the tap only plays the sound.
    if (host == nullptr) {
        SetUpCaterpillarStatusPanel();
    } else if (CanBeAbilityTarget(host)) {
        if (_abilities != nullptr) _abilities->AbilityTargetSelected(*this, *host, false);
        _playerInventory->RemoveEntityUsingAbility();
    }
    PlayAudio("Caterpillar/Caterpillar_Woken_Up");
    return true;
}

void CaterpillarEntity::ExternalTouchCall(eng::Vector2 position) { OnTouchUp(position); }

// ---- Animation ----

int CaterpillarEntity::GetAnimationStage() const { return std::min(std::max(data.currLevel, 1), 3); }

// Fills in the stage, which is the level held between 1 and 3: levels 0 and 1 both give
// "Stage1_eat", level 2 gives "Stage2_eat", and anything above 3 gives "Stage3_eat".
std::string CaterpillarEntity::Clip(const std::string& format) const {
    return eng::format(format, GetAnimationStage());
}

// Builds a command for this entity's animation. In this class a loop count of 0 is used only for
// the last clip of a chain, and a negative speed runs a clip backwards. The onEnd delegate links
// one sequence to the next.
AnimationCommand CaterpillarEntity::Command(const std::string& clip, int loop, float speed, eng::Delegate<> onEnd) {
    return AnimationCommand(this, _animationName, clip, loop, false, speed, std::move(onEnd));
}

void CaterpillarEntity::Run(std::vector<AnimationCommand> commands) {
    _gameEntityAnimator->RunAnimationCommandSequence(std::move(commands));
}

void CaterpillarEntity::PlayAudio(const std::string& id) {
    if (_audioController != nullptr) _audioController->PlayAudioEvent(id);
}

void CaterpillarEntity::PlayIdleSequence() {
    const bool hungry = IsHungry();
    // Hunger wins over level 0, so a hungry newborn uses the stage 1 hungry clip. Either way a
    // single clip runs with no follow-up, which also keeps this method and PlaySleepSequence from
    // calling each other endlessly.
    if (data.currLevel == 0 || hungry) {
        Run({Command(hungry ? Clip("Stage{0}_idlinghungry") : std::string("Stage1_idlingbirth"), 0, 1.0f)});
        return;
    }
    eng::Rng& rng = eng::Rng::shared();
    std::vector<AnimationCommand> chain;
    // A random number of rounds, each a stretch of happy idling followed by a randomly chosen
    // extra, so that caterpillars side by side do not move in step. The clip names are fixed when
    // the chain is built, so a later level change does not alter it.
    const int happyRounds = rng.range(1, 5);
    for (int i = 0; i < happyRounds; ++i) {
        chain.push_back(Command(Clip("Stage{0}_idlinghappy"), rng.range(5, 15), 1.0f));
        switch (rng.range(1, 5)) {
            case 1:
                chain.push_back(Command(Clip("Stage{0}_silly"), 1, 1.0f));
                break;
            case 2:
                chain.push_back(Command(Clip("Stage{0}_laughing"), 1, 1.0f));
                break;
            case 3:
                chain.push_back(Command(Clip("Stage{0}_happytosuperhappy"), 1, 1.0f));
                chain.push_back(Command(Clip("Stage{0}_superhappy"), rng.range(1, 4), 1.0f));
                // The same transition run backwards returns to the happy pose, so the next round
                // starts from where its first clip expects.
                chain.push_back(Command(Clip("Stage{0}_happytosuperhappy"), 1, -1.0f));
                break;
            default:
                chain.push_back(Command(Clip("Stage{0}_idlinghappy"), 10, 1.0f));
                break;
        }
    }
    chain.push_back(Command(Clip("Stage{0}_idlinghappy"), 4, 1.0f));
    // The chain ends by falling asleep; PlaySleepSequence then checks hunger afresh, since it may
    // have set in during the chain.
    chain.push_back(Command(Clip("Stage{0}_happytosleep"), 1, 1.0f, eng::bind(this, &CaterpillarEntity::PlaySleepSequence)));
    Run(std::move(chain));
}

void CaterpillarEntity::PlaySleepSequence() {
    PlayCaterpillarAudio();
    if (data.currLevel == 0 || IsHungry()) {
        PlayIdleSequence();
        return;
    }
    Run({Command(Clip("Stage{0}_idlingsleep"), 0, 1.0f)});
}

void CaterpillarEntity::PlayCaterpillarAudio() {
    if (IsHungry()) PlayAudio("Caterpillar/Caterpillar_Hungry_Alert");
}

void CaterpillarEntity::PlayHatchSequence() {
    Run({Command("Stage1_birth", 1, 1.0f), Command("Stage1_idlingbirth", 0, 1.0f)});
}

void CaterpillarEntity::PlayMoveStartSequence() {
    PlayAudio("Caterpillar/Caterpillar_Pickup");
    // Level 0 has its own carrying pose, entered from the birth pose; later levels are carried in
    // their happy idle.
    if (data.currLevel == 0)
        Run({Command("Stage1_birthtomove", 1, 1.0f), Command("Stage1_idlingmove", 0, 1.0f)});
    else
        Run({Command(Clip("Stage{0}_idlinghappy"), 0, 1.0f)});
    Broadcast(MessageIDs::OnCaterpillarMovingStart, data.GUID.value_or(""));
}

void CaterpillarEntity::PlayMoveEndSequence() {
    const bool hungry = IsHungry();
    // A fed caterpillar just idles, and a hungry one gets its leaf back. Level 0 leaves the
    // carrying pose by the reversed clip, and AfterBirthMoveEnd decides what follows.
    if (data.currLevel >= 1 && !hungry) {
        PlayIdleSequence();
    } else if (data.currLevel >= 1) {
        CreateNewLeaf();
        Run({Command(Clip("Stage{0}_happytohungry"), 1, 1.0f, eng::bind(this, &CaterpillarEntity::PlayIdleSequence))});
    } else {
        Run({Command("Stage1_birthtomove", 1, -1.0f, eng::bind(this, &CaterpillarEntity::AfterBirthMoveEnd))});
    }
    Broadcast(MessageIDs::OnCaterpillarMovingEnd, data.GUID.value_or(""));
    PlayAudio("Caterpillar/Caterpillar_Putdown");
}

void CaterpillarEntity::AfterBirthMoveEnd() {
    // A newborn set down outside the incubator, and not hungry, matures here; inside it, nothing
    // changes but the animation.
    if (IsCaterpillarInIncubator() || IsHungry())
        PlayIdleSequence();
    else
        Mature();
    StoreRecord();
}

void CaterpillarEntity::PlayFeedSequence() {
    if (eng::ParticleSystem* particle = leafParticle.get()) {
        // The template leaves this object inactive, so it must be switched on before the burst can
        // play.
        particle->sceneObject().setActive(true);
        particle->play();
    }
    PlayAudio("Caterpillar/Caterpillar_Eating");
    std::vector<AnimationCommand> chain{Command(Clip("Stage{0}_readytoeat"), 1, 1.0f),
                                        Command(Clip("Stage{0}_eat"), 1, 1.0f)};
    // The level has not been raised yet, hence the + 1. If the last level is 4, a feed at level 3
    // gives 4 and takes this branch, while one at level 2 gives 3 and returns to idling.
    if (data.currLevel + 1 >= kMaxLevel) {
        _staticInterfaceLayer->OpenBottomButtons();
        // Stops further interaction at once, since changingIntoPupa is set only after the
        // chrysalis clip has ended.
        manualInteractable = false;
        chain.push_back(Command(Clip("Stage{0}_eattohappy"), 1, 1.0f));
        chain.push_back(Command(Clip("Stage{0}_happytochrysalis"), 1, 1.0f,
                                eng::bind(this, &CaterpillarEntity::PupateAfterFeeding)));
    } else {
        chain.push_back(
            Command(Clip("Stage{0}_eattohappy"), 1, 1.0f, eng::bind(this, &CaterpillarEntity::PlayIdleSequence)));
    }
    Run(std::move(chain));
}

void CaterpillarEntity::PupateAfterFeeding() {
    // By now OnFeedComplete has raised the level, so the pupa takes over the last level. If no
    // slot is free, the caterpillar stays and waits.
    changingIntoPupa = true;
    ReplaceCaterpillarWithPupa();
}

void CaterpillarEntity::PlayReadyToFeedSequence() {
    // Double speed turns the one-second clip into half a second. PlayFeedToReadySequence runs it
    // back at the same pace and returns to idling.
    Run({Command(Clip("Stage{0}_hungrytoready"), 1, 2.0f), Command(Clip("Stage{0}_idlingready"), 0, 1.0f)});
}

void CaterpillarEntity::PlayFeedToReadySequence() {
    Run({Command(Clip("Stage{0}_hungrytoready"), 1, -2.0f, eng::bind(this, &CaterpillarEntity::PlayIdleSequence))});
}

void CaterpillarEntity::PlayReadyToEatSequence() {
    // Does nothing at any level but 1, which is why the clip names are written out for stage 1.
    if (data.currLevel != 1) return;
    Run({Command("Stage1_eat", 3, 1.0f), Command("Stage1_eattohappy", 1, 1.0f)});
}

void CaterpillarEntity::StoreRecord() {
    if (_playerInventory != nullptr) _playerInventory->UpdateCreatureRecord(data);
}

// ---- Template ----

namespace {

// The clips of every stage, and the birth clips of the first; lengths in seconds.
std::shared_ptr<const eng::SkeletonData> CaterpillarSkeleton() {
    // Built once and shared by each caterpillar. It holds 4 birth clips and 15 for each of 3
    // stages, 49 in all. The names must match what Clip and the play methods ask for, so a new
    // clip has to be added here too.
    static const std::shared_ptr<const eng::SkeletonData> shared = [] {
        auto skeleton = std::make_shared<eng::SkeletonData>();
        skeleton->slots.push_back({"body", "body", {}});
        skeleton->skins.emplace_back("default");
        SpeciesSkins::AddTo(*skeleton);
        for (const char* name : {"Stage1_birth", "Stage1_idlingbirth", "Stage1_birthtomove", "Stage1_idlingmove"})
            skeleton->animations.push_back({name, 1.0f});
        for (int stage = 1; stage <= 3; ++stage) {
            for (const char* clip :
                 {"idlinghungry", "idlinghappy", "silly", "laughing", "happytosuperhappy", "superhappy", "happytosleep",
                  "idlingsleep", "hungrytoready", "idlingready", "readytoeat", "eat", "eattohappy",
                  "happytochrysalis", "happytohungry"})
                skeleton->animations.push_back({"Stage" + std::to_string(stage) + "_" + clip, 1.0f});
        }
        return std::shared_ptr<const eng::SkeletonData>(std::move(skeleton));
    }();
    return shared;
}

}  // namespace

// The particle and glow objects start inactive: PlayFeedSequence switches on the first, and
// onStart sets the second by whether the species is discovered. Both are handed to the entity
// here, and the code using them accepts null.
VerrinGamePlatform::Installers::ObjectTemplate CaterpillarEntity::Template() {
    return {"Caterpillar", [](eng::SceneObject& root) {
                auto& entity = root.addComponent<CaterpillarEntity>();
                root.createChild("Caterpillar").addComponent<eng::Skeleton>().setData(CaterpillarSkeleton());
                eng::SceneObject& particleObject = root.createChild("LeafParticle");
                auto& particle = particleObject.addComponent<eng::ParticleSystem>();
                particle.main.loop = false;
                particle.main.duration = 1.0f;
                particleObject.setActive(false);
                entity.leafParticle = particle;
                eng::SceneObject& glow = root.createChild("NewSpeciesGlow");
                glow.setActive(false);
                entity._newSpeciesGlow = glow;
            }};
}

}  // namespace Glissom::Entities
