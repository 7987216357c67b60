#pragma once
// The running mini event's presence in the garden: one entity of the stored type "miniEvent" that lives
// for the whole run, whether an event runs or not. It wears the character of the running event's family,
// owns the character's speech bubbles, the timer toast below it, the points canvas and the customer
// canvas, and pans the camera when tapped. What a tap does and which timer shows is the running family's
// controller's to say, asked of the mini-event manager at every use.
//
// Hidden until the manager presents an event: a new one after 6 s, a resumed one at once, each then
// waiting until no menu shows (a new one 0.4 s more, then it introduces itself: the camera pans for
// 1.1 s with every touch off, the status panel opens and the character speaks); then it is ready, tells
// the tutorials, and takes taps. With no running event it stays hidden and takes no tap, whatever its
// record holds. The points canvas stands at its place in the template plus the family's offset, so
// presenting events one after another never adds the offsets up.
//
// Made by its kind's template factory; its handlers are bound to it, its waits and bubble timers are its
// routines and the re-enabling of touches runs on the shared runner by handle, so nothing outlives it.
// Main thread only.
#include <cstdint>
#include <functional>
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
#include "engine/Signals/Multicast.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Entities/GameEntityDeps.h"
#include "platform/Entities/IMiniEventEntity.h"
#include "platform/Entities/MiniEventCharacter.h"
#include "platform/Entities/MiniEventEntityController.h"
#include "platform/Entities/MiniEventEntityGardenController.h"
#include "platform/Entities/MiniEventEntityWispController.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class BoxShape2;
}
namespace Quorrel::Groundwell {
class CameraManager;
}
namespace VerrinGamePlatform::Managers {
class MiniEventGardenSubmanager;
class MiniEventManager;
class MiniEventSubmanager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::UI {
class MenuSceneController;
class MiniEventCustomerPage;
class ThemeGroup;
}  // namespace VerrinGamePlatform::UI

namespace VerrinGamePlatform::Entities {

class MiniEventEntity : public GameEntity, public IMiniEventEntity {
public:
    class Factory : public eng::Factory<MiniEventEntity> {};
    using CameraManager = Quorrel::Groundwell::CameraManager;
    using MiniEventType = Data::MiniEventType;
    using SpeechBubbleSettings = MiniEventCharacter::SpeechBubbleSettings;

    // The seconds a new event waits before it presents itself, and after the menus have closed.
    static constexpr float NewEventDelay = 6.0f;
    static constexpr float AfterMenusDelay = 0.4f;
    static constexpr float PanSeconds = 1.0f;
    static constexpr float RestorePanSeconds = 0.65f;
    // The tutorial step after which a garden event's introduction opens its panel a second time.
    static constexpr const char* ClaimRewardTutorialStep = "MINI_EVENT_TUT_CLAIMREWARD";

    // ---- Set up in the template ----
    eng::Ref<eng::BoxShape2> _hitBox;
    eng::Vector3 _entityOffset;
    eng::Ref<eng::SceneObject> _pointsCanvas;
    bool _showPointsCanvasForGardenEvents = true;
    eng::Vector3 _pointsCanvasGardenEventOffset;
    eng::Vector3 _pointsCanvasWispEventOffset;
    eng::Ref<eng::SceneObject> _customerCanvas;
    eng::Ref<MiniEventCharacter> _gardenCharacter;
    eng::Ref<MiniEventCharacter> _wispCharacter;
    eng::Ref<eng::SceneObject> _customerOrderUI;
    eng::Ref<UI::MiniEventCustomerPage> _customerPage;
    eng::Ref<UI::ThemeGroup> _mainThemeGroup;

    // Raised when a tap opens the status panel; the points bar follows it.
    eng::Multicast<> OnEntityTapped;

