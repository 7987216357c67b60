#pragma once
// One offline queue file (the enciphered cache format holding one JSON list of records, oldest first):
// grows by one record, gives its records, and loses the records the server has answered. Every record
// carries an id made when it is queued (the member "idempotency_key"), which the replay sends as the
// request's "Idempotency-Key" header and never in the body, so a record sent twice is booked once.
// Files of older versions, whose records have no id, still read; the replay gives them ids before it
// sends anything. Every write replaces the whole file atomically, so a crash mid-write leaves the
// previous list. A file that does not decipher or is not a list is moved aside (its name +
// ".unreadable") with a logged error, never silently dropped, and the queue starts afresh.
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Json/Value.h"

namespace Stagehold {

class IEnqueable;

class OfflineQueueFile {
public:
    // The member of a queued record that holds its id.
    static constexpr const char* IdKey = "idempotency_key";

    // fileName: a value of Constants::CacheFileNames().
    explicit OfflineQueueFile(std::string fileName);

    bool Exists() const;
    // Appends the record with the id given (the caller's name for the change) or, when it is empty, a
    // fresh one; false (logged) when the file could not be written, so the record is not queued. A
    // record whose id the queue holds already is not added again.
    bool Append(const IEnqueable& record, const std::string& id = {}) const;
    // The records; an empty list when the file is missing or was moved aside.
    std::vector<eng::json::Value> Records() const;
    // The records for a replay, each with its id: records without one get theirs now and the file is
    // written with them before anything is sent. Nothing when the file is missing, was moved aside, or
    // the ids could not be written.
    std::optional<std::vector<eng::json::Value>> RecordsWithIds() const;
    // Drops the records of those ids, keeping any appended meanwhile; the file goes with the last one.
    // One read and one write, whatever the number of records.
    void DropRecords(const std::unordered_set<std::string>& ids) const;
    // Drops the first record; the file goes with the last one.
    void DropFirst() const;
    void Delete() const;

    // The records of a file's content (deciphered and parsed); nothing when it does not read. No file
    // access, no log.
    static std::optional<std::vector<eng::json::Value>> Parse(const std::string& content,
                                                              std::string* outError);
    // A record's id; empty when it has none.
    static std::string IdOf(const eng::json::Value& record);
    // The record as the server reads it: without its id.
    static eng::json::Value WithoutId(eng::json::Value record);
    // A fresh id: a random GUID's 32 hexadecimal digits.
    static std::string NewId();

private:
    struct Contents {
        std::string text;
        std::vector<eng::json::Value> records;
    };
    // The file deciphered and parsed once; an unreadable file is moved aside (nothing).
    std::optional<Contents> Read() const;
    void MoveAside(const std::string& content, const std::string& why) const;
    bool Write(const std::vector<eng::json::Value>& records) const;

    std::string _fileName;
};

}  // namespace Stagehold
