// Ctrl-C and SIGTERM only note the stop for the frame loop to read; the process goes on.
#include "game/Launch/StopSignal.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using Glissom::Launch::StopSignal;

TEST(StopSignalTest, EachStopSignalIsNotedAndThenTheProcessGoesOn) {
    // The handlers found here are kept, as Install replaces them for the whole process and later
    // tests share it.
    struct sigaction previousInt {};
    struct sigaction previousTerm {};
    sigaction(SIGINT, nullptr, &previousInt);
    sigaction(SIGTERM, nullptr, &previousTerm);
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(StopSignal::Name(signal));
        // Without this the SIGINT noted in the first round would still stand when the SIGTERM
        // round expects no request.
        StopSignal::Reset();
        StopSignal::Install();
        EXPECT_FALSE(StopSignal::Requested());
        // raise returns after the handler has run, so the note can be read at once.
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_TRUE(StopSignal::Requested());
        EXPECT_EQ(StopSignal::Received(), signal);
    }
    StopSignal::Reset();
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
    EXPECT_STREQ(StopSignal::Name(SIGINT), "SIGINT");
    EXPECT_STREQ(StopSignal::Name(SIGTERM), "SIGTERM");
}

}  // namespace
