/*
 * Runs the mission bird: it offers a mission, judges the butterfly on the perch, sends it off,
 * times the mission and hands out the reward. Manager signals, perch messages, touches, panel
 * buttons and routines mostly just set boolean members. Once unlocked, onUpdate copies these
 * members into the state machine each frame, its transitions read nothing else, and the states'
 * entry and exit steps do the visible work. InitOwn has to run before onStart, which resolves the
 * lookups stored there and builds the machine.
 */
#include "game/Entities/MissionBirdEntity.h"

#include <algorithm>
#include <cmath>

#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/ArgumentException.h"
#include "engine/Time/TimeSpan.h"
#include "engine/UI/Rect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "extensions/Extensions/TimeSpanExtension.h"
#include "game/Entities/LaunchPadEntity.h"
#include "game/Entities/MissionExecutorEntity.h"
#include "game/Entities/MothEntity.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/MissionExtraData.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SlotType.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MissionManager.h"
#include "platform/Managers/OrientationHandler.h"
#include "platform/Managers/RoomManager.h"
#include "platform/UI/OverheadMark.h"
#include "platform/UI/OverheadMarkTypes.h"
#include "platform/UI/RewardIconTemplate.h"
#include "platform/UI/SpeechBubble.h"
#include "platform/UI/SpriteProgressBar.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/ToastTemplate.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::MissionExtraData;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Enumerations::MissionExecutorStates;
using VerrinGamePlatform::Enumerations::MissionStates;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::UI::OverheadMarkTypes;

namespace {

// Template() registers every one of these names in the skeleton data, so an action the bird is to
// play has to be listed here.
constexpr const char* kBirdActions[] = {
    "Idling_idling",
    "attention_attention",
    "Sleep_idlingtosleep",
    "Sleep_sleep",
    "Sleep_sleeptoidling",
    "BeginMission_idlingtobeginmission",
    "BeginMission_beginmission",
    "RightButterfly_idlingtorightbutterfly",
    "RightButterfly_rightbutterfly",
    "WrongButterfly_idlingtowrongbutterfly",
    "WrongButterfly_wrongbutterfly",
    "CompleteMission_idlingtocompletemission",
    "CompleteMission_completemission",
    "FailMission_idlingtofailmission",
    "FailMission_failmission",
    "Talking01_talking01",
    "Talking02_idlingtotalking02",
    "Talking02_talking02",
    "Talking03_idlingtotalking03",
    "Talking03_talking03",
};

// The machine's twelve parameters, in their order.
constexpr const char* kBirdParameters[] = {"FirstUnlock", "Unlocked",        "IntroFinished", "MissionActive",
                                           "Executing",   "CompleteMission", "RewardReady",   "Rewarded",
                                           "NoExecutor",  "ValidExecutor",   "WrongExecutor", "StartMission"};

// Throws std::out_of_range for a key the constants do not hold.
const std::string& BirdTypeName(const char* key) {
    return VerrinConstants::entityTypes().at(key);
}

}  // namespace

// Describes how to build a bird object: touch box, skeleton body and overhead mark. The mark is
// handed to the entity here, and later code still copes with it being absent.
VerrinGamePlatform::Installers::ObjectTemplate MissionBirdEntity::Template() {
    return {"MissionBird", [](eng::SceneObject& root) {
                auto& entity = root.addComponent<MissionBirdEntity>();
                auto& box = root.addComponent<eng::BoxShape2>();
                box.size = {2.5f, 3.0f};
                box.offset = {0.0f, 0.5f};
                // Built on the first bird and shared by all later ones; it is const from then on,
                // so no bird can alter another's skins or animations.
                static const std::shared_ptr<const eng::SkeletonData> skeleton = [] {
                    auto made = std::make_shared<eng::SkeletonData>();
                    made->slots.push_back({"body", "body", {}});
                    made->skins.emplace_back("default");
                    for (const char* skin : _skinNameArray()) made->skins.emplace_back(skin);
                    for (const char* action : kBirdActions) made->animations.push_back({action, 1.0f});
                    return std::shared_ptr<const eng::SkeletonData>(std::move(made));
                }();
                eng::SceneObject& body = root.createChild("MissionBird");
                body.addComponent<eng::Skeleton>().setData(skeleton);
                body.createChild("body");
                eng::SceneObject& markObject = root.createChild("OverheadMark");
                markObject.transform().setLocalPosition({0.0f, 2.5f, 0.0f});
                auto& mark = markObject.addComponent<VerrinGamePlatform::UI::OverheadMark>();
                mark.QuestionGold = markObject.createChild("QuestionGold");
                mark.QuestionGrey = markObject.createChild("QuestionGrey");
                mark.ExclamationGold = markObject.createChild("ExclamationGold");
                entity.OverheadMark = mark;
            }};
}

void MissionBirdEntity::InitOwn(MissionManager* missionManager, RoomManager& roomManager,
                                eng::LazyRef<CameraManager> cameraManager,
                                GameParticleManager* gameParticleManager,
                                eng::LazyRef<OrientationHandler> orientationHandler) {
    _missionManager = missionManager;
    _rooms = &roomManager;
    _cameraLookup = std::move(cameraManager);
    _gameParticleManager = gameParticleManager;
    _orientationLookup = std::move(orientationHandler);
    // The bird learns the saved mission state only from the rules' start, which comes after the map (and
    // so this bird) is made: it listens from now on.
    if (_missionManager == nullptr || _subscribed) return;
    // Set before connecting so that a repeated InitOwn does not connect again, which would run
    // each handler twice per signal.
    _subscribed = true;
    _connections.push_back(_missionManager->OnMissionInitialised.connect(
        eng::bind(this, &MissionBirdEntity::OnMissionInitialised)));
    _connections.push_back(
        _missionManager->OnMissionUnlocked.connect(eng::bind(this, &MissionBirdEntity::OnMissionUnlocked)));
    _connections.push_back(
        _missionManager->OnMissionSelected.connect(eng::bind(this, &MissionBirdEntity::OnMissionSelected)));
}

