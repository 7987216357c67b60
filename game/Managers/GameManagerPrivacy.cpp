// The game manager's privacy side: the vendor policy from the stored consents, the data-sharing
// consent's changes, the outside services started as the consent allows, tracking withdrawn at
// clean-up, and the rating prompt's triggers.
#include <exception>
#include <string>

#include "Gatewise/Core/Privacy/PrivacyStartupState.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/GlobalEventType.h"
#include "engine/Injection/Container.h"
#include "engine/Logging/Log.h"
#include "engine/Signals/Delegate.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "game/Data/Server/GlissomAccountProvider.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/SceneComponent.h"
#include "platform/Managers/AppRatingManager.h"
#include "platform/Managers/FacebookManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "services/Ads/IAdsManager.h"
#include "services/Singular/SingularController.h"

namespace Glissom::Managers {

using Gatewise::Managers::PrivacyStartupState;
using Quorrel::Groundwell::Core::Events::GlobalEventType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

namespace {

// The score from which a later rating prompt may come.
constexpr std::int32_t RatingPromptScore = 200;
// The tutorial step after which feeding brings the first rating prompt.
constexpr const char* RatingPromptTutorialStep = "atrct4";

}  // namespace

// Fetches the outside services without starting them. The methods below test each pointer before
// use, so a missing service drops out of its step while the others still run.
void GameManager::InjectPrivacyServices(eng::Container& container) {
    _privacy.singular = SceneComponent<Quorrel::Singular::SingularController>(container, "attribution");
    _privacy.facebook = SceneComponent<VerrinGamePlatform::Managers::FacebookManager>(container, "social SDK");
    _privacy.ads = SceneComponent<Quorrel::Ads::IAdsManager>(container, "ads");
    _privacy.rewardVideos =
        SceneComponent<VerrinGamePlatform::Managers::RewardVideoManager>(container, "rewarded videos");
    _privacy.appRating = SceneComponent<VerrinGamePlatform::Managers::AppRatingManager>(container, "rating prompt");
}

// Evaluated afresh from the stored consents on each call, so a changed consent has to be written
// to the account provider before this is called.
GameManager::PrivacyVendorPolicy GameManager::CurrentPrivacyPolicy() const {
    return PrivacyVendorPolicy::Evaluate(PrivacyStartupState::CreatePolicyInput(
        _s.accountProvider->GetDataSharingConsent(), _s.accountProvider->GetGDPRConsent()));
}

void GameManager::ApplyAnalyticsPolicy(const PrivacyVendorPolicy& policy) {
    _s.analytics->ApplyCollectionPolicy(policy.AllowFirebaseAnalyticsCollection(), policy.AllowCrashlyticsCollection(),
                                        policy.AllowFirebaseAdStorage(), policy.AllowFirebaseAdUserData(),
                                        policy.AllowFirebaseAdPersonalization());
    // The user id is set or cleared on every pass. Clearing it matters when the policy turns
    // stricter during a session, since an id given earlier would otherwise stay attached.
    if (policy.AttachAnalyticsUserId())
        _s.analytics->SetUserID(_s.accountProvider->GetLocalUserData().userAccount.account_id);
    else
        _s.analytics->SetUserID(std::nullopt);
}

bool GameManager::IsDataSharingAllowedByAgeGate() {
    return PrivacyStartupState::HasCompletedAgeGate() && PrivacyStartupState::AgeAllowsPersonalizedSystems();
}

// The stored consent alone is not enough: all four conditions must hold. With a stored yes and an
// age gate that allows it, but tracking refused in ATT, the result is false, and the stored value
// is left as it was.
bool GameManager::CalculateEffectiveDataSharing(bool stored) {
    return stored && IsDataSharingAllowedByAgeGate() && PrivacyStartupState::HasResolvedATT() &&
           PrivacyStartupState::ATTAllowsTracking();
}

void GameManager::EnsureSingularInitialised() {
    if (_isSingularInitialised || _privacy.singular == nullptr) return;
    _isSingularInitialised = true;
    _privacy.singular->ManualStart(_s.accountProvider->GetLocalUserData().userAccount.account_id);
    Step("Attribution started");
}

// Works with two different answers: allowSharing is the effective value, while the policy is read
// from the stored consents. Callers must therefore store a new consent before calling this.
void GameManager::ApplyDataSharingConsent(bool allowSharing, bool isUserInitiated, std::optional<bool> userChoice) {
    const PrivacyVendorPolicy policy = CurrentPrivacyPolicy();
    const bool doNotSell = !policy.AllowAdsDataSharing();
    if (_privacy.ads != nullptr) _privacy.ads->ApplyDoNotSellMetaData(doNotSell);
    if (_privacy.facebook != nullptr) _privacy.facebook->ApplyPrivacy(allowSharing, doNotSell);
    ApplyAnalyticsPolicy(policy);
    // The event follows the choice passed in, not the effective value: a choice of true with
    // allowSharing false, as when ATT refuses tracking, logs DataSharingEnabled. Without a choice
    // it falls back to allowSharing.
    if (isUserInitiated)
        _s.analytics->LogEvent(userChoice.value_or(allowSharing) ? "DataSharingEnabled" : "DataSharingDisabled");
    if (_privacy.singular != nullptr) _privacy.singular->ApplyTrackingConsent(allowSharing);
}

void GameManager::EnsureAdsInitialised(bool effectiveAllowSharing) {
    if (_areAdsInitialised || _privacy.ads == nullptr) return;
    // Both the finished CMP update and its permission are needed. The flag is still false on this
    // way out, so the next call tries again.
    if (!PrivacyStartupState::HasCompletedCMPUpdate() || !PrivacyStartupState::CanRequestAds()) {
        // A later consent change may still start them.
        eng::logWarning("Skipping ads initialisation because UMP does not currently permit ad requests.");
        return;
    }
    std::optional<std::string> userID;
    // The id goes out only when sharing is effective; otherwise the ads start without one. This is
    // settled once, since later calls return at the flag.
    if (effectiveAllowSharing) userID = std::to_string(_s.accountProvider->GetLocalUserData().userGame.id);
    _privacy.ads->Initialise(userID);
    _areAdsInitialised = true;
    Step(effectiveAllowSharing ? "Ads initialised with the user id" : "Ads initialised without a user id");
}

void GameManager::ScheduleRewardVideoInitialisationIfAllowed() {
    if (_rewardVideoInitialisationScheduled || _privacy.rewardVideos == nullptr) return;
    // The same gate as for the ads, but without a log line. The flag is set only past it, so a
    // later consent change can still start the videos.
    if (!PrivacyStartupState::HasCompletedCMPUpdate() || !PrivacyStartupState::CanRequestAds()) return;
    _rewardVideoInitialisationScheduled = true;
    _privacy.rewardVideos->ManualStart();
    Step("Rewarded videos started");
}

void GameManager::HandleDataSharingConsentGiven() {
    HandleDataSharingConsentChanged(true);
}

void GameManager::HandleDataSharingConsentRevoked() {
    HandleDataSharingConsentChanged(false);
}

// Example: a request of true under a restricted age gate, with false stored, gives allowed false.
// Nothing is written or saved, yet the services are given the refusal again and the event logged
// is DataSharingDisabled.
void GameManager::HandleDataSharingConsentChanged(bool requested) {
    const bool allowed = requested && IsDataSharingAllowedByAgeGate();
    const bool previous = _s.accountProvider->GetDataSharingConsent();
    if (requested && !allowed)
        eng::logWarning("Data sharing cannot be enabled for the current restricted age-gate result.");
    // An unchanged consent is not written again: nothing is saved for it.
    if (allowed != previous) _s.accountProvider->SetDataSharingConsent(allowed);
    const bool effective = CalculateEffectiveDataSharing(allowed);
    // Attribution is started before the consent is applied, so that the tracking consent reaches a
    // controller that has already been started.
    if (effective) EnsureSingularInitialised();
    ApplyDataSharingConsent(effective, true, allowed);
    EnsureAdsInitialised(effective);
    ScheduleRewardVideoInitialisationIfAllowed();
    Step(std::string("Data sharing consent ") + (allowed ? "stored on" : "stored off") + ", effective " +
         (effective ? "on" : "off"));
    // Only the save is skipped for an unchanged consent. The services above were still brought in
    // line, which matters when the ATT answer has changed since the last pass.
    if (allowed == previous) return;
    // The save is bound to this object's life, as the rest of its work is.
    Quorrel::Awaiting::Forget(_s.persistence->SaveGameAsync(destroyToken()));
}

void GameManager::ListenForDataSharingConsent() {
    _s.eventBus->AddListener(GlobalEventType::DataSharingConsentGiven,
                             eng::bind(this, &GameManager::HandleDataSharingConsentGiven));
    _s.eventBus->AddListener(GlobalEventType::DataSharingConsentRevoked,
                             eng::bind(this, &GameManager::HandleDataSharingConsentRevoked));
}

// The delegates are bound anew here, not kept from the start, so each must name the same object
// and method as in ListenForDataSharingConsent to match its listener.
void GameManager::StopListeningForDataSharingConsent() {
    _s.eventBus->RemoveListener(GlobalEventType::DataSharingConsentGiven,
                                eng::bind(this, &GameManager::HandleDataSharingConsentGiven));
    _s.eventBus->RemoveListener(GlobalEventType::DataSharingConsentRevoked,
                                eng::bind(this, &GameManager::HandleDataSharingConsentRevoked));
}

// The start-up pass: it applies the stored consent without changing or saving it, and with
// isUserInitiated false no analytics event is logged.
void GameManager::StartDataSharing() {
    const bool effective = CalculateEffectiveDataSharing(_s.accountProvider->GetDataSharingConsent());
    if (effective) EnsureSingularInitialised();
    ApplyDataSharingConsent(effective, false);
    Step(std::string("Data sharing applied: effective ") + (effective ? "on" : "off"));
}

void GameManager::StartAppRating() {
    if (_privacy.appRating == nullptr) return;
    _privacy.appRating->ManualStart(eng::bind(this, &GameManager::OnPromptNotShown),
                                    eng::bind(this, &GameManager::OnPromptShown));
}

void GameManager::StartAdsAndRewardVideos() {
    EnsureAdsInitialised(CalculateEffectiveDataSharing(_s.accountProvider->GetDataSharingConsent()));
    ScheduleRewardVideoInitialisationIfAllowed();
}

// Leaves the stored consent alone, so the next start evaluates it again; only the running services
// are told to stop.
void GameManager::WithdrawTracking() {
    if (_privacy.ads != nullptr) _privacy.ads->ApplyDoNotSellMetaData(true);
    if (_privacy.facebook != nullptr) _privacy.facebook->ApplyAdvertiserIdCollection(false);
    _s.analytics->ApplyAllowAdPersonalizationSignals(false);
    _s.analytics->SuspendForPrivacyEvaluation();
    if (_privacy.singular != nullptr) _privacy.singular->ApplyTrackingConsent(false);
}

bool GameManager::PrivacyDataMigrated() {
    const auto publicData = _s.accountProvider->GetLocalUserData().userGame.public_;
    return publicData != nullptr && publicData->HasDataBeenMigrated();
}

void GameManager::OnPromptNotShown() {
    if (PrivacyDataMigrated() || _privacy.appRating == nullptr) return;
    // The same delegate is used to listen and, from the clean-up callback, to stop, so the
    // listener does not outlast the rating manager's clean-up.
    const MessagePost<std::string>::Handler handler = eng::bind(this, &GameManager::OnRatingEntityFed);
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnEntityFed, handler);
    _privacy.appRating->OnCleanupManager = [handler] {
        MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnEntityFed, handler);
    };
}

