#pragma once
// The mission bird: the character through which the player plays missions. It sits by the mission perch
// and the launch pad, introduces itself when missions unlock, offers the current mission, tells whether
// the butterfly on the perch can fly it, opens its status panel (time, difficulty, reward; start, hurry and
// skin buttons), sends the butterfly away as its display double, shows the time left, brings the double
// back and hands out the reward. The mission rules hold every lasting state; the bird saves only its skin.
//
// Its behaviour is a 13-state machine on the platform's `EntityStateMachine`, rebuilt at each load from
// the saved mission state, which it hears from the rules' "initialised" event: so it subscribes when it is
// made, before the rules start. Before missions unlock it stays in "Default".
//
// Skins and animation sequences live in MissionBirdEntitySkins.cpp: eleven skins, bought for 200 HC (too
// little HC opens the buy-HC dialog and spends nothing; a skin already owned is equipped, never bought
// again), previewed on the panel and put back when it closes.
//
// A component made by its kind's template factory; its subscriptions are scoped connections or
// handle-bound, its waits are routines of its own object and its callbacks hold it by handle, so none
// outlives it. Main thread only.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Data/SpeechChanceTextItem.h"
#include "platform/Data/SpeechTextItem.h"
#include "platform/Entities/EntityStateMachine.h"
#include "platform/Installers/ObjectTemplate.h"
#include "platform/Managers/Orientation.h"

namespace eng {
class Sprite;
}
namespace Quorrel::Groundwell {
class CameraManager;
}
namespace VerrinGamePlatform::Data {
class MissionExtraData;
}
namespace VerrinGamePlatform::Managers {
class MissionManager;
class OrientationHandler;
class RoomManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::UI {
class InterfaceButton;
class OverheadMark;
}  // namespace VerrinGamePlatform::UI
namespace Glissom::Managers {
class GameParticleManager;
}

namespace Glissom::Entities {

class LaunchPadEntity;
class MissionExecutorEntity;
class MothEntity;

class MissionBirdEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<MissionBirdEntity> {};
    using MissionManager = VerrinGamePlatform::Managers::MissionManager;
    using OrientationHandler = VerrinGamePlatform::Managers::OrientationHandler;
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;
    using CameraManager = Quorrel::Groundwell::CameraManager;
    using GameParticleManager = Managers::GameParticleManager;
    using EntityStateMachine = VerrinGamePlatform::Entities::EntityStateMachine;
    using SpeechTextItem = VerrinGamePlatform::Data::SpeechTextItem;
    using SpeechChanceTextItem = VerrinGamePlatform::Data::SpeechChanceTextItem;

    enum class MissionBirdAnims {
        Idle = 0,
        Sleep = 1,
        Talk = 2,
        StartMission = 3,
        GetQualifiedExecutor = 4,
        GetUnqualifiedExecutor = 5,
        CompleteMission = 6,
        FailMission = 7
    };