// ---- Creation ----

void MissionBirdEntity::onStart() {
    CLog::Log("MissionBird entity created");
    // Both lookups may yield nothing; PanCamera and the orientation hookup below test for null and
    // go without.
    _cameraManager = LookUpOrNone(_cameraLookup, "MissionBirdEntity");
    _orientationHandler = LookUpOrNone(_orientationLookup, "MissionBirdEntity");
    _gameEntityAnimator->InitAnimator(*this, _animationName);
    InitialiseSkins();
    // The pan points are fixed from the height at start. With y at 1, landscape looks at y 1 and
    // portrait at y 3. Portrait holds until the first orientation change is reported.
    const float y = sceneObject().transform().localPosition().y;
    _cameraPanPointLandscape = {-2.0f, y, VerrinConstants::missionBirdZoomLevel};
    _cameraPanPointPortrait = {-2.0f, y + 2.0f, VerrinConstants::missionBirdZoomLevel};
    _cameraPanPoint = _cameraPanPointPortrait;
    auto& bubble = _speechBubbleFactory->Create();
    bubble.AddSpeechBubbleToGameObject(
        sceneObject(), SPEECH_BUBBLE_OFFSET, false,
        VerrinGamePlatform::UI::SpeechBubble::SpeechBubblePivotPoint::Center, false, false,
        VerrinGamePlatform::UI::SpeechBubble::SpeechBubbleExpandDirection::Both);
    bubble.Scale(0.9f);
    _speechBubble = bubble;
    // The mark starts empty and faded out; the states choose a mark and RemoveSpeechBubble fades
    // it in.
    if (auto* mark = OverheadMark.get()) {
        mark->ShowMark(OverheadMarkTypes::None);
        mark->FadeOut();
    }
    OpenPad(false);
    SetupFSM();
    // A press on the interface's blocker counts as the player looking away and starts the delayed
    // return to rest.
    _connections.push_back(VerrinGamePlatform::UI::StaticInterfaceLayer::OnBlockerPressed().connect(
        eng::bind(this, &MissionBirdEntity::OnLoseFocus)));
    _touchManager->RegisterDownButtonAction(sceneObject(),
                                            eng::bindFunc(this, &MissionBirdEntity::OnTouchDown),
                                            VerrinConstants::touchPriorityEntity);
    MessagePost<MothEntity::DraggedMessage>::Instance().Listen(
        MessageIDs::OnEntityDragged, eng::bind(this, &MissionBirdEntity::OnEntityDragged));
    // Both perch messages lead to the same refresh, which reads the perch itself, so it does not
    // matter which of them arrives or in what order.
    MessagePost<>::Instance().Listen(MessageIDs::OnMissionPerchOccupierChanged,
                                     eng::bind(this, &MissionBirdEntity::RefreshExecutorFlags));
    MessagePost<>::Instance().Listen(MessageIDs::OnEntityEnterMissionPerch,
                                     eng::bind(this, &MissionBirdEntity::RefreshExecutorFlags));
    auto& timer = _toastFactory->Create();
    timer.AddToastToGameObject(sceneObject(), VerrinGamePlatform::UI::ToastDisplayType::BelowEntity,
                               TIMER_OFFSET, true, false);
    timer.SetVisible(false, true, true, true);
    Timer = timer;
    if (_orientationHandler != nullptr)
        _connections.push_back(_orientationHandler->OnOrientationChange.connect(
            eng::bind(this, &MissionBirdEntity::OnOrientationChange)));
    // A double still on show must go with the bird. The handler holds a reference that is tested
    // first, so it does nothing once the bird is gone.
    OnCleanup.add([self = eng::Ref<MissionBirdEntity>(this)] {
        if (MissionBirdEntity* bird = self.get()) bird->CleanupExecutor();
    });
    setTicks(eng::TickUpdate);
}

// While locked the machine is not stepped and stays in its starting state, so the flags read from
// a save are all in place before the first transition is tested. The state is mirrored into
// _currentState after each step for HurryMission and SetupFSM.
void MissionBirdEntity::onUpdate() {
    if (!_unlocked) return;
    _fsm.Update(eng::engine().time().delta, [this] { CopyParameters(); });
    _currentState = _fsm.GetCurrentState();
}

// The values must stand in exactly the order of kBirdParameters, since they are matched by
// position. A new parameter has to be added at the same place in both lists, or the transitions
// would read the wrong flags.
void MissionBirdEntity::CopyParameters() {
    const bool values[] = {_firstUnlock, _unlocked,        _introFinished, _missionActive,
                           _executing,   _completeMission, _rewardReady,   _rewarded,
                           _noExecutor,  _validExecutor,   _wrongExecutor, _startMission};
    for (std::size_t i = 0; i < std::size(kBirdParameters); ++i) _conditionFlags[i] = values[i];
}

// ---- State machine ----

