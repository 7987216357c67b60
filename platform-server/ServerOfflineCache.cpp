/*
 * Passes text to and from the serialiser by file name, and tests or deletes files by cache key. It
 * keeps no state, so each call makes its own serialiser.
 */
#include "platform-server/ServerOfflineCache.h"

#include "engine/Files/Storage.h"
#include "engine/Runtime/Engine.h"
#include "platform-server/Constants.h"
#include "platform-server/ReturnedDataSerialiser.h"

namespace Stagehold {

void ServerOfflineCache::Serialise(const std::string& text, const std::string& fileName) const {
    ReturnedDataSerialiser().Serialise(text, fileName);
}

std::string ServerOfflineCache::Deserialise(const std::string& fileName) const {
    return ReturnedDataSerialiser().Deserialise(fileName);
}

bool ServerOfflineCache::IsFilePresent(const std::string& cacheKey) const {
    // The key goes through two steps: "OFFLINE" gives its file name from the table, then
    // FullPath() gives the storage path.
    return eng::engine().storage().exists(
        ReturnedDataSerialiser::FullPath(Constants::CacheFileNames().at(cacheKey)));
}

void ServerOfflineCache::DeleteCacheFile(const std::string& cacheKey) const {
    eng::engine().storage().remove(
        ReturnedDataSerialiser::FullPath(Constants::CacheFileNames().at(cacheKey)));
}

}  // namespace Stagehold
