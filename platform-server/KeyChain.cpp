/*
 * Stub keychain whose arguments are dropped unread, so a value that was set is not there for a
 * later get. The two reads return nullopt, which KeyChainManager::HasUserIDStored takes as no
 * stored id. A caller learns of the missing keychain only through the log, since no result reports
 * it.
 */
#include "platform-server/KeyChain.h"

#include "engine/Logging/Log.h"

namespace Stagehold {

namespace {

void unavailable() {
    eng::logInfo("Keychain not available on this platform");
}

}  // namespace

void KeyChain::SetService(const std::string&) {
    unavailable();
}
std::optional<std::string> KeyChain::GetKeyChainValue(const std::string&, const std::string&) {
    unavailable();
    return std::nullopt;
}
void KeyChain::SetKeyChainValue(const std::string&, const std::string&, const std::string&) {
    unavailable();
}
void KeyChain::DeleteKeyChainValue(const std::string&, const std::string&) {
    unavailable();
}
std::optional<std::string> KeyChain::BindGetKeyChainUser(const std::string&) {
    unavailable();
    return std::nullopt;
}
void KeyChain::BindSetKeyChainUser(const std::string&, const std::string&, const std::string&) {
    unavailable();
}
void KeyChain::BindDeleteKeyChainUser(const std::string&) {
    unavailable();
}

}  // namespace Stagehold
