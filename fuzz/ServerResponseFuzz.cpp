// A server answer's body read by the response classes, as the request layer hands it over. Every class
// must call back exactly once, and what it read must be written as text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Core/Engine.h"
#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform-server/Constants.h"
#include "platform-server/EmptyData.h"
#include "platform-server/GetAccountsData.h"
#include "platform-server/HCTransactionData.h"
#include "platform-server/LoginData.h"
#include "platform-server/PublicCounterData.h"
#include "platform-server/PublicCountersListData.h"
#include "platform-server/QuorrelLoginGetOAuthTokenData.h"

namespace {

eng::Engine& fuzzEngine() {
    eng::Engine& engine = fuzz::quietEngine();
    Stagehold::Constants::_uniqueIdentifierOverride() = "fuzz-device";
    return engine;
}

template <class Data>
void readAndRoundTrip(const eng::HttpResponse& response) {
    int calls = 0;
    Data data([&calls](Data&) { ++calls; });
    data.ProcessResponse(response);
    FUZZ_CHECK(calls == 1);
    const std::string written = eng::json::toJson(data);
    Data reread([](Data&) {});
    FUZZ_CHECK(eng::json::fromJsonOverwrite(written, reread).ok());
    FUZZ_CHECK(eng::json::toJson(reread) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzEngine();
    eng::HttpResponse response;
    // The first byte picks the status, so refusals and failed exchanges with a body are read too.
    const int statuses[] = {200, 400, 500, 0};
    response.status = size > 0 ? statuses[data[0] % 4] : 200;
    if (response.status == 0) response.transport = eng::HttpTransportStatus::ConnectFailure;
    const std::string_view body =
        size > 0 ? std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string_view();
    response.bytes.assign(body.begin(), body.end());
    response.text.assign(body);

    readAndRoundTrip<Stagehold::EmptyData>(response);
    readAndRoundTrip<Stagehold::HCTransactionData>(response);
    readAndRoundTrip<Stagehold::GetAccountsData>(response);
    readAndRoundTrip<Stagehold::PublicCountersListData>(response);
    readAndRoundTrip<Stagehold::QuorrelLoginGetOAuthTokenData>(response);
    readAndRoundTrip<Stagehold::PublicCounterData>(response);
    if (response.status != 200) readAndRoundTrip<Stagehold::LoginData>(response);  // 200 writes the cache
    return 0;
}
