/*
 * Presents the running mini event in the garden as a tappable character with speech bubbles, a
 * timer, a points bar and a customer page. The manager's start signal picks the character and
 * waits until no menu shows; a new event is then introduced, a resumed one goes straight to ready.
 * A tap either activates the event or pans the camera and opens status, speech and timer. The end
 * signal takes the presentation down and cancels a waiting one. These paths share
 * _currentCharacter, _ready and the single _waitRoutine, and InitOwn has to run before onStart,
 * which subscribes to the managers it stored.
 */
#include "platform/Entities/MiniEventEntity.h"

#include <string>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Entities/MiniEventEntityController.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/MiniEventCustomerPage.h"
#include "platform/UI/MiniEventPointsProgressBar.h"
#include "platform/UI/SpeechBubble.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/ThemeGroup.h"
#include "platform/UI/ToastTemplate.h"

namespace VerrinGamePlatform::Entities {

using Constants::VerrinConstants;
using Managers::MessageIDs;
using Managers::MessagePost;
using Quorrel::Groundwell::Log::CLog;

namespace {

// Capture and Customer share the wisp character, its canvas offset and its timer offset. Every
// other type, Undefined included, gets the garden character from GetCharacterForEventType.
bool IsWispEvent(Data::MiniEventType type) {
    return type == Data::MiniEventType::Capture || type == Data::MiniEventType::Customer;
}

void SetActive(const eng::Ref<eng::SceneObject>& object, bool active) {
    if (eng::SceneObject* found = object.get()) found->setActive(active);
}

}  // namespace

void MiniEventEntity::InitOwn(eng::LazyRef<CameraManager> cameraManager,
                              Managers::MiniEventManager* miniEventManager,
                              Managers::MiniEventGardenSubmanager* gardenEventManager,
                              UI::MenuSceneController* menuSceneController) {
    _cameraManager = std::move(cameraManager);
    _miniEvents = miniEventManager;
    _gardenEventManager = gardenEventManager;
    _menuSceneController = menuSceneController;
    // Both characters are initialised although at most one is worn, so SetCharacter can switch
    // between them without handing anything on. _gameEntityAnimator and _audioController are
    // passed as they stand at this moment, so they have to be set before this call.
    for (const eng::Ref<MiniEventCharacter>* held : {&_gardenCharacter, &_wispCharacter})
        if (MiniEventCharacter* character = held->get())
            character->Init(miniEventManager, gardenEventManager, _gameEntityAnimator, _audioController);
    // The points bar on the points canvas follows the event and the taps on the stand.
    eng::SceneObject* points = _pointsCanvas.get();
    if (auto* bar = points != nullptr ? points->getComponentInChildren<UI::MiniEventPointsProgressBar>(true) : nullptr) {
        bar->Init(miniEventManager, _localisationProvider, _touchManager, _staticInterfaceLayer, nullptr);
        // addUnique keeps a tap from reaching the bar twice should InitOwn run again.
        OnEntityTapped.addUnique(eng::bind(bar, &UI::MiniEventPointsProgressBar::OnEntityTapped));
    }
}

// The makers are copied into the builder, which can therefore run after this call has returned. A
// maker adds the character component to the child object it is given; an empty maker leaves a
// plain MiniEventCharacter with its neutral answers.
Installers::ObjectTemplate MiniEventEntity::Template(CharacterMaker gardenCharacter, CharacterMaker wispCharacter) {
    return {"MiniEventEntity", [gardenCharacter, wispCharacter](eng::SceneObject& root) {
                auto& entity = root.addComponent<MiniEventEntity>();
                auto& hitBox = root.addComponent<eng::BoxShape2>();
                hitBox.size = {1.6f, 2.0f};
                hitBox.offset = {0.0f, 1.0f};
                entity._hitBox = hitBox;
                const auto character = [&root](const char* name, const CharacterMaker& maker) {
                    eng::SceneObject& object = root.createChild(name);
                    MiniEventCharacter& made = maker ? maker(object) : object.addComponent<MiniEventCharacter>();
                    made._animationNode = object.createChild("AnimationNode");
                    made._rays = object.createChild("Rays").addComponent<eng::SpriteRenderer>();
                    // Transparent from the start, so the first SetRaysActive(true) has a fade from
                    // 0 to 1 to run, while a first SetRaysActive(false) finds nothing to do.
                    made._rays.get()->color.a = 0.0f;
                    return eng::Ref<MiniEventCharacter>(made);
                };
                entity._gardenCharacter = character("GardenCharacter", gardenCharacter);
                entity._wispCharacter = character("WispCharacter", wispCharacter);
                eng::SceneObject& points = root.createChild("PointsCanvas");
                points.transform().setLocalPosition({0.0f, 5.0f, 0.0f});
                entity._pointsCanvas = points;
                UI::MiniEventPointsProgressBar::Build(points);
                // PresentAfter adds these to the canvas's resting place at height 5: a garden
                // event puts the points at 5.5, a wisp event at 6.
                entity._pointsCanvasGardenEventOffset = {0.0f, 0.5f, 0.0f};
                entity._pointsCanvasWispEventOffset = {0.0f, 1.0f, 0.0f};
                eng::SceneObject& customers = root.createChild("CustomerCanvas");
                entity._customerCanvas = customers;
                UI::MiniEventCustomerPage& page = UI::MiniEventCustomerPage::Build(customers);
                page.SetEntity(entity);
                entity._customerPage = page;
                entity._customerOrderUI = root.createChild("CustomerOrderUI");
            }};
}

// ---- Life ----

void MiniEventEntity::onStart() {
    // Cleanup and onDestroy both lead to Unsubscribe, whichever comes first; _subscribed turns the
    // second call into nothing.
    OnCleanup.add(eng::Delegate<>([this] { Unsubscribe(); }));
    if (_touchManager != nullptr) {
        _touchManager->RegisterDownButtonAction(sceneObject(),
                                                eng::bindFunc(this, &MiniEventEntity::OnTouchDown),
                                                VerrinConstants::touchPriorityEntity);
        _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &MiniEventEntity::OnTouchUp),
                                              VerrinConstants::touchPriorityEntity);
    }
    if (_miniEvents != nullptr) {
        _startedConnection = _miniEvents->OnMiniEventStarted.connect([this](bool startedThisSession) {
            OnMiniEventStartedHandle(startedThisSession);
            UpdateEventSkin(startedThisSession);
        });
        _completedConnection =
            _miniEvents->OnMiniEventCompleted.connect([this] { OnMiniEventCompletedHandle(); });
        _endedConnection = _miniEvents->OnMiniEventEnded.connect([this] { OnMiniEventEndedHandle(); });
        _rewardNewsConnection =
            _miniEvents->OnRewardNewsChangedAction.connect([this] { RefreshAttention(); });
    }
    if (_gardenEventManager != nullptr) {
        _seedNewsConnection =
            _gardenEventManager->OnSeedNewsChangedAction.connect([this] { RefreshAttention(); });
        _gardenNewsConnection =
            _gardenEventManager->OnGardenNewsChangedAction.connect([this] { RefreshAttention(); });
    }
    MessagePost<bool, bool>::Instance().Listen(MessageIDs::OnMiniEventWorkStarted,
                                               eng::bind(this, &MiniEventEntity::HandleWorkStarted));
    _subscribed = true;

    // Nothing shows and nothing takes a tap until an event presents itself.
    for (const eng::Ref<MiniEventCharacter>* held : {&_gardenCharacter, &_wispCharacter})
        if (MiniEventCharacter* character = held->get()) character->sceneObject().setActive(false);
    SetActive(_pointsCanvas, false);
    SetActive(_customerCanvas, false);
    ToggleHitBox(false);
    // The resting place is read once, before any event has moved the canvas. PresentAfter starts
    // from this base each time, so the offset of a second event does not pile up on that of the
    // first.
    if (eng::SceneObject* points = _pointsCanvas.get())
        _pointsCanvasBase = points->transform().localPosition();

    eng::Transform& place = sceneObject().transform();
    // Adds to the position the entity was placed at, so it must happen only once. Pan points and
    // the room are worked out from the shifted place when they are asked for afterwards.
    place.setLocalPosition(place.localPosition() + _entityOffset);
    UpdateEventSkin(false);
    // The manager tells every start and resume of an event, also one saved before this run.
    CLog::Log("Mini-event entity: in the garden, hidden until an event presents itself");
}

