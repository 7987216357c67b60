/*
 * Runs one pupa from its slot to the butterfly that replaces it. onStart builds the look, the
 * reticle and the toast and starts the timer; a routine then picks the stage clip from the time
 * left, and the timer's end saves the readiness so that a tap can hatch the pupa. Emerge plays the
 * effects and leads to SpawnMoth, which trades the pupa's record for the butterfly's and cleans
 * the pupa up. The flags maturing, readyToHatch, _emerging and _mothSpawned decide what a tap or a
 * late callback may still do. Callbacks handed to effects and panels reach the pupa through a Ref
 * that they test first.
 */
#include "game/Entities/PupaEntity.h"

#include <memory>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Camera/Camera.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/TickList.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "game/Entities/SpeciesSkins.h"
#include "game/Managers/GameMarkerManager.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/ToastTemplate.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Effects::IReticleTemplate;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::UI::StaticInterfaceLayer;
using VerrinGamePlatform::UI::ToastTemplate;
using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

// Any size other than the two named ones, an empty string included, gets the smallest scale, 0.75.
float ScaleForSize(const std::string& size) {
    if (size == "Medium") return 0.855f;
    if (size == "Large") return 0.975f;
    return 0.75f;
}

// Uses the same size names and the same fallback as ScaleForSize, so the two must change together:
// a "Large" pupa is drawn at 0.975 and emerges in lights of scale 5.
float LightScaleForSize(const std::string& size) {
    if (size == "Medium") return 4.0f;
    if (size == "Large") return 5.0f;
    return 3.0f;
}

// A null object is skipped, so callers can pass a Ref's get() straight in.
void SetScale(eng::SceneObject* object, float scale) {
    if (object != nullptr) object->transform().setLocalScale({scale, scale, scale});
}

// Built on the first call and then shared by every pupa; it is const because a change made for one
// would show on all of them. What differs per pupa, such as skin and scale, is set on its own
// objects in onStart.
std::shared_ptr<const eng::SkeletonData> PupaSkeleton() {
    static const std::shared_ptr<const eng::SkeletonData> shared = [] {
        auto skeleton = std::make_shared<eng::SkeletonData>();
        skeleton->slots.push_back({"chrysalis", "chrysalis", {}});
        skeleton->skins.emplace_back("default");
        SpeciesSkins::AddTo(*skeleton);
        // StageClip and ReadySequence ask for these clips by name, so a rename has to be made in
        // both places.
        skeleton->animations = {{"FrontView_idlingground", 2.0f},
                                {"Stages_stage1", 2.0f},
                                {"Stages_stage2", 2.0f},
                                {"Stages_stage3", 2.0f}};
        return std::shared_ptr<const eng::SkeletonData>(std::move(skeleton));
    }();
    return shared;
}

}  // namespace

// The skeleton's child is named _animationName because onStart hands the animator that same name
// to find it. The glow and the beams sit under a parent of their own that starts inactive:
// StartNewSpeciesAura grows the parent while the pulse scales the children, so neither overwrites
// the other's scale.
VerrinGamePlatform::Installers::ObjectTemplate PupaEntity::Template() {
    return {"Pupa", [](eng::SceneObject& root) {
                auto& entity = root.addComponent<PupaEntity>();
                // The chrysalis hangs from the slot: the box reaches down to it.
                root.addComponent<eng::BoxShape2>().size = {1.5f, 2.5f};
                root.createChild(_animationName).addComponent<eng::Skeleton>().setData(PupaSkeleton());
                eng::SceneObject& aura = root.createChild("NewSpeciesGlowParent");
                entity._newSpeciesGlow = aura.createChild("NewSpeciesGlow");
                entity._newSpeciesBeams = aura.createChild("NewSpeciesBeams");
                aura.setActive(false);
                entity._newSpeciesGlowParent = aura;
            }};
}

