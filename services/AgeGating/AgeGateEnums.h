/*
 * Gives the age gate its shared vocabulary and, for every enumeration, a table that ties its
 * enumerators to their text. Platform, access status and significant-change status are what the
 * policy evaluator reads from a signal; fallback behaviours come from the policy; a decision and a
 * recovery action come out as the result. The tables are specialisations of one template in the
 * JSON library's namespace, so generic code can find the names from the type alone. An enumerator
 * and its table row have to be kept in step by hand.
 */
#pragma once
// The age gate's enumerations, stored as 32-bit integers with the values listed, and their names for
// logs and for reading the platform's texts (EnumText.h).
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Json/EnumNames.h"

namespace Quorrel::AgeGating {

// The evaluator treats AndroidGooglePlay specially in two places: missing but required sharing
// sends the user to Google Play instead of the system settings, and a Shared signal without bounds
// counts as an adult. Mock gets neither treatment, so a mock signal that should pass as an adult
// needs a lower bound.
enum class AgeGatePlatform : std::int32_t {
    Unsupported = 0,
    AndroidGooglePlay = 1,
    AppleDeclaredAgeRange = 2,
    Mock = 3
};

// VerificationRequired and Error are settled before any other rule, and Unknown, NotShared,
// NotApplicable and Unsupported are settled without looking at the age bounds. Of the listed
// values only Shared gets as far as comparing the bounds with the policy's ages.
enum class AgeSignalAccessStatus : std::int32_t {
    Unknown = 0,
    Shared = 1,
    NotShared = 2,
    VerificationRequired = 3,
    NotApplicable = 4,
    Unsupported = 5,
    Error = 6,
};

// The policy evaluator does not read the source: a self-declared band of 18 and over and a
// strongly verified one lead it to the same decision.
enum class AgeSignalSource : std::int32_t {
    Unknown = 0,
    SelfDeclared = 1,
    GuardianManaged = 2,
    Assessed = 3,
    StronglyVerified = 4,
};

// Pending and Declined stop the evaluation only while the matching policy switch is on;
// NotApplicable and Approved go straight on to the access status. NotApplicable is 0 here but 4 in
// AgeSignalAccessStatus, so the numbers must not be carried across.
enum class SignificantChangeStatus : std::int32_t {
    NotApplicable = 0,
    Approved = 1,
    Pending = 2,
    Declined = 3
};

// The allowing decisions are not contiguous: AllowNotRequired is 9, behind the blocks and
// failures. A test such as "at most AllowUnknownRestricted" would wrongly refuse it, so compare by
// name, as AgeGateResult::CanContinue does.
enum class AgeGateDecision : std::int32_t {
    AllowAdult = 0,
    AllowMinorRestricted = 1,
    AllowUnknownRestricted = 2,
    BlockBelowMinimumAge = 3,
    BlockVerificationRequired = 4,
    BlockSignificantChangePending = 5,
    BlockSignificantChangeDeclined = 6,
    RetryableFailure = 7,
    FatalFailure = 8,
    AllowNotRequired = 9,
};

// Two names also occur in AgeGateDecision under other numbers: AllowUnknownRestricted is 0 here
// and 2 there, AllowNotRequired 3 here and 9 there. A cast between the two types would therefore
// give a wrong decision; AgeGatePolicyEvaluator::ApplyFallback does the mapping case by case.
enum class AgeGateFallbackBehaviour : std::int32_t {
    AllowUnknownRestricted = 0,
    BlockUntilResolved = 1,
    FailOpenAdult = 2,
    AllowNotRequired = 3,
};

// The order carries meaning: for a retryable error the evaluator keeps a suggestion only if it is
// CheckNetwork or higher, and turns the two values below it into Retry. A new specific action
// therefore belongs after Retry.
enum class AgeGateRecoveryAction : std::int32_t {
    None = 0,
    Retry = 1,
    CheckNetwork = 2,
    OpenGooglePlay = 3,
    OpenSystemSettings = 4,
    UpdateGooglePlay = 5,
    InstallOrEnableGooglePlayStore = 6,
    UpdateGooglePlayServices = 7,
    InstallOrEnableGooglePlayServices = 8,
    InstallFromGooglePlay = 9,
    UpdateApplication = 10,
    ContactSupport = 11,
};

enum class AgeGateTestMode : std::int32_t { ManagedSnapshot = 0, NativeBridge = 1 };

// As the numbers are what gets stored, a new scenario belongs at the end. Inserted in the middle
// it would shift the rest: a stored 15, now RetryableNetworkError, would then mean
// IosAdultNotificationRequired.
enum class AgeGateTestScenario : std::int32_t {
    Adult = 0,
    PlayableMinor = 1,
    ChildBelowMinimum = 2,
    BoundaryCrossingMinimum = 3,
    BoundaryCrossingAdult = 4,
    NoAgeBounds = 5,
    NotSharedOptional = 6,
    RequiredButNotShared = 7,
    VerificationRequired = 8,
    SignificantChangeApproved = 9,
    SignificantChangePending = 10,
    SignificantChangeDeclined = 11,
    IosNotApplicable = 12,
    IosParentalConsentRequired = 13,
    IosAdultNotificationRequired = 14,
    RetryableNetworkError = 15,
    FatalPlatformError = 16,
    RetryableThenAdult = 17,
};

}  // namespace Quorrel::AgeGating

