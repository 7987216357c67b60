#include "Gatewise/Core/ErrorLogging/LogSecretFilter.h"

#include "engine/Regex/Regex.h"
#include "engine/Regex/RegexOptions.h"

namespace Gatewise {

namespace {

// A key names a secret when it contains one of these words ("access_token", "refreshToken",
// "client_secret", "Payload.receipt", "jws").
constexpr const char* SecretKey =
    R"([A-Za-z0-9_.\-]*(?:token|password|passwd|secret|receipt|jws|authori[sz]ation|auth_code)[A-Za-z0-9_.\-]*)";

const eng::Regex& quotedValues() {
    // "key": "value", also inside JSON that is itself a string ("key\":\"value\"").
    static const eng::Regex pattern(
        std::string(R"((\\?")") + SecretKey + R"(\\?"\s*:\s*\\?")((?:\\\\|\\(?!")|[^"\\])*)(\\?"))",
        eng::RegexOptions::IgnoreCase);
    return pattern;
}

const eng::Regex& formValues() {
    // key=value in a form, a query or a log line, up to the next separator.
    static const eng::Regex pattern(std::string(R"((?<![A-Za-z0-9_])()") + SecretKey + R"(=)[^&\s"',;]+)",
                                    eng::RegexOptions::IgnoreCase);
    return pattern;
}

const eng::Regex& bearerValues() {
    static const eng::Regex pattern(R"((\b(?:Bearer|Basic)\s+)[A-Za-z0-9\-._~+/=]+)",
                                    eng::RegexOptions::IgnoreCase);
    return pattern;
}

}  // namespace

std::string LogSecretFilter::Redact(std::string_view text) {
    if (text.empty()) return {};
    std::string out = quotedValues().replace(text, "$1<redacted>$3");
    out = formValues().replace(out, "$1<redacted>");
    out = bearerValues().replace(out, "$1<redacted>");
    return out;
}

}  // namespace Gatewise
