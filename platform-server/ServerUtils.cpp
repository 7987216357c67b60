/*
 * Answers platform questions from the engine's application object and from a small per-engine
 * record that callers can change through the returned references.
 */
#include "platform-server/ServerUtils.h"

#include "engine/Runtime/Application.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace Stagehold {

namespace {

struct PlatformFacts {
    std::string manufacturer;
    bool reachable = true;
};

PlatformFacts& facts() {
    return eng::engine().state().get<PlatformFacts>();
}

}  // namespace

bool ServerUtils::IsAndroid() {
    return eng::engine().application().platform == eng::RuntimePlatform::Android;
}

bool ServerUtils::IsAmazon() {
    // The comparison is case-sensitive, so "amazon" does not count.
    return IsAndroid() && DeviceManufacturer() == "Amazon";
}

std::string& ServerUtils::DeviceManufacturer() {
    return facts().manufacturer;
}

bool& ServerUtils::NetworkReachable() {
    // Writing false here makes ServerConnection see the network as gone at its next check.
    return facts().reachable;
}

}  // namespace Stagehold
