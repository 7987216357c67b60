#pragma once
// A store product's texts and price, apart from the store's own types.
#include <string>

namespace eng {
struct StoreProduct;
}

namespace Stagehold {

struct QuorrelProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;

    static QuorrelProductMetadata ToQuorrelMetadata(const eng::StoreProduct& product);
};

}  // namespace Stagehold