    // Without the camera nothing pans; without the manager no event is ever presented. The garden and
    // wisp controllers are made with the entity (each hands itself to its family's rules); the entity
    // asks the manager for the running family's controller at every use.
    using Inject = GameEntityDeps<eng::Lazy<CameraManager>, eng::Optional<Managers::MiniEventManager>,
                                  eng::Optional<Managers::MiniEventGardenSubmanager>,
                                  eng::Optional<UI::MenuSceneController>,
                                  eng::Optional<MiniEventEntityGardenController>,
                                  eng::Optional<MiniEvent::MiniEventEntityWispController>>;
    template <class... Base>
    void Init(eng::LazyRef<CameraManager> cameraManager, Managers::MiniEventManager* miniEventManager,
              Managers::MiniEventGardenSubmanager* gardenEventManager,
              UI::MenuSceneController* menuSceneController,
              MiniEventEntityGardenController* /*gardenController*/,
              MiniEvent::MiniEventEntityWispController* /*wispController*/, Base&&... base) {
        GameEntity::Init(std::forward<Base>(base)...);
        InitOwn(std::move(cameraManager), miniEventManager, gardenEventManager, menuSceneController);
    }
    using GameEntity::Init;
    void InitOwn(eng::LazyRef<CameraManager> cameraManager, Managers::MiniEventManager* miniEventManager,
                 Managers::MiniEventGardenSubmanager* gardenEventManager,
                 UI::MenuSceneController* menuSceneController);

    // Adds a character's component to its object (the character's own parts under it); the template adds
    // the animation node and the rays.
    using CharacterMaker = std::function<MiniEventCharacter&(eng::SceneObject&)>;
    // The kind's shipped template: the entity, its hit box, the two characters (each with its rays), the
    // points canvas with the points bar and the customer canvas. A character without a maker is the
    // neutral base.
    static Installers::ObjectTemplate Template(CharacterMaker gardenCharacter = {},
                                               CharacterMaker wispCharacter = {});

    // ---- Presentation ----
    void UpdateEventSkin(bool startedThisSession);
    void OnMiniEventStartedHandle(bool startedThisSession);
    void OnMiniEventCompletedHandle() {}
    void OnMiniEventEndedHandle();
    void SetCharacter(MiniEventCharacter* character);
    void SetCharacterActive(bool active);
    MiniEventCharacter* GetCharacterForEventType(MiniEventType eventType) const;
    void IntroduceEntity();
    void OnReady();
    bool IsReady() const { return _ready; }
    void RefreshAttention();
    // Checks once a frame until no menu shows and no menu scene loads, then waits afterDelay seconds and
    // runs onComplete; kept as the wait routine.
    void WaitUntilNoMenusShowing(std::function<void()> onComplete, float afterDelay);
    void StopWaitRoutine();
    void ToggleHitBox(bool active);
    void SetCustomColliderBounds(eng::Vector2 offset, eng::Vector2 size);
    void SetHcRewardIconSpawnPoint(eng::Vector3 point) { _hcRewardIconSpawnPoint = point; }
    // The nearest open room to the entity, found at the first read and kept.
    int RoomID();
    void SetRoomID(int roomID) { _roomID = roomID; }

    // ---- Accessors ----
    MiniEventCharacter* GetCharacter() const { return _currentCharacter.get(); }
    eng::SceneObject* GetPointsCanvas() const { return _pointsCanvas.get(); }
    eng::SceneObject* GetCustomerCanvas() const { return _customerCanvas.get(); }
    eng::SceneObject* GetCustomerPage() const { return _customerCanvas.get(); }
    // The customer orders page on the customer canvas; none in a template without one.
    UI::MiniEventCustomerPage* CustomerPage() const;
    // The controller of the running event's family; the neutral one without a manager.
    MiniEventEntityController& Controller() const;

    // ---- What the effects read ----
    eng::Vector3 PointsCanvasPosition() const override;
    eng::Vector3 GetPositionOfOrderItemSlot(int index) const override;
    // To the customer page, which shows its slots for the landing.
    void HandleEventPointObjectReachSlot(int orderItemIndex, int particleCount, int maxCount,
                                         bool fadeOutCanvas) override;

    // ---- Camera ----
    void PanCamera();
    void CacheCameraZoom();
    void ClearCachedZoom() { _cachedCameraZoom = 0.0f; }
    void RestoreCameraZoom();
    eng::Vector3 GetPanPoint() const;
    void SetAlternatePanPoint() { _useDefaultPanPoint = false; }
    void SetDefaultPanPoint() { _useDefaultPanPoint = true; }
    void ZoomIntoCustomerView();
    float CachedCameraZoom() const { return _cachedCameraZoom; }

