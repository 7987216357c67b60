#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Text/Culture.h"
#include "platform/Constants/VerrinConstants.h"
#include "tests/support/ShopCatalogueFixture.h"

namespace {

using VerrinGamePlatform::Constants::VerrinConstants;

constexpr const char* kGemsSku = "com.pellumbra.glissom.o_hc1";

// Two hard-currency packs sold in the store and a soft-currency pack, each in a row of its own.
class ShopPricesTest : public test::ShopCatalogueFixture {
protected:
    ShopPricesTest() {
        auto& gems = addPack("O_HC1", "O_HC1");
        gems.valueUSD = 10;
        gems.priceUSD = 5;
        auto& more = addPack("O_HC2", "O_HC2");
        more.valueUSD = 30;
        more.priceUSD = 20;
        addPack("O_BASIC_001").priceCurrency = "HC_250";
        addRow(1, "ordered", {"O_HC1"});
        addRow(2, "ordered", {"O_HC2"});
        addRow(3, "ordered", {"O_BASIC_001"});
    }
    ShopManager::DetailPtr record(const std::string& pack) const { return shop->GetShopViewItemDetail(pack); }
};

TEST_F(ShopPricesTest, SkusComeFromEveryStoreRowOnceAndAreKept) {
    addPack("O_HC3", "o_hc3").active = false;  // inactive rows have a product too
    addPack("O_HC4", "-");
    addPack("O_HC5", "O_HC1");  // a shared short id gives the product twice
    build();
    const std::vector<std::string> expected{kGemsSku, "com.pellumbra.glissom.o_hc2",
                                            "com.pellumbra.glissom.o_hc3", kGemsSku};
    EXPECT_EQ(shop->GetAllSkus(), expected);
    EXPECT_TRUE(log.contains("Initiating shop!"));
    addPack("O_HC6", "O_HC6");
    EXPECT_EQ(shop->GetAllSkus(), expected);
}

TEST_F(ShopPricesTest, TheWorthInTheStoreCurrencyKeepsTheTablesRatio) {
    // The table's worth and price in US dollars, the store's price; the worth in the store's currency.
    const struct {
        float valueUSD, priceUSD;
        double price;
        float worth;
    } cases[] = {{10, 5, 4.49, 8.98f}, {30, 20, 19.99, 29.985f}, {10, 10, 0.99, 0.99f}, {10, 0, 4.49, 4.49f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.priceUSD);
        reference.ShopPackData.front()->valueUSD = c.valueUSD;
        reference.ShopPackData.front()->priceUSD = c.priceUSD;
        build();
        log.clear();
        shop->SetSkuPrice({{kGemsSku, {"USD", c.price}}});
        const auto gems = record("O_HC1");
        ASSERT_NE(gems, nullptr);
        EXPECT_FLOAT_EQ(gems->RealLocalCurrency, static_cast<float>(c.price));
        EXPECT_FLOAT_EQ(gems->ValueLocalCurrency, c.worth);
        EXPECT_TRUE(std::isfinite(gems->ValueLocalCurrency));
        // Without a US price the table gives no ratio: the worth is the price, and that is told.
        EXPECT_EQ(log.contains("has no US price"), c.priceUSD == 0);
    }
}

TEST_F(ShopPricesTest, PriceTextsPutTheSignWhereTheCurrencyWritesIt) {
    const struct {
        const char* code;
        double price;
        const char* real;
        const char* value;
    } cases[] = {{"USD", 4.49, "$4.49", "$9"},
                 {"EUR", 4.49, "4.49\u20AC", "9\u20AC"},
                 {"PLN", 1234.5, "1,234.50z\u0142", "2,469z\u0142"},
                 {"GBP", 4.49, "\u00A34.49", "\u00A39"},
                 {"JPY", 600, "\u00A5600.00", "\u00A51,200"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        build();
        shop->SetSkuPrice({{kGemsSku, {c.code, c.price}}});
        const auto gems = record("O_HC1");
        ASSERT_NE(gems, nullptr);
        EXPECT_EQ(gems->LocalCurrencyCode, c.code);
        EXPECT_EQ(gems->GetFormattedRealPrice(), c.real);
        EXPECT_EQ(gems->GetFormattedValuePrice(), c.value);
    }
    // Numbers follow the device's culture.
    eng::Culture::setCurrent("de-DE");
    build();
    shop->SetSkuPrice({{kGemsSku, {"EUR", 1234.5}}});
    EXPECT_EQ(record("O_HC1")->GetFormattedRealPrice(), "1.234,50\u20AC");
}

TEST_F(ShopPricesTest, TheFirstCurrencySignFoundServesUntilTheGameRestarts) {
    build();
    // No culture's region pays in XYZ: the dollar sign stands in, and the next code is searched again.
    EXPECT_EQ(shop->GetCurrencySymbolFromCode("XYZ"), "$");
    EXPECT_EQ(shop->CurrencySymbol(), "");
    EXPECT_EQ(shop->GetCurrencySymbolFromCode("JPY"), "\u00A5");  // the full-width sign is stored narrow
    EXPECT_EQ(shop->CurrencySymbol(), "\u00A5");
    EXPECT_EQ(shop->GetCurrencySymbolFromCode("EUR"), "\u00A5");
    build();
    EXPECT_EQ(shop->GetCurrencySymbolFromCode("EUR"), "\u20AC");
}

TEST_F(ShopPricesTest, APackTheStoreDoesNotSellLeavesTheShop) {
    saved("O_HC2").numPurchased = 2;
    build();
    ASSERT_EQ(activeOf(2), "O_HC2");
    EXPECT_FALSE(shop->Initialised());
    shop->SetSkuPrice({{kGemsSku, {"USD", 4.99}}});
    EXPECT_TRUE(shop->Initialised());
    EXPECT_EQ(activeOf(1), "O_HC1");
    EXPECT_EQ(activeOf(2), "-");
    EXPECT_EQ(record("O_HC2"), nullptr);
    EXPECT_EQ(saved("O_HC2").numPurchased, 2);  // the saved record stays
    // A pack priced in hard currency has no product and stays.
    EXPECT_EQ(activeOf(3), "O_BASIC_001");
    EXPECT_EQ(record("O_BASIC_001")->RealLocalCurrency, 0.0f);
}

TEST_F(ShopPricesTest, AStorePriceThatDoesNotReadSkipsOnlyItsEntry) {
    // Each bad entry is told and only its pack leaves; the good one is applied.
    const struct {
        const char* code;
        double price;
        const char* told;
    } cases[] = {{"XYZ", 9.99, "unknown currency 'XYZ'"},
                 {"", 9.99, "unknown currency ''"},
                 {"USD", std::numeric_limits<double>::quiet_NaN(), "does not read"},
                 {"USD", std::numeric_limits<double>::infinity(), "does not read"},
                 {"USD", -1.0, "does not read"},
                 {"USD", 0.0, "does not read"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        build();
        log.clear();
        shop->SetSkuPrice({{kGemsSku, {"USD", 4.99}}, {"com.pellumbra.glissom.o_hc2", {c.code, c.price}}});
        EXPECT_TRUE(log.contains(c.told)) << log.tail();
        EXPECT_FLOAT_EQ(record("O_HC1")->RealLocalCurrency, 4.99f);
        EXPECT_EQ(record("O_HC2"), nullptr);
        EXPECT_EQ(activeOf(2), "-");
        EXPECT_EQ(shop->CurrencySymbol(), "$");
    }
}

TEST_F(ShopPricesTest, ABoughtSkuIsFoundInTheCatalogueOrThroughTheRecoveryLookup) {
    addPack("O_HC7", "O_HC7").active = false;  // rotated out: in no row
    build();
    shop->SetSkuPrice({{kGemsSku, {"USD", 4.99}}, {"com.pellumbra.glissom.o_hc7", {"USD", 1.99}}});
    const auto inCatalogue = shop->GetShopViewItemDetailBySKU(kGemsSku);
    EXPECT_EQ(inCatalogue.first, "O_HC1");
    EXPECT_EQ(inCatalogue.second, record("O_HC1"));
    EXPECT_EQ(shop->GetPurchaseItemDetailBySKU(kGemsSku), inCatalogue);

    // The same product in capitals: only the recovery lookup finds it, with its own record of the pack.
    const std::string capitals = "COM.PELLUMBRA.GLISSOM.O_HC1";
    EXPECT_EQ(shop->GetShopViewItemDetailBySKU(capitals).second, nullptr);
    const auto recovered = shop->GetPurchaseItemDetailBySKU(capitals);
    EXPECT_EQ(recovered.first, "O_HC1");
    ASSERT_NE(recovered.second, nullptr);
    EXPECT_NE(recovered.second, record("O_HC1"));
    EXPECT_EQ(recovered.second->SKU, kGemsSku);
    EXPECT_EQ(shop->GetPurchaseItemDetailBySKU(capitals).second, recovered.second);  // made once

    const auto rotatedOut = shop->GetPurchaseItemDetailBySKU("com.pellumbra.glissom.o_hc7");
    EXPECT_EQ(rotatedOut.first, "O_HC7");
    ASSERT_NE(rotatedOut.second, nullptr);
    EXPECT_FLOAT_EQ(rotatedOut.second->RealLocalCurrency, 1.99f);
    EXPECT_TRUE(isSaved("O_HC7"));
    EXPECT_EQ(record("O_HC7"), nullptr);  // not offered in the shop for it

    EXPECT_EQ(shop->GetPurchaseItemDetailBySKU("com.pellumbra.glissom.nothing").second, nullptr);
    EXPECT_TRUE(log.contains(
        "[ShopManager] Couldn't find ShopPackItem for purchase SKU: com.pellumbra.glissom.nothing"));
    EXPECT_EQ(shop->GetPurchaseItemDetailBySKU("").second, nullptr);
    EXPECT_EQ(shop->GetShopViewItemDetailBySKU("").second, nullptr);
}

TEST(ShopViewItemDetailPrices, TagsRaiseTheSignAndTheTwoDecimals) {
    const std::string& tag = VerrinConstants::ShopPriceTagFormatString();
    const auto small = [&](const std::string& text) {
        std::string wrapped = tag;
        return wrapped.replace(wrapped.find("$1"), 2, text);
    };
    const struct {
        const char* price;
        std::string tagged;
    } cases[] = {
        {"$4.99", small("$") + "4" + small(".99")},
        {"4,99\u20AC", "4" + small(",99") + small("\u20AC")},
        {"$1,234.50", small("$") + "1,234" + small(".50")},
        {"\u00A51,200", small("\u00A5") + "1,200"},
        {"12", "12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VerrinGamePlatform::Managers::ShopViewItemDetail::FormatPriceWithTags(c.price), c.tagged)
            << c.price;
    }
}

}  // namespace
