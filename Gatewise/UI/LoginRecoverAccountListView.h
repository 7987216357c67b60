#pragma once
// The account recovery list: the one view of the interface scene "LoginRecoverAccountListView". One
// entry per account its opener shows, a searching label that pulses between alpha 0.25 and 1 while the
// screen lives, and a cancel button. Choosing an entry fires ButtonClicked and raises OnAccountSelected
// with its record; cancel (or the back key) raises OnCancelRequested. The entries are children of the
// list's content object and go with the screen.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Fwd.h"
#include "Gatewise/UI/GuestAccountPanelData.h"
#include "Gatewise/UI/LoginGuestAccountPanel.h"
#include "Groundwell/Fwd.h"
#include "Groundwell/UI/UIViewBase.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Multicast.h"
#include "platform-server/IServerPublicData.h"
#include "platform-server/UserData.h"

namespace eng {
class Button;
class Label;
class Scene;
class SceneObject;
}  // namespace eng

namespace Gatewise::UI {

class LoginRecoverAccountListView : public Quorrel::Groundwell::UI::UIViewBase {
public:
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using UserData = Stagehold::UserData<Stagehold::IServerPublicData>;
    static constexpr const char* SceneName = "LoginRecoverAccountListView";

    eng::Ref<eng::SceneObject> ScrollviewContent;
    eng::Ref<eng::Button> CancelButton;
    eng::Ref<eng::Label> SearchingLabel;

    eng::Multicast<const GuestAccountPanelData&> OnAccountSelected;
    eng::Multicast<> OnCancelRequested;

    using Inject = eng::Deps<LoginGuestAccountPanel::Factory&, EventBus&>;
    // Both outlive the screen.
    void Init(LoginGuestAccountPanel::Factory& factory, EventBus& eventBus) { Initialise(factory, eventBus); }
    void Initialise(LoginGuestAccountPanel::Factory& guestAccountPanelFactory, EventBus& eventBus);

    void ShowAccount(const UserData& userData);
    void SetSearchingLabel(const std::string& text);
    void SelectExistingAccount(const GuestAccountPanelData& account);
    std::optional<GuestAccountPanelData> FindAccountPanelData(std::uint32_t userGameID) const;
    // The back key, on the platforms that have one.
    void HandleBackKey() { OnCancelRequested(); }

    const std::vector<eng::Ref<LoginGuestAccountPanel>>& AccountPanels() const { return _accountPanels; }

    // One fade of the label's alpha from its value now to endAlpha, one step per frame from the first.
    static eng::Routine FadeText(eng::Ref<eng::Label> renderer, float fadeDuration, float endAlpha,
                                 std::function<void()> onComplete, std::function<float(float)> easement);

    static void BuildScene(eng::Scene& scene);

private:
    void HandleCancelPressed();
    eng::Routine Pulse();

    std::vector<eng::Ref<LoginGuestAccountPanel>> _accountPanels;
    LoginGuestAccountPanel::Factory* _guestAccountPanelFactory = nullptr;
    EventBus* _eventBus = nullptr;
    std::optional<eng::RoutineHandle> flashingCoroutine;
};

}  // namespace Gatewise::UI
