// The products' arrival in a large shop: 500 requested SKUs and the store's 500 products (one in ten not
// for sale) validated against each other and the price map built. Goal: under 1 ms on one core, and
// within three times a plain loop that only builds the same map.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "platform-server/IAPCatalogue.h"

namespace {

constexpr int kCatalogueProducts = 500;

struct CatalogueSample {
    std::vector<std::string> skus;
    std::vector<eng::StoreProduct> products;

    CatalogueSample() {
        for (int i = 0; i < kCatalogueProducts; ++i) {
            const std::string sku = "com.pellumbra.glissom.pack_" + std::to_string(i);
            skus.push_back(sku);
            eng::StoreProduct product;
            product.definition = {sku, eng::StoreProductType::Consumable, true};
            product.localizedPriceString = "$" + std::to_string(i % 50) + ".99";
            product.localizedPrice = i % 50 + 0.99;
            product.isoCurrencyCode = "USD";
            product.localizedTitle = "Pack " + std::to_string(i);
            product.availableToPurchase = i % 10 != 0;
            products.push_back(std::move(product));
        }
    }
};

const CatalogueSample& catalogueSample() {
    static const CatalogueSample sample;
    return sample;
}

void CatalogueValidateAndPriceMap(benchmark::State& state) {
    eng::Engine engine{bench::QuietEngine()};
    const CatalogueSample& sample = catalogueSample();
    for (auto _ : state) {
        Stagehold::IAPCatalogue catalogue(&sample.skus, nullptr, nullptr);
        catalogue.SetProducts(sample.products, false);
        auto prices = catalogue.GetPricesForActiveSkus();
        benchmark::DoNotOptimize(prices);
        eng::logger().clearEntries();
    }
    bench::nanosecondsAtMost(state, 1e6, {{3.0, "CataloguePriceMapPlainLoop"}});
}
BENCHMARK(CatalogueValidateAndPriceMap)->Unit(benchmark::kMicrosecond);

// The yardstick: the products copied as they arrive and the map of the ones for sale, nothing checked.
void CataloguePriceMapPlainLoop(benchmark::State& state) {
    const CatalogueSample& sample = catalogueSample();
    for (auto _ : state) {
        std::vector<eng::StoreProduct> arrived = sample.products;
        std::map<std::string, std::pair<std::string, double>> prices;
        for (const eng::StoreProduct& product : arrived) {
            if (product.availableToPurchase)
                prices.try_emplace(product.definition.id, product.isoCurrencyCode, product.localizedPrice);
        }
        benchmark::DoNotOptimize(prices);
    }
}
BENCHMARK(CataloguePriceMapPlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
