#pragma once
// What the targets over the server client share: the engine with a device id (the client asks for one)
// and, where a target reads files or accounts, the server constants; the answer as the request layer
// hands it over; and the check that a response class calls back exactly once and writes what it read as
// text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Runtime/Engine.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform-server/Constants.h"
#include "platform-server/ServerConstants.h"

namespace fuzz {

inline eng::Engine& serverEngine() {
    eng::Engine& engine = quietEngine();
    Stagehold::Constants::_uniqueIdentifierOverride() = "fuzz-device";
    return engine;
}

// The same with the game's server constants injected, as the account provider and the cache files read
// them.
inline eng::Engine& serverEngineWithConstants() {
    eng::Engine& engine = serverEngine();
    static Stagehold::ServerConstants constants;
    Stagehold::Constants::InjectServerConstantsOfGame(&constants);
    return engine;
}

// An answer with this status and body; status 0 is an exchange that failed before any answer.
inline eng::HttpResponse answer(int status, std::string_view body) {
    eng::HttpResponse response;
    response.status = status;
    if (status == 0) response.transport = eng::HttpTransportStatus::ConnectFailure;
    response.bytes.assign(body.begin(), body.end());
    response.text.assign(body);
    return response;
}

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// Data is made with its callback, which may take a generic view of it (hence auto&).
template <class Data>
void readAndRoundTrip(const eng::HttpResponse& response) {
    int calls = 0;
    Data data([&calls](auto&) { ++calls; });
    data.ProcessResponse(response);
    FUZZ_CHECK(calls == 1);
    const std::string written = eng::json::toJson(data);
    Data reread([](auto&) {});
    FUZZ_CHECK(eng::json::fromJsonOverwrite(written, reread).ok());
    FUZZ_CHECK(eng::json::toJson(reread) == written);
}

}  // namespace fuzz
