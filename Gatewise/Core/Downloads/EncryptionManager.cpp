/*
 * Passes deciphering on to the foundation's EncryptionProvider, which Init builds from the build
 * configuration. Init has to come before the Decrypt calls, because until then the provider is a
 * default-constructed one without the configured key.
 */
#include "Gatewise/Core/Downloads/EncryptionManager.h"

#include "build-settings/BuildConfiguration.h"

namespace Gatewise {

void EncryptionManager::Init(Quorrel::Forgewright::BuildConfiguration& buildConfiguration) {
    _provider = Quorrel::Groundwell::DLC::EncryptionProvider::FromBuildConfiguration(buildConfiguration);
}

std::string EncryptionManager::Decrypt(std::string_view encryptedString) const {
    return _provider.Decrypt(encryptedString);
}

std::vector<std::uint8_t> EncryptionManager::DecryptBytes(std::string_view encryptedString) const {
    return _provider.DecryptBytes(encryptedString);
}

std::string EncryptionManager::RemoveSalt(std::string& input, int saltLength) {
    return Quorrel::Groundwell::DLC::EncryptionProvider::RemoveSalt(input, saltLength);
}

}  // namespace Gatewise
