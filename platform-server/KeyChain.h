#pragma once
// The platform's keychain. This build runs as Android, which has none: every operation logs
// "Keychain not available on this platform" and does nothing; reads give none.
#include <optional>
#include <string>

namespace Stagehold {

class KeyChain {
public:
    static void SetService(const std::string& service);
    static std::optional<std::string> GetKeyChainValue(const std::string& key,
                                                       const std::string& accessGroup);
    static void SetKeyChainValue(const std::string& key, const std::string& value,
                                 const std::string& accessGroup);
    static void DeleteKeyChainValue(const std::string& key, const std::string& accessGroup);
    static std::optional<std::string> BindGetKeyChainUser(const std::string& accessGroup);
    static void BindSetKeyChainUser(const std::string& userId, const std::string& uuid,
                                    const std::string& accessGroup);
    static void BindDeleteKeyChainUser(const std::string& accessGroup);
};

}  // namespace Stagehold
