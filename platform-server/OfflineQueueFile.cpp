#include "platform-server/OfflineQueueFile.h"

#include <utility>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Crypto/Bytes.h"
#include "engine/Files/Storage.h"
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
    if (!tree || !tree->isArray()) {
        if (outError != nullptr) *outError = tree ? "not a list" : result.message();
        return std::nullopt;
    }
    return std::move(*tree->asArray());
}

std::optional<std::string> OfflineQueueFile::ReadText() const {
    const std::string path = ReturnedDataSerialiser::FullPath(_fileName);
    std::optional<std::string> content = eng::engine().storage().readText(path);
    if (!content) return std::nullopt;
    std::string error;
    std::string text;
    if (ReturnedDataSerialiser::Decode(*content, text, error) && Parse(*content, &error)) return text;
    MoveAside(*content, error);
    return std::nullopt;
}

void OfflineQueueFile::MoveAside(const std::string& content, const std::string& why) const {
    eng::Storage& storage = eng::engine().storage();
    const std::string path = ReturnedDataSerialiser::FullPath(_fileName);
    // An earlier unreadable queue keeps its own file.
    std::string aside = path + ".unreadable";
    for (int n = 1; storage.exists(aside); ++n) aside = path + ".unreadable." + std::to_string(n);
    // The file's own bytes (the text reader drops a byte-order mark), so nothing of it is lost.
    std::optional<std::vector<std::uint8_t>> raw = storage.readBytes(path);
    std::string error;
    const bool kept = raw ? storage.writeAtomic(aside, *raw, &error)
                          : storage.writeAtomic(aside, eng::asBytes(content), &error);
    if (!kept) {
        eng::logError("OfflineQueueFile: could not keep the unreadable queue " + path + ": " + error);
    }
    storage.remove(path);
    eng::logError("OfflineQueueFile: the queue " + path + " does not read (" + why + "); moved aside to " +
                  aside + ", a fresh queue starts");
}

void OfflineQueueFile::Write(const std::string& listJson) const {
    const std::string path = ReturnedDataSerialiser::FullPath(_fileName);
    std::string error;
    if (!eng::engine().storage().writeAtomic(path, eng::asBytes(ReturnedDataSerialiser::Encode(listJson)),
                                             &error)) {
        eng::logError("OfflineQueueFile: could not write the queue " + path + ": " + error);
    }
}

void OfflineQueueFile::Append(const IEnqueable& record) const {
    std::optional<std::string> text = Exists() ? ReadText() : std::nullopt;
    std::string list;
    if (text) {
        try {
            list = record.AddToList(*text);
        } catch (const InvalidDataException& e) {
            // A list of some other records: keep it aside rather than lose it.
            MoveAside(ReturnedDataSerialiser::Encode(*text), e.what());
            list = record.CreateNewList();
        }
    } else {
        list = record.CreateNewList();
    }
    Write(list);
}

std::vector<eng::json::Value> OfflineQueueFile::Records() const {
    if (!Exists()) return {};
    std::optional<std::string> text = ReadText();
    if (!text) return {};
    std::optional<eng::json::Value> tree = eng::json::Value::parse(*text);
    return std::move(*tree->asArray());
}

void OfflineQueueFile::DropFirst() const {
    std::vector<eng::json::Value> records = Records();
    if (records.size() <= 1) {
        Delete();
        return;
    }
    eng::json::Value rest = eng::json::Value::array();
    for (std::size_t i = 1; i < records.size(); ++i) rest.push_back(std::move(records[i]));
    Write(rest.dump());
}

void OfflineQueueFile::Delete() const {
    eng::engine().storage().remove(ReturnedDataSerialiser::FullPath(_fileName));
}

}  // namespace Stagehold
