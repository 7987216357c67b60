// The purchase service's answers: the confirmation's (first byte even) and the check's (odd). Whatever
// the body, the reader ends with a readable record, a confirmation names both its transaction and its
// product or counts as carrying no data, and an answer with error codes is never read as a success.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/ServerAnswer.h"
#include "platform-server/CheckTransactionResponse.h"
#include "platform-server/ConfirmIAPResponse.h"
#include "platform-server/IAPManager.h"

using namespace Stagehold;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::serverEngine();
    if (size == 0) return 0;
    const eng::HttpResponse response = fuzz::answer(200, fuzz::textOf(data + 1, size - 1));
    if (data[0] % 2 == 0) {
        ConfirmIAPResponse confirm;
        confirm.ProcessResponse(response);
        if (confirm.HasData()) {
            FUZZ_CHECK(!confirm.data->transaction_id.empty() && !confirm.data->sku.empty());
        }
        const IAPErrors error = IAPManager::ErrorOf(confirm, true);
        if (confirm.HasError(802) || confirm.HasError(804)) FUZZ_CHECK(error == IAPErrors::DuplicatePurchase);
        if (!confirm.errors.empty()) FUZZ_CHECK(confirm.HasErrors());
    } else {
        CheckTransactionResponse check;
        check.ProcessResponse(response);
        if (!check.errors.empty()) FUZZ_CHECK(check.HasErrors());
        const IAPErrors error = IAPManager::ErrorOf(check, false);
        FUZZ_CHECK(error == IAPErrors::PurchasePending || error == IAPErrors::UnknownError);
    }
    return 0;
}
