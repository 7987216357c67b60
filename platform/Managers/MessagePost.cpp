/*
 * Holds the parts of the message bus that do not depend on a payload type: the registry that owns
 * one bus per type for the current engine, the hash that marks one-off subscribers, and the
 * diagnostic log line.
 */
#include "platform/Managers/MessagePost.h"

#include "Groundwell/Core/CLog.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace VerrinGamePlatform::Managers::detail {

MessagePostBase* MessagePostInstances::find(std::type_index type) const {
    auto it = _buses.find(type);
    return it == _buses.end() ? nullptr : it->second.get();
}

MessagePostBase& MessagePostInstances::put(std::type_index type, std::unique_ptr<MessagePostBase> bus) {
    // A bus already stored under the type would be destroyed here, not retired, so Instance()
    // comes here only after find() has answered null.
    auto& slot = _buses[type];
    slot = std::move(bus);
    return *slot;
}

void MessagePostInstances::drop(std::type_index type) {
    auto it = _buses.find(type);
    if (it == _buses.end()) return;
    _retired.push_back(std::move(it->second));
    _buses.erase(it);
}

MessagePostInstances& MessagePostInstances::current() {
    return eng::engine().state().get<MessagePostInstances>();
}

std::uint32_t handlerIdentity(const eng::DelegateKey& key) {
    std::uint32_t hash = 2166136261u;
    auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= bytes[i];
            hash *= 16777619u;
        }
    };
    // Mixed in field by field, so that padding between the fields never enters the hash.
    mix(&key.owner, sizeof(key.owner));
    mix(&key.instance, sizeof(key.instance));
    mix(key.method, sizeof(key.method));
    mix(&key.token, sizeof(key.token));
    return hash;
}

void logListenerCount(int msgID, int count) {
    Quorrel::Groundwell::Log::CLog::LogFormat("Message: {0} has {1} listeners", msgID, count);
}

}  // namespace VerrinGamePlatform::Managers::detail
