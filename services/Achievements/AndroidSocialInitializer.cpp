/*
 * Runs the sign-in as a chain of service callbacks that share one heap record holding the task
 * source and the caller's callbacks. Each path ends in finish or fail, which settle the task. A
 * refused sign-in still completes the task normally; only externalOnComplete learns the result.
 */
#include "services/Achievements/AndroidSocialInitializer.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/GamesService/GamesService.h"

namespace Quorrel::Achievements {

namespace {

// What the sign-in's steps share: the task it completes and the callbacks it runs once at the end.
struct SignIn {
    eng::TaskSource<> source;
    ISocialPlatformImplementation::Action onComplete;
    ISocialPlatformImplementation::Result externalOnComplete;

    // A throw from onComplete skips externalOnComplete, and the exception goes into the task
    // instead of out to the service.
    void finish(bool result) {
        try {
            if (onComplete) onComplete();
            if (externalOnComplete) externalOnComplete(result);
            source.trySetResult();
        } catch (...) {
            source.trySetException(std::current_exception());
        }
    }
    // Call it only from a catch block: it stores the exception being handled at that moment.
    void fail() { source.trySetException(std::current_exception()); }
};

}  // namespace

eng::Task<void> AndroidSocialInitializer::Setup(Action onComplete, Result externalOnComplete,
                                                bool enableManualAuth) {
    // Shared ownership keeps the record alive in the service's callbacks after Setup has returned.
    auto signIn = std::make_shared<SignIn>();
    signIn->onComplete = std::move(onComplete);
    signIn->externalOnComplete = std::move(externalOnComplete);
    eng::Task<void> task = signIn->source.task();
    try {
        eng::GamesService& service = eng::gamesService();
        if (service.isSignedIn()) {
            signIn->finish(true);
            return task;
        }
        service.signIn(false, [signIn, enableManualAuth](eng::GamesSignInStatus status) {
            // Without manual sign-in a failed first attempt is final and is reported as false.
            if (status == eng::GamesSignInStatus::Success || !enableManualAuth) {
                signIn->finish(status == eng::GamesSignInStatus::Success);
                return;
            }
            // This callback may run after Setup has returned, when the outer try no longer covers
            // it, so it needs its own.
            try {
                eng::gamesService().signIn(true, [signIn](eng::GamesSignInStatus interactive) {
                    signIn->finish(interactive == eng::GamesSignInStatus::Success);
                });
            } catch (...) {
                signIn->fail();
            }
        });
    } catch (...) {
        signIn->fail();
    }
    return task;
}

bool AndroidSocialInitializer::IsAuthenticated() const {
    return eng::gamesService().isSignedIn();
}

}  // namespace Quorrel::Achievements