// The marker manager is required, and SpawnMoth uses it unchecked. The particle manager may be
// null: Flare then does nothing and Emerge takes its short path without effects.
void PupaEntity::InitOwn(Managers::GameMarkerManager& gameMarkerManager,
                         Managers::GameParticleManager* gameParticleManager) {
    _gameMarkerManager = &gameMarkerManager;
    _gameParticleManager = gameParticleManager;
}

// ---- Start ----

void PupaEntity::onCreate() {
    // The pulse reads its own line of the pupa, not the first.
    static const bool direct = eng::TickList::callUpdateDirectly(
        typeid(PupaEntity), [](eng::Component& c) { static_cast<PupaEntity&>(c).PupaEntity::onUpdate(); });
    (void)direct;
    GameEntity::onCreate();
    // From creation on: the pupa takes its slot as it is made, and one cleaned up before its first frame
    // must give the slot back too.
    OnCleanup.add(eng::bind(this, &PupaEntity::OnCleanupPupa));
}

void PupaEntity::onStart() {
    CLog::Log("Pupa entity created");
    speciesItem = _reference->GetSpecies(Species());
    if (speciesItem == nullptr) {
        // A record of a species this data does not know: kept in the save, nothing made of it.
        CLog::LogError("[PupaEntity] The pupa " + data.GUID.value_or("") + " is of the unknown species '" +
                       Species() + "': its record is kept and no pupa is made");
        // Leaving here comes before any touch, reticle, toast or timer is set up, so a pupa
        // without species data never takes a tap or counts down.
        CleanupWithScene();
        return;
    }
    waitTime = _reference->GetWaitTimeForCaterpillar(Species(), false);
    _gameEntityAnimator->InitAnimator(*this, std::string(_animationName));
    _gameEntityAnimator->SwitchSkin(*this, Species(), std::string(_animationName));
    // The connection is kept so that OnCleanupPupa can drop it. The handler is a method of the
    // base class, hence the cast.
    _abilityConnection = PlayerInventory::OnEntityUsingAbilityChanged().connect(
        eng::bind(static_cast<GameEntity*>(this), &GameEntity::CheckIfShouldLightUpAbility));
    _touchManager->RegisterDownButtonAction(sceneObject(), eng::bindFunc(this, &PupaEntity::OnTouchDown),
                                            VerrinConstants::touchPriorityEntity);
    _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &PupaEntity::OnTouchUp),
                                          VerrinConstants::touchPriorityEntity);
    SetScale(animationNode.get(), ScaleForSize(_reference->GetSpeciesSizeForID(Species())));

    IReticleTemplate& made = _reticleFactory->Create();
    made.AddReticleToGameObject(sceneObject(), reticleOffset, IReticleTemplate::ReticleMode::Attention);
    reticle = eng::Ref<IReticleTemplate>(made);
    ShowReticle(false);
    ToastTemplate& toast = _toastFactory->Create();
    toast.AddToastToGameObject(sceneObject(), VerrinGamePlatform::UI::ToastDisplayType::BelowEntity, timerOffset,
                               true, false);
    Timer = eng::Ref<ToastTemplate>(toast);
    // The reticle and the toast are stored before the timer starts because OnTimerComplete shows
    // the one and hides the other. A completion that found them unset would pass over both without
    // a word, as their Refs are only tested for null.
    StartTimer();
    if (!readyToHatch) toast.ShowToastForAMoment(false, true, true, false);

    if (!SpeciesDiscovered()) StartNewSpeciesAura();
    ReadySequence();
    // No stage clip is called "none", so the routine's first pass is bound to see a difference and
    // put the right stage in place of the idle clip that ReadySequence has just asked for.
    currAnimName = "none";
    startRoutine(StageAnimation());
    if (OnInit) OnInit();
}

