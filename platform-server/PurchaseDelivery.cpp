/*
 * Gives each delivery outcome its enumerator name as text; a value outside the enumeration also
 * reads as "Undeliverable".
 */
#include "platform-server/PurchaseDelivery.h"

namespace Stagehold {

const char* toString(PurchaseDelivery delivery) {
    switch (delivery) {
        case PurchaseDelivery::Delivered:
            return "Delivered";
        case PurchaseDelivery::AlreadyDelivered:
            return "AlreadyDelivered";
        case PurchaseDelivery::Undeliverable:
            return "Undeliverable";
    }
    return "Undeliverable";
}

}  // namespace Stagehold
