// The user answer as the save download reads it (first byte even) and as the upload reads its answer
// (odd). The first byte also says whether a local copy is kept (bit 1), its save_seq (bits 2 and 3) and
// the status (bits 4 and 5); the rest is the body. The callback runs exactly once; of a download that
// reads, the copy with the higher save_seq is delivered and only the server's, when it wins, replaces the
// cached copy; one that does not read leaves the cached copy as it was and the local copy is delivered,
// or without one the answer with code 40. What was read is written as text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ServerAnswer.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "platform-server/InvalidDataException.h"
#include "platform-server/ReturnedDataSerialiser.h"
#include "platform-server/ReturnedUserData.h"

namespace {

using Download = Stagehold::ReturnedUserData<Glissom::Data::Server::GlissomGameData,
                                             Glissom::Data::Server::GlissomPublicData>;

// The previous download's answer, cached before each run.
constexpr const char* kPrevious = R"({"errors":[],"userGame":{"id":7,"save_seq":2}})";

std::string cachedText(const std::string& fileName) {
    try {
        return Stagehold::ReturnedDataSerialiser().Deserialise(fileName);
    } catch (const Stagehold::InvalidDataException&) {
        return {};
    }
}

void checkRoundTrip(const Download& read) {
    const std::string written = eng::json::toJson(read);
    Download again;
    FUZZ_CHECK(eng::json::fromJsonOverwrite(written, again).ok());
    FUZZ_CHECK(eng::json::toJson(again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::serverEngineWithConstants();
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    const int statuses[] = {200, 400, 500, 0};
    const eng::HttpResponse response =
        fuzz::answer(statuses[(choice >> 4) % 4], fuzz::textOf(data + 1, size - 1));

    int calls = 0;
    const Download* delivered = nullptr;
    Download download([&calls, &delivered](Download& chosen) {
        ++calls;
        delivered = &chosen;
    });
    std::shared_ptr<Download> local;
    if (choice & 2) {
        local = std::make_shared<Download>();
        local->userGame.save_seq = (choice >> 2) % 4;
        download.SetLocalCacheVersion(local);
    }

    if (choice % 2 == 1) {
        download.ProcessBytesResponse(response);
        FUZZ_CHECK(calls == 1 && delivered == &download);
        if (response.bytes.empty()) FUZZ_CHECK(download.HasError(40));
        checkRoundTrip(download);
        return 0;
    }

    const std::string& cacheFile = download.cacheFileName;
    Stagehold::ReturnedDataSerialiser().Serialise(kPrevious, cacheFile);
    FUZZ_CHECK(cachedText(cacheFile) == kPrevious);
    download.ProcessStringResponse(response);
    FUZZ_CHECK(calls == 1);
    const std::string cached = cachedText(cacheFile);
    if (!download.IsSuccessStatusCode) {
        FUZZ_CHECK(cached == kPrevious);
    } else if (delivered == &download) {
        if (cached == download.rawResponseJson) {
            // It read and won: the server's copy replaced the cached one.
            FUZZ_CHECK(!local || local->userGame.save_seq < download.userGame.save_seq);
        } else {
            // It did not read and there was no local copy to go on with: refused, the cache as it was.
            FUZZ_CHECK(!local && cached == kPrevious && download.HasError(40));
        }
    } else {
        // The local copy won, or the answer did not read: the cache stays as it was.
        FUZZ_CHECK(local && delivered == local.get() && cached == kPrevious);
    }
    checkRoundTrip(download);
    return 0;
}
