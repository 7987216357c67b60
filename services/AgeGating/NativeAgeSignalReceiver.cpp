/*
 * Matches answers to waiting requests by token. Register stores a pending entry and hands out its
 * task; a message then passes from SendMessage to OnNativeAgeSignalResult, which completes that
 * task with the JSON. Cancellation, a second registration of the same token and the component's
 * destruction all go through Drop, which cancels the task instead. Either way the entry leaves the
 * map before its task completes.
 */
#include "services/AgeGating/NativeAgeSignalReceiver.h"

#include "Groundwell/Core/CLog.h"
#include "engine/Json/Json.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Strings.h"

namespace Quorrel::AgeGating {

using Quorrel::Groundwell::Log::CLog;

namespace {

// The design's static instance, held per engine.
struct ReceiverSlot {
    // May read as null, so both users of the slot check it before use.
    eng::Ref<NativeAgeSignalReceiver> instance;
};

struct NativeEnvelope {
    std::string token;
    static void describe(eng::json::Members<NativeEnvelope>& m) { m.member("token", &NativeEnvelope::token); }
};

}  // namespace

NativeAgeSignalReceiver& NativeAgeSignalReceiver::GetOrCreate() {
    auto& slot = eng::engine().state().get<ReceiverSlot>();
    if (NativeAgeSignalReceiver* existing = slot.instance.get()) return *existing;
    auto& director = eng::engine().sceneDirector();
    eng::SceneObject& object = director.persistentScene().createObject(ObjectName);
    auto& receiver = object.addComponent<NativeAgeSignalReceiver>();
    slot.instance = &receiver;
    return receiver;
}

// Uses find and not get, so asking for the receiver creates neither the slot nor the component.
NativeAgeSignalReceiver* NativeAgeSignalReceiver::Instance() {
    auto* slot = eng::engine().state().find<ReceiverSlot>();
    return slot ? slot->instance.get() : nullptr;
}

eng::Task<std::string> NativeAgeSignalReceiver::Register(const std::string& token,
                                                         eng::CancelToken cancellationToken) {
    if (cancellationToken.isCancellationRequested()) return eng::Task<std::string>::fromCanceled();
    // A token has one waiter at a time: registering it again cancels the earlier wait before the
    // new entry is made.
    Drop(token);
    PendingRequest& request = _requests[token];
    eng::Task<std::string> wait = request.Source.task();
    eng::Ref<NativeAgeSignalReceiver> self(this);
    // The callback goes through the reference and not a bare pointer, because the cancel token may
    // fire after the receiver is gone.
    request.CancellationRegistration = cancellationToken.registerCallback([self, token] {
        if (NativeAgeSignalReceiver* receiver = self.get()) receiver->Drop(token);
    });
    return wait;
}

// An unknown token does nothing. The argument may be the map's own key, as in onDestroy, so it
// must not be read after the erase.
void NativeAgeSignalReceiver::Drop(const std::string& token) {
    auto it = _requests.find(token);
    if (it == _requests.end()) return;
    // Moved out and erased first, so code that resumes on cancellation finds the token free and
    // may register it again.
    PendingRequest request = std::move(it->second);
    _requests.erase(it);
    request.CancellationRegistration.dispose();
    request.Source.trySetCanceled();
}

void NativeAgeSignalReceiver::OnNativeAgeSignalResult(const std::string& json) {
    eng::json::ReadResult read;
    std::optional<NativeEnvelope> envelope = eng::json::fromJsonField<NativeEnvelope>(json, &read);
    // Only the token is read here; the waiter gets the full text and parses the rest. A text that
    // reads without error but yields no envelope falls to the missing-token case below.
    if (!envelope && !read.ok()) {
        CLog::LogException(
            std::runtime_error("Age signal native result could not be read: " + read.message()));
        return;
    }
    // Trimming only serves the blank test; the lookup uses the token exactly as sent.
    if (!envelope || eng::trim(envelope->token).empty()) {
        CLog::LogError("Age signal native result had no request token: " + json);
        return;
    }
    auto it = _requests.find(envelope->token);
    // Normal for a late answer whose request was already cancelled, so nothing is logged.
    if (it == _requests.end()) return;
    PendingRequest request = std::move(it->second);
    _requests.erase(it);
    request.CancellationRegistration.dispose();
    request.Source.trySetResult(json);
}

void NativeAgeSignalReceiver::SendMessage(const std::string& objectName, const std::string& methodName,
                                          const std::string& json) {
    NativeAgeSignalReceiver* receiver = Instance();
    if (!receiver || receiver->sceneObject().name() != objectName || methodName != ReceiverMethodName()) {
        CLog::LogWarning("No receiver for the message to " + objectName + "." + methodName);
        return;
    }
    receiver->OnNativeAgeSignalResult(json);
}

void NativeAgeSignalReceiver::onDestroy() {
    // Waiters must not wait for a receiver that is gone.
    while (!_requests.empty()) Drop(_requests.begin()->first);
}

}  // namespace Quorrel::AgeGating
