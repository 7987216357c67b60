#include "game/Entities/DecorationEntity.h"

#include <algorithm>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "audio/IAudioController.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/RichLabel.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "extensions/Extensions/Easing.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/DecorData.h"
#include "platform/Data/SlotType.h"
#include "platform/Effects/IReticleTemplate.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Entities {

namespace {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::DecorData;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::PlayerInventory;
using DecorSelf = DecorationEntity;
using DecorEventParameter = Quorrel::Groundwell::Managers::Analytics::EventParameter;

}  // namespace

void DecorationEntity::InitOwn(DecorationManager* decorations, AssetLoader* assetLoader,
                               AbilityManager* abilities, RoomManager* rooms, DialogManager* dialogs) {
    _decorManager = decorations;
    _assetLoader = assetLoader;
    _abilities = abilities;
    _rooms = rooms;
    _dialogs = dialogs;
}

DecorData* DecorationEntity::DecorItem() const {
    return _decorManager != nullptr ? _decorManager->GetDecorOnSlot(GUID()) : nullptr;
}

void DecorationEntity::onStart() {
    OnCleanup.add([self = eng::Ref<DecorSelf>(*this)] {
        DecorSelf* me = self.get();
        if (me == nullptr) return;
        if (me->_rooms != nullptr)
            me->_rooms->RemoveEntityFromSlot(*me, SlotType::decoration, me->slotID, false, false, true);
        me->_transitConnection.disconnect();
    });
    _transitConnection = PlayerInventory::OnEntityInTransitChanged().connect(
        eng::bind(this, &DecorSelf::CheckIfShouldLightUp));
    if (_touchManager != nullptr)
        for (const eng::Ref<eng::SpriteRenderer>& part : {lockedSlot, unlockedSlot, decorIcon})
            if (eng::SpriteRenderer* renderer = part.get()) {
                _touchManager->RegisterDownButtonAction(renderer->sceneObject(),
                                                        eng::bindFunc(this, &DecorSelf::OnTouchDown),
                                                        VerrinConstants::touchPriorityEntity);
                _touchManager->RegisterUpButtonAction(renderer->sceneObject(),
                                                      eng::bindFunc(this, &DecorSelf::OnTouchUp),
                                                      VerrinConstants::touchPriorityEntity);
            }
    _locked = _decorManager == nullptr || !_decorManager->GetIsSlotUnlocked(GUID());
    if (_reticleFactory != nullptr) {
        auto& reticle = _reticleFactory->Create();
        reticle.AddReticleToGameObject(sceneObject(), {},
                                       VerrinGamePlatform::Effects::IReticleTemplate::ReticleMode::Select);
        reticle.SetVisible(false, true, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
        _reticle = eng::Ref<VerrinGamePlatform::Effects::IReticleTemplate>(reticle);
    }
    if (_rooms != nullptr)
        slotID = _rooms->GetNearestSlotIDOfTypeToPoint(
            SlotType::decoration, {data.GetPos()[0], data.GetPos()[1]}, false, false, true);
    startTask(RefreshDecoration());
    RunBaseThrobSequence();
}

void DecorationEntity::Show(const eng::Ref<eng::SpriteRenderer>& sprite, bool shown) {
    if (eng::SpriteRenderer* renderer = sprite.get()) renderer->sceneObject().setActive(shown);
}

void DecorationEntity::OpenBottomButtons() {
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenBottomButtons();
}

// ---- The placed decoration ----

eng::Task<> DecorationEntity::RefreshDecoration() {
    CLog::Log("Refresh decoration on slot " + GUID());
    const DecorData* decor = DecorItem();
    if (decor == nullptr || !decor->decorID) {
        if (eng::RichLabel* label = decorName_debug.get()) label->text.clear();
        Show(decorIcon, false);
        Show(lockedSlot, _locked);
        Show(unlockedSlot, !_locked);
        data.abilityID = std::string();
        OnAbilityUsed = nullptr;
        co_return;
    }
    const std::string decorID = *decor->decorID;
    if (eng::RichLabel* label = decorName_debug.get())
        label->text = _decorManager->GetDecorSpriteNameByID(decorID);
    std::shared_ptr<eng::Sprite> sprite;
    if (_assetLoader != nullptr) sprite = co_await _assetLoader->GetDecorationSprite(decorID, destroyToken());
    if (eng::SpriteRenderer* icon = decorIcon.get()) icon->sprite = sprite;
    float w = 0.0f;
    float h = 0.0f;
    if (sprite) {
        const auto bounds = sprite->bounds();
        w = bounds.width;
        h = bounds.height;
    }
    if (eng::BoxShape2* box = decorIconCollider.get()) box->size = {w, h};
    const eng::Vector2 anchor = _decorManager->GetDecorSpriteAnchorByID(decorID);
    if (eng::SceneObject* positioner = decorPositioner.get())
        positioner->transform().setLocalPosition({anchor.x * w - w * 0.5f, h * 0.5f - anchor.y * h, 0.0f});
    Show(decorIcon, true);
    Show(unlockedSlot, true);
    Show(lockedSlot, false);
    const auto ability = _decorManager->GetDecorAbilityByID(decorID);
    data.abilityID = ability ? ability->id : std::string();
    OnAbilityUsed = [self = eng::Ref<DecorSelf>(*this)] {
        if (DecorSelf* me = self.get()) me->UseAbility();
    };
    RefreshDecorAbilityInUse();
}

void DecorationEntity::RefreshDecorAbilityInUse() {
    DecorData* decor = DecorItem();
    if (decor != nullptr && decor->abilityInUse)
        decor->abilityInUse = _decorManager->GetDecorAbilityTimeLeft(decor) > 0;
}

void DecorationEntity::UseAbility() {
    DecorData* decor = DecorItem();
    if (decor == nullptr) return;
    decor->abilityInUse = true;
    decor->abilityTimeStamp = _timeManager->GetCurrentTimestamp();
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_UseAbility);
    if (_analyticsManager != nullptr)
        _analyticsManager->LogEvent("DecorAbilityUsed",
                                    {DecorEventParameter("AbilityID", data.abilityID.value_or("")),
                                     DecorEventParameter("decorID", decor->decorID.value_or(""))});
}

