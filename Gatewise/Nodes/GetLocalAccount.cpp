/*
 * Looks for a user id in the local save, has the provider set the account when there is one, and
 * ends within the same call. The analytics parameters are read from the provider afresh, so they
 * describe the save as it is when they are built.
 */
#include "Gatewise/Nodes/GetLocalAccount.h"

#include "Gatewise/ServerData/IAccountProvider.h"
#include "Groundwell/Core/EventBus.h"

namespace Gatewise::Nodes {

using Quorrel::Groundwell::Core::Events::EventBus;
using Quorrel::Groundwell::Core::Events::GlobalEventType;
using Quorrel::Groundwell::Managers::Analytics::EventParameter;

void GetLocalAccount::OnExecute() {
    BaseNode::OnExecute();
    if (EventBus* bus = Service<EventBus>("EventBus"))
        bus->FireEvent(GlobalEventType::IncrementLoadingProgress);
    IAccountProvider* provider = Service<IAccountProvider>("IAccountProvider");
    const std::optional<std::string> userId = provider ? provider->GetLocalSaveUserID() : std::nullopt;
    // Covers a missing provider too, so the calls below need no test of their own.
    if (!userId) {
        EndActionWithMessage(false, "Couldn't find a local account");
        return;
    }
    provider->SetAccount();
    EndActionWithMessage(true, "Found a local UserID! " + *userId);
}

// The success argument is ignored. An empty id lets the step succeed yet gives "Success" as false;
// without a provider the pair is false and 0.
std::optional<std::vector<EventParameter>> GetLocalAccount::GetActionCompleteAnalyticParameters(bool) {
    IAccountProvider* provider = Service<IAccountProvider>("IAccountProvider");
    const std::optional<std::string> userId = provider ? provider->GetLocalSaveUserID() : std::nullopt;
    const std::uint32_t userGameId = provider ? provider->GetLocalSaveUserGameID() : 0;
    return std::vector<EventParameter>{
        EventParameter("Success", userId && !userId->empty() ? "true" : "false"),
        EventParameter("UserID", std::to_string(userGameId))};
}

}  // namespace Gatewise::Nodes