namespace eng::json {

// An explicit specialisation has to be declared in a namespace enclosing the template and before
// the first use that would instantiate it, which is why the tables share the header with their
// enumerations.
template <>
struct EnumNames<Quorrel::AgeGating::AgeGatePlatform> {
    using E = Quorrel::AgeGating::AgeGatePlatform;
    // The array takes its length from the rows, so an enumerator without a row still compiles and
    // simply has no name here. The views point at string literals, which live as long as the
    // program.
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::Unsupported, "Unsupported"},
        {E::AndroidGooglePlay, "AndroidGooglePlay"},
        {E::AppleDeclaredAgeRange, "AppleDeclaredAgeRange"},
        {E::Mock, "Mock"},
    };
};

template <>
struct EnumNames<Quorrel::AgeGating::AgeSignalAccessStatus> {
    using E = Quorrel::AgeGating::AgeSignalAccessStatus;
    // "Unknown", "Unsupported", "NotApplicable" and "VerificationRequired" occur in other tables
    // too, so a text can be turned back into a value only when the enumeration is known.
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::Unknown, "Unknown"},
        {E::Shared, "Shared"},
        {E::NotShared, "NotShared"},
        {E::VerificationRequired, "VerificationRequired"},
        {E::NotApplicable, "NotApplicable"},
        {E::Unsupported, "Unsupported"},
        {E::Error, "Error"},
    };
};

template <>
struct EnumNames<Quorrel::AgeGating::AgeSignalSource> {
    using E = Quorrel::AgeGating::AgeSignalSource;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::Unknown, "Unknown"},
        {E::SelfDeclared, "SelfDeclared"},
        {E::GuardianManaged, "GuardianManaged"},
        {E::Assessed, "Assessed"},
        {E::StronglyVerified, "StronglyVerified"},
    };
};

template <>
struct EnumNames<Quorrel::AgeGating::SignificantChangeStatus> {
    using E = Quorrel::AgeGating::SignificantChangeStatus;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::NotApplicable, "NotApplicable"},
        {E::Approved, "Approved"},
        {E::Pending, "Pending"},
        {E::Declined, "Declined"},
    };
};