void MissionBirdEntity::SetupFSM() {
    // Builds the machine from nothing: first the transitions by name, then the states that list
    // them. A state's four arguments after its name are its transitions, its entry, its per-frame
    // step and its exit.
    _fsm = EntityStateMachine();
    // The checks read the flags alone, so a machine whose flags did not change is not asked again.
    _fsm.checksReadOnlyConditions = true;
    // Looked up once: the frame step writes all twelve through the first's address.
    _conditionFlags = _fsm.ConditionRow(kBirdParameters);
    // Each check carries its own copy of this helper, so the checks stay usable after SetupFSM
    // returns.
    const auto is = [this](const char* name) { return _fsm.GetCondition(name); };
    const auto add = [this](const char* id, const char* from, const char* to, std::function<bool()> check) {
        _fsm.AddTransition(id, from, to, std::move(check));
    };
    // First unlock leads through Hiding to the introduction; a bird unlocked earlier goes straight
    // to Showing.
    add("DefaultToHiding", "Default", "Hiding", [is] { return is("Unlocked") && is("FirstUnlock"); });
    add("DefaultToShowing", "Default", "Showing", [is] { return is("Unlocked") && !is("FirstUnlock"); });
    add("HidingToIntroducing", "Hiding", "Introducing", [is] { return is("Unlocked") && is("FirstUnlock"); });
    add("IntroducingToSelectMission", "Introducing", "SelectMission", [is] { return is("IntroFinished"); });
    add("SelectMissionToShowing", "SelectMission", "Showing", [is] { return is("MissionActive"); });
    // Showing is the hub. An unlocked bird without a mission passes from here to SelectMission and
    // comes back once _missionActive is set.
    add("ShowingToSelectMission", "Showing", "SelectMission", [is] { return !is("MissionActive"); });
    // Executing and RewardReady are ruled out here because the perch is also empty while its
    // butterfly is away on the mission; without them a running mission could be shown as an open
    // offer.
    add("ShowingToNoExecutor", "Showing", "NoExecutor",
        [is] { return is("MissionActive") && !is("Executing") && !is("RewardReady") && is("NoExecutor"); });
    add("ShowingToRightExecutor", "Showing", "RightExecutor",
        [is] { return is("MissionActive") && !is("NoExecutor") && is("ValidExecutor"); });
    add("ShowingToWrongExecutor", "Showing", "WrongExecutor",
        [is] { return is("MissionActive") && !is("NoExecutor") && is("WrongExecutor"); });
    add("ShowingToExecuting", "Showing", "Executing",
        [is] { return is("MissionActive") && is("Executing"); });
    add("ShowingToRewardReady", "Showing", "RewardReady",
        [is] { return is("MissionActive") && is("RewardReady"); });
    add("NoExecutorToRightExecutor", "NoExecutor", "RightExecutor", [is] { return is("ValidExecutor"); });
    add("NoExecutorToWrongExecutor", "NoExecutor", "WrongExecutor", [is] { return is("WrongExecutor"); });
    add("WrongExecutorToNoExecutor", "WrongExecutor", "NoExecutor", [is] { return is("NoExecutor"); });
    add("WrongExecutorToRightExecutor", "WrongExecutor", "RightExecutor",
        [is] { return is("ValidExecutor"); });
    add("RightExecutorToNoExecutor", "RightExecutor", "NoExecutor", [is] { return is("NoExecutor"); });
    add("RightExecutorToWrongExecutor", "RightExecutor", "WrongExecutor",
        [is] { return is("WrongExecutor"); });
    // Both flags are needed: a start pressed for a butterfly that has since left or no longer
    // qualifies does not send anything off.
    add("RightExecutorToStartExecution", "RightExecutor", "StartExecution",
        [is] { return is("ValidExecutor") && is("StartMission"); });
    add("StartExecutionExecuting", "StartExecution", "Executing", [is] { return is("Executing"); });
    add("ExecutingToCompleteExecution", "Executing", "CompleteExecution",
        [is] { return is("CompleteMission"); });
    add("CompleteExecutionToRewardReady", "CompleteExecution", "RewardReady",
        [is] { return is("RewardReady"); });
    add("RewardReadyToRewarding", "RewardReady", "Rewarding", [is] { return is("Rewarded"); });
    // RewardingRoutine clears _missionActive after its pause, and that alone releases this state.
    add("RewardingToSelectMission", "Rewarding", "SelectMission", [is] { return !is("MissionActive"); });

    _fsm.AddState("Default", {"DefaultToHiding", "DefaultToShowing"}, {}, {}, {});
    _fsm.AddState("Hiding", {"HidingToIntroducing"}, {}, {}, {});
    _fsm.AddState(
        "Introducing", {"IntroducingToSelectMission"},
        [this] {
            // The introduction is the one pan that locks the camera; the others pass false.
            PanCamera(true);
            ShowSpeech(_localisationProvider->GetString("MISSIONBIRD_OPENER"));
            PlayAnimation(MissionBirdAnims::Talk);
        },
        [this] {
            // Time is summed frame by frame until _introDuration is reached, then reset to zero
            // for any later use.
            _stateTime += eng::engine().time().delta;
            if (_stateTime >= _introDuration) {
                _stateTime = 0.0f;
                _introFinished = true;
            }
        },
        [this] {
            RemoveSpeechBubble();
            PlayAnimation(MissionBirdAnims::Idle);
        });
    _fsm.AddState("SelectMission", {"SelectMissionToShowing"},
                  [this] {
                      // Clearing _firstUnlock makes the first mission a one-time choice; every
                      // later visit to this state picks at random.
                      if (_firstUnlock) {
                          CLog::Log(" >>> selecting first mission");
                          _missionManager->SelectFirstMission();
                          _firstUnlock = false;
                      } else {
                          _missionManager->SelectRandomMission();
                      }
                      // This flag is what lets the machine leave for Showing, on a later step when
                      // the members are copied again.
                      _missionActive = true;
                  },
                  {}, {});
    _fsm.AddState("Showing",
                  {"ShowingToSelectMission", "ShowingToNoExecutor", "ShowingToRewardReady",
                   "ShowingToExecuting", "ShowingToWrongExecutor", "ShowingToRightExecutor"},
                  [this] {
                      // Also the state BackToShowingRoutine falls back to, so it brings the bird
                      // to its neutral look and opens the pad whatever came before.
                      PlayAnimation(MissionBirdAnims::Idle);
                      OpenPad(true);
                  },
                  {}, {});
    _fsm.AddState("NoExecutor", {"NoExecutorToRightExecutor", "NoExecutorToWrongExecutor"},
                  [this] {
                      ShowMark(static_cast<int>(OverheadMarkTypes::QuestionGrey));
                      RemoveSpeechBubble();
                  },
                  {}, {});
    _fsm.AddState(
        "RightExecutor",
        {"RightExecutorToStartExecution", "RightExecutorToNoExecutor", "RightExecutorToWrongExecutor"},
        [this] {
            // The panel opens with its start button live and its hurry button off. In
            // WrongExecutor both are off.
            ShowMark(static_cast<int>(OverheadMarkTypes::QuestionGold));
            ShowSpeech(QualifiedText());
            PlayAnimation(MissionBirdAnims::GetQualifiedExecutor);
            PanCamera(false);
            OpenMissionBirdStatusPanel(true, false);
        },
        {}, {});
    _fsm.AddState("WrongExecutor", {"WrongExecutorToRightExecutor", "WrongExecutorToNoExecutor"},
                  [this] {
                      ShowMark(static_cast<int>(OverheadMarkTypes::QuestionGrey));
                      ShowSpeech(RandomText(&MissionExtraData::GenericNo));
                      PanCamera(false);
                      PlayAnimation(MissionBirdAnims::GetUnqualifiedExecutor);
                      OpenMissionBirdStatusPanel(false, false);
                  },
                  {}, {});
    // The exit runs once the double has flown off and _executing is set, so the double is removed
    // at the end of its flight, not at the start.
    _fsm.AddState(
        "StartExecution", {"StartExecutionExecuting"}, [this] { StartExecutionEnter(); }, {},
        [this] { CleanupExecutor(); });
    _fsm.AddState(
        "Executing", {"ExecutingToCompleteExecution"}, [this] { ExecutingEnter(); }, {},
        [this] { ExecutingExit(); });
    _fsm.AddState("CompleteExecution", {"CompleteExecutionToRewardReady"},
                  [this] { CompleteExecutionEnter(); }, {}, {});
    _fsm.AddState("RewardReady", {"RewardReadyToRewarding"}, [this] { RewardReadyEnter(); }, {}, {});
    _fsm.AddState(
        "Rewarding", {"RewardingToSelectMission"}, [this] { RewardingEnter(); }, {},
        [this] { RewardingExit(); });
    // The machine takes up the state remembered in _currentState, so building it does not by
    // itself change where the bird stands.
    _fsm.SetCurrentState(_currentState);
}

