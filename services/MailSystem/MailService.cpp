/*
 * Turns the platform server's callbacks into tasks that can be awaited. Each request creates a
 * shared answer, gives one reference to the callback and one to the wait, and resumes once the
 * callback has set the done flag. Only the mailbox check refuses to overlap with itself; tags,
 * outgoing mail and coupons may be in flight side by side. Init has to set the server before the
 * first request.
 */
#include "services/MailSystem/MailService.h"

#include <memory>
#include <utility>

#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "engine/Tasks/Awaiters.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/OutMailItem.h"
#include "services/MailSystem/MailTypes.h"

namespace Quorrel::Groundwell::MailSystem {

namespace {

// What the answer callback leaves for the waiter; shared, so a late answer writes into it harmlessly.
struct Answer {
    // Set last by the callbacks, after the result fields, because the wait looks at this flag
    // alone.
    bool done = false;
    bool success = false;
    // Filled by the mailbox check only; for the other requests it stays null.
    std::shared_ptr<Stagehold::MailboxData> mailbox;
};

// Offline, a queued call answers "offline OK" at once: that is a success for a read tag.
bool Succeeded(const Stagehold::ReturnedData& data) {
    return !data.HasErrors(true);
}

Stagehold::IPlatformServer::EmptyDataDelegate EmptyAnswer(const std::shared_ptr<Answer>& answer) {
    return [answer](Stagehold::EmptyData& data) {
        answer->success = Succeeded(data);
        answer->done = true;
    };
}

// A plain wait, not a coroutine of its own: g++ 12 destroyed the answer twice when it was handed to one.
eng::FrameWait AwaitAnswer(std::shared_ptr<Answer> answer, eng::CancelToken token) {
    // The predicate holds its own reference to the answer, so the returned wait does not depend on
    // this function's parameter, which is gone by then.
    return eng::waitUntil([answer] { return answer->done; }, std::move(token));
}

// Ids 4, 9 and 12 give "4,9,12"; an empty list gives an empty text.
std::string JoinIds(const std::vector<std::int32_t>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i == 0 ? "" : ",") + std::to_string(ids[i]);
    return text;
}

}  // namespace

void MailService::Init(Stagehold::IPlatformServer& platformServer) {
    _platformServer = &platformServer;
}

eng::Task<MailQueryResult> MailService::CheckMailBoxAsync(eng::CancelToken token) {
    MailQueryResult result;
    // No await lies between this test and setting the flag, so two checks on the main thread
    // cannot both pass. The refused one leaves the flag alone, since it belongs to the check in
    // flight.
    if (_isQueryingForMail) {
        result.Success = false;
        result.Busy = true;
        co_return result;
    }
    _isQueryingForMail = true;
    auto answer = std::make_shared<Answer>();
    try {
        _platformServer->CheckMailbox([answer](Stagehold::MailboxData& data) {
            answer->success = Succeeded(data);
            // The data arrives by reference, so a copy is kept for the waiter, which reads it
            // after the callback has returned.
            answer->mailbox = std::make_shared<Stagehold::MailboxData>(data);
            answer->done = true;
        });
        co_await AwaitAnswer(answer, token);
    } catch (...) {
        // Cleared on every way out, so a canceled check does not block the later ones.
        _isQueryingForMail = false;
        // Passed on so that the caller sees a cancellation as such and not as a failed check.
        throw;
    }
    _isQueryingForMail = false;
    result.Success = answer->success;
    // Set for a failed answer too, so callers have to test Success and not merely look for null.
    result.MailData = answer->mailbox;
    co_return result;
}

eng::Task<void> MailService::TagMailItemReadAsync(std::int32_t mailID, eng::CancelToken token) {
    auto answer = std::make_shared<Answer>();
    _platformServer->MarkAsRead(mailID, EmptyAnswer(answer));
    co_await AwaitAnswer(answer, token);
    if (answer->success)
        eng::logInfo("MailItem marked as read");
    else
        eng::logWarning("Unable to mark MailItems as Read:" + std::to_string(mailID));
}

eng::Task<void> MailService::TagMailListReadAsync(std::vector<std::int32_t> mailIDList,
                                                  eng::CancelToken token) {
    if (mailIDList.empty()) co_return;
    auto answer = std::make_shared<Answer>();
    // The list is not moved from here, because the failure warning below still prints its ids.
    _platformServer->MarkListAsRead(mailIDList, EmptyAnswer(answer));
    co_await AwaitAnswer(answer, token);
    if (answer->success)
        eng::logInfo("MailItems marked as read.");
    else
        eng::logWarning("Unable to mark MailItems as Read:" + JoinIds(mailIDList));
}

eng::Task<void> MailService::SendGiftMail(std::string recipientUserGameID, std::string senderName,
                                          std::string senderPicUrl, eng::CancelToken token) {
    Stagehold::OutMailItem mail;
    mail.recipientID = std::move(recipientUserGameID);
    mail.mailBody.mailType = static_cast<std::int32_t>(MailTypes::Gift);
    mail.mailBody.senderName = std::move(senderName);
    mail.mailBody.senderPicUrl = std::move(senderPicUrl);
    // The mail lives in this coroutine's frame, so the reference given to CreateMail stays valid
    // until the await is over.
    co_await CreateMail(mail, std::move(token));
}

// The mail is turned into JSON before the first wait, so the caller's object has to live only
// until then. The outcome is just logged; the task does not tell its caller whether the mail was
// sent.
eng::Task<void> MailService::CreateMail(const Stagehold::OutMailItem& outMailItem, eng::CancelToken token) {
    Stagehold::OutMailItem copy = outMailItem;
    const std::string json = eng::json::toJsonField(copy, eng::json::WriteOptions{.pretty = true});
    auto answer = std::make_shared<Answer>();
    _platformServer->CreateMail(json, EmptyAnswer(answer));
    co_await AwaitAnswer(answer, token);
    eng::logInfo(answer->success ? "Send mail Success" : "Send mail failure");
}

// Logs nothing itself, so reporting a refused code is left to the caller.
eng::Task<bool> MailService::TryClaimCouponAsync(std::string couponCode, eng::CancelToken token) {
    auto answer = std::make_shared<Answer>();
    _platformServer->CouponRedeem(couponCode, EmptyAnswer(answer));
    co_await AwaitAnswer(answer, token);
    co_return answer->success;
}

}  // namespace Quorrel::Groundwell::MailSystem
