#include "engine/Http/HttpClient.h"

#include "engine/Http/FakeHttpClient.h"
#include "engine/Runtime/ServiceSlot.h"

namespace eng {

// Process-wide in the design; each engine has its own here, so every test starts with a fresh fake.
HttpClient& httpClient() {
    return slotService<HttpClient, FakeHttpClient>();
}

void setHttpClient(std::unique_ptr<HttpClient> client) {
    setSlotService(std::move(client), "setHttpClient");
}

}  // namespace eng
