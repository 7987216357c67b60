#pragma once
// A restart notice: the one view of the interface scene "LoginRequireGameRestartView". It shows a message
// key (or a failed command's description key) and raises OnConfirmRestart from its button.
#include <string>

#include "Groundwell/Fwd.h"
#include "Groundwell/UI/UIViewBase.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Multicast.h"

namespace eng {
class Button;
class Scene;
}  // namespace eng

namespace Stagehold::ServerCommands {
class ServerCommand;
}

namespace Gatewise::UI {

class LoginRequireGameRestartView : public Quorrel::Groundwell::UI::UIViewBase {
public:
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    static constexpr const char* SceneName = "LoginRequireGameRestartView";

    eng::Ref<Quorrel::Groundwell::Localisation::LocalisedText> errorMessageLocalisedText;
    eng::Ref<eng::Button> RestartButton;
    eng::Multicast<> OnConfirmRestart;

    using Inject = eng::Deps<EventBus&>;
    // Fires ErrorDialogueActive.
    void Init(EventBus& eventBus);

    void ShowMessage(const std::string& key);
    void ShowErrorString(const Stagehold::ServerCommands::ServerCommand& command);
    void TriggerConfirmRestart() { OnConfirmRestart(); }

    static void BuildScene(eng::Scene& scene);

private:
    EventBus* _eventBus = nullptr;
};

}  // namespace Gatewise::UI
