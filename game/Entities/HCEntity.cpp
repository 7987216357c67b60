/*
 * Runs the glowbug's cycle: a fill counts down, the gem shows when it is ready, and a tap harvests
 * it and starts the next one. The fill's start is the saved record's lastTimeStamp; gem, toasts
 * and animations only reflect it. Animations go through Run, whose round number lets just the
 * current sequence report its end. A tap that finds nothing to harvest opens the creature menu or
 * the status panel, from which a move through the inventory's transit can begin. The two tutorial
 * talks wait until no menu shows, then hold touches off while the glowbug speaks.
 */
#include "game/Entities/HCEntity.h"

#include <exception>
#include <memory>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "engine/UI/WorldText.h"
#include "game/Data/Server/GlissomAccountProvider.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Data/SlotType.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/OrientationHandler.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/ShopManager.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/SpeechBubble.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/ToastTemplate.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Animation::AnimationCommand;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::Orientation;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::UI::SpeechBubble;
using VerrinGamePlatform::UI::ToastDisplayType;

namespace {

// One day: 24 * 60 * 60 = 86400. onStart copies it to waitTime, the length FillProgress measures
// against.
constexpr std::int64_t kGlowbugFillSeconds = 86400;

}  // namespace

// Maps the short keys used in this code to the skeleton's action names. Template makes one
// animation for each entry and Run looks keys up with at(), which throws on an unknown key, so a
// new animation has to be added here first.
const std::map<std::string, std::string>& HCEntity::anim() {
    static const std::map<std::string, std::string> names{
        {"POP", "Give_give"},
        {"EMPTY", "HoverEmpty_hoverempty"},
        {"EMPTY_TO_FULL", "HoverEmptyToFull_hoveremptytofull"},
        {"EMPTY_TO_MOVE", "HoverEmptyToMove_hoveremptytomove"},
        {"FULL", "HoverFull_hoverfull"},
        {"MOVE", "Move_move"},
        {"TALK", "Talk_talk"},
        {"LAUGH", "Laugh_laugh"},
        {"WINK", "Wink_wink"},
    };
    return names;
}

VerrinGamePlatform::Installers::ObjectTemplate HCEntity::Template() {
    return {"Glowbug", [](eng::SceneObject& root) {
                auto& entity = root.addComponent<HCEntity>();
                auto& box = root.addComponent<eng::BoxShape2>();
                box.size = {2.0f, 2.0f};
                entity._hitBox = box;
                // Built when the first glowbug is made and shared by the later ones. It is const
                // because a change would show on every glowbug at once.
                static const std::shared_ptr<const eng::SkeletonData> skeleton = [] {
                    auto made = std::make_shared<eng::SkeletonData>();
                    made->slots.push_back({"body", "body", {}});
                    made->skins.emplace_back("default");
                    // The skin that onStart switches to; the body child below carries the same
                    // name, which is also the one given to InitAnimator.
                    made->skins.emplace_back(_animationName);
                    for (const auto& [key, action] : anim()) made->animations.push_back({action, 1.0f});
                    return std::shared_ptr<const eng::SkeletonData>(std::move(made));
                }();
                eng::SceneObject& body = root.createChild(_animationName);
                body.addComponent<eng::Skeleton>().setData(skeleton);
                body.createChild("body");
                entity._animatedGem = root.createChild("Gem");
            }};
}

// The plain pointers may be null, and each use checks for that. The two lazy references are
// resolved at the moment of use through LookUpOrNone, which may also give nothing.
void HCEntity::InitOwn(Managers::GameParticleManager* gameParticleManager,
                       eng::LazyRef<CameraManager> cameraManager, CreatureManager* creatureManager,
                       ShopManager* shopManager, eng::LazyRef<OrientationHandler> orientationHandler,
                       GlissomAccountProvider* accountProvider) {
    _gameParticleManager = gameParticleManager;
    _cameraManager = std::move(cameraManager);
    _creatureManager = creatureManager;
    _shopManager = shopManager;
    _orientationHandler = std::move(orientationHandler);
    _accountProvider = accountProvider;
}

// ---- Start-up ----

