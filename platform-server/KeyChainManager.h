#pragma once
// Keeps the player's account id in the platform keychain, so it survives a reinstall. One shared
// instance, bound once by the login library. The settings asset is looked up once, at construction;
// without it the keychain is never touched.
#include <memory>
#include <optional>
#include <string>

#include "platform-server/KeyChainAccessGroupData.h"

namespace Stagehold {

class KeyChainManager {
public:
    KeyChainManager();

    bool HasKeyChainAccessGroup() const { return _keyChainAccessGroupData.has_value(); }
    std::optional<std::string> GetKeyChainAccessGroup() const;
    std::optional<std::string> GetUserID() const;
    void StoreUserID(const std::string& userID);
    void ClearUserID();
    bool HasUserIDStored() const;

private:
    std::optional<KeyChainAccessGroupData> _keyChainAccessGroupData;
};

}  // namespace Stagehold
