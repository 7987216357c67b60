/*
 * Reads font metrics from JSON by way of the field list in describe().
 */
#include "engine/Content/FontMetrics.h"

#include "engine/Json/Json.h"

namespace eng {

bool FontMetrics::read(std::string_view json, FontMetrics& out, std::string& outError) {
    // Reading into a local record leaves out untouched on failure; it is replaced only once the
    // whole text has been read.
    FontMetrics read;
    const json::ReadResult result = json::fromJsonFieldOverwrite(json, read);
    if (!result.ok()) {
        outError = result.message();
        return false;
    }
    out = std::move(read);
    return true;
}

void FontMetrics::describe(json::Members<FontMetrics>& m) {
    m.member("familyNames", &FontMetrics::familyNames)
        .member("pointSize", &FontMetrics::pointSize)
        .member("advance", &FontMetrics::advance)
        .member("lineHeight", &FontMetrics::lineHeight)
        .member("legacy", &FontMetrics::legacy);
}

}  // namespace eng