void MiniEventEntity::onDestroy() {
    // The signals are cut before the base goes down, since their handlers hold a bare pointer to
    // this entity.
    Unsubscribe();
    GameEntity::onDestroy();
}

void MiniEventEntity::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    for (eng::Connection* connection : {&_startedConnection, &_completedConnection, &_endedConnection,
                                        &_rewardNewsConnection, &_seedNewsConnection, &_gardenNewsConnection})
        connection->disconnect();
    // Names the same object and method as the Listen call in onStart; with a different pair the
    // handler would stay registered.
    MessagePost<bool, bool>::Instance().Unlisten(MessageIDs::OnMiniEventWorkStarted,
                                                 eng::bind(this, &MiniEventEntity::HandleWorkStarted));
}

// A true answer also proves that _miniEvents is set, which PresentAfter and IntroduceEntity rely
// on when they use it unchecked afterwards.
bool MiniEventEntity::EventRunning() const {
    return _miniEvents != nullptr && _miniEvents->AnyEventActive();
}

Managers::MiniEventSubmanager* MiniEventEntity::CurrentSubmanager() const {
    return _miniEvents != nullptr ? &_miniEvents->Submanager() : nullptr;
}

// Without a manager the neutral controller answers, so callers use the reference without a test.
MiniEventEntityController& MiniEventEntity::Controller() const {
    return _miniEvents != nullptr ? _miniEvents->EntityController() : _neutralController;
}

// Can be null, so callers test the result and then leave out just their camera work.
Quorrel::Groundwell::CameraManager* MiniEventEntity::Camera() const {
    return LookUpOrNone(_cameraManager, "MiniEventEntity");
}

// ---- Presentation ----

