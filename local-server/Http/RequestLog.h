#pragma once
// The latest requests the local server received, for tests to read: method, path, query, headers and
// body, with their secrets redacted. Kept in memory only and never written to the engine log. Bounded:
// the newest kMaxEntries requests, each body cut after its first kMaxBodyBytes. Redacted: the
// credentials of the "Authorization" header, and the values of the secret fields (token, code,
// password, refresh_token, access_token, client_secret) of the query, of a form body and, at any depth,
// of a JSON body, are kept only as `redacted(secret)`. Written by the handler threads, read by the test thread: each call takes the
// one lock.
#include <array>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json/Fwd.h"
#include "local-server/Http/ServerRequest.h"

namespace glissom::server {

class RequestLog {
public:
    static constexpr std::size_t kMaxEntries = 1000;
    static constexpr std::size_t kMaxBodyBytes = 16 * 1024;

    RequestLog();

    void add(const ServerRequest& request);
    std::vector<ServerRequest> entries() const;
    std::size_t size() const;
    void clear();

    // What a secret becomes in this log: "[redacted " and 16 hexadecimal digits of a digest keyed with
    // this log's own random key, then "]". The same secret always reads the same, so a test can tell
    // which token a client sent, while the log holds nothing to replay or to guess a password from.
    std::string redacted(std::string_view secret) const;

private:
    ServerRequest redactedCopy(const ServerRequest& request) const;
    std::string redactedFields(std::string_view text) const;
    std::string redactedJson(std::string_view body) const;
    bool redactJson(eng::json::Value& value) const;

    std::array<unsigned char, 32> key_{};
    mutable std::mutex mutex_;
    std::deque<ServerRequest> entries_;
};

}  // namespace glissom::server
