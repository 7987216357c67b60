/*
 * Shows an unopened area as a covered block with a price sign, sells chops on it, and removes the
 * block once its room is open. RefreshExpansion chooses inactive, preactive or active from the
 * expansion manager and the player's SC, and the state setters bring sprites, collider, sign,
 * depth and wiggle into line. A tap on an active block opens a panel that calls back into
 * CheckIfCanAfford for prices and TryChop for the chop; ForceChop is the ability's way in, and
 * both chops end in HandleChop. The inventory holds the lasting chop count; numChops is a local
 * copy, raised at once and reread on refresh.
 */
#include "game/Entities/ExpansionEntity.h"

#include <array>
#include <cmath>
#include <utility>

#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "audio/IAudioController.h"
#include "engine/Physics2D/CircleShape2.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "extensions/Extensions/Easing.h"
#include "extensions/Extensions/StringExtensions.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/SlotType.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/IRoomManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Entities {

namespace {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Utilities::CoroutineUtils;
using ExpansionSelf = ExpansionEntity;

// The limit sizes the icon row and ends the chopping here, so the build stops if the platform's
// constant ever differs from this class's.
static_assert(ExpansionEntity::MAX_CHOPS == VerrinConstants::MAX_CHOPS);

// One step of the sign's wiggle or the cover's shake: how far, over how long, eased how.
struct ExpansionMotionStep {
    // Relative to where the step before ended: degrees for the wiggle, local x units for the
    // shake.
    float amount;
    float seconds;
    // Takes the step's progress from 0 to 1 and returns the share of the amount reached.
    float (*ease)(float);
};

// The turns add up to zero, so a pass ends upright: the sign stands at 10, -10, 5, -5 and then 0
// degrees, in 0.8 s. An edit has to keep that sum, or the sign creeps further round on each pass.
constexpr std::array<ExpansionMotionStep, 5> ExpansionWiggleSteps{
    {{10.0f, 0.25f, ::Easing::Sinusoidal::In},
     {-20.0f, 0.2f, ::Easing::Sinusoidal::InOut},
     {15.0f, 0.15f, ::Easing::Sinusoidal::InOut},
     {-10.0f, 0.1f, ::Easing::Sinusoidal::InOut},
     {5.0f, 0.1f, ::Easing::Sinusoidal::InOut}}};
constexpr std::array<ExpansionMotionStep, 5> ExpansionShakeSteps{
    {{0.5f, 0.15f, ::Easing::Sinusoidal::In},
     {-1.0f, 0.12f, ::Easing::Sinusoidal::InOut},
     {0.75f, 0.09f, ::Easing::Sinusoidal::InOut},
     {-0.5f, 0.06f, ::Easing::Sinusoidal::InOut},
     {0.25f, 0.06f, ::Easing::Sinusoidal::InOut}}};

}  // namespace

// The pointers are borrowed and may be null, so the methods test them before use. This has to run
// before onStart, which skips the refresh action and the cleared signal when there is no expansion
// manager.
void ExpansionEntity::InitOwn(ExpansionManager* expansions, AbilityManager* abilities,
                              Managers::GameParticleManager* particles) {
    _expansions = expansions;
    _abilities = abilities;
    _gameParticleManager = particles;
}

