/*
 * Writes text to a cache file and reads it back, with Encode and Decode as mirror images: encipher
 * then spell bytes as digits, or gather digits then decipher. Both take the key from cacheKey()
 * and the path from FullPath, so the two directions must change together. The encrypt flag affects
 * writing alone; reading tells the two forms apart by the first character. Failures end
 * differently: a write logs and returns, a read deletes the file and raises.
 */
#include "platform-server/ReturnedDataSerialiser.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Crypto/Aes128Cbc.h"
#include "engine/Crypto/Bytes.h"
#include "engine/Files/Storage.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "platform-server/Constants.h"
#include "platform-server/InvalidDataException.h"
#include "platform-server/ServerConstants.h"

namespace Stagehold {

namespace {

// Owns its strings, because the defaults object they may come from ends with cacheKey().
struct CacheKey {
    std::string key;
    std::string iv;
};

// Looked up at each call, not remembered. A file has to be read under the same pair it was written
// with, so changing the constants makes existing enciphered files unreadable, and Deserialise
// deletes those.
CacheKey cacheKey() {
    const ServerConstants* asset = Constants::Injected();
    if (asset) return {asset->CACHE_AES_KEY, asset->CACHE_AES_IV};
    const ServerConstants defaults;
    return {defaults.CACHE_AES_KEY, defaults.CACHE_AES_IV};
}

}  // namespace

ReturnedDataSerialiser::ReturnedDataSerialiser() = default;

// With false the text is stored as given. It must then start with "{", or Decode takes it for
// digits and refuses it.
ReturnedDataSerialiser::ReturnedDataSerialiser(bool encrypt) : _encrypt_data(encrypt) {}

std::string ReturnedDataSerialiser::FullPath(const std::string& fileName) {
    std::string prefix = ServerConstants::cachedDataPath();
    if (prefix.empty()) prefix = eng::engine().storage().root().string();
    return prefix + fileName;
}

// Padding always adds 1 to 16 bytes: a text of 20 bytes becomes 32 cipher bytes and 96 digits.
// Raises when the cipher fails, which Serialise catches.
std::string ReturnedDataSerialiser::Encode(const std::string& text) {
    const CacheKey key = cacheKey();
    eng::CipherResult cipher =
        eng::Aes128Cbc::encrypt(eng::asBytes(key.key), eng::asBytes(key.iv), eng::asBytes(text));
    if (!cipher)
        throw std::runtime_error(std::string("Cache encryption failed: ") +
                                 eng::cipherErrorText(cipher.error));
    // Three digits a byte, from a table into a string sized once: a save's cache is written at every
    // save, and three appends a byte cost more than the cipher.
    static const std::array<std::array<char, 3>, 256> kByteDigits = [] {
        // The width is fixed because no separator is written and Decode cuts every three
        // characters. Byte 7 becomes "007"; byte 130 gives 130 / 100 = 1, 13 % 10 = 3 and 130 % 10
        // = 0.
        std::array<std::array<char, 3>, 256> table{};
        for (int byte = 0; byte < 256; ++byte)
            table[static_cast<std::size_t>(byte)] = {static_cast<char>('0' + byte / 100),
                                                     static_cast<char>('0' + byte / 10 % 10),
                                                     static_cast<char>('0' + byte % 10)};
        return table;
    }();
    std::string digits(cipher.bytes.size() * 3, '0');
    char* out = digits.data();
    for (std::uint8_t byte : cipher.bytes) {
        const std::array<char, 3>& three = kByteDigits[byte];
        out[0] = three[0];
        out[1] = three[1];
        out[2] = three[2];
        out += 3;
    }
    return digits;
}

// Sets outText only on success and outError only on failure.
bool ReturnedDataSerialiser::Decode(const std::string& content, std::string& outText, std::string& outError) {
    // Cannot mistake an enciphered file, since Encode writes nothing but digits.
    if (!content.empty() && content[0] == '{') {
        outText = content;
        return true;
    }
    if (content.empty()) {
        outError = "the file is empty";
        return false;
    }
    // Catches a text cut inside a group; one cut between groups passes here and is left to the
    // cipher to judge.
    if (content.size() % 3 != 0) {
        outError = "the length is not a multiple of three";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(content.size() / 3);
    for (std::size_t i = 0; i < content.size(); i += 3) {
        int value = 0;
        for (std::size_t j = i; j < i + 3; ++j) {
            const char c = content[j];
            if (c < '0' || c > '9') {
                outError = "a group is not a number";
                return false;
            }
            value = value * 10 + (c - '0');
        }
        // Three digits reach 999, so the range is tested before the cast, which would turn 256
        // into 0.
        if (value > 255) {
            outError = "a group is greater than 255";
            return false;
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    const CacheKey key = cacheKey();
    eng::CipherResult plain = eng::Aes128Cbc::decrypt(eng::asBytes(key.key), eng::asBytes(key.iv), bytes);
    if (!plain) {
        outError = eng::cipherErrorText(plain.error);
        return false;
    }
    outText = eng::toText(plain.bytes);
    return true;
}

void ReturnedDataSerialiser::Serialise(const std::string& text, const std::string& fileName) const {
    const std::string path = FullPath(fileName);
    eng::logInfo("ReturnedDataSerialiser.Serialise: " + path);
    // Two kinds of failure meet here: Encode raises, while writeAtomic returns false and fills
    // error. Both end as a warning.
    try {
        const std::string content = _encrypt_data ? Encode(text) : text;
        std::string error;
        if (!eng::engine().storage().writeAtomic(path, eng::asBytes(content), &error)) {
            eng::logWarning("ReturnedDataSerialiser.Serialise failed for " + path + ": " + error);
        }
    } catch (const std::exception& e) {
        eng::logWarning("ReturnedDataSerialiser.Serialise failed for " + path + ": " + e.what());
    }
}

std::string ReturnedDataSerialiser::Deserialise(const std::string& fileName) const {
    const std::string path = FullPath(fileName);
    eng::Storage& storage = eng::engine().storage();
    std::string error;
    std::optional<std::string> content = storage.readText(path, &error);
    std::string text;
    // The read and the decoding report into the same error string, so the warning below names
    // whichever step failed.
    if (content && Decode(*content, text, error)) return text;
    eng::logWarning("ReturnedDataSerialiser.Deserialise failed for " + path + ": " + error);
    // Removed before the throw, so the next read does not meet the same bad content again. The
    // caller has to treat the exception as having no cached copy.
    storage.remove(path);
    throw InvalidDataException("Failed to deserialise. File is deleted.");
}

}  // namespace Stagehold
