#pragma once
// One offline queue file (the enciphered cache format holding one JSON list of records, oldest first):
// grows by one record, gives its records, and loses its first record once the server has answered it.
// Every write replaces the whole file atomically, so a crash mid-write leaves the previous list. A file
// that does not decipher or is not a list is moved aside (its name + ".unreadable") with a logged
// error, never silently dropped, and the queue starts afresh.
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Value.h"

namespace Stagehold {

class IEnqueable;

class OfflineQueueFile {
public:
    // fileName: a value of Constants::CacheFileNames().
    explicit OfflineQueueFile(std::string fileName);

    bool Exists() const;
    void Append(const IEnqueable& record) const;
    // The records; an empty list when the file is missing or was moved aside.
    std::vector<eng::json::Value> Records() const;
    // Drops the first record; the file goes with the last one.
    void DropFirst() const;
    void Delete() const;

    // The records of a file's content (deciphered and parsed); nothing when it does not read. No file
    // access, no log.
    static std::optional<std::vector<eng::json::Value>> Parse(const std::string& content,
                                                              std::string* outError);

private:
    std::optional<std::string> ReadText() const;
    void MoveAside(const std::string& content, const std::string& why) const;
    void Write(const std::string& listJson) const;

    std::string _fileName;
};

}  // namespace Stagehold