void ExpansionEntity::onStart() {
    // The block takes no touches until a refresh has put it in the preactive or active state.
    SetColliderEnabled(false);
    // Starting from none, which matches no setter's state, makes the first refresh run its full
    // sprite switch whichever state it picks.
    currentState = expansionState::none;
    const std::string room = data.homeRoomID.value_or("");
    if (_expansions != nullptr)
        _expansions->AddExpansionSlotRefreshAction(*this, eng::bind(this, &ExpansionSelf::RefreshExpansion));
    // The resting depth is kept here because SetExpansionZorder works from it and later overwrites
    // the transform's z.
    startZOrder = sceneObject().transform().localPosition().z;
    if (_touchManager != nullptr) {
        _touchManager->RegisterDownButtonAction(sceneObject(),
                                                eng::bindFunc(this, &ExpansionSelf::OnTouchDown),
                                                VerrinConstants::touchPriorityEntity);
        _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &ExpansionSelf::OnTouchUp),
                                              VerrinConstants::touchPriorityEntity);
    }
    // The signal carries the id of whichever room was cleared, so the handler compares it with its
    // own. It holds a Ref and tests it, as the signal may fire after the block has gone.
    if (_expansions != nullptr)
        _clearedConnection = _expansions->OnExpansionCleared.connect(
            [self = eng::Ref<ExpansionSelf>(*this)](const std::string& cleared) {
                ExpansionSelf* me = self.get();
                if (me != nullptr && cleared == me->data.homeRoomID.value_or("")) me->OpenBottomButtons();
            });
    OnCleanup.add([self = eng::Ref<ExpansionSelf>(*this)] {
        if (ExpansionSelf* me = self.get()) me->EndListening();
    });
    stateRenderer = {{expansionState::active, spriteActive},
                     {expansionState::preactive, spritePreActive},
                     {expansionState::inactive, spriteInactive}};
    _abilityTargetConnection =
        VerrinGamePlatform::Managers::PlayerInventory::OnEntityUsingAbilityChanged().connect(
            eng::bind(static_cast<GameEntity*>(this), &GameEntity::CheckIfShouldLightUpAbility));
    // The egg slot may be unknown when the key is first worked out; this message has it worked out
    // again, so a summon spot is not left with another spot's key.
    MessagePost<>::Instance().Listen(MessageIDs::OnIncubatorHasID,
                                     eng::bind(this, &ExpansionSelf::CalculateSlotKey));
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnEntityStatusOpen,
                                                eng::bind(this, &ExpansionSelf::OnEntityStatusOpenHandle));
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnEntityStatusClosed,
                                                eng::bind(this, &ExpansionSelf::OnEntityStatusClosedHandle));
}

// Counterpart of onStart, run on cleanup. The message posts are shared instances that do not
// belong to the block, so a Listen added in onStart needs its Unlisten here with the same message,
// object and method. The afford connection comes from RefreshExpansion and may never have been
// made.
void ExpansionEntity::EndListening() {
    _affordConnection.disconnect();
    _clearedConnection.disconnect();
    _abilityTargetConnection.disconnect();
    MessagePost<>::Instance().Unlisten(MessageIDs::OnIncubatorHasID,
                                       eng::bind(this, &ExpansionSelf::CalculateSlotKey));
    MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnEntityStatusOpen,
                                                  eng::bind(this, &ExpansionSelf::OnEntityStatusOpenHandle));
    MessagePost<std::string>::Instance().Unlisten(
        MessageIDs::OnEntityStatusClosed, eng::bind(this, &ExpansionSelf::OnEntityStatusClosedHandle));
}

void ExpansionEntity::OpenBottomButtons() {
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenBottomButtons();
}

void ExpansionEntity::SetColliderEnabled(bool enabled) {
    if (eng::CircleShape2* collider = _circleCollider.get()) collider->setEnabled(enabled);
}

void ExpansionEntity::SetChopContainerShown(bool shown) {
    if (eng::SceneObject* sign = chopContainer.get()) sign->setActive(shown);
}

// Switches the renderer's whole object, not just its drawing; an unset sprite is passed over.
void ExpansionEntity::Shown(const Sprite& sprite, bool shown) {
    if (eng::SpriteRenderer* renderer = sprite.get()) renderer->sceneObject().setActive(shown);
}

// ---- Refresh ----

