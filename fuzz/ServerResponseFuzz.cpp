// A server answer's body read by the response classes, as the request layer hands it over. Every class
// must call back exactly once, and what it read must be written as text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Http/HttpResponse.h"
#include "fuzz/ServerAnswer.h"
#include "platform-server/EmptyData.h"
#include "platform-server/GetAccountsData.h"
#include "platform-server/HCTransactionData.h"
#include "platform-server/LoginData.h"
#include "platform-server/PublicCounterData.h"
#include "platform-server/PublicCountersListData.h"
#include "platform-server/QuorrelLoginGetOAuthTokenData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::serverEngine();
    // The first byte picks the status, so refusals and failed exchanges with a body are read too.
    const int statuses[] = {200, 400, 500, 0};
    const int status = size > 0 ? statuses[data[0] % 4] : 200;
    const std::string_view body = size > 0 ? fuzz::textOf(data + 1, size - 1) : std::string_view();
    const eng::HttpResponse response = fuzz::answer(status, body);

    fuzz::readAndRoundTrip<Stagehold::EmptyData>(response);
    fuzz::readAndRoundTrip<Stagehold::HCTransactionData>(response);
    fuzz::readAndRoundTrip<Stagehold::GetAccountsData>(response);
    fuzz::readAndRoundTrip<Stagehold::PublicCountersListData>(response);
    fuzz::readAndRoundTrip<Stagehold::QuorrelLoginGetOAuthTokenData>(response);
    fuzz::readAndRoundTrip<Stagehold::PublicCounterData>(response);
    if (response.status != 200)
        fuzz::readAndRoundTrip<Stagehold::LoginData>(response);  // 200 writes the cache
    return 0;
}