// ---- Placing and removing ----

bool DecorationEntity::CanBeTransitTarget(const GameEntity* entity) const {
    return entity != nullptr && entity->data.entityType == InTransitType;
}

void DecorationEntity::CheckIfShouldLightUp(bool placed, eng::Component* inTransit,
                                            const std::optional<std::string>&) {
    const auto* entityInTransit = dynamic_cast<const GameEntity*>(inTransit);
    if (placed && entityInTransit != nullptr && entityInTransit->data.entityType == InTransitType) {
        // State 0 takes a decoration away: only a spot holding one takes part. Placing needs an uncovered
        // spot.
        if (entityInTransit->data.state == 0) {
            if (_locked || DecorItem() == nullptr) return;
        } else if (_locked) {
            return;
        }
        running = true;
        if (auto* reticle = _reticle.get())
            reticle->SetVisible(true, false, 0.0f, 0.2f, 0.2f, 0.0f, 1.0f, 1.0f, 1.0f);
    } else if (!placed && running) {
        running = false;
        if (auto* reticle = _reticle.get())
            reticle->SetVisible(false, false, 0.0f, 0.2f, 0.2f, 1.0f, 0.0f, 1.0f, 1.0f);
    }
}

// ---- Touch and the panel ----

bool DecorationEntity::OnTouchDown(eng::Vector2) {
    return GameEntityInteractable();
}