void ExpansionEntity::RefreshExpansion() {
    if (_expansions == nullptr) return;
    const std::string room = data.homeRoomID.value_or("");
    const ExpansionManager::ExpansionDataItem* order = _expansions->GetOrderForExpansion(room);
    // An open room ends the block's life: its refresh actions and afford signal go first, so
    // neither calls into a block being cleaned up, and the return keeps the code below from
    // touching it.
    if (order != nullptr && order->_isOpen) {
        _expansions->RemoveRefreshActionsForExpansion(room);
        _affordConnection.disconnect();
        OpenBottomButtons();
        Cleanup();
        return;
    }
    // Returning here leaves activeCheck false, so the one-time work below waits for the first
    // refresh that finds the area active.
    if (!_expansions->GetIsExpansionActive(room)) {
        SetExpansionInactive();
        return;
    }
    // The same call gives the price that HandleChop charges, so the label and the charge agree
    // unless an ability multiplies it.
    const int price = _expansions->GetCurrentChopCost(0, true);
    canAfford = _playerInventory != nullptr && _playerInventory->GetSC() >= price;
    if (eng::RichLabel* label = costLabel.get())
        label->text = Quorrel::Extensions::StringExtensions::AddCommasToNumber(price);
    // Done once per block: the symbols are worked out and the afford signal is connected. Without
    // the flag this would be repeated on each refresh.
    if (!activeCheck) {
        CalculatePollenFlowerSlots();
        CalculatePerchSlots();
        activeCheck = true;
        _affordConnection = _expansions->OnChopAffordStatusChanged.connect(
            eng::bind(this, &ExpansionSelf::RefreshActiveState));
    }
    numChops = _playerInventory != nullptr ? _playerInventory->GetNumChopsForRoomID(room) : 0;
    // Chops already made turn their icons black and the rest stay white: with 2 made, icons 0 and
    // 1 are black. At the full count the icons keep their last shades.
    if (numChops < MAX_CHOPS)
        for (int i = 0; i < MAX_CHOPS && i < static_cast<int>(chopIcons.size()); ++i)
            if (eng::SpriteRenderer* icon = chopIcons[i].get()) {
                // Alpha is carried over because FadeChopContainer animates it; setting it here
                // would make the icons jump.
                const float alpha = icon->color.a;
                const float shade = i >= numChops ? 1.0f : 0.0f;
                icon->color = {shade, shade, shade, alpha};
            }
    if (canAfford)
        SetExpansionActive();
    else
        SetExpansionPreActive();
}

// Follows the signal's own answer and leaves the canAfford field alone; that field is renewed by a
// refresh or when the panel asks for prices.
void ExpansionEntity::RefreshActiveState(bool canAffordChop) {
    if (canAffordChop)
        SetExpansionActive();
    else
        SetExpansionPreActive();
}

void ExpansionEntity::SetExpansionActive() {
    // Sprites and broadcast belong to the change of state only. The lines after the block run on
    // each call, so a repeated refresh neither restarts the fades nor announces the chop again.
    if (currentState != expansionState::active) {
        SwitchExpansionSprite(spriteActive);
        currentState = expansionState::active;
        // The hint table waits for this to point out a chop the player can pay for.
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnExpansionChopCanAfford,
                                                       data.GUID.value_or(""));
    }
    SetColliderEnabled(true);
    CalculateSlotKey();
    // The sign has to be shown before StartWiggle, which gives up on a hidden sign.
    SetChopContainerShown(true);
    SetExpansionZorder(_zOrderOffset);
    StartWiggle();
}

void ExpansionEntity::SetExpansionPreActive() {
    if (currentState != expansionState::preactive) {
        // Only a block that had announced an affordable chop takes it back; one arriving from none
        // or inactive stays silent.
        if (currentState == expansionState::active) AnnounceCannotAfford();
        SwitchExpansionSprite(spritePreActive);
        currentState = expansionState::preactive;
    }
    // The collider stays on although a tap opens no panel in this state, so an ability can still
    // pick the block as its target.
    SetColliderEnabled(true);
    SetChopContainerShown(true);
    SetExpansionZorder(_zOrderOffset);
    StopWiggle();
}

