#include "Groundwell/DLC/DownloadedDataSettings.h"

#include <fstream>
#include <sstream>

#include "Groundwell/DLC/EncryptionProvider.h"
#include "Groundwell/Database/FieldForm.h"
#include "engine/Core/Log.h"

namespace Quorrel::Groundwell::DLC {

std::optional<DownloadedDataSettings> DownloadedDataSettings::FromJson(std::string_view text) {
    DownloadedDataSettings settings;
    try {
        Data::FieldForm::FromJsonOverwrite(text, settings);
    } catch (const Data::FieldFormError& e) {
        eng::logError(std::string("[DownloadedDataSettings] Unreadable settings: ") + e.what());
        return std::nullopt;
    }
    if (!EncryptionProvider(settings.EncryptionKey).HasValidKey()) {
        eng::logError("[DownloadedDataSettings] EncryptionKey must be 16 ASCII characters");
        return std::nullopt;
    }
    return settings;
}

std::optional<DownloadedDataSettings> DownloadedDataSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        eng::logError("[DownloadedDataSettings] Settings not found at " + file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromJson(text.str());
}

}  // namespace Quorrel::Groundwell::DLC
