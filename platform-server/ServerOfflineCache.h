#pragma once
// Reads, writes, tests and deletes the server client's cache files (format: ReturnedDataSerialiser).
// Stateless; one shared instance is bound for injection. Read and write take a file name (a value of
// Constants::CacheFileNames()), test and delete take its key.
#include <string>

namespace Stagehold {

class ServerOfflineCache {
public:
    void Serialise(const std::string& text, const std::string& fileName) const;
    std::string Deserialise(const std::string& fileName) const;
    bool IsFilePresent(const std::string& cacheKey) const;
    void DeleteCacheFile(const std::string& cacheKey) const;
};

}  // namespace Stagehold
