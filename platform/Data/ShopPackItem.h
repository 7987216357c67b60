/*
 * Holds one shop pack as loaded: its texts, prices, limits, images and contents. A read fills the
 * bound members first, and OnAfterDeserialize then builds the typed Contents from the raw contents
 * list. Code that changes contents later has to call it again, or the two lists drift apart.
 */
#pragma once
// One purchasable pack; its id is `id`.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/ShopPackContent.h"

namespace VerrinGamePlatform::Data {

class ShopPackItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    // Also appears in the log message for a bad count, so it must be bound before
    // OnAfterDeserialize runs.
    std::string id;
    std::string title;
    std::string ribbonText;
    std::string desc;
    float valueUSD = 0.0f;
    // A float holds most decimal prices only approximately, 4.99 among them, so avoid exact
    // comparison with a double.
    float priceUSD = 0.0f;
    std::string shortSku;
    float valueHC = 0.0f;
    std::string priceCurrency;
    // The raw "item:count" texts. The name differs from the parsed list's only in the case of its
    // first letter, so take care which one you use.
    std::vector<std::string> contents;
    bool active = false;
    int maxBuys = 0;
    int minLevel = 0;
    int maxLevel = 0;
    std::vector<std::string> relatedSpecies;
    std::string foregroundImage;
    std::string backgroundImage;
    // May have any length, including zero, so check its size before indexing.
    std::vector<int> panelSize;
    bool isGlobalPack = false;
    int dailyMaxBuys = 0;
    // An int where isGlobalPack is a bool, so the two are bound as different JSON types.
    int isMiniEventPack = 0;
    int noSheen = 0;
    int weeklyRotation = 0;
    int giftAC = 0;
    bool ShowValueText = false;
    // After load, one pair per entry of contents.
    std::vector<ShopPackContent> Contents;

    // The reference points into this record and is valid only as long as the record is.
    const std::string& ID() const override { return id; }

    // After each read: Contents from contents: "item:count" entries with exactly one colon; any other entry
    // gives ("", 0). A count that does not read is logged and gives ("", 0) too, so the table still loads.
    void OnAfterDeserialize();

    template <class = void>
    static void describe(eng::json::Members<ShopPackItem>& m) {
        // The key "contents" binds the raw list. Contents has no entry here, so it is neither read
        // nor written and exists only after the rebuild.
        m.member("id", &ShopPackItem::id)
            .member("title", &ShopPackItem::title)
            .member("ribbonText", &ShopPackItem::ribbonText)
            .member("desc", &ShopPackItem::desc)
            .member("valueUSD", &ShopPackItem::valueUSD)
            .member("priceUSD", &ShopPackItem::priceUSD)
            .member("shortSku", &ShopPackItem::shortSku)
            .member("valueHC", &ShopPackItem::valueHC)
            .member("priceCurrency", &ShopPackItem::priceCurrency)
            .member("contents", &ShopPackItem::contents)
            .member("active", &ShopPackItem::active)
            .member("maxBuys", &ShopPackItem::maxBuys)
            .member("minLevel", &ShopPackItem::minLevel)
            .member("maxLevel", &ShopPackItem::maxLevel)
            .member("relatedSpecies", &ShopPackItem::relatedSpecies)
            .member("foregroundImage", &ShopPackItem::foregroundImage)
            .member("backgroundImage", &ShopPackItem::backgroundImage)
            .member("panelSize", &ShopPackItem::panelSize)
            .member("isGlobalPack", &ShopPackItem::isGlobalPack)
            .member("dailyMaxBuys", &ShopPackItem::dailyMaxBuys)
            .member("isMiniEventPack", &ShopPackItem::isMiniEventPack)
            .member("noSheen", &ShopPackItem::noSheen)
            .member("weeklyRotation", &ShopPackItem::weeklyRotation)
            .member("giftAC", &ShopPackItem::giftAC)
            .member("ShowValueText", &ShopPackItem::ShowValueText);
    }
};

}  // namespace VerrinGamePlatform::Data
