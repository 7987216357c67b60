#pragma once
// The foundation library's settings, read from the packaged configuration and never changed at run time.
#include <string>

#include "engine/Json/Fwd.h"

namespace Quorrel::Groundwell::Configuration {

class FoundationConfiguration {
public:
    // When offline, the data retriever uses the data already on the device.
    bool CanUseOfflineDLC() const { return _canUseOfflineDLC; }
    int TimeoutMilliseconds() const { return _timeoutMilliseconds; }
    int DownloadRetriesPerFile() const { return _downloadRetriesPerFile; }

    bool _canUseOfflineDLC = true;
    int _timeoutMilliseconds = 30000;
    int _downloadRetriesPerFile = 3;

    float MaxSaveFrequency = 5.0f;
    float MinSaveFrequency = 20.0f;
    float CheckMailInitialDelay = 30.0f;
    float CheckMailFrequency = 30.0f;
    std::string PrivacyPolicyURL;
    std::string TermsOfService;
    std::string DoNotSellOrSharePersonalInfoURL;
    std::string AgeGatingInfoURL;
    std::string HelpshiftAPIKey;
    std::string HelpshiftDomainName;
    std::string HelpshiftAppId_Android;
    std::string HelpshiftAppId_iOS;

    static void describe(eng::json::Members<FoundationConfiguration>& m);
};

}  // namespace Quorrel::Groundwell::Configuration