// Swaps the butterfly on the perch for a double that flies away, empties the slot and tells the
// manager the mission has begun. The state is left when _executing is set, which the end of the
// flight does.
void MissionBirdEntity::StartExecutionEnter() {
    ShowMark(static_cast<int>(OverheadMarkTypes::None));
    ShowSpeech(RandomText(&MissionExtraData::ByeText));
    PlayAnimation(MissionBirdAnims::StartMission);
    GameEntity* occupier = EntityOnMissionPerch();
    if (occupier == nullptr) {
        // The butterfly left between the check and the start: the offer stands again.
        CLog::LogWarning("[MissionBirdEntity] no butterfly on the perch at the start");
        _startMission = false;
        // "StartExecution" leaves only once the double has flown: without one the bird offers again.
        startRoutine(BackToShowingRoutine());
        return;
    }
    // The data is brought up to date and copied while the butterfly still sits in its slot, as the
    // double takes its species and position from that copy.
    occupier->UpdateData(true);
    const VerrinGamePlatform::Data::EntityDataItem record = occupier->data;
    if (MissionExecutorEntity* executor = CreateMissionExecutorEntity(record)) {
        const eng::Ref<MissionBirdEntity> self(this);
        executor->FlyAway([self] {
            if (MissionBirdEntity* bird = self.get()) bird->_executing = true;
        });
    } else {
        // Without a double no flight can end, so the flag is set at once; the machine would
        // otherwise wait in StartExecution.
        _executing = true;
    }
    _rooms->RemoveEntityFromSlot(*occupier, SlotType::mission, std::nullopt, false, false, false);
    // The occupier is still used after its slot has been emptied, so the removal above must leave
    // the entity itself alive.
    _missionManager->StartMission(occupier);
}

// Puts the bird to sleep, closes the pad and shows the countdown. Also reached directly from
// Showing when a saved mission is already running.
void MissionBirdEntity::ExecutingEnter() {
    ShowMark(static_cast<int>(OverheadMarkTypes::None));
    RemoveSpeechBubble();
    PlayAnimation(MissionBirdAnims::Sleep);
    OpenPad(false);
    if (auto* toast = Timer.get()) toast->SetVisible(true, true, true, true);
    StopTimer();
    // An earlier countdown is stopped first so that two routines never tick side by side.
    if (_timerRoutine.valid()) stopRoutine(_timerRoutine);
    _timerRoutine = startRoutine(MissionTimerRoutine());
}

// Besides hiding the toast it empties the label and the bar, so the next mission does not open
// with the last one's figures.
void MissionBirdEntity::ExecutingExit() {
    if (auto* toast = Timer.get()) {
        toast->SetVisible(false, true, true, true);
        if (eng::WorldText* label = toast->label.get()) label->text.clear();
        if (auto* bar = toast->progressbar.get()) bar->SetProgress(0.0f);
    }
    if (_timerRoutine.valid()) stopRoutine(_timerRoutine);
    _timerRoutine = {};
}

// Waits before ticking, so the first update comes one second after the state is entered, and the
// finish is noticed to within about a second.
eng::Routine MissionBirdEntity::MissionTimerRoutine() {
    for (;;) {
        co_yield eng::WaitForSeconds{1.0f};
        MissionTimerTick();
    }
}

void MissionBirdEntity::MissionTimerTick() {
    const std::int64_t left = _missionManager->CurrentMissionLeftSeconds();
    // Tested before the toast and mission checks: the mission must be able to end even when there
    // is nothing to draw the countdown on.
    if (left < 1) _completeMission = true;
    auto* toast = Timer.get();
    const auto* mission = _missionManager->CurrentMission();
    if (toast == nullptr || mission == nullptr) return;
    // At least 1, so a mission with no duration does not divide by zero.
    const double duration = std::max(1, mission->RealDuration);
    // With a duration of 200 s and 50 s left the bar stands at 0.75. Time left below zero counts
    // as zero, which gives a full bar and a label of no time.
    if (auto* bar = toast->progressbar.get())
        bar->SetProgress(
            static_cast<float>(1.0 - static_cast<double>(std::max<std::int64_t>(left, 0)) / duration));
    if (eng::WorldText* label = toast->label.get())
        label->text = Quorrel::Extensions::TimeSpanExtension::ToShortString(
            eng::TimeSpan::FromSeconds(static_cast<double>(std::max<std::int64_t>(left, 0))));
}