void HCEntity::onStart() {
    // 1.
    OnCleanup.add(eng::bind(this, &HCEntity::OnCleanupGlowbug));
    // 2.
    if (_accountProvider != nullptr && _accountProvider->DataMigratedThisSession)
        if (const auto slot = FirstEggSlotOfHomeRoom())
            sceneObject().transform().setPosition(slot->_position);
    // 3.
    _gameEntityAnimator->InitAnimator(*this, std::string(_animationName));
    _gameEntityAnimator->SwitchSkin(*this, _animationName, std::string(_animationName));
    // 4.
    ChangeState(GlowbugState::EMPTY);
    // 5.
    if (_speechBubbleFactory != nullptr) {
        // Without the factory _speechBubble stays empty; ShowSpeech then still records the key and
        // runs its close delay, but shows nothing.
        SpeechBubble& bubble = _speechBubbleFactory->Create();
        bubble.AddSpeechBubbleToGameObject(sceneObject(), SPEECH_BUBBLE_OFFSET, true,
                                           SpeechBubble::SpeechBubblePivotPoint::Center, false, false,
                                           SpeechBubble::SpeechBubbleExpandDirection::Both);
        _speechBubble = bubble;
    }
    // 6.
    const int priority = VerrinConstants::touchPriorityEntity;
    _touchManager->RegisterDownButtonAction(sceneObject(), eng::bindFunc(this, &HCEntity::OnTouchDown),
                                            priority);
    _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &HCEntity::OnTouchUp), priority);
    // 7.
    waitTime = static_cast<std::int32_t>(kGlowbugFillSeconds);
    if (eng::SceneObject* gem = _animatedGem.get()) gem->transform().setLocalPosition(gemOffset);
    // 8.
    if (_toastFactory != nullptr) {
        auto& toast = _toastFactory->Create();
        toast.AddToastToGameObject(sceneObject(), ToastDisplayType::AboveEntity, toastOffset, false, false);
        toast.SetVisible(false, true, true, true);
        _toast = toast;
        // The second toast, below the glowbug, carries the countdown, while the one above shows
        // messages. waitTime is already set at this point, before StartTimer runs.
        auto& timer = _toastFactory->Create();
        timer.AddToastToGameObject(sceneObject(), ToastDisplayType::BelowEntity, timerOffset, true, false);
        Timer = eng::Ref<VerrinGamePlatform::UI::ToastTemplate>(timer);
        StartTimer();
        // Hidden after StartTimer, so the countdown begins out of sight. OnStatusPanelSpotlight
        // and the end of a move bring it up for a moment.
        if (auto* still = Timer.get()) still->SetVisible(false, true, true, true);
    }
    // 9.
    RefreshGem();
    // 10.
    SetPanPoints(std::nullopt);
    // 11.
    _transitConnection =
        PlayerInventory::OnEntityInTransitChanged().connect(eng::bind(this, &HCEntity::CheckIfTransitEnded));
    // 12.
    manualInteractable = true;
    // 13.
    if (_creatureManager != nullptr && _creatureManager->IsGlowbugLeaving() &&
        _playerInventory->IsTutorialStepComplete(LeavingTutorial))
        OnTutorialEndHandle({});
    // 14.
    if (OnInit) OnInit();
}

// Gives up the egg slot and drops both subscriptions before the message goes out, so listeners run
// when the glowbug no longer reacts to transit or menu events. The slot is freed only if the room
// manager is the full RoomManager.
void HCEntity::OnCleanupGlowbug() {
    if (auto* rooms = dynamic_cast<VerrinGamePlatform::Managers::RoomManager*>(_roomManager))
        rooms->RemoveEntityFromSlot(*this, SlotType::egg, std::nullopt, false, false, false);
    _transitConnection.disconnect();
    _blockerConnection.disconnect();
    MessagePost<>::Instance().Broadcast(MessageIDs::OnForestCreatureDestroyed);
}

// Takes the first slot in the order the room manager returns them, not the nearest one, and gives
// none if the home room has no egg slot.
std::optional<VerrinGamePlatform::Data::SlotDataItem> HCEntity::FirstEggSlotOfHomeRoom() const {
    const auto slots =
        _roomManager->GetSlotsOfTypeFromRoomID(data.homeRoomID.value_or(""), SlotType::egg, true);
    if (slots.empty()) return std::nullopt;
    return slots.front();
}

void HCEntity::SetPanPoints(std::optional<float> portraitX) {
    const eng::Vector3 at = sceneObject().transform().localPosition();
    const float z = VerrinConstants::HCEntityZoomLevel;
    // Landscape uses half the zoom depth and the glowbug's own x; portraitX affects only the
    // portrait point. With a zoom level of 8, landscape gets z 4 and portrait z 8.
    _cameraPanPointLandscape = {at.x, at.y, z * 0.5f};
    _cameraPanPointPortrait = {portraitX.value_or(at.x), at.y, z};
}

