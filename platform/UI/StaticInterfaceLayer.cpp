/*
 * Runs the interface root: a four-state machine swaps one layer (button bar, entity status panel
 * or menu) for the next, while slide-down notices, dialogs, the blocker, tool tips and the web
 * shelf run beside it. SetQueuedLayer just records a request in _queuedLayer; onUpdate copies the
 * fields into the machine's parameters, EvaluateAI moves the machine, and the animation tasks
 * report back through _currentLayer, _queuedLayer and _animating. StartUp has to finish before the
 * frame does any of this. Many callbacks hold a Ref to the root and test it before use.
 */
#include "platform/UI/StaticInterfaceLayer.h"

#include <algorithm>
#include <cmath>

#include "Gatewise/Core/Host/LoginCore.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Input/Input.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Time/TimeSpan.h"
#include "engine/UI/Display.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/OrientationHandler.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/SceneManagement/LoadingTransitionController.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/BottomButtonsLayerTemplate.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/SlideDownPanelTemplate.h"
#include "platform/UI/SoftGuidanceArrowTemplate.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "platform/UI/UIViewVGP.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Managers::MessageIDs;
using Managers::MessagePost;

namespace {

// These ids are the keys of _states as well as the from and to names of the transitions, so a
// state is found by comparing strings.
constexpr const char* LayerVisible = "LayerVisible";
constexpr const char* AnimatingOut = "AnimatingOut";
constexpr const char* NoLayerVisible = "NoLayerVisible";
constexpr const char* AnimatingIn = "AnimatingIn";

// The event lives in the engine's state slots rather than in a C++ static, so its listeners belong
// to the running engine.
struct BlockerPressedSlot {
    eng::Multicast<> event;
};

// A UIViewVGP on the layer is what marks it as a menu. Null sends AnimateOut and AnimateIn down
// the path for the button bar and the status panels.
UIViewVGP* ViewOf(const eng::SceneObject* layer) {
    return layer != nullptr ? layer->getComponent<UIViewVGP>() : nullptr;
}

EntityStatusLayerTemplate* PanelTemplateOf(const eng::SceneObject* layer) {
    return layer != nullptr ? layer->getComponentInChildren<EntityStatusLayerTemplate>(true) : nullptr;
}

float Delta() { return eng::engine().time().delta; }

// The search goes on behind the inserted text, so a replacement that contains the mark itself
// cannot loop. "{0} of {0}" with "5" becomes "5 of 5". The mark must not be empty, as an empty
// string is found at every position.
void ReplaceAll(std::string& text, const std::string& mark, const std::string& with) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

}  // namespace

// The machine's pieces.

StaticInterfaceLayer::State::State(std::string id, std::vector<std::string> exitTransitions, Action onEnter,
                                   Action onUpdate, Action onExit)
    : _stateID(std::move(id)),
      _exitTransitions(std::move(exitTransitions)),
      _onEnterAction(std::move(onEnter)),
      _onUpdateAction(std::move(onUpdate)),
      _onExitAction(std::move(onExit)) {}

// An action may be left empty; calling an empty std::function would throw.
void StaticInterfaceLayer::State::OnEnter() const {
    if (_onEnterAction) _onEnterAction();
}
void StaticInterfaceLayer::State::OnUpdate() const {
    if (_onUpdateAction) _onUpdateAction();
}
void StaticInterfaceLayer::State::OnExit() const {
    if (_onExitAction) _onExitAction();
}

StaticInterfaceLayer::StateTransition::StateTransition(std::string id, std::function<bool()> validityCheck,
                                                       std::string fromState, std::string toState)
    : _transtionID(std::move(id)),
      _validityCheck(std::move(validityCheck)),
      _fromState(std::move(fromState)),
      _toState(std::move(toState)) {}

eng::Multicast<>& StaticInterfaceLayer::OnBlockerPressed() {
    return eng::engine().state().get<BlockerPressedSlot>().event;
}

// Has to run before StartUp, which skips the camera or orientation handlers when that service is
// null at that moment; a service set later gets no handlers.
void StaticInterfaceLayer::Init(LoginCore* loginCore, CameraManager* cameraManager,
                                MenuSceneController* menuSceneController, ILocalisationProvider* localisationProvider,
                                AssetLoader* assetLoader, PlayerInventory* playerInventory, Reference* reference,
                                IAudioController* audioController, OrientationHandler* orientationHandler,
                                IDialogManager* dialogManager) {
    _loginCore = loginCore;
    _cameraManager = cameraManager;
    _menuSceneController = menuSceneController;
    _localisationProvider = localisationProvider;
    _assetLoader = assetLoader;
    _playerInventory = playerInventory;
    _reference = reference;
    _audioController = audioController;
    _orientationHandler = orientationHandler;
    _dialogManager = dialogManager;
}

// Start-up and the frame.

void StaticInterfaceLayer::onStart() {
    setTicks(eng::TickUpdate);
    // Not awaited, so onStart returns while start-up is still waiting for the login. Ticks are on
    // already, but onUpdate does nothing until StartUp sets _started.
    Quorrel::Awaiting::Forget(startTask(StartUp()));
}

// Waits for the login core, then puts the layers into their opening arrangement. The button bar
// becomes the current layer directly, which matches the LayerVisible state SetupFSM begins in, so
// no opening animation runs. SetupFSM has to fill its tables before _started lets onUpdate
// evaluate them.
eng::Task<> StaticInterfaceLayer::StartUp() {
    if (_loginCore != nullptr) co_await _loginCore->StartEngine({});
    ToggleAllButtonContainers(false);
    entityStatusPanelRects.clear();
    if (eng::Image* shade = _blocker.get()) {
        eng::SceneObject& object = shade->sceneObject();
        if (eng::SceneObject* parent = object.parent())
            object.setSiblingIndex(static_cast<int>(parent->childCount()) - 1);
    }
    _currentLayer = _bottomButtonsLayer;
    // The event lambdas capture this Ref instead of the bare pointer, so an event raised after the
    // root is gone finds null and does nothing.
    const eng::Ref<StaticInterfaceLayer> self(this);
    if (_cameraManager != nullptr) {
        _cameraManager->AddOnButtonDown(eng::bind(this, &StaticInterfaceLayer::BlockerPressed));
        _cameraManager->AddOnZoomMin(eng::bind(this, &StaticInterfaceLayer::OnZoomMin));
        _cameraManager->AddOnZoomMax(eng::bind(this, &StaticInterfaceLayer::OnZoomMax));
    }
    // Scoped: a restarted root holds one subscription each, and none once it is gone.
    _connections.clear();
    _connections.push_back(PlayerInventory::OnEntityInTransitChanged().connect(
        [self](bool placed, eng::Component* entity, const std::optional<std::string>& title) {
            if (StaticInterfaceLayer* root = self.get()) root->CheckShouldShowTransitPanel(placed, entity, title);
        }));
    _connections.push_back(PlayerInventory::OnEntityUsingAbilityChanged().connect(
        [self](bool placed, eng::Component* entity, const std::optional<std::string>& title) {
            if (StaticInterfaceLayer* root = self.get()) root->CheckShouldShowAbilitytPanel(placed, entity, title);
        }));
    // Saved because BlockerFade sets _blockerAlpha back to it after a fade out, so a value changed
    // in between lasts until then.
    _cachedBlockerAlpha = _blockerAlpha;
    if (SceneManagement::LoadingTransitionController* curtain = _loadingBushes.get())
        curtain->sceneObject().setActive(true);
    // The label's own text is the fallback in ShowTransitPanel for an event without a title, so it
    // is read before any event can overwrite it.
    if (eng::RichLabel* label = _entityTransitPanelLabel.get()) _defaultTransitPanelText = label->text;
    _blockingStatusByTutorial.clear();
    if (_orientationHandler != nullptr)
        _connections.push_back(_orientationHandler->OnOrientationChange.connect([self](Managers::Orientation o) {
            if (StaticInterfaceLayer* root = self.get()) root->OrientationChange(o);
        }));
    if (_useItalicDiscountStyle) {
        if (const EntityStatusLayerTemplate* mission = PanelTemplateOf(_entityStatusMission.get()))
            if (const eng::RichLabel* label = mission->missionTimeLabel.get()) _initialMissionTimeTextColor = label->color;
        if (const EntityStatusLayerTemplate* moth = PanelTemplateOf(_entityStatusMoth.get()))
            if (const eng::RichLabel* label = moth->currencyLabel.get()) _initialCurrencyColor = label->color;
    }
    SetupFSM();
    _started = true;
}

