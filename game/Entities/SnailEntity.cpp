/*
 * Keeps the snail untouchable until its area has opened and a video is available, then reveals it
 * and lets taps open the video menu. The unlock message leads through StartListening to
 * EntityReady, which calls Reveal after a short delay, or after a longer one with a camera pan
 * when the videos were unlocked in this run. _readyPending and _revealed make sure that repeated
 * notices lead to a single reveal. Delayed steps hold the snail by handle and do nothing once it
 * is gone.
 */
#include "game/Entities/SnailEntity.h"

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/UI/SpeechBubble.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using SnailBubble = VerrinGamePlatform::UI::SpeechBubble;

}  // namespace

void SnailEntity::onStart() {
    eng::logInfo("Snail entity created");
    if (_speechBubbleFactory != nullptr) {
        SnailBubble& bubble = _speechBubbleFactory->Create();
        bubble.AddSpeechBubbleToGameObject(sceneObject(), SPEECH_BUBBLE_OFFSET, false,
                                           SnailBubble::SpeechBubblePivotPoint::Center, false, false,
                                           SnailBubble::SpeechBubbleExpandDirection::Both);
        bubble.FlipX();
        _speechBubble = bubble;
    }
    if (_touchManager != nullptr) {
        _touchManager->RegisterDownButtonAction(sceneObject(), eng::bindFunc(this, &SnailEntity::OnTouchDown),
                                                VerrinConstants::touchPriorityEntity);
        _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &SnailEntity::OnTouchUp),
                                              VerrinConstants::touchPriorityEntity);
    }
    // Mirrors the snail by negating its x scale.
    eng::Vector3 scale = sceneObject().transform().localScale();
    scale.x = -scale.x;
    sceneObject().transform().setLocalScale(scale);
    // Read once at start; without the misc manager miscEnabled keeps its default of true.
    if (_miscManager != nullptr) miscEnabled = _miscManager->GetMiscValue<bool>("enableAds");
    if (_rewardVideoManager != nullptr)
        _unlockedConnection =
            _rewardVideoManager->OnVideosUnlocked.connect(eng::bind(this, &SnailEntity::OnVideosUnlocked));
    MessagePost<>::Instance().Listen(MessageIDs::OnAdCreatureUnlocked,
                                     eng::bind(this, &SnailEntity::OnEntityUnlocked), true);
    // Turned off here because Template creates the box enabled; Reveal turns it on again.
    if (eng::BoxShape2* hitBox = _hitBox.get()) hitBox->setEnabled(false);
}

// Starts at once when a video is there, else waits for the first notice that one has become
// available.
void SnailEntity::OnEntityUnlocked() {
    if (_rewardVideoManager == nullptr) return;
    if (_rewardVideoManager->IsRewardVideoAvailable()) {
        StartListening();
        return;
    }
    _availableOnce =
        _rewardVideoManager->OnVideoBecomeAvailableAction.connect([self = eng::Ref<SnailEntity>(*this)] {
            if (SnailEntity* me = self.get()) {
                // Dropped before StartListening connects its lasting handlers to the same signal,
                // so this one-time wait cannot run again.
                me->_availableOnce.disconnect();
                me->StartListening();
            }
        });
}

// Needs the video manager, which OnEntityUnlocked has checked. The final direct call stands in for
// the availability notice that has already passed.
void SnailEntity::StartListening() {
    _unavailable = _rewardVideoManager->OnVideoBecomeUnAvailableAction.connect(
        eng::bind(this, &SnailEntity::EntityUnReady));
    _available =
        _rewardVideoManager->OnVideoBecomeAvailableAction.connect(eng::bind(this, &SnailEntity::EntityReady));
    EntityReady();
}