void ExpansionEntity::SetExpansionInactive() {
    if (currentState != expansionState::inactive) {
        if (currentState == expansionState::active) AnnounceCannotAfford();
        SwitchExpansionSprite(spriteInactive);
        currentState = expansionState::inactive;
    }
    SetColliderEnabled(false);
    SetChopContainerShown(false);
    SetExpansionZorder(0.0f);
    StopWiggle();
}

void ExpansionEntity::AnnounceCannotAfford() {
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnExpansionChopCannotAfford, data.GUID.value_or(""));
}

// Treats the three looks as a stack and shows everything up to the target. For the preactive look,
// position is 1: inactive and preactive are shown, while active fades out and is then hidden.
void ExpansionEntity::SwitchExpansionSprite(const Sprite& target) {
    // This stops fades, wiggle and shake together. The two handles are cleared with them, or
    // StartWiggle would take the stopped wiggle for a running one and never start it again.
    stopAllRoutines();
    wiggleRoutine = {};
    shakeRoutine = {};
    const std::array<Sprite, 3> looks{spriteInactive, spritePreActive, spriteActive};
    std::size_t position = 0;
    for (std::size_t i = 0; i < looks.size(); ++i)
        if (looks[i] == target) position = i;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        eng::SpriteRenderer* look = looks[i].get();
        if (look == nullptr) continue;
        if (i > position) {
            // The object is hidden only when its fade ends, so the look is seen fading. The
            // callback holds a Ref because the renderer may be gone by then.
            startRoutine(CoroutineUtils::FadeSprite(looks[i], _fadeDuration, 0.0f, [look = looks[i]] {
                if (eng::SpriteRenderer* faded = look.get()) faded->sceneObject().setActive(false);
            }));
        } else if (!look->sceneObject().activeSelf()) {
            // Made visible before its fade starts; a look that is already on is left as it is, so
            // the layers under the target do not blink.
            look->sceneObject().setActive(true);
            startRoutine(CoroutineUtils::FadeSprite(looks[i], _fadeDuration, 1.0f));
        }
    }
    // The sign follows the look: full for active, half faded for a chop the player cannot pay for,
    // and clear for inactive.
    if (target == spriteActive)
        FadeChopContainer(1.0f);
    else if (target == spritePreActive)
        FadeChopContainer(0.5f);
    else if (target == spriteInactive)
        FadeChopContainer(0.0f);
}

void ExpansionEntity::FadeChopContainer(float endAlpha) {
    for (const Sprite& icon : chopIcons)
        if (icon) startRoutine(CoroutineUtils::FadeSprite(icon, _fadeDuration, endAlpha));
    if (costIcon) startRoutine(CoroutineUtils::FadeSprite(costIcon, _fadeDuration, endAlpha));
    if (costLabel) startRoutine(CoroutineUtils::FadeText(costLabel, _fadeDuration, endAlpha));
}

// Works from the resting depth, not the current one, so repeated calls do not add up: from a start
// of 5 with an offset of 2, z is 7 after one call or ten, and an offset of 0 gives 5 again.
void ExpansionEntity::SetExpansionZorder(float offset) {
    eng::Transform& transform = sceneObject().transform();
    eng::Vector3 at = transform.localPosition();
    at.z = startZOrder + offset;
    transform.setLocalPosition(at);
}

// ---- What the area holds ----

