#pragma once
// Deciphers downloaded data files. A stored file is one ignored character, the 16 ASCII characters of the
// AES initialisation vector, one ignored character, then the Base64 of the AES-128-CBC (PKCS#7) cipher
// text. The key is a setting of the build (BuildConfiguration::DownloadedDataKey), 16 ASCII characters,
// never written in the code. A plain value; copies share nothing.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorrel::Forgewright {
class BuildConfiguration;
}

namespace Quorrel::Groundwell::DLC {

class EncryptionProvider {
public:
    static constexpr std::size_t KeyLength = 16;
    static constexpr int SaltLength = 16;

    explicit EncryptionProvider(std::string key = {});
    // The key of the build configuration. A key that is not 16 ASCII characters (also an empty one) is
    // refused with a logged error: the provider then holds no key and deciphers nothing.
    static EncryptionProvider FromBuildConfiguration(
        const Forgewright::BuildConfiguration& buildConfiguration);

    // The key is 16 ASCII characters; without such a key nothing can be deciphered.
    bool HasValidKey() const;

    // The deciphered bytes as text; raises DecryptionException when the text cannot be deciphered.
    std::string Decrypt(std::string_view encryptedString) const;
    std::vector<std::uint8_t> DecryptBytes(std::string_view encryptedString) const;

    // Returns the saltLength characters from position 1 and leaves in `input` its characters from
    // position saltLength + 2 on. Characters are counted as code points. Raises std::out_of_range when
    // the input is shorter than saltLength + 2 characters.
    static std::string RemoveSalt(std::string& input, int saltLength);

    // The stored form of the plain bytes under this key and the given 16-character ASCII IV, for tools,
    // test fixtures and the local content server. Raises DecryptionException without a valid key or IV.
    std::string Encrypt(std::span<const std::uint8_t> plain, std::string_view iv) const;
    std::string Encrypt(std::string_view plainText, std::string_view iv) const;

private:
    std::string KEY;
};

}  // namespace Quorrel::Groundwell::DLC
