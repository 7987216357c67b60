#pragma once
// The mail library's one door to the platform server: the mailbox check, read tags, sending mail and
// redeeming coupons. Each call issues one request and waits, a frame at a time and under the caller's
// token, for its one answer; a failure is logged and never raised.
//
// One instance. The server outlives it; a request in flight keeps only its shared answer state, so an
// answer arriving after the waiter has gone touches nothing else. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "services/MailSystem/MailQueryResult.h"

namespace Stagehold {
class IPlatformServer;
class OutMailItem;
}  // namespace Stagehold

namespace Quorrel::Groundwell::MailSystem {

class MailService {
public:
    using Inject = eng::Deps<Stagehold::IPlatformServer&>;
    void Init(Stagehold::IPlatformServer& platformServer);

    // A check while another is in flight gives at once a result that is busy and no success.
    eng::Task<MailQueryResult> CheckMailBoxAsync(eng::CancelToken token);
    eng::Task<void> TagMailItemReadAsync(std::int32_t mailID, eng::CancelToken token);
    // Nothing is sent for an empty list.
    eng::Task<void> TagMailListReadAsync(std::vector<std::int32_t> mailIDList, eng::CancelToken token);
    // A gift mail (kind 0) with the sender's name and picture, every other field at its default.
    eng::Task<void> SendGiftMail(std::string recipientUserGameID, std::string senderName,
                                 std::string senderPicUrl, eng::CancelToken token);
    eng::Task<void> CreateMail(const Stagehold::OutMailItem& outMailItem, eng::CancelToken token);
    // True only once the server accepted the code.
    eng::Task<bool> TryClaimCouponAsync(std::string couponCode, eng::CancelToken token);

    bool IsQueryingForMail() const { return _isQueryingForMail; }

private:
    bool _isQueryingForMail = false;
    Stagehold::IPlatformServer* _platformServer = nullptr;
};

}  // namespace Quorrel::Groundwell::MailSystem