// Brings the butterfly back and reports the completion with whether it was hurried. RewardReady
// follows when the flight back has ended.
void MissionBirdEntity::CompleteExecutionEnter() {
    ShowMark(static_cast<int>(OverheadMarkTypes::ExclamationGold));
    RemoveSpeechBubble();
    OpenPad(true);
    // The double of the outward flight was cleaned up on leaving StartExecution, so a new one is
    // made from the record the manager kept.
    if (_missionExecutorEntity.get() == nullptr)
        if (const auto* record = _missionManager->CurrentMissionExecutor())
            CreateMissionExecutorEntity(*record);
    if (MissionExecutorEntity* executor = _missionExecutorEntity.get()) {
        const eng::Ref<MissionBirdEntity> self(this);
        executor->FlyBack([self] {
            if (MissionBirdEntity* bird = self.get()) bird->_rewardReady = true;
        });
    } else {
        // With no double to wait for, the reward is ready at once; otherwise the state could not
        // be left.
        _rewardReady = true;
    }
    _missionManager->OnMissionCompleted(_hurried);
}

// Reached after the flight back, where the double already exists, or from Showing with a saved
// finished mission, where it has to be made here. A tap on the double or on the bird then sets
// _rewarded.
void MissionBirdEntity::RewardReadyEnter() {
    ShowMark(static_cast<int>(OverheadMarkTypes::ExclamationGold));
    RemoveSpeechBubble();
    PlayAnimation(MissionBirdAnims::CompleteMission);
    OpenPad(true);
    if (_missionExecutorEntity.get() == nullptr)
        if (const auto* record = _missionManager->CurrentMissionExecutor())
            CreateMissionExecutorEntity(*record);
    if (MissionExecutorEntity* executor = _missionExecutorEntity.get()) {
        // RewardingRoutine discards the double before it claims, so coming back here after a
        // failed claim hooks a new one and does not add a second handler to the old.
        executor->OnTap.add(eng::bind(this, &MissionBirdEntity::ClaimMissionReward));
        executor->manualInteractable = true;
        executor->Idle();
    }
}

void MissionBirdEntity::RewardingEnter() {
    // The routine's last act is to clear _missionActive, so one left over from before must not run
    // on into a new mission.
    if (_rewardRoutine.valid()) stopRoutine(_rewardRoutine);
    _rewardRoutine = startRoutine(RewardingRoutine());
}

// Shows the outcome, claims the reward and holds the state for three seconds so that text and icon
// can be seen before the next mission is picked.
eng::Routine MissionBirdEntity::RewardingRoutine() {
    ShowMark(static_cast<int>(OverheadMarkTypes::None));
    PlayAnimation(MissionBirdAnims::CompleteMission);
    CleanupExecutor();
    std::string text;
    // The mission's reward and closing text are read before the claim, because a successful claim
    // leaves the manager with no current mission state. A loss shows a random failure text and no
    // icon.
    if (_missionManager->CurrentMissionWinFlag()) {
        if (const auto* mission = _missionManager->CurrentMission()) {
            ShowRewardIcon(mission->Reward);
            text = mission->EndDesc;
        }
    } else {
        text = RandomText(&MissionExtraData::GenericFailText);
    }
    ShowSpeech(text);
    _missionManager->ClaimActiveMissionReward();
    if (_missionManager->CurrentMissionState() != MissionStates::None) {
        // The claim did not go through (the butterfly could not be made again): a new mission now would
        // drop the butterfly's record and the reward with it. The reward waits for another tap.
        CLog::LogError("[MissionBirdEntity] the mission's reward was not claimed: it waits");
        // Showing needs _rewardReady to lead back to RewardReady, and RewardReady would go
        // straight on to another claim if _rewarded were still set.
        _rewarded = false;
        _rewardReady = true;
        startRoutine(BackToShowingRoutine());
        co_return;
    }
    co_yield eng::WaitForSeconds{3.0f};
    _missionActive = false;
}

eng::Routine MissionBirdEntity::BackToShowingRoutine() {
    // From the next frame: a state's entry runs inside the machine's own change, which would undo it.
    co_yield nullptr;
    // Machine and mirror are set together, because HurryMission reads _currentState and would see
    // the old state until the next onUpdate.
    _fsm.SetCurrentState("Showing");
    _currentState = "Showing";
}

void MissionBirdEntity::RewardingExit() {
    PlayAnimation(MissionBirdAnims::Idle);
    // All progress flags are cleared for the next round. With the three executor flags down,
    // Showing cannot move to an executor state until RefreshExecutorFlags has read the perch for
    // the new mission.
    _startMission = _executing = _completeMission = _rewardReady = _rewarded = false;
    _noExecutor = _validExecutor = _wrongExecutor = false;
    _hurried = false;
}

void MissionBirdEntity::ShowRewardIcon(const std::string& reward) {
    if (_rewardIconFactory == nullptr || reward.empty()) return;
    auto& icon = _rewardIconFactory->Create();
    icon.AddRewardIconToGameObject(sceneObject(), {0.0f, 0.0f, -1.0f});
    // The icon is set up in the background and not awaited; the label and the movement below start
    // at once. The destroy token ties that work to the bird's lifetime.
    Quorrel::Awaiting::Forget(icon.SetUpIcon(reward, {0.0f, 0.0f, -1.0f}, 2.0f, destroyToken()));
    icon.SetUpLabel(_reference->GetLocalisedNameForItem(std::optional<std::string>(reward)));
    icon.AnimateToPoint({0.0f, 0.0f, -1.0f}, {0.0f, 2.0f, -1.0f}, 2.0f, 0.0f, 1.0f, 2.75f, 1.0f, 1.0f, 1.0f,
                        1.0f, 1.75f, 1.0f);
    if (_gameParticleManager != nullptr)
        _gameParticleManager->CreateGenericSparkle(icon.sceneObject().transform().position());
}

