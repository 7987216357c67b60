/*
 * Builds signed JSON receipts and checks them. Both directions take their signed text from
 * receiptSignedText(), so changing that text makes receipts written earlier fail verification. The
 * check computes the expected digest from the caller's id and sku, after the receipt's own fields
 * have been found equal to them.
 */
#include "engine/Store/StoreReceipt.h"

#include <optional>

#include "engine/Crypto/HmacSha256.h"
#include "engine/Json/Value.h"

namespace eng {

namespace {

std::string receiptSignedText(std::string_view transactionId, std::string_view sku) {
    // The newline marks where the id ends: "a1" with "b" gives "a1\nb", while "a" with "1b" gives
    // "a\n1b", so these two pairs sign different texts.
    std::string text(transactionId);
    text += '\n';
    text += sku;
    return text;
}

}  // namespace

const std::string& StoreReceipt::DefaultKey() {
    static const std::string key = "glissom-headless-store-receipts";
    return key;
}

std::string StoreReceipt::sign(std::string_view transactionId, std::string_view sku, std::string_view key) {
    json::Value receipt = json::Value::object();
    receipt.set("store", "headless");
    receipt.set("transaction_id", std::string(transactionId));
    receipt.set("sku", std::string(sku));
    receipt.set("signature", HmacSha256::hex(key, receiptSignedText(transactionId, sku)));
    return receipt.dump();
}

bool StoreReceipt::verify(std::string_view receipt, std::string_view transactionId, std::string_view sku,
                          std::string_view key) {
    std::optional<json::Value> tree = json::Value::parse(receipt);
    if (!tree || !tree->isObject()) return false;
    const json::Value* id = tree->find("transaction_id");
    const json::Value* product = tree->find("sku");
    const json::Value* signature = tree->find("signature");
    // Presence and type are settled before asString() is dereferenced below; a receipt whose sku
    // is a number ends here with false.
    if (id == nullptr || product == nullptr || signature == nullptr || !id->isString() ||
        !product->isString() || !signature->isString()) {
        return false;
    }
    if (*id->asString() != transactionId || *product->asString() != sku) return false;
    return HmacSha256::sameDigest(*signature->asString(),
                                  HmacSha256::hex(key, receiptSignedText(transactionId, sku)));
}

}  // namespace eng
