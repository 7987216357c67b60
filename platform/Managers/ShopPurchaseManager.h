#pragma once
// The one way the player buys a shop pack: with hard currency, with soft currency or with real money
// through the storefront. It checks the player can pay, asks for confirmation, takes the price, gives
// the contents, counts the purchase, thanks the player and reports store purchases to attribution; it
// also offers the claim of a store purchase an earlier run left unfinished, and runs the currency
// exchange.
//
// It is the game side of the store: the storefront hands it each order the server confirmed
// (`IAPListener::Deliver`), and it delivers it in one frame (counts it on the pack's record, gives the
// contents, the first hard-currency pack doubled, and records the transaction id in the save) and
// answers what it did. A transaction the save holds already is answered as delivered before, given
// nothing; a product no pack sells is undeliverable, the failure shown and the order left for later.
// A currency purchase spends, gives and counts in one frame; every purchase asks for a save at once.
// Each purchase delivered of a pack of the calendar's server-wide stock raises the server's public
// counter of the pack by one, here where it is delivered: whether or not a block shows the pack, and
// however many do.
//
// A single of the game scene's container; disposed with it. Its delayed steps reach it through a guard
// emptied when it goes. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "platform-server/IAPErrors.h"
#include "platform-server/PurchaseDelivery.h"

namespace eng {
struct StoreOrder;
}
namespace Gatewise {
class CoroutineManager;
class IPersistenceManager;
}  // namespace Gatewise
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace Quorrel::Singular {
class SingularController;
}
namespace Stagehold {
class PendingIAP;
}
namespace Stagehold::ServerCommands {
class IServerCommandFactory;
}
namespace VerrinGamePlatform::Data {
class Reference;
class ShopPackContent;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::UI {
class IDialogManager;
}

namespace VerrinGamePlatform::Managers {

class IAPListener;
class MiscManager;
class PlayerInventory;
class ShopManager;
class ShopViewItemDetail;

class ShopPurchaseManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using IServerCommandFactory = Stagehold::ServerCommands::IServerCommandFactory;
    using Action = std::function<void()>;
    using Inject =
        eng::Deps<PlayerInventory&, TimeManager&, eng::Optional<IAPListener>, ILocalisationProvider&,
                  ShopManager&, UI::IDialogManager&, eng::Optional<Gatewise::CoroutineManager>,
                  Data::Reference&, eng::Optional<Quorrel::Singular::SingularController>, AnalyticsManager&,
                  MiscManager&, eng::Optional<Gatewise::IPersistenceManager>,
                  eng::Optional<IServerCommandFactory>>;

    static constexpr const char* TEST_SKU = "com.pellumbra.wyrmfell.o_hc01";
    // The thank-you and a failure found at delivery follow a purchase by this long.
    static constexpr float SUCCESS_DIALOG_DELAY = 1.0f;
    static constexpr float PRELOAD_DELAY = 2.0f;

    ShopPurchaseManager();
    ~ShopPurchaseManager();
    ShopPurchaseManager(const ShopPurchaseManager&) = delete;
    ShopPurchaseManager& operator=(const ShopPurchaseManager&) = delete;

    void Init(PlayerInventory& playerInventory, TimeManager& timeManager, IAPListener* iapListener,
              ILocalisationProvider& localisationManager, ShopManager& shopManager,
              UI::IDialogManager& dialogManager, Gatewise::CoroutineManager* coroutineManager,
              Data::Reference& reference, Quorrel::Singular::SingularController* singularManager,
              AnalyticsManager& analyticsManager, MiscManager& miscManager,
              Gatewise::IPersistenceManager* persistence,
              IServerCommandFactory* serverCommandFactory = nullptr);

    void ManualStart();
    void Dispose();

    void TryPurchaseItem(const std::shared_ptr<ShopViewItemDetail>& shopItem, Action confirmAction = nullptr,
                         Action cancelAction = nullptr, Action closeAction = nullptr);
    void ConfirmPurchaseItem(const std::shared_ptr<ShopViewItemDetail>& shopItem);
    void ExchangeHC2SC(std::int32_t hcNum, std::int32_t scNum);

    // ---- The storefront's outcomes ----
    void OnIAPInitialiseComplete();
    // Delivers a confirmed order and answers what it did; the storefront's delivery.
    Stagehold::PurchaseDelivery OnPurchaseItemSuccess(const std::string& sku,
                                                      const std::string& transactionID,
                                                      const eng::StoreOrder* purchasedOrder);
    void OnPurchaseItemFailure(const std::string& sku, Stagehold::IAPErrors error);
    void OnPurchaseDeferred(const std::string& sku);
    void OnPurchaseSourceUnknown(const Stagehold::PendingIAP& pendingIAP);

    void GiveItemContents(const ShopViewItemDetail& shopItem);
    void GiveContent(const Data::ShopPackContent& content, bool doubleQuantity);
    void ShowPurchaseSuccessDialog(const ShopViewItemDetail& shopItem);
    std::string GetPurchaseConfirmationContentName(const Data::ShopPackContent& content);
    // Adds the id to the ids seen this run; true when it was seen before.
    bool PurchaseIsDuplicate(const std::string& transactionID);
    void TestPerchasingItem();

    // The confirmation text TryPurchaseItem shows for the pack.
    std::string PurchaseConfirmationText(const ShopViewItemDetail& shopItem);

    eng::Multicast<> OnPurchaseStarted;
    eng::Multicast<> OnPurchaseFinished;
    eng::Multicast<> OnFirstHCPurchased;
    // When set, the thank-you text goes here instead of a dialog (the shop menu sets it).
    std::function<void(const std::string&)> OnPurchaseSuccessDialog;

private:
    static bool IsRealMoneyPack(const ShopViewItemDetail& shopItem);
    void AfterDelay(float seconds, std::function<void(ShopPurchaseManager&)> step);
    void AskForSave();
    // After a purchase is delivered: one more sold of the pack's server-wide stock, when it has one.
    void IncrementGlobalPackCounter(const ShopViewItemDetail& record) const;
    // The hard-currency packs bought, this one's purchases included; 1 right after the first.
    std::int32_t HardCoinPurchases(const ShopViewItemDetail& shopItem) const;
    void ReportToAttribution(const ShopViewItemDetail& record, const std::string& sku,
                             const std::string& transactionID, const eng::StoreOrder* order);

    PlayerInventory* _playerInventory = nullptr;
    TimeManager* _timeManager = nullptr;
    IAPListener* _iapListener = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    ShopManager* _shopManager = nullptr;
    UI::IDialogManager* _dialogManager = nullptr;
    Gatewise::CoroutineManager* _coroutineManager = nullptr;
    Data::Reference* _reference = nullptr;
    Quorrel::Singular::SingularController* _singularManager = nullptr;
    AnalyticsManager* _analytics = nullptr;
    MiscManager* _misc = nullptr;
    Gatewise::IPersistenceManager* _persistence = nullptr;
    IServerCommandFactory* _serverCommandFactory = nullptr;
    bool _reportNullIds = true;
    bool _reportDuplicateIDs = false;
    bool _started = false;
    eng::Connection _initialised, _failures, _deferrals, _unknownSources;
    std::shared_ptr<ShopPurchaseManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
