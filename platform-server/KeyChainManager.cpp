/*
 * Wraps the keychain calls with the entry key and access group taken from the settings asset. The
 * constructor hands the service name to KeyChain before this object can read or write a value. The
 * loaded settings then act as the switch for the later calls: without them reads give none and
 * writes return at once.
 */
#include "platform-server/KeyChainManager.h"

#include "engine/Files/ResourceFolder.h"
#include "engine/Json/Json.h"
#include "engine/Runtime/Engine.h"
#include "platform-server/KeyChain.h"

namespace Stagehold {

KeyChainManager::KeyChainManager() {
    std::optional<std::string> text = eng::engine().resources().readText("KeyChainAccessGroupData");
    if (!text) return;
    _keyChainAccessGroupData = eng::json::fromJsonField<KeyChainAccessGroupData>(*text);
    if (_keyChainAccessGroupData) KeyChain::SetService(_keyChainAccessGroupData->GeneratedKeyChainService);
}

std::optional<std::string> KeyChainManager::GetKeyChainAccessGroup() const {
    if (!_keyChainAccessGroupData) return std::nullopt;
    return _keyChainAccessGroupData->GeneratedKeyChainAccessGroup;
}

std::optional<std::string> KeyChainManager::GetUserID() const {
    if (!_keyChainAccessGroupData) return std::nullopt;
    // The dereference holds because GetKeyChainAccessGroup gives none only when the settings are
    // absent, which the line above has ruled out.
    return KeyChain::GetKeyChainValue(_keyChainAccessGroupData->UserIDKey, *GetKeyChainAccessGroup());
}

void KeyChainManager::StoreUserID(const std::string& userID) {
    if (!_keyChainAccessGroupData) return;
    KeyChain::SetKeyChainValue(_keyChainAccessGroupData->UserIDKey, userID, *GetKeyChainAccessGroup());
}

void KeyChainManager::ClearUserID() {
    if (!_keyChainAccessGroupData) return;
    KeyChain::DeleteKeyChainValue(_keyChainAccessGroupData->UserIDKey, *GetKeyChainAccessGroup());
}

bool KeyChainManager::HasUserIDStored() const {
    std::optional<std::string> id = GetUserID();
    // An empty stored id counts as no id.
    return id.has_value() && !id->empty();
}

}  // namespace Stagehold
