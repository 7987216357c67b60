/*
 * Keeps a list of JSON records in one encoded file, which each change reads whole, alters in
 * memory and writes back whole. Read decodes and parses for the other methods, Write stores a
 * changed list, and Delete takes over when dropping leaves nothing. No records are held between
 * calls, so the file is the only state. A replay takes its list from RecordsWithIds and later
 * names the finished ones to DropRecords, which reads the file again instead of relying on the
 * earlier list.
 */
#include "platform-server/OfflineQueueFile.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/Crypto/Bytes.h"
#include "engine/Crypto/Guid.h"
#include "engine/Files/Storage.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "platform-server/IEnqueable.h"
#include "platform-server/InvalidDataException.h"
#include "platform-server/ReturnedDataSerialiser.h"

namespace Stagehold {

OfflineQueueFile::OfflineQueueFile(std::string fileName) : _fileName(std::move(fileName)) {}

bool OfflineQueueFile::Exists() const {
    return eng::engine().storage().exists(ReturnedDataSerialiser::FullPath(_fileName));
}

std::optional<std::vector<eng::json::Value>> OfflineQueueFile::Parse(const std::string& content,
                                                                     std::string* outError) {
    std::string text;
    std::string error;
    if (!ReturnedDataSerialiser::Decode(content, text, error)) {
        if (outError != nullptr) *outError = error;
        return std::nullopt;
    }
    eng::json::ReadResult result;
    std::optional<eng::json::Value> tree = eng::json::Value::parse(text, &result);
    // Text that parses to something else, such as {}, reports "not a list"; text that does not
    // parse reports the reader's own message.
    if (!tree || !tree->isArray()) {
        if (outError != nullptr) *outError = tree ? "not a list" : result.message();
        return std::nullopt;
    }
    return std::move(*tree->asArray());
}

// An id that is not a string counts as none: {"idempotency_key": 5} gives an empty text, and
// RecordsWithIds then replaces the 5 with a fresh id.
std::string OfflineQueueFile::IdOf(const eng::json::Value& record) {
    const eng::json::Value* id = record.isObject() ? record.find(IdKey) : nullptr;
    const std::string* text = id != nullptr ? id->asString() : nullptr;
    return text != nullptr ? *text : std::string();
}

// Works on its own copy, so the caller's record keeps the id it needs for DropRecords.
eng::json::Value OfflineQueueFile::WithoutId(eng::json::Value record) {
    if (record.isObject()) record.erase(IdKey);
    return record;
}

std::string OfflineQueueFile::NewId() {
    return eng::Guid::newGuid().toString("N");
}

std::optional<OfflineQueueFile::Contents> OfflineQueueFile::Read() const {
    const std::string path = ReturnedDataSerialiser::FullPath(_fileName);
    std::optional<std::string> content = eng::engine().storage().readText(path);
    if (!content) return std::nullopt;
    Contents contents;
    std::string error;
    // A failed decode and a failed parse both leave their reason in error and fall through to the
    // one MoveAside below.
    if (ReturnedDataSerialiser::Decode(*content, contents.text, error)) {
        eng::json::ReadResult result;
        std::optional<eng::json::Value> tree = eng::json::Value::parse(contents.text, &result);
        if (tree && tree->isArray()) {
            contents.records = std::move(*tree->asArray());
            return contents;
        }
        error = tree ? "not a list" : result.message();
    }
    MoveAside(*content, error);
    return std::nullopt;
}

void OfflineQueueFile::MoveAside(const std::string& content, const std::string& why) const {
    eng::Storage& storage = eng::engine().storage();
    const std::string path = ReturnedDataSerialiser::FullPath(_fileName);
    // An earlier unreadable queue keeps its own file.
    std::string aside = path + ".unreadable";
    // Takes the first free name: with ".unreadable" and ".unreadable.1" present, the next file
    // becomes ".unreadable.2".
    for (int n = 1; storage.exists(aside); ++n) aside = path + ".unreadable." + std::to_string(n);
    // The file's own bytes (the text reader drops a byte-order mark), so nothing of it is lost.
    std::optional<std::vector<std::uint8_t>> raw = storage.readBytes(path);
    std::string error;
    // The content passed in is only the fallback for when the raw bytes cannot be read.
    const bool kept = raw ? storage.writeAtomic(aside, *raw, &error)
                          : storage.writeAtomic(aside, eng::asBytes(content), &error);
    if (!kept) {
        eng::logError("OfflineQueueFile: could not keep the unreadable queue " + path + ": " + error);
    }
    storage.remove(path);
    eng::logError("OfflineQueueFile: the queue " + path + " does not read (" + why + "); moved aside to " +
                  aside + ", a fresh queue starts");
}

bool OfflineQueueFile::Write(const std::vector<eng::json::Value>& records) const {
    const std::string path = ReturnedDataSerialiser::FullPath(_fileName);
    eng::json::Value list = eng::json::Value::array();
    list.asArray()->reserve(records.size());
    for (const eng::json::Value& record : records) list.push_back(record);
    std::string error;
    if (!eng::engine().storage().writeAtomic(path, eng::asBytes(ReturnedDataSerialiser::Encode(list.dump())),
                                             &error)) {
        eng::logError("OfflineQueueFile: could not write the queue " + path + ": " + error);
        return false;
    }
    return true;
}

bool OfflineQueueFile::Append(const IEnqueable& record, const std::string& id) const {
    // The record as its own list gives its members in their order; the id follows them.
    std::optional<eng::json::Value> fresh = eng::json::Value::parse(record.CreateNewList());
    // The id can only be set on an object, and a list of any other length would not stand for this
    // one record.
    if (!fresh || fresh->size() != 1 || !(*fresh)[0].isObject()) {
        eng::logError("OfflineQueueFile: a record of " + _fileName + " does not write as a list of one");
        return false;
    }
    eng::json::Value entry = std::move((*fresh)[0]);
    entry.set(IdKey, id.empty() ? NewId() : id);

    std::optional<Contents> contents = Exists() ? Read() : std::nullopt;
    // A change queued again under its id (sent again by a later start) is there once.
    if (contents && !id.empty() &&
        std::any_of(contents->records.begin(), contents->records.end(),
                    [&](const eng::json::Value& queued) { return IdOf(queued) == id; })) {
        // Counts as success without a write, since the change is already in the queue.
        return true;
    }
    // Stays empty when there is no usable list, so the new entry then becomes the whole queue.
    std::vector<eng::json::Value> records;
    if (contents) {
        try {
            // Only checks that the list holds records of this kind; the list kept is the one read, ids
            // and all.
            (void)record.AddToList(contents->text);
            // Moved only once AddToList has accepted the text. If it throws, records is still
            // empty and contents->text is intact for the catch block.
            records = std::move(contents->records);
        } catch (const InvalidDataException& e) {
            // A list of some other records: keep it aside rather than lose it.
            MoveAside(ReturnedDataSerialiser::Encode(contents->text), e.what());
        }
    }
    records.push_back(std::move(entry));
    return Write(records);
}

std::vector<eng::json::Value> OfflineQueueFile::Records() const {
    if (!Exists()) return {};
    std::optional<Contents> contents = Read();
    return contents ? std::move(contents->records) : std::vector<eng::json::Value>{};
}

std::optional<std::vector<eng::json::Value>> OfflineQueueFile::RecordsWithIds() const {
    if (!Exists()) return std::nullopt;
    std::optional<Contents> contents = Read();
    if (!contents) return std::nullopt;
    // Set only when an id was made, so a queue whose records all have one is not rewritten.
    bool added = false;
    for (eng::json::Value& record : contents->records) {
        // An element that is not an object cannot hold a member; it is passed on as it stands.
        if (!record.isObject() || !IdOf(record).empty()) continue;
        record.set(IdKey, NewId());
        added = true;
    }
    // Ids that only lived in memory would be new ones after a restart, and the server would book the
    // record again.
    if (added && !Write(contents->records)) return std::nullopt;
    return std::move(contents->records);
}

void OfflineQueueFile::DropRecords(const std::unordered_set<std::string>& ids) const {
    if (ids.empty() || !Exists()) return;
    std::optional<Contents> contents = Read();
    if (!contents) return;
    std::vector<eng::json::Value> rest;
    rest.reserve(contents->records.size());
    for (eng::json::Value& record : contents->records) {
        // A record without an id gives an empty text here, so it stays unless the set itself holds
        // an empty text.
        if (!ids.contains(IdOf(record))) rest.push_back(std::move(record));
    }
    // Moved-out elements still count in the old list's size. With three records and one match,
    // rest holds 2 against 3 and is written; with no match it is 3 against 3 and the file is left
    // alone.
    if (rest.size() == contents->records.size()) return;
    if (rest.empty()) {
        Delete();
        return;
    }
    Write(rest);
}

void OfflineQueueFile::DropFirst() const {
    std::vector<eng::json::Value> records = Records();
    // Covers the empty list too, which Records gives for a missing file. Three records leave two
    // to write; one leaves none, and the file goes.
    if (records.size() <= 1) {
        Delete();
        return;
    }
    records.erase(records.begin());
    Write(records);
}

void OfflineQueueFile::Delete() const {
    eng::engine().storage().remove(ReturnedDataSerialiser::FullPath(_fileName));
}

}  // namespace Stagehold