void SnailEntity::EntityReady() {
    // Revealed, or about to be: a later notice must not move it again.
    if (_revealed) {
        AnnounceVideoReady();
        return;
    }
    // One reveal is already scheduled; a second notice within the delay would schedule another.
    if (_readyPending) return;
    Gatewise::CoroutineManager* runner = _coroutineManager.get();
    if (runner == nullptr) return;
    _readyPending = true;
    runner->RunActionAfterDelay(
        [self = eng::Ref<SnailEntity>(*this)] {
            SnailEntity* me = self.get();
            if (me == nullptr) return;
            // Read when the delay ends, so an unlock during those 0.2 s still counts as the first
            // appearance.
            if (!me->_firstUnlock) {
                me->Reveal();
                return;
            }
            me->_firstUnlock = false;
            Gatewise::CoroutineManager* later = me->_coroutineManager.get();
            if (later == nullptr) return;
            // The first appearance comes about 5.2 s after the notice: 0.2 s, then another 5 s
            // before the pan.
            later->RunActionAfterDelay(
                [self] {
                    SnailEntity* snail = self.get();
                    if (snail == nullptr) return;
                    if (snail->_staticInterfaceLayer != nullptr)
                        snail->_staticInterfaceLayer->PanCameraToEntity(*snail, true);
                    snail->Reveal();
                    snail->ShowSpeechBubble();
                },
                SNAIL_PAN_DELAY);
        },
        READY_DELAY);
}

void SnailEntity::Reveal() {
    // Without this guard a second call would move the snail another 21 units.
    if (_revealed) return;
    _revealed = true;
    _readyPending = false;
    if (eng::BoxShape2* hitBox = _hitBox.get()) hitBox->setEnabled(true);
    eng::Vector3 at = sceneObject().transform().position();
    at.z -= REVEAL_DEPTH;
    sceneObject().transform().setPosition(at);
    AnnounceVideoReady();
}

void SnailEntity::AnnounceVideoReady() {
    // The hint table points a shown snail out while its video can be watched.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnFyberCreatureVideoReady, data.GUID.value_or(""));
}

void SnailEntity::EntityUnReady() {
    // Nothing was announced before the reveal, so there is nothing to take back.
    if (!_revealed) return;
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnFyberCreatureVideoNotReady,
                                                   data.GUID.value_or(""));
}

bool SnailEntity::OnTouchDown(eng::Vector2) {
    return GameEntityInteractable();
}

bool SnailEntity::OnTouchUp(eng::Vector2) {
    if (!GameEntityInteractable() || !miscEnabled) return false;
    // The cooldown holds back just the menu and the pan; a tap during it still plays the sound and
    // is consumed.
    if (!_clickSpamProtection) {
        HandleClickCooldown();
        if (_staticInterfaceLayer != nullptr) {
            _staticInterfaceLayer->OpenVideoMenu();
            _staticInterfaceLayer->PanCameraToEntity(*this, false);
        }
    }
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Snail/Snail_Tap");
    return true;
}

// Sets the flag first, then clears it after _clickCooldown seconds.
void SnailEntity::HandleClickCooldown() {
    _clickSpamProtection = true;
    startRoutine(Gatewise::CoroutineManager::ActionAfterDelay(
        [self = eng::Ref<SnailEntity>(*this)] {
            if (SnailEntity* me = self.get()) me->_clickSpamProtection = false;
        },
        _clickCooldown));
}

bool SnailEntity::CanShowSpeechBubble() const {
    return _playerInventory != nullptr && _timeManager != nullptr && _firstUnlock;
}

void SnailEntity::ShowSpeechBubble() {
    SnailBubble* bubble = _speechBubble.get();
    if (bubble == nullptr) return;
    const int line = SpeechLineFor(eng::Rng::shared().range(1, 9));
    const std::string key = "SNAIL_TEXT_" + std::to_string(line);
    // Without a localisation provider the key itself is shown.
    bubble->Refresh(true, _localisationProvider != nullptr ? _localisationProvider->GetString(key) : key);
    if (Gatewise::CoroutineManager* runner = _coroutineManager.get())
        runner->RunActionAfterDelay(
            [self = eng::Ref<SnailEntity>(*this)] {
                if (SnailEntity* me = self.get()) me->RemoveSpeechBubble();
            },
            SPEECH_BUBBLE_CLOSE_DELAY);
}

void SnailEntity::RemoveSpeechBubble() {
    if (SnailBubble* bubble = _speechBubble.get()) bubble->Refresh(false, std::string());
}

VerrinGamePlatform::Installers::ObjectTemplate SnailEntity::Template() {
    return {"Snail", [](eng::SceneObject& root) {
                auto& snail = root.addComponent<SnailEntity>();
                auto& hitBox = root.addComponent<eng::BoxShape2>();
                hitBox.size = {2.0f, 1.5f};
                snail._hitBox = hitBox;
            }};
}