// The parameters are refreshed first, then the machine takes at most one step, then the notices
// get their turn. When SlideDownStep returns false, a notice is waiting for one on screen and the
// back key is not read in that frame.
void StaticInterfaceLayer::onUpdate() {
    if (!GameSceneLoaded || !_started) return;
    UpdateStateParameters();
    EvaluateAI();
    if (!SlideDownStep()) return;
    if (eng::engine().application().platform == eng::RuntimePlatform::Android && eng::input().backPressed())
        HandleBackButtonPressed();
}

void StaticInterfaceLayer::onDestroy() { _connections.clear(); }

// Builds a ring: LayerVisible, AnimatingOut, NoLayerVisible, AnimatingIn and back to LayerVisible.
// A queued layer sets it going, and the fields changed by the animation tasks carry it round.
void StaticInterfaceLayer::SetupFSM() {
    _stateParamaters = {{"Animating", false}, {"LayerQueued", false}, {"LayerShowing", false}};
    _stateTransitions.clear();
    _states.clear();
    // Read when a condition is tested, not when it is built. operator[] adds a name it does not
    // find, so a misspelt parameter raises no error; the names have to match those in
    // UpdateStateParameters.
    auto param = [this](const char* name) { return _stateParamaters[name]; };
    _stateTransitions.emplace("LayerVisibleToAnimatingOut",
                              StateTransition("LayerVisibleToAnimatingOut", [param] { return param("LayerQueued"); },
                                              LayerVisible, AnimatingOut));
    // Needs the old layer gone, its animation ended and a layer waiting. AfterStatusPanelOut and
    // CloseMenu bring about the first two by clearing _currentLayer and _animating.
    _stateTransitions.emplace(
        "AnimatingOutToNoLayerVisible",
        StateTransition("AnimatingOutToNoLayerVisible",
                        [param] { return !param("LayerShowing") && !param("Animating") && param("LayerQueued"); },
                        AnimatingOut, NoLayerVisible));
    _stateTransitions.emplace("NoLayerVisibleToAnimatingIn",
                              StateTransition("NoLayerVisibleToAnimatingIn", [param] { return param("LayerQueued"); },
                                              NoLayerVisible, AnimatingIn));
    // FinishAnimatingIn makes this true by moving the queued layer into _currentLayer and clearing
    // _animating.
    _stateTransitions.emplace(
        "AnimatingInToLayerVisible",
        StateTransition("AnimatingInToLayerVisible",
                        [param] { return !param("Animating") && param("LayerShowing"); }, AnimatingIn, LayerVisible));
    auto nothing = [] {};
    _states.emplace(LayerVisible, State(LayerVisible, {"LayerVisibleToAnimatingOut"}, [this] { OnEnterLayerVisible(); },
                                        nothing, [this] { OnExitLayerVisible(); }));
    _states.emplace(AnimatingOut, State(AnimatingOut, {"AnimatingOutToNoLayerVisible"},
                                        [this] { OnEnterAnimatingOut(); }, nothing, nothing));
    _states.emplace(NoLayerVisible, State(NoLayerVisible, {"NoLayerVisibleToAnimatingIn"}, nothing, nothing,
                                          [this] { OnExitNoLayerVisible(); }));
    _states.emplace(AnimatingIn, State(AnimatingIn, {"AnimatingInToLayerVisible"}, [this] { OnEnterAnimatingIn(); },
                                       nothing, nothing));
    _currentState = LayerVisible;
}

// A snapshot taken once a frame: what the enter and exit actions change during a step is seen by
// the conditions in the next frame.
void StaticInterfaceLayer::UpdateStateParameters() {
    _stateParamaters["Animating"] = _animating;
    _stateParamaters["LayerQueued"] = static_cast<bool>(_queuedLayer);
    _stateParamaters["LayerShowing"] = static_cast<bool>(_currentLayer);
}

// Takes the first valid exit of the current state and stops, so the machine moves one state a
// frame at most. Even a swap whose animations end at once takes four frames: out, no layer, in,
// visible.
void StaticInterfaceLayer::EvaluateAI() {
    const auto state = _states.find(_currentState);
    if (state == _states.end()) return;
    for (const std::string& id : state->second.GetExitTransitions()) {
        const auto transition = _stateTransitions.find(id);
        if (transition == _stateTransitions.end() || !transition->second.CheckValid()) continue;
        const std::string target = transition->second.GetToStateID();
        state->second.OnExit();
        if (const auto next = _states.find(target); next != _states.end()) next->second.OnEnter();
        // Changes after both actions have run, so an action that reads _currentState still sees
        // the state being left.
        _currentState = target;
        return;
    }
}

void StaticInterfaceLayer::OnEnterLayerVisible() { _changingLayer = false; }

// _animating is raised before AnimateOut starts, so that SetQueuedLayer puts off requests from
// here on. _changingLayer stays up for the whole swap and falls in OnEnterLayerVisible.
void StaticInterfaceLayer::OnExitLayerVisible() {
    _animating = true;
    _changingLayer = true;
}

void StaticInterfaceLayer::OnEnterAnimatingOut() { Quorrel::Awaiting::Forget(startTask(AnimateOut())); }

// AnimateOut cleared the flag at its end. Raising it again makes SetQueuedLayer put off requests
// while the next layer comes in.
void StaticInterfaceLayer::OnExitNoLayerVisible() { _animating = true; }

void StaticInterfaceLayer::OnEnterAnimatingIn() { Quorrel::Awaiting::Forget(startTask(AnimateIn())); }

// The layers.

void StaticInterfaceLayer::AfterStatusPanelOut(eng::SceneObject* layer) {
    _awaitStatusPanelOut = false;
    // The owner is released when a different layer comes next. If the same panel is queued for a
    // new owner, SetQueuedLayer has already stored that owner in it, and clearing it here would
    // lose it.
    if (_queuedLayer && _queuedLayer.get() != layer)
        if (EntityStatusLayerTemplate* panel = PanelTemplateOf(layer)) panel->SetOwner(nullptr);
    _currentLayer = nullptr;
    _animating = false;
}

// Takes the current layer away by one of three paths: a layer without a view goes as a status
// panel, a view with an animator plays its own animation, and a view without one has its container
// slid out. All three end by clearing _currentLayer and _animating, through AfterStatusPanelOut or
// CloseMenu; without that the machine would stay in AnimatingOut.
eng::Task<> StaticInterfaceLayer::AnimateOut() {
    eng::SceneObject* layer = _currentLayer.get();
    if (layer == nullptr) {
        // Only after a clean-up: there is nothing to take away.
        _animating = false;
        co_return;
    }
    UIViewVGP* view = ViewOf(layer);
    if (view == nullptr) {
        const eng::Ref<StaticInterfaceLayer> self(this);
        const eng::Ref<eng::SceneObject> panel(layer);
        EntityStatusLayerAnimation(*layer, [self, panel] {
            if (StaticInterfaceLayer* root = self.get()) root->AfterStatusPanelOut(panel.get());
        }, false);
        co_return;
    }
    if (UIAnimator* animator = view->Animator.get()) {
        FadeBlocker(false);
        co_await animator->AnimateOutAsync();
        co_await CloseMenu();
        // Lowered after CloseMenu has finished. While the lock is up, BlockerPressedAsync ignores
        // presses and SetQueuedLayer turns status panels away.
        if (_menuSceneController != nullptr) _menuSceneController->MenuLoadingLockActive = false;
        co_return;
    }
    const eng::Ref<StaticInterfaceLayer> self(this);
    SceneMenuAnimation(*view, [self] {
        if (StaticInterfaceLayer* root = self.get()) Quorrel::Awaiting::Forget(root->startTask(root->CloseMenu()));
    }, false);
}

eng::Task<> StaticInterfaceLayer::CloseMenu() {
    std::optional<std::string> key;
    // The key has to be looked up while _currentLayer is still set. A layer for which the
    // controller gives no key is let go without an unload.
    if (_menuSceneController != nullptr) key = _menuSceneController->GetMenuSceneName(_currentLayer.get());
    if (key) co_await _menuSceneController->UnloadMenuScene(*key, false);
    _currentLayer = nullptr;
    _currLayerIsMenu = false;
    _animating = false;
    // Held back when the next layer is a menu too, so going from one menu to another does not
    // report a closing in between.
    if (!_queuedLayer || ViewOf(_queuedLayer.get()) == nullptr) OnMenuOpen(false);
}

