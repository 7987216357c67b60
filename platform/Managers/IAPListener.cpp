/*
 * Connects the store purchasing client to the shop: one start with a SKU list, a price map filled
 * when the client is ready, and client callbacks passed on as events. A completed purchase goes
 * first to the delivery callback; its transaction id then waits in a set until a written save
 * contains it, and only then is the client told. Init must come before Initiate, and a delivery
 * must be set before orders complete, or they are answered as undeliverable. Dispose cuts the
 * links to the client, the save signal and the cancellation token.
 */
#include "platform/Managers/IAPListener.h"

#include "Gatewise/Core/Services/IMasterCancellation.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "engine/Logging/Log.h"
#include "platform-server/IAPManager.h"
#include "platform-server/IIAPService.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/PendingIAP.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

namespace {

// The characters that count as part of an id. Anything else, such as a quote, backslash or comma,
// ends one.
bool iapIdChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
           c == '_' || c == '.';
}

// Whether the saved text holds the id whole ("T-1" is not in "T-10"), quoted or escaped alike.
bool savedTextHoldsId(const std::string& savedJson, const std::string& id) {
    // A hit inside a longer id doesn't end the search. For "A1" in "A10,A1", the hit at 0 fails
    // because '0' follows; the search resumes at 1, and the hit at 4 ends the text, so it counts.
    for (std::size_t at = savedJson.find(id); at != std::string::npos; at = savedJson.find(id, at + 1)) {
        const bool startsWhole = at == 0 || !iapIdChar(savedJson[at - 1]);
        const std::size_t end = at + id.size();
        const bool endsWhole = end == savedJson.size() || !iapIdChar(savedJson[end]);
        if (startsWhole && endsWhole) return true;
    }
    return false;
}

// A pack sold for money has a short store id; "-" marks one sold for currency.
bool soldInStore(const Data::ShopPackItem& pack) {
    return !pack.shortSku.empty() && pack.shortSku != "-";
}

}  // namespace

IAPListener::~IAPListener() {
    Dispose();
}

void IAPListener::Init(Stagehold::IAPManager& iapManager, Stagehold::IIAPService& iapService,
                       Gatewise::IMasterCancellation& masterCancellation, PlayerInventory& playerInventory,
                       Gatewise::IPersistenceManager* persistence, Stagehold::IPlatformServer* platformServer) {
    _iapManager = eng::Ref<Stagehold::IAPManager>(&iapManager);
    _iapService = &iapService;
    _masterCancellation = &masterCancellation;
    _playerInventory = &playerInventory;
    _persistence = persistence;
    if (platformServer != nullptr) {
        _savesWritten = platformServer->OnUserSaveWritten.connect(
            [this](const std::string& savedJson) { OnSaveWritten(savedJson); });
    }
}

std::vector<std::string> IAPListener::ShopSkus(const Data::Reference& reference) {
    std::vector<std::string> skus;
    for (const auto& pack : reference.ShopPackData) {
        // Null table entries are skipped; a SKU listed by two packs appears twice.
        if (pack && soldInStore(*pack)) skus.push_back(Constants::VerrinConstants::SkuFor(pack->shortSku));
    }
    return skus;
}

bool IAPListener::IsInitialised() const {
    return _iapManager && _iapManager->IsInitialised();
}

void IAPListener::Initiate(std::vector<std::string> allSkus) {
    // Stored before the early return, so a repeated call still replaces the list GetConsumableSkus
    // returns, though it doesn't start the client again.
    _allSkus = std::move(allSkus);
    if (!_iapManager || _iapManager->IsInitialised() || _startedIAPManager) return;
    _startedIAPManager = true;
    // Connected before InitialisePurchasing, so a completion raised during that call is not
    // missed.
    _initialised = _iapManager->OnIAPInitialiseComplete.connect([this] { OnClientInitialised(); });
    _cancellationRegistration = _masterCancellation->Token().registerCallback([this] {
        if (_iapManager) _iapManager->Abort();
        _cancellationRegistration.dispose();
    });
    _iapManager->InitialisePurchasing(*this, *_iapService);
}

void IAPListener::OnClientInitialised() {
    // Rebuilt from nothing on each completion, so a product missing from the new metadata keeps no
    // old price. The map is filled before the event is raised, so listeners can read prices at
    // once.
    _activedSkuPriceDict.clear();
    if (!_iapManager) return;
    if (const auto metadata = _iapManager->GetAllProductMetadata()) {
        for (const auto& [sku, data] : *metadata)
            _activedSkuPriceDict[sku] = {data.isoCurrencyCode, data.localizedPrice};
    }
    OnIAPInitialiseComplete();
    eng::logInfo("#ShopManage IAPInitialiseComplete");
}