bool HCEntity::Initialsed() const {
    // A point counts as set once its length reaches about 0.00001, since the squared length is
    // compared with 1e-10. Both points have to be set, so a zero vector in either one means not
    // ready.
    const auto set = [](eng::Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z >= 1e-10f; };
    return set(_cameraPanPointPortrait) && set(_cameraPanPointLandscape);
}

eng::Vector3 HCEntity::GetPanPointForOrientation() {
    if (const auto slot = FirstEggSlotOfHomeRoom()) {
        const float x = sceneObject().transform().localPosition().x;
        // Portrait shifts the view sideways, to a side that depends on whether the slot is
        // mirrored. For a glowbug at x 4, a negative slot scale gives 6 and a positive one gives
        // 1.5. Without an egg slot the points from the last SetPanPoints stay in use.
        SetPanPoints(slot->_xScale < 0 ? x + 2.0f : x - 2.5f);
    }
    const OrientationHandler* orientation = LookUpOrNone(_orientationHandler, "HCEntity");
    // Portrait is also the answer when there is no orientation handler.
    return orientation != nullptr && orientation->currentOrientation() == Orientation::landscape
               ? _cameraPanPointLandscape
               : _cameraPanPointPortrait;
}

void HCEntity::PanCamera(bool lockCamera) {
    if (CameraManager* camera = LookUpOrNone(_cameraManager, "HCEntity"))
        camera->PanToPosition(GetPanPointForOrientation(), true, lockCamera, 1.0f);
}

// ---- The fill ----

float HCEntity::FillProgress() const {
    // Guards the division below and counts a fill without length as full. Otherwise, with waitTime
    // 86400 and timeLeft 21600, the result is 1 - 0.25 = 0.75. A negative timeLeft gives 1, and
    // one longer than waitTime gives 0.
    if (waitTime <= 0) return 1.0f;
    const double left = static_cast<double>(std::max<std::int64_t>(0, timeLeft));
    return static_cast<float>(1.0 - std::min(1.0, left / waitTime));
}

void HCEntity::ResetReadyToYield(bool startTimer) {
    // Until the unlock tutorial is complete this does nothing, not even start the timer.
    if (!_playerInventory->IsTutorialStepComplete(UnlockTutorial)) return;
    SetReadyToYield();
    if (startTimer) StartTimer();
}

void HCEntity::SetReadyToYield() {
    // Readiness is set by zeroing the start stamp, not by a flag. The record is stored before the
    // message goes out, so listeners find the change already there. Gem and animation state are
    // left alone here.
    data.lastTimeStamp = 0;
    _playerInventory->UpdateCreatureRecord(data);
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnGlowbuReadyToCollectYield,
                                                   data.GUID.value_or(""));
}

void HCEntity::OnTimerComplete() {
    if (VerrinGamePlatform::UI::ToastTemplate* timer = Timer.get())
        timer->SetVisibleSeperate(false, true, false, false, true, {});
    if (eng::SceneObject* gem = _animatedGem.get()) gem->setActive(true);
    // FULL also stops the LAUGH and WINK routine, which only EMPTY starts again.
    ChangeState(GlowbugState::FULL);
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnGlowbuReadyToCollectYield,
                                                   data.GUID.value_or(""));
}

void HCEntity::RefreshGem() {
    // Derived from the fill each time, so it can be called at any moment, but only after the stamp
    // has been updated if the stamp is changing.
    if (eng::SceneObject* gem = _animatedGem.get()) gem->setActive(ReadyToYield());
}

void HCEntity::OnStatusPanelSpotlight(bool hasSpotlight) {
    if (!hasSpotlight) return;
    if (VerrinGamePlatform::UI::ToastTemplate* timer = Timer.get())
        timer->ShowToastForAMoment(false, true, true, true);
}

void HCEntity::ShowToastForAMoment(const std::string& message) {
    VerrinGamePlatform::UI::ToastTemplate* toast = _toast.get();
    if (toast == nullptr) return;
    // The text is set before the toast appears, so the previous message doesn't flash up.
    if (eng::WorldText* label = toast->label.get()) label->text = message;
    toast->ShowToastForAMoment(false, false, true, false);
}

// ---- States and animations ----

