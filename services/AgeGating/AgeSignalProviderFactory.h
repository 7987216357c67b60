#pragma once
// Chooses the age-signal provider once, at installation: the bridge's provider in the product (or the
// not-applicable one when the policy switches Android age gating off), test providers in development
// builds whose testing settings are enabled. The caller owns what it gets.
#include <memory>

#include "services/AgeGating/AgeGateEnums.h"

namespace Quorrel::AgeGating {

class AgeGatePolicy;
class AgeGateTestingSettings;
class IAgeSignalProvider;

class AgeSignalProviderFactory {
public:
    // Either may be null.
    static std::unique_ptr<IAgeSignalProvider> Create(const AgeGatePolicy* policy,
                                                      const AgeGateTestingSettings* testingSettings);
    static std::unique_ptr<IAgeSignalProvider> Create() { return CreateProductionProvider(nullptr); }
    static std::unique_ptr<IAgeSignalProvider> CreateProductionProvider(const AgeGatePolicy* policy);
    static std::unique_ptr<IAgeSignalProvider> CreateNativeTestProvider(AgeGateTestScenario scenario,
                                                                        const AgeGatePolicy* policy);
};

}  // namespace Quorrel::AgeGating