eng::Task<> StaticInterfaceLayer::AnimateIn() {
    eng::SceneObject* layer = _queuedLayer.get();
    if (layer == nullptr) {
        _animating = false;
        co_return;
    }
    // The button bar is the resting layer and counts as nothing opening; a menu or a status panel
    // passes true.
    OnAnyUIOpening(layer != _bottomButtonsLayer.get());
    UIViewVGP* view = ViewOf(layer);
    if (view == nullptr) {
        const eng::Ref<StaticInterfaceLayer> self(this);
        EntityStatusLayerAnimation(*layer, [self] {
            if (StaticInterfaceLayer* root = self.get()) root->FinishAnimatingIn();
        }, true);
        co_return;
    }
    // Set when the menu starts to come in, while _currentLayer is still empty; FinishAnimatingIn
    // fills that in at the end.
    _currLayerIsMenu = true;
    OnMenuOpen(true);
    if (UIAnimator* animator = view->Animator.get()) {
        FadeBlocker(true);
        co_await animator->AnimateInAsync();
        if (_menuSceneController != nullptr) _menuSceneController->LoadingScene = false;
        FinishAnimatingIn();
        if (_menuSceneController != nullptr) _menuSceneController->MenuLoadingLockActive = false;
        co_return;
    }
    const eng::Ref<StaticInterfaceLayer> self(this);
    SceneMenuAnimation(*view, [self] {
        StaticInterfaceLayer* root = self.get();
        if (root == nullptr) return;
        if (root->_menuSceneController != nullptr) root->_menuSceneController->LoadingScene = false;
        root->FinishAnimatingIn();
    }, true);
}

void StaticInterfaceLayer::FinishAnimatingIn() {
    _currentLayer = _queuedLayer;
    _queuedLayer = nullptr;
    _animating = false;
    // A copy is run because the deferred action sets _onFinishedAnimatingIn to null, which would
    // destroy the function in the middle of its own call. It comes last, with _animating already
    // false, so that the request it repeats is not put off again for the same animation.
    if (const Action deferred = _onFinishedAnimatingIn) deferred();
}

void StaticInterfaceLayer::EntityStatusLayerAnimation(eng::SceneObject& layer, Action onComplete, bool slideIn) {
    // The button bar does not slide. It is switched and completed within the call, so the machine
    // can go on in the next frame.
    if (&layer == _bottomButtonsLayer.get()) {
        if (BottomButtonsLayerTemplate* bar = layer.getComponent<BottomButtonsLayerTemplate>())
            bar->CalculateShopButtonsAttentionBadge();
        layer.setActive(slideIn);
        if (onComplete) onComplete();
        return;
    }
    if (_animateInInstantly) {
        // A swap takes the old layer out first and then brings the new one in. The flag is used up
        // by the second half; clearing it on the way out would leave the way in animated.
        if (slideIn) _animateInInstantly = false;
        if (_menuSceneController != nullptr) _menuSceneController->MenuLoadingLockActive = false;
        layer.setActive(slideIn);
        if (onComplete) onComplete();
        return;
    }
    if (slideIn) layer.setActive(true);
    const eng::UiRect* rect = layer.getComponent<eng::UiRect>();
    const float height = rect != nullptr ? rect->size().y : 0.0f;
    // Read before the panel is moved, so the routine can put it back. With a rest of 0 and a
    // height of 300 the way in runs from -300 to 0 and the way out from 0 to -300.
    const float restingY = layer.transform().localPosition().y;
    const float start = slideIn ? restingY - height : restingY;
    layer.transform().setLocalPosition({0.0f, start, 0.0f});
    PlayGenericMenuSlideAudio(slideIn);
    startRoutine(StatusPanelSlide(layer, slideIn, start, height, restingY, std::move(onComplete)));
}

eng::Routine StaticInterfaceLayer::StatusPanelSlide(eng::Ref<eng::SceneObject> panel, bool slideIn, float start,
                                                    float height, float restingY, Action onComplete) {
    const float duration = _entityStatusTransitionTime;
    // Each step is taken on its own frame's time: the frame of the call leaves the panel at its start.
    for (float elapsed = 0.0f; elapsed < duration;) {
        co_yield nullptr;
        elapsed += Delta();
        // Not clamped: the last step may overshoot a little before the panel is put to rest.
        const float t = elapsed / duration;
        const float u = t - 1.0f;
        // A fourth-power ease that slows down on the way in and speeds up on the way out. With a
        // height of 300 and a rest of 0, half the time (t = 0.5, u = -0.5) gives -300 + 0.9375 *
        // 300 = -18.75 on the way in and 0 - 0.0625 * 300 = -18.75 on the way out.
        const float y = slideIn ? start + (1.0f - u * u * u * u) * height : start - t * t * t * t * height;
        if (eng::SceneObject* object = panel.get()) object->transform().setLocalPosition({0.0f, y, 0.0f});
    }
    // Runs before the panel is hidden and put to rest, so the callback finds it where the slide
    // ended. A duration of 0 skips the loop and comes straight here.
    if (onComplete) onComplete();
    if (eng::SceneObject* object = panel.get()) {
        if (!slideIn) object->setActive(false);
        // Done after a slide out as well: the next call reads this height as its resting place,
        // and without the reset the panel would sink by its own height with each slide out.
        object->transform().setLocalPosition({0.0f, restingY, 0.0f});
    }
}

void StaticInterfaceLayer::PlayGenericMenuSlideAudio(bool slideIn) {
    if (_audioController != nullptr) _audioController->PlayAudioEvent(slideIn ? "GUI/Panel_SlideIn" : "GUI/Panel_SlideOut");
}

// Asks for a layer to become the current one; the machine brings it in over later frames. The
// request is dropped for a null layer or while the spend-protection button is showing, and put off
// while a swap is running. For a layer already current with the same owner nothing is queued, but
// the camera still pans if a point was given.
void StaticInterfaceLayer::SetQueuedLayer(eng::SceneObject* layer, std::optional<eng::Vector3> panPoint,
                                          GameEntity* owner) {
    if (eng::Button* catcher = _spendProtectionButton.get(); catcher != nullptr && catcher->sceneObject().activeInHierarchy())
        return;
    if (layer == nullptr) return;
    EntityStatusLayerTemplate* panel = PanelTemplateOf(layer);
    bool ownerChanged = false;
    if (owner != nullptr && panel != nullptr) {
        // Has to be worked out before SetOwner, after which the panel reports the new owner. It is
        // what allows the panel already showing to be queued again for another entity.
        ownerChanged = panel->owner() != owner;
        panel->SetOwner(owner);
    }
    // A queued menu was made active by its load: a request that took its place before it came in would
    // leave it on screen with no layer owning it, so the request waits for it as for an animation.
    const bool menuWaitingToShow =
        _queuedLayer && _queuedLayer.get() != layer && ViewOf(_queuedLayer.get()) != nullptr;
    if (_animating || menuWaitingToShow) {
        // Only the last request made during an animation survives.
        const eng::Ref<StaticInterfaceLayer> self(this);
        const eng::Ref<eng::SceneObject> deferred(layer);
        _onFinishedAnimatingIn = [self, deferred, panPoint] {
            StaticInterfaceLayer* root = self.get();
            if (root == nullptr) return;
            // Cleared before the call below, so that a new deferral stored by SetQueuedLayer is
            // not wiped afterwards.
            root->_onFinishedAnimatingIn = nullptr;
            root->SetQueuedLayer(deferred.get(), panPoint, nullptr);
        };
        return;
    }
    if (ownerChanged || layer != _currentLayer.get()) {
        // While a menu is loading a status panel gives way to it; a layer without a status panel,
        // such as a menu, is still queued.
        if (panel != nullptr && _menuSceneController != nullptr && _menuSceneController->MenuLoadingLockActive) return;
        if (eng::Button* catcher = _spendProtectionButton.get()) catcher->sceneObject().setActive(false);
        _currentListeningGameEntity = owner;
        _queuedLayer = layer;
        if (panel != nullptr) panel->UpdateButtonContainer();
    }
    if (panPoint && _cameraManager != nullptr) _cameraManager->PanToPosition(*panPoint, false, false, 1.0f, nullptr);
}

// Gives way to a scene that is loading. ForceOpenBottomButtons leaves out that test, and
// OpenErrorPanel uses it for a fatal error.
void StaticInterfaceLayer::OpenBottomButtons() {
    if (_menuSceneController != nullptr && _menuSceneController->LoadingScene) return;
    ForceOpenBottomButtons();
}