void ExpansionEntity::CalculateSlotKey() {
    if (_expansions == nullptr || _roomManager == nullptr) return;
    const ExpansionManager::ExpansionDataItem* order =
        _expansions->GetOrderForExpansion(data.homeRoomID.value_or(""));
    if (order == nullptr) return;
    // The room list is fetched once and kept; an empty answer is asked for again on the next call.
    if (_orderSetRoomIDs.empty())
        _orderSetRoomIDs = _expansions->GetRoomIDsForExpansionOrderSet(order->_set, order->_order);
    _slotKey.reset();
    const auto eggSlot = _roomManager->GetIncubatorEggSlot();
    // The first room with a match decides, and within a room the egg slot beats flowers and
    // flowers beat moths. If the first room holds only a moth slot and the second has flowers, the
    // key is EXPANSION_GROW_SPOT. With no match the key stays empty.
    for (const std::string& room : _orderSetRoomIDs) {
        if (eggSlot && eggSlot->_roomID == room) {
            _slotKey = "EXPANSION_SUMMON_SPOT";
            return;
        }
        if (!_roomManager->GetSlotsOfTypeFromRoomID(room, SlotType::pollenFlower, true).empty()) {
            _slotKey = "EXPANSION_FLOWER_SPOT";
            return;
        }
        if (!_roomManager->GetSlotsOfTypeFromRoomID(room, SlotType::moth, true).empty()) {
            _slotKey = "EXPANSION_GROW_SPOT";
            return;
        }
    }
}

void ExpansionEntity::CalculatePollenFlowerSlots() {
    if (_expansions == nullptr || _roomManager == nullptr) return;
    const ExpansionManager::ExpansionDataItem* order =
        _expansions->GetOrderForExpansion(data.homeRoomID.value_or(""));
    if (order == nullptr) return;
    std::size_t flowers = 0;
    // Counts over the whole order set, not just this block's room, so the symbol tells what the
    // complete set will bring.
    for (const std::string& room : _expansions->GetRoomIDsForExpansionOrderSet(order->_set, order->_order))
        flowers += _roomManager->GetSlotsOfTypeFromRoomID(room, SlotType::pollenFlower, true).size();
    Shown(flowerSymbol, flowers > 0);
}

void ExpansionEntity::CalculatePerchSlots() {
    if (_expansions == nullptr || _roomManager == nullptr) return;
    const ExpansionManager::ExpansionDataItem* order =
        _expansions->GetOrderForExpansion(data.homeRoomID.value_or(""));
    if (order == nullptr) return;
    // Cleared first because the loop adds to the field, and a second run would otherwise count the
    // same slots twice.
    _perchSlots = 0;
    for (const std::string& room : _expansions->GetRoomIDsForExpansionOrderSet(order->_set, order->_order))
        _perchSlots +=
            static_cast<int>(_roomManager->GetSlotsOfTypeFromRoomID(room, SlotType::moth, true).size());
    Shown(butterflySymbol, _perchSlots > 0);
}

// ---- Touch and the panel ----

bool ExpansionEntity::OnTouchDown(eng::Vector2) {
    // Answers true in every state; the work waits for the release in OnTouchUp.
    return true;
}

bool ExpansionEntity::OnTouchUp(eng::Vector2) {
    if (!GameEntityInteractable()) {
        // A tap while an ability looks for its target is the ability's, not the block's panel.
        return TakeTapAsAbilityTarget();
    }
    // The panel opens only for an active block, but the tap counts as handled either way. Both
    // callbacks hold a Ref, as the panel may outlast the block: the chop then does nothing and the
    // prices come back as zeros and false.
    if (currentState == expansionState::active && _staticInterfaceLayer != nullptr)
        Quorrel::Awaiting::Forget(_staticInterfaceLayer->OpenExpansionStatus(
            *this,
            [self = eng::Ref<ExpansionSelf>(*this)] {
                if (ExpansionSelf* me = self.get()) me->TryChop();
            },
            [self = eng::Ref<ExpansionSelf>(*this)] {
                ExpansionSelf* me = self.get();
                return me != nullptr ? me->CheckIfCanAfford() : std::tuple<int, int, bool, int, int>{};
            },
            0, _slotKey));
    return true;
}

