#pragma once
// One secret key per installation: 16 random bytes kept in a file of the private folder, made on first
// use and read back on every later run. Used to protect stored account tokens.
// A key file of the wrong size is replaced by a new key (with a warning); if the new key cannot be
// written, it still serves this run and the failure is logged.
// Keeps a reference to its Storage, which must outlive it. Main thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Random/SecureRandom.h"

namespace eng {

class Storage;

class SecureKeyStore {
public:
    using Key = std::array<std::uint8_t, 16>;
    static constexpr const char* DefaultFileName = "install.key";

    explicit SecureKeyStore(Storage& storage, std::string fileName = DefaultFileName,
                            ByteSource source = SecureRandom::source());

    const Key& key();
    // Whether the key is safely in the file (false before first use and after a failed write).
    bool persisted() const { return persisted_; }

private:
    Storage& storage_;
    std::string fileName_;
    ByteSource source_;
    std::optional<Key> key_;
    bool persisted_ = false;
};

}  // namespace eng
