/*
 * Keeps the social SDK in step with the player's advertiser-id choice. Each entry point that takes
 * a choice stores it first, then either passes it to a running SDK or, if it allows collection,
 * asks for a start. The SDK answers through OnInitialised, which applies whatever choice is stored
 * by then.
 */
#include "platform/Managers/FacebookManager.h"

#include "engine/Logging/Log.h"
#include "engine/Social/SocialSdk.h"

namespace VerrinGamePlatform::Managers {

FacebookManager::FacebookManager() : _lifetime(std::make_shared<FacebookManager*>(this)) {}

void FacebookManager::ApplyPrivacy(bool allowAdvertiserIdCollection, bool doNotSell) {
    _doNotSell = doNotSell;
    ApplyAdvertiserIdCollection(allowAdvertiserIdCollection);
}

void FacebookManager::ApplyAdvertiserIdCollection(bool allowAdvertiserIdCollection) {
    _allowAdvertiserIdCollection = allowAdvertiserIdCollection;
    eng::SocialSdk& sdk = eng::socialSdk();
    // A running SDK only has its switch changed here; this path reports no activation, unlike
    // ManualStart(true).
    if (sdk.isInitialised()) {
        sdk.setAdvertiserIdCollection(allowAdvertiserIdCollection);
        return;
    }
    // Not started: only an allowed choice starts it.
    if (allowAdvertiserIdCollection) ManualStart(true);
}

void FacebookManager::ManualStart(bool allowAdvertiserIdCollection) {
    _allowAdvertiserIdCollection = allowAdvertiserIdCollection;
    eng::SocialSdk& sdk = eng::socialSdk();
    if (!allowAdvertiserIdCollection) {
        if (sdk.isInitialised()) sdk.setAdvertiserIdCollection(false);
        return;
    }
    if (sdk.isInitialised()) {
        sdk.setAdvertiserIdCollection(true);
        ActivateApp();
        return;
    }
    // One start at a time.
    if (_initializationRequested) return;
    // Set before the call, so an answer arriving inside initialise() can still clear it.
    _initializationRequested = true;
    const std::weak_ptr<FacebookManager*> weak = _lifetime;
    sdk.initialise([weak] {
        if (auto self = weak.lock()) (*self)->OnInitialised();
    });
}

void FacebookManager::OnInitialised() {
    eng::SocialSdk& sdk = eng::socialSdk();
    if (!sdk.isInitialised()) {
        _initializationRequested = false;
        eng::logWarning("Facebook SDK failed to initialise.");
        return;
    }
    // Reads the field, not the value the start was asked with: allowed, then refused before the
    // answer, ends with collection off and no activation.
    sdk.setAdvertiserIdCollection(_allowAdvertiserIdCollection);
    if (_allowAdvertiserIdCollection) ActivateApp();
}

void FacebookManager::ActivateApp() {
    eng::logInfo("FacebookManager Initialised");
    eng::socialSdk().activateApp();
}

}  // namespace VerrinGamePlatform::Managers