void MiniEventEntity::UpdateEventSkin(bool) {
    if (_miniEvents == nullptr) return;
    const std::optional<std::string> skin = _miniEvents->GetMinieventCharacterSkin();
    // The event's own skin wins; a missing or empty one falls back to the character skin ID.
    // SetCharacter comes through here before InitAnimator, so selectedSkin is already set when the
    // animator gets the entity.
    selectedSkin = skin && !skin->empty() ? *skin : _miniEvents->GetCharacterSkinID();
    const std::string variant = _miniEvents->GetMiniEventDecorationVariant();
    // An event without a decoration variant leaves the theme as it stands.
    if (UI::ThemeGroup* themes = _mainThemeGroup.get(); themes != nullptr && !variant.empty())
        themes->SetTheme(variant);
}

void MiniEventEntity::OnMiniEventStartedHandle(bool startedThisSession) {
    CLog::Log(std::string("MINIEVENT STARTED HANDLE: ") + (startedThisSession ? "True" : "False"));
    if (_miniEvents == nullptr) return;
    // The character is put on at once, while the canvases, the introduction and the hit box wait
    // for the routine below. During a new event's delay it can therefore be seen, but OnReady has
    // yet to open it to taps.
    SetCharacter(GetCharacterForEventType(_miniEvents->ActiveType()));
    // Drops a presentation still waiting from an earlier start, so two starts in a row end in one
    // presentation.
    StopWaitRoutine();
    const float delay = startedThisSession ? NewEventDelay : 0.0f;
    CLog::Log("Mini-event entity: presenting the " + std::string(startedThisSession ? "new" : "resumed") +
              " event after " + std::to_string(static_cast<int>(delay)) + " s");
    _waitRoutine = startRoutine(PresentAfter(delay, startedThisSession));
}

// Shows what belongs to the event's type, then hands over to a second wait, for the menus. A new
// event goes on to IntroduceEntity after AfterMenusDelay; a resumed one goes to OnReady with no
// added delay, skipping the introduction's pan and speech.
eng::Routine MiniEventEntity::PresentAfter(float delay, bool startedThisSession) {
    if (delay > 0.0f) co_yield eng::WaitForSeconds{delay};
    // The event may have ended while the entity waited.
    if (!EventRunning()) co_return;
    RefreshAttention();
    const MiniEventType type = _miniEvents->ActiveType();
    const bool wisp = IsWispEvent(type);
    // Wisp events show the points in any case, garden events only with
    // _showPointsCanvasForGardenEvents set, and other types not at all.
    SetActive(_pointsCanvas, wisp || (_showPointsCanvasForGardenEvents && type == MiniEventType::Garden));
    if (eng::SceneObject* points = _pointsCanvas.get()) {
        eng::Vector3 at = _pointsCanvasBase;
        if (wisp)
            at = at + _pointsCanvasWispEventOffset;
        else if (type == MiniEventType::Garden)
            at = at + _pointsCanvasGardenEventOffset;
        points->transform().setLocalPosition(at);
    }
    if (type == MiniEventType::Customer) {
        // The canvas is switched on before ManualStart, so that the page starts on an active
        // object.
        SetActive(_customerCanvas, true);
        if (UI::MiniEventCustomerPage* page = _customerPage.get()) page->ManualStart();
    }
    if (startedThisSession)
        WaitUntilNoMenusShowing([this] { IntroduceEntity(); }, AfterMenusDelay);
    else
        WaitUntilNoMenusShowing([this] { OnReady(); }, 0.0f);
}

// Null leaves both characters hidden and none current. Otherwise the order matters:
// _currentCharacter is set early because the later steps read it, and the animation node and skin
// are in place before InitAnimator. Setup comes before the bubble settings are asked for, so an
// override of those may already use Entity().
void MiniEventEntity::SetCharacter(MiniEventCharacter* character) {
    for (const eng::Ref<MiniEventCharacter>* held : {&_gardenCharacter, &_wispCharacter})
        if (MiniEventCharacter* other = held->get(); other != nullptr && other != character)
            other->sceneObject().setActive(false);
    _currentCharacter =
        character != nullptr ? eng::Ref<MiniEventCharacter>(*character) : eng::Ref<MiniEventCharacter>();
    if (character == nullptr) return;
    if (eng::SceneObject* node = character->AnimationNode()) animationNode = *node;
    UpdateEventSkin(false);
    if (_gameEntityAnimator != nullptr) _gameEntityAnimator->InitAnimator(*this, character->AnimationName());
    SetCharacterActive(true);
    character->Setup(*this);
    SetupSpeechBubbles(character->GetSpeechBubbleSettings());
    SetupTimer();
}

void MiniEventEntity::SetCharacterActive(bool active) {
    if (MiniEventCharacter* character = _currentCharacter.get()) character->sceneObject().setActive(active);
}

MiniEventCharacter* MiniEventEntity::GetCharacterForEventType(MiniEventType eventType) const {
    return IsWispEvent(eventType) ? _wispCharacter.get() : _gardenCharacter.get();
}

// Uses the same handle as the delayed presentation, so one wait is kept at a time: a new one
// replaces the old, and the event's end can cancel whichever is pending.
void MiniEventEntity::WaitUntilNoMenusShowing(std::function<void()> onComplete, float afterDelay) {
    StopWaitRoutine();
    _waitRoutine = startRoutine(WaitForMenus(std::move(onComplete), afterDelay));
}