// Feeding before the tutorial step is complete leaves the listener in place, so each later feeding
// checks again. After that it is removed before the prompt is launched, which keeps this path to
// one launch per registration.
void GameManager::OnRatingEntityFed(std::string) {
    if (!_s.playerInventory->IsTutorialStepComplete(RatingPromptTutorialStep)) return;
    MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnEntityFed,
                                                  eng::bind(this, &GameManager::OnRatingEntityFed));
    if (_privacy.appRating == nullptr) return;
    _privacy.appRating->LaunchReviewPrompt(false);
    Step("Rating prompt launched: first");
}

void GameManager::OnPromptShown() {
    if (PrivacyDataMigrated() || _privacy.appRating == nullptr) return;
    const eng::Delegate<std::int32_t> handler = eng::bind(this, &GameManager::OnRatingScoreChanged);
    _s.playerInventory->OnScoreChange.add(handler);
    PlayerInventory* inventory = _s.playerInventory;
    // Run by the rating manager's clean-up, while the scene's inventory is still there.
    _privacy.appRating->OnCleanupManager = [inventory, handler] { inventory->OnScoreChange.remove(handler); };
}

// A score of 199 returns at once, and 200 goes on if the cooldown has expired. Until both hold the
// handler stays connected and the test is repeated at later score changes; then it disconnects
// before launching.
void GameManager::OnRatingScoreChanged(std::int32_t score) {
    if (score < RatingPromptScore || _privacy.appRating == nullptr || !_privacy.appRating->CooldownExpired()) return;
    _s.playerInventory->OnScoreChange.remove(eng::bind(this, &GameManager::OnRatingScoreChanged));
    _privacy.appRating->LaunchReviewPrompt(true);
    Step("Rating prompt launched: later");
}

}  // namespace Glissom::Managers
