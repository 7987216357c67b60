/*
 * Hands a catalogue built over three consumable SKUs a list of store products and checks its
 * answers on prices, availability and missing SKUs. SetProducts is the turning point: before it
 * the price queries come back without a value, after it they answer from the list. Log lines are
 * checked beside return values, since missing and unavailable SKUs are also reported there. Two
 * suites without the fixture cover the static price-text reader and the table that turns error
 * values into localisation keys.
 */
#include "platform-server/IAPCatalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Text/ArgumentOutOfRangeException.h"
#include "platform-server/IAPErrorLocaliser.h"
#include "tests/support/EngineTest.h"

namespace {

using Stagehold::IAPCatalogue;

// The currency is EUR whatever symbol priceText shows, so a price map is compared against EUR.
eng::StoreProduct catalogueProduct(const std::string& id, const std::string& priceText, double price,
                                   bool available = true) {
    eng::StoreProduct product;
    product.definition = {id, eng::StoreProductType::Consumable, true};
    product.localizedPriceString = priceText;
    product.localizedPrice = price;
    product.isoCurrencyCode = "EUR";
    product.availableToPurchase = available;
    return product;
}

class IAPCatalogueTest : public test::EngineTest {
protected:
    std::vector<std::string> consumable{"gems", "coins", "chest"};
    // Built from the address of consumable, which therefore has to stay declared above it: members
    // are initialised in declaration order. The two null pointers add no definitions.
    IAPCatalogue catalogue{&consumable, nullptr, nullptr};
};

TEST_F(IAPCatalogueTest, BeforeAnyProductArrivedQueriesAnswerNothing) {
    EXPECT_EQ(catalogue.GetProductDefinitions().size(), 3u);
    EXPECT_FALSE(catalogue.GetPricesForActiveSkus());
    EXPECT_FALSE(catalogue.GetAllProductMetadata());
    EXPECT_FALSE(catalogue.IsProductAvailableToPurchase("gems"));
    EXPECT_TRUE(log.contains("IsProductAvailableToPurchase FAIL: store not initialised."));
    std::map<std::string, std::string> texts;
    catalogue.PopulateAllProductLocalisedPriceStrings(texts);
    EXPECT_TRUE(texts.empty());
    EXPECT_THROW(catalogue.GetLocalisedPriceString("gems"), eng::ArgumentOutOfRangeException);
}

TEST_F(IAPCatalogueTest, AnUnavailableProductHasAPriceTextButNoPriceAndMissingSkusAreKnown) {
    // Puts the three SKUs in three states: gems on sale, coins returned but unavailable, chest not
    // returned.
    catalogue.SetProducts(
        {catalogueProduct("gems", "4,99 €", 4.99), catalogueProduct("coins", "$1.99", 1.99, false)}, true);
    EXPECT_TRUE(catalogue.IsRequestedSkuMissingFromStoreResponse("chest"));
    EXPECT_FALSE(catalogue.IsRequestedSkuMissingFromStoreResponse("gems"));
    EXPECT_TRUE(log.contains("[IAPCatalogue] CheckForMissingSkus - missing 1 SKUs: chest"));
    EXPECT_TRUE(log.contains("[IAPCatalogue] CheckForUnavailableSkus - unavailable SKU - id: coins"));
    const auto prices = catalogue.GetPricesForActiveSkus();
    ASSERT_TRUE(prices);
    // coins is left out although it carries the price 1.99, because it is unavailable; its text
    // still appears in the map of price strings below.
    EXPECT_EQ(*prices, (IAPCatalogue::PriceMap{{"gems", {"EUR", 4.99}}}));
    EXPECT_EQ(catalogue.GetAllProductMetadata()->size(), 1u);
    std::map<std::string, std::string> texts;
    catalogue.PopulateAllProductLocalisedPriceStrings(texts);
    EXPECT_EQ(texts, (std::map<std::string, std::string>{{"coins", "$1.99"}, {"gems", "4,99 €"}}));
    EXPECT_FALSE(catalogue.IsProductAvailableToPurchase("coins"));
    EXPECT_TRUE(catalogue.IsProductAvailableToPurchase("gems"));
}

TEST_F(IAPCatalogueTest, NoProductsReturnedMakesEverySkuMissing) {
    catalogue.SetProducts({}, true);
    for (const std::string& sku : consumable)
        EXPECT_TRUE(catalogue.IsRequestedSkuMissingFromStoreResponse(sku));
    // An empty map, not an absent one: the store has answered, with nothing.
    EXPECT_TRUE(catalogue.GetPricesForActiveSkus()->empty());
    EXPECT_TRUE(log.contains("there were no SKUs returned from the store."));
}

TEST(IAPCatalogueValueString, ThePriceTextIsReadWhole) {
    struct Case {
        const char* text;
        const char* value;
    };
    // Of several dots the last one stays, so 1.234.567 reads as 1234.567. Commas, spaces and
    // symbols are dropped, and a text without digits gives an empty string.
    const Case cases[] = {
        {"9.99", "9.99"}, {"$4.99", "4.99"}, {"1.234.567", "1234.567"}, {"12,50 €", "1250"},
        {"5", "5"},       {"", ""},          {"-1.5", "-1.5"},          {"Free", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(IAPCatalogue::ValueStringOf(c.text), c.value) << c.text;
}

TEST_F(IAPCatalogueTest, ALocalisedPriceFallsBackOnItsTextAndFailsWithoutOne) {
    // Both numeric prices are 0.0, which forces the fallback: $2.49 yields 2.49, while $0.00
    // yields zero again and counts as no price.
    catalogue.SetProducts({catalogueProduct("gems", "$2.49", 0.0), catalogueProduct("coins", "$0.00", 0.0)},
                          false);
    EXPECT_DOUBLE_EQ(catalogue.GetLocalizedPrice("gems"), 2.49);
    EXPECT_EQ(catalogue.GetValueStringForSKU("gems"), "2.49");
    try {
        catalogue.GetLocalizedPrice("coins");
        ADD_FAILURE() << "no throw";
    } catch (const eng::ArgumentOutOfRangeException& error) {
        EXPECT_NE(std::string(error.what()).find("no price found for sku: coins"), std::string::npos);
    }
    EXPECT_THROW(catalogue.GetLocalizedPrice("chest"), eng::ArgumentOutOfRangeException);
}

TEST(IAPErrorLocaliserTest, EveryValueHasItsOwnKey) {
    std::set<std::string> keys;
    // The cast relies on the enum values running from 0 to IAPErrorsCount - 1 without gaps.
    for (int value = 0; value < Stagehold::IAPErrorsCount; ++value) {
        const std::string key =
            Stagehold::IAPErrorLocaliser::GetLocalisationKey(static_cast<Stagehold::IAPErrors>(value));
        EXPECT_EQ(key.rfind("PURCHASE_FAIL_", 0), 0u) << value;
        keys.insert(key);
    }
    // The set drops duplicates, so a full-sized set proves that no two values share a key.
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(Stagehold::IAPErrorsCount));
    EXPECT_EQ(Stagehold::IAPErrorLocaliser::GetLocalisationKey(Stagehold::IAPErrors::StoreNotInitialised),
              "PURCHASE_FAIL_NOT_INITIALIZED");
    EXPECT_EQ(Stagehold::IAPErrorLocaliser::GetLocalisationKey(Stagehold::IAPErrors::OrderStateChanged),
              "PURCHASE_FAIL_ORDER_STATE_CHANGE");
}

}  // namespace
