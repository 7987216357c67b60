/*
 * Ends at once when the app is current or there are no settings; otherwise asks the checker to
 * notify the player and stays running until the signal calls HandleUpdateNotificationGiven.
 */
#include "Gatewise/Nodes/CheckVersion.h"

#include "Gatewise/ServerData/ServerVersionChecker.h"
#include "Groundwell/Core/EventBus.h"

namespace Gatewise::Nodes {

using Quorrel::Groundwell::Core::Events::EventBus;
using Quorrel::Groundwell::Core::Events::GlobalEventType;

void CheckVersion::OnExecute() {
    BaseNode::OnExecute();
    if (EventBus* bus = Service<EventBus>("EventBus"))
        bus->FireEvent(GlobalEventType::IncrementLoadingProgress);
    ServerVersionChecker* checker = Service<ServerVersionChecker>("ServerVersionChecker");
    // Reading the versions without settings would read a record that is not there.
    if (!checker || !checker->HasSettings()) {
        EndActionWithMessage(false, "No platform settings to check the version against.");
        return;
    }
    // Connected before NotifyUpdate, so a signal raised during that call is not missed.
    _notificationGiven =
        checker->OnUpdateNotificationGiven.connect([this] { HandleUpdateNotificationGiven(); });
    checker->PrintVersions();
    if (checker->IsUpdateAvailable()) {
        checker->NotifyUpdate();
        // Leaves the step running; the handler ends it.
        return;
    }
    EndActionWithMessage(true, "App up-to-date.");
}

void CheckVersion::HandleUpdateNotificationGiven() {
    // The signal may arrive when the step is no longer running, and must not end it again.
    if (!IsRunning()) return;
    ServerVersionChecker* checker = Service<ServerVersionChecker>("ServerVersionChecker");
    const bool required = checker && checker->HasSettings() && checker->IsUpdateRequired();
    // An optional update lets the login go on; a required one fails the step even though the
    // notice was given.
    EndActionWithMessage(!required, "App update notification given.");
}

}  // namespace Gatewise::Nodes