void HCEntity::Run(std::initializer_list<std::pair<const char*, int>> sequence, Action onEnd) {
    std::vector<AnimationCommand> commands;
    const eng::Ref<HCEntity> self(*this);
    // A sequence replaced by the next one ends too: only the current one's end acts.
    const int round = ++_sequenceRound;
    std::size_t i = 0;
    for (const auto& [key, loop] : sequence) {
        // Stays empty for each command after the first, so onEnd runs when the one-off part ends
        // and the closing loop takes over.
        eng::Delegate<> end;
        // Only a finite first command reports its end, and only while the glowbug lives.
        if (i++ == 0 && onEnd)
            end = eng::Delegate<>([self, onEnd, round] {
                if (HCEntity* glowbug = self.get(); glowbug != nullptr && glowbug->_sequenceRound == round)
                    onEnd();
            });
        commands.emplace_back(this, std::string(_animationName), anim().at(key), loop, false, 1.0f, end);
    }
    _gameEntityAnimator->RunAnimationCommandSequence(std::move(commands));
}

void HCEntity::ChangeState(GlowbugState state) {
    // Stopped first, so no waiting LAUGH or WINK carries over into FULL or MOVE, and re-entering
    // EMPTY never leaves two of these routines running.
    StopSecondaryAnimRoutine();
    _currentState = state;
    switch (state) {
        case GlowbugState::EMPTY:
            Run({{"EMPTY", -1}});
            // The first wait is the fixed minimum; later ones are drawn at random in
            // PlaySecondaryAnimation.
            _secondaryAnimRoutine =
                startRoutine(SecondaryAnimation(static_cast<float>(MIN_DELAY_SECONDARY_ANIM)));
            return;
        case GlowbugState::FULL:
            Run({{"EMPTY_TO_FULL", 1}, {"FULL", -1}});
            return;
        case GlowbugState::MOVE:
            Run({{"EMPTY_TO_MOVE", 1}, {"MOVE", -1}});
            return;
    }
}

// Plays the key once and falls back to the EMPTY loop without changing _currentState or the
// secondary routine.
void HCEntity::PlayAnimation(const char* key) {
    Run({{key, 1}, {"EMPTY", -1}});
}

void HCEntity::PlayTalkAnimation() {
    if (_tapAnimationSequenceActive) return;
    _tapAnimationSequenceActive = true;
    Run({{"TALK", 1}, {"EMPTY", -1}}, [this] { _tapAnimationSequenceActive = false; });
}

void HCEntity::PlayPopAnimation() {
    // Harvest leaves manualInteractable false, and the end of POP raises it again. Going through
    // ChangeState, instead of just looping EMPTY, also restarts the secondary routine that FULL
    // had stopped.
    Run({{"POP", 1}, {"EMPTY", -1}}, [this] {
        manualInteractable = true;
        ChangeState(GlowbugState::EMPTY);
    });
}

void HCEntity::StopSecondaryAnimRoutine() {
    if (_secondaryAnimRoutine.valid()) stopRoutine(_secondaryAnimRoutine);
    _secondaryAnimRoutine = {};
}

eng::Routine HCEntity::SecondaryAnimation(float delay) {
    co_yield eng::WaitForSeconds{delay};
    // Cleared before the call, because PlaySecondaryAnimation stores the next routine's handle in
    // the same field; clearing it afterwards would lose that handle.
    _secondaryAnimRoutine = {};
    PlaySecondaryAnimation();
}

void HCEntity::PlaySecondaryAnimation() {
    // The next round is scheduled before the check below, so the chain goes on even when this turn
    // plays nothing.
    _secondaryAnimRoutine = startRoutine(SecondaryAnimation(
        static_cast<float>(eng::Rng::shared().range(MIN_DELAY_SECONDARY_ANIM, MAX_DELAY_SECONDARY_ANIM))));
    // Only the idle loop may be interrupted; a talk or another one-off animation plays on
    // undisturbed.
    if (!_gameEntityAnimator->IsAnimationCurrent(*this, 0, anim().at("EMPTY"))) return;
    const float r = eng::Rng::shared().range(0.0f, 100.0f);
    // An even split: a draw of 30 gives LAUGH, a draw of 70 gives WINK.
    PlayAnimation(r < 50.0f ? "LAUGH" : "WINK");
}

// ---- Speech ----

