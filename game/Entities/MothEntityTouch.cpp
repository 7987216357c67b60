// How the player and the abilities act on a butterfly: its touch handlers, its status panel and the
// panel's buttons, the alternate form, take-off and landing on request, the mission perch and storing
// (declared in the touch section of MothEntity.h).
#include <string>
#include <utility>
#include <vector>

#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Text/Strings.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "game/Entities/MothEntity.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Entities/IGameEntityMovementController.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/StorageManager.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/ToastTemplate.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;

namespace {

// The entity of a component the player state holds, when it is one.
VerrinGamePlatform::Entities::GameEntity* AsEntity(eng::Component* component) {
    // The cast yields null both for a null component and for one that is not a game entity, so
    // callers have a single test for "nothing usable held".
    return dynamic_cast<VerrinGamePlatform::Entities::GameEntity*>(component);
}

}  // namespace

// ---- Touch ----

bool MothEntity::OnTouchDown(eng::Vector2) {
    // Read once, so the answer to the touch system matches what was done here: a butterfly that is
    // not interactable leaves the touch unclaimed and its state unchanged.
    const bool interactable = GameEntityInteractable();
    if (interactable) {
        PlayAudio("Butterfly/Butterfly_Tap");
        _touchesDown = true;
        CleanPerchSlot();
    }
    return interactable;
}

bool MothEntity::OnTouchDrag(eng::Vector2) {
    if (IsFusingOrLaying()) return false;
    // The first drag event starts the movement. Later events of the same drag skip this block
    // because the flag is still set.
    if (!dragging) {
        CleanPerchSlot();
        dragging = true;
        _hoverRoomID.reset();
        const std::string guid = data.GUID.value_or("");
        const eng::Ref<MothEntity> self(this);
        _movementController->DragEntity(guid, *this, VerrinConstants::speedMothDrag * _mothSpeedScalar, true, [self] {
            if (MothEntity* me = self.get()) me->OnDragMovementComplete();
        });
        // The flag was raised before the controller was asked. If the controller did not take the
        // butterfly, the flag drops again and the next drag event makes a fresh attempt.
        if (_movementController->EntityInOrAwaitingMovement(guid))
            OpenMothStatus();
        else
            dragging = false;
    }
    // Tested on every drag event, so a yield that ripens in mid-drag is collected too. Harvest
    // puts the full wait back into timeLeft, which keeps the next event from paying again.
    if (IsYieldReady()) Harvest();
    return true;
}

// The cases are tried in order: the end of a drag, a plain tap, an ability looking for a target,
// then an entity in transit looking for a fuse partner.
bool MothEntity::OnTouchExit(eng::Vector2) {
    if (!GameEntityInteractable()) return false;
    const bool wasDragging = dragging;
    _touchesDown = false;
    if (wasDragging) {
        if (IsFusingOrLaying()) return false;
        dragging = false;
        _movementController->DragEntityEnded(this);
        bool found = false;
        _finalDragDestination = _touchManager->GetTouchWorldPosition(sceneObject(), found);
        return true;
    }
    GameEntity* inTransit = AsEntity(_playerInventory->entityInTransit());
    GameEntity* usingAbility = AsEntity(_playerInventory->entityUsingAbility());
    if (inTransit == nullptr && usingAbility == nullptr) {
        if (IsFusingOrLaying()) return false;
        if (IsYieldReady()) {
            // A tap on a ready butterfly collects; the panel opens only to offer a fuse.
            Harvest();
            if (CanFuse()) OpenMothStatus();
        } else {
            OpenMothStatus();
        }
        PlayHoverAnimation(true);
        CleanPerchSlot();
        return true;
    }
    std::optional<std::string> abilityID;
    // An ability goes before a transit. The check also fills abilityID, which the harvest test
    // below relies on.
    if (usingAbility != nullptr && CanBeAbilityTargetOutString(usingAbility, abilityID)) {
        // The harvest multiplier is spent by the next harvest, so selecting this butterfly must not harvest it.
        if (abilityID != "incHrvst1") {
            TryHarvest();
            CleanPerchSlot();
        }
        if (_abilities != nullptr) _abilities->AbilityTargetSelected(*this, *usingAbility, false);
        // Cleared only after AbilityTargetSelected has used the entity, and also when there is no
        // ability manager, so the selection ends with this tap.
        _playerInventory->RemoveEntityUsingAbility();
        return true;
    }
    // Reached when no ability accepted this butterfly. A valid seeker that is not a butterfly
    // still uses up the tap, but no fuse starts.
    if (inTransit != nullptr && CanBeTransitTarget(inTransit)) {
        if (auto* seeker = dynamic_cast<MothEntity*>(inTransit)) StartFuseAsPartner(*seeker);
        return true;
    }
    // A refused ability or transit still claims the touch, and no status panel opens.
    return true;
}

void MothEntity::CleanDragging() {
    // Makes repeated calls harmless: the controller hears of an end only for a drag that is under
    // way.
    if (!dragging) return;
    dragging = false;
    _movementController->DragEntityEnded(this);
}

// ---- Status panel ----

void MothEntity::OpenMothStatus() {
    const eng::Ref<MothEntity> self(this);
    // Wraps a method as a button action. It holds a reference that is checked at the press, so a
    // button pressed after the butterfly is gone does nothing.
    auto action = [self](void (MothEntity::*method)()) -> Action {
        return [self, method] {
            if (MothEntity* me = self.get()) (me->*method)();
        };
    };
    // An empty action stands for a choice not on offer. These are decided once, as the panel
    // opens, so StoreEntity tests again when it runs. Laying differs: its action is always passed,
    // with CanLayEgg() as a separate flag.
    Action store = CanStore() ? action(&MothEntity::StoreEntity) : Action{};
    Action fuse = CanFuse() ? action(&MothEntity::FuseWithSC) : Action{};
    Action toggle = CanToggleForm() ? action(&MothEntity::ToggleNewForm) : Action{};
    Quorrel::Awaiting::Forget(_staticInterfaceLayer->OpenMothStatus(*this, CanLayEgg(), true, std::move(store),
                                                                    std::move(fuse), action(&MothEntity::LayEggWithHC),
                                                                    {}, {}, std::move(toggle)));
}

