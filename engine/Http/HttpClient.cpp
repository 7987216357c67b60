#include "engine/Http/HttpClient.h"

#include <stdexcept>

#include "engine/Core/Engine.h"
#include "engine/Core/StateSlots.h"
#include "engine/Http/FakeHttpClient.h"

namespace eng {

namespace {
// Process-wide in the design; each engine has its own here, so every test starts with a fresh fake.
struct HttpClientSlot {
    std::unique_ptr<HttpClient> client;
};
}  // namespace

HttpClient& httpClient() {
    auto& slot = engine().state().get<HttpClientSlot>();
    if (!slot.client) slot.client = std::make_unique<FakeHttpClient>();
    return *slot.client;
}

void setHttpClient(std::unique_ptr<HttpClient> client) {
    if (!client) throw std::invalid_argument("setHttpClient: no client given");
    engine().state().get<HttpClientSlot>().client = std::move(client);
}

}  // namespace eng
