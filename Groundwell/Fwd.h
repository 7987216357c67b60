#pragma once
// Forward declarations of the foundation library, for headers that only name its types.
namespace Quorrel::Groundwell {

struct GroundwellConstants;

namespace Configuration {
class ConfigurationAssets;
class FoundationConfiguration;
}  // namespace Configuration

namespace Log {
class CLog;
}

namespace Core {
class FoundationCore;
class FoundationCoreView;
}  // namespace Core

namespace Core::Events {
class EventBus;
}

namespace Interfaces {
class ISceneLoader;
class IView;
}  // namespace Interfaces

namespace Localisation {
class ILocalisationProvider;
class LocalisedFont;
class LocalisedImage;
class LocalisedText;
}  // namespace Localisation

namespace UI {
class AsyncImage;
}

namespace Game {
class AsyncSpriteRenderer;
}

namespace Managers {
class TimeManager;
}

namespace Managers::Analytics {
class AnalyticsManager;
}

namespace DLC {
class ConnectivityChecker;
class DLCDataManager;
class DLCRetriever;
class DecryptionException;
class EncryptionProvider;
class ManifestItemData;
}  // namespace DLC

namespace Data {
class DataBucketBase;
class DatabaseConfiguration;
class DatabaseConfigurationItem;
class FoundationUserData;
class IDataBucket;
class IDatabaseRecord;
class UserGameDataBase;
template <class T>
class IDatabaseTable;
template <class T>
class DatabaseTable;
template <class T>
class OverridableDatabaseTable;
template <class T>
class ItemProvider;
}  // namespace Data

namespace Utilities {
class AddressableUtility;
class AssetLoader;
class AsyncOperationLifetimeHandler;
class CoroutineUtility;
class JsonDataUtility;
class RegexUtility;
template <class T>
class AddressablePrefabFactory;
template <class T>
class OperationDictionary;
}  // namespace Utilities

}  // namespace Quorrel::Groundwell
