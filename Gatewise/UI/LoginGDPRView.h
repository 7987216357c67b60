#pragma once
// The privacy-policy screen: the single view of the interface scene "LoginGDPRView". It decides
// nothing: each button raises its event (after the app-wide ButtonClicked), and the login screens
// answer. BuildScene makes the scene by code; the event bus is injected when the screen is wired and
// outlives it. Its buttons reach it by handle.
#include "Groundwell/Fwd.h"
#include "Groundwell/UI/UIViewBase.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Multicast.h"

namespace eng {
class Button;
class Scene;
}  // namespace eng

namespace Quorrel::Groundwell::Core::Events {
class EventBus;
}

namespace Gatewise::UI {

class LoginGDPRView : public Quorrel::Groundwell::UI::UIViewBase {
public:
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using Inject = eng::Deps<EventBus&>;
    static constexpr const char* SceneName = "LoginGDPRView";

    eng::Ref<eng::Button> ReadPrivacyPolicy;
    eng::Ref<eng::Button> AcceptPrivacyPolicy;
    eng::Multicast<> OnReadPrivacyPolicy;
    eng::Multicast<> OnAcceptPrivacyPolicy;

    // Fires LoginUIActive.
    void Init(EventBus& eventBus);

    virtual void TriggerReadPrivacyPolicy();
    virtual void TriggerAcceptPrivacyPolicy();

    // The scene: a canvas with the view, its text and the two buttons, wired to the triggers.
    static void BuildScene(eng::Scene& scene);

private:
    void FireButtonClicked();

    EventBus* _eventBus = nullptr;
};

}  // namespace Gatewise::UI