// ---- The executor ----

MissionExecutorEntity* MissionBirdEntity::CreateMissionExecutorEntity(
    const VerrinGamePlatform::Data::EntityDataItem& butterfly) {
    // A fresh record with just the species and position of the real butterfly, and the executor's
    // own type and layer, so the double carries over no other data, such as the level.
    VerrinGamePlatform::Data::EntityDataItem record;
    record.speciesIdentifier = butterfly.speciesIdentifier;
    record.layerID = VerrinConstants::gameLayers().at("entities");
    record.entityType = BirdTypeName("TYPE_MISSIONEXECUTOR");
    const auto pos = butterfly.GetPos();
    record.SetPos(pos[0], pos[1], pos[2]);
    auto* executor =
        dynamic_cast<MissionExecutorEntity*>(_entityManager->CreateEntityFromData(record, false));
    // Covers both a failed creation and an entity of another type. Callers take null as a sign to
    // go on without the flight.
    if (executor == nullptr) {
        CLog::LogError("[MissionBirdEntity] the mission's butterfly could not be shown");
        return nullptr;
    }
    // The double starts from the launch pad's perch, wherever the recorded position was.
    executor->Initiate(_rooms->GetMissionLaunchPadPos() + VerrinConstants::PERCH_OFFSET);
    _missionExecutorEntity = *executor;
    return executor;
}

// The reference is emptied before Cleanup is called, so a nested or repeated call finds no double
// and does nothing.
void MissionBirdEntity::CleanupExecutor() {
    MissionExecutorEntity* executor = _missionExecutorEntity.get();
    _missionExecutorEntity = {};
    if (executor != nullptr) executor->Cleanup();
}

// ---- Commands ----

void MissionBirdEntity::StartMission() {
    // Just a request: the machine acts on it at a later step, and only from RightExecutor with a
    // butterfly that still qualifies.
    _startMission = true;
    _staticInterfaceLayer->OpenBottomButtons();
}

// TryHurryCurrentMission stands last in the condition so that it is not asked unless the earlier
// tests pass. The panel gives way to the bottom buttons whether or not the hurry went through.
void MissionBirdEntity::HurryMission() {
    // Only a mission still running can be hurried, once: a second press, or one after the mission was
    // finished, spends nothing.
    if (_missionManager != nullptr && _currentState == "Executing" && !_completeMission &&
        _missionManager->TryHurryCurrentMission()) {
        _completeMission = true;
        _hurried = true;
    }
    _staticInterfaceLayer->OpenBottomButtons();
}

// Sets the same two flags as a successful hurry without asking the manager for it. The machine
// reacts to _completeMission while in Executing.
void MissionBirdEntity::CompleteMission() {
    _completeMission = true;
    _hurried = true;
}

int MissionBirdEntity::CheckMissionExecutorState() const {
    if (_missionManager == nullptr) return static_cast<int>(MissionExecutorStates::None);
    return static_cast<int>(_missionManager->CheckExecutorState(EntityOnMissionPerch()));
}

// Marks the wish to collect; the payout itself happens in RewardingRoutine once the machine has
// moved to Rewarding.
void MissionBirdEntity::ClaimMissionReward() {
    _rewarded = true;
}

// ---- Speech ----

const MissionBirdEntity::SpeechChanceTextItem* MissionBirdEntity::GetQualifiedSpeech(
    const std::vector<SpeechChanceTextItem>& contextYes, int successChance) {
    // Picks the item with the lowest chance that still reaches the given one, or the highest of
    // all if none does. With items at 30, 60 and 90, a chance of 50 gives 60 and a chance of 95
    // gives 90. Equal chances keep the earlier item, and an empty list gives null.
    const SpeechChanceTextItem* reaching = nullptr;
    const SpeechChanceTextItem* highest = nullptr;
    for (const SpeechChanceTextItem& item : contextYes) {
        if (item.chance >= successChance && (reaching == nullptr || item.chance < reaching->chance))
            reaching = &item;
        if (highest == nullptr || item.chance > highest->chance) highest = &item;
    }
    return reaching != nullptr ? reaching : highest;
}

// The result points into the given list, so that list has to outlive its use. An empty list is
// answered with null before an index is drawn.
const MissionBirdEntity::SpeechTextItem* MissionBirdEntity::RandomSpeech(
    const std::vector<SpeechTextItem>& lines) {
    if (lines.empty()) return nullptr;
    return &lines[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(lines.size()) - 1))];
}

// The member pointer names which of the extra data's lists to draw from. Missing manager, data or
// lines all end as an empty string, which ShowSpeech ignores.
std::string MissionBirdEntity::RandomText(std::vector<SpeechTextItem> MissionExtraData::*list) const {
    const MissionExtraData* extra = _missionManager != nullptr ? _missionManager->ExtraData() : nullptr;
    const SpeechTextItem* line = extra != nullptr ? RandomSpeech(extra->*list) : nullptr;
    return line != nullptr ? _localisationProvider->GetString(line->text) : std::string();
}

// The line fits the odds: the manager rates the butterfly now on the perch and GetQualifiedSpeech
// picks the text for that chance. Empty when there is no extra data or no item.
std::string MissionBirdEntity::QualifiedText() const {
    const MissionExtraData* extra = _missionManager->ExtraData();
    if (extra == nullptr) return {};
    GameEntity* occupier = EntityOnMissionPerch();
    const int chance =
        _missionManager->GetMissionSuccessChance(occupier != nullptr ? &occupier->data : nullptr);
    const SpeechChanceTextItem* item = GetQualifiedSpeech(extra->ContextYes, chance);
    return item != nullptr ? _localisationProvider->GetString(item->text) : std::string();
}

