#pragma once
// What a font record holds, read from its file in the field form:
//   {"familyNames": ["Serif"], "pointSize": 36, "advance": 18, "lineHeight": 44, "legacy": false}
// Text measures are deterministic: every UTF-16 unit advances by `advance`, every line is `lineHeight`
// high. `legacy` marks a plain (non-mesh) font, which is found by its first family name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json/Fwd.h"

namespace eng {

struct FontMetrics {
    std::vector<std::string> familyNames;
    float pointSize = 0.0f;
    float advance = 0.0f;
    float lineHeight = 0.0f;
    bool legacy = false;

    // False (with the reader's error in outError) for a text that is not a font record.
    static bool read(std::string_view json, FontMetrics& out, std::string& outError);

    static void describe(json::Members<FontMetrics>& m);
};

}  // namespace eng
