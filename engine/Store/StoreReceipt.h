#pragma once
// The receipts the headless store writes: a JSON object naming the transaction and its product, signed
// with HMAC-SHA-256 under a key the store shares with whoever checks its receipts (the local server).
// The key is a setting of both sides; DefaultKey() is the one they share unless told otherwise.
#include <string>
#include <string_view>

namespace eng {

class StoreReceipt {
public:
    static const std::string& DefaultKey();
    static std::string sign(std::string_view transactionId, std::string_view sku, std::string_view key);
    // True only for a receipt this key signed for exactly this transaction and product.
    static bool verify(std::string_view receipt, std::string_view transactionId, std::string_view sku,
                       std::string_view key);
};

}  // namespace eng