bool DecorationEntity::OnTouchUp(eng::Vector2) {
    if (running) {
        // The menu places by the id the decoration rules and the save know the spot by: its GUID (the
        // room's slot id names no spot there).
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnDecorSlotTapped, GUID());
        if (_playerInventory != nullptr) _playerInventory->RemoveEntityInTransit();
        if (Gatewise::CoroutineManager* runner = _coroutineManager.get())
            runner->RunActionAfterDelay(
                [self = eng::Ref<DecorSelf>(*this)] {
                    if (DecorSelf* me = self.get()) me->startTask(me->RefreshDecoration());
                },
                0.1f);
        return true;
    }
    RunBounceSequence();
    if (_decorManager == nullptr || _staticInterfaceLayer == nullptr) return true;
    const DecorData* decor = DecorItem();
    const std::string decorID = decor != nullptr ? decor->decorID.value_or("") : std::string();
    const std::string name = _decorManager->GetDecorNameByID(decorID);
    const std::string cooldown = _decorManager->GetDecorAbilityCoolDownByID(decorID);
    const std::string description = _decorManager->GetDecorAbilityDescriptionByID(decorID);
    const bool showAbilityButton = _decorManager->GetDecorAbilityShowButtonByID(decor, *this) ||
                                   (decor != nullptr && decor->abilityInUse);
    RefreshDecorAbilityInUse();
    decor = DecorItem();
    const bool abilityReady = _decorManager->GetDecorAbilityReadyByID(decor);
    const int waitTime = _decorManager->GetDecorAbilityCoolDown(decor);
    const auto startTime = static_cast<int>(_decorManager->GetDecorAbilityTimeStamp(decor));
    const bool hasAbility = _decorManager->GetDecorAbilityByID(decorID) != nullptr;
    const bool inUse = decor != nullptr && decor->abilityInUse;
    CLog::Log("Show Decoration Status View on slot " + GUID() + ", decorationID " + decorID);
    const int unlockCost = _locked ? _decorManager->GetUnlockCost(false) : 0;
    const int originalUnlockCost = _locked ? _decorManager->GetUnlockCost(true) : 0;
    const auto button = [self = eng::Ref<DecorSelf>(*this)](void (DecorSelf::*step)()) {
        return [self, step] {
            if (DecorSelf* me = self.get()) (me->*step)();
        };
    };
    Quorrel::Awaiting::Forget(_staticInterfaceLayer->OpenDecorationStatus(
        *this, _locked, unlockCost, name, originalUnlockCost, decorID, showAbilityButton, abilityReady,
        cooldown, description, startTime, waitTime, std::string(), button(&DecorSelf::ShowDecorChoosingMenu),
        nullptr, button(&DecorSelf::UnlockDecorationSpot), button(&DecorSelf::HighlightAbility),
        inUse ? std::function<void()>(button(&DecorSelf::VideoHurryButton)) : nullptr, hasAbility));
    return true;
}

void DecorationEntity::ShowDecorChoosingMenu() {
    CLog::Log("Show Decoration Chooseing Menu on slot " + GUID());
    if (_staticInterfaceLayer != nullptr)
        _staticInterfaceLayer->OpenDecorationMenu({}, nullptr, nullptr, false);
}

void DecorationEntity::UnlockDecorationSpot() {
    if (_decorManager == nullptr || _playerInventory == nullptr) return;
    // A second press (or one for a spot uncovered meanwhile) must not charge a spot that is not sold again.
    if (!_decorManager->GetIsSlotLocked(GUID())) {
        CLog::LogWarning("[DecorationEntity] The spot " + GUID() +
                         " is uncovered already: nothing is charged");
        return;
    }
    const int price = _decorManager->GetUnlockCost(false);
    if (_playerInventory->GetSC() < price) {
        if (_dialogs != nullptr) _dialogs->OpenBuySCDialog();
        return;
    }
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Decoration/Decoration_Slot_Unlock");
    // The charge and the spot change together: a save between frames holds both or neither.
    _playerInventory->ModifySC(-price);
    _decorManager->UnlockSlot(GUID());
    _locked = false;
    OpenBottomButtons();
    Show(lockedSlot, false);
    Show(unlockedSlot, true);
}