    // ---- Timer ----
    void SetupTimer();
    void ShowTimer();
    void OnHurry();
    void OnTimerComplete() override;
    void OnStatusPanelSpotlight(bool hasSpotlight) override;

    // ---- Speech ----
    void SetupSpeechBubbles(const std::vector<SpeechBubbleSettings>& settings);
    void SetupSpeechBubble(const std::vector<SpeechBubbleSettings>& settings) {
        SetupSpeechBubbles(settings);
    }
    void ShowSpeechBubble(int speaker, const std::string& speech, bool reactToSpeech);
    void OpenSpeechBubble(int speaker, const std::string& speech, bool persistent, bool reactToSpeech);
    void OpenSpeechBubble(int speaker, const std::string& speech, float duration, bool persistent,
                          bool reactToSpeech);
    // Speech that ignores the lock and never reacts.
    void ForceSpeech(int speaker, const std::string& speech, float duration, bool persistent);
    void ForceSpeech(int speaker, const std::string& speech, bool persistent);
    void ForceSpeech(const std::string& speech, float duration, bool persistent);
    void ForceSpeech(const std::string& speech, bool persistent);
    void ForceConditionalSpeech(bool forceEmote);
    void RemoveSpeechBubble(int speaker);
    void RemoveSpeechBubbles();
    void StopRemoveSpeechRoutine(int speaker);
    void LockSpeech(bool tutorial);
    void UnlockSpeech() { _speechLocked = false; }
    bool SpeechLocked() const { return _speechLocked; }
    void HideSpeechBubble();
    void ShowIntroSpeech();
    void ShowDailySpeech();
    void ShowTapSpeech();
    void ShowTapSingleSpeech() { ShowDailySpeech(); }
    void ShowTapMultipleSpeech();
    void ShowWorkStartSpeech(int speaker);
    void ShowWorkingSpeech(int speaker);
    void ShowWorkEndSpeech(int speaker);
    void ShowJokeSpeech(int speaker);
    void OnMiniEventWorkStarted(bool seedPlanted, bool freeSeedPackClaimed);
    // The bubble of a speaker; none outside the list.
    UI::SpeechBubble* SpeechBubbleOf(int speaker) const;
    std::size_t SpeechBubbleCount() const { return _speechBubbles.size(); }

    // ---- Touch ----
    // Only while ready and an event runs, on top of the base's gates.
    bool GameEntityInteractable() const override;
    bool OnTouchDown(eng::Vector2 touchPosition);
    bool OnTouchUp(eng::Vector2 touchPosition);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    eng::Routine PresentAfter(float delay, bool startedThisSession);
    eng::Routine WaitForMenus(std::function<void()> onComplete, float afterDelay);
    eng::Routine CloseBubbleAfter(int speaker, float duration);
    Managers::MiniEventSubmanager* CurrentSubmanager() const;
    bool EventRunning() const;
    void Unsubscribe();
    void HandleWorkStarted(bool seedPlanted, bool freeSeedPackClaimed);
    CameraManager* Camera() const;

    eng::LazyRef<CameraManager> _cameraManager;
    Managers::MiniEventManager* _miniEvents = nullptr;
    Managers::MiniEventGardenSubmanager* _gardenEventManager = nullptr;
    UI::MenuSceneController* _menuSceneController = nullptr;

    bool _speechLocked = false;
    bool _ready = false;
    eng::Ref<MiniEventCharacter> _currentCharacter;
    std::vector<eng::Ref<UI::SpeechBubble>> _speechBubbles;
    std::vector<eng::RoutineHandle> _closeTimers;
    eng::RoutineHandle _waitRoutine;
    float _cachedCameraZoom = 0.0f;
    eng::Vector3 _timerOffset;
    std::optional<int> _roomID;
    bool _useDefaultPanPoint = true;
    // Where the points canvas stands in the template; each presentation places it from here.
    eng::Vector3 _pointsCanvasBase;
    bool _subscribed = false;
    // Answers for no family while the entity has no manager.
    mutable MiniEventEntityController _neutralController;
    eng::Connection _startedConnection, _completedConnection, _endedConnection, _rewardNewsConnection,
        _seedNewsConnection, _gardenNewsConnection;
};

}  // namespace VerrinGamePlatform::Entities
