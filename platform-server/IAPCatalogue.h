#pragma once
// The SKUs the game asked the store for and the products the store returned: checks the two against each
// other when the products arrive and answers every price and availability question. Price queries for
// an unknown SKU raise eng::ArgumentOutOfRangeException; everything else answers false or nothing.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Store/StoreTypes.h"
#include "platform-server/QuorrelProductMetadata.h"

namespace Stagehold {

class IAPCatalogue {
public:
    using PriceMap = std::map<std::string, std::pair<std::string, double>>;

    IAPCatalogue() = default;
    IAPCatalogue(const std::vector<std::string>* consumableSkus,
                 const std::vector<std::string>* nonconsumableSkus,
                 const std::vector<std::string>* subscriptionsSkus);

    const std::vector<eng::StoreProductDefinition>& GetProductDefinitions() const { return _catalogProvider; }
    void SetProducts(std::vector<eng::StoreProduct> products, bool logMissing);
    void ValidateProducts(const std::vector<eng::StoreProduct>& products, bool logMissing);
    void CheckForMissingSkus(const std::vector<eng::StoreProduct>& products, bool logMissing);
    void CheckForUnavailableSkus(const std::vector<eng::StoreProduct>& products, bool logMissing);

    std::unordered_set<std::string> GetRequestedSkus() const;
    const eng::StoreProduct* GetProduct(std::string_view sku) const;
    std::optional<PriceMap> GetPricesForActiveSkus() const;
    std::optional<std::map<std::string, QuorrelProductMetadata>> GetAllProductMetadata() const;
    std::string GetLocalisedPriceString(std::string_view sku) const;
    std::string GetLocalisedCurrencyCode(std::string_view sku) const;
    double GetLocalizedPrice(std::string_view sku) const;
    std::string GetValueStringForSKU(std::string_view sku) const;
    void PopulateAllProductLocalisedPriceStrings(std::map<std::string, std::string>& localisedPrices) const;
    bool IsProductAvailableToPurchase(std::string_view sku) const;
    bool IsRequestedSkuMissingFromStoreResponse(std::string_view sku) const;
    bool HasProducts() const { return _productsArrived; }

    static std::string GetProductDetailsString(const eng::StoreProduct& product);
    // The number in a price text: its digits and minus signs and its last full stop, in text order
    // ("$4.99" -> "4.99", "9.99" -> "9.99"); the store's text is outside input.
    static std::string ValueStringOf(std::string_view priceText);

private:
    const eng::StoreProduct& ProductOrThrow(std::string_view sku) const;

    std::vector<std::string> _consumableSkus;
    std::vector<std::string> _nonconsumableSkus;
    std::vector<std::string> _subscriptionsSkus;
    std::vector<eng::StoreProductDefinition> _catalogProvider;
    std::unordered_set<std::string> _missingSkus;
    std::vector<eng::StoreProduct> _products;
    bool _productsArrived = false;
};

}  // namespace Stagehold
