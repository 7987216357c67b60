#pragma once
// The player's GDPR consent as the consent step reads and writes it (served by the account provider).
namespace Gatewise {

class IAccountGDPRProvider {
public:
    virtual ~IAccountGDPRProvider() = default;
    virtual bool GetGDPRConsent() const = 0;
    // Writes the local account record.
    virtual void SetGDPRConsent(bool consent) = 0;
};

}  // namespace Gatewise
