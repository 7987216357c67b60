#pragma once
// Whether the server client is online or offline. One shared instance, bound once for injection; it
// keeps references to the injected cache and credentials (which the container keeps alive longer)
// and to its subscribers, which must unsubscribe before they go. Main thread; the switch is guarded
// by a re-entrant lock, so a subscriber or handler may switch again from inside a switch.
//
// Going offline writes the marker file "/offline.save", so a later session starts offline; going
// online deletes it. Without an access token the mode never switches and IsOnline() reports the
// network's reachability.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Signals/Multicast.h"
#include "engine/Time/DateTime.h"

namespace Stagehold {

class IOfflineSubscribable;
class ServerCredentials;
class ServerOfflineCache;

class ServerConnection {
public:
    using Inject = eng::Deps<ServerOfflineCache&, ServerCredentials&>;

    explicit ServerConnection(std::string connectionCheckUrl);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Starts online unless the marker file is there.
    void Init(ServerOfflineCache& serverOfflineCache, ServerCredentials& serverCredentials);

    bool WasOnlineAtSessionEnd() const;
    bool IsDeviceConnectedToANetwork() const;
    bool IsOnline() const;
    // More than MIN_OFFLINE_TIME whole seconds offline (or not offline in this session).
    bool IsLongEnough() const;
    // Re-evaluates the mode; whether a call may go to the server now.
    bool TryUseOnlineMode();
    void GoOffline();
    void GoOnline();
    // Probes the platform server's base address and switches by the outcome, at a later frame.
    void CheckConnectionStatus();

    void Subscribe(IOfflineSubscribable* subscriber);
    void Unsubscribe(IOfflineSubscribable* subscriber);

    eng::Multicast<> OnWentOffline;
    eng::Multicast<> OnWentOnline;

    eng::DateTime WentOffline() const { return _wentOffline; }

private:
    std::string _connectionCheckUrl;
    bool _isOnline = true;
    eng::DateTime _wentOffline = eng::DateTime::MinValue();
    std::recursive_mutex _onlineLock;
    std::vector<IOfflineSubscribable*> _offlineSubscribers;
    ServerOfflineCache* _serverOfflineCache = nullptr;
    ServerCredentials* _serverCredentials = nullptr;
    // Lets the probe's callback find out whether this connection still exists.
    std::shared_ptr<ServerConnection*> _self;
};

}  // namespace Stagehold
