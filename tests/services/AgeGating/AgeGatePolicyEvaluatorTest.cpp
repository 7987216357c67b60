/*
 * Pins down how a snapshot and a policy become a decision, a recovery action and a reason text.
 * Small builders make the snapshots and a table runs them through Evaluate; separate tests cover a
 * null snapshot, the flags derived from a decision, the text form and the limits put on policy
 * ages. The rules are tried in a fixed order, so several rows set up two rules that both match and
 * check which one wins. Evaluation is synchronous, and no engine ticks are needed.
 */
#include "services/AgeGating/AgeGatePolicyEvaluator.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/Json/Json.h"
#include "services/AgeGating/AgeGatePolicy.h"
#include "tests/support/EngineTest.h"

namespace Quorrel::AgeGating {
namespace {

using D = AgeGateDecision;
using R = AgeGateRecoveryAction;
using S = AgeSignalAccessStatus;

class AgeGatePolicyEvaluatorTest : public test::EngineTest {};

// An absent bound is stored as a false flag with the value 0, so the flag is what tells it apart
// from a real 0. For example, shared(0, 12) and shared(std::nullopt, 12) differ in HasLowerBound
// alone.
AgeSignalSnapshotPtr shared(std::optional<int> lower, std::optional<int> upper,
                            AgeGatePlatform platform = AgeGatePlatform::AndroidGooglePlay) {
    auto s = std::make_shared<AgeSignalSnapshot>();
    s->Platform = platform;
    s->AccessStatus = S::Shared;
    s->HasLowerBound = lower.has_value();
    s->LowerBound = lower.value_or(0);
    s->HasUpperBound = upper.has_value();
    s->UpperBound = upper.value_or(0);
    return s;
}

AgeSignalSnapshotPtr status(S accessStatus, AgeGatePlatform platform = AgeGatePlatform::AndroidGooglePlay) {
    auto s = std::make_shared<AgeSignalSnapshot>();
    s->Platform = platform;
    s->AccessStatus = accessStatus;
    return s;
}

// Sits on Google Play through the default argument of status. Passing R::None as the suggestion
// leaves the recovery to the evaluator, which under the default policy picks Retry for a retryable
// error and ContactSupport for any other.
AgeSignalSnapshotPtr error(bool retryable, R suggestion) {
    auto s = status(S::Error);
    s->IsRetryableError = retryable;
    s->SuggestedRecoveryAction = suggestion;
    return s;
}

// Changes the snapshot it is handed and returns the same pointer, which lets calls nest inside a
// table row. Pass a freshly built snapshot, since one shared by two rows would change in both.
AgeSignalSnapshotPtr withChange(AgeSignalSnapshotPtr s, SignificantChangeStatus change) {
    s->SignificantChange = change;
    return s;
}

// The flag matters for Unknown and NotShared: with it they end in BlockVerificationRequired,
// without it the default policy lets them through as AllowUnknownRestricted and AllowNotRequired.
AgeSignalSnapshotPtr required(AgeSignalSnapshotPtr s) {
    s->IsAgeRangeRequired = true;
    return s;
}

// The snapshot stays a pointer so that the test can check its identity after the evaluation. The
// settings are held by value, so a row can use a variant without affecting the other rows.
struct Case {
    const char* name;
    AgeSignalSnapshotPtr snapshot;
    AgeGatePolicy::Settings settings;
    D decision;
    R recovery;
};

TEST_F(AgeGatePolicyEvaluatorTest, RulesInOrder) {
    // Each variant below changes one field of the defaults, so a row whose outcome differs from
    // that of its default twin points at that one setting.
    AgeGatePolicy::Settings defaults;
    AgeGatePolicy::Settings noPendingBlock;
    noPendingBlock.blockStartupWhileSignificantChangePending = false;
    AgeGatePolicy::Settings noDeclinedBlock;
    noDeclinedBlock.blockStartupWhenSignificantChangeDeclined = false;
    AgeGatePolicy::Settings failOpen;
    failOpen.nonRetryableErrorBehaviour = AgeGateFallbackBehaviour::FailOpenAdult;
    AgeGatePolicy::Settings blockUnknown;
    blockUnknown.unknownSignalBehaviour = AgeGateFallbackBehaviour::BlockUntilResolved;
    AgeGatePolicy::Settings blockNotShared;
    blockNotShared.notSharedBehaviour = AgeGateFallbackBehaviour::BlockUntilResolved;

    // The edges follow from 13 and 18. A band is minor when it lies wholly within 13 to 17; 13-18
    // reaches adult age and 12-15 starts below the minimum, so both are let in as unknown and
    // restricted. An upper bound of 12 blocks with or without a lower bound, and this is decided
    // before the adult check, so lower 30 with upper 12 still blocks. A lower bound of 18 is
    // enough for an adult, while 17 with no upper bound leaves both minor and adult possible.
    const Case cases[] = {
        // Bands under the default policy (13 and 18).
        {"13-17", shared(13, 17), defaults, D::AllowMinorRestricted, R::None},
        {"13-18", shared(13, 18), defaults, D::AllowUnknownRestricted, R::None},
        {"12-15", shared(12, 15), defaults, D::AllowUnknownRestricted, R::None},
        {"0-12", shared(0, 12), defaults, D::BlockBelowMinimumAge, R::None},
        {"upper 13 alone", shared(std::nullopt, 13), defaults, D::AllowUnknownRestricted, R::None},
        {"upper 12 alone", shared(std::nullopt, 12), defaults, D::BlockBelowMinimumAge, R::None},
        {"lower 18 alone", shared(18, std::nullopt), defaults, D::AllowAdult, R::None},
        {"lower 17 alone", shared(17, std::nullopt), defaults, D::AllowUnknownRestricted, R::None},
        {"negative lower, upper below min", shared(-5, 12), defaults, D::BlockBelowMinimumAge, R::None},
        {"upper below min wins over adult lower", shared(30, 12), defaults, D::BlockBelowMinimumAge, R::None},
        {"a status outside the enumeration with a band",
         [] {
             // An unrecognised status does not stop the bounds from being used: the lower bound of
             // 20 is at least 18, so the row ends in AllowAdult.
             auto s = shared(20, 30);
             s->AccessStatus = static_cast<S>(42);
             return s;
         }(),
         defaults, D::AllowAdult, R::None},
        // Shared without bounds: adult only on Google Play.
        {"no bounds on Google Play", shared(std::nullopt, std::nullopt), defaults, D::AllowAdult, R::None},
        {"no bounds on Mock", shared(std::nullopt, std::nullopt, AgeGatePlatform::Mock), defaults,
         D::AllowUnknownRestricted, R::None},
        {"no bounds on Mock, unknown blocks", shared(std::nullopt, std::nullopt, AgeGatePlatform::Mock),
         blockUnknown, D::FatalFailure, R::None},
        // Verification and errors come before significant changes.
        {"verification required despite approval",
         withChange(status(S::VerificationRequired), SignificantChangeStatus::Approved), defaults,
         D::BlockVerificationRequired, R::OpenGooglePlay},
        {"error wins over pending", withChange(error(true, R::None), SignificantChangeStatus::Pending),
         defaults, D::RetryableFailure, R::Retry},
        {"retryable keeps UpdateGooglePlay", error(true, R::UpdateGooglePlay), defaults, D::RetryableFailure,
         R::UpdateGooglePlay},
        {"retryable Retry stays Retry", error(true, R::Retry), defaults, D::RetryableFailure, R::Retry},
        {"non-retryable, no suggestion", error(false, R::None), defaults, D::FatalFailure, R::ContactSupport},
        {"non-retryable keeps its suggestion", error(false, R::InstallFromGooglePlay), defaults,
         D::FatalFailure, R::InstallFromGooglePlay},
        {"non-retryable fails open", error(false, R::None), failOpen, D::AllowAdult, R::None},
        // Significant changes.
        {"declined blocks", withChange(shared(13, 17), SignificantChangeStatus::Declined), defaults,
         D::BlockSignificantChangeDeclined, R::ContactSupport},
        {"declined let through", withChange(shared(13, 17), SignificantChangeStatus::Declined),
         noDeclinedBlock, D::AllowMinorRestricted, R::None},
        {"pending blocks", withChange(shared(13, 17), SignificantChangeStatus::Pending), defaults,
         D::BlockSignificantChangePending, R::Retry},
        {"pending let through", withChange(shared(13, 17), SignificantChangeStatus::Pending), noPendingBlock,
         D::AllowMinorRestricted, R::None},
        // Statuses.
        {"unknown, required, Google Play", required(status(S::Unknown)), defaults,
         D::BlockVerificationRequired, R::OpenGooglePlay},
        {"unknown, required, Apple", required(status(S::Unknown, AgeGatePlatform::AppleDeclaredAgeRange)),
         defaults, D::BlockVerificationRequired, R::OpenSystemSettings},
        {"unknown, optional", status(S::Unknown), defaults, D::AllowUnknownRestricted, R::None},
        {"not shared, required", required(status(S::NotShared, AgeGatePlatform::Mock)), defaults,
         D::BlockVerificationRequired, R::OpenSystemSettings},
        {"not shared, optional", status(S::NotShared), defaults, D::AllowNotRequired, R::None},
        {"not shared, optional, blocking", status(S::NotShared), blockNotShared, D::FatalFailure, R::None},
        {"not applicable", status(S::NotApplicable), defaults, D::AllowNotRequired, R::None},
        {"unsupported", status(S::Unsupported), defaults, D::AllowUnknownRestricted, R::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Building the policy from the row's settings also applies its age limits. The default
        // ages of 13 and 18 already satisfy them and come out unchanged.
        const AgeGateResult result = AgeGatePolicyEvaluator::Evaluate(c.snapshot, AgeGatePolicy(c.settings));
        EXPECT_EQ(result.Decision(), c.decision);
        EXPECT_EQ(result.RecoveryAction(), c.recovery);
        // Compares pointers: the result has to carry the very snapshot that was judged, not an
        // equal copy.
        EXPECT_EQ(result.Snapshot(), c.snapshot);
    }
}

TEST_F(AgeGatePolicyEvaluatorTest, NullSnapshotIsAnUnsupportedPlatform) {
    const AgeGateResult result = AgeGatePolicyEvaluator::Evaluate(nullptr, AgeGatePolicy());
    EXPECT_EQ(result.Decision(), D::AllowUnknownRestricted);
    EXPECT_EQ(result.DebugReason(), "The native age API is unavailable on this platform.");
    // This is an assertion because the lines after it dereference the snapshot. Given null, the
    // evaluator supplies a snapshot of its own, stamped with a check time, so the result can still
    // be inspected.
    ASSERT_TRUE(result.Snapshot());
    EXPECT_EQ(result.Snapshot()->Platform, AgeGatePlatform::Unsupported);
    EXPECT_EQ(result.Snapshot()->AccessStatus, S::Unsupported);
    EXPECT_GT(result.Snapshot()->CheckedAtUnixSeconds, 0);
}

// CanContinue and CanInitializeCoreSystems share one expected column, as do
// IsUnrestrictedByAgeGate and CanInitializePersonalizedSystems, so neither pair can drift apart
// unnoticed. Unrestricted is wider than adult: AllowNotRequired has it without being a known
// adult. In the rows that may continue, exactly one of unrestricted and restricted is true; in the
// others both are false.
TEST_F(AgeGatePolicyEvaluatorTest, FlagsFollowTheDecisionAlone) {
    struct Flags {
        D decision;
        bool canContinue, adult, notRequired, minor, unrestricted, restricted;
    };
    // The last row casts a number that has no named decision in this table. It expects no flag to
    // be set, so an unknown decision keeps systems closed instead of opening them.
    const Flags table[] = {
        {D::AllowAdult, true, true, false, false, true, false},
        {D::AllowMinorRestricted, true, false, false, true, false, true},
        {D::AllowUnknownRestricted, true, false, false, false, false, true},
        {D::BlockBelowMinimumAge, false, false, false, false, false, false},
        {D::BlockVerificationRequired, false, false, false, false, false, false},
        {D::BlockSignificantChangePending, false, false, false, false, false, false},
        {D::BlockSignificantChangeDeclined, false, false, false, false, false, false},
        {D::RetryableFailure, false, false, false, false, false, false},
        {D::FatalFailure, false, false, false, false, false, false},
        {D::AllowNotRequired, true, false, true, false, true, false},
        {static_cast<D>(10), false, false, false, false, false, false},
    };
    for (const Flags& f : table) {
        SCOPED_TRACE(static_cast<int>(f.decision));
        // The null snapshot and empty reason show that the flags need nothing besides the
        // decision.
        const AgeGateResult r(f.decision, nullptr, R::None, "");
        EXPECT_EQ(r.CanContinue(), f.canContinue);
        EXPECT_EQ(r.CanInitializeCoreSystems(), f.canContinue);
        EXPECT_EQ(r.IsKnownAdult(), f.adult);
        EXPECT_EQ(r.IsNotRequired(), f.notRequired);
        EXPECT_EQ(r.IsKnownMinor(), f.minor);
        EXPECT_EQ(r.IsUnrestrictedByAgeGate(), f.unrestricted);
        EXPECT_EQ(r.CanInitializePersonalizedSystems(), f.unrestricted);
        EXPECT_EQ(r.ShouldUseRestrictedMode(), f.restricted);
    }
}

TEST_F(AgeGatePolicyEvaluatorTest, TextForm) {
    const AgeGateResult banded = AgeGatePolicyEvaluator::Evaluate(shared(13, 17), AgeGatePolicy());
    EXPECT_EQ(banded.ToString(),
              "Decision=AllowMinorRestricted, Platform=AndroidGooglePlay, Access=Shared, Range=[13,17], "
              "Recovery=None, Reason=The returned age band is playable but under adult age.");
    // Without a snapshot, platform and access print as empty text and both bounds as null, so the
    // text form must cope with a null pointer.
    const AgeGateResult bare(D::FatalFailure, nullptr, R::ContactSupport, "why");
    EXPECT_EQ(bare.ToString(),
              "Decision=FatalFailure, Platform=, Access=, Range=[null,null], "
              "Recovery=ContactSupport, Reason=why");
    const AgeGateResult lowerOnly =
        AgeGatePolicyEvaluator::Evaluate(shared(18, std::nullopt), AgeGatePolicy());
    // Each bound is printed by its own flag, so a missing upper bound does not hide the lower one.
    EXPECT_NE(lowerOnly.ToString().find("Range=[18,null]"), std::string::npos);
}

// The minimum age is raised to at least 1, then the adult age to at least that corrected minimum
// plus 2. So -4 and -10 become 1 and 3, 13 and 14 become 13 and 15, and 13 and 15 stay as they
// are. The gap keeps room for a minor band between the limits: with 13 and 15 it holds ages 13 and
// 14.
TEST_F(AgeGatePolicyEvaluatorTest, PolicyIsNormalisedOnEditAndRead) {
    struct Edit {
        int min, adult, wantMin, wantAdult;
    };
    const Edit edits[] = {
        {0, 1, 1, 3}, {-4, -10, 1, 3}, {13, 14, 13, 15}, {13, 15, 13, 15}, {16, 30, 16, 30}};
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.min);
        AgeGatePolicy::Settings s;
        s.minimumPlayableAge = e.min;
        s.adultAge = e.adult;
        const AgeGatePolicy policy(s);
        EXPECT_EQ(policy.MinimumPlayableAge(), e.wantMin);
        EXPECT_EQ(policy.AdultAge(), e.wantAdult);
    }
    // Reading JSON overwrites an object that is already constructed, so the age limits have to
    // hold on this route too: 0 and 1 again come out as 1 and 3. The fallback behaviour is given
    // by its number, and a field missing from the text, here the initial retry delay, keeps its
    // default of 0.5.
    AgeGatePolicy read;
    ASSERT_TRUE(
        eng::json::fromJsonFieldOverwrite(
            R"({"_minimumPlayableAge":0,"_adultAge":1,"_maxTransientRetries":5,"_unknownSignalBehaviour":1})",
            read)
            .ok());
    EXPECT_EQ(read.MinimumPlayableAge(), 1);
    EXPECT_EQ(read.AdultAge(), 3);
    EXPECT_EQ(read.MaxTransientRetries(), 5);
    EXPECT_EQ(read.UnknownSignalBehaviour(), AgeGateFallbackBehaviour::BlockUntilResolved);
    EXPECT_FLOAT_EQ(read.InitialRetryDelaySeconds(), 0.5f);
}

}  // namespace
}  // namespace Quorrel::AgeGating