eng::Routine MiniEventEntity::WaitForMenus(std::function<void()> onComplete, float afterDelay) {
    // A missing layer or scene controller counts as nothing showing. The delay starts only once
    // the menus are gone: menus that close after 4 s with a delay of 1 s give onComplete at about
    // 5 s.
    while ((_staticInterfaceLayer != nullptr && !_staticInterfaceLayer->NoMenuShowing()) ||
           (_menuSceneController != nullptr && _menuSceneController->LoadingScene))
        co_yield nullptr;
    if (afterDelay > 0.0f) co_yield eng::WaitForSeconds{afterDelay};
    if (onComplete) onComplete();
}

void MiniEventEntity::StopWaitRoutine() {
    if (_waitRoutine.valid()) stopRoutine(_waitRoutine);
    // The handle is emptied as well, so a repeated stop finds nothing to do.
    _waitRoutine = {};
}

void MiniEventEntity::IntroduceEntity() {
    // The wait for the menus can outlast the event, in which case there is nothing left to
    // introduce.
    if (!EventRunning()) return;
    CLog::Log("Mini-event entity: introducing the event");
    if (MiniEventCharacter* character = _currentCharacter.get()) character->OnIntroduce();
    // Pans directly and not through PanCamera, so the introduction itself keeps no zoom for
    // RestoreCameraZoom.
    if (CameraManager* camera = Camera()) camera->PanToPosition(GetPanPoint(), true, false, PanSeconds);
    if (_touchManager != nullptr) {
        // Touches are off while the camera travels. The shared coroutine runner turns them on
        // again, not a routine of this entity, and the action holds a Ref to the touch manager
        // instead of the entity, so touches return even if the entity goes away meanwhile. Without
        // a runner they return at once.
        _touchManager->EnableTouches(false);
        const eng::Ref<TouchManager> touches(*_touchManager);
        const auto enable = [touches] {
            if (TouchManager* still = touches.get()) still->EnableTouches(true);
        };
        if (Gatewise::CoroutineManager* runner = _coroutineManager.get())
            runner->RunActionAfterDelay(enable, VerrinConstants::SEQUENCE_CAMERA_MOVEMENT_DURATION);
        else
            enable();
    }
    Controller().OpenStatus(*this);
    ShowIntroSpeech();
    OnReady();
    // Pending only for a garden event whose player has an inventory with this step still open;
    // without an inventory the step counts as done.
    const bool gardenTutorialPending = _miniEvents->ActiveType() == MiniEventType::Garden &&
                                       _playerInventory != nullptr &&
                                       !_playerInventory->IsTutorialStepComplete(ClaimRewardTutorialStep);
    if (!gardenTutorialPending) Controller().OpenStatus(*this);
}

void MiniEventEntity::OnReady() {
    // Set before the broadcast, so a listener that asks GameEntityInteractable from its handler
    // already meets a ready entity. Taps need both this flag and the hit box.
    _ready = true;
    MessagePost<>::Instance().Broadcast(MessageIDs::OnMiniEventEntityReady);
    ToggleHitBox(true);
    CLog::Log("Mini-event entity: ready");
}

void MiniEventEntity::OnMiniEventEndedHandle() {
    CLog::Log("Mini-event entity: the event ended; hidden");
    // Falls first, so taps are refused during the rest of the teardown. The bubbles then close
    // while the character is still active, since RemoveSpeechBubble reports to it through
    // OnRefreshSpeech. _currentCharacter itself stays set until the next SetCharacter replaces it.
    _ready = false;
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->ForceCloseMiniEventStatus();
    RemoveSpeechBubbles();
    ToggleHitBox(false);
    SetCharacterActive(false);
    SetActive(_pointsCanvas, false);
    SetActive(_customerOrderUI, false);
    // The ended event's orders go with it.
    if (UI::MiniEventCustomerPage* page = _customerPage.get(); page != nullptr && page->PageShowing) page->HidePage();
    SetActive(_customerCanvas, false);
    if (UI::ToastTemplate* toast = Timer.get()) {
        // The toast is put away but kept, and SetupTimer uses it again for the next event.
        toast->SetVisibleSeperate(false, false, false, true, true, {});
        StopTimer();
    }
    // An event that ends during its start delay or the wait for the menus must not appear
    // afterwards.
    StopWaitRoutine();
}

// The rays glow while either source has news: when the submanager's news is gone but reward news
// remains, they stay on. A signal that arrives before a character is worn is passed over here, and
// PresentAfter asks again once the event shows.
void MiniEventEntity::RefreshAttention() {
    MiniEventCharacter* character = _currentCharacter.get();
    if (character == nullptr || _miniEvents == nullptr) return;
    const Managers::MiniEventSubmanager* rules = CurrentSubmanager();
    character->SetRaysActive((rules != nullptr && rules->AnyNews()) || _miniEvents->AnyRewardNews());
}

void MiniEventEntity::ToggleHitBox(bool active) {
    if (eng::BoxShape2* box = _hitBox.get()) box->setEnabled(active);
}

