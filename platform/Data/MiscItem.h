#pragma once
// One tunable value of the misc table; its id is the integer `id` as decimal text. A missing or null
// "value" is no value, told apart from the empty text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MiscItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    int id = 0;
    std::string key;
    std::optional<std::string> value;

    // The id as decimal text.
    const std::string& ID() const override { return _idText; }

    void OnAfterDeserialize() { _idText = std::to_string(id); }

    template <class = void>
    static void describe(eng::json::Members<MiscItem>& m) {
        m.member("id", &MiscItem::id).member("key", &MiscItem::key).member("value", &MiscItem::value);
    }

private:
    std::string _idText = "0";
};

}  // namespace VerrinGamePlatform::Data
