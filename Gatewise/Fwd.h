/*
 * Lets headers use these types in pointers, references and function signatures without including
 * their definitions. Code that creates an object, calls a member or derives from a class still
 * needs the full header, and so does the place where a unique_ptr deletes one. Each declaration
 * must match its definition in namespace and template parameters; a mismatch can quietly declare a
 * second, never defined type.
 */
#pragma once
// Forward declarations of the login and account library, for headers that only name it.
namespace Gatewise {

class AccountTokenProtection;
class CoroutineManager;
class DLCManager;
class EncryptionManager;
class IAccountGDPRProvider;
class IAccountProvider;
class IAgeGateResultScreen;
class IDLCAssetLoader;
class IGDPRConsentSession;
class ITechnicalErrorReporter;
class LoginCore;
class LoginCoreView;
class IMasterCancellation;
class ManifestDataItem;
class GDPRConsentManager;
class ErrorLoggingBlocker;
class ErrorLoggingManager;
class ILoginCoreStatus;
class IPersistenceManager;
class LocalisationHelper;
class LogSecretFilter;
class MasterCancellation;
class ServerVersionChecker;
class GatewiseGlobalInstaller;
class LoginCoreInstaller;
class LoginCoreViewScene;
class LoginFlowGraph;
// A default template argument may be given only once among the declarations a source file sees, so
// adding one here would clash with one in the definition.
template <class T>
class DataProvider;
template <class TGameData, class TPublicData>
class ConcreteGameDataInstallerUtility;
template <class TGameData, class TPublicData>
class AccountProvider;
template <class TGameData, class TPublicData>
class PersistenceManager;

}  // namespace Gatewise

namespace Gatewise::Managers {

class DLCDataManager;

}  // namespace Gatewise::Managers

namespace Gatewise::Nodes {

// Keep struct here if the definition says struct: the language accepts either keyword, but MSVC
// encodes it in linker names.
struct AppleCredential;
struct AppleLoginData;
class AppleSignInClient;
class BaseNode;
class CheckIfOnline;
class CheckVersion;
class EvaluateAgeGate;
class GetAccount;
class GetDLC;
class GetLocalAccount;
class GetCMPConsent;
class GetGDPRConsent;
class GetLocalTime;
// GetSession, GetSettings and Login also exist in Stagehold::ServerCommands, so code that opens
// both namespaces must qualify them. GetUser, SaveUser and RecoverUser are plain classes here but
// templates there.
class GetSession;
class GetSettings;
class GetUser;
class HandlePendingEmailConfirmation;
class HasPendingEmailConfirmation;
class HasRemoteAccounts;
class LoadAssets;
class Login;
class NewGame;
class RecoverUser;
class RefreshToken;
class SaveUser;
class RequestATT;
class ServerCommandNode;
class SetAccountType;
class ShowDLCError;
class SignInWithApple;
class VerifyAppleLogin;

}  // namespace Gatewise::Nodes

namespace Stagehold::ServerCommands {

class AddAccount;
class AddFriend;
class AddHC;
class BindQuorrel;
class CheckGlobalNews;
class CheckMailbox;
class CheckNews;
class Constants;
class CouponRedeem;
class CreateMail;
class EmptyCommand;
class GetAccounts;
class GetFriendCode;
class GetFriends;
class GetSession;
class GetSettings;
class IServerCommandFactory;
class InitialiseHCBalance;
class Login;
class LoginQuorrel;
class LoginQuorrelGetCode;
class LoginQuorrelGetOAuthToken;
class Logout;
class MarkAsRead;
class MarkListAsRead;
class PublicCounterCheck;
class PublicCounterIncrement;
class PublicCountersCheckAll;
class RemoveFriend;
class ServerCommand;
class ServerCommandListener;
class SetDisplayDetails;
class SpendHC;
class SubscribeToNewsletter;
class SubscribeToNewsletterWithListID;
template <class TGameData, class TPublicData>
class PersistenceCommand;
template <class TGameData, class TPublicData>
class GetUser;
template <class TGameData, class TPublicData>
class SaveUser;
template <class TPublicData>
class RecoverUser;
template <class TGameData, class TPublicData>
class ServerCommandFactory;
// The fixed underlying type makes this a complete type, so it can be stored and passed by value;
// its enumerators stay unknown. The definition must also say int.
enum class ServerCommandStatus : int;

}  // namespace Stagehold::ServerCommands

// Belongs to the global namespace; moved into one of the blocks around it, this would declare a
// different class.
class EraseAccountData;

namespace Gatewise::FlowGraph {
class ActionNode;
class ActionTask;
class BehaviourTree;
class BehaviourTreeOwner;
class BinarySelector;
class Blackboard;
class Composite;
class ConditionNode;
class ConditionTask;
template <class T>
class GraphParameter;
class Node;
class RepeatUntilSuccess;
class Selector;
class Sequence;
}  // namespace Gatewise::FlowGraph
namespace Gatewise::Managers {
class PrivacyStartupState;
}  // namespace Gatewise::Managers
namespace Gatewise::Privacy {
class AgeGatePrivacyPolicyInputFactory;
class PrivacyVendorPolicy;
class PrivacyVendorPolicyInput;
}  // namespace Gatewise::Privacy

namespace Gatewise::UI {
class LoginGDPRView;
class LongRunningNodeUI;
}  // namespace Gatewise::UI

namespace Quorrel::Gatewise::Scripts::Nodes::Conditions {
// Inside Quorrel, a plain Gatewise finds this nested namespace first, so code there must write
// ::Gatewise to reach the login library.
class RequiresCmpConsent;
class RequiresGdprConsent;
}  // namespace Quorrel::Gatewise::Scripts::Nodes::Conditions

namespace Quorrel::Gatewise::AgeGating {
class AgeGateUIController;
}

namespace Quorrel::AgeGating {
class AgeGateResultView;
}