void StaticInterfaceLayer::ForceOpenBottomButtons() { SetQueuedLayer(_bottomButtonsLayer.get()); }

// _currentLayer is filled at the end of the way in, so a menu that is still sliding in counts as
// not showing yet.
bool StaticInterfaceLayer::NoMenuShowing() const { return !_currentLayer || !_currLayerIsMenu; }

// The button bar counts as no layer, because it is what the interface returns to when the others
// close.
bool StaticInterfaceLayer::NoLayerShowing() const {
    return !_currentLayer || _currentLayer.get() == _bottomButtonsLayer.get();
}

void StaticInterfaceLayer::ToggleAllButtonContainers(bool active) {
    for (const eng::Ref<eng::SceneObject>* container : {&_bottomButtonsObject, &_topLeftButtonsLayer, &_topRightButtonsLayer})
        if (eng::SceneObject* object = container->get()) object->setActive(active);
}

StaticInterfaceLayer::GameEntity* StaticInterfaceLayer::CurrentListeningGameEntity() const {
    return _currentListeningGameEntity.get();
}

bool StaticInterfaceLayer::CheckPanelOwner(const GameEntity& entity) const {
    const GameEntity* current = _currentListeningGameEntity.get();
    // Compared by GUID and not by address, so another GameEntity object with the same GUID counts
    // as the owner too.
    return current != nullptr && current->data.GUID == entity.data.GUID;
}

std::optional<std::string> StaticInterfaceLayer::GetMenuKeyFromName(const std::string& menuName) {
    // A reverse lookup from scene name to key. If two keys had the same scene, the first in the
    // table's order would win.
    for (const auto& [key, scene] : VerrinConstants::menus())
        if (scene == menuName) return key;
    return std::nullopt;
}

// The blocker and the menu slide.

void StaticInterfaceLayer::FadeBlocker(bool fadeIn) {
    eng::Image* shade = _blocker.get();
    if (shade == nullptr) return;
    shade->sceneObject().setActive(true);
    // Set at once, because the routine takes its first step a frame later and the shade would show
    // its old alpha until then.
    shade->color.a = fadeIn ? 0.0f : _blockerAlpha;
    startRoutine(BlockerFade(fadeIn));
}

eng::Routine StaticInterfaceLayer::BlockerFade(bool fadeIn) {
    const float T = _blockerFadeTime;
    for (float t = 0.0f;;) {
        co_yield nullptr;
        t += Delta();
        // A fade time of 0 or less is finished at the first step. With an alpha of 0.6 and a time
        // of 0.2, t = 0.05 gives p = 0.25, which is 0.15 when fading in and 0.45 when fading out.
        const float p = T > 0.0f ? std::min(t / T, 1.0f) : 1.0f;
        if (eng::Image* shade = _blocker.get()) {
            shade->color.a = fadeIn ? _blockerAlpha * p : _blockerAlpha * (1.0f - p);
            if (p >= 1.0f && !fadeIn) shade->sceneObject().setActive(false);
        }
        if (p >= 1.0f) break;
    }
    co_yield nullptr;
    // The steps above read _blockerAlpha, so it goes back to its saved value after the last of
    // them.
    if (!fadeIn) _blockerAlpha = _cachedBlockerAlpha;
}

void StaticInterfaceLayer::SceneMenuAnimation(UIViewVGP& layer, Action onComplete, bool slideIn) {
    if (slideIn && _onMenuReadyToAnimate) _onMenuReadyToAnimate();
    // Right is the fallback for a scene that is not in the menus table and for a key without a row
    // in menuDirections.
    MenuDirections direction = MenuDirections::Right;
    if (const std::optional<std::string> key = GetMenuKeyFromName(layer.sceneObject().scene() != nullptr
                                                                      ? layer.sceneObject().scene()->name()
                                                                      : std::string()))
        if (const auto row = menuDirections.find(*key); row != menuDirections.end()) direction = row->second;
    eng::SceneObject* containerObject = layer.rootContainer.get();
    eng::UiRect* container = containerObject != nullptr ? containerObject->getComponent<eng::UiRect>() : nullptr;
    // The instant way in still fades the shade, but puts the container in its final place and
    // completes within the call. The loading lock is lowered after onComplete, as it is after a
    // slide.
    if (slideIn && _animateInInstantly) {
        FadeBlocker(true);
        if (container != nullptr) container->setAnchoredPosition({0.0f, 0.0f});
        layer.sceneObject().setActive(true);
        if (onComplete) onComplete();
        if (_menuSceneController != nullptr) _menuSceneController->MenuLoadingLockActive = false;
        return;
    }
    PlayGenericMenuSlideAudio(slideIn);
    const eng::UiRect* own = layer.sceneObject().getComponent<eng::UiRect>();
    const float width = own != nullptr ? std::trunc(own->size().x) : 0.0f;
    // How far outside the container starts or ends. With a width of 800 and the container at x =
    // 0, Right slides in from 800 to 0 and out from 0 to 800; Left uses -800.
    const float w = width + (container != nullptr ? container->anchoredPosition().x * 0.5f : 0.0f);
    const float offset = direction == MenuDirections::Right ? w : -w;
    const float start = slideIn ? offset : 0.0f;
    const float end = slideIn ? 0.0f : offset;
    // Placed before the routine's first step, which comes a frame later; otherwise the menu would
    // stand at its old place for that frame.
    if (container != nullptr) container->setAnchoredPosition({start, 0.0f});
    startRoutine(MenuSlide(container, start, end, slideIn, std::move(onComplete)));
    FadeBlocker(slideIn);
}

eng::Routine StaticInterfaceLayer::MenuSlide(eng::Ref<eng::UiRect> container, float start, float end, bool slideIn,
                                             Action onComplete) {
    const float T = _menuTransitionTime;
    float e = 0.0f;
    // As the blocker's fade: the first step comes on the next frame, with that frame's time.
    while (true) {
        co_yield nullptr;
        if (e < T) {
            e += Delta();
            const float p = std::min(e / T, 1.0f);
            const float q = 1.0f - p;
            // The same fourth-power ease as the status panel. At half time a slide in from 800
            // stands at 800 - 800 * 0.9375 = 50, and a slide out to 800 stands at 800 * 0.0625 =
            // 50.
            const float eased = slideIn ? 1.0f - q * q * q * q : p * p * p * p;
            if (eng::UiRect* rect = container.get()) rect->setAnchoredPosition({start + (end - start) * eased, 0.0f});
        }
        if (e >= T) {
            // Sets the exact end before onComplete runs, and covers a transition time of 0, for
            // which no eased step was taken.
            if (eng::UiRect* rect = container.get()) rect->setAnchoredPosition({end, 0.0f});
            if (onComplete) onComplete();
            break;
        }
    }
    co_yield nullptr;
    // Lowered a frame after onComplete, so if the lock was up, blocker presses are still ignored
    // in the frame in which the menu arrives or closes.
    if (_menuSceneController != nullptr) _menuSceneController->MenuLoadingLockActive = false;
}

void StaticInterfaceLayer::CleanUp() {
    CleanBlockerListeners();
    // The machine's own state is left alone. From LayerVisible, the next queued layer goes through
    // AnimateOut, which finds nothing to take away and just clears _animating.
    _currentLayer = nullptr;
    _queuedLayer = nullptr;
    // Closed while the launcher still exists, as the next line releases it. The flag is then
    // cleared directly and not through SetShelfChromeHidden, so the button layers are not switched
    // on here.
    if (_shelfShowing && _shelfLauncher) _shelfLauncher->Close();
    _shelfLauncher.reset();
    _shelfShowing = false;
    _blockingStatusByTutorial.clear();
    _currentSliders.clear();
    _queuedSliders.clear();
}

// Slide-down notices.

std::string StaticInterfaceLayer::Text(const std::string& key) const {
    // The key stands in for a text that cannot be found, so a gap is visible on screen instead of
    // blank.
    if (_localisationProvider == nullptr) return key;
    if (!_localisationProvider->ContainsString(key)) {
        eng::logWarning("[StaticInterfaceLayer] No text for the key " + key + "; the key is shown");
        return key;
    }
    return _localisationProvider->GetString(key);
}

