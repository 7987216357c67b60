#pragma once
// How text is laid out.

namespace eng::json {

struct WriteOptions {
    bool pretty = false;  // line breaks and indentation; compact (the save-file form) when false
    int indent = 2;       // spaces per level when pretty
};

}  // namespace eng::json