// Besides returning the prices, this renews canAfford, which TryChop relies on. It also plays the
// tap sound on each call, so it is no silent getter.
std::tuple<int, int, bool, int, int> ExpansionEntity::CheckIfCanAfford() {
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Expansions/GrowSpot_Tap");
    if (_expansions == nullptr) return {};
    const int c0 = _expansions->GetCurrentChopCost(0, false);
    const int c0b = _expansions->GetCurrentChopCost(0, true);
    const int c1 = _expansions->GetCurrentChopCost(1, false);
    const int c1b = _expansions->GetCurrentChopCost(1, true);
    canAfford = _playerInventory != nullptr && _playerInventory->GetSC() >= c0b;
    return {c0, c0b, canAfford, c1, c1b};
}

void ExpansionEntity::TryChop() {
    if (!canAfford) return;
    if (numChops > MAX_CHOPS - 1) return;
    // The local count rises before the chop is carried out, so a second tap ahead of the next
    // refresh already meets the limit.
    ++numChops;
    HandleChop();
}

void ExpansionEntity::ForceChop() {
    if (numChops > MAX_CHOPS - 1 || _expansions == nullptr || _playerInventory == nullptr) return;
    // The ability's chop skips the panel's test, not the price: it is charged the price times the
    // ability's argument, and short of that the chop waits, the ability's mark kept.
    const int multiplier =
        _abilities != nullptr ? _abilities->GetAbilityMultiplier(*this, ChopAbilityID, false) : 1;
    // Widened before multiplying, so a large price cannot overflow an int. At a price of 200 and a
    // multiplier of 3 the chop needs 600 SC, and a player with 500 gets the warning instead.
    const std::int64_t price =
        static_cast<std::int64_t>(_expansions->GetCurrentChopCost(0, true)) * multiplier;
    if (_playerInventory->GetSC() < price) {
        Quorrel::Groundwell::Log::CLog::LogWarning(
            "[ExpansionEntity] The ability's chop of " + data.homeRoomID.value_or("") + " costs " +
            std::to_string(price) + " SC, more than the player holds: nothing is chopped");
        return;
    }
    ++numChops;
    HandleChop();
}

// With no ability manager the multiplier is 1 and the plain price stands. ForceChop tests with the
// flag false; HandleChop comes here, with true, only once the chop goes ahead.
int ExpansionEntity::GetChopCostMultiplier() {
    return _abilities != nullptr ? _abilities->GetAbilityMultiplier(*this, ChopAbilityID, true) : 1;
}

// Expects the caller to have checked the funds and the limit and raised numChops; it tests neither
// again. It charges, records the chop, then plays the sounds, particle and shake.
void ExpansionEntity::HandleChop() {
    if (_expansions == nullptr || _playerInventory == nullptr) return;
    const std::string room = data.homeRoomID.value_or("");
    // Worked out before the count goes up, so this chop is not charged a price that belongs to the
    // next one.
    const std::int64_t price =
        static_cast<std::int64_t>(_expansions->GetCurrentChopCost(0, true)) * GetChopCostMultiplier();
    // The charge and the count change together, in this call: a save between frames holds both or neither.
    if (price != 0) _playerInventory->ModifySC(-price, {}, false);
    _expansions->IncrementNumChops(room, 1);
    // Read after the increment, so the chop that fills the count is the one that plays the
    // clearing sounds, on top of the usual chop sound.
    if (MAX_CHOPS - _playerInventory->GetNumChopsForRoomID(room) < 1 && _audioController != nullptr) {
        _audioController->PlayAudioEvent("Music/Music_Growspot_Clear");
        _audioController->PlayAudioEvent("Expansions/Growspot_Clear");
    }
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Expansions/Growspot_Chop");
    eng::SceneObject* cover = coverContainer.get();
    if (cover != nullptr) {
        // An earlier shake may have left the cover off centre. Centring it first puts the particle
        // in the middle and lets the new shake start from 0 without a jump.
        cover->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        const eng::Vector3 at = cover->transform().position();
        if (_gameParticleManager != nullptr)
            _gameParticleManager->CreateExpansionParticle({at.x, at.y, -100.0f}, nullptr);
    }
    // The block may have gone with its room's opening; its shake then goes with it.
    if (shakeRoutine.valid()) stopRoutine(shakeRoutine);
    shakeRoutine = {};
    if (cover != nullptr && sceneObject().activeInHierarchy() && !sceneObject().isPendingDestroy())
        shakeRoutine = startRoutine(ShakeRoutine());
}

