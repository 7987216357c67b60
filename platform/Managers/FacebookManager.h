#pragma once
// The social network's SDK at the edge of the player's privacy choice (over eng::socialSdk()): it is
// started only once the data-sharing choice allows advertiser-id collection, reports the app's
// activation while collection is allowed, and switches collection on and off as the choice changes.
// A failed start is logged and a later allowed choice tries again. The SDK's late answer reaches the
// manager only while it lives. Bound once per game scene; nothing is saved. Main thread only.
#include <memory>

namespace VerrinGamePlatform::Managers {

class FacebookManager {
public:
    FacebookManager();
    FacebookManager(const FacebookManager&) = delete;
    FacebookManager& operator=(const FacebookManager&) = delete;

    // Remembers the sale-of-data flag (stored only) and applies the collection choice.
    void ApplyPrivacy(bool allowAdvertiserIdCollection, bool doNotSell);
    void ApplyAdvertiserIdCollection(bool allowAdvertiserIdCollection);
    void ManualStart(bool allowAdvertiserIdCollection);
    void ActivateApp();

    bool InitializationRequested() const { return _initializationRequested; }
    bool AllowAdvertiserIdCollection() const { return _allowAdvertiserIdCollection; }
    bool DoNotSell() const { return _doNotSell; }

private:
    void OnInitialised();

    bool _initializationRequested = false;
    bool _allowAdvertiserIdCollection = false;
    bool _doNotSell = true;
    // What the SDK's answer holds instead of `this`: it expires with the manager.
    std::shared_ptr<FacebookManager*> _lifetime;
};

}  // namespace VerrinGamePlatform::Managers