// The new bounds outlast the event and hold until this is called again; ToggleHitBox changes only
// whether the box is enabled.
void MiniEventEntity::SetCustomColliderBounds(eng::Vector2 offset, eng::Vector2 size) {
    if (eng::BoxShape2* box = _hitBox.get()) {
        box->offset = offset;
        box->size = size;
    }
}

// Worked out on the first request and kept from then on, so a later move of the entity does not
// change the answer. The full room manager gives the nearest open room, another implementation the
// room at the point, and with no manager the answer is 0.
int MiniEventEntity::RoomID() {
    if (!_roomID) {
        const eng::Vector3 at = sceneObject().transform().position();
        if (const auto* rooms = dynamic_cast<const Managers::RoomManager*>(_roomManager))
            _roomID = rooms->GetNearestOpenRoomToPointInt(at);
        else
            _roomID = _roomManager != nullptr ? _roomManager->GetRoomId({at.x, at.y}) : 0;
    }
    return *_roomID;
}

// ---- What the effects read ----

eng::Vector3 MiniEventEntity::PointsCanvasPosition() const {
    // Without the canvas the entity's own position serves, so effects still have somewhere to fly
    // to.
    if (const eng::SceneObject* points = _pointsCanvas.get()) return points->transform().position();
    return sceneObject().transform().position();
}

UI::MiniEventCustomerPage* MiniEventEntity::CustomerPage() const {
    return _customerPage.get();
}

void MiniEventEntity::HandleEventPointObjectReachSlot(int orderItemIndex, int particleCount, int maxCount,
                                                      bool fadeOutCanvas) {
    if (UI::MiniEventCustomerPage* page = _customerPage.get())
        page->HandleEventPointObjectReachSlot(orderItemIndex, particleCount, maxCount, fadeOutCanvas);
}

eng::Vector3 MiniEventEntity::GetPositionOfOrderItemSlot(int index) const {
    // Falls back in steps, from the slot on the page to the canvas and then to the entity, so the
    // caller gets a usable point in each case.
    if (const UI::MiniEventCustomerPage* page = _customerPage.get()) return page->GetOrderItemSlotPosition(index);
    if (const eng::SceneObject* customer = _customerCanvas.get()) return customer->transform().position();
    return sceneObject().transform().position();
}

// ---- Camera ----

eng::Vector3 MiniEventEntity::GetPanPoint() const {
    if (const MiniEventCharacter* character = _currentCharacter.get())
        return _useDefaultPanPoint ? character->GetCharacterDefaultPanPoint()
                                   : character->GetCharacterAlternatePanPoint();
    // With no character worn, this is the same point the base character would give, so the camera
    // frames the stand alike.
    const eng::Vector3 at = sceneObject().transform().localPosition();
    return {at.x - 3.5f, at.y, VerrinConstants::miniEventCharacterZoomLevel};
}

void MiniEventEntity::PanCamera() {
    // Kept before the pan starts, because the pan's target brings a zoom level of its own.
    CacheCameraZoom();
    if (CameraManager* camera = Camera()) camera->PanToPosition(GetPanPoint(), true, false, PanSeconds);
}

void MiniEventEntity::CacheCameraZoom() {
    // Zero stands for no zoom kept, and a kept one is not overwritten. With the camera at 12, the
    // first tap keeps 12; further taps while zoomed in leave it alone, so RestoreCameraZoom goes
    // back to 12 and not to the close view.
    if (_cachedCameraZoom != 0.0f) return;
    if (CameraManager* camera = Camera()) _cachedCameraZoom = camera->GetZoomLevel();
}

void MiniEventEntity::RestoreCameraZoom() {
    if (_cachedCameraZoom == 0.0f) return;
    if (CameraManager* camera = Camera()) {
        camera->SetZoomLevel(_cachedCameraZoom, false);
        camera->PanToPosition(GetPanPoint(), false, true, RestorePanSeconds);
    }
    // Cleared even when no camera was found, so the next PanCamera keeps a fresh value.
    _cachedCameraZoom = 0.0f;
}

// Does for camera, status and character what a tap on an event that cannot be activated does, but
// does not activate anything and leaves the timer and the customer page alone. The line is the
// daily one even for a character with several speakers.
void MiniEventEntity::ZoomIntoCustomerView() {
    PanCamera();
    Controller().OpenStatus(*this);
    if (MiniEventCharacter* character = _currentCharacter.get()) {
        character->OnTouchUp();
        if (character->TalkOnTap()) ShowDailySpeech();
    }
}

// ---- Timer ----

void MiniEventEntity::SetupTimer() {
    // A type that is neither garden nor wisp keeps this scale and whatever offset _timerOffset
    // already holds.
    float labelScale = 1.0f;
    const MiniEventType type = _miniEvents != nullptr ? _miniEvents->ActiveType() : MiniEventType::Undefined;
    if (type == MiniEventType::Garden) {
        _timerOffset = VerrinConstants::MiniEventGardenEntityToastOffset;
    } else if (IsWispEvent(type)) {
        _timerOffset = VerrinConstants::MiniEventWispEntityToastOffset;
        labelScale = VerrinConstants::MiniEventWispEntityToastTextScale;
    }
    // One toast serves every presentation; a new one only the first time.
    UI::ToastTemplate* toast = Timer.get();
    if (toast == nullptr && _toastFactory != nullptr) {
        toast = &_toastFactory->Create();
        Timer = eng::Ref<UI::ToastTemplate>(*toast);
    }
    if (toast == nullptr) return;
    toast->AddToastToGameObject(sceneObject(), UI::ToastDisplayType::BelowEntity, _timerOffset, true, false);
    toast->SetLabelScale(labelScale);
    toast->sceneObject().setActive(true);
    ShowTimer();
}