eng::Routine ExpansionEntity::ShakeRoutine() {
    // Each step starts where the last ended, on one running clock, so the shake ends back at rest.
    float offset = 0.0f;
    for (const ExpansionMotionStep& step : ExpansionShakeSteps) {
        const float from = offset;
        float elapsed = 0.0f;
        // Yields before it measures, so the first movement comes a frame after the chop. A long
        // frame may overrun the step; the cap on progress then holds the cover at the step's end.
        while (elapsed < step.seconds) {
            co_yield nullptr;
            elapsed += eng::engine().time().delta;
            const float progress = std::min(elapsed / step.seconds, 1.0f);
            offset = from + step.amount * step.ease(progress);
            if (eng::SceneObject* cover = coverContainer.get()) {
                eng::Vector3 at = cover->transform().localPosition();
                at.x = offset;
                cover->transform().setLocalPosition(at);
            }
        }
        // Set to the exact end of the step, so rounding in the easing is not carried into the next
        // one.
        offset = from + step.amount;
    }
    // A finished shake clears its own handle, so the next chop does not try to stop it.
    shakeRoutine = {};
}

// ---- The sign's wiggle ----

void ExpansionEntity::StartWiggle() {
    // A wiggle under way is left alone, since each refresh of an active block comes through here
    // and would otherwise restart it.
    if (wiggleRoutine.valid()) return;
    eng::SceneObject* sign = chopContainer.get();
    if (sign == nullptr || !sign->activeSelf()) return;
    // A sprite switch can stop the wiggle in mid-turn, and a new one has to begin from an upright
    // sign.
    ResetSign();
    wiggleRoutine = startRoutine(WiggleRoutine());
}

void ExpansionEntity::StopWiggle() {
    if (wiggleRoutine.valid()) stopRoutine(wiggleRoutine);
    wiggleRoutine = {};
    ResetSign();
}

void ExpansionEntity::ResetSign() {
    eng::SceneObject* sign = chopContainer.get();
    if (sign == nullptr) return;
    // The turn about the block also moved the sign: its place is taken back with its rotation.
    const eng::Vector3 pivot = sceneObject().transform().position();
    // The turn is undone on the position before the rotation is cleared, as it is read from that
    // rotation. A sign 1.5 below the block and turned 10 degrees clockwise sits near (-0.26,
    // -1.48) from it; the inverse brings it back to (0, -1.5).
    const eng::Quaternion undo = sign->transform().localRotation().inverse();
    sign->transform().setPosition(pivot + undo * (sign->transform().position() - pivot));
    sign->transform().setLocalRotation({});
}

