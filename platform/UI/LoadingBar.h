#pragma once
// The progress bar of the start-up screens. It fills in six stages, one per load marker the login's
// steps fire on the event bus (IncrementLoadingProgress), showing a localised stage text and, once, a
// random localised fact; an error dialog (ErrorDialogueActive) empties and hides it, a login screen
// (LoginUIActive) only hides it. In its fake mode it fills linearly over Duration seconds and listens to
// nothing. Its listeners are bound to the component, so a fire after it is gone skips them; they are
// removed when it goes. A stage text or fact key the tables lack is shown as the key itself, logged.
// Main thread only.
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"

namespace Quorrel::Groundwell::Core::Events {
class EventBus;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Gatewise {
class IAccountProvider;
}

namespace VerrinGamePlatform::UI {

class LoadingBar : public eng::Component {
public:
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    static constexpr const char* LOADING_TEXT = "LOADING_TEXT_{0}";
    static constexpr const char* LOADING_FACT_TEXT = "LOADING_FACT_TEXT_{0:00}";
    static constexpr int LOAD_MARKER_COUNT_MAX = 6;
    static constexpr float FILL_RATE_NORMAL = 0.1f;
    static constexpr float LOAD_STAGE_INCREMENT = 16.666666f;

    // The bus lives while the bar runs, not necessarily until the bar is destroyed; the localisation may
    // be missing (the texts stay as they are).
    void Init(EventBus* eventBus, ILocalisationProvider* localisationProvider,
              Gatewise::IAccountProvider* accountProvider);

    // Set by whoever builds the screen.
    eng::Ref<eng::Image> fillImage;
    eng::Ref<eng::RichLabel> loadingText;
    bool shouldFakeProgress = false;
    eng::Ref<eng::SceneObject> rootObject, barObject, factContainer;
    eng::Ref<eng::RichLabel> factText;
    bool smoothProgress = false;
    int loadingTextStartIndex = 0;
    int loadingTextEndIndex = 0;

    float Duration() const { return _duration; }
    void SetDuration(float value) { _duration = value; }

    void IncrementFillPercentage(float increment);
    void SetFillPercentage(float percent);
    void HandleLoadMarkerReached();
    void SetLoadingText();
    void SetTargetProgressPercentage(float target);
    void SetTargetProgressPercentage(int targetPercent);
    void ResetLoadingBarState();
    void HandleLoginUIActive();

    float currentPercentage() const { return _currentPercentage; }
    float currentTargetPercentage() const { return _currentTargetPercentage; }
    float lastTargetPercentage() const { return _lastTargetPercentage; }
    float fillRate() const { return _fillRate; }
    int currentLoadMilestone() const { return _currentLoadMilestone; }
    bool factSet() const { return _factSet; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    // The key's text; the key itself, logged, when the tables lack it.
    std::string Localised(const std::string& key) const;
    void ShowRootAndFacts(bool shown);
    void Listen(bool on);

    EventBus* _eventBus = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    Gatewise::IAccountProvider* _accountProvider = nullptr;
    bool _listening = false;

    float _currentPercentage = 0.0f;
    float _currentTargetPercentage = 0.0f;
    float _lastTargetPercentage = 0.0f;
    float _fillRate = FILL_RATE_NORMAL;
    int _currentLoadMilestone = 0;
    float _loadStageIncrement = LOAD_STAGE_INCREMENT;
    float _duration = 10.0f;
    bool _factSet = false;
};

}  // namespace VerrinGamePlatform::UI