void MiniEventEntity::ShowTimer() {
    MiniEventEntityController& controller = Controller();
    waitTime = controller.GetCooldownTime();
    // A cooldown below 1 leaves nothing to count, so the timer is not started and no toast pops
    // up.
    if (waitTime < 1) return;
    // Dated back so that lastTimeStamp plus waitTime gives the ready timestamp: ready at 5000 with
    // a cooldown of 600 gives 4400.
    data.lastTimeStamp = controller.GetReadyTimestamp() - waitTime;
    StartTimer();
    // The toast pops up only while the event is still cooling down, not when it can be activated
    // or has something to claim.
    if (!controller.CanActivate() && !controller.IsClaimReady())
        if (UI::ToastTemplate* toast = Timer.get()) toast->ShowToastForAMoment(false, true, true, false);
}

void MiniEventEntity::OnTimerComplete() {
    if (UI::ToastTemplate* toast = Timer.get())
        toast->SetVisibleSeperate(false, false, false, true, true, {});
}

void MiniEventEntity::OnStatusPanelSpotlight(bool hasSpotlight) {
    // waitTime is the value last stored by ShowTimer or OnHurry, so an event without a cooldown
    // shows no toast here.
    if (!hasSpotlight || waitTime <= 0 || Controller().CanActivate()) return;
    if (UI::ToastTemplate* toast = Timer.get()) toast->ShowToastForAMoment(false, false, true, false);
}

void MiniEventEntity::OnHurry() {
    RemoveSpeechBubbles();
    MiniEventEntityController& controller = Controller();
    // Both times are read anew, since hurrying can have moved them, and UpdateTimeLeft has to
    // follow before timeLeft is tested. With no time left the toast is skipped, but the character
    // still reacts.
    waitTime = controller.GetCooldownTime();
    data.lastTimeStamp = controller.GetReadyTimestamp() - waitTime;
    UpdateTimeLeft();
    if (timeLeft > 0)
        if (UI::ToastTemplate* toast = Timer.get()) toast->ShowToastForAMoment(false, false, true, false);
    if (MiniEventCharacter* character = _currentCharacter.get()) character->OnHurry();
}

// ---- Speech ----

void MiniEventEntity::SetupSpeechBubbles(const std::vector<SpeechBubbleSettings>& settings) {
    // Timers stop before the bubbles are destroyed and the lists emptied, because CloseBubbleAfter
    // indexes _closeTimers by speaker without checking the range.
    for (std::size_t speaker = 0; speaker < _closeTimers.size(); ++speaker)
        StopRemoveSpeechRoutine(static_cast<int>(speaker));
    for (const eng::Ref<UI::SpeechBubble>& bubble : _speechBubbles)
        if (UI::SpeechBubble* made = bubble.get()) made->sceneObject().destroy();
    _speechBubbles.clear();
    _closeTimers.clear();
    MiniEventCharacter* character = _currentCharacter.get();
    if (character == nullptr || _speechBubbleFactory == nullptr) return;
    for (const SpeechBubbleSettings& setting : settings) {
        UI::SpeechBubble& bubble = _speechBubbleFactory->Create();
        bubble.AddSpeechBubbleToGameObject(character->sceneObject(), setting.offset, setting.horizontal,
                                           UI::SpeechBubble::SpeechBubblePivotPoint::Center, setting.flipY,
                                           setting.flipX, setting.expandDirection);
        if (character->SetSpeechBubbleSortingOrder())
            bubble.SetSortingOrder(character->SpeechBubbleSortingOrder());
        // The two lists grow together and the speaker's number is the index into both: two
        // settings give speakers 0 and 1.
        _speechBubbles.emplace_back(bubble);
        _closeTimers.emplace_back();
    }
}

// Null for -1, for a number past the list and for a bubble that no longer exists; callers take
// null as nothing to do.
UI::SpeechBubble* MiniEventEntity::SpeechBubbleOf(int speaker) const {
    if (speaker < 0 || static_cast<std::size_t>(speaker) >= _speechBubbles.size()) return nullptr;
    return _speechBubbles[static_cast<std::size_t>(speaker)].get();
}

void MiniEventEntity::ShowSpeechBubble(int speaker, const std::string& speech, bool reactToSpeech) {
    // The lock is tested only here. ForceSpeech goes straight to OpenSpeechBubble and speaks even
    // while speech is locked.
    if (_speechLocked || SpeechBubbleOf(speaker) == nullptr) return;
    OpenSpeechBubble(speaker, speech, false, reactToSpeech);
}

