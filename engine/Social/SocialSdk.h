#pragma once
// The social network's SDK as the game's social manager sees it: whether it is initialised, its start
// (which answers later, on the main thread, through `done`; it may still report not initialised then),
// the report of the app's activation and the switch of advertiser-id collection. The engine has one per
// instance (socialSdk()); being headless it sends nothing: its default is the recording FakeSocialSdk.
// Main thread only.
#include <functional>
#include <memory>

namespace eng {

class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool isInitialised() const = 0;
    virtual void initialise(std::function<void()> done) = 0;
    virtual void activateApp() = 0;
    virtual void setAdvertiserIdCollection(bool enabled) = 0;
};

// The current engine's social SDK (a FakeSocialSdk unless one was installed).
SocialSdk& socialSdk();
void setSocialSdk(std::unique_ptr<SocialSdk> sdk);

}  // namespace eng
