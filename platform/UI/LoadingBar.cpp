/*
 * Moves a fill image toward a target share between 0 and 1, a little each frame. Load markers from
 * the event bus raise a milestone count, which sets the target and picks the stage text; onUpdate
 * then adds the fill rate times the frame time until the current value passes the target. The
 * marker handler, the public setters and the frame step share the current value, target and rate,
 * so a change to one of them shows in the next frame's movement.
 */
#include "platform/UI/LoadingBar.h"

#include <algorithm>
#include <utility>

#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Signals/Delegate.h"
#include "engine/Text/Format.h"

namespace VerrinGamePlatform::UI {

using Quorrel::Groundwell::Core::Events::GlobalEventType;

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

// Has to run before onStart, which looks at the bus only once; a bus handed over later would get
// no listeners.
void LoadingBar::Init(EventBus* eventBus, ILocalisationProvider* localisationProvider,
                      Gatewise::IAccountProvider* accountProvider) {
    _eventBus = eventBus;
    _localisationProvider = localisationProvider;
    _accountProvider = accountProvider;
}

void LoadingBar::onStart() {
    setTicks(eng::TickUpdate);
    if (eng::Image* image = fillImage.get()) image->setFillAmount(0.0f);
    if (shouldFakeProgress) {
        _currentTargetPercentage = 1.0f;
        // The rate is a share of the bar per second: a duration of 10 gives 0.1, and zero or less
        // falls back to 1 instead of dividing by zero. A duration set after the start no longer
        // changes it.
        _fillRate = _duration > 0.0f ? 1.0f / _duration : 1.0f;
        return;
    }
    _fillRate = FILL_RATE_NORMAL;
    _loadStageIncrement = LOAD_STAGE_INCREMENT;
    ShowRootAndFacts(false);
    if (_eventBus == nullptr) {
        eng::logWarning("[LoadingBar] No event bus: the bar hears no load markers", this);
        return;
    }
    Listen(true);
}

// The listeners are bound to the bar's handle, so the bus skips them once the bar is gone; the bar
// does not reach for the bus here, which may already be gone when the game stops during its login.
void LoadingBar::onDestroy() {
    _listening = false;
}

// The bar's three listeners, added or removed together; each is bound to the bar.
void LoadingBar::Listen(bool on) {
    // _eventBus is used unchecked below, so the caller tests it first, as onStart does.
    const std::pair<GlobalEventType, void (LoadingBar::*)()> listeners[] = {
        {GlobalEventType::IncrementLoadingProgress, &LoadingBar::HandleLoadMarkerReached},
        {GlobalEventType::LoginUIActive, &LoadingBar::HandleLoginUIActive},
        {GlobalEventType::ErrorDialogueActive, &LoadingBar::ResetLoadingBarState},
    };
    for (const auto& [type, handler] : listeners) {
        if (on)
            _eventBus->AddListener(type, eng::bind(this, handler));
        else
            _eventBus->RemoveListener(type, eng::bind(this, handler));
    }
    _listening = on;
}

void LoadingBar::onUpdate() {
    // Tested before the step, so the bar rests just past its target: at target 0.5 with steps of
    // 0.002, 0.499 goes to 0.501 and stops.
    if (_currentPercentage <= _currentTargetPercentage)
        IncrementFillPercentage(_fillRate * eng::engine().time().delta);
}

void LoadingBar::IncrementFillPercentage(float increment) {
    SetFillPercentage(_currentPercentage + increment);
    // The clamp makes a full bar exactly 1. SetFillPercentage alone hides nothing; the bar and the
    // fact go away on the next increment.
    if (_currentPercentage < 1.0f) return;
    if (eng::SceneObject* bar = barObject.get()) bar->setActive(false);
    if (eng::SceneObject* facts = factContainer.get()) facts->setActive(false);
}

void LoadingBar::SetFillPercentage(float percent) {
    _currentPercentage = Clamp01(percent);
    if (eng::Image* image = fillImage.get()) image->setFillAmount(_currentPercentage);
}

void LoadingBar::HandleLoadMarkerReached() {
    ShowRootAndFacts(true);
    ++_currentLoadMilestone;
    _lastTargetPercentage = _currentTargetPercentage;
    // The increment is in percent: the third marker gives 16.666666 * 3 * 0.01, about 0.5. The
    // clamp keeps markers beyond the sixth at 1.
    _currentTargetPercentage = Clamp01(_loadStageIncrement * static_cast<float>(_currentLoadMilestone) * 0.01f);
    // The distance left becomes the rate per second, so the stage takes about one second: from 0.2
    // to 0.5 the rate is 0.3.
    if (smoothProgress) _fillRate = _currentTargetPercentage - _currentPercentage;
    SetLoadingText();
    // A marker that comes before the bar has crawled to the last stage catches it up at once.
    if (!smoothProgress && _lastTargetPercentage > _currentPercentage) SetFillPercentage(_lastTargetPercentage);
}

void LoadingBar::SetLoadingText() {
    if (eng::RichLabel* label = loadingText.get())
        label->text = Localised(eng::format(LOADING_TEXT, _currentLoadMilestone));
    eng::RichLabel* fact = factText.get();
    eng::SceneObject* facts = factContainer.get();
    if (_factSet || fact == nullptr || facts == nullptr) return;
    if (loadingTextStartIndex > loadingTextEndIndex) {
        eng::logError("[LoadingBar] The fact range " + std::to_string(loadingTextStartIndex) + " to " +
                          std::to_string(loadingTextEndIndex) + " is empty: no fact is shown",
                      this);
        // Set although nothing is shown, so the error is logged once and not at each marker.
        _factSet = true;
        return;
    }
    // The + 1 lets the end index be drawn as well: facts 3 to 5 call range(3, 6).
    const int index = eng::Rng::shared().range(loadingTextStartIndex, loadingTextEndIndex + 1);
    fact->text = Localised(eng::format(LOADING_FACT_TEXT, index));
    facts->setActive(true);
    _factSet = true;
}

void LoadingBar::SetTargetProgressPercentage(float target) {
    _lastTargetPercentage = _currentTargetPercentage;
    _currentTargetPercentage = Clamp01(target);
    if (smoothProgress) _fillRate = _currentTargetPercentage - _currentPercentage;
}

// Takes whole percents where the float overload takes a share: 1 here means 0.01, 1.0f there means
// a full bar. The rate stays as it was.
void LoadingBar::SetTargetProgressPercentage(int targetPercent) {
    _lastTargetPercentage = _currentTargetPercentage;
    _currentTargetPercentage = Clamp01(static_cast<float>(targetPercent) * 0.01f);
}

// _factSet is kept, so a fact picked earlier comes back with the next marker.
// _lastTargetPercentage needs no reset, as the next marker overwrites it from the zeroed target
// before reading it.
void LoadingBar::ResetLoadingBarState() {
    _currentPercentage = 0.0f;
    _currentTargetPercentage = 0.0f;
    _loadStageIncrement = LOAD_STAGE_INCREMENT;
    _fillRate = FILL_RATE_NORMAL;
    _currentLoadMilestone = 0;
    ShowRootAndFacts(false);
    if (eng::Image* image = fillImage.get()) image->setFillAmount(0.0f);
}

void LoadingBar::HandleLoginUIActive() {
    ShowRootAndFacts(false);
}

std::string LoadingBar::Localised(const std::string& key) const {
    if (_localisationProvider == nullptr) return key;
    if (!_localisationProvider->DoesKeyExist(key)) {
        eng::logWarning("[LoadingBar] The text key " + key + " is missing: the key is shown", this);
        return key;
    }
    return _localisationProvider->GetString(key);
}

void LoadingBar::ShowRootAndFacts(bool shown) {
    if (eng::SceneObject* root = rootObject.get()) root->setActive(shown);
    if (eng::SceneObject* facts = factContainer.get()) facts->setActive(shown);
}

}  // namespace VerrinGamePlatform::UI