// Runs for a hatched pupa and for one cleaned up for another reason. The slot is given back only
// if the room manager really is a RoomManager; a null or another type makes the cast yield null
// and the step is skipped.
void PupaEntity::OnCleanupPupa() {
    if (auto* rooms = dynamic_cast<VerrinGamePlatform::Managers::RoomManager*>(_roomManager))
        rooms->RemoveEntityFromSlot(*this, SlotType::pupa, std::nullopt, false, false, false);
    _abilityConnection.disconnect();
    MessagePost<>::Instance().Broadcast(MessageIDs::OnForestCreatureDestroyed);
}

// Without a collection manager every species counts as undiscovered, so the pupa wears the aura
// and emerges with the full new-species sequence.
bool PupaEntity::SpeciesDiscovered() const {
    return _collectionManager != nullptr && _collectionManager->IsSpeciesDiscovered(Species());
}

// ---- Stages ----

const char* PupaEntity::StageClip(double fractionLeft) {
    if (fractionLeft < 0.33) return "Stages_stage3";
    if (fractionLeft < 0.66) return "Stages_stage2";
    return "Stages_stage1";
}

// Looks at the time left once a second rather than at set moments, so a hurry or a video skip
// shows within about a second. With a wait of 600 and 150 left the share is 0.25, which is stage
// 3.
eng::Routine PupaEntity::StageAnimation() {
    while (true) {
        // A wait of zero or less would make the division meaningless; it counts as nothing left,
        // which selects stage 3.
        const double left = waitTime > 0 ? static_cast<double>(timeLeft) / static_cast<double>(waitTime) : 0.0;
        const std::string clip = StageClip(left);
        // Playing only on a change lets the looping clip run on instead of starting over every
        // second.
        if (clip != currAnimName)
            _gameEntityAnimator->PlayAnimation(*this, clip, 0, false, 1.0f, 0.0f, 0, {}, std::string(_animationName));
        eng::WaitForSeconds second{1.0f};
        co_yield std::move(second);
    }
}

// Despite its name it depends on no readiness: onStart calls it for each pupa it sets up, whatever
// its stage.
void PupaEntity::ReadySequence() {
    _gameEntityAnimator->PlayAnimation(*this, "FrontView_idlingground", 0, false, 1.0f, 0.0f, 0, {},
                                       std::string(_animationName));
}

// ---- New-species aura ----

void PupaEntity::StartNewSpeciesAura() {
    eng::SceneObject* parent = _newSpeciesGlowParent.get();
    if (parent == nullptr) return;
    parent->setActive(true);
    if (eng::SceneObject* glow = _newSpeciesGlow.get()) glow->setActive(true);
    if (eng::SceneObject* beams = _newSpeciesBeams.get()) beams->setActive(true);
    const eng::Ref<PupaEntity> self(*this);
    startRoutine(CoroutineUtils::ScaleTransform(_newSpeciesGlowParent, 1.0f, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f},
                                                [self] {
                                                    if (PupaEntity* pupa = self.get()) pupa->StartAuraPulse();
                                                }));
}

void PupaEntity::StartAuraPulse() {
    // As a routine would: the first step now, then one each later frame while the pupa is active.
    if (!isActiveAndEnabled() || _auraPulsing) return;
    _auraTime = 0.0f;
    _auraPulsing = true;
    // Updates are asked for only now that there is a pulse to run, and onDisable turns them off
    // again.
    setTicks(eng::TickUpdate);
    AuraPulse();
}

// The frame number keeps the pulse to one step a frame: StartAuraPulse and OnCameraBack may
// already have taken this frame's step before the update arrives.
void PupaEntity::onUpdate() {
    if (_auraPulsing && _auraPulsedFrame != eng::engine().time().frameCount) AuraPulse();
}

// Undoes whichever state the pulse is in, running or asleep. The camera connection has to go too,
// or a camera coming later would call into a disabled pupa.
void PupaEntity::onDisable() {
    _auraPulsing = false;
    _auraAwaitsCamera.disconnect();
    setParked(false);
    setTicks(eng::TickNone);
    GameEntity::onDisable();
}

