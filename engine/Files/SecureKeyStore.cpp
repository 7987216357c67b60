/*
 * Gives out one key, looking in memory, then in the file, and drawing new bytes only when neither
 * has one. Once set, the key stays unchanged for the object's life, so the returned reference
 * stays good that long.
 */
#include "engine/Files/SecureKeyStore.h"

#include <algorithm>

#include "engine/Files/Storage.h"
#include "engine/Logging/Log.h"

namespace eng {

SecureKeyStore::SecureKeyStore(Storage& storage, std::string fileName, ByteSource source)
    : storage_(storage), fileName_(std::move(fileName)), source_(std::move(source)) {}

const SecureKeyStore::Key& SecureKeyStore::key() {
    if (key_) return *key_;
    if (storage_.exists(fileName_)) {
        std::string error;
        auto bytes = storage_.readBytes(fileName_, &error);
        if (bytes && bytes->size() == Key{}.size()) {
            Key stored{};
            std::copy(bytes->begin(), bytes->end(), stored.begin());
            key_ = stored;
            persisted_ = true;
            return *key_;
        }
        logWarning("SecureKeyStore: " + fileName_ + " does not hold a key" + (bytes ? "" : ": " + error) +
                   "; making a new one");
    }
    Key fresh{};
    source_(fresh);
    // Set before the write is tried, so after a failed write the next call does not draw a
    // different key.
    key_ = fresh;
    std::string error;
    persisted_ = storage_.writeBytes(fileName_, fresh, &error);
    if (!persisted_) logError("SecureKeyStore: cannot store the key: " + error);
    return *key_;
}

}  // namespace eng