void HCEntity::ShowSpeech(const std::string& key, const std::string& text) {
    lastSpeechKey = key;
    if (SpeechBubble* bubble = _speechBubble.get()) bubble->Refresh(true, text);
    // The earlier text's close delay has to go, or it would shut the bubble while the new text has
    // been up for only part of its time.
    if (_removeSpeechCoroutine.valid()) stopRoutine(_removeSpeechCoroutine);
    _removeSpeechCoroutine = startRoutine(AfterSeconds(SPEECH_BUBBLE_CLOSE_DELAY, [this] {
        // Cleared first, so RemoveSpeechBubble doesn't try to stop the very routine it is running
        // in.
        _removeSpeechCoroutine = {};
        RemoveSpeechBubble();
    }));
}

void HCEntity::ShowSpeechBubble() {
    // Picks the pool from the fill: ready, under way, or only just begun. With a stamp of 1000 and
    // a fill that isn't ready, a tap at 1005 draws from the third pool, and one at 1010 from the
    // second, since 10 is more than 9.
    int line;
    if (ReadyToYield())
        line = eng::Rng::shared().range(9, 15);
    else if (_timeManager->GetCurrentTimestamp() - data.lastTimeStamp > 9)
        line = eng::Rng::shared().range(1, 6);
    else
        line = eng::Rng::shared().range(15, 17);
    const std::string key = "GLOWBUG_TEXT_" + std::to_string(line);
    ShowSpeech(key, _localisationProvider->GetString(key));
}

void HCEntity::RemoveSpeechBubble() {
    // Also cancels a pending close when the bubble is removed early, so it can't hit a later text.
    if (_removeSpeechCoroutine.valid()) stopRoutine(_removeSpeechCoroutine);
    _removeSpeechCoroutine = {};
    if (SpeechBubble* bubble = _speechBubble.get()) bubble->Refresh(false, "");
}

eng::Routine HCEntity::AfterSeconds(float seconds, Action then) {
    co_yield eng::WaitForSeconds{seconds};
    if (then) then();
}

// ---- Touch ----

bool HCEntity::OnTouchDown(eng::Vector2) {
    return GameEntityInteractable();
}

bool HCEntity::StayEnding() const {
    const std::string id = data.speciesIdentifier.value_or("");
    // True on the last day as well as while leaving; without a creature manager a stay never ends.
    // This decides whether a harvest starts another fill and what a tap opens.
    return _creatureManager != nullptr &&
           (_creatureManager->IsCreatureLeaving(id) || _creatureManager->IsCreatureLastDay(id));
}

void HCEntity::OpenCreatureMenu() {
    if (_creatureManager != nullptr)
        _creatureManager->OnCreatureIconPressed(data.speciesIdentifier.value_or(""));
}

bool HCEntity::OnTouchUp(eng::Vector2) {
    // Asked again on release, because the answer may have changed since the touch went down.
    if (!GameEntityInteractable()) return false;
    PanCamera(false);
    // Has to come before Harvest, which restarts the fill; afterwards the lines for a ready
    // glowbug could no longer be chosen.
    ShowSpeechBubble();
    PlayTalkAnimation();
    if (ReadyToYield()) {
        Harvest();
        if (openMenuOnHarvest) {
            // A one-time request left by SayGoodbye, lowered before the menu opens so that later
            // harvests don't repeat it.
            openMenuOnHarvest = false;
            OpenCreatureMenu();
        }
    } else if (StayEnding()) {
        OpenCreatureMenu();
    } else {
        SetUpHCStatusPanel();
    }
    return true;
}

// ---- Collecting ----

void HCEntity::Harvest() {
    manualInteractable = false;
    // The fill's pay, the next fill's start and the payout owed go into the save together.
    GiveReward();
    // The new start goes into data before the record is stored; the other way round, the save
    // would still hold the old stamp next to the reward.
    UpdateTimeStamp();
    _playerInventory->UpdateCreatureRecord(data);
    _staticInterfaceLayer->OpenBottomButtons();
    // A glowbug whose stay is ending gets no further countdown; the creature menu opens instead.
    if (StayEnding()) {
        StopTimer();
        OpenCreatureMenu();
    } else {
        StartTimer();
    }
    // Runs after the stamp has changed, so the gem follows the new fill and not the one just
    // collected.
    RefreshGem();
    PlayPopAnimation();
    if (_playerInventory->GetHCPayoutNeeded() > 0) HandleHCMigrationPayout();
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnGlowbugCollectYield, data.GUID.value_or(""));
}