void PupaEntity::AuraPulse() {
    const eng::Clock& clock = eng::engine().time();
    _auraPulsedFrame = clock.frameCount;
    // Two sums of the same time: _auraTime runs on and gives the scale, while _auraUnturned holds
    // only what the beams have not yet turned for. Both grow before the camera test, so the frame
    // in which the pulse falls asleep is still counted.
    _auraTime += clock.delta;
    _auraUnturned += clock.delta;
    if (eng::Camera::anyEnabled()) {
        ShowAuraPulse();
        return;
    }
    // Without a camera nothing is drawn: a garden's pupae would move their glows every frame for nobody.
    // The pulse sleeps until a camera comes, and then stands where its frames would have left it.
    _auraParkedAt = clock.time;
    setParked(true);
    _auraAwaitsCamera = eng::Camera::onFirstEnabled().connect(eng::bind(this, &PupaEntity::OnCameraBack));
}

void PupaEntity::OnCameraBack() {
    _auraAwaitsCamera.disconnect();
    setParked(false);
    if (!_auraPulsing) return;
    // The frames passed over, this one included when it has begun: it gets no second step.
    const eng::Clock& clock = eng::engine().time();
    // Counted from the moment of parking, whose own frame is already in the sums. Parked at 10 s
    // and woken at 13 s, the pulse moves on by 3 s and the beams make up 67.5° in one turn.
    const auto missed = static_cast<float>(clock.time - _auraParkedAt);
    _auraTime += missed;
    _auraUnturned += missed;
    _auraPulsedFrame = clock.frameCount;
    ShowAuraPulse();
}

void PupaEntity::ShowAuraPulse() {
    // Up by 1.3 over a second and back over the next, the beams turning clockwise 180° every 8 s.
    constexpr float Pulse = 1.3f;
    constexpr float DegreesPerSecond = -180.0f / 8.0f;
    const float time = _auraTime;
    // The remainder of the time over the two-second cycle. At 5.5 s two whole cycles are taken
    // off, the phase is 1.5 and the scale is 1.3 - 0.3 * 0.5 = 1.15 on the way down; at 4.5 s the
    // phase is 0.5 and the scale is 1.15 on the way up.
    const float phase = time - 2.0f * static_cast<float>(static_cast<int>(time / 2.0f));
    const float scale =
        phase < 1.0f ? 1.0f + (Pulse - 1.0f) * phase : Pulse - (Pulse - 1.0f) * (phase - 1.0f);
    SetScale(_newSpeciesGlow.get(), scale);
    if (eng::SceneObject* beams = _newSpeciesBeams.get()) {
        SetScale(beams, scale);
        // The turn of a frame as long as the last one is the same: made again only when the time to turn
        // by changes.
        if (_auraUnturned != _auraTurnDelta) {
            _auraTurnDelta = _auraUnturned;
            _auraTurn = eng::Quaternion::angleAxis(DegreesPerSecond * _auraUnturned, {0.0f, 0.0f, 1.0f});
        }
        // The turn is added to the rotation already there, unlike the scale, which is worked out
        // afresh from the total time.
        beams->transform().setLocalRotation(beams->transform().localRotation() * _auraTurn);
    }
    // Cleared once it has been shown; left standing, the same stretch of time would be turned
    // again in the next frame.
    _auraUnturned = 0.0f;
}

// ---- Timer and readiness ----

void PupaEntity::ShowReticle(bool visible) {
    if (IReticleTemplate* shown = reticle.get())
        shown->SetVisible(visible, !visible, 0.0f, 1.0f, 0.25f, 1.0f, 0.0f, 1.0f, 1.5f);
}

void PupaEntity::SaveRecord() {
    // The creature list keeps its own copy of the record: the readiness must reach it to outlast a reload.
    if (_playerInventory != nullptr) _playerInventory->UpdateCreatureRecord(data);
}

// The status panel is closed first because it may still offer to hurry a wait that is over.
void PupaEntity::OnTimerComplete() {
    maturing = false;
    _staticInterfaceLayer->CloseCaterpillarPupaStatus();
    ShowReticle(true);
    SetPupaReadyToBeHatched();
}

