#pragma once
// One JSON value kept as the text it came in: read as the span of the value (its syntax checked, nothing
// built), written back as it stands. For a value that is handed on as text to a reader of its own, so
// that it is not built into a tree only to be written out again.
#include <string>

#include "engine/Json/Fwd.h"

namespace eng::json {

struct RawJson {
    std::string text;  // empty: null

    void writeJson(Writer& writer) const;
    bool readJson(Reader& reader);
    bool isNull() const;
    bool isObject() const;
};

}  // namespace eng::json