    // Without the mission rules the bird never unlocks; the particles are optional too. The camera and the
    // orientation live on scene objects a scene may lack: looked up when the bird starts.
    using Inject = EntityDeps<eng::Optional<MissionManager>, RoomManager&, eng::Lazy<CameraManager>,
                              eng::Optional<GameParticleManager>, eng::Lazy<OrientationHandler>>;
    template <class... Base>
    void Init(MissionManager* missionManager, RoomManager& roomManager,
              eng::LazyRef<CameraManager> cameraManager, GameParticleManager* gameParticleManager,
              eng::LazyRef<OrientationHandler> orientationHandler, Base&&... base) {
        InitOwn(missionManager, roomManager, std::move(cameraManager), gameParticleManager,
                std::move(orientationHandler));
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(MissionManager* missionManager, RoomManager& roomManager,
                 eng::LazyRef<CameraManager> cameraManager, GameParticleManager* gameParticleManager,
                 eng::LazyRef<OrientationHandler> orientationHandler);

    // The shipped template: the touch box, the "MissionBird" skeleton with the eleven skins and every
    // action of the sequences, and the overhead mark.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    // ---- Constants ----

    static constexpr int SKIN_PRICE = 200;
    static constexpr float _loseFocusDelay = 3.0f;
    static constexpr float _introDuration = 10.0f;
    static constexpr eng::Vector3 SPEECH_BUBBLE_OFFSET{5.0f, 5.0f, 0.0f};
    static constexpr eng::Vector3 TIMER_OFFSET{0.6f, -1.22f, 0.0f};
    static const std::array<const char*, 11>& _skinNameArray();

    // ---- Fields ----

    eng::Ref<VerrinGamePlatform::UI::OverheadMark> OverheadMark;
    std::shared_ptr<eng::Sprite> _backingNormal, _backingDark, _inlayNormal, _inlayDark;
    std::string _skinName = "MissionbirdBrown";
    std::string _animationName = "MissionBird";
    eng::Ref<MissionExecutorEntity> _missionExecutorEntity;
    eng::Ref<LaunchPadEntity> _launchPadEntity;
    eng::Ref<VerrinGamePlatform::UI::SpeechBubble> _speechBubble;
    eng::Vector3 _cameraPanPointPortrait, _cameraPanPointLandscape, _cameraPanPoint;
    eng::RoutineHandle _timerRoutine, _loseFocusRoutine, _rewardRoutine;
    MissionBirdAnims _currentAnim = MissionBirdAnims::Idle;
    EntityStateMachine _fsm;
    // The machine's own condition flags, in kBirdParameters' order (see SetupFSM).
    bool* _conditionFlags = nullptr;
    int _lastSkinDialogIndex = 0;
    int _currentSkinIndex = 0;
    std::vector<std::string> _skinsAvailable;
    eng::Ref<VerrinGamePlatform::UI::InterfaceButton> _buyEquipButton;
    bool _firstUnlock = false, _unlocked = false, _introFinished = false, _missionActive = false,
         _startMission = false, _executing = false, _completeMission = false, _rewardReady = false,
         _rewarded = false, _noExecutor = false, _validExecutor = false, _wrongExecutor = false;
    float _stateTime = 0.0f;
    std::string _currentState = "Default";
    bool _hurried = false;

    // ---- The panel's and the abilities' commands ----

    void StartMission();
    // Spends only while the mission runs and has not been finished yet, so a doubled press spends once.
    void HurryMission();
    void CompleteMission();
    int CheckMissionExecutorState() const;
    void ClaimMissionReward();
    eng::Vector3 GetPanPointForOrientation() const { return _cameraPanPoint; }

    // ---- Speech ----

    // The ContextYes entry with the smallest chance at or above the success chance (the first on a tie);
    // when none reaches it, the entry of the highest chance; null for an empty list.
    static const SpeechChanceTextItem* GetQualifiedSpeech(const std::vector<SpeechChanceTextItem>& contextYes,
                                                          int successChance);
    // A uniformly drawn entry; null for an empty list.
    static const SpeechTextItem* RandomSpeech(const std::vector<SpeechTextItem>& lines);
    // The bubble with the text, the mark faded out, the talk sound; nothing for an empty text.
    void ShowSpeech(const std::string& text);
    void RemoveSpeechBubble();

    // ---- Skins and animation (MissionBirdEntitySkins.cpp) ----

    void InitialiseSkins();
    void EquipSkin(const std::string& skinName, bool refresh);
    void SwitchToNextSkin();
    void BuySkin();
    void ResetSkinToEquipedSkin();
    void AssignEquipButton(VerrinGamePlatform::UI::InterfaceButton& button);
    void RefreshEquipButton();
    std::string SwitchSkinLine();
    void PlayAnimation(MissionBirdAnims anim);
    void BackToIdle();

    // ---- Handlers ----

    bool OnTouchDown(eng::Vector2 touchPosition);
    // A butterfly's drawn path has ended at the position.
    void OnEntityDragged(std::pair<eng::Vector3, eng::Ref<MothEntity>> dropped);
    void RefreshExecutorFlags();
    void OnMissionInitialised();
    void OnMissionUnlocked();
    void OnMissionSelected();
    void OnOrientationChange(VerrinGamePlatform::Managers::Orientation orientation);
    void OnLoseFocus();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void SetupFSM();
    void CopyParameters();
    GameEntity* EntityOnMissionPerch() const;
    LaunchPadEntity* LaunchPad();
    void OpenPad(bool open);
    void ShowMark(int markType);
    void PanCamera(bool lockCamera);
    void OpenMissionBirdStatusPanel(bool startBtnEnabled, bool hurryBtnEnabled);
    std::string QualifiedText() const;
    // The localised text of a random entry of one of the rules' speech lists; empty when it is empty.
    std::string RandomText(
        std::vector<SpeechTextItem> VerrinGamePlatform::Data::MissionExtraData::*list) const;
    MissionExecutorEntity* CreateMissionExecutorEntity(
        const VerrinGamePlatform::Data::EntityDataItem& record);
    void CleanupExecutor();
    void StartExecutionEnter();
    void ExecutingEnter();
    void ExecutingExit();
    void CompleteExecutionEnter();
    void RewardReadyEnter();
    void RewardingEnter();
    void RewardingExit();
    void ReadSavedState();
    eng::Routine MissionTimerRoutine();
    eng::Routine LoseFocusRoutine();
    eng::Routine RewardingRoutine();
    // Puts the machine back to "Showing" (without the state's actions) on the next frame.
    eng::Routine BackToShowingRoutine();
    void ShowRewardIcon(const std::string& reward);
    void MissionTimerTick();

    MissionManager* _missionManager = nullptr;
    RoomManager* _rooms = nullptr;
    eng::LazyRef<CameraManager> _cameraLookup;
    eng::LazyRef<OrientationHandler> _orientationLookup;
    CameraManager* _cameraManager = nullptr;
    GameParticleManager* _gameParticleManager = nullptr;
    OrientationHandler* _orientationHandler = nullptr;
    std::vector<eng::Connection> _connections;
    bool _subscribed = false;
};

}  // namespace Glissom::Entities
