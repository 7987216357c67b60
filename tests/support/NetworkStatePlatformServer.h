#pragma once
// A platform server client whose network and online state the test sets; it keeps its subscribers, so a
// test can send them the client's online and offline notices.
#include <algorithm>
#include <vector>

#include "tests/support/StubPlatformServer.h"

namespace test {

class NetworkStatePlatformServer : public StubPlatformServer {
public:
    bool connected = true;
    bool online = true;
    std::vector<Stagehold::IOfflineSubscribable*> subscribers;
    bool IsDeviceConnectedToANetwork() const override { return connected; }
    bool IsOnline() const override { return online; }
    void Subscribe(Stagehold::IOfflineSubscribable* subscriber) override { subscribers.push_back(subscriber); }
    void Unsubscribe(Stagehold::IOfflineSubscribable* subscriber) override {
        subscribers.erase(std::remove(subscribers.begin(), subscribers.end(), subscriber), subscribers.end());
    }
};

}  // namespace test
