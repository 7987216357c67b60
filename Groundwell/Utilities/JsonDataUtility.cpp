/*
 * Reads and writes whole files through the engine's storage, and reads packaged text through its
 * resource folder. The persistent-data calls turn an asset name into a path with DataPath and go
 * on to LoadFromFile or SaveToFile, so logging and failure handling for files sit in those two. No
 * state is kept here between calls.
 */
#include "Groundwell/Utilities/JsonDataUtility.h"

#include "Groundwell/Core/CLog.h"
#include "engine/Files/ResourceFolder.h"
#include "engine/Files/Storage.h"
#include "engine/Runtime/Engine.h"

namespace Quorrel::Groundwell::Utilities {

using Quorrel::Groundwell::Log::CLog;

std::string JsonDataUtility::DataPath(std::string_view assetName) {
    return eng::engine().storage().pathFor(assetName).string();
}

std::optional<std::string> JsonDataUtility::LoadFromResources(std::string_view assetName) {
    auto text = eng::engine().resources().readText(assetName);
    // Tests whether there is a result, not its length: an empty asset still counts as loaded.
    if (text) {
        CLog::LogFormat("{0} loaded from resources.", assetName);
    } else {
        CLog::LogFormat("Error loading asset from resources: {0}", assetName);
    }
    return text;
}

std::optional<std::string> JsonDataUtility::LoadFromPersistentDataPath(std::string_view assetName) {
    return LoadFromFile(DataPath(assetName));
}

std::optional<std::string> JsonDataUtility::LoadFromFile(const std::string& path) {
    auto& storage = eng::engine().storage();
    // Asked first so that a file not yet written, as before a first save, gives one plain line
    // instead of the error lines below.
    if (!storage.exists(path)) {
        CLog::LogFormat("File does not exist at {0}", path);
        return std::nullopt;
    }
    std::string error;
    auto text = storage.readText(path, &error);
    if (!text) {
        CLog::LogFormat("Error loading from file: {0}", path);
        CLog::LogFormat("{0}", error);
        CLog::LogFormat("{0}", "");  // no stack trace to show
    }
    return text;
}

bool JsonDataUtility::SaveToPersistentDataPath(std::string_view assetName,
                                               std::span<const std::uint8_t> bytes) {
    return SaveToFile(DataPath(assetName), bytes);
}

bool JsonDataUtility::SaveToPersistentDataPath(std::string_view assetName, std::string_view json) {
    return SaveToFile(DataPath(assetName), json);
}

bool JsonDataUtility::SaveToFile(const std::string& path, std::span<const std::uint8_t> contents) {
    std::string error;
    if (eng::engine().storage().writeAtomic(path, contents, &error)) return true;
    CLog::LogFormat("Error writing to file: {0}", path);
    CLog::LogFormat("{0}", error);
    CLog::LogFormat("{0}", "");
    return false;
}

bool JsonDataUtility::SaveToFile(const std::string& path, std::string_view contents) {
    // Views the text's bytes without copying them and adds no terminating zero: "{}" is written as
    // two bytes. The explicit span selects the byte overload, which does the writing and logging.
    return SaveToFile(path, std::span<const std::uint8_t>(
                                reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()));
}

}  // namespace Quorrel::Groundwell::Utilities