// ---- The ability and its cool-down ----

void DecorationEntity::HighlightAbility() {
    const DecorData* decor = DecorItem();
    if (decor == nullptr || !decor->abilityInUse) {
        if (_abilities != nullptr) _abilities->HighlightFunction(*this, data.abilityID);
        return;
    }
    RechargeAbilityWithHC(
        [self = eng::Ref<DecorSelf>(*this)] {
            if (DecorSelf* me = self.get()) me->OpenBottomButtons();
        },
        false);
}

void DecorationEntity::RechargeAbilityWithHC(std::function<void()> OnComplete, bool free) {
    if (_audioController != nullptr) _audioController->PlayAudioEvent("GUI/Button_Activate");
    if (_playerInventory == nullptr || _decorManager == nullptr) return;
    const std::int64_t left = std::max<std::int64_t>(0, _decorManager->GetDecorAbilityTimeLeft(DecorItem()));
    const std::int64_t price = free ? 0 : _playerInventory->CalcHCForSeconds(static_cast<std::int32_t>(left));
    if (_playerInventory->GetHC() < price) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return;
    }
    if (price > 0) {
        if (_dialogs == nullptr) {
            CLog::LogWarning("[DecorationEntity] No dialog to confirm the recharge of " + GUID() +
                             ": nothing is paid");
            return;
        }
        _dialogs->OpenStorageBuyAbilityRechargeDialog(
            static_cast<int>(price),
            [self = eng::Ref<DecorSelf>(*this), price, OnComplete = std::move(OnComplete)] {
                if (DecorSelf* me = self.get()) me->PayRecharge(price, OnComplete);
            });
        return;
    }
    RechargeAbility();
    if (OnComplete) OnComplete();
}

void DecorationEntity::PayRecharge(std::int64_t price, const std::function<void()>& OnComplete) {
    if (_playerInventory == nullptr || DecorItem() == nullptr) return;
    if (_playerInventory->GetHC() < price) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return;
    }
    const std::string decorID = DecorItem()->decorID.value_or("");
    const std::string abilityName =
        _decorManager != nullptr ? _decorManager->GetDecorAbilityNameByID(decorID) : std::string();
    // The payment and the stamp move together: a save between frames holds both or neither.
    _playerInventory->ModifyHC(-price, "rechargeAbility__ :: name: " + abilityName);
    RechargeAbility();
    if (_analyticsManager != nullptr) {
        const DecorEventParameter extra[] = {{"AbilityID", data.abilityID.value_or("")},
                                             {"decorID", decorID}};
        Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSink(
            *_analyticsManager, static_cast<int>(price), "RechargeDecorAbility", extra);
    }
    if (OnComplete) OnComplete();
}

void DecorationEntity::RechargeAbility() {
    DecorData* decor = DecorItem();
    if (decor == nullptr || _decorManager == nullptr) return;
    const std::int64_t left = _decorManager->GetDecorAbilityTimeLeft(decor);
    if (left > 0) decor->abilityTimeStamp -= left;
    RefreshDecorAbilityInUse();
    if (_analyticsManager != nullptr)
        _analyticsManager->LogEvent("DecorAbilityCooldownHurry",
                                    {DecorEventParameter("AbilityID", data.abilityID.value_or("")),
                                     DecorEventParameter("decorID", decor->decorID.value_or(""))});
}

void DecorationEntity::VideoHurryButton() {
    if (DecorData* decor = DecorItem()) decor->abilityTimeStamp -= VIDEO_HURRY_MINUTES;
    RefreshDecorAbilityInUse();
    OpenBottomButtons();
}

// ---- Throb and bounce ----

