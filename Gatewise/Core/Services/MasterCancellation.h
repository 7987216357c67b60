#pragma once
// Holds the cancellation source of the current start-up attempt. The scene core regenerates it before
// each attempt and cancels it on a fatal error or a reset, so everything started under one attempt ends
// together. One instance, bound as itself and as IMasterCancellation. Main thread only.
#include "Gatewise/Core/Services/IMasterCancellation.h"

namespace Gatewise {

class MasterCancellation : public IMasterCancellation {
public:
    eng::CancelToken Token() const override { return _source.token(); }
    bool IsCancellationRequested() const override { return _source.isCancellationRequested(); }
    eng::CancelSource LinkTokens(const eng::CancelToken& token) const override;

    void Cancel() { _source.cancel(); }
    // Drops the current source without canceling it and starts a fresh one.
    void Regenerate();

private:
    eng::CancelSource _source;
};

}  // namespace Gatewise
