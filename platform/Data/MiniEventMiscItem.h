/*
 * Pairs a text id with an integer value and serves as a database record, with ID() handing out the
 * id field itself.
 */
#pragma once
// One mini-event constant; its id is `id`.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MiniEventMiscItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    int value = 0;

    // Returns a reference into this record, so it must not outlive the record.
    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<MiniEventMiscItem>& m) {
        m.member("id", &MiniEventMiscItem::id).member("value", &MiniEventMiscItem::value);
    }
};

}  // namespace VerrinGamePlatform::Data