void DecorationEntity::SetScale(float x, float y) {
    if (eng::SceneObject* scaler = decorScalerX.get()) {
        eng::Vector3 scale = scaler->transform().localScale();
        scale.x = x;
        scaler->transform().setLocalScale(scale);
    }
    if (eng::SceneObject* scaler = decorScalerY.get()) {
        eng::Vector3 scale = scaler->transform().localScale();
        scale.y = y;
        scaler->transform().setLocalScale(scale);
    }
}

eng::Routine DecorationEntity::ScaleStep(float toX, float toY, float seconds) {
    const float fromX = decorScalerX ? decorScalerX->transform().localScale().x : BASE_SCALE;
    const float fromY = decorScalerY ? decorScalerY->transform().localScale().y : BASE_SCALE;
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        co_yield nullptr;
        elapsed += eng::engine().time().delta;
        const float eased = ::Easing::Sinusoidal::InOut(std::min(elapsed / seconds, 1.0f));
        SetScale(fromX + (toX - fromX) * eased, fromY + (toY - fromY) * eased);
    }
}

void DecorationEntity::RunBaseThrobSequence() {
    _animation = startRoutine(ThrobRoutine());
}

eng::Routine DecorationEntity::ThrobRoutine() {
    const float seconds = THROB_DURATION + eng::Rng::shared().range(0.0f, 1.0f);
    for (;;) {
        eng::Routine up = ScaleStep(BASE_THROB_MAX_SCALE, BASE_THROB_MAX_SCALE, seconds);
        co_yield std::move(up);
        eng::Routine down = ScaleStep(BASE_THROB_MIN_SCALE, BASE_THROB_MIN_SCALE, seconds);
        co_yield std::move(down);
    }
}

void DecorationEntity::RunBounceSequence() {
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Incubator/Incubator_Egg_Lands");
    stopAllRoutines();
    _animation = startRoutine(BounceRoutine());
}

eng::Routine DecorationEntity::BounceRoutine() {
    for (int k = 0; k < 6; ++k) {
        const float low = TAP_BOUNCE_MIN_SCALE + 0.04f * static_cast<float>(k) / 6.0f;
        const float high = TAP_BOUNCE_MAX_SCALE - 0.04f * static_cast<float>(k) / 6.0f;
        const float x = k == 5 ? BASE_SCALE : k % 2 == 0 ? low : high;
        const float y = k == 5 ? BASE_SCALE : k % 2 == 0 ? high : low;
        eng::Routine step = ScaleStep(x, y, BOUNCE_DURATION);
        co_yield std::move(step);
    }
    RunBaseThrobSequence();
}

VerrinGamePlatform::Installers::ObjectTemplate DecorationEntity::Template() {
    return {"DecorationSlot", [](eng::SceneObject& root) {
                auto& spot = root.addComponent<DecorationEntity>();
                eng::SceneObject& scalerX = root.createChild("DecorScalerX");
                eng::SceneObject& scalerY = scalerX.createChild("DecorScalerY");
                spot.decorScalerX = scalerX;
                spot.decorScalerY = scalerY;
                spot.lockedSlot = scalerY.createChild("LockedSlot").addComponent<eng::SpriteRenderer>();
                spot.unlockedSlot = scalerY.createChild("UnlockedSlot").addComponent<eng::SpriteRenderer>();
                eng::SceneObject& positioner = scalerY.createChild("DecorPositioner");
                spot.decorPositioner = positioner;
                eng::SceneObject& icon = positioner.createChild("DecorIcon");
                spot.decorIcon = icon.addComponent<eng::SpriteRenderer>();
                spot.decorIconCollider = icon.addComponent<eng::BoxShape2>();
                icon.setActive(false);
                spot.decorName_debug = root.createChild("DecorNameDebug").addComponent<eng::RichLabel>();
                // The covered and uncovered spot take taps over their own area.
                spot.lockedSlot->sceneObject().addComponent<eng::BoxShape2>().size = {1.5f, 1.5f};
                spot.unlockedSlot->sceneObject().addComponent<eng::BoxShape2>().size = {1.5f, 1.5f};
            }};
}

}  // namespace Glissom::Entities