eng::SceneObject* StaticInterfaceLayer::MakeSlideDown(const Installers::ObjectTemplate& objectTemplate) {
    eng::SceneObject& copy = sceneObject().createChild(objectTemplate.name.empty() ? "SlideDown" : objectTemplate.name);
    if (objectTemplate) objectTemplate.build(copy);
    // A copy stays hidden until it is shown.
    copy.setActive(false);
    // The address of a child just created, so it is not null and QueueSlideDown uses it without a
    // test.
    return &copy;
}

void StaticInterfaceLayer::QueueSlideDown(const Installers::ObjectTemplate& objectTemplate, SlideDownType type,
                                          const std::string& title, const std::string& description,
                                          Callback onCompleteIn, Callback onCompleteOut, float hangTime) {
    eng::SceneObject* copy = MakeSlideDown(objectTemplate);
    SetUpSlideDownPanelAndQueue(*copy, type, title, description, std::move(onCompleteIn), std::move(onCompleteOut),
                                hangTime);
}

void StaticInterfaceLayer::SetUpSlideDownPanelAndQueue(eng::SceneObject& layer, SlideDownType type,
                                                       const std::string& title, const std::string& description,
                                                       Callback onCompleteIn, Callback onCompleteOut, float hangTime) {
    if (SlideDownPanelTemplate* banner = layer.getComponentInChildren<SlideDownPanelTemplate>(true)) {
        const eng::Ref<StaticInterfaceLayer> self(this);
        const eng::Ref<eng::SceneObject> copy(layer);
        // The closing callback is wrapped so that the copy cleans up after itself: hidden, taken
        // out of _currentSliders and destroyed. Taking it off the list is what lets SlideDownStep
        // bring in the next notice.
        banner->SetUp(type, title, description, std::move(onCompleteIn),
                      [self, copy, onCompleteOut] {
                          // The caller's callback goes first, while the copy still exists. It
                          // could destroy the copy or the root, so both Refs are read after it.
                          if (onCompleteOut) onCompleteOut();
                          eng::SceneObject* object = copy.get();
                          if (object == nullptr) return;
                          object->setActive(false);
                          if (StaticInterfaceLayer* root = self.get())
                              std::erase_if(root->_currentSliders, [object](const eng::Ref<eng::SceneObject>& shown) {
                                  return shown.get() == object;
                              });
                          object->destroy();
                      },
                      hangTime);
    }
    SetQueuedSlideDown(layer);
}

void StaticInterfaceLayer::SetQueuedSlideDown(eng::SceneObject& slider) { _queuedSliders.emplace_back(slider); }

void StaticInterfaceLayer::SlideDownLayerAnimation(eng::SceneObject& layer) {
    SlideDownPanelTemplate* banner = layer.getComponentInChildren<SlideDownPanelTemplate>(true);
    if (banner == nullptr) return;
    // Listed before the banner starts, because the closing callback looks for the notice in this
    // list.
    _currentSliders.emplace_back(layer);
    layer.setActive(true);
    banner->ShowForAMoment();
}

bool StaticInterfaceLayer::SlideDownStep() {
    // Entries whose object is gone are dropped before anything is decided: a dead one in
    // _currentSliders would hold back the queue as if it were on screen, and the code below uses
    // the head of the queue without testing it.
    std::erase_if(_currentSliders, [](const eng::Ref<eng::SceneObject>& shown) { return !shown; });
    while (!_queuedSliders.empty() && !_queuedSliders.front()) _queuedSliders.pop_front();
    // An open menu holds the notices back without losing them. This returns true, so the back key
    // keeps working with a menu open.
    if (!NoMenuShowing() || _queuedSliders.empty()) return true;
    if (!_currentSliders.empty()) {
        // Without multiple notices, one on screen holds back the whole queue. With them, just one
        // of the same type does: a LevelUp waits for a LevelUp but may appear beside a NewSpecies.
        // The head alone is tested, so later notices do not overtake it.
        if constexpr (!VerrinConstants::ShowMultipleSliders) return false;
        const SlideDownPanelTemplate* head = _queuedSliders.front().get()->getComponentInChildren<SlideDownPanelTemplate>(true);
        for (const eng::Ref<eng::SceneObject>& shown : _currentSliders) {
            const SlideDownPanelTemplate* other = shown.get()->getComponentInChildren<SlideDownPanelTemplate>(true);
            if (head != nullptr && other != nullptr && other->type == head->type) return false;
        }
    }
    // Copied out because pop_front destroys the queue's own Ref.
    const eng::Ref<eng::SceneObject> head = _queuedSliders.front();
    _queuedSliders.pop_front();
    if (eng::SceneObject* object = head.get()) SlideDownLayerAnimation(*object);
    return true;
}

void StaticInterfaceLayer::OpenPollenFlowerSlideDown(Callback in, Callback out) {
    QueueSlideDown(_sliderPollenFlowerUpgradedTemplate, SlideDownType::PollenFlowerUpgraded, Text("FLOWER_UPGRAGED"),
                   Text("BLOOM"), std::move(in), std::move(out), 2.0f);
}

// Shares its template and type with OpenBeeFlyUnlockedSlideDown, so the two wait for each other
// even where several notices may show at once.
void StaticInterfaceLayer::OpenBeeFlyUpgradeSlideDown(bool maxStage, Callback in, Callback out) {
    QueueSlideDown(_sliderBeeFlyUpgradedTemplate, SlideDownType::BeeFlyUpgraded,
                   Text(maxStage ? "ALL_GROWN_UP" : "GROWING_UP"),
                   Text(maxStage ? "CREATES_BETTER_BETTER" : "CREATES_BETTER"), std::move(in), std::move(out), 3.0f);
}

void StaticInterfaceLayer::OpenBeeFlyUnlockedSlideDown(Callback in, Callback out) {
    QueueSlideDown(_sliderBeeFlyUpgradedTemplate, SlideDownType::BeeFlyUpgraded, Text("BEE_FLY_UNLOCKED"),
                   Text("BEE_FLY_UNLOCKED_DESC"), std::move(in), std::move(out), 3.0f);
}

void StaticInterfaceLayer::OpenNewSpeciesSlideDown(const std::string& speciesID, float hangTime, Callback in,
                                                   Callback out) {
    QueueSlideDown(_sliderNewSpeciesTemplate, SlideDownType::NewSpecies, Text("NEW_SPECIES"), Text(speciesID),
                   std::move(in), std::move(out), hangTime);
}

// The three overloads form a chain: this one takes the species as not remarkable, the next looks
// up its waiting time, and the last writes the text.
void StaticInterfaceLayer::OpenLevelUpSlideDown(const std::string& speciesID, int currLevel, Callback in,
                                                Callback out) {
    OpenLevelUpSlideDown(speciesID, false, currLevel, std::move(in), std::move(out));
}

// The bool in second place tells this overload from the one that takes a level and a waiting time;
// an int passed there selects the other.
void StaticInterfaceLayer::OpenLevelUpSlideDown(const std::string& speciesID, bool remarkable, int currLevel,
                                                Callback in, Callback out) {
    const int waitTime = _reference != nullptr ? _reference->GetWaitTimeForSpecies(speciesID, remarkable, currLevel) : 0;
    OpenLevelUpSlideDown(speciesID, currLevel, waitTime, std::move(in), std::move(out));
}

void StaticInterfaceLayer::OpenLevelUpSlideDown(const std::string& speciesID, int currLevel, int waitTime,
                                                Callback in, Callback out) {
    const int yield = _reference != nullptr ? _reference->GetYieldAmountForSpecies(speciesID, currLevel, false) : 0;
    std::string description = Text("EARNS_EVERY");
    // Without a localisation provider the wait is given as a bare number of seconds.
    const std::string wait = _localisationProvider != nullptr
                                 ? _localisationProvider->TimeSpanToLocalisedShortString(
                                       eng::TimeSpan::FromSeconds(waitTime), true)
                                 : std::to_string(waitTime);
    // The three marks stand for the amount, the word for it and the wait. An amount of 1 takes SC
    // and 2 takes SC_PLURAL; the 0 used without reference data takes SC.
    ReplaceAll(description, "{0}", std::to_string(yield));
    ReplaceAll(description, "{1}", Text(yield < 2 ? "SC" : "SC_PLURAL"));
    ReplaceAll(description, "{2}", wait);
    QueueSlideDown(_sliderLevelUpTemplate, SlideDownType::LevelUp, Text("LEVEL_UP"), description, std::move(in),
                   std::move(out), 3.0f);
}

