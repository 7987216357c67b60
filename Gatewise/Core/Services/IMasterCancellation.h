#pragma once
// The one shared cancellation of a start-up attempt, as long work sees it.
#include "engine/Tasks/CancelToken.h"

namespace Gatewise {

class IMasterCancellation {
public:
    virtual ~IMasterCancellation() = default;

    // The current token; one handed out before a Regenerate is never canceled afterwards.
    virtual eng::CancelToken Token() const = 0;
    virtual bool IsCancellationRequested() const = 0;
    // A new source, canceled with the current master token or with the given one. The caller owns it
    // and disposes it.
    virtual eng::CancelSource LinkTokens(const eng::CancelToken& token) const = 0;
};

}  // namespace Gatewise
