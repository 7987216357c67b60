#include "local-server/Http/RequestLog.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/Json/Value.h"
#include "engine/Random/SecureRandom.h"

namespace glissom::server {
namespace {

constexpr std::array<std::string_view, 6> kSecretFields = {"token",         "code",         "password",
                                                           "refresh_token", "access_token", "client_secret"};

bool isSecretField(std::string_view name) {
    for (std::string_view secret : kSecretFields) {
        if (name == secret) {
            return true;
        }
    }
    return false;
}

bool isFormBody(const ServerRequest& request) {
    const std::string type = request.header("Content-Type");
    constexpr std::string_view kForm = "application/x-www-form-urlencoded";
    return type.size() >= kForm.size() &&
           ServerRequest::sameName(std::string_view(type).substr(0, kForm.size()), kForm);
}

}  // namespace

// A JSON body (a login's "access_token") is written again only when it holds a secret field, so every
// other body stays byte for byte as it came. Its "code" is a coupon's or an error's, not a sign-in code
// (those travel in forms and queries), so it stays readable.
bool RequestLog::redactJson(eng::json::Value& value) const {
    bool changed = false;
    if (eng::json::Value::Object* members = value.asObject()) {
        for (eng::json::Value::Member& member : *members) {
            if (member.key != "code" && isSecretField(member.key) && !member.value.isNull()) {
                const std::string* text = member.value.asString();
                member.value = redacted(text != nullptr ? *text : member.value.dump());
                changed = true;
            } else {
                changed = redactJson(member.value) || changed;
            }
        }
    } else if (eng::json::Value::Array* elements = value.asArray()) {
        for (eng::json::Value& element : *elements) changed = redactJson(element) || changed;
    }
    return changed;
}

std::string RequestLog::redactedJson(std::string_view body) const {
    std::optional<eng::json::Value> tree = eng::json::Value::parse(body);
    if (!tree || !redactJson(*tree)) return std::string(body);
    return tree->dump();
}

RequestLog::RequestLog() {
    eng::SecureRandom::fill(std::span<std::uint8_t>(key_.data(), key_.size()));
}

std::string RequestLog::redacted(std::string_view secret) const {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
         reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data(), &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "[redacted ";
    for (unsigned int i = 0; i < 8 && i < length; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xf]);
    }
    out.push_back(']');
    return out;
}

// "a=1&token=x" keeps its shape, with the secret fields' values (still percent-encoded) redacted.
std::string RequestLog::redactedFields(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    while (true) {
        const std::size_t amp = text.find('&');
        const std::string_view pair = text.substr(0, amp);
        const std::size_t eq = pair.find('=');
        if (eq != std::string_view::npos && isSecretField(pair.substr(0, eq))) {
            out.append(pair.substr(0, eq + 1));
            out.append(redacted(pair.substr(eq + 1)));
        } else {
            out.append(pair);
        }
        if (amp == std::string_view::npos) {
            return out;
        }
        out.push_back('&');
        text.remove_prefix(amp + 1);
    }
}

ServerRequest RequestLog::redactedCopy(const ServerRequest& request) const {
    ServerRequest copy;
    copy.method = request.method;
    copy.path = request.path;
    copy.query = redactedFields(request.query);
    copy.headers = request.headers;
    for (auto& [name, value] : copy.headers) {
        if (ServerRequest::sameName(name, "Authorization")) {
            // The scheme stays readable ("Bearer", "Basic"); the credentials do not.
            const std::size_t blank = value.find(' ');
            value = blank == std::string::npos
                        ? redacted(value)
                        : value.substr(0, blank + 1) + redacted(std::string_view(value).substr(blank + 1));
        }
    }
    const std::string_view body = std::string_view(request.body).substr(0, kMaxBodyBytes);
    const std::size_t first = body.find_first_not_of(" \t\r\n");
    const bool json = first != std::string_view::npos && (body[first] == '{' || body[first] == '[');
    copy.body = isFormBody(request) ? redactedFields(body) : json ? redactedJson(body) : std::string(body);
    return copy;
}

void RequestLog::add(const ServerRequest& request) {
    ServerRequest entry = redactedCopy(request);
    std::lock_guard lock(mutex_);
    if (entries_.size() == kMaxEntries) {
        entries_.pop_front();
    }
    entries_.push_back(std::move(entry));
}

std::vector<ServerRequest> RequestLog::entries() const {
    std::lock_guard lock(mutex_);
    return {entries_.begin(), entries_.end()};
}

std::size_t RequestLog::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void RequestLog::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace glissom::server