template <>
struct EnumNames<Quorrel::AgeGating::AgeGateDecision> {
    using E = Quorrel::AgeGating::AgeGateDecision;
    // AgeGateResult::ToString writes these texts after "Decision=", so a changed spelling also
    // changes the log lines.
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::AllowAdult, "AllowAdult"},
        {E::AllowMinorRestricted, "AllowMinorRestricted"},
        {E::AllowUnknownRestricted, "AllowUnknownRestricted"},
        {E::BlockBelowMinimumAge, "BlockBelowMinimumAge"},
        {E::BlockVerificationRequired, "BlockVerificationRequired"},
        {E::BlockSignificantChangePending, "BlockSignificantChangePending"},
        {E::BlockSignificantChangeDeclined, "BlockSignificantChangeDeclined"},
        {E::RetryableFailure, "RetryableFailure"},
        {E::FatalFailure, "FatalFailure"},
        {E::AllowNotRequired, "AllowNotRequired"},
    };
};

template <>
struct EnumNames<Quorrel::AgeGating::AgeGateFallbackBehaviour> {
    using E = Quorrel::AgeGating::AgeGateFallbackBehaviour;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::AllowUnknownRestricted, "AllowUnknownRestricted"},
        {E::BlockUntilResolved, "BlockUntilResolved"},
        {E::FailOpenAdult, "FailOpenAdult"},
        {E::AllowNotRequired, "AllowNotRequired"},
    };
};

template <>
struct EnumNames<Quorrel::AgeGating::AgeGateRecoveryAction> {
    using E = Quorrel::AgeGating::AgeGateRecoveryAction;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::None, "None"},
        {E::Retry, "Retry"},
        {E::CheckNetwork, "CheckNetwork"},
        {E::OpenGooglePlay, "OpenGooglePlay"},
        {E::OpenSystemSettings, "OpenSystemSettings"},
        {E::UpdateGooglePlay, "UpdateGooglePlay"},
        {E::InstallOrEnableGooglePlayStore, "InstallOrEnableGooglePlayStore"},
        {E::UpdateGooglePlayServices, "UpdateGooglePlayServices"},
        {E::InstallOrEnableGooglePlayServices, "InstallOrEnableGooglePlayServices"},
        {E::InstallFromGooglePlay, "InstallFromGooglePlay"},
        {E::UpdateApplication, "UpdateApplication"},
        {E::ContactSupport, "ContactSupport"},
    };
};

template <>
struct EnumNames<Quorrel::AgeGating::AgeGateTestMode> {
    using E = Quorrel::AgeGating::AgeGateTestMode;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::ManagedSnapshot, "ManagedSnapshot"},
        {E::NativeBridge, "NativeBridge"},
    };
};

template <>
struct EnumNames<Quorrel::AgeGating::AgeGateTestScenario> {
    using E = Quorrel::AgeGating::AgeGateTestScenario;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::Adult, "Adult"},
        {E::PlayableMinor, "PlayableMinor"},
        {E::ChildBelowMinimum, "ChildBelowMinimum"},
        {E::BoundaryCrossingMinimum, "BoundaryCrossingMinimum"},
        {E::BoundaryCrossingAdult, "BoundaryCrossingAdult"},
        {E::NoAgeBounds, "NoAgeBounds"},
        {E::NotSharedOptional, "NotSharedOptional"},
        {E::RequiredButNotShared, "RequiredButNotShared"},
        {E::VerificationRequired, "VerificationRequired"},
        {E::SignificantChangeApproved, "SignificantChangeApproved"},
        {E::SignificantChangePending, "SignificantChangePending"},
        {E::SignificantChangeDeclined, "SignificantChangeDeclined"},
        {E::IosNotApplicable, "IosNotApplicable"},
        {E::IosParentalConsentRequired, "IosParentalConsentRequired"},
        {E::IosAdultNotificationRequired, "IosAdultNotificationRequired"},
        {E::RetryableNetworkError, "RetryableNetworkError"},
        {E::FatalPlatformError, "FatalPlatformError"},
        {E::RetryableThenAdult, "RetryableThenAdult"},
    };
};

}  // namespace eng::json
