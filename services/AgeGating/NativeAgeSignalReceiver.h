#pragma once
// Receives the bridge's answers: a component on the persistent object "QuorrelAgeSignalReceiver", made
// once by GetOrCreate and kept for the life of the engine. Each request registers its token and waits
// for the answer carrying it; the caller's token ends the wait and drops the entry. Answers for tokens
// nobody waits for are dropped. Main thread.
#include <map>
#include <string>

#include "engine/Scene/Component.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace Quorrel::AgeGating {

class NativeAgeSignalReceiver : public eng::Component {
public:
    static constexpr const char* ObjectName = "QuorrelAgeSignalReceiver";

    struct PendingRequest {
        eng::TaskSource<std::string> Source;
        eng::CancelRegistration CancellationRegistration;
    };

    static const char* ReceiverObjectName() { return ObjectName; }
    static const char* ReceiverMethodName() { return "OnNativeAgeSignalResult"; }

    // The engine's receiver, made on first need.
    static NativeAgeSignalReceiver& GetOrCreate();
    // The receiver when one exists, or null.
    static NativeAgeSignalReceiver* Instance();

    // The whole JSON answer for the token; canceled when cancellationToken fires first.
    eng::Task<std::string> Register(const std::string& token, eng::CancelToken cancellationToken);
    // Called with the bridge's answer.
    void OnNativeAgeSignalResult(const std::string& json);
    bool IsPending(const std::string& token) const { return _requests.count(token) != 0; }

    // A message from the device to a named object and method; only the receiver takes any.
    static void SendMessage(const std::string& objectName, const std::string& methodName,
                            const std::string& json);

protected:
    void onDestroy() override;

private:
    void Drop(const std::string& token);

    std::map<std::string, PendingRequest> _requests;
};

}  // namespace Quorrel::AgeGating
