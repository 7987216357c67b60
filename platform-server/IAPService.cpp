/*
 * Sends the confirm, close and check requests for purchases to the platform server and hands the
 * parsed answers to the caller's delegate. Each request first asks CanSend, then adds credentials,
 * then posts JSON. If either of the first two fails, confirm and check answer at once with a
 * made-up offline response, while close just returns. Real answers pass through TryLogError before
 * the delegate sees them.
 */
#include "platform-server/IAPService.h"

#include <memory>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Value.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "platform-server/CloseIAPResponse.h"
#include "platform-server/Constants.h"
#include "platform-server/RequestHandler.h"
#include "platform-server/ServerConnection.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerUtils.h"

namespace Stagehold {

namespace {

constexpr std::int32_t kIapOfflineNope = 43;

// Shaped as a successful HTTP answer with one error code, so IAPManager neither retries it nor
// takes it for a transport failure. Response is deduced from the delegate's type. The callback
// runs before the request method returns, so callers must have their state ready by then.
template <class Response>
void answerIapOffline(const std::function<void(Response&)>& callback) {
    Response response;
    response.IsSuccessStatusCode = true;
    response.StatusCode = 200;
    response.errors.push_back(kIapOfflineNope);
    if (callback) callback(response);
}

std::string transactionBody(const std::string& transactionId) {
    eng::json::Value body = eng::json::Value::object();
    body.set("transaction_id", transactionId);
    return body.dump();
}

}  // namespace

const std::set<int>& IAPService::LOGGABLE_STATUS_CODES() {
    static const std::set<int> codes = {400, 403};
    return codes;
}

const std::set<int>& IAPService::LOGGABLE_RESPONSE_CODES() {
    static const std::set<int> codes = {800, 801, 802, 803, 804};
    return codes;
}

// Amazon is tested before Android because Amazon's devices run an Android-based system; the other
// order could pick the Android key for them. Every other platform gets the Apple key.
std::string IAPService::ConfirmEndpointKey() {
    if (ServerUtils::IsAmazon()) return "CONFIRM_IAP_AMAZON";
    if (ServerUtils::IsAndroid()) return "CONFIRM_IAP_ANDROID";
    return "CONFIRM_IAP_APPLE";
}

// A missing connection counts as offline, so the request methods need no null test of their own.
bool IAPService::CanSend() {
    return _serverConnection != nullptr && _serverConnection->TryUseOnlineMode();
}

std::string IAPService::Url(const std::string& endpointKey) const {
    return UrlBase() + Constants::UrlEndpoints().at(endpointKey);
}

// Status and response codes are judged separately, so one answer can log two errors. A single
// listed code is enough to log the whole list: {7, 802} logs "7, 802", while {7} logs nothing.
void IAPService::TryLogError(const std::string& url, const ReturnedData& data) {
    if (LOGGABLE_STATUS_CODES().contains(data.StatusCode)) {
        eng::logError("[IAPService] " + url + " - StatusCode: " + std::to_string(data.StatusCode));
    }
    bool loggable = false;
    std::string codes;
    for (std::int32_t code : data.errors) {
        if (LOGGABLE_RESPONSE_CODES().contains(code)) loggable = true;
        if (!codes.empty()) codes += ", ";
        codes += std::to_string(code);
    }
    if (loggable) eng::logError("[IAPService] " + url + " - ResponseCode: " + codes);
}

void IAPService::ConfirmIAP(const ConfirmIAPRequestData& purchaseData, ConfirmIAPDelegate iapDelegate) {
    if (!CanSend()) return answerIapOffline(iapDelegate);
    const std::string url = Url(ConfirmEndpointKey());
    RequestHandler handler(url);
    try {
        _serverCredentials->ApplyCredentials(handler, true, true);
    } catch (const eng::InvalidOperationException& error) {
        // Without credentials nothing can be sent: the purchase waits, unfinished, for a later start.
        eng::logError(std::string("[IAPService] ConfirmIAP - ") + error.what() + " sku: " + purchaseData.sku +
                      ", transaction_id: " + purchaseData.transaction_id);
        // The caller still gets exactly one answer; without it the transaction would stay pending
        // in IAPManager with nothing to move it on.
        return answerIapOffline(iapDelegate);
    }
    // The url and the delegate are held by value because the answer arrives after this method has
    // ended. The delegate is moved only here, after the early returns that still need it.
    handler.PostJson(purchaseData.ToJson(),
                     [url, iapDelegate = std::move(iapDelegate)](const eng::HttpResponse& answer) {
                         ConfirmIAPResponse response;
                         response.ProcessResponse(answer);
                         TryLogError(url, response);
                         if (iapDelegate) iapDelegate(response);
                     });
}

// Has no delegate: the caller does not wait for the outcome, and a failure shows only in the log.
void IAPService::CloseIAPTransaction(const std::string& transactionId) {
    if (!CanSend()) return;
    const std::string url = Url("CLOSE_IAP");
    RequestHandler handler(url);
    try {
        _serverCredentials->ApplyCredentials(handler, true, true);
    } catch (const eng::InvalidOperationException& error) {
        eng::logError(std::string("[IAPService] CloseIAPTransaction - ") + error.what() +
                      " transaction_id: " + transactionId);
        return;
    }
    handler.PostJson(transactionBody(transactionId), [url](const eng::HttpResponse& answer) {
        CloseIAPResponse response;
        response.ProcessResponse(answer);
        TryLogError(url, response);
    });
}

void IAPService::CheckTransaction(const std::string& transactionId,
                                  CheckTransactionDelegate checkTransactionDelegate) {
    // IAPManager reads this answer as PurchasePending and drops the id, so the order can be
    // checked again later.
    if (!CanSend()) return answerIapOffline(checkTransactionDelegate);
    const std::string url = Url("CHECK_TRANSACTION");
    RequestHandler handler(url);
    try {
        _serverCredentials->ApplyCredentials(handler, true, true);
    } catch (const eng::InvalidOperationException& error) {
        eng::logError(std::string("[IAPService] CheckTransaction - ") + error.what() +
                      " transaction_id: " + transactionId);
        return answerIapOffline(checkTransactionDelegate);
    }
    handler.PostJson(transactionBody(transactionId),
                     [url, checkTransactionDelegate =
                               std::move(checkTransactionDelegate)](const eng::HttpResponse& answer) {
                         // The response lives only for this call, so the delegate must copy what
                         // it wants to keep.
                         CheckTransactionResponse response;
                         response.ProcessResponse(answer);
                         TryLogError(url, response);
                         if (checkTransactionDelegate) checkTransactionDelegate(response);
                     });
}

}  // namespace Stagehold
