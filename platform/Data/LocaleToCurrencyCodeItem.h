/*
 * Pairs a text id with a currency code and serves the id as the database record key. ID() returns
 * a reference to the field itself, so it is valid only while the record lives and follows later
 * changes to id.
 */
#pragma once
// A locale-to-currency shape of the data format.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class LocaleToCurrencyCodeItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    std::string code;

    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<LocaleToCurrencyCodeItem>& m) {
        m.member("id", &LocaleToCurrencyCodeItem::id).member("code", &LocaleToCurrencyCodeItem::code);
    }
};

}  // namespace VerrinGamePlatform::Data