void PupaEntity::SetPupaReadyToBeHatched() {
    // The stamp is cleared before SaveRecord hands the record over, so the stored copy has it too,
    // and the message goes out last, so listeners find the readiness already saved.
    data.lastTimeStamp = 0;
    readyToHatch = true;
    SaveRecord();
    if (ToastTemplate* toast = Timer.get()) toast->SetVisible(false, false, true, true);
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnPupaReadyToBeHatched, data.GUID.value_or(""));
}

void PupaEntity::OnStatusPanelSpotlight(bool hasSpotlight) {
    if (!hasSpotlight || readyToHatch) return;
    if (ToastTemplate* toast = Timer.get()) toast->ShowToastForAMoment(false, false, true, false);
}

// ---- Status panel ----

void PupaEntity::OpenPupaStatus() {
    const std::string title = _localisationProvider->GetString(SpeciesDiscovered() ? Species() : "UNKNOWN_SPECIES");
    // With no time left there is nothing to sell: the panel opens at cost 0 and without actions.
    if (timeLeft < 1) {
        Quorrel::Awaiting::Forget(_staticInterfaceLayer->OpenCaterpillarStatus(
            *this, false, title, data.currLevel, VerrinConstants::pupaMaxLevel, 0, {}, {}, {}, true));
        return;
    }
    const eng::Ref<PupaEntity> self(*this);
    // Wraps a method for the panel's buttons, which may be pressed after the pupa has gone; the
    // press then does nothing.
    auto action = [self](void (PupaEntity::*method)()) -> Action {
        return [self, method] {
            if (PupaEntity* pupa = self.get()) (pupa->*method)();
        };
    };
    const int cost = _playerInventory->CalcHCForSeconds(static_cast<std::int32_t>(timeLeft));
    Quorrel::Awaiting::Forget(_staticInterfaceLayer->OpenCaterpillarStatus(
        *this, false, title, data.currLevel, VerrinConstants::pupaMaxLevel, cost, action(&PupaEntity::HurryWithHC),
        VerrinConstants::FYBER_CREATURE_IMPLEMENTED ? action(&PupaEntity::VideoHurry) : Action{}, {}, true));
}

// The goal message and the flare sit in the callback and so depend on MatureWithHC calling it,
// while the bottom buttons are opened as soon as that call returns.
void PupaEntity::HurryWithHC() {
    const eng::Ref<PupaEntity> self(*this);
    MatureWithHC(
        [self] {
            PupaEntity* pupa = self.get();
            if (pupa == nullptr) return;
            pupa->maturing = false;
            MessagePost<>::Instance().Broadcast(MessageIDs::Goal_HurryPupa);
            pupa->Flare();
        },
        false);
    _staticInterfaceLayer->OpenBottomButtons();
}

void PupaEntity::VideoHurry() {
    const eng::Ref<PupaEntity> self(*this);
    SkipForwardWithVideo([self] {
        PupaEntity* pupa = self.get();
        if (pupa == nullptr) return;
        // If the skip did not use up the wait, the panel is opened again, which works out the
        // price anew for the shorter time.
        if (pupa->timeLeft > 0) pupa->OpenPupaStatus();
        pupa->Flare();
    });
}

void PupaEntity::Flare() {
    if (_gameParticleManager != nullptr)
        _gameParticleManager->CreateFlareEffect(sceneObject(), Effects::FlareEffectTypes::HurryEntity, flareOffset, {},
                                                true);
}

// ---- Touch ----

bool PupaEntity::OnTouchDown(eng::Vector2) {
    if (!GameEntityInteractable()) return false;
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Pupa/Pupa_Tap");
    return !maturing;
}

