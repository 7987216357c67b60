/*
 * Declares the names of the client's types without their definitions, so that a header can mention
 * them without including the headers that define them. That is enough for pointers, references and
 * function declarations. A by-value member, a base class or a member access needs the full
 * definition.
 */
#pragma once
// Forward declarations of the platform-server client, for headers that only name it.
#include <cstdint>

namespace Stagehold {

class AddHC;
class CalendarItem;
class Constants;
class CouponAttachment;
class DLCBuildVersionPair;
class EmptyData;
class ErrorLog;
class FriendCodeData;
class GetAccountsData;
class GlobalNewsData;
class GlobalNewsItem;
class HCTransactionData;
class HttpStatusText;
class IEnqueable;
class InMailItem;
class InMailItemLegacy;
class InMailItemLegacyList;
class InnerPlatformSettings;
class InnerSettings;
class InvalidDataException;
class IOfflineSubscribable;
class IPlatformServer;
class IServerGameData;
class IServerPublicData;
class JsonData;
class JsonErrorHandler;
class KeyChain;
class KeyChainAccessGroupData;
class KeyChainManager;
class LoginData;
class MailAttachment;
class MailboxData;
class MailItemBody;
class MailItemBodyLegacy;
class MailItemBodyLegacyList;
class MarkAsRead;
class MarkListAsRead;
class MiscMailData;
class NewsData;
class NewsItem;
class NewsLanguage;
class NewsReward;
class OfflineQueueFile;
class OutMailItem;
class PlatformServerBase;
class PlatformService;
class IAPService;
class IIAPService;
class IAPCatalogue;
class IAPErrorLocaliser;
class IAPManager;
class IQuorrelStorefront;
class OrderExtensions;
class PendingIAP;
class CheckTransactionResponse;
class CheckTransactionResponseData;
class CloseIAPResponse;
// The keyword follows the definition's; mixing struct and class names the same type, but some
// compilers warn and Microsoft's puts the keyword into mangled names.
struct ConfirmIAPRequestData;
class ConfirmIAPResponse;
class ConfirmIAPResponseData;
struct QuorrelProductMetadata;
class PlatformSettingsData;
class PlatformSettingsManager;
class PlayerIDInvalidException;
class PublicCounter;
class PublicCounterData;
class PublicCountersListData;
class QuorrelBindData;
class QuorrelGameCalendar;
class QuorrelLoginData;
class QuorrelLoginGetCodeData;
class QuorrelLoginGetOAuthTokenData;
class ReplayAnswer;
class RequestHandler;
class ReturnedData;
class ReturnedDataSerialiser;
class Reward;
class ServerConnection;
class ServerConstants;
class ServerCredentials;
class ServerOfflineCache;
class ServerUtils;
class SessionData;
class SpendHC;
class SubscriptionData;
class User;
class UserAccountStruct;
// The template parameters must agree in number and kind with the definition. A default argument
// may be given in only one of the declarations a source file sees, so none is given here.
template <class TPublicData>
class FriendData;
template <class TPublicData>
class FriendsData;
template <class TGameData, class TPublicData>
class PlatformServer;
template <class TPublicData>
class RecoveredUserData;
template <class TGameData, class TPublicData>
class ReturnedUserData;
template <class TPublicData>
class UserData;
template <class TPublicData>
class UserGame;
// An enum can be declared ahead only because its underlying type is fixed here. The definition
// must repeat the same type. Unlike the classes above, these enums are complete and can be held by
// value.
enum class CalendarEventType : int;
enum class JsonDeserialisationErrorHandling : int;
enum class QuorrelGame : std::int32_t;
enum class QuorrelResponseCodes : int;

}  // namespace Stagehold
