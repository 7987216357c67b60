/*
 * Compares the SKUs the game requested with the products the store returned and answers price and
 * availability queries from the result. The constructor fixes the requested lists; SetProducts()
 * later stores the products, marks them as arrived and validates them, which refreshes the set of
 * missing SKUs. Queries read that stored state, and several of them tell "not arrived yet" apart
 * from "arrived but empty". Price texts come straight from the store, so a number is extracted
 * from them only when the numeric price is zero or the value string is asked for.
 */
#include "platform-server/IAPCatalogue.h"

#include <charconv>

#include "engine/Logging/Log.h"
#include "engine/Text/ArgumentOutOfRangeException.h"

namespace Stagehold {

namespace {

std::string joinCatalogueSkus(const std::vector<std::string>& skus) {
    std::string text;
    for (const std::string& sku : skus) {
        if (!text.empty()) text += ", ";
        text += sku;
    }
    return text;
}

}  // namespace

IAPCatalogue::IAPCatalogue(const std::vector<std::string>* consumableSkus,
                           const std::vector<std::string>* nonconsumableSkus,
                           const std::vector<std::string>* subscriptionsSkus) {
    // A null list means no SKUs of that type. Definitions are appended list by list, so a SKU
    // named in two lists gets two definitions.
    auto add = [this](const std::vector<std::string>* skus, std::vector<std::string>& kept,
                      eng::StoreProductType type) {
        if (skus == nullptr) return;
        kept = *skus;
        for (const std::string& sku : kept) _catalogProvider.push_back({sku, type, true});
    };
    add(consumableSkus, _consumableSkus, eng::StoreProductType::Consumable);
    add(nonconsumableSkus, _nonconsumableSkus, eng::StoreProductType::NonConsumable);
    add(subscriptionsSkus, _subscriptionsSkus, eng::StoreProductType::Subscription);
}

// Replaces the earlier products, so pointers from GetProduct() must not be kept across this call.
// An empty list still counts as arrived.
void IAPCatalogue::SetProducts(std::vector<eng::StoreProduct> products, bool logMissing) {
    _products = std::move(products);
    _productsArrived = true;
    ValidateProducts(_products, logMissing);
}

// Works on the list passed in and leaves _products alone, but it does overwrite _missingSkus.
void IAPCatalogue::ValidateProducts(const std::vector<eng::StoreProduct>& products, bool logMissing) {
    eng::logInfo("[IAPCatalogue] ValidateStoreControllerSkus");
    // With nothing returned, every requested SKU is missing and there is no product whose
    // availability could be checked.
    if (products.empty()) {
        _missingSkus = GetRequestedSkus();
        if (logMissing) {
            eng::logError(
                "[IAPCatalogue] ValidateStoreControllerSkus - finished initialization and there were no SKUs "
                "returned from the store.");
        }
        return;
    }
    CheckForMissingSkus(products, logMissing);
    CheckForUnavailableSkus(products, logMissing);
}

void IAPCatalogue::CheckForMissingSkus(const std::vector<eng::StoreProduct>& products, bool logMissing) {
    // The views borrow the ids inside products, which avoids copying them; they are used only
    // while that list is unchanged.
    std::unordered_set<std::string_view> returned;
    returned.reserve(products.size());
    for (const eng::StoreProduct& product : products) returned.insert(product.definition.id);
    _missingSkus.clear();
    // Keeps the missing SKUs in request order for the log line, which the unordered set cannot do.
    std::vector<std::string> missing;
    for (const auto* list : {&_consumableSkus, &_nonconsumableSkus, &_subscriptionsSkus}) {
        for (const std::string& sku : *list) {
            // The insert reports whether the SKU is new, so repeats are counted once: requested a,
            // b, b with a returned gives one missing SKU, b.
            if (!returned.contains(sku) && _missingSkus.insert(sku).second) missing.push_back(sku);
        }
    }
    if (missing.empty()) {
        eng::logInfo("[IAPCatalogue] CheckForMissingSkus - No missing SKUs");
        return;
    }
    eng::logInfo("[IAPCatalogue] CheckForMissingSkus - missing " + std::to_string(missing.size()) +
                 " SKUs: " + joinCatalogueSkus(missing));
    // The details are logged as information in either case; logMissing only decides whether an
    // error is raised in the log as well.
    if (logMissing) eng::logError("[IAPCatalogue] CheckForMissingSkus - missing some SKUs");
}

void IAPCatalogue::CheckForUnavailableSkus(const std::vector<eng::StoreProduct>& products, bool logMissing) {
    // Remembers the first available product, so the log can show a working one beside the
    // unavailable ones. It stays null when none is available.
    const eng::StoreProduct* example = nullptr;
    bool anyUnavailable = false;
    for (const eng::StoreProduct& product : products) {
        if (product.availableToPurchase) {
            if (example == nullptr) example = &product;
            continue;
        }
        anyUnavailable = true;
        eng::logInfo("[IAPCatalogue] CheckForUnavailableSkus - unavailable SKU - " +
                     GetProductDetailsString(product));
    }
    if (!anyUnavailable) {
        eng::logInfo("[IAPCatalogue] CheckForUnavailableSkus - no unavailable SKUs");
        return;
    }
    if (example != nullptr) {
        eng::logInfo("[IAPCatalogue] CheckForUnavailableSkus - example available SKU - " +
                     GetProductDetailsString(*example));
    }
    if (logMissing) {
        eng::logError(
            "[IAPCatalogue] CheckForUnavailableSkus - some SKUs were marked unavailable for purchase");
    }
}

// A SKU that appears in more than one list is returned once.
std::unordered_set<std::string> IAPCatalogue::GetRequestedSkus() const {
    std::unordered_set<std::string> skus;
    for (const auto* list : {&_consumableSkus, &_nonconsumableSkus, &_subscriptionsSkus}) {
        skus.insert(list->begin(), list->end());
    }
    return skus;
}

// The first product with this id wins. The pointer refers into _products and is valid until the
// next SetProducts(); null means unknown SKU or no products yet.
const eng::StoreProduct* IAPCatalogue::GetProduct(std::string_view sku) const {
    for (const eng::StoreProduct& product : _products) {
        if (product.definition.id == sku) return &product;
    }
    return nullptr;
}

const eng::StoreProduct& IAPCatalogue::ProductOrThrow(std::string_view sku) const {
    const eng::StoreProduct* product = GetProduct(sku);
    if (product == nullptr) {
        throw eng::ArgumentOutOfRangeException("sku: No product with matching sku found. sku: " +
                                               std::string(sku));
    }
    return *product;
}

// No value means the store has not answered; an empty map means it answered with nothing that can
// be bought.
std::optional<IAPCatalogue::PriceMap> IAPCatalogue::GetPricesForActiveSkus() const {
    if (!_productsArrived) return std::nullopt;
    PriceMap prices;
    for (const eng::StoreProduct& product : _products) {
        if (!product.availableToPurchase) continue;
        // try_emplace keeps the first available product when an id occurs twice.
        prices.try_emplace(product.definition.id, product.isoCurrencyCode, product.localizedPrice);
    }
    return prices;
}

std::optional<std::map<std::string, QuorrelProductMetadata>> IAPCatalogue::GetAllProductMetadata() const {
    if (!_productsArrived) return std::nullopt;
    std::map<std::string, QuorrelProductMetadata> metadata;
    for (const eng::StoreProduct& product : _products) {
        if (!product.availableToPurchase) continue;
        metadata.try_emplace(product.definition.id, QuorrelProductMetadata::ToQuorrelMetadata(product));
    }
    return metadata;
}

std::string IAPCatalogue::GetLocalisedPriceString(std::string_view sku) const {
    return ProductOrThrow(sku).localizedPriceString;
}

std::string IAPCatalogue::GetLocalisedCurrencyCode(std::string_view sku) const {
    return ProductOrThrow(sku).isoCurrencyCode;
}

double IAPCatalogue::GetLocalizedPrice(std::string_view sku) const {
    const eng::StoreProduct* product = GetProduct(sku);
    if (product == nullptr) {
        throw eng::ArgumentOutOfRangeException(
            "sku: [IAPManager] getLocalizedPrice - no product found for sku: " + std::string(sku));
    }
    double price = product->localizedPrice;
    // A zero is treated as "no number given", so the price is read from the display text: "$4.99"
    // becomes "4.99" and then 4.99.
    if (price == 0.0) {
        const std::string text = ValueStringOf(product->localizedPriceString);
        double parsed = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text must be consumed. "5-3" would stop at the minus sign with 5 read, so it
        // is refused and the price stays zero. An empty text fails as well.
        if (error == std::errc() && end == text.data() + text.size()) price = parsed;
    }
    // Still zero after the fallback, so a product whose price really is zero also ends in this
    // exception.
    if (price == 0.0) {
        throw eng::ArgumentOutOfRangeException(
            "sku: [IAPManager] getLocalizedPrice - no price found for sku: " + std::string(sku));
    }
    return price;
}

std::string IAPCatalogue::GetValueStringForSKU(std::string_view sku) const {
    return ValueStringOf(GetLocalisedPriceString(sku));
}

// Characters are collected from the end and reversed on return: "1,234.50" is gathered as
// "05.4321" and comes back as "1234.50". Currency signs, spaces and commas are dropped. An empty
// text gives an empty result.
std::string IAPCatalogue::ValueStringOf(std::string_view priceText) {
    std::string kept;
    bool stopMet = false;
    // Backwards, so the full stop kept is the last one: the decimal point of "1.234.567".
    for (std::size_t i = priceText.size(); i-- > 0;) {
        const char c = priceText[i];
        if ((c >= '0' && c <= '9') || c == '-') {
            kept.push_back(c);
        } else if (c == '.' && !stopMet) {
            stopMet = true;
            kept.push_back(c);
        }
    }
    return std::string(kept.rbegin(), kept.rend());
}

// Adds to the caller's map and leaves its other entries in place. Unavailable products are
// included, unlike in GetPricesForActiveSkus(), and the last product wins when an id repeats.
void IAPCatalogue::PopulateAllProductLocalisedPriceStrings(
    std::map<std::string, std::string>& localisedPrices) const {
    if (!_productsArrived) {
        eng::logError("PopulateAllProductLocalisedPriceStrings() FAIL: Store not initialised.");
        return;
    }
    for (const eng::StoreProduct& product : _products) {
        localisedPrices[product.definition.id] = product.localizedPriceString;
    }
}

// False covers three cases: no products yet, an unknown SKU, and a known product that cannot be
// bought. Only the first logs an error.
bool IAPCatalogue::IsProductAvailableToPurchase(std::string_view sku) const {
    if (!_productsArrived) {
        eng::logError("[IAPManager] IsProductAvailableToPurchase FAIL: store not initialised.");
        return false;
    }
    const eng::StoreProduct* product = GetProduct(sku);
    return product != nullptr && product->availableToPurchase;
}

// Reflects the latest validation, so before one has run it is false for every SKU; a SKU that was
// never requested is not reported as missing either.
bool IAPCatalogue::IsRequestedSkuMissingFromStoreResponse(std::string_view sku) const {
    return _missingSkus.contains(std::string(sku));
}

// "enabled" comes from the definition, not from availableToPurchase, so a product logged as
// unavailable can still show True.
std::string IAPCatalogue::GetProductDetailsString(const eng::StoreProduct& product) {
    return "id: " + product.definition.id + ", localizedPriceString: " + product.localizedPriceString +
           ", isoCurrencyCode: " + product.isoCurrencyCode + ", " +
           "enabled: " + (product.definition.enabled ? "True" : "False");
}

}  // namespace Stagehold
