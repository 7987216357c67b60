#include "Groundwell/DLC/EncryptionProvider.h"

#include <algorithm>
#include <stdexcept>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/DLC/DecryptionException.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Crypto/Aes128Cbc.h"
#include "engine/Crypto/Base64.h"
#include "engine/Crypto/Bytes.h"

namespace Quorrel::Groundwell::DLC {

namespace {

// Byte length of the UTF-8 character starting at text[at] (a stray byte counts as one character).
std::size_t characterLength(std::string_view text, std::size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    return std::min(length, text.size() - at);
}

// Byte offset after skipping `count` characters from `at`, or npos when the text ends first.
std::size_t skipCharacters(std::string_view text, std::size_t at, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (at >= text.size()) return std::string_view::npos;
        at += characterLength(text, at);
    }
    return at;
}

bool isAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

EncryptionProvider::EncryptionProvider(std::string key) : KEY(std::move(key)) {}

EncryptionProvider EncryptionProvider::FromBuildConfiguration(
    const Forgewright::BuildConfiguration& buildConfiguration) {
    EncryptionProvider provider(buildConfiguration.DownloadedDataKey);
    if (provider.HasValidKey()) return provider;
    Log::CLog::LogError(
        "[EncryptionProvider] DownloadedDataKey of the build configuration is not 16 ASCII characters; "
        "downloaded data cannot be deciphered");
    return EncryptionProvider();
}

bool EncryptionProvider::HasValidKey() const {
    return KEY.size() == KeyLength && isAscii(KEY);
}

std::string EncryptionProvider::RemoveSalt(std::string& input, int saltLength) {
    std::string_view text = input;
    std::size_t start = skipCharacters(text, 0, 1);
    std::size_t end = start == std::string_view::npos
                          ? start
                          : skipCharacters(text, start, static_cast<std::size_t>(saltLength));
    std::size_t rest = end == std::string_view::npos ? end : skipCharacters(text, end, 1);
    if (rest == std::string_view::npos) throw std::out_of_range("The text is too short to hold its salt.");
    std::string salt(text.substr(start, end - start));
    input.erase(0, rest);
    return salt;
}

std::vector<std::uint8_t> EncryptionProvider::DecryptBytes(std::string_view encryptedString) const {
    if (!HasValidKey())
        throw DecryptionException("The key of downloaded data is not set to 16 ASCII characters.");
    // Split without copying the (large) cipher part.
    std::size_t ivStart = skipCharacters(encryptedString, 0, 1);
    std::size_t ivEnd =
        ivStart == std::string_view::npos ? ivStart : skipCharacters(encryptedString, ivStart, SaltLength);
    std::size_t cipherStart =
        ivEnd == std::string_view::npos ? ivEnd : skipCharacters(encryptedString, ivEnd, 1);
    if (cipherStart == std::string_view::npos)
        throw DecryptionException("The stored text is too short to hold an initialisation vector.");
    std::string_view iv = encryptedString.substr(ivStart, ivEnd - ivStart);
    if (iv.size() != 16) throw DecryptionException("The initialisation vector is not 16 ASCII characters.");

    // Line breaks in the Base64 are tolerated, as the runtime's decoder does; the common case has none.
    const std::string_view encoded = encryptedString.substr(cipherStart);
    std::vector<std::uint8_t> cipher;
    if (!eng::Base64::decodeInto(encoded, cipher)) {
        auto spaced = eng::Base64::decodeIgnoringWhitespace(encoded);
        if (!spaced) throw DecryptionException("The cipher text is not valid Base64.");
        cipher = std::move(*spaced);
    }
    eng::CipherResult plain = eng::Aes128Cbc::decrypt(eng::asBytes(KEY), eng::asBytes(iv), cipher);
    if (!plain)
        throw DecryptionException(std::string("The cipher text could not be deciphered: ") +
                                  eng::cipherErrorText(plain.error) + ".");
    return std::move(plain.bytes);
}

std::string EncryptionProvider::Decrypt(std::string_view encryptedString) const {
    auto bytes = DecryptBytes(encryptedString);
    return std::string(bytes.begin(), bytes.end());
}

std::string EncryptionProvider::Encrypt(std::span<const std::uint8_t> plain, std::string_view iv) const {
    if (!HasValidKey())
        throw DecryptionException("The key of downloaded data is not set to 16 ASCII characters.");
    if (iv.size() != 16 || !isAscii(iv))
        throw DecryptionException("The initialisation vector is not 16 ASCII characters.");
    eng::CipherResult cipher = eng::Aes128Cbc::encrypt(eng::asBytes(KEY), eng::asBytes(iv), plain);
    if (!cipher) throw DecryptionException("The data could not be enciphered.");
    std::string stored;
    stored.reserve(18 + eng::Base64::encodedSize(cipher.bytes.size()));
    stored += '~';
    stored += iv;
    stored += '~';
    stored += eng::Base64::encode(cipher.bytes);
    return stored;
}

std::string EncryptionProvider::Encrypt(std::string_view plainText, std::string_view iv) const {
    return Encrypt(eng::asBytes(plainText), iv);
}

}  // namespace Quorrel::Groundwell::DLC
