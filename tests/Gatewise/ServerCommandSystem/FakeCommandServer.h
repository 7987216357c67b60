/*
 * Stands in for the platform server by turning each call into a line of text and a typed response.
 * An override builds the text from its arguments and passes it with the callback to answer(),
 * which records it, takes the next script entry and either runs the callback or parks it in
 * pending until release(). An answer is therefore bound to its call when the call is made, not
 * when it is delivered. Currency overrides also note their key first, and Logout() only records.
 */
#pragma once
// A platform server client for command tests: it records each call by name and answers it with the
// next scripted answer, at once (as an offline twin does) or when the test releases it.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform-server/IPlatformServer.h"
#include "tests/support/StubPlatformServer.h"

namespace test {

class FakeCommandServer : public StubPlatformServer {
public:
    // Tests fill this by position, as in {400, {47}, {}}, so the order of the members matters. An
    // empty Answer{} means status 200 without errors.
    struct Answer {
        int status = 200;
        std::vector<std::int32_t> errors;
        // Fills the response's own fields (cast to its type).
        std::function<void(Stagehold::ReturnedData&)> fill;
    };

    // Answers given in order; when none is left, a plain success.
    std::deque<Answer> script;
    // Answer inside the call instead of keeping the answer for release().
    bool answerAtOnce = true;
    // Throws from the next call instead of answering, as the request layer does without credentials.
    bool throwOnCall = false;
    std::vector<std::string> calls;
    // The idempotency key of each currency call, in call order.
    std::vector<std::string> keys;

    // Delivers the kept answers, oldest first.
    void release() {
        // The list is moved out before any callback runs, because a callback may make another call
        // and append to pending during the loop. Such a new answer waits for the next release().
        auto waiting = std::move(pending);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        pending.clear();
        for (auto& deliver : waiting) deliver();
    }
    std::size_t pendingCount() const { return pending.size(); }

    void CreateMail(const std::string& body, EmptyDataDelegate callback) override {
        answer<Stagehold::EmptyData>("CreateMail " + body, std::move(callback));
    }
    void CouponRedeem(const std::string& code, EmptyDataDelegate callback) override {
        answer<Stagehold::EmptyData>("CouponRedeem " + code, std::move(callback));
    }
    void AddFriend(const std::string& code, EmptyDataDelegate callback) override {
        answer<Stagehold::EmptyData>("AddFriend " + code, std::move(callback));
    }
    void AddAccount(const UserAccountStruct& account, EmptyDataDelegate callback) override {
        answer<Stagehold::EmptyData>("AddAccount " + account.account_id, std::move(callback));
    }
    void GetSettings(ProcessJsonDelegate callback) override {
        answer<Stagehold::JsonData>("GetSettings", std::move(callback));
    }
    void AddHC(const std::string& source, std::int32_t amount, std::int64_t last,
               HCTransactionDelegate callback, const std::string& key = {}) override {
        // The key is noted before answer() runs, so a call that throws still leaves its key. Only
        // currency calls add one, so the indexes of keys and calls differ once other calls are
        // mixed in.
        keys.push_back(key);
        answer<Stagehold::HCTransactionData>(
            "AddHC " + source + " " + std::to_string(amount) + " last " + std::to_string(last),
            std::move(callback));
    }
    void AddHC(const std::string& source, std::int32_t amount, HCTransactionDelegate callback,
               const std::string& key = {}) override {
        keys.push_back(key);
        answer<Stagehold::HCTransactionData>("AddHC " + source + " " + std::to_string(amount),
                                             std::move(callback));
    }
    void SpendHC(const std::string& item, std::int32_t cost, std::int32_t quantity,
                 HCTransactionDelegate callback, const std::string& key = {}) override {
        keys.push_back(key);
        answer<Stagehold::HCTransactionData>(
            "SpendHC " + item + " " + std::to_string(cost) + " " + std::to_string(quantity),
            std::move(callback));
    }
    // The trailing "last" part tells this overload from the shorter one: "SpendHC hurry 3 2 last
    // 78" against "SpendHC hurry 3 2".
    void SpendHC(const std::string& item, std::int32_t cost, std::int32_t quantity, std::int64_t last,
                 HCTransactionDelegate callback, const std::string& key = {}) override {
        keys.push_back(key);
        answer<Stagehold::HCTransactionData>("SpendHC " + item + " " + std::to_string(cost) + " " +
                                                 std::to_string(quantity) + " last " + std::to_string(last),
                                             std::move(callback));
    }
    void InitialiseHCBalance(const std::string& source, std::int32_t startBalance,
                             HCTransactionDelegate callback, const std::string& key = {}) override {
        keys.push_back(key);
        answer<Stagehold::HCTransactionData>(
            "InitialiseHCBalance " + source + " " + std::to_string(startBalance), std::move(callback));
    }
    void SubcribeToNewsletter(const std::string& email, const std::string& lang,
                              SubscriptionDelegate callback) override {
        answer<Stagehold::SubscriptionData>("SubcribeToNewsletter " + email + " " + lang,
                                            std::move(callback));
    }
    void SubscribeToNewsletter(const std::string& email, const std::string& lang, std::int32_t listId,
                               SubscriptionDelegate callback) override {
        answer<Stagehold::SubscriptionData>(
            "SubscribeToNewsletter " + email + " " + lang + " " + std::to_string(listId),
            std::move(callback));
    }
    void MarkListAsRead(const std::vector<std::int32_t>& ids, EmptyDataDelegate callback) override {
        std::string text = "MarkListAsRead";
        // Ids 4 and 9 give "MarkListAsRead 4 9"; an empty list leaves the bare name.
        for (std::int32_t id : ids) text += " " + std::to_string(id);
        answer<Stagehold::EmptyData>(text, std::move(callback));
    }
    void EraseAccountData(ProcessJsonDelegate callback) override {
        answer<Stagehold::JsonData>("EraseAccountData", std::move(callback));
    }
    // Bypasses answer(), so it uses up no script entry and neither triggers nor clears
    // throwOnCall.
    void Logout(bool keepSettings) override { calls.push_back(keepSettings ? "Logout keep" : "Logout all"); }

    // T is the response type the callback expects and must be constructible from {}. The call is
    // recorded first, so even one that throws appears in calls.
    template <class T>
    void answer(std::string call, std::function<void(T&)> callback) {
        calls.push_back(std::move(call));
        if (throwOnCall) {
            // Cleared before the throw, so exactly one call fails and a retry gets an answer. The
            // throw also comes before the script is touched, which leaves the next entry for that
            // retry.
            throwOnCall = false;
            throw std::runtime_error("Attempt to perform protected API call without login credentials.");
        }
        Answer next = script.empty() ? Answer{} : script.front();
        if (!script.empty()) script.pop_front();
        // The lambda owns the callback and a copy of the answer, and builds the response only when
        // it runs, so it can be kept after this call has returned.
        auto deliver = [callback = std::move(callback), next] {
            T response({});
            response.StatusCode = next.status;
            response.IsSuccessStatusCode = next.status >= 200 && next.status <= 299;
            response.errors = next.errors;
            // Runs after the status and errors are set, so it can override them, and before the
            // callback sees the response. An empty callback is skipped, yet its script entry is
            // still used up.
            if (next.fill) next.fill(response);
            if (callback) callback(response);
        };
        if (answerAtOnce) {
            deliver();
        } else {
            pending.push_back(std::move(deliver));
        }
    }

private:
    std::vector<std::function<void()>> pending;
};

}  // namespace test