// Reads the angle back from the quaternion: a 10 degree clockwise turn has z of about -0.087 and w
// of about 0.996, which gives 10. The loops bring the result above -180 and up to 180, because a
// quaternion and its negative stand for the same turn. Without a sign the angle is 0.
float ExpansionEntity::SignAngle() const {
    const eng::SceneObject* sign = chopContainer.get();
    if (sign == nullptr) return 0.0f;
    const eng::Quaternion q = sign->transform().localRotation();
    // The turn about (0, 0, -1): positive turns the sign clockwise.
    float degrees = -2.0f * std::atan2(q.z, q.w) / eng::Quaternion::kDegToRad;
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

eng::Routine ExpansionEntity::WiggleRoutine() {
    // Never ends by itself; StopWiggle or the stopAllRoutines of a sprite switch ends it. A round
    // is 0.8 s of turns and a 2 s rest.
    for (;;) {
        for (std::size_t i = 0; i < ExpansionWiggleSteps.size(); ++i) {
            const ExpansionMotionStep& step = ExpansionWiggleSteps[i];
            // The sound goes with the first turn only, so it is heard once a round and not five
            // times.
            if (i == 0 && _wiggleAudioActive && _audioController != nullptr)
                _audioController->PlayAudioEvent("Expansions/Growspot_Wiggle");
            // The block's position is read afresh for each turn, so the sign swings about where
            // the block is now.
            eng::Routine turn =
                CoroutineUtils::RotateTo(chopContainer, step.seconds, sceneObject().transform().position(),
                                         {0.0f, 0.0f, -1.0f}, step.amount, {}, step.ease);
            co_yield std::move(turn);
        }
        co_yield eng::WaitForSeconds{2.0f};
    }
}

void ExpansionEntity::OnEntityStatusOpenHandle(std::string panelName) {
    // Panels share this message, so the name is compared first; the wiggle's sound is switched on
    // by this panel's opening and off again by its closing.
    if (panelName == StatusPanelName) _wiggleAudioActive = true;
}

void ExpansionEntity::OnEntityStatusClosedHandle(std::string panelName) {
    if (panelName == StatusPanelName) _wiggleAudioActive = false;
}

VerrinGamePlatform::Installers::ObjectTemplate ExpansionEntity::Template() {
    return {
        "ExpansionBlock", [](eng::SceneObject& root) {
            auto& block = root.addComponent<ExpansionEntity>();
            auto& collider = root.addComponent<eng::CircleShape2>();
            collider.radius = 3.0f;
            block._circleCollider = collider;
            eng::SceneObject& cover = root.createChild("CoverContainer");
            block.coverContainer = cover;
            // Stacked bottom to top; each starts hidden until the first refresh shows its look.
            for (auto [name, field] : {std::pair{"Inactive", &ExpansionEntity::spriteInactive},
                                       std::pair{"PreActive", &ExpansionEntity::spritePreActive},
                                       std::pair{"Active", &ExpansionEntity::spriteActive}}) {
                eng::SceneObject& look = cover.createChild(name);
                auto& renderer = look.addComponent<eng::SpriteRenderer>();
                // Clear as well as hidden, so the first fade to 1 starts from nothing when
                // SwitchExpansionSprite turns the look on.
                renderer.color.a = 0.0f;
                look.setActive(false);
                block.*field = renderer;
            }
            eng::SceneObject& sign = root.createChild("ChopContainer");
            sign.transform().setLocalPosition({0.0f, -1.5f, -1.0f});
            block.chopContainer = sign;
            eng::SceneObject& icons = sign.createChild("ChopIcons");
            block.chopIconsContainer = icons;
            for (int i = 0; i < MAX_CHOPS; ++i) {
                eng::SceneObject& icon = icons.createChild("ChopIcon");
                // Spaced 0.4 apart about the middle. The halving is in whole numbers: three icons
                // would stand at -0.4, 0 and 0.4, while an even count would sit half a step to the
                // left.
                icon.transform().setLocalPosition({0.4f * static_cast<float>(i - MAX_CHOPS / 2), 0.0f, 0.0f});
                block.chopIcons.emplace_back(icon.addComponent<eng::SpriteRenderer>());
            }
            block.costIcon = sign.createChild("CostIcon").addComponent<eng::SpriteRenderer>();
            block.costLabel = sign.createChild("CostLabel").addComponent<eng::RichLabel>();
            block.flowerSymbol = sign.createChild("FlowerSymbol").addComponent<eng::SpriteRenderer>();
            block.butterflySymbol = sign.createChild("ButterflySymbol").addComponent<eng::SpriteRenderer>();
            // The symbols start hidden and are shown only if the slot counts find flowers or
            // perches, so they stay off when the managers are absent.
            block.flowerSymbol->sceneObject().setActive(false);
            block.butterflySymbol->sceneObject().setActive(false);
            sign.setActive(false);
        }};
}

}  // namespace Glissom::Entities