void StaticInterfaceLayer::OpenGoalCompleteSlideDown(const std::string& goalID, Callback in, Callback out) {
    QueueSlideDown(_sliderGoalCompleteTemplate, SlideDownType::GoalComplete, Text("GOAL_COMPLETE"), Text(goalID),
                   std::move(in), std::move(out), 3.0f);
}

void StaticInterfaceLayer::OpenTutorialFinishedSlideDown(Callback in, Callback out) {
    QueueSlideDown(_sliderTutorialFinishedTemplate, SlideDownType::TutorialFinished, Text("TUT_YOU_GOT_IT"),
                   Text("TUT_CAN_YOU"), std::move(in), std::move(out), 4.0f);
}

void StaticInterfaceLayer::OpenStorageUnlockedPanel(Callback in, Callback out) {
    QueueSlideDown(_sliderStorageUnlockedTemplate, SlideDownType::StorageUnlocked, Text("STORAGE_UNLOCKED"),
                   Text("STORAGE_UNLOCKED_DESC"), std::move(in), std::move(out), 3.0f);
}

void StaticInterfaceLayer::OpenSetUnlockedPanel(const std::string& setID, Callback in, Callback out) {
    std::string description = Text("NEW_SET_UNLOCK_DESC");
    // The set's id serves as a text key itself, so its translated name goes into the sentence.
    ReplaceAll(description, "{0}", Text(setID));
    QueueSlideDown(_sliderSetUnlockedTemplate, SlideDownType::SetUnlocked, Text("NEW_SET_UNLOCK"), description,
                   std::move(in), std::move(out), 3.0f);
}

void StaticInterfaceLayer::OpenScoreMilestoneSlideDown(int scoreMilestone, Callback in, Callback out) {
    std::string description = Text("GIFT_FOR_SCORE");
    ReplaceAll(description, "{0}", std::to_string(scoreMilestone));
    QueueSlideDown(_sliderScoreMilestoneTemplate, SlideDownType::ScoreMilestone, Text("CONGRATULATIONS"), description,
                   std::move(in), std::move(out), 3.0f);
}

void StaticInterfaceLayer::OpenRemarkableSlideDown(const std::string& speciesID, Callback in, Callback out) {
    std::string description = Text("REMARKABLE_DISCOVERED_DESC");
    ReplaceAll(description, "{0}", Text(speciesID));
    QueueSlideDown(_sliderRemarkableTemplate, SlideDownType::RemarkableDiscovered, Text("REMARKABLE_DISCOVERED"),
                   description, std::move(in), std::move(out), 3.0f);
}

void StaticInterfaceLayer::OpenRemarkableUnlockedSlideDown(Callback in, Callback out) {
    QueueSlideDown(_sliderRemarkableUnlockedTemplate, SlideDownType::RemarkableUnlocked, Text("REMARKABLE_UNLOCKED"),
                   Text("REMARKABLE_UNLOCKED_DESC"), std::move(in), std::move(out), 3.0f);
}

void StaticInterfaceLayer::OpenMiniEventSlideDown(const std::string& title, const std::string& description,
                                                  Callback in, Callback out) {
    // Settled at compile time from the game being built. Title and description are used as they
    // come, unlike the other notices, which pass text keys through Text.
    constexpr float hang = VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Wyrmfell ? 6.0f : 3.0f;
    QueueSlideDown(_sliderMiniEventTemplate, SlideDownType::MiniEvent, title, description, std::move(in),
                   std::move(out), hang);
}

void StaticInterfaceLayer::OpenMiniEventCaptureGoalSlideDown(const std::string& title, const std::string& description,
                                                             Callback in, Callback out) {
    QueueSlideDown(_sliderMiniEventCaptureGoalTemplate, SlideDownType::MiniEventCaptureGoal, title, description,
                   std::move(in), std::move(out), 3.0f);
}

// Dialogs and the error panel.

bool StaticInterfaceLayer::OpenDialog(const std::string& sceneName, std::function<void(eng::SceneObject&)> setupDialog) {
    // False means nothing was started. True means the load was asked for, not that the dialog is
    // open: the rest happens in the callback below.
    if (_menuSceneController == nullptr || _menuSceneController->LoadingScene || _dialogThrowingLocked) return false;
    const eng::Ref<StaticInterfaceLayer> self(this);
    _menuSceneController->LoadMenuScene(sceneName, [self, setupDialog](eng::SceneObject& dialog) {
        StaticInterfaceLayer* root = self.get();
        if (root == nullptr) return;
        // On the stack before setupDialog runs, so a setup that looks for the dialog there finds
        // it. The two flags fall after the setup, so while LoadingScene is up a second OpenDialog
        // from inside it is refused.
        root->AddToDialogStack(dialog);
        if (setupDialog) setupDialog(dialog);
        root->_menuSceneController->LoadingScene = false;
        root->_menuSceneController->MenuLoadingLockActive = false;
    });
    return true;
}

void StaticInterfaceLayer::AddToDialogStack(eng::SceneObject& menu) {
    // A dialog that is already open keeps its place; it is neither moved to the top nor held
    // twice.
    for (const eng::Ref<eng::SceneObject>& open : _dialogStack)
        if (open.get() == &menu) return;
    _dialogStack.emplace_back(menu);
}

bool StaticInterfaceLayer::IsInDialogStack(const eng::SceneObject& dialog) const {
    for (const eng::Ref<eng::SceneObject>& open : _dialogStack)
        if (open.get() == &dialog) return true;
    return false;
}

eng::Task<> StaticInterfaceLayer::CloseTopmostDialog() {
    // Refused while another scene unloads. The stack is left as it is, which is why
    // CloseAllMenusAndDialogs tries again frame after frame.
    if (_menuSceneController != nullptr && _menuSceneController->MenuUnLoadingLockActive) co_return;
    _dialogThrowingLocked = false;
    // A top entry whose object is already gone is popped without an unload, as there is no scene
    // left to look up.
    if (_dialogStack.empty() || !_dialogStack.back()) {
        if (!_dialogStack.empty()) _dialogStack.pop_back();
        co_return;
    }
    const eng::Ref<eng::SceneObject> top = _dialogStack.back();
    std::optional<std::string> key;
    if (_menuSceneController != nullptr) key = _menuSceneController->GetMenuSceneName(top.get());
    if (key) co_await _menuSceneController->UnloadMenuScene(*key, true);
    // The entry that was on top when the close began.
    for (auto it = _dialogStack.end(); it != _dialogStack.begin();) {
        --it;
        // The stack may have changed during the unload, so the entry is searched for again from
        // the top. Its Ref may be empty by now, hence the second test. One entry at most is
        // removed per call.
        if (*it == top || !*it) {
            _dialogStack.erase(it);
            break;
        }
    }
}

eng::Task<> StaticInterfaceLayer::CloseAllMenusAndDialogs() {
    while (!_dialogStack.empty()) {
        co_await CloseTopmostDialog();
        // A close refused while a scene unloads pops nothing: wait for the unload to move on.
        co_await eng::nextFrame();
    }
    // Comes after the loop, so the dialogs have left the stack before the menu scenes are
    // unloaded.
    if (_menuSceneController != nullptr) co_await _menuSceneController->UnloadAllMenuScenes();
}

eng::Task<> StaticInterfaceLayer::OpenErrorPanel(ErrorType errorType, std::function<void(eng::SceneObject&)> setupDialog) {
    eng::SceneObject* panel = _errorDialogView.get();
    // A fatal error holds the panel until CloseTopmostErrorPanel resets the type. Below, a repeat
    // of the type already showing is ignored, except for None; a different type sets the same
    // panel up again.
    if (panel == nullptr || _currentErrorType == ErrorType::Fatal) co_return;
    if (_currentErrorType == errorType && errorType != ErrorType::None) co_return;
    _currentErrorType = errorType;
    // Forced, because OpenBottomButtons would give up if a scene happened to be loading.
    if (errorType == ErrorType::Fatal) ForceOpenBottomButtons();
    if (setupDialog) setupDialog(*panel);
    panel->setActive(true);
    // Held by a Ref across the awaited frame, as the panel could be destroyed in the meantime.
    const eng::Ref<eng::SceneObject> held(panel);
    co_await eng::nextFrame();
    if (eng::SceneObject* shown = held.get()) {
        shown->setActive(false);
        shown->setActive(true);
        UIViewVGP* view = ViewOf(shown);
        if (view == nullptr || !view->Animator) co_return;
        FadeBlocker(true);
        co_await view->Animator.get()->AnimateInAsync();
    }
}

