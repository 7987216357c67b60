/*
 * Reads a packaged file's text and has AssetReader make a fresh record of the requested type from
 * it.
 */
#include "engine/Content/PackagedResources.h"

#include "engine/Content/AssetReader.h"
#include "engine/Files/ResourceFolder.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"

namespace eng {

std::shared_ptr<Asset> PackagedResources::load(std::string_view path, AssetType type) {
    auto text = engine().resources().readText(path);
    if (!text) return nullptr;
    const auto slash = path.find_last_of('/');
    // "Fonts/Serif" gives the name "Serif"; a path without a slash is used whole.
    const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    std::string error;
    auto asset = AssetReader::read(name, type, std::move(*text), error);
    if (!asset) logWarning(error);
    return asset;
}

}  // namespace eng
