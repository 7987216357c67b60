#pragma once
// Deciphers the login downloads. The key is the build's downloaded-data key, the one setting the
// foundation's downloader reads too, so both always agree and no key is written in the code.
// A plain object, bound once. Main thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Groundwell/DLC/EncryptionProvider.h"
#include "build-settings/Fwd.h"
#include "engine/Injection/Deps.h"

namespace Gatewise {

class EncryptionManager {
public:
    using Inject = eng::Deps<Quorrel::Forgewright::BuildConfiguration&>;
    void Init(Quorrel::Forgewright::BuildConfiguration& buildConfiguration);

    bool HasValidKey() const { return _provider.HasValidKey(); }
    // Raise when the text cannot be deciphered (or there is no valid key).
    std::string Decrypt(std::string_view encryptedString) const;
    std::vector<std::uint8_t> DecryptBytes(std::string_view encryptedString) const;
    static std::string RemoveSalt(std::string& input, int saltLength);

private:
    Quorrel::Groundwell::DLC::EncryptionProvider _provider;
};

}  // namespace Gatewise
