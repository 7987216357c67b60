#pragma once
// What the game did with a purchase the server accepted. Only a delivery (or one made before) lets the
// purchasing client finish the order, and only once the save holding it is on disk.
namespace Stagehold {

enum class PurchaseDelivery {
    Delivered,
    AlreadyDelivered,
    // Nothing could be given (the product is unknown to the game): the order stays unfinished.
    Undeliverable,
};

const char* toString(PurchaseDelivery delivery);

}  // namespace Stagehold
