#pragma once
// The person at the headless game: answers what the login asks of a player as one would — accepts the
// privacy policy, confirms a retry after a server error (on the next frame, as a press would come),
// dismisses a download error so the download runs again, and presses restart when the server asks for
// one. A component of a persistent object; its listeners go with it. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Connection.h"
#include "engine/Injection/Deps.h"
#include "engine/Scene/Component.h"

namespace Gatewise {
class DLCManager;
class GDPRConsentManager;
class LoginCore;
}  // namespace Gatewise
namespace Stagehold::ServerCommands {
class ServerCommand;
class ServerCommandListener;
}  // namespace Stagehold::ServerCommands
namespace Quorrel::Groundwell::Core::Events {
class EventBus;
}

namespace Glissom::Managers {

class ScriptedPlayer : public eng::Component {
public:
    using Inject = eng::Deps<Gatewise::GDPRConsentManager&, Gatewise::DLCManager&,
                             Stagehold::ServerCommands::ServerCommandListener&, Gatewise::LoginCore&,
                             Quorrel::Groundwell::Core::Events::EventBus&>;
    void Init(Gatewise::GDPRConsentManager& consent, Gatewise::DLCManager& downloads,
              Stagehold::ServerCommands::ServerCommandListener& commands, Gatewise::LoginCore& loginCore,
              Quorrel::Groundwell::Core::Events::EventBus& eventBus);

    // What the player has answered so far, one line per answer.
    const std::vector<std::string>& Answers() const { return _answers; }

protected:
    void onUpdate() override;

private:
    void answer(const std::string& what);

    std::vector<eng::Connection> _connections;
    std::vector<std::shared_ptr<Stagehold::ServerCommands::ServerCommand>> _retries;
    std::vector<std::string> _answers;
};

}  // namespace Glissom::Managers
