/*
 * Ties a summons tier number to its list of pool entries, bound to JSON and keyed by `id`.
 */
#pragma once
// One tier of the summoning pools; its id is `id`.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/PoolItem.h"

namespace VerrinGamePlatform::Data {

class SummoningPoolItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    // Not the key: finding the row for a tier means comparing this number, not ID().
    int summonsTier = 0;
    // Entries are held by value and belong to this record.
    std::vector<PoolItem> pool;

    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<SummoningPoolItem>& m) {
        m.member("id", &SummoningPoolItem::id)
            .member("summonsTier", &SummoningPoolItem::summonsTier)
            .member("pool", &SummoningPoolItem::pool);
    }
};

}  // namespace VerrinGamePlatform::Data
