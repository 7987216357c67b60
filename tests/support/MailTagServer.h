#pragma once
// A platform server fake for the mail tests: it keeps the read tags asked for (one list per call, a
// single tag as a list of one) and answers each with success; `AnswerEmpty` answers any other call with
// the given error codes. Over the base fake the test needs (the plain stub or the ledger's recorder).
#include <cstdint>
#include <utility>
#include <vector>

#include "platform-server/EmptyData.h"
#include "platform-server/IPlatformServer.h"

namespace test {

template <class Base>
class MailTagServer : public Base {
public:
    using typename Base::EmptyDataDelegate;

    std::vector<std::vector<std::int32_t>> tags;

    void MarkAsRead(std::int32_t id, EmptyDataDelegate callback) override {
        tags.push_back({id});
        AnswerEmpty(callback, {});
    }
    void MarkListAsRead(const std::vector<std::int32_t>& ids, EmptyDataDelegate callback) override {
        tags.push_back(ids);
        AnswerEmpty(callback, {});
    }

    static void AnswerEmpty(const EmptyDataDelegate& callback, std::vector<std::int32_t> errors) {
        Stagehold::EmptyData data(nullptr);
        data.StatusCode = 200;
        data.IsSuccessStatusCode = true;
        data.errors = std::move(errors);
        if (callback) callback(data);
    }
};

}  // namespace test