void MiniEventEntity::OpenSpeechBubble(int speaker, const std::string& speech, bool persistent,
                                       bool reactToSpeech) {
    const MiniEventCharacter* character = _currentCharacter.get();
    OpenSpeechBubble(speaker, speech, character != nullptr ? character->SpeechBubbleCloseDelay() : 0.0f,
                     persistent, reactToSpeech);
}

void MiniEventEntity::OpenSpeechBubble(int speaker, const std::string& speech, float duration,
                                       bool persistent, bool reactToSpeech) {
    UI::SpeechBubble* bubble = SpeechBubbleOf(speaker);
    if (bubble == nullptr) return;
    // One speaker talks at a time, so the others are closed before this bubble opens, and the
    // character hears of each closing before it hears of the opening.
    for (std::size_t other = 0; other < _speechBubbles.size(); ++other)
        if (static_cast<int>(other) != speaker) RemoveSpeechBubble(static_cast<int>(other));
    // The timer of this speaker's previous line must not close the new one. With a delay of 8.5 s,
    // a second line opened at 5 s would otherwise vanish at 8.5 s; now it stays until 13.5 s.
    StopRemoveSpeechRoutine(speaker);
    bubble->Refresh(true, speech);
    if (MiniEventCharacter* character = _currentCharacter.get())
        character->OnRefreshSpeech(true, speaker, reactToSpeech);
    // A persistent bubble gets no timer and stays until something removes it, such as another
    // speaker's line.
    if (!persistent)
        _closeTimers[static_cast<std::size_t>(speaker)] = startRoutine(CloseBubbleAfter(speaker, duration));
}

eng::Routine MiniEventEntity::CloseBubbleAfter(int speaker, float duration) {
    co_yield eng::WaitForSeconds{duration};
    // The handle is emptied first because RemoveSpeechBubble stops the speaker's timer, which at
    // this point is the very routine that is running.
    _closeTimers[static_cast<std::size_t>(speaker)] = {};
    RemoveSpeechBubble(speaker);
}

void MiniEventEntity::ForceSpeech(int speaker, const std::string& speech, float duration, bool persistent) {
    OpenSpeechBubble(speaker, speech, duration, persistent, false);
}

void MiniEventEntity::ForceSpeech(int speaker, const std::string& speech, bool persistent) {
    OpenSpeechBubble(speaker, speech, persistent, false);
}

void MiniEventEntity::ForceSpeech(const std::string& speech, float duration, bool persistent) {
    // The overloads without a speaker talk as speaker 0, the first entry of the bubble settings.
    ForceSpeech(0, speech, duration, persistent);
}

void MiniEventEntity::ForceSpeech(const std::string& speech, bool persistent) {
    ForceSpeech(0, speech, persistent);
}

// The emote is optional, the line is not. It goes through ShowSpeechBubble, so despite the name it
// still gives way to the speech lock.
void MiniEventEntity::ForceConditionalSpeech(bool forceEmote) {
    if (MiniEventCharacter* character = _currentCharacter.get(); character != nullptr && forceEmote)
        character->ForceRandomEmote();
    ShowDailySpeech();
}

// Works on a bubble that is already closed too, and the character is told so again.
// OnRefreshSpeech overrides therefore have to bear repeated calls with visible false.
void MiniEventEntity::RemoveSpeechBubble(int speaker) {
    UI::SpeechBubble* bubble = SpeechBubbleOf(speaker);
    if (bubble == nullptr) return;
    StopRemoveSpeechRoutine(speaker);
    bubble->Refresh(false, "");
    if (MiniEventCharacter* character = _currentCharacter.get())
        character->OnRefreshSpeech(false, speaker, false);
}

void MiniEventEntity::RemoveSpeechBubbles() {
    for (std::size_t speaker = 0; speaker < _speechBubbles.size(); ++speaker)
        RemoveSpeechBubble(static_cast<int>(speaker));
}

void MiniEventEntity::StopRemoveSpeechRoutine(int speaker) {
    if (speaker < 0 || static_cast<std::size_t>(speaker) >= _closeTimers.size()) return;
    eng::RoutineHandle& timer = _closeTimers[static_cast<std::size_t>(speaker)];
    if (timer.valid()) stopRoutine(timer);
    timer = {};
}

void MiniEventEntity::LockSpeech(bool tutorial) {
    const MiniEventCharacter* character = _currentCharacter.get();
    // A tutorial locks speech in every case; otherwise a character that shows its bubble along
    // with the UI stays free to talk. A bubble already open is left open, as closing it is the
    // work of HideSpeechBubble.
    if (tutorial || character == nullptr || !character->ShowSpeechBubbleWIthUI()) _speechLocked = true;
}

void MiniEventEntity::HideSpeechBubble() {
    const MiniEventCharacter* character = _currentCharacter.get();
    if (character == nullptr || !character->ShowSpeechBubbleWIthUI()) RemoveSpeechBubbles();
}

void MiniEventEntity::ShowIntroSpeech() {
    const MiniEventCharacter* character = _currentCharacter.get();
    if (character == nullptr || _miniEvents == nullptr) return;
    // Differs from ShowDailySpeech only in the last flag, which asks the manager for the
    // introduction's line.
    ShowSpeechBubble(0, _miniEvents->GetCharacterDialogue(character->UseDailySpeech(), true), false);
}