void MissionBirdEntity::ShowSpeech(const std::string& text) {
    // An empty list gives no line: no bubble rather than an empty one.
    if (text.empty()) return;
    // Bubble and overhead mark take turns: speaking fades the mark out and RemoveSpeechBubble
    // fades it back in. An empty text has returned above, so a bubble already open stays as it
    // was.
    if (auto* bubble = _speechBubble.get()) bubble->Refresh(true, text);
    if (auto* mark = OverheadMark.get()) mark->FadeOut();
    if (_audioController != nullptr) _audioController->PlayAudioEvent("MissionBird/Bird_Talk");
}

void MissionBirdEntity::RemoveSpeechBubble() {
    if (auto* bubble = _speechBubble.get()) bubble->Refresh(false, "");
    if (auto* mark = OverheadMark.get()) mark->FadeIn();
}

// ---- Parts ----

MissionBirdEntity::GameEntity* MissionBirdEntity::EntityOnMissionPerch() const {
    return _rooms->GetMissionSlot().GetOccupier();
}

// Remembers the pad once found. As long as none is found, or after the remembered one is gone,
// every call searches again, so the pad may be created later than the bird.
LaunchPadEntity* MissionBirdEntity::LaunchPad() {
    if (LaunchPadEntity* pad = _launchPadEntity.get()) return pad;
    for (GameEntity* entity : _entityManager->GetEntitiesOfTypeList(BirdTypeName("TYPE_LAUNCHPAD"), false))
        if (auto* pad = dynamic_cast<LaunchPadEntity*>(entity)) {
            _launchPadEntity = *pad;
            return pad;
        }
    return nullptr;
}

// Quietly does nothing while there is no pad, as may be the case when onStart first calls it.
void MissionBirdEntity::OpenPad(bool open) {
    LaunchPadEntity* pad = LaunchPad();
    if (pad == nullptr) return;
    if (open)
        pad->Open();
    else
        pad->Close();
}

void MissionBirdEntity::ShowMark(int markType) {
    if (auto* mark = OverheadMark.get()) mark->ShowMark(static_cast<OverheadMarkTypes>(markType));
}

void MissionBirdEntity::PanCamera(bool lockCamera) {
    if (_cameraManager != nullptr) _cameraManager->PanToPosition(_cameraPanPoint, true, lockCamera, 1.0f);
}

// Opens the status panel with live or dead start and hurry buttons. A disabled button gets an
// empty Action. The level shown is 0 when the perch is empty.
void MissionBirdEntity::OpenMissionBirdStatusPanel(bool startBtnEnabled, bool hurryBtnEnabled) {
    const int hurryCost = _missionManager->CurrentMissionHurryCost();
    GameEntity* occupier = EntityOnMissionPerch();
    const int level = occupier != nullptr ? occupier->data.currLevel : 0;
    const eng::Ref<MissionBirdEntity> self(this);
    // Wraps a method so that the panel holds a reference rather than a bare pointer: a button
    // pressed after the bird is gone does nothing.
    const auto call = [self](void (MissionBirdEntity::*method)()) -> Action {
        return [self, method] {
            if (MissionBirdEntity* bird = self.get()) (bird->*method)();
        };
    };
    try {
        _staticInterfaceLayer->OpenMissionBirdStatus(
            *this, _missionManager->CurrentMission(), level, {},
            startBtnEnabled ? call(&MissionBirdEntity::StartMission) : Action{},
            hurryBtnEnabled ? call(&MissionBirdEntity::HurryMission) : Action{}, hurryCost, _validExecutor,
            call(&MissionBirdEntity::BuySkin), call(&MissionBirdEntity::SwitchToNextSkin),
            [self](VerrinGamePlatform::UI::InterfaceButton& button) {
                if (MissionBirdEntity* bird = self.get()) bird->AssignEquipButton(button);
            },
            // A panel torn down with the game is not a closing: the skin is left as it is, the
            // inventory it reads may be gone already.
            [self, panel = _staticInterfaceLayer->_entityStatusMission] {
                const eng::SceneObject* layer = panel.get();
                if (layer == nullptr || layer->isPendingDestroy()) return;
                if (MissionBirdEntity* bird = self.get()) bird->ResetSkinToEquipedSkin();
            });
    } catch (const eng::ArgumentException& error) {
        // The touch routing catches nothing: a bird without a current mission opens no panel.
        CLog::LogWarning(std::string("[MissionBirdEntity] no panel without a mission: ") + error.what());
    }
}

// ---- Handlers ----

bool MissionBirdEntity::OnTouchDown(eng::Vector2) {
    // The return value says whether the bird takes touches at all, so a locked bird still returns
    // it but shows no reaction.
    const bool interactable = GameEntityInteractable();
    if (!interactable || _missionManager == nullptr || !_missionManager->IsMissionUnlocked())
        return interactable;
    // A pending return to rest is called off, as it would otherwise remove the bubble this tap is
    // about to open.
    if (_loseFocusRoutine.valid()) stopRoutine(_loseFocusRoutine);
    _loseFocusRoutine = {};
    PanCamera(false);
    if (_audioController != nullptr) _audioController->PlayAudioEvent("MissionBird/Bird_Tap");
    const std::string& state = _fsm.GetCurrentState();
    // The reply depends on the machine's state. States not named here, such as StartExecution or
    // Rewarding, get the pan and the sound and nothing more.
    if (state == "NoExecutor") {
        PlayAnimation(MissionBirdAnims::Talk);
        if (const auto* mission = _missionManager->CurrentMission()) ShowSpeech(mission->StartDesc);
        OpenMissionBirdStatusPanel(false, false);
    } else if (state == "RightExecutor") {
        PlayAnimation(MissionBirdAnims::GetQualifiedExecutor);
        ShowSpeech(QualifiedText());
        OpenMissionBirdStatusPanel(true, false);
    } else if (state == "WrongExecutor") {
        PlayAnimation(MissionBirdAnims::GetUnqualifiedExecutor);
        ShowSpeech(RandomText(&MissionExtraData::GenericNo));
        OpenMissionBirdStatusPanel(false, false);
    } else if (state == "Executing") {
        // The sleeping bird wakes to talk; LoseFocusRoutine later sends it back to sleep. This is
        // the one case that offers the hurry button.
        PlayAnimation(MissionBirdAnims::Talk);
        ShowSpeech(RandomText(&MissionExtraData::GenericInProgress));
        OpenMissionBirdStatusPanel(false, true);
    } else if (state == "SelectMission") {
        ShowSpeech(_localisationProvider->GetString("MISSION_NOT_AVAILABLE"));
    } else if (state == "RewardReady") {
        _rewarded = true;
    }
    return interactable;
}

