// What the answer to a replayed queue record means for it: booked, refused (both leave the queue) or kept
// for the next switch to online.
#include "platform-server/ReplayAnswer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Http/HttpResponse.h"

namespace {

using Outcome = Stagehold::ReplayAnswer::Outcome;

// Builds a response by hand. A transport status other than None stands for an exchange that never
// finished, and those cases pass status 0 with it.
eng::HttpResponse answer(int status, std::string body,
                         eng::HttpTransportStatus transport = eng::HttpTransportStatus::None) {
    eng::HttpResponse response;
    response.status = status;
    response.transport = transport;
    response.text = std::move(body);
    return response;
}

TEST(ReplayAnswerTest, OnlyABookingOrARefusalOfTheRecordLetsItGo) {
    struct Case {
        const char* name;
        eng::HttpResponse response;
        Outcome outcome;
    };
    // Status and body decide together. 400 and 422 refuse the record even when the body is a page,
    // while 401, 403, 404, 408 and 429 keep it. Within a 200 the error list decides: empty books,
    // 5 refuses, 1 and 23 keep. In [16,25] the 25 outweighs the 16, so the record stays. An empty
    // 204 is a booking, but a 200 whose body cannot be read is not, since nothing proves that the
    // record was booked. Statuses 1 and 600 keep it although their bodies would pass for a
    // booking.
    const Case cases[] = {
        {"booked", answer(200, R"({"errors":[],"hc_transaction_id":9,"current_hc":-4})"), Outcome::Booked},
        {"booked, no body", answer(204, ""), Outcome::Booked},
        {"incorrect parameters", answer(400, R"({"errors":[16]})"), Outcome::Refused},
        {"refused with a page", answer(422, "<html>no</html>"), Outcome::Refused},
        {"an error code of the record", answer(200, R"({"errors":[5]})"), Outcome::Refused},
        {"cut connection", answer(0, "", eng::HttpTransportStatus::ConnectFailure), Outcome::Kept},
        {"time-out", answer(0, "", eng::HttpTransportStatus::Timeout), Outcome::Kept},
        {"expired token", answer(401, R"({"errors":[1]})"), Outcome::Kept},
        {"forbidden", answer(403, ""), Outcome::Kept},
        {"no such route", answer(404, R"({"errors":[0]})"), Outcome::Kept},
        {"request time-out", answer(408, ""), Outcome::Kept},
        {"too many requests", answer(429, ""), Outcome::Kept},
        {"server failure", answer(500, R"({"errors":[0]})"), Outcome::Kept},
        {"unavailable", answer(503, ""), Outcome::Kept},
        {"redirect", answer(302, ""), Outcome::Kept},
        {"informational", answer(101, ""), Outcome::Kept},
        {"below any status", answer(1, R"({"errors":[]})"), Outcome::Kept},
        {"above any status", answer(600, R"({"errors":[]})"), Outcome::Kept},
        {"a 2xx that does not read", answer(200, "<html>Service temporarily unavailable</html>"),
         Outcome::Kept},
        {"a truncated 2xx", answer(200, R"({"errors":[],"hc_tr)"), Outcome::Kept},
        {"maintenance", answer(200, R"({"errors":[23]})"), Outcome::Kept},
        {"session regained", answer(200, R"({"errors":[1]})"), Outcome::Kept},
        {"a restart code beside a refusal", answer(200, R"({"errors":[16,25]})"), Outcome::Kept},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a text found afterwards was written by this very call. A
        // reason is expected for each outcome, bookings included.
        std::string why;
        EXPECT_EQ(Stagehold::ReplayAnswer::Of(c.response, &why), c.outcome) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

}  // namespace