void MiniEventEntity::ShowDailySpeech() {
    const MiniEventCharacter* character = _currentCharacter.get();
    if (character == nullptr || _miniEvents == nullptr) return;
    ShowSpeechBubble(0, _miniEvents->GetCharacterDialogue(character->UseDailySpeech(), false), false);
}

void MiniEventEntity::ShowTapSpeech() {
    // One bubble means one speaker and the daily line. An empty list also takes the other branch,
    // where ShowSpeechBubble drops the line for want of a bubble.
    if (_speechBubbles.size() == 1)
        ShowDailySpeech();
    else
        ShowTapMultipleSpeech();
}

void MiniEventEntity::ShowTapMultipleSpeech() {
    const MiniEventCharacter* character = _currentCharacter.get();
    if (character == nullptr || _miniEvents == nullptr) return;
    const int speaker = character->GetCurrentSpeaker();
    if (speaker == -1) return;
    const Managers::MiniEventSubmanager* rules = CurrentSubmanager();
    // A finished timer comes before chance: the speaker then gives the work-end line, and the draw
    // between working line and joke is not made.
    if (rules != nullptr && rules->AnyTimerEnded()) {
        ShowWorkEndSpeech(speaker);
        return;
    }
    // 70 chances in 99 for the working line, the rest for the joke.
    if (eng::engine().random().range(1, 100) < 71)
        ShowWorkingSpeech(speaker);
    else
        ShowJokeSpeech(speaker);
}

void MiniEventEntity::ShowWorkStartSpeech(int speaker) {
    if (_miniEvents != nullptr)
        ShowSpeechBubble(speaker, _miniEvents->GetCharacterDialogueWorkStart(speaker), false);
}

void MiniEventEntity::ShowWorkingSpeech(int speaker) {
    if (_miniEvents != nullptr)
        ShowSpeechBubble(speaker, _miniEvents->GetCharacterDialogueWorking(speaker), false);
}

void MiniEventEntity::ShowWorkEndSpeech(int speaker) {
    if (_miniEvents != nullptr)
        ShowSpeechBubble(speaker, _miniEvents->GetCharacterDialogueWorkEnd(speaker), false);
}

// The one kind of line passed with reactToSpeech true, so a character's OnRefreshSpeech can answer
// a joke differently from the rest.
void MiniEventEntity::ShowJokeSpeech(int speaker) {
    if (_miniEvents != nullptr)
        ShowSpeechBubble(speaker, _miniEvents->GetCharacterDialogueJoke(speaker), true);
}

void MiniEventEntity::OnMiniEventWorkStarted(bool seedPlanted, bool freeSeedPackClaimed) {
    MiniEventCharacter* character = _currentCharacter.get();
    if (character == nullptr) return;
    // Runs before the speaker is asked for, so a character can bring its own state up to date
    // first. A speaker of -1 lets the start of work pass without a line.
    character->CheckEntityTimer();
    const int speaker = character->GetCurrentSpeaker(seedPlanted, freeSeedPackClaimed);
    if (speaker != -1) ShowWorkStartSpeech(speaker);
}

void MiniEventEntity::HandleWorkStarted(bool seedPlanted, bool freeSeedPackClaimed) {
    OnMiniEventWorkStarted(seedPlanted, freeSeedPackClaimed);
}

// ---- Touch ----

bool MiniEventEntity::GameEntityInteractable() const {
    // All three have to hold: OnReady has run, the manager still reports an active event, and the
    // base entity allows the touch.
    return _ready && EventRunning() && GameEntity::GameEntityInteractable();
}

bool MiniEventEntity::OnTouchDown(eng::Vector2) {
    return GameEntityInteractable();
}

bool MiniEventEntity::OnTouchUp(eng::Vector2) {
    // Tested again after OnTouchDown, as the event can end between press and release.
    if (!GameEntityInteractable()) return false;
    MiniEventEntityController& controller = Controller();
    MiniEventCharacter* character = _currentCharacter.get();
    // A tap on an event that can be activated does just that: status and bubbles close first, and
    // the return skips the pan, the speech and the timer below.
    if (controller.CanActivate()) {
        if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->ForceCloseMiniEventStatus();
        RemoveSpeechBubbles();
        controller.Activate();
        if (character != nullptr) character->OnActivate();
        return true;
    }
    PanCamera();
    controller.OpenStatus(*this);
    if (character != nullptr) {
        character->OnTouchUp();
        if (character->TalkOnTap()) ShowTapSpeech();
    }
    // Reaches the points bar bound in InitOwn; a tap that activated the event has returned before
    // this.
    OnEntityTapped();
    if (_miniEvents != nullptr && _miniEvents->ActiveType() == MiniEventType::Customer) {
        SetActive(_customerCanvas, true);
        if (UI::MiniEventCustomerPage* page = _customerPage.get()) page->ShowPage();
    }
    // Cooldown and ready time are read afresh from the controller at this tap, so the timer
    // follows changes made since the last one.
    ShowTimer();
    return true;
}

}  // namespace VerrinGamePlatform::Entities