void HCEntity::GiveReward() {
    // The amount is part of the item name and the quantity is 1: with 3 per fill the item is HC_3.
    // It is granted before the particle check, so missing effects never cost the player the
    // reward.
    _playerInventory->GiveItems("HC_" + std::to_string(HC_PER_FILL), 1, "");
    if (_gameParticleManager == nullptr) return;
    const eng::SceneObject* gem = _animatedGem.get();
    const eng::Vector3 at = sceneObject().transform().position();
    // The coins rise from the gem, or from the glowbug itself if the gem is gone.
    _gameParticleManager->CreateHCParticle(gem != nullptr ? gem->transform().position() : at, HC_PER_FILL);
    _gameParticleManager->CreateGenericSparkle(at);
}

void HCEntity::HandleHCMigrationPayout() {
    const std::int32_t owed = _playerInventory->GetHCPayoutNeeded();
    // Harvest has already checked this; the test here keeps any other call from granting zero or a
    // negative amount.
    if (owed <= 0) return;
    // Paid and zeroed in one frame: a save holds either the debt or the coins.
    _playerInventory->GiveItems(std::string(VerrinConstants::HC), owed, "");
    _playerInventory->SetHCPayoutNeeded(0);
    CLog::Log("HC Payout: " + std::to_string(owed));
    if (_gameParticleManager != nullptr) {
        const eng::SceneObject* gem = _animatedGem.get();
        const eng::Vector3 at =
            gem != nullptr ? gem->transform().position() : sceneObject().transform().position();
        // Starts one unit above the gem, apart from the harvest's own particles, which rise from
        // the gem in the same frame.
        _gameParticleManager->CreateHCParticle(at + eng::Vector3{0.0f, 1.0f, 0.0f}, owed);
        _gameParticleManager->CreateGenericSparkle(sceneObject().transform().position());
    }
    // Outside the particle check, so the player is told of the payout even when there are no
    // effects.
    _dialogManager->OpenBasicDialog(
        eng::format(_localisationProvider->GetString("MIGRATION_HC_PAYOUT_MESSAGE"), owed), {}, {}, {});
}

// ---- Status panel and moves ----

void HCEntity::SetUpHCStatusPanel() {
    const std::string id = data.speciesIdentifier.value_or("");
    const std::string description =
        _creatureManager != nullptr ? _creatureManager->GetTimeLeftSplitString(id) : "";
    // The panel keeps these callbacks and may call them after the glowbug is gone, so they hold a
    // Ref and do nothing once it is empty.
    const eng::Ref<HCEntity> self(*this);
    const auto move = [self] {
        HCEntity* glowbug = self.get();
        if (glowbug == nullptr) return;
        // MOVE lasts until CheckIfTransitEnded sees this glowbug's transit end and returns it to
        // EMPTY.
        glowbug->ChangeState(GlowbugState::MOVE);
        glowbug->_playerInventory->PlaceEntityInTransit(glowbug,
                                                        glowbug->_localisationProvider->GetString("MOVE"));
        glowbug->_staticInterfaceLayer->OpenBottomButtons();
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnGlowbugMovingStart,
                                                       glowbug->data.homeRoomID.value_or(""));
    };
    const auto menu = [self] {
        if (HCEntity* glowbug = self.get()) glowbug->OpenCreatureMenu();
    };
    const bool ending = StayEnding();
    auto* rooms = dynamic_cast<VerrinGamePlatform::Managers::RoomManager*>(_roomManager);
    // A move needs a free egg slot to go to, and a room manager of the full type to count them.
    const bool canMove = rooms != nullptr && rooms->GetEmptyEggSlotsCount() > 0;
    bool discountViewed = false;
    // The offer's first content gives its length in days, counted from when it was first shown.
    // With itemCount 2 the window is 172800 s: 100000 s after the first showing the flag is true,
    // after 200000 s it is false. A zero stamp or empty contents leave it false. The cast widens
    // the count before multiplying, so a long offer can't overflow.
    if (_shopManager != nullptr)
        if (const auto offer = _shopManager->GetShopTypeDiscountItemDetail(
                VerrinGamePlatform::Enumerations::ShopViewItemTypes::GlowBug);
            offer && offer->FirstShownTimestamp() != 0 && !offer->Contents.empty())
            discountViewed = _timeManager->GetCurrentTimestamp() - offer->FirstShownTimestamp() <
                             static_cast<std::int64_t>(offer->Contents.front().itemCount) * 86400;
    _staticInterfaceLayer->OpenHCStatus(*this, _localisationProvider->GetString(id), description, move,
                                        ending ? Action{} : Action(menu), ending ? Action(menu) : Action{},
                                        canMove, discountViewed);
}

