#pragma once
// The least the login host needs of the GDPR consent manager: clearing this session's confirmation
// before each attempt, so the consent step asks again in a fresh flow.
namespace Gatewise {

class IGDPRConsentSession {
public:
    virtual ~IGDPRConsentSession() = default;
    virtual bool ConsentConfirmedThisSession() const = 0;
    virtual void SetConsentConfirmedThisSession(bool value) = 0;
};

}  // namespace Gatewise
