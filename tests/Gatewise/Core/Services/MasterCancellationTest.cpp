/*
 * Checks that MasterCancellation hands out tokens of its current source: Cancel reaches those
 * tokens, Regenerate swaps in a fresh source, and LinkTokens joins the current token with a
 * caller's own.
 */
#include "Gatewise/Core/Services/MasterCancellation.h"

#include "tests/support/EngineTest.h"

namespace {

using Gatewise::MasterCancellation;

TEST(MasterCancellationTest, CancelHoldsUntilRegenerateAndOldTokensStayCanceledOrNeverCancel) {
    MasterCancellation master;
    eng::CancelToken first = master.Token();
    EXPECT_FALSE(master.IsCancellationRequested());
    master.Cancel();
    EXPECT_TRUE(master.IsCancellationRequested());
    EXPECT_TRUE(first.isCancellationRequested());

    master.Regenerate();
    EXPECT_FALSE(master.IsCancellationRequested());
    eng::CancelToken second = master.Token();
    // Replaces the source behind second before Cancel, so the cancel reaches only the newest
    // source.
    master.Regenerate();
    master.Cancel();
    // A token of a discarded source is never canceled afterwards.
    EXPECT_FALSE(second.isCancellationRequested());
    EXPECT_TRUE(master.Token().isCancellationRequested());
}

TEST(MasterCancellationTest, ALinkedSourceFollowsEitherToken) {
    MasterCancellation master;
    eng::CancelSource mine;
    eng::CancelSource byMaster = master.LinkTokens(mine.token());
    master.Cancel();
    EXPECT_TRUE(byMaster.isCancellationRequested());

    // Starts from a fresh source, so that only mine can cancel byOwn; the last check shows that
    // linking doesn't cancel the master in return.
    master.Regenerate();
    eng::CancelSource byOwn = master.LinkTokens(mine.token());
    mine.cancel();
    EXPECT_TRUE(byOwn.isCancellationRequested());
    EXPECT_FALSE(master.IsCancellationRequested());
}

}  // namespace