void HCEntity::CheckIfTransitEnded(bool placed, eng::Component* entityInTransit,
                                   const std::optional<std::string>&) {
    // The event covers every entity's transit, so starts and other entities' moves are passed
    // over.
    if (placed || entityInTransit != this) return;
    ChangeState(GlowbugState::EMPTY);
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnGlowbugMovingEnd,
                                                   data.homeRoomID.value_or(""));
    VerrinGamePlatform::UI::ToastTemplate* timer = Timer.get();
    if (timer == nullptr) return;
    // A finished fill has no time left to show, so its timer is hidden as in OnTimerComplete; a
    // running one appears briefly at the new place.
    if (ReadyToYield())
        timer->SetVisibleSeperate(false, true, false, false, true, {});
    else
        timer->ShowToastForAMoment(false, true, true, false);
}

// ---- Tutorials ----

void HCEntity::WaitForNoMenu(Action then) {
    if (_staticInterfaceLayer->NoMenuShowing()) {
        then();
        return;
    }
    // The player dismisses the menu; the glowbug speaks 0.4 s later.
    const eng::Ref<HCEntity> self(*this);
    // Waits for a single press of the blocker and then lets go of the signal, so later presses
    // don't start the talk again.
    _blockerConnection =
        VerrinGamePlatform::UI::StaticInterfaceLayer::OnBlockerPressed().connect([self, then] {
            HCEntity* glowbug = self.get();
            if (glowbug == nullptr) return;
            glowbug->_blockerConnection.disconnect();
            glowbug->startRoutine(glowbug->AfterSeconds(0.4f, then));
        });
}

void HCEntity::OnTutorialStartHandle(Action onIntroStart, Action onIntroComplete) {
    // The wait lasts as long as the menu stays open. If the glowbug is gone by then, neither
    // callback runs.
    const eng::Ref<HCEntity> self(*this);
    WaitForNoMenu([self, onIntroStart, onIntroComplete] {
        if (HCEntity* glowbug = self.get()) glowbug->Introduce(onIntroStart, onIntroComplete);
    });
}

void HCEntity::OnTutorialEndHandle(Action onComplete) {
    const eng::Ref<HCEntity> self(*this);
    WaitForNoMenu([self, onComplete] {
        if (HCEntity* glowbug = self.get()) glowbug->SayGoodbye(onComplete);
    });
}

void HCEntity::Introduce(Action onIntroStart, Action onIntroComplete) {
    if (onIntroStart) onIntroStart();
    PanCamera(true);
    // Touches stay off until the routine below turns them on again five seconds later, so nothing
    // can interrupt the talk.
    _touchManager->EnableTouches(false);
    ShowSpeech("GLOWBUG_TEXT_20", eng::format(_localisationProvider->GetString("GLOWBUG_TEXT_20"),
                                              HC_PER_FILL, _localisationProvider->GetString("HC_PLURAL")));
    PlayTalkAnimation();
    startRoutine(AfterSeconds(5.0f, [this, onIntroComplete] {
        // The fill becomes ready only after the talk, and onIntroComplete runs while touches are
        // still off, so its work is done before the player can tap.
        SetReadyToYield();
        if (onIntroComplete) onIntroComplete();
        _touchManager->EnableTouches(true);
    }));
}

void HCEntity::SayGoodbye(Action onComplete) {
    // Ready from the start of the talk, unlike in Introduce, so the first tap after it harvests
    // the last fill.
    SetReadyToYield();
    PanCamera(true);
    _touchManager->EnableTouches(false);
    // Makes that harvest open the creature menu once.
    openMenuOnHarvest = true;
    ShowSpeech("GLOWBUG_TEXT_17", _localisationProvider->GetString("GLOWBUG_TEXT_17"));
    PlayTalkAnimation();
    startRoutine(AfterSeconds(5.0f, [this, onComplete] {
        // Here touches return before the callback. onStart passes an empty callback, hence the
        // check that follows.
        _touchManager->EnableTouches(true);
        if (onComplete) onComplete();
    }));
}

}  // namespace Glissom::Entities