// ---- Storage and selling ----

bool MothEntity::IsStoringBlocked() const { return GameEntity::IsStoringBlocked() || IsFusingOrLaying(); }
// Fusing or laying is added to the base class's own reasons and does not replace them.
bool MothEntity::IsSellingBlocked() const { return GameEntity::IsSellingBlocked() || IsFusingOrLaying(); }

bool MothEntity::CanStore() const {
    if (_storageManager == nullptr || !_storageManager->IsAvailableSlotInStorage()) return false;
    // The threshold is inclusive: with a value of 500, a score of 499 is refused and 500 is
    // enough.
    return _playerInventory->GetPlayerScore() >= _miscManager->GetMiscValue<int>("storageUnlckScr");
}

void MothEntity::StoreEntity() {
    if (RefuseStoringWhileBusy()) return;
    const eng::Ref<MothEntity> self(this);
    Action confirmed = [self] {
        MothEntity* me = self.get();
        // A butterfly that began a fuse or a lay while the dialog showed stays: storing it would take it
        // out of the middle of that.
        if (me == nullptr || me->RefuseStoringWhileBusy() || me->_storageManager == nullptr) return;
        // Taken out first because storing may remove this butterfly; nothing is read through me
        // after StoreEntity.
        VerrinGamePlatform::UI::StaticInterfaceLayer* root = me->_staticInterfaceLayer;
        me->_storageManager->StoreEntity(me->data, false, false);
        root->OpenBottomButtons();
    };
    _dialogManager->OpenStorageConfirmationDialog("STORAGE_STORE", 1, std::move(confirmed));
}

bool MothEntity::RefuseStoringWhileBusy() const {
    if (!IsStoringBlocked()) return false;
    CLog::LogWarning("[MothEntity] " + data.GUID.value_or("") + " is fusing or laying: not stored");
    return true;
}

// ---- Alternate form ----

bool MothEntity::CanToggleForm() const {
    const std::string species = Species();
    const std::string setID = _reference->GetSetIDForSpeciesID(species);
    const std::optional<std::string> reward = _reference->GetSetSpecialReward(setID);
    if (!reward || reward->empty()) return false;
    const std::vector<std::string> parts = eng::split(*reward, "_");
    // For a species "x1" the reward must read "NEWFORM_x1b", which splits into "NEWFORM" and
    // "x1b". A form belonging to another species of the set does not match.
    if (parts.size() < 2 || parts[0] != "NEWFORM" || parts[1] != species + "b") return false;
    return _playerInventory->IsRegionSpecialRewardClaimed(setID);
}

void MothEntity::ToggleNewForm() {
    newFormActive = !newFormActive;
    const std::string skin = newFormActive ? Species() + "b" : Species();
    // Set before the record is updated, so the stored record carries the new form.
    data.altFormOn = newFormActive ? 1 : 0;
    if (_playerInventory != nullptr) _playerInventory->UpdateCreatureRecord(data);
    _gameEntityAnimator->SwitchSkin(*this, skin, _animationName);
    // A butterfly on a mission changes its skin but keeps its place and state clock.
    if (!_missioning) {
        _stateTime = 0.0f;
        PerchingExit();
    }
    if (_gameParticleManager != nullptr) _gameParticleManager->CreateGenericSparkle(sceneObject().transform().position());
}

// ---- Abilities and missions ----

void MothEntity::ForceTakeOff() {
    if (_missioning) return;
    _stateTime = 0.0f;
    PerchingExit();
}

void MothEntity::ForceLand() {
    // One already perching is left alone, so a repeated request does not restart its state or send
    // it elsewhere.
    if (_missioning || IsPerching()) return;
    _stateTime = 0.0f;
    CleanPerchSlot();
    MigrateToNearestEmptyPerch();
}

bool MothEntity::CanForceFlyToMissionPerch() const { return !_missioning && !IsFusingOrLaying(); }

void MothEntity::ForceFlyToMissionPerch() {
    if (_missioning) return;
    // Even with no delay the harvest goes through the coroutine runner, which checks for fusing or
    // laying when it runs. This method does not check that itself, so ask
    // CanForceFlyToMissionPerch first.
    TryHarvestDelay(0.0f);
    if (!_leavingMissionSlot) _missioning = true;
}

void MothEntity::FlyToMissionPerch(bool) {
    // Unlike the forced flight, this harvests nothing. A butterfly still leaving its mission slot
    // is not marked again.
    if (!_leavingMissionSlot) _missioning = true;
}

void MothEntity::FlyAwayFromMissionPerch() {
    // Once this is cleared, ForceTakeOff and ForceLand act on the butterfly again.
    _missioning = false;
    MigrateToRandomRoom();
}

bool MothEntity::CanBeAbilityTargetOutString(const GameEntity* entityUsingAbility,
                                             std::optional<std::string>& abilityID) const {
    // Emptied first, so a null entity cannot leave the caller with an ID from an earlier check.
    abilityID.reset();
    if (entityUsingAbility == nullptr) return false;
    return CanBeAbilityTarget(entityUsingAbility, abilityID);
}

void MothEntity::TutorialShowToastForAMoment() {
    if (VerrinGamePlatform::UI::ToastTemplate* timer = Timer.get()) timer->ShowToastForAMoment(false, true, true, false);
}

}  // namespace Glissom::Entities
