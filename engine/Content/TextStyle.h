#pragma once
// One named style of a style sheet: the markup put before and after the styled text.
#include <string>

#include "engine/Json/Fwd.h"

namespace eng {

struct TextStyle {
    std::string name;
    std::string opening;
    std::string closing;

    static void describe(json::Members<TextStyle>& m);
};

}  // namespace eng
