#pragma once
// One timed offer chain; its id is `id`.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class ShopOfferItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    int score = 0;
    std::vector<std::string> packs;
    std::int64_t duration = 0;
    int daysCooldown = 0;
    std::int64_t purchaseCooldown = 0;
    // After load: packs with blanks removed from both ends of every id.
    std::vector<std::string> Packs;

    const std::string& ID() const override { return id; }

    // After each read: Packs from packs.
    void OnAfterDeserialize();

    template <class = void>
    static void describe(eng::json::Members<ShopOfferItem>& m) {
        m.member("id", &ShopOfferItem::id)
            .member("score", &ShopOfferItem::score)
            .member("packs", &ShopOfferItem::packs)
            .member("duration", &ShopOfferItem::duration)
            .member("daysCooldown", &ShopOfferItem::daysCooldown)
            .member("purchaseCooldown", &ShopOfferItem::purchaseCooldown);
    }
};

}  // namespace VerrinGamePlatform::Data