void StaticInterfaceLayer::CloseTopmostErrorPanel() {
    // Reset even when there is no panel, so that the next error is accepted again, also after a
    // fatal one.
    _currentErrorType = ErrorType::None;
    eng::SceneObject* panel = _errorDialogView.get();
    if (panel == nullptr) return;
    panel->setActive(false);
    UIViewVGP* view = ViewOf(panel);
    if (view == nullptr || !view->Animator) return;
    FadeBlocker(false);
    view->Animator.get()->AnimateOut();
}

// Blocker presses, the back key and the services.

void StaticInterfaceLayer::BlockerPressed() { Quorrel::Awaiting::Forget(startTask(BlockerPressedAsync())); }

// Handles a press on the shade and, through HandleBackButtonPressed, the back key. It is ignored
// while a menu loads or unloads. With no dialog open it leaves the current layer, by the custom
// close action or by going back to the button bar; with dialogs open it closes the topmost one and
// leaves the layer alone.
eng::Task<> StaticInterfaceLayer::BlockerPressedAsync() {
    if (ignoreBlockerPresses) co_return;
    if (_menuSceneController != nullptr &&
        (_menuSceneController->MenuLoadingLockActive || _menuSceneController->MenuUnLoadingLockActive))
        co_return;
    OnBlockerPressed()();
    _currentListeningGameEntity = nullptr;
    if (ToolTip* tip = _toolTip.get()) tip->sceneObject().destroy();
    _toolTip = nullptr;
    if (_dialogStack.empty()) {
        // Taken out and cleared before the call, so it serves one press and may set a new close
        // action while it runs. The explicit null is needed because a moved-from std::function is
        // left in an unspecified state.
        if (Action custom = std::move(_customMenuCloseAction)) {
            _customMenuCloseAction = nullptr;
            custom();
        } else {
            OpenBottomButtons();
        }
        co_return;
    }
    // If this button stayed up, SetQueuedLayer would drop the next request for a layer.
    if (eng::Button* catcher = _spendProtectionButton.get()) catcher->sceneObject().setActive(false);
    co_await CloseTopmostDialog();
}

// Removes all listeners of the shared event, including those added from outside the root.
void StaticInterfaceLayer::CleanBlockerListeners() { OnBlockerPressed().clear(); }

// Tries the choices in order: close the web shelf, respect a view that ignores the back key, offer
// to quit, and otherwise act as a blocker press. Without a current layer, as in the middle of a
// swap, the key does nothing beyond closing the shelf. Quitting is offered when the button bar is
// current and no dialog is open.
void StaticInterfaceLayer::HandleBackButtonPressed() {
    if (_shelfShowing) {
        CloseShelf();
        return;
    }
    eng::SceneObject* layer = _currentLayer.get();
    if (layer == nullptr) return;
    if (const UIViewVGP* view = ViewOf(layer); view != nullptr && view->ignoreBackButton()) return;
    const eng::SceneObject* bar = _bottomButtonsLayer.get();
    if (NoMenuShowing() && bar != nullptr && layer->name() == bar->name() && _dialogStack.empty()) {
        FireGameExitPrompt();
        if (_dialogManager != nullptr)
            _dialogManager->OpenBasicDialog(Text("ERROR_TEXT_54"), [] { eng::engine().application().fireQuit(); },
                                            [] {}, nullptr);
        return;
    }
    BlockerPressed();
}

void StaticInterfaceLayer::CreateToolTip(eng::SceneObject& button, const std::string& text, eng::Vector2 posOffset,
                                         bool invertTextColour) {
    // One tool tip at a time: further requests are ignored until BlockerPressedAsync destroys the
    // tip or it goes away by itself.
    if (_toolTip) return;
    const eng::Vector3 offset{posOffset.x, posOffset.y, 0.0f};
    ToolTip* made = nullptr;
    if (_toolTipFactory != nullptr) {
        made = &_toolTipFactory->Create(button, text, offset, invertTextColour);
    } else {
        made = &button.createChild("ToolTip").addComponent<ToolTip>();
        made->Setup(text, invertTextColour, button, offset);
    }
    ToolTip& tip = *made;
    eng::SceneObject& object = tip.sceneObject();
    // A tip from the factory may have another parent. Scale and position are relative to the
    // parent, so they are reset after this; the offset was handed to the ToolTip itself above.
    if (object.parent() != &button) object.setParent(&button);
    object.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    object.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    _toolTip = tip;
}

// The transit and the ability events share this one panel and label, so the later event decides
// what is shown. An event without a title brings back the text saved at start-up, so an old title
// does not linger.
void StaticInterfaceLayer::ShowTransitPanel(bool placed, const std::optional<std::string>& title) {
    if (eng::RichLabel* label = _entityTransitPanelLabel.get()) label->text = title.value_or(_defaultTransitPanelText);
    if (eng::SceneObject* panel = _entityTransitPanel.get()) panel->setActive(placed);
}

void StaticInterfaceLayer::CheckShouldShowTransitPanel(bool placed, eng::Component*, const std::optional<std::string>& title) {
    ShowTransitPanel(placed, title);
}

void StaticInterfaceLayer::CheckShouldShowAbilitytPanel(bool placed, eng::Component*, const std::optional<std::string>& title) {
    ShowTransitPanel(placed, title);
}

void StaticInterfaceLayer::TransitButtonPressed() {
    if (_playerInventory != nullptr) {
        // Both are checked because the panel serves both cases and does not record which one
        // opened it.
        if (_playerInventory->entityInTransit() != nullptr) _playerInventory->RemoveEntityInTransit();
        if (_playerInventory->entityUsingAbility() != nullptr) _playerInventory->RemoveEntityUsingAbility();
    }
    MessagePost<>::Instance().Broadcast(MessageIDs::OnTransitPanelClosed);
    OpenBottomButtons();
}

void StaticInterfaceLayer::OrientationChange(Managers::Orientation orientation) {
    // The panels are collected at the first change and kept. One added later is not picked up as
    // long as the list has entries; StartUp empties it.
    if (entityStatusPanelRects.empty()) {
        std::vector<const eng::SceneObject*> pending{&sceneObject()};
        while (!pending.empty()) {
            const eng::SceneObject* object = pending.back();
            pending.pop_back();
            if (object->getComponent<EntityStatusLayerTemplate>() != nullptr)
                if (eng::UiRect* rect = object->getComponent<eng::UiRect>()) entityStatusPanelRects.emplace_back(rect);
            // Pushed in reverse because the stack hands back the last one first; the panels are
            // then listed in the order of the hierarchy. Walking the children by hand reaches
            // inactive objects as well.
            for (auto it = object->children().rbegin(); it != object->children().rend(); ++it) pending.push_back(it->get());
        }
    }
    const float s = orientation == Managers::Orientation::landscape ? 1.1f : 1.0f;
    for (const eng::Ref<eng::UiRect>& rect : entityStatusPanelRects) {
        eng::UiRect* panel = rect.get();
        if (panel == nullptr) break;
        panel->sceneObject().transform().setLocalScale({s, s, 0.0f});
    }
}

// Returns the arrow so that the caller can give it a target, or null without a layer or an arrow.
// TrackGuidanceObject fades in on an active object alone, so it is called after this with activate
// true. Clearing the alpha first keeps the arrow from appearing at its old strength before that
// fade.
SoftGuidanceArrowTemplate* StaticInterfaceLayer::ActivateSoftGuidanceArrow(bool activate) {
    eng::SceneObject* layer = _softGuidanceArrowLayer.get();
    if (layer == nullptr) return nullptr;
    SoftGuidanceArrowTemplate* arrow = layer->getComponentInChildren<SoftGuidanceArrowTemplate>(true);
    if (arrow != nullptr)
        if (eng::Image* image = arrow->ArrowImage.get()) image->color.a = 0.0f;
    layer->setActive(activate);
    return arrow;
}

void StaticInterfaceLayer::MoveLoadingBushes() {
    if (SceneManagement::LoadingTransitionController* curtain = _loadingBushes.get()) curtain->MoveChildren();
}

void StaticInterfaceLayer::PlayGenericButtonAudio() {
    if (_audioController != nullptr) _audioController->PlayAudioEvent("GUI/Button_Activate");
}

