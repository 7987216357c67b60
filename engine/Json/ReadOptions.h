#pragma once
// How a read treats keys, existing objects and errors.
#include <functional>

#include "engine/Json/ReadError.h"

namespace eng::json {

struct ReadOptions {
    // Keys match exactly first and then ignoring ASCII letter case.
    bool caseInsensitiveKeys = false;
    // Json form only. Off: a member present in the text receives a new value (objects and lists newly
    // made from the text). On: existing nested objects are filled in place and lists are appended to,
    // except for members and records marked ReplaceOnRead.
    bool reuseObjects = false;
    // Hears every error. Returning true handles it: the member (or list element) is skipped and the
    // read goes on. Returning false, or no callback, stops the read; members read before keep their new
    // values. Syntax-class errors (see ReadError::endsRead) stop the read even when handled.
    std::function<bool(const ReadError&)> onError;
};

}  // namespace eng::json
