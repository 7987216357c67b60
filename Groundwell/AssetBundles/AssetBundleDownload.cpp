/*
 * Carries a download from send() to one recorded outcome in a shared State, which the getters
 * read. Without a version, send() goes straight to HTTP; with one, a posted step tries the cache
 * and falls back to the same fetch. The answer is judged in order: transport, status, whether the
 * bundle loads, and only then is it stored. Each ending goes through finish().
 */
#include "Groundwell/AssetBundles/AssetBundleDownload.h"

#include <vector>

#include "Groundwell/AssetBundles/AssetBundle.h"
#include "Groundwell/AssetBundles/AssetBundleCaching.h"
#include "engine/Http/HttpClient.h"
#include "engine/Http/HttpStatusName.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"

namespace Quorrel::Groundwell::AssetBundles {

struct AssetBundleDownload::State {
    std::string url;
    std::string name;
    std::optional<Hash128> version;
    std::uint32_t crc = 0;
    bool sent = false;
    bool done = false;
    bool aborted = false;
    Result result = Result::InProgress;
    int responseCode = 0;
    std::string error;
    std::shared_ptr<AssetBundle> bundle;
};

namespace {
using State = AssetBundleDownload::State;
using Result = AssetBundleDownload::Result;

// Sets the outcome fields together, so an error text never remains from elsewhere: a success
// leaves it empty. Once done is set, abort() has no effect.
void finish(State& s, Result result, std::string error = {}) {
    s.result = result;
    s.error = std::move(error);
    s.done = true;
}

void answered(const std::shared_ptr<State>& s, const eng::HttpResponse& response) {
    // abort() has already finished this state, and a late answer would overwrite its result.
    if (s->aborted) return;
    s->responseCode = response.status;
    if (response.transport != eng::HttpTransportStatus::None) {
        finish(*s, Result::ConnectionError,
               response.exceptionText.empty() ? eng::httpTransportStatusName(response.transport)
                                              : response.exceptionText);
        return;
    }
    if (response.status >= 400) {
        const std::string phrase =
            response.reasonPhrase.empty() ? eng::httpReasonPhrase(response.status) : response.reasonPhrase;
        // The status and phrase are joined to a fixed prefix: 404 with the server's phrase "Not
        // Found" reads "HTTP/1.1 404 Not Found".
        finish(*s, Result::ProtocolError, "HTTP/1.1 " + std::to_string(response.status) + " " + phrase);
        return;
    }
    s->bundle = AssetBundle::loadFromMemory(s->name, response.bytes, s->crc);
    if (!s->bundle) {
        finish(*s, Result::DataProcessingError, "the downloaded data is not a loadable AssetBundle");
        return;
    }
    // Storing comes after the load, so bytes that failed it are never cached. A failed store costs
    // only a warning, since the bundle is already in memory and the download still succeeds.
    if (s->version) {
        if (auto cache = AssetBundleCaching::currentCacheForWriting()) {
            std::string storeError;
            if (!cache->store(s->name, *s->version, response.bytes, &storeError))
                eng::logWarning("AssetBundle '" + s->name +
                                "' was not stored in the download cache: " + storeError);
        }
    }
    finish(*s, Result::Success);
}

void fetch(const std::shared_ptr<State>& s) {
    eng::HttpRequest request;
    request.url = s->url;
    request.read = eng::HttpReadMode::Bytes;
    eng::httpClient().send(std::move(request),
                           [s](const eng::HttpResponse& response) { answered(s, response); });
}

// The cached copy of the version when there is one that loads; a copy that does not is dropped.
bool loadCached(const std::shared_ptr<State>& s) {
    // Needs a version, which send() has checked before posting the step that leads here.
    auto cache = AssetBundleCaching::findCached(s->name, *s->version);
    if (!cache) return false;
    auto bytes = cache->read(s->name, *s->version);
    if (bytes) s->bundle = AssetBundle::loadFromMemory(s->name, *bytes, s->crc);
    // One test covers both failures: the bundle is still null when the file could not be read and
    // when its bytes did not load.
    if (!s->bundle) {
        eng::logWarning("The cached copy of AssetBundle '" + s->name + "' (" + s->version->toString() +
                        ") does not load; it is dropped and downloaded again.");
        cache->remove(s->name, *s->version);
        return false;
    }
    finish(*s, Result::Success);
    return true;
}
}  // namespace

AssetBundleDownload::AssetBundleDownload(std::string url, std::optional<Hash128> version, std::uint32_t crc)
    : state_(std::make_shared<State>()) {
    // The name must be taken before the next line moves the address away.
    state_->name = bundleNameOf(url);
    state_->url = std::move(url);
    state_->version = version;
    state_->crc = crc;
}

void AssetBundleDownload::send() {
    // A download runs once; further calls do nothing, even after it has finished.
    if (state_->sent) return;
    state_->sent = true;
    if (!state_->version) {
        fetch(state_);
        return;
    }
    // Also a cached copy arrives at the next hand-over, as an answer would.
    eng::engine().post([s = state_] {
        // abort() may have come between send() and this step, in which case neither the cache nor
        // the network is touched. When loadCached returns true it has already finished the
        // download.
        if (s->aborted || loadCached(s)) return;
        fetch(s);
    });
}

void AssetBundleDownload::abort() {
    // A finished download keeps its result and its bundle.
    if (state_->done) return;
    state_->aborted = true;
    state_->bundle = nullptr;
    finish(*state_, Result::ConnectionError, "Request aborted");
}

const std::string& AssetBundleDownload::url() const {
    return state_->url;
}
bool AssetBundleDownload::isDone() const {
    return state_->done;
}
float AssetBundleDownload::progress() const {
    return state_->done ? 1.0f : 0.0f;
}
AssetBundleDownload::Result AssetBundleDownload::result() const {
    return state_->result;
}
int AssetBundleDownload::responseCode() const {
    return state_->responseCode;
}
const std::string& AssetBundleDownload::error() const {
    return state_->error;
}
std::shared_ptr<AssetBundle> AssetBundleDownload::assetBundle() const {
    return state_->result == Result::Success ? state_->bundle : nullptr;
}

std::string AssetBundleDownload::bundleNameOf(std::string_view url) {
    // The query is cut off first because it may itself hold slashes: "files/ui.bundle?dir=a/b"
    // gives ui.bundle, where searching for the last slash first would give b. A path that ends in
    // a slash gives an empty name.
    const auto end = url.find_first_of("?#");
    if (end != std::string_view::npos) url = url.substr(0, end);
    const auto slash = url.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

}  // namespace Quorrel::Groundwell::AssetBundles
