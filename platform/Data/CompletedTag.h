#pragma once
// A summon flower held: its id with a count; nulls written.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class CompletedTag {
public:
    std::optional<std::string> id;
    std::int64_t tag = 0;

    template <class = void>
    static void describe(eng::json::Members<CompletedTag>& m) {
        m.member("id", &CompletedTag::id).member("tag", &CompletedTag::tag);
    }
};

}  // namespace VerrinGamePlatform::Data
