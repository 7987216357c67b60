/*
 * Copies a store product's texts, currency code and price into a plain struct that needs no store
 * header.
 */
#include "platform-server/QuorrelProductMetadata.h"

#include "engine/Store/StoreTypes.h"

namespace Stagehold {

QuorrelProductMetadata QuorrelProductMetadata::ToQuorrelMetadata(const eng::StoreProduct& product) {
    return {product.localizedPriceString, product.localizedTitle, product.localizedDescription,
            product.isoCurrencyCode, product.localizedPrice};
}

}  // namespace Stagehold
