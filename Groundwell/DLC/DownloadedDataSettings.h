#pragma once
// The build's settings for downloaded data, shipped as a configuration file ("DownloadedData.json" in
// the content's config folder): {"EncryptionKey": "<16 ASCII characters>"}. The key must match the one
// the content server's files were enciphered with; the shipped file holds a development key.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Groundwell/Database/FieldTable.h"

namespace Quorrel::Groundwell::DLC {

struct DownloadedDataSettings {
    static constexpr const char* FILE_NAME = "DownloadedData.json";

    std::string EncryptionKey;

    static void describe(Data::FieldTable<DownloadedDataSettings>& m) {
        m.member("EncryptionKey", &DownloadedDataSettings::EncryptionKey);
    }

    // Nothing, with a logged error, when the text cannot be read or its key is not 16 ASCII characters.
    static std::optional<DownloadedDataSettings> FromJson(std::string_view text);
    static std::optional<DownloadedDataSettings> Load(const std::filesystem::path& file);
};

}  // namespace Quorrel::Groundwell::DLC
