/*
 * Picks a provider for the platform, checks that it is logged in, and either hands the share over
 * or reports why it cannot start. A refusal made here reaches the callback before the call returns
 * false.
 */
#include "services/Extensions/Social/ShareProvider.h"

#include <memory>

#include "services/Extensions/Social/ShareProviderFacebook.h"
#include "services/Extensions/Social/ShareProviderTwitter.h"

namespace Quorrel::Extensions::Social {

bool ShareProvider::ShareLocalImage(SharePlatform targetPlatform, const std::string& filePath,
                                    const std::string& fileDisplayName, const std::string& message,
                                    const std::string& hashTag,
                                    const IShareProvider::ResultCallback& resultCallback) {
    // The provider lives only as long as this call and is destroyed on return, along with any
    // callback it has stored.
    std::unique_ptr<IShareProvider> provider;
    if (targetPlatform == SharePlatform::Facebook)
        provider = ShareProviderFacebook::Factory{}.Create();
    else if (targetPlatform == SharePlatform::Twitter)
        provider = std::make_unique<ShareProviderTwitter>();
    // Instagram, Native and values outside the enum end here; Native gives "Native share platform
    // not implemented".
    if (!provider) {
        TriggerCallback(ShareResult::InvalidProvider,
                        SharePlatformName(targetPlatform) + " share platform not implemented",
                        resultCallback);
        return false;
    }
    // Once the share is handed over, the callback is the provider's to answer, and nothing here
    // calls it as well.
    if (provider->IsLoggedInForShare())
        return provider->ShareLocalImage(filePath, fileDisplayName, message, hashTag, resultCallback);
    TriggerCallback(ShareResult::LogInError, "ShareProviderUser not logged in", resultCallback);
    return false;
}

void ShareProvider::TriggerCallback(ShareResult shareResult, const std::string& message,
                                    const IShareProvider::ResultCallback& resultCallback) {
    if (resultCallback) resultCallback(shareResult, message);
}

}  // namespace Quorrel::Extensions::Social
