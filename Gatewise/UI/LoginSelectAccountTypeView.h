#pragma once
// The account choice screen: the one view of the interface scene "LoginSelectAccountTypeView". Its three
// buttons (new game, sign in, recover a guest game) each fire ButtonClicked and raise their event; the
// Trigger operations raise the same events without ButtonClicked. It shows the local save's user game
// id when there is one. It decides nothing; the login screens' controller answers.
#include <cstdint>

#include "Groundwell/Fwd.h"
#include "Groundwell/UI/UIViewBase.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Multicast.h"

namespace eng {
class Button;
class Scene;
}  // namespace eng

namespace Gatewise::UI {

class LoginSelectAccountTypeView : public Quorrel::Groundwell::UI::UIViewBase {
public:
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using LocalisedText = Quorrel::Groundwell::Localisation::LocalisedText;
    static constexpr const char* SceneName = "LoginSelectAccountTypeView";

    eng::Ref<LocalisedText> IDText;
    eng::Ref<eng::Button> NewGameButton;
    eng::Ref<eng::Button> LoginButton;
    eng::Ref<eng::Button> RecoverButton;

    eng::Multicast<> OnNewGameRequested;
    eng::Multicast<> OnLoginRequested;
    eng::Multicast<> OnRecoverRequested;

    using Inject = eng::Deps<EventBus&>;
    // The bus outlives the screen. Fires LoginUIActive.
    void Init(EventBus& eventBus);

    void TriggerNewGameRequest() { OnNewGameRequested(); }
    void TriggerLoginRequest() { OnLoginRequested(); }
    void TriggerRecoverRequest() { OnRecoverRequested(); }
    // 0 hides the id line; any other id shows "ACCOUNT_USERID" with it.
    void ShowLastGameID(std::uint32_t lastUserGameID);

    static void BuildScene(eng::Scene& scene);

private:
    void HandleNewGamePressed();
    void HandleLoginPressed();
    void HandleRecoverPressed();
    void FireButtonClicked();

    EventBus* _eventBus = nullptr;
};

}  // namespace Gatewise::UI