// Drops count only while a mission is on offer and not started. A moth let go inside the pad's
// touch area flies to the perch and its status panel closes.
void MissionBirdEntity::OnEntityDragged(std::pair<eng::Vector3, eng::Ref<MothEntity>> dropped) {
    if (_missionManager == nullptr || _missionManager->CurrentMissionState() != MissionStates::NotStarted)
        return;
    MothEntity* moth = dropped.second.get();
    if (moth == nullptr) return;
    // The remembered pad is tried first; one that has to be searched for is opened as well, since
    // the Showing state could not have opened it.
    LaunchPadEntity* pad = _launchPadEntity.get();
    if (pad == nullptr) {
        pad = LaunchPad();
        if (pad != nullptr) pad->Open();
    }
    const eng::BoxShape2* zone = pad != nullptr ? pad->padTouchArea.get() : nullptr;
    if (zone == nullptr) return;
    const eng::Rect bounds = zone->worldBounds();
    const eng::Vector3 at = dropped.first;
    // The edges count as inside, and depth is ignored: just x and y are compared.
    if (at.x < bounds.x || at.x > bounds.xMax() || at.y < bounds.y || at.y > bounds.yMax()) return;
    // Another moth on the perch is sent off before the new one is called in. A moth dropped while
    // it already holds the perch is not chased away.
    if (auto* sitting = dynamic_cast<MothEntity*>(EntityOnMissionPerch());
        sitting != nullptr && sitting != moth)
        sitting->FlyAwayFromMissionPerch();
    moth->FlyToMissionPerch(true);
    _staticInterfaceLayer->CloseMothStatus();
}

// All three flags come from one reading, so at most one of them is true and the executor
// transitions cannot contradict each other.
void MissionBirdEntity::RefreshExecutorFlags() {
    const int state = CheckMissionExecutorState();
    _noExecutor = state == static_cast<int>(MissionExecutorStates::None);
    _wrongExecutor = state == static_cast<int>(MissionExecutorStates::Unqualified);
    _validExecutor = state == static_cast<int>(MissionExecutorStates::Qualified);
}

// Reads the save once the manager has started. _firstUnlock is left alone, so a bird unlocked in
// an earlier session skips the introduction.
void MissionBirdEntity::OnMissionInitialised() {
    _unlocked = _missionManager->IsMissionUnlocked();
    if (!_unlocked) return;
    if (LaunchPadEntity* pad = LaunchPad()) pad->SetTouchAreaEnabled(true);
    ReadSavedState();
    RefreshExecutorFlags();
}

// Turns the saved state into flags that Showing can act on: a started mission leads to Executing,
// a finished one to RewardReady, and one not yet started to the executor states.
void MissionBirdEntity::ReadSavedState() {
    const MissionStates state = _missionManager->CurrentMissionState();
    if (state == MissionStates::None || !_missionManager->CurrentMissionID()) return;
    _missionActive = true;
    if (state == MissionStates::Started) _executing = true;
    if (state == MissionStates::ReadyToFinish) _rewardReady = true;
}

// An unlock during play: both flags reach the machine in the same copy, so it takes the way to the
// introduction and not the one straight to Showing.
void MissionBirdEntity::OnMissionUnlocked() {
    _firstUnlock = true;
    _unlocked = true;
    if (LaunchPadEntity* pad = LaunchPad()) pad->SetTouchAreaEnabled(true);
}

void MissionBirdEntity::OnMissionSelected() {
    _missionActive = true;
    // Read again because a butterfly already on the perch may suit the new mission differently.
    RefreshExecutorFlags();
}

// Just stores the target; the camera moves to it at the next PanCamera.
void MissionBirdEntity::OnOrientationChange(VerrinGamePlatform::Managers::Orientation orientation) {
    _cameraPanPoint = orientation == VerrinGamePlatform::Managers::Orientation::landscape
                          ? _cameraPanPointLandscape
                          : _cameraPanPointPortrait;
}

// Without a visible bubble there is nothing to put away. A repeated press starts the delay over
// instead of leaving two routines running.
void MissionBirdEntity::OnLoseFocus() {
    const auto* bubble = _speechBubble.get();
    if (bubble == nullptr || !bubble->IsVisable()) return;
    if (_loseFocusRoutine.valid()) stopRoutine(_loseFocusRoutine);
    _loseFocusRoutine = startRoutine(LoseFocusRoutine());
}

eng::Routine MissionBirdEntity::LoseFocusRoutine() {
    co_yield eng::WaitForSeconds{_loseFocusDelay};
    RemoveSpeechBubble();
    // The state is read after the delay, so a mission begun or ended meanwhile still gives the
    // right rest: asleep while executing, idle otherwise.
    PlayAnimation(_fsm.GetCurrentState() == "Executing" ? MissionBirdAnims::Sleep : MissionBirdAnims::Idle);
    // Cleared at the end so that OnTouchDown and OnLoseFocus do not try to stop a finished
    // routine.
    _loseFocusRoutine = {};
}

}  // namespace Glissom::Entities
