#pragma once
// One phone system's sign-in to its games service: Setup signs the player in (silently, then, where
// allowed, by asking) and reports the result; IsAuthenticated tells whether the player is signed in.
#include <functional>

#include "engine/Tasks/Task.h"

namespace Quorrel::Achievements {

class ISocialPlatformImplementation {
public:
    using Action = std::function<void()>;
    using Result = std::function<void(bool signedIn)>;

    virtual ~ISocialPlatformImplementation() = default;

    virtual eng::Task<void> Setup(Action onComplete, Result externalOnComplete, bool enableManualAuth) = 0;
    virtual bool IsAuthenticated() const = 0;
};

}  // namespace Quorrel::Achievements
