#pragma once
// The download of one asset bundle through the engine's shared HTTP client. With a version hash the
// download cache comes first: a copy of that version is loaded from the cache (response code 0) and
// only a missing or unreadable copy is fetched; a fetched bundle that loads is then stored in the cache
// for writing under its name (the last part of the address) and version. A body that does not load, as
// a short or damaged one, or whose CRC-32 is not the one asked for (0: no check), is a data-processing
// error: no bundle, and nothing is cached.
//
// The outcome arrives at a hand-over step after send(), never inside it. abort() ends the download at
// once as a connection error; its answer, when it comes, is dropped. The HTTP callback holds only the
// download's shared state, never the object, so the object may go first. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Groundwell/AssetBundles/Hash128.h"

namespace Quorrel::Groundwell::AssetBundles {

class AssetBundle;

class AssetBundleDownload {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    AssetBundleDownload(std::string url, std::optional<Hash128> version, std::uint32_t crc);

    void send();
    void abort();

    const std::string& url() const;
    bool isDone() const;
    // 0 until done, then 1 (the client reports no partial progress).
    float progress() const;
    Result result() const;
    // The HTTP status; 0 when no server answered or the copy came from the cache.
    int responseCode() const;
    const std::string& error() const;
    // The loaded bundle after a success; null otherwise.
    std::shared_ptr<AssetBundle> assetBundle() const;

    // The name a bundle at the address has: the last part of its path, without query or fragment.
    static std::string bundleNameOf(std::string_view url);

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Quorrel::Groundwell::AssetBundles
