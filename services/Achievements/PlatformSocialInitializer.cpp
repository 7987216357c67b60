/*
 * Stands between callers and the platform's sign-in so that they need no null check and no
 * validity check of their own: the task from Setup can be awaited whether or not an implementation
 * produced one.
 */
#include "services/Achievements/PlatformSocialInitializer.h"

#include <utility>

#include "services/Achievements/AndroidSocialInitializer.h"

namespace Quorrel::Achievements {

PlatformSocialInitializer::PlatformSocialInitializer()
    : _impl(std::make_unique<AndroidSocialInitializer>()) {}

PlatformSocialInitializer::PlatformSocialInitializer(std::unique_ptr<ISocialPlatformImplementation> impl)
    : _impl(std::move(impl)) {}

PlatformSocialInitializer::~PlatformSocialInitializer() = default;

eng::Task<void> PlatformSocialInitializer::Setup(Action onComplete, Result externalOnComplete,
                                                 bool enableManualAuth) {
    if (_impl == nullptr) return eng::completedTask();
    eng::Task<void> task =
        _impl->Setup(std::move(onComplete), std::move(externalOnComplete), enableManualAuth);
    // Tested after the call, since the implementation may have taken the callbacks and still
    // handed back an empty task.
    if (!task.valid()) return eng::completedTask();
    return task;
}

bool PlatformSocialInitializer::IsAuthenticated() const {
    return _impl != nullptr && _impl->IsAuthenticated();
}

}  // namespace Quorrel::Achievements
