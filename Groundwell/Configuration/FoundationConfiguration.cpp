/*
 * Ties the JSON keys of the foundation settings to the fields that hold them, so that a reader
 * such as ConfigurationAssets::Load can fill an object that already carries its defaults.
 */
#include "Groundwell/Configuration/FoundationConfiguration.h"

#include "engine/Json/Json.h"

namespace Quorrel::Groundwell::Configuration {

void FoundationConfiguration::describe(eng::json::Members<FoundationConfiguration>& m) {
    using F = FoundationConfiguration;
    // The strings are the keys in the asset, underscores included. A C++ field can be renamed
    // freely while its string stays; changing a string cuts the field off from the value stored
    // under the old key. A new field needs its own entry here to be read.
    m.member("_canUseOfflineDLC", &F::_canUseOfflineDLC)
        .member("_timeoutMilliseconds", &F::_timeoutMilliseconds)
        .member("_downloadRetriesPerFile", &F::_downloadRetriesPerFile)
        .member("MaxSaveFrequency", &F::MaxSaveFrequency)
        .member("MinSaveFrequency", &F::MinSaveFrequency)
        .member("CheckMailInitialDelay", &F::CheckMailInitialDelay)
        .member("CheckMailFrequency", &F::CheckMailFrequency)
        .member("PrivacyPolicyURL", &F::PrivacyPolicyURL)
        .member("TermsOfService", &F::TermsOfService)
        .member("DoNotSellOrSharePersonalInfoURL", &F::DoNotSellOrSharePersonalInfoURL)
        .member("AgeGatingInfoURL", &F::AgeGatingInfoURL)
        .member("HelpshiftAPIKey", &F::HelpshiftAPIKey)
        .member("HelpshiftDomainName", &F::HelpshiftDomainName)
        .member("HelpshiftAppId_Android", &F::HelpshiftAppId_Android)
        .member("HelpshiftAppId_iOS", &F::HelpshiftAppId_iOS);
}

}  // namespace Quorrel::Groundwell::Configuration