void StaticInterfaceLayer::PanCameraToEntity(GameEntity& entity, bool lockCamera) {
    if (_cameraManager == nullptr) return;
    const eng::Vector3 at = entity.sceneObject().transform().position();
    // Aims 1.5 units above the entity's origin: an entity at y = 2 is framed at y = 3.5.
    _cameraManager->PanToPosition({at.x, at.y + 1.5f, at.z}, false, lockCamera, 1.0f, nullptr);
}

// Raises the flags that menu loading uses, so OpenDialog and OpenBottomButtons give up, blocker
// presses are ignored and status panels are turned away. A menu animation that ends later lowers
// the loading lock again.
void StaticInterfaceLayer::DebugDisableMenusOpening() {
    _changingLayer = true;
    if (_menuSceneController != nullptr) {
        _menuSceneController->LoadingScene = true;
        _menuSceneController->MenuLoadingLockActive = true;
    }
}

void StaticInterfaceLayer::OnZoomMin() {
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_ZoomIn);
    // Takes itself off after the first time, so the goal message goes out once per subscription.
    // The bind names the same object and method as in StartUp, as it has to match the handler
    // added there.
    if (_cameraManager != nullptr) _cameraManager->RemoveOnZoomMin(eng::bind(this, &StaticInterfaceLayer::OnZoomMin));
}

void StaticInterfaceLayer::OnZoomMax() {
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_ZoomOut);
    if (_cameraManager != nullptr) _cameraManager->RemoveOnZoomMax(eng::bind(this, &StaticInterfaceLayer::OnZoomMax));
}

void StaticInterfaceLayer::FireGameExitPrompt() {
    // A copy, so an action that replaces itself runs to its end.
    if (const std::function<void()> action = OnGameExitPromptFired) action();
}

// Without an action the button is left untouched. The balance is handed over as a function, so it
// is read when the button asks for it and not at set-up; with the root or the inventory gone it
// reads 0.
void StaticInterfaceLayer::SetUpSpendProtection(Action onComplete, InterfaceButton& button) {
    if (!onComplete) return;
    const eng::Ref<StaticInterfaceLayer> self(this);
    button.HandleSpendProtection(
        std::move(onComplete), _spendProtectionButton,
        [self] {
            if (StaticInterfaceLayer* root = self.get()) root->PlayGenericButtonAudio();
        },
        [self]() -> std::int64_t {
            StaticInterfaceLayer* root = self.get();
            return root != nullptr && root->_playerInventory != nullptr ? root->_playerInventory->GetHC() : 0;
        });
}

void StaticInterfaceLayer::SetupMiniEventButton(InterfaceButton& interfaceButton, bool hasNews, Action buttonAction,
                                                Action onStart, Action onDestroy) {
    const eng::Ref<StaticInterfaceLayer> self(this);
    if (eng::Button* button = interfaceButton.Button()) {
        // The same button may be set up again, and a listener left from before would run its
        // action on each click as well.
        button->onClick.clear();
        button->onClick.add(eng::Delegate<>([self, buttonAction = std::move(buttonAction)] {
            // The action runs before the sound and may destroy the root, so the Ref is tested
            // after it.
            if (buttonAction) buttonAction();
            if (StaticInterfaceLayer* root = self.get()) root->PlayGenericButtonAudio();
        }));
    }
    if (eng::SceneObject* badge = interfaceButton.attentionContainer.get()) badge->setActive(hasNews);
    interfaceButton.SetOnStart(std::move(onStart));
    interfaceButton.SetOnDestroy(std::move(onDestroy));
}

void StaticInterfaceLayer::MenuBookSpeciesSectionActions(CreateEggAction createEgg, ParticleEffectAction particleEffect) {
    _menuBookCreateEggAction = std::move(createEgg);
    _menuBookParticleEffectAction = std::move(particleEffect);
}

// The web shelf.

void StaticInterfaceLayer::CloseShelf() {
    // Also clears _shelfShowing, so if closing the launcher leads to another request to show the
    // chrome, that request finds nothing to do.
    SetShelfChromeHidden(false);
    if (_shelfLauncher) _shelfLauncher->Close();
}

// _shelfShowing doubles as the record of whether the chrome is hidden. A call that changes nothing
// returns at once, so the shade does not start a second fade.
void StaticInterfaceLayer::SetShelfChromeHidden(bool hidden) {
    if (hidden == _shelfShowing) return;
    _shelfShowing = hidden;
    for (const eng::Ref<eng::SceneObject>* layer : {&_bottomButtonsLayer, &_topRightButtonsLayer, &_topRightButtonsLayerLandscape})
        if (eng::SceneObject* object = layer->get()) object->setActive(!hidden);
    // This layer stays active and just its hideable icons are switched. The template is searched
    // for once and then kept.
    if (eng::SceneObject* topLeft = _topLeftButtonsLayer.get()) {
        if (!_topLeftButtons) _topLeftButtons = topLeft->getComponentInChildren<TopLeftButtonsLayerTemplate>(true);
        if (TopLeftButtonsLayerTemplate* icons = _topLeftButtons.get()) icons->DisableHideableIcons(hidden);
    }
    FadeBlocker(hidden);
}

// Makes the launcher on the first call and hands out the same one until CleanUp releases it, so
// the pointer must not be kept beyond that. The user id is replaced on each call, even if the
// launcher exists already. Null when there is no factory to make one.
ShelfSceneLauncher* StaticInterfaceLayer::GetShelfLauncher(const std::string& userID) {
    _shelfUserId = userID;
    if (!_shelfLauncher && shelfLauncherFactory) {
        const eng::Ref<StaticInterfaceLayer> self(this);
        _shelfLauncher = shelfLauncherFactory([self]() -> std::unique_ptr<ShelfHostAdapter> {
            StaticInterfaceLayer* root = self.get();
            return root != nullptr ? root->CreateShelfAdapter() : nullptr;
        });
    }
    return _shelfLauncher.get();
}

bool StaticInterfaceLayer::HcHurryButtonEnabled() const {
    return _playerInventory != nullptr && _playerInventory->GetNumberRandomSummons() > 1;
}

// Book-set preloading.

std::vector<std::string> StaticInterfaceLayer::BookSetWindow(const std::vector<std::string>& setIds,
                                                             const std::string& setID) {
    // Gives the set and up to two neighbours on each side, in table order. For c in a, b, c, d, e,
    // f the window is a to e; for a it is a to c. An unknown id gives an empty list, so nothing is
    // preloaded.
    const auto found = std::find(setIds.begin(), setIds.end(), setID);
    if (found == setIds.end()) return {};
    const std::ptrdiff_t at = found - setIds.begin();
    // Signed, because at - 2 may fall below zero before it is clamped; an unsigned value would
    // wrap round to a huge index.
    const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(setIds.size());
    // Two on each side, as far as the table reaches.
    const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, at - 2);
    const std::ptrdiff_t last = std::min<std::ptrdiff_t>(size - 1, at + 2);
    // last is the index of the final element, while the range's end lies one past it, hence the +
    // 1.
    return {setIds.begin() + first, setIds.begin() + last + 1};
}

void StaticInterfaceLayer::PreloadBookSetsBySpecies(const std::string& speciesIdentifier) {
    Quorrel::Awaiting::Forget(startTask(PreloadBookSets(speciesIdentifier)));
}

// The id is taken by value, since the task goes on across its waits after the caller's string may
// be gone.
eng::Task<> StaticInterfaceLayer::PreloadBookSets(std::string speciesIdentifier) {
    if (_reference == nullptr || _assetLoader == nullptr) co_return;
    std::vector<std::string> setIds;
    for (const auto& set : _reference->GetAllSets())
        if (set) setIds.push_back(set->id);
    // The window is counted in the order in which GetAllSets lists the sets, with empty entries
    // left out, so a gap does not use up a neighbour's place.
    const std::vector<std::string> window = BookSetWindow(setIds, _reference->GetSetIDForSpeciesID(speciesIdentifier));
    for (const std::string& setID : window) {
        const Data::Reference::List<Data::SpeciesItem>* species = _reference->GetSpeciesInSet(setID);
        if (species == nullptr) continue;
        // A copy: the table may change across the loads.
        const Data::Reference::List<Data::SpeciesItem> members = *species;
        // The sprites are awaited one after another, so this task has one load under way at a
        // time. The results are dropped, as asking for them early is the whole purpose, and the
        // token ties the loads to the root's lifetime.
        for (const auto& item : members)
            if (item) co_await _assetLoader->GetSmallButterflySprite(item->id, destroyToken());
    }
}

}  // namespace VerrinGamePlatform::UI
