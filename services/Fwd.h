/*
 * Lets a header name these types in pointers, references and function signatures without including
 * their definitions. Code that creates one, calls its members or derives from it still has to
 * include the real header.
 */
#pragma once
// Forward declarations of the small outside-service libraries (age gating, consent, ads, attribution,
// support), for headers that only name them.
namespace Quorrel::AgeGating {
// Each name must sit in the namespace of its definition; declared in another, it would be a
// separate type that stays incomplete.
class AgeGateInstaller;
class AgeGatePolicy;
class AgeGatePolicyEvaluator;
class AgeGateResult;
class AgeGateRuntimeTestOverride;
class AgeGateService;
class AgeGateTestScenarioFactory;
class AgeGateTestingSettings;
class AgeSignalProviderFactory;
class AgeSignalSnapshot;
class AgeSignalsBridge;
class AndroidAgeSignalsProvider;
class FakeAgeSignalsBridge;
class IAgeSignalProvider;
class MockAgeSignalProvider;
class NativeAgeSignalDto;
class NativeAgeSignalMapper;
class NativeAgeSignalReceiver;
class NotApplicableAgeSignalProvider;
class ScriptedAgeSignalProvider;
class UnsupportedAgeSignalProvider;
}  // namespace Quorrel::AgeGating
namespace Quorrel::CMP {
class ConsentDebugging;
class ConsentSdk;
// The inheritance from ConsentSdk is not visible from here, so converting a FakeConsentSdk pointer
// to a ConsentSdk pointer needs the full header.
class FakeConsentSdk;
class QuorrelCMPProvider;
}  // namespace Quorrel::CMP
namespace Quorrel::Ads {
// Keep struct or class the same as in the definition: the language treats them alike, but some
// compilers warn, and MSVC puts the keyword into mangled names, so a mismatch can break linking.
struct AdRevenueInfo;
class AdsCoroutineRunner;
class IAdsManager;
class MaxAdsInstaller;
class MaxAdsManager;
class MaxAdsSettings;
}  // namespace Quorrel::Ads
namespace Quorrel::Extensions::Social {
class IShareProvider;
// The parameter list has to match the template's definition.
template <class T>
class ShareCallbackObject;
class ShareProvider;
class ShareProviderFacebook;
class ShareProviderTwitter;
}  // namespace Quorrel::Extensions::Social
namespace Quorrel::Achievements {
class AndroidSocialInitializer;
class AppleAccessPointController;
struct GoogleGameStatsEvent;
class GoogleGameStatsController;
class IAchievementItem;
class ISocialPlatformImplementation;
class PlatformAchievementManager;
class PlatformLeaderboardManager;
class PlatformSocialInitializer;
}  // namespace Quorrel::Achievements
namespace Quorrel::Singular {
struct DeepLinkPayload;
class SdkLinkAdapter;
class SingularController;
}  // namespace Quorrel::Singular
namespace Quorrel::Zendesk {
// A function declaration may take or return these by value, but a data member held by value needs
// the complete type.
struct ArticleResponse;
class HtmlEntityDecoder;
struct NamedArticleReference;
struct NamedCustomFieldReference;
struct SectionResponse;
struct SupportClientField;
struct SupportClientInfo;
struct SupportConversation;
struct SupportCredentials;
struct SupportMessage;
class SupportRelayService;
struct SupportSendPayload;
struct ZendeskArticle;
class ZendeskArticleBodyFormatter;
class ZendeskArticleRowView;
class ZendeskChat;
struct ZendeskGameConfig;
class ZendeskHelpCenterService;
class ZendeskHelpCenterView;
class ZendeskHttp;
class ZendeskLocalisation;
class ZendeskLocalisedLabel;
class ZendeskManager;
class ZendeskMessageBubble;
class ZendeskSceneContext;
class ZendeskSceneController;
class ZendeskScreenBuilder;
struct ZendeskSection;
class ZendeskSectionRowView;
}  // namespace Quorrel::Zendesk