void IAPListener::PurchaseProduct(const std::string& sku) {
    if (_iapManager) _iapManager->PurchaseProduct(sku);
}

void IAPListener::ClaimPurchase(const Stagehold::PendingIAP& pendingIAP) {
    if (_iapManager) _iapManager->ClaimPurchase(&pendingIAP);
}

// Can run twice, by an explicit call and again from the destructor: the second run finds the
// client reference empty and doesn't abort again.
void IAPListener::Dispose() {
    _cancellationRegistration.dispose();
    _initialised = {};
    _savesWritten = {};
    // The client may outlive this storefront by a frame: nothing may reach it after this.
    if (_iapManager && _startedIAPManager) _iapManager->Abort();
    _iapManager = {};
}

// ---- The storefront ----

void IAPListener::OnPromotedPurchaseBlocked(const std::string& sku) {
    eng::logInfo("#ShopManager OnPromotedPurchaseBlocked, sku: " + sku + ".");
}

Stagehold::PurchaseDelivery IAPListener::OnPurchaseCompleted(const std::string& sku,
                                                             const std::string& transactionID,
                                                             const eng::StoreOrder* order) {
    eng::logInfo("#ShopManager OnPurchaseCompleted, sku:" + sku);
    if (!_delivery) {
        eng::logError("#ShopManager OnPurchaseCompleted, no purchase flow delivers " + sku + "; left unfinished");
        return Stagehold::PurchaseDelivery::Undeliverable;
    }
    const Stagehold::PurchaseDelivery delivery = _delivery(sku, transactionID, order);
    // An undeliverable order leaves before the set is touched: it waits for no save and raises no
    // success event.
    if (delivery == Stagehold::PurchaseDelivery::Undeliverable) return delivery;
    if (!transactionID.empty()) {
        // Finished only once a save holding the delivery is on disk.
        _awaitingSave.insert(transactionID);
        // Queued after the insert, so the id is already waiting whenever the save is written. An
        // order without a transaction id queues no save here.
        if (_persistence != nullptr) _persistence->QueueSave();
    }
    // An answer that is neither Undeliverable nor Delivered still waits for its save above, but
    // listeners hear of no new success.
    if (delivery == Stagehold::PurchaseDelivery::Delivered) {
        OnPurchaseSuccess(sku);
        OnPurchaseSuccessDetailed(sku, transactionID, order);
    }
    return delivery;
}

void IAPListener::OnSaveWritten(const std::string& savedJson) {
    // With nothing waiting, the save text isn't searched. With the client gone, the ids stay in
    // the set.
    if (_awaitingSave.empty() || !_iapManager) return;
    // Matches are collected first because erasing from the set while looping over it would
    // invalidate the iterator.
    std::vector<std::string> saved;
    for (const std::string& id : _awaitingSave) {
        if (savedTextHoldsId(savedJson, id)) saved.push_back(id);
    }
    for (const std::string& id : saved) {
        _awaitingSave.erase(id);
        _iapManager->OnDeliverySaved(id);
    }
}

bool IAPListener::WasDelivered(const std::string& transactionID) {
    // Asks the inventory's record, not the waiting set, which lives only in memory; before Init
    // the answer is false.
    return _playerInventory != nullptr && _playerInventory->WasPurchaseDelivered(transactionID);
}

void IAPListener::OnPurchaseFailed(const std::string& sku, Stagehold::IAPErrors error) {
    OnPurchaseFailure(sku, error);
    eng::logInfo(std::string("#ShopManager OnPurchaseFailed, sku: ") + sku +
                 ", error: " + Stagehold::toString(error));
}

void IAPListener::OnPurchaseDeferred(const std::string& sku) {
    OnPurchaseDeferredEvent(sku);
    eng::logInfo("#ShopManager OnPurchaseDeferred, sku:" + sku);
}

void IAPListener::OnPurchaseSourceUnknown(const Stagehold::PendingIAP& pendingIAP) {
    OnPurchaseSourceUnknownEvent(pendingIAP);
    eng::logInfo("#ShopManager OnPurchaseSourceUnknown, sku:" + pendingIAP.Sku());
}

}  // namespace VerrinGamePlatform::Managers
