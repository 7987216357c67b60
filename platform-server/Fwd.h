#pragma once
// Forward declarations of the platform-server client, for headers that only name it.
namespace Stagehold {

class AddHC;
class Constants;
class EmptyData;
class ErrorLog;
class FriendCodeData;
class GetAccountsData;
class HCTransactionData;
class HttpStatusText;
class IEnqueable;
class IOfflineSubscribable;
class IPlatformServer;
class IServerGameData;
class InvalidDataException;
class JsonData;
class JsonErrorHandler;
class KeyChain;
class KeyChainAccessGroupData;
class KeyChainManager;
class LoginData;
class MarkAsRead;
class MarkListAsRead;
class PlatformService;
class PlayerIDInvalidException;
class PublicCounter;
class PublicCounterData;
class PublicCountersListData;
class QuorrelBindData;
class QuorrelLoginData;
class QuorrelLoginGetCodeData;
class QuorrelLoginGetOAuthTokenData;
class RequestHandler;
class ReturnedData;
class ReturnedDataSerialiser;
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
enum class JsonDeserialisationErrorHandling : int;
enum class QuorrelResponseCodes : int;

}  // namespace Stagehold
