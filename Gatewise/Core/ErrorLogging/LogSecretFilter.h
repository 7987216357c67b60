#pragma once
// Takes secrets out of text that leaves the device in an error report: the values of access and
// refresh tokens, passwords, client secrets, authorisation codes, purchase receipts and signed purchase
// tokens, whether they stand in JSON (escaped or not), in a form or query ("password=..."), or after
// "Bearer ". Each value becomes "<redacted>"; everything else stays as it was. Stateless; any thread.
#include <string>
#include <string_view>

namespace Gatewise {

class LogSecretFilter {
public:
    static constexpr const char* Redacted = "<redacted>";

    static std::string Redact(std::string_view text);
};

}  // namespace Gatewise