bool PupaEntity::OnTouchUp(eng::Vector2) {
    if (!GameEntityInteractable() || !AcceptTapWhileMaturing() || _emerging) return false;
    // An ability being aimed takes the tap before anything else, so using one on a ready pupa does
    // not hatch it as well.
    if (TakeTapAsAbilityTarget()) return true;
    if (!readyToHatch) {
        OpenPupaStatus();
        return true;
    }
    Emerge();
    return true;
}

// ---- Emergence ----

void PupaEntity::Emerge() {
    maturing = true;
    _emerging = true;
    _staticInterfaceLayer->OpenBottomButtons();
    ShowReticle(false);
    const eng::Vector3 at = sceneObject().transform().position();
    const eng::Vector3 spawnPoint{at.x + reticleOffset.x, at.y + reticleOffset.y, at.z};
    const eng::Vector3 effectPoint{spawnPoint.x, spawnPoint.y, spawnPoint.z + 0.5f};
    const float light = LightScaleForSize(_reference->GetSpeciesSizeForID(Species()));
    // Asked once and kept, so the whole sequence follows one answer even if the collection changes
    // while the effects play.
    const bool known = SpeciesDiscovered();
    const std::string species = Species();

    SetGameLayerOrder(2);
    // The book opens after the burst, when SpawnMoth may already have cleaned the pupa up. Its
    // callback therefore carries these copies and never touches the pupa.
    const eng::Ref<StaticInterfaceLayer> layer(_staticInterfaceLayer);
    const eng::Ref<TouchManager> touches(_touchManager);
    const eng::Ref<Gatewise::CoroutineManager> runner = _coroutineManager;
    IAudioController* audio = _audioController;
    if (!known) {
        _touchManager->EnableTouches(false);
        _staticInterfaceLayer->PanCameraToEntity(*this, false);
        if (_gameParticleManager != nullptr)
            _gameParticleManager->CreateBlackOut({spawnPoint.x, spawnPoint.y, at.z + 1.5f});
    }
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Butterfly/Butterfly_Emerge");
    if (!known) {
        _staticInterfaceLayer->PreloadBookSetsBySpecies(species);
        // The delay runs on the shared coroutine manager, not as a routine of the pupa, so the
        // slide-down does not hang on the pupa's life.
        if (Gatewise::CoroutineManager* delays = runner.get())
            delays->RunActionAfterDelay(
                [layer, species] {
                    if (StaticInterfaceLayer* shown = layer.get()) shown->OpenNewSpeciesSlideDown(species, 3.0f);
                },
                VerrinConstants::SEQUENCE_CAMERA_MOVEMENT_DURATION, true);
    }
    if (_gameParticleManager == nullptr) {
        // No effects to wait for: the butterfly comes at once, then the book.
        SpawnMoth(spawnPoint);
        if (!known) OpenBookAndRestoreTouches(layer, touches, runner, audio, species);
        return;
    }
    Managers::GameParticleManager& effects = *_gameParticleManager;
    for (int i = 0; i < 2; ++i) effects.CreatePulsingLight(effectPoint, {light, light, light}, sceneObject());
    const eng::Ref<PupaEntity> self(*this);
    Action afterBurst = known ? Action{} : Action([layer, touches, runner, audio, species] {
        OpenBookAndRestoreTouches(layer, touches, runner, audio, species);
    });
    Managers::GameParticleManager* manager = _gameParticleManager;
    effects.CreateSpeciesLight(effectPoint, sceneObject().transform().localScale(),
                               known ? Effects::SpeciesMode::None : Effects::SpeciesMode::New, 2, {}, {}, {},
                               [self, manager, effectPoint, spawnPoint, afterBurst] {
                                   PupaEntity* pupa = self.get();
                                   if (pupa == nullptr) return;
                                   manager->CreateBurstEffect(
                                       effectPoint,
                                       [self, spawnPoint] {
                                           if (PupaEntity* emerging = self.get()) emerging->SpawnMoth(spawnPoint);
                                       },
                                       afterBurst);
                               });
}

