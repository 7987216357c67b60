/*
 * Ties the JSON field names of a style to the members they fill.
 */
#include "engine/Content/TextStyle.h"

#include "engine/Json/Json.h"

namespace eng {

void TextStyle::describe(json::Members<TextStyle>& m) {
    m.member("name", &TextStyle::name)
        .member("opening", &TextStyle::opening)
        .member("closing", &TextStyle::closing);
}

}  // namespace eng
