/*
 * Switches the server client between online and offline and tells its listeners.
 * TryUseOnlineMode() decides from the network flag and CheckConnectionStatus() from the outcome of
 * a request; both may end in GoOnline() or GoOffline(). Those two change the mode flag, the marker
 * file and the offline start time under one lock. Init() must run first, since the switches go
 * through the cache and credentials pointers it sets.
 */
#include "platform-server/ServerConnection.h"

#include <algorithm>
#include <utility>

#include "engine/Http/HttpResponse.h"
#include "engine/Logging/Log.h"
#include "engine/Time/TimeSpan.h"
#include "platform-server/Constants.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform-server/RequestHandler.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"
#include "platform-server/ServerUtils.h"

namespace Stagehold {

ServerConnection::ServerConnection(std::string connectionCheckUrl)
    : _connectionCheckUrl(std::move(connectionCheckUrl)), _self(std::make_shared<ServerConnection*>(this)) {}

// Nulls the shared slot, so a probe callback that has already locked it still sees that the
// connection is gone.
ServerConnection::~ServerConnection() {
    *_self = nullptr;
}

void ServerConnection::Init(ServerOfflineCache& serverOfflineCache, ServerCredentials& serverCredentials) {
    _serverOfflineCache = &serverOfflineCache;
    _serverCredentials = &serverCredentials;
    // Needs the cache pointer set above. A session that starts offline has no offline start time,
    // so IsLongEnough() does not hold it back from going online.
    _isOnline = WasOnlineAtSessionEnd();
}

bool ServerConnection::WasOnlineAtSessionEnd() const {
    return !_serverOfflineCache->IsFilePresent("OFFLINE");
}

bool ServerConnection::IsDeviceConnectedToANetwork() const {
    return ServerUtils::NetworkReachable();
}

bool ServerConnection::IsOnline() const {
    if (!_serverCredentials->HasAccessToken()) return IsDeviceConnectedToANetwork();
    return _isOnline;
}

bool ServerConnection::IsLongEnough() const {
    if (_wentOffline == eng::DateTime::MinValue()) return true;
    // Integer division drops part seconds: 5.9 seconds counts as 5, which passes a limit of 4 but
    // not one of 5.
    const std::int64_t seconds =
        (eng::DateTime::UtcNow().Ticks() - _wentOffline.Ticks()) / eng::TimeSpan::TicksPerSecond;
    eng::logInfo("Checking... been offline for " + std::to_string(seconds) + " seconds");
    return seconds > Constants::MIN_OFFLINE_TIME;
}

bool ServerConnection::TryUseOnlineMode() {
    const bool reachable = IsDeviceConnectedToANetwork();
    const bool longEnough = IsLongEnough();
    if (!_serverCredentials->HasAccessToken()) return reachable;
    if (_isOnline && !reachable) {
        GoOffline();
    } else if (reachable && longEnough && !_isOnline) {
        GoOnline();
    }
    // Read after the switch, so a call that has just gone online returns true at once.
    return reachable && _isOnline;
}

void ServerConnection::GoOffline() {
    std::lock_guard<std::recursive_mutex> lock(_onlineLock);
    _serverOfflineCache->Serialise("offline", Constants::CacheFileNames().at("OFFLINE"));
    // Cleared before the handlers run, so they already find the mode offline.
    _isOnline = false;
    OnWentOffline();
    // Walks a copy, so a subscriber may subscribe or unsubscribe during its call without
    // invalidating the loop; the change counts from the next switch.
    const std::vector<IOfflineSubscribable*> subscribers = _offlineSubscribers;
    for (IOfflineSubscribable* subscriber : subscribers) subscriber->GoOffline();
    _wentOffline = eng::DateTime::UtcNow();
}

void ServerConnection::GoOnline() {
    if (!_serverCredentials->HasAccessToken()) return;
    std::lock_guard<std::recursive_mutex> lock(_onlineLock);
    const std::vector<IOfflineSubscribable*> subscribers = _offlineSubscribers;
    for (IOfflineSubscribable* subscriber : subscribers) subscriber->GoOnline();
    _serverOfflineCache->DeleteCacheFile("OFFLINE");
    OnWentOnline();
    // Set after the handlers, the reverse of GoOffline(): while they run, the mode still reads
    // offline.
    _isOnline = true;
    _wentOffline = eng::DateTime::MinValue();
}

void ServerConnection::CheckConnectionStatus() {
    RequestHandler handler(_connectionCheckUrl);
    std::weak_ptr<ServerConnection*> self = _self;
    handler.PerformGet([self](const eng::HttpResponse& response) {
        std::shared_ptr<ServerConnection*> alive = self.lock();
        if (!alive || *alive == nullptr) return;
        ServerConnection& connection = **alive;
        if (response.isSuccess()) {
            if (connection.IsLongEnough() && !connection._isOnline) connection.GoOnline();
        } else if (connection._isOnline) {
            connection.GoOffline();
        }
    });
}

void ServerConnection::Subscribe(IOfflineSubscribable* subscriber) {
    _offlineSubscribers.push_back(subscriber);
}

void ServerConnection::Unsubscribe(IOfflineSubscribable* subscriber) {
    // Removes one entry: a subscriber added twice is called twice per switch and needs two
    // removals. An unknown one is ignored.
    auto found = std::find(_offlineSubscribers.begin(), _offlineSubscribers.end(), subscriber);
    if (found != _offlineSubscribers.end()) _offlineSubscribers.erase(found);
}

}  // namespace Stagehold