void PupaEntity::OpenBookAndRestoreTouches(eng::Ref<StaticInterfaceLayer> layer, eng::Ref<TouchManager> touches,
                                           eng::Ref<Gatewise::CoroutineManager> runner, IAudioController* audio,
                                           const std::string& species) {
    // Whichever comes first turns touches back on; the other then does nothing.
    auto restored = std::make_shared<bool>(false);
    auto restore = [touches, restored] {
        if (*restored) return;
        *restored = true;
        if (TouchManager* routing = touches.get()) routing->EnableTouches(true);
    };
    if (Gatewise::CoroutineManager* delays = runner.get()) {
        delays->RunActionAfterDelay(restore, TouchesBackAfterBookSeconds, true);
        if (audio != nullptr)
            delays->RunActionAfterDelay([audio] { audio->PlayAudioEvent("GUI/GUI_Collect_New_Species"); }, 1.0f,
                                        true);
    }
    if (StaticInterfaceLayer* shown = layer.get())
        shown->OpenBookToSetsPage(species, 2.5f, restore, 1.0f);
    else
        restore();
}

void PupaEntity::SpawnMoth(eng::Vector3 spawnPoint) {
    // Keeps a repeated callback from making a second butterfly. The flag is taken back only when
    // no butterfly was saved, so that a new tap can try again.
    if (_mothSpawned) return;
    _mothSpawned = true;
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Music/Music_Butterfly_Emerge");
    if (eng::SceneObject* body = animationNode.get()) body->setActive(false);
    const std::string species = Species();
    const std::string guid = data.GUID.value_or("");
    // The butterfly is given the pupa's uniqueCreatureID, which is how ButterflyRecordSaved finds
    // its record afterwards.
    GameEntity* moth =
        _gameMarkerManager->CreateNewMoth(spawnPoint, species, 0.0f, std::nullopt, std::nullopt, data.uniqueCreatureID);
    // The butterfly's record joins the creature list even when no butterfly could be shown yet (it comes
    // back with the next load); with it there, the pupa's record leaves before anyone hears of the
    // emergence, so a save asked for now holds the creature once.
    const bool butterflySaved = ButterflyRecordSaved();
    if (!butterflySaved) {
        CLog::LogError("[PupaEntity] The pupa " + guid + " made no butterfly: it stays, its record kept");
        _mothSpawned = false;
        _emerging = false;
        maturing = false;
        if (eng::SceneObject* body = animationNode.get()) body->setActive(true);
        if (_touchManager != nullptr) _touchManager->EnableTouches(true);
        return;
    }
    if (moth == nullptr)
        CLog::LogWarning("[PupaEntity] The butterfly of " + guid + " is saved but not shown until the next load");
    _playerInventory->RemoveFromCreatures(data);
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEntityHatch, guid);
    _playerInventory->IncrementSpeciesMaturedCount(species, 1);
    if (_collectionManager != nullptr) {
        _collectionManager->RefreshAttentionBadgeCountForSpeciesID(species);
        _collectionManager->UpdateMenuBookAttentionBadges();
    }
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnPupaBecameMoth, guid);
    if (_analyticsManager != nullptr) _analyticsManager->LogEvent("SpeciesMatured", {{"SpeciesID", species}});
    // Comes last: it ends the pupa's life, and the messages before it use the species and guid
    // copied at the top.
    Cleanup();
}

// Matches the type as well as the ID, because the pupa's own record carries the same ID and is
// still in the list at this point. Without an inventory the answer is false, and SpawnMoth keeps
// the pupa.
bool PupaEntity::ButterflyRecordSaved() const {
    if (_playerInventory == nullptr) return false;
    const std::string& type = VerrinConstants::entityTypes().at("TYPE_BUTTERFLY");
    for (const auto& creature : _playerInventory->GetCreatures())
        if (creature.entityType == type && creature.uniqueCreatureID == data.uniqueCreatureID) return true;
    return false;
}

}  // namespace Glissom::Entities
