/*
 * Sells the shop's packs and hands out what they hold, for in-game currency on the spot and for
 * real money through the store listener. A request passes TryPurchaseItem, which checks the
 * balance and asks the player, and then ConfirmPurchaseItem, which either charges and gives at
 * once or starts a store purchase. The store's answers come back through the callbacks that
 * ManualStart sets on the listener, so Init has to run before it. How much a hard-currency pack
 * gives, and what its texts say, hangs on the purchase count at that moment. Delayed steps and the
 * dialogs' buttons reach the manager through a weak guard.
 */
#include "platform/Managers/ShopPurchaseManager.h"

#include <string_view>
#include <utility>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Gatewise/ServerCommandSystem/Commands/PublicCounterIncrement.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Json/ScalarBinders.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Store/StoreTypes.h"
#include "engine/Text/Format.h"
#include "platform-server/IAPErrorLocaliser.h"
#include "platform-server/PendingIAP.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/ShopPackContent.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Managers/IAPListener.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/IDialogManager.h"
#include "services/Singular/SingularController.h"

namespace VerrinGamePlatform::Managers {

namespace {

using Enumerations::ShopViewItemTypes;

// The store transaction ids reported this application run; they outlive a restart of the game scene.
struct PurchaseTransactionIds {
    // PurchaseIsDuplicate tests and fills this set in one step. It decides only what is reported
    // to attribution; whether contents are given rests on the inventory's own record of delivered
    // ids.
    std::set<std::string> ids;
};

// Searches the enum's name table; a value the table lacks comes out as its number, so the reason
// written for a currency change still tells the types apart.
std::string shopTypeName(ShopViewItemTypes type) {
    for (const auto& [value, name] : eng::json::EnumNames<ShopViewItemTypes>::names)
        if (value == type) return std::string(name);
    return std::to_string(static_cast<int>(type));
}

// A position past the end counts as no digit, so a number at the very end of a text still stands
// on its own.
bool isDigitAt(std::string_view text, std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

// Every place where the number stands on its own ("100" in "100 gems", not in "1000") replaced.
std::string replaceWholeNumber(std::string_view text, const std::string& number, const std::string& by) {
    // `from` marks the first character not yet copied to `out`. For "100" in "1000 or 100", the
    // match at 0 is followed by a digit and is passed over; the one at 8 is whole, so "1000 or "
    // is copied, the replacement follows and `from` becomes 11.
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(number); at != std::string_view::npos; at = text.find(number, at + 1)) {
        // A match that begins inside a stretch already replaced must not be copied, or the substr
        // length below would wrap round.
        if (at < from) continue;
        const bool whole = (at == 0 || !isDigitAt(text, at - 1)) && !isDigitAt(text, at + number.size());
        if (!whole) continue;
        out.append(text.substr(from, at - from)).append(by);
        from = at + number.size();
    }
    // Copies the rest after the last replacement; without any match this is the whole text,
    // unchanged.
    out.append(text.substr(from));
    return out;
}

// An empty text counts as blank too, since the search then finds nothing either.
bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

// The guard holds a pointer to this manager, and callbacks keep a weak reference to it. The
// destructor both clears the pointer and drops the guard, so a late callback finds nothing to
// call.
ShopPurchaseManager::ShopPurchaseManager() : _guard(std::make_shared<ShopPurchaseManager*>(this)) {}

ShopPurchaseManager::~ShopPurchaseManager() {
    // The listener is detached first and the guarded pointer cleared after it, so a callback that
    // has the guard locked at that moment reads null rather than a dead manager.
    Dispose();
    *_guard = nullptr;
}

// Only stores its arguments; nothing is subscribed or started before ManualStart. The services
// passed by pointer may be null and are tested before each use, while those passed by reference
// are kept as addresses and have to outlive the manager.
void ShopPurchaseManager::Init(PlayerInventory& playerInventory, TimeManager& timeManager,
                               IAPListener* iapListener, ILocalisationProvider& localisationManager,
                               ShopManager& shopManager, UI::IDialogManager& dialogManager,
                               Gatewise::CoroutineManager* coroutineManager, Data::Reference& reference,
                               Quorrel::Singular::SingularController* singularManager,
                               AnalyticsManager& analyticsManager, MiscManager& miscManager,
                               Gatewise::IPersistenceManager* persistence,
                               IServerCommandFactory* serverCommandFactory) {
    _playerInventory = &playerInventory;
    _timeManager = &timeManager;
    _iapListener = iapListener;
    _localisation = &localisationManager;
    _shopManager = &shopManager;
    _dialogManager = &dialogManager;
    _coroutineManager = coroutineManager;
    _reference = &reference;
    _singularManager = singularManager;
    _analytics = &analyticsManager;
    _misc = &miscManager;
    _persistence = persistence;
    _serverCommandFactory = serverCommandFactory;
}

// ---- Start and end ----

void ShopPurchaseManager::ManualStart() {
    // The callbacks go in before the listener is initiated, so neither its completion nor a
    // purchase it reports right away can be missed.
    eng::logWarning("ShopPurchaseManager.ManualStart()");
    if (_iapListener != nullptr) {
        IAPListener& listener = *_iapListener;
        // A new connection drops the one it replaces, so a second start subscribes nothing twice.
        _initialised = listener.OnIAPInitialiseComplete.connect([this] { OnIAPInitialiseComplete(); });
        _failures =
            listener.OnPurchaseFailure.connect([this](const std::string& sku, Stagehold::IAPErrors error) {
                OnPurchaseItemFailure(sku, error);
            });
        _deferrals = listener.OnPurchaseDeferredEvent.connect(
            [this](const std::string& sku) { OnPurchaseDeferred(sku); });
        _unknownSources = listener.OnPurchaseSourceUnknownEvent.connect(
            [this](const Stagehold::PendingIAP& pending) { OnPurchaseSourceUnknown(pending); });
        // The delivery answers the client, so it is one callback rather than an event.
        listener.SetDelivery(
            [this](const std::string& sku, const std::string& id, const eng::StoreOrder* order) {
                // The returned value tells the listener what became of the purchase: given now,
                // given before, or not deliverable.
                return OnPurchaseItemSuccess(sku, id, order);
            });
    }
    // Tells Dispose that the listener's delivery callback is this manager's to clear.
    _started = true;
    // Both switches are read once per start and kept, so ReportToAttribution follows the values
    // found here until the next start.
    _reportNullIds = _misc->GetMiscValue<bool>("SingularReportNullIDs");
    _reportDuplicateIDs = _misc->GetMiscValue<bool>("SingularReportDuplicateIDs");
    if (_iapListener != nullptr) {
        // A listener that outlived an earlier scene may be initialised already; its prices are
        // then taken over directly instead of waiting for the completion event. Otherwise it is
        // initiated with every SKU the shop knows.
        if (_iapListener->IsInitialised())
            OnIAPInitialiseComplete();
        else
            _iapListener->Initiate(_shopManager->GetAllSkus());
    }
    // Put off by PRELOAD_DELAY so that loading the assets does not fall into the start itself;
    // without a coroutine manager it runs here at once.
    AfterDelay(PRELOAD_DELAY, [](ShopPurchaseManager& self) { self._shopManager->PreloadShopAssets(); });
}

void ShopPurchaseManager::Dispose() {
    // Assigning an empty connection drops the subscription, so this may run more than once, as it
    // does when the destructor follows an explicit call.
    _initialised = {};
    _failures = {};
    _deferrals = {};
    _unknownSources = {};
    // The listener has room for a single delivery callback. A manager that was not started, or was
    // disposed of already, leaves it alone and so cannot wipe one set by another manager.
    if (_started && _iapListener != nullptr) _iapListener->SetDelivery(nullptr);
    _started = false;
}

void ShopPurchaseManager::OnIAPInitialiseComplete() {
    eng::logInfo("OnIAPInitialiseComplete");
    // Hands the store's prices to the catalogue. Reached through the completion event or straight
    // from ManualStart, when the listener was ready beforehand.
    if (_iapListener != nullptr) _shopManager->SetSkuPrice(_iapListener->GetActivedSkuPriceDict());
}

// Runs a step later without keeping the manager alive. The step takes the manager as its argument
// instead of capturing `this`, because the guard is looked up only when the delay is over; if the
// manager is gone by then, the step is dropped.
void ShopPurchaseManager::AfterDelay(float seconds, std::function<void(ShopPurchaseManager&)> step) {
    const std::weak_ptr<ShopPurchaseManager*> guard = _guard;
    auto run = [guard, step = std::move(step)] {
        const auto held = guard.lock();
        if (held && *held != nullptr) step(**held);
    };
    // Without a runner the step runs inside this call, so callers must have their own state in
    // order before they ask for a delay.
    if (_coroutineManager != nullptr)
        _coroutineManager->RunActionAfterDelay(std::move(run), seconds, true);
    else
        run();
}

// Only queues a save, so it belongs after the last change that has to reach the disk together.
void ShopPurchaseManager::AskForSave() {
    if (_persistence != nullptr) _persistence->QueueSave();
}

void ShopPurchaseManager::IncrementGlobalPackCounter(const ShopViewItemDetail& record) const {
    using CLog = Quorrel::Groundwell::Log::CLog;
    // Works from the catalogue's valid global packs, so a pack that is not among them changes no
    // counter. The name joins game type and pack id with a dot.
    const auto& globalPacks = _shopManager->ValidGlobalPacks();
    const auto found = globalPacks.find(record.PackID());
    // Only a stock the calendar limits is counted (the catalogue reads no counter for the others).
    if (found == globalPacks.end() || !found->second.quantityRemaining) return;
    const std::string counterName = eng::format(
        "{0}.{1}", eng::json::detail::enumName(Constants::VerrinConstants::GAME_TYPE), record.PackID());
    if (_serverCommandFactory == nullptr) {
        CLog::Log("[ShopManager] increment public counter:" + counterName + " failure");
        return;
    }
    // Both answers capture the counter name by value and nothing of the manager, so they may
    // arrive after the scene has ended.
    auto command = _serverCommandFactory->PublicCounterIncrement(
        counterName, 1,
        [counterName](Stagehold::ServerCommands::ServerCommand&) {
            CLog::Log("[ShopManager] increment public counter:" + counterName + " success");
        },
        [counterName](Stagehold::ServerCommands::ServerCommand&) {
            CLog::Log("[ShopManager] increment public counter:" + counterName + " failure");
        });
    if (!command) return;
    // Nothing waits on the answer: a failure only logs, and never asks the player to retry.
    command->NNoisyRetries = 0;
    command->Execute();
}

// ---- Asking and buying ----

bool ShopPurchaseManager::IsRealMoneyPack(const ShopViewItemDetail& shopItem) {
    // Goes by the local price and not by the SKU, which is why ConfirmPurchaseItem still tests for
    // a SKU before it calls the store.
    return shopItem.RealLocalCurrency > 0.0f;
}

std::string ShopPurchaseManager::PurchaseConfirmationText(const ShopViewItemDetail& shopItem) {
    // The final format call fills {0} with an empty text, {1} with the name, {2} with the price
    // and {3} with the currency. The price is chosen in the order ConfirmPurchaseItem charges:
    // real money, hard currency, soft currency. For real money {3} stays empty, and for a pack
    // without a price {2} does as well.
    std::string format = _localisation->GetString("SHOP_CANAFFORD_TEXT_SINGLE");
    std::string price, currency;
    if (IsRealMoneyPack(shopItem)) {
        format += _localisation->GetString("SHOP_REAL_MONEY_TEXT");
        price = shopItem.GetFormattedRealPrice();
    } else if (shopItem.PriceHC >= 1) {
        price = std::to_string(shopItem.PriceHC);
        currency = _localisation->GetString("HC_PLURAL");
    } else if (shopItem.PriceSC >= 1) {
        price = std::to_string(shopItem.PriceSC);
        currency = _localisation->GetString("SC_PLURAL");
    }
    std::string name = _localisation->GetString(shopItem.Title);
    // The question is put before the purchase is counted, so the first pack is recognised by a
    // count of 0 here, but by 1 once it has been bought.
    if (shopItem.ItemType == ShopViewItemTypes::HardCoin && HardCoinPurchases(shopItem) == 0 &&
        !shopItem.Contents.empty()) {
        // The first hard-currency pack gives twice its count: the name shows it.
        const int count = shopItem.Contents.front().itemCount;
        // With a count of 100, "100 gems" becomes "<s>100</s> 200 gems". A name that does not hold
        // the number on its own is left as it is.
        name = replaceWholeNumber(name, std::to_string(count),
                                  eng::format(eng::Culture::invariant(), "<s>{0}</s> {1}", count, count * 2));
    }
    return eng::format(format, std::string(), name, price, currency);
}

void ShopPurchaseManager::TryPurchaseItem(const std::shared_ptr<ShopViewItemDetail>& shopItem,
                                          Action confirmAction, Action cancelAction, Action closeAction) {
    if (!shopItem) return;
    // A balance equal to the price is enough. When it falls short, the currency dialog takes the
    // place of the question, so closeAction is called here, as no confirmation dialog will be
    // there to call it.
    if (shopItem->PriceHC > 0 && _playerInventory->GetHC() < shopItem->PriceHC) {
        _dialogManager->OpenBuyHCDialog();
        if (closeAction) closeAction();
        return;
    }
    if (shopItem->PriceSC > 0 && _playerInventory->GetSC() < shopItem->PriceSC) {
        _dialogManager->OpenBuySCDialog();
        if (closeAction) closeAction();
        return;
    }
    const std::string text = PurchaseConfirmationText(*shopItem);
    // The dialog can outlive the manager, so its button holds the guard, along with a shared
    // pointer that keeps the record alive until the player answers.
    const std::weak_ptr<ShopPurchaseManager*> guard = _guard;
    auto confirm = [guard, shopItem, confirmAction = std::move(confirmAction)] {
        const auto held = guard.lock();
        if (held && *held != nullptr) (*held)->ConfirmPurchaseItem(shopItem);
        // Runs after the purchase attempt whatever came of it: it does not tell the caller that
        // anything was bought.
        if (confirmAction) confirmAction();
    };
    // Wrapped so that the dialog gets a callable even when the caller passed no cancel action.
    auto cancel = [cancelAction = std::move(cancelAction)] {
        if (cancelAction) cancelAction();
    };
    _dialogManager->OpenBasicDialog(text, std::move(confirm), std::move(cancel), std::move(closeAction));
}

void ShopPurchaseManager::ConfirmPurchaseItem(const std::shared_ptr<ShopViewItemDetail>& shopItem) {
    if (!shopItem) return;
    ShopViewItemDetail& item = *shopItem;
    // Nothing is given in this branch. It starts the store purchase, and the contents follow when
    // the listener calls OnPurchaseItemSuccess.
    if (IsRealMoneyPack(item)) {
        OnPurchaseStarted();
        if (_iapListener != nullptr && item.SKU) _iapListener->PurchaseProduct(*item.SKU);
        return;
    }
    if (item.PriceHC > 0) {
        // Checked again because the balance may have changed while the confirmation was open, and
        // because this method can be called without TryPurchaseItem.
        if (_playerInventory->GetHC() < item.PriceHC) {
            _dialogManager->OpenBuyHCDialog();
            return;
        }
        // The price, the contents and the count in one frame, the save asked for at once: a kill leaves
        // either all of it or none on disk.
        _playerInventory->ModifyHC(
            -static_cast<std::int64_t>(item.PriceHC),
            "shopPurchaseWithHC__ type: " + shopTypeName(item.ItemType) + " :: id " + item.Title, 1);
        const Quorrel::Groundwell::Managers::Analytics::EventParameter packId("ShopPackID", item.PackID());
        Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSink(
            *_analytics, item.PriceHC, "HCShopPackPurchase", {&packId, 1});
        GiveItemContents(item);
        item.OnPurchased(_timeManager->GetCurrentTimestamp());
        AskForSave();
        IncrementGlobalPackCounter(item);
        // Daily deals and HCShop packs get no thank-you dialog. For the rest, the captured shared
        // pointer keeps the record alive through the delay.
        if (item.ItemType != ShopViewItemTypes::DailyDeal && item.ItemType != ShopViewItemTypes::HCShop) {
            AfterDelay(SUCCESS_DIALOG_DELAY,
                       [shopItem](ShopPurchaseManager& self) { self.ShowPurchaseSuccessDialog(*shopItem); });
        }
        if (item.ItemType == ShopViewItemTypes::HCShop && item.IsMiniEventPack > 0 &&
            !item.Contents.empty()) {
            // The first content alone picks the purpose, and the first matching test wins.
            // "WispNets" has to match exactly while the others match anywhere in the name; a name
            // that matches none logs no further event.
            const std::string& first = item.Contents.front().itemName;
            std::string purpose;
            if (first.find("fertiliser") != std::string::npos ||
                first.find("WispHurryItem") != std::string::npos)
                purpose = "PurchaseMiniEventHurry";
            else if (first.find("seedPack") != std::string::npos)
                purpose = "PurchaseMiniEventSeedPack";
            else if (first == "WispNets")
                purpose = "PurchaseMiniEventWispNet";
            else if (first.find("B_MINIEVENT_POINTS") != std::string::npos)
                purpose = "PurchaseMiniEventBuff";
            if (!purpose.empty()) {
                Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSink(
                    *_analytics, item.PriceHC, purpose, {});
            }
        }
        return;
    }
    // Reached only when the pack has no hard-currency price. A pack with neither price passes both
    // branches and is neither given nor counted.
    if (item.PriceSC > 0) {
        if (_playerInventory->GetSC() < item.PriceSC) {
            _dialogManager->OpenBuySCDialog();
            return;
        }
        _playerInventory->ModifySC(-static_cast<std::int64_t>(item.PriceSC), {}, false);
        GiveItemContents(item);
        item.OnPurchased(_timeManager->GetCurrentTimestamp());
        AskForSave();
        IncrementGlobalPackCounter(item);
    }
}

void ShopPurchaseManager::ExchangeHC2SC(std::int32_t hcNum, std::int32_t scNum) {
    // A save is asked for only when the inventory reports the exchange as done; a refused one
    // leaves nothing new to write.
    if (_playerInventory->ExchangeHC2SC(
            hcNum, scNum,
            eng::format(eng::Culture::invariant(), "shopCurrencyExchange__ HC {0} -> SC {1}", hcNum, scNum))) {
        AskForSave();
    }
}

// ---- Delivery of store purchases ----

Stagehold::PurchaseDelivery ShopPurchaseManager::OnPurchaseItemSuccess(
    const std::string& sku, const std::string& transactionID, const eng::StoreOrder* purchasedOrder) {
    // Must come before anything is counted or given, because the store may confirm the same order
    // more than once. An empty id cannot be compared with earlier ones and goes on as a new
    // purchase.
    if (!transactionID.empty() && _playerInventory->WasPurchaseDelivered(transactionID)) {
        // Given once already (its save may not be on disk yet): a second confirmation gives nothing.
        eng::logInfo("[ShopPurchaseManager] Purchase already delivered, nothing given. SKU: " + sku +
                     ". TransactionID: " + transactionID + ".");
        return Stagehold::PurchaseDelivery::AlreadyDelivered;
    }
    // Both parts are needed: without a pack name or a record there is nothing to give, and the
    // purchase is answered as undeliverable instead of being used up.
    auto [packName, record] = _shopManager->GetPurchaseItemDetailBySKU(sku);
    if (packName.empty() || !record) {
        eng::logInfo("Couldn't find ShopViewItemDetail for sku: " + sku + ". TransactionID: " +
                     transactionID + ".. Purchase was left unfinished for a later start.");
        eng::logError("ShopPurchaseManager: IAP purchase could not be delivered: no pack is sold as " + sku +
                      ". The store order stays unfinished.");
        // With a runner present, the listener has its answer before the player sees the notice.
        // The SKU is copied, as the caller's string need not last that long.
        AfterDelay(SUCCESS_DIALOG_DELAY, [sku](ShopPurchaseManager& self) {
            self.OnPurchaseItemFailure(sku, Stagehold::IAPErrors::ProductUnavailable);
        });
        return Stagehold::PurchaseDelivery::Undeliverable;
    }
    eng::logInfo("Purchase success, sku: " + sku + ". TransactionID: " + transactionID + ".");
    // Counted first, so the first hard-currency pack is doubled; count, contents and id in one frame.
    record->OnPurchased(_timeManager->GetCurrentTimestamp());
    // The purchase has been counted just above. For a first hard-currency pack the count went from
    // 0 to 1, which GiveItemContents takes as the sign to double: 100 become 200.
    GiveItemContents(*record);
    // Recorded together with the giving, so a repeated confirmation of this id is stopped by the
    // test at the top.
    if (!transactionID.empty()) _playerInventory->RecordPurchaseDelivered(transactionID);
    IncrementGlobalPackCounter(*record);
    // The record is held by the step, since the catalogue may replace it during the delay. The
    // purchase is declared finished after the dialog has been asked for.
    AfterDelay(SUCCESS_DIALOG_DELAY, [record](ShopPurchaseManager& self) {
        self.ShowPurchaseSuccessDialog(*record);
        self.OnPurchaseFinished();
    });
    // Comes last and has no say in the result: whatever it leaves unreported, the purchase counts
    // as delivered.
    ReportToAttribution(*record, sku, transactionID, purchasedOrder);
    return Stagehold::PurchaseDelivery::Delivered;
}

void ShopPurchaseManager::ReportToAttribution(const ShopViewItemDetail& record, const std::string& sku,
                                              const std::string& transactionID,
                                              const eng::StoreOrder* order) {
    // An empty id is handled apart from the duplicate test, or every purchase after the first one
    // without an id would pass for a duplicate of it.
    if (transactionID.empty()) {
        eng::logError(
            eng::format(eng::Culture::invariant(),
                        "[ShopPurchaseManager] Purchase transactionID was null. Report to Singular: {0}",
                        _reportNullIds ? "True" : "False"));
        if (!_reportNullIds) return;
    } else if (PurchaseIsDuplicate(transactionID)) {
        eng::logError(
            eng::format(eng::Culture::invariant(),
                        "[ShopPurchaseManager] Duplicate purchase detected. Report to Singular: {0}",
                        _reportDuplicateIDs ? "True" : "False"));
        if (!_reportDuplicateIDs) return;
    }
    // Tested after the checks above, so ids are remembered and oddities logged even when there is
    // no attribution service.
    if (_singularManager == nullptr) return;
    _singularManager->SendPurchaseEvent(record.LocalCurrencyCode, record.RealLocalCurrency, sku, record.Title,
                                        record.RealUSD, transactionID, order);
}

std::int32_t ShopPurchaseManager::HardCoinPurchases(const ShopViewItemDetail& shopItem) const {
    // The catalogue counts only its own records: a pack bought after it left the catalogue (found through
    // the pack table) counts too, or a second hard-currency pack would be doubled as if it were the first.
    const auto listed = _shopManager->GetShopViewItemDetail(shopItem.PackID());
    // Compares the objects, not the ids: a record from the pack table can share its id with a
    // listed one without being counted in HCPurchasedNum. With 0 counted there and one purchase on
    // such a record, the sum is 1.
    const bool inCatalogue = listed.get() == &shopItem;
    return _shopManager->HCPurchasedNum() + (inCatalogue ? 0 : shopItem.NumPurchased());
}

bool ShopPurchaseManager::PurchaseIsDuplicate(const std::string& transactionID) {
    // The insert is the test: it fails when the id is already in the set. Asking therefore has an
    // effect, and a second question about the same id answers true.
    return !eng::engine().state().get<PurchaseTransactionIds>().ids.insert(transactionID).second;
}

void ShopPurchaseManager::GiveItemContents(const ShopViewItemDetail& shopItem) {
    eng::logInfo("ShopPurchaseManager Give Item Contents " + shopItem.Title);
    // Expects the purchase to be counted already, so 1 means that this is the first. The flag
    // doubles every content of the pack, while the texts shown work from the first content's
    // count.
    const bool doubled = shopItem.ItemType == ShopViewItemTypes::HardCoin && HardCoinPurchases(shopItem) == 1;
    for (const Data::ShopPackContent& content : shopItem.Contents) GiveContent(content, doubled);
}

void ShopPurchaseManager::GiveContent(const Data::ShopPackContent& content, bool doubleQuantity) {
    eng::logInfo(eng::format(eng::Culture::invariant(), "ShopPurchaseManager Give Content {0} : {1}",
                             content.itemName, content.itemCount));
    const std::int32_t count = doubleQuantity ? content.itemCount * 2 : content.itemCount;
    _playerInventory->GiveItems(content.itemName, count, "shopPack__ itemName: " + content.itemName);
}

void ShopPurchaseManager::ShowPurchaseSuccessDialog(const ShopViewItemDetail& shopItem) {
    std::string text;
    const auto& contents = shopItem.Contents;
    if (shopItem.ItemType == ShopViewItemTypes::GlowBug) {
        // An empty pack shows 0 here, as there is no first content to read.
        text = _localisation->GetString("DIALOG_GLOWBUG",
                                        {std::to_string(contents.empty() ? 0 : contents.front().itemCount)});
    } else if (shopItem.ItemType == ShopViewItemTypes::BeetleBank) {
        text = _localisation->GetString("DIALOG_BEETLE_BANK");
    } else {
        const Data::ShopPackContent* glowbug = nullptr;
        // The loop does not stop at a match, so with several such contents the last one supplies
        // the number.
        for (const auto& content : contents)
            if (content.itemName == "glowbug") glowbug = &content;
        if (glowbug != nullptr) {
            text = _localisation->GetString("DIALOG_GLOWBUG", {std::to_string(glowbug->itemCount)});
        } else {
            const char* key = eng::Rng::shared().range(0, 100) > 49 ? "DIALOG_AMAZING" : "DIALOG_APPRECIATE";
            std::string argument;
            // Several contents are summed up by the pack's title, a single one by its count and
            // name, such as "5" followed by the item's localised name; an empty pack leaves the
            // argument empty.
            if (contents.size() > 1) {
                argument = _localisation->GetString(shopItem.Title);
            } else if (!contents.empty()) {
                argument = std::to_string(contents.front().itemCount) + " " +
                           _reference->GetLocalisedNameForItem(contents.front().itemName,
                                                               contents.front().itemCount);
            }
            text = _localisation->GetString(key, {argument});
        }
    }
    // By now the purchase is counted, so the first one reads 1. The text was built from the plain
    // count and is brought in line with what was given: 100 turns into 200.
    if (shopItem.ItemType == ShopViewItemTypes::HardCoin && HardCoinPurchases(shopItem) == 1 &&
        !contents.empty()) {
        const int count = contents.front().itemCount;
        text = replaceWholeNumber(text, std::to_string(count), std::to_string(count * 2));
        OnFirstHCPurchased();
    }
    // Stands after the first-purchase event, which is therefore raised even when there is no text
    // to show.
    if (text.empty()) return;
    // A handler set from outside takes the place of the dialogs; without one, the thank-you menu
    // is used if the game has it, and a plain notice if not.
    if (OnPurchaseSuccessDialog) {
        OnPurchaseSuccessDialog(text);
    } else if (Constants::VerrinConstants::menus().ContainsKey("PURCHASE_THANKYOU")) {
        _dialogManager->OpenPurchaseThankYouDialog(text);
    } else {
        _dialogManager->OpenNoticeDialog(text);
    }
}

// ---- Failures, deferrals and purchases of no known source ----

void ShopPurchaseManager::OnPurchaseItemFailure(const std::string& sku, Stagehold::IAPErrors error) {
    // The purchase is declared finished before the notice opens. This serves the listener's
    // failures as well as the delayed notice for a SKU that no pack is sold under.
    OnPurchaseFinished();
    eng::logWarning(eng::format(eng::Culture::invariant(),
                                "[ShopPurchaseManager] Purchase failed. SKU: {0}, IAPError: {1}", sku,
                                std::string(Stagehold::toString(error))));
    _dialogManager->OpenNoticeDialog(
        _localisation->GetString("PURCHASE_FAIL_TITLE") + "\n\n" +
        _localisation->GetString(Stagehold::IAPErrorLocaliser::GetLocalisationKey(error)));
}

void ShopPurchaseManager::OnPurchaseDeferred(const std::string& sku) {
    eng::logInfo("[ShopPurchaseManager] Purchase deferred. SKU: " + sku);
    // Ends the running purchase without a notice and without giving anything; contents are handed
    // out by the delivery callback alone.
    OnPurchaseFinished();
}

void ShopPurchaseManager::OnPurchaseSourceUnknown(const Stagehold::PendingIAP& pendingIAP) {
    const std::string sku = pendingIAP.Sku();
    eng::logInfo("[ShopPurchaseManager] Purchase source unknown. SKU: " + sku);
    // The pack is looked up first because the question has to name what the player would get.
    // Without a record no question is asked and the purchase is not claimed.
    auto [packName, record] = _shopManager->GetPurchaseItemDetailBySKU(sku);
    if (packName.empty() || !record) {
        eng::logError(
            "[ShopPurchaseManager] Cannot offer claim for unknown purchase because no shop item could be "
            "resolved. SKU: " +
            sku);
        return;
    }
    std::vector<std::string> lines;
    if (!record->Title.empty()) {
        std::string title = _localisation->GetString(record->Title);
        // A title whose translation is blank is left out, so the list does not start with an empty
        // line.
        if (!isBlank(title)) lines.push_back(std::move(title));
    }
    for (const auto& content : record->Contents) lines.push_back(GetPurchaseConfirmationContentName(content));
    std::string joined;
    // The line break goes in front of each line but the first, so "Title" and "100 gems" become
    // two lines with no break at the end.
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
    const std::string text = _localisation->GetString("PURCHASE_CONFIRMATION_TITLE") + "\n\n" +
                             _localisation->GetString("PURCHASE_CONFIRMATION_DESC_FORMAT", {joined});
    const std::weak_ptr<ShopPurchaseManager*> guard = _guard;
    // Copied because the dialog is answered long after this call, when the listener's object may
    // be gone.
    const Stagehold::PendingIAP pending = pendingIAP;
    _dialogManager->OpenBasicDialog(
        text,
        [guard, pending] {
            // The claim is handed to the listener; nothing is given here. If the manager ended
            // while the dialog was open, the answer has no effect.
            const auto held = guard.lock();
            if (!held || *held == nullptr) return;
            eng::logInfo("[ShopPurchaseManager] Claiming recovered purchase. SKU: " + pending.Sku());
            if ((*held)->_iapListener != nullptr) (*held)->_iapListener->ClaimPurchase(pending);
        },
        [sku] {
            // Declining only writes a log line; the purchase is neither claimed nor given.
            eng::logInfo("[ShopPurchaseManager] Player declined recovered purchase claim. SKU: " + sku);
        },
        nullptr);
}

std::string ShopPurchaseManager::GetPurchaseConfirmationContentName(const Data::ShopPackContent& content) {
    std::vector<std::string> groups;
    const auto category = _reference->GetCategoryForItem(content.itemName, groups);
    if (category == Enumerations::SheetItemCategories::GlowBug && content.itemName == "glowbug") {
        // For this item the count is a number of days, so it gets a text of its own instead of the
        // usual count and name.
        return _localisation->GetString(
            "SHOP_CONTENT_ITEM_TEXT_2",
            {std::to_string(content.itemCount), _localisation->GetString("DAYS_OF_GLOWBUG")});
    }
    if (category == Enumerations::SheetItemCategories::PiggyBank) {
        Data::ShopPackContent savings;
        savings.itemName = "HC";
        savings.itemCount = _playerInventory->GetBeetleBankSaving();
        return _shopManager->GetShopPackContentName(savings);
    }
    return _shopManager->GetShopPackContentName(content);
}

// Goes straight to the listener with the fixed SKU, without a question to the player and without
// raising OnPurchaseStarted; the result arrives through the same callbacks as any other purchase.
void ShopPurchaseManager::TestPerchasingItem() {
    eng::logInfo(std::string("ShopPurchaseManager Test Perchasing Item ") + TEST_SKU);
    if (_iapListener != nullptr) _iapListener->PurchaseProduct(TEST_SKU);
}

}  // namespace VerrinGamePlatform::Managers
