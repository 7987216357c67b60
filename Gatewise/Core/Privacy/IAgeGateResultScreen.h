#pragma once
// The least the age-gate step needs of the age-gate result screen: show a blocking result (with the
// retry callback, used only while the screen is open), hide it, and unload it once play is allowed.
#include <functional>

#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace Quorrel::AgeGating {
class AgeGateResult;
}

namespace Gatewise {

class IAgeGateResultScreen {
public:
    virtual ~IAgeGateResultScreen() = default;
    virtual eng::Task<> ShowAsync(const Quorrel::AgeGating::AgeGateResult& result,
                                  std::function<void()> onRetry, eng::CancelToken cancellationToken) = 0;
    virtual void Hide() = 0;
    virtual eng::Task<> UnloadAsync(eng::CancelToken cancellationToken) = 0;
};

}  // namespace Gatewise
