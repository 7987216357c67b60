// The game manager's pop-up offer steps: the offers start after the mini events and the top-left layer's
// offer icon follows them.
#include <string>

#include "game/Data/Server/GlissomAccountProvider.h"
#include "game/Managers/GameManager.h"
#include "platform/Managers/ShopOfferManager.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"

namespace Glissom::Managers {

void GameManager::StartShopOffers() {
    if (_shopOffers == nullptr) return;
    const bool migrated = _s.accountProvider->DataMigratedThisSession;
    _shopOffers->ManualStart(migrated);
    Step(migrated ? std::string("Shop offers: none this run, the save was migrated")
                  : "Shop offers started: " + std::to_string(_shopOffers->MilestoneOffers().size()) +
                        " offer(s), " +
                        (_shopOffers->AnyShopOfferActive() ? "one running"
                         : _shopOffers->QueuedShopOffer()  ? "one queued"
                                                           : "none running"));
}

void GameManager::SetShopOfferHooks() {
    VerrinGamePlatform::Managers::ShopOfferManager* offers = _shopOffers;
    if (offers == nullptr || _s.topLeftButtons == nullptr) return;
    // The offer manager is the scene container's and outlives the layer's start-up; the layer's
    // connections to its events go with the layer.
    auto& hooks = _s.topLeftButtons->hooks.shopOffer;
    hooks.OnShopOfferStarted = &offers->OnShopOfferStarted;
    hooks.OnShopOfferEnded = &offers->OnShopOfferEnded;
    hooks.AnyShopOfferActive = [offers] { return offers->AnyShopOfferActive(); };
    hooks.HasCurrentOfferBeenViewed = [offers] { return offers->HasCurrentOfferBeenViewed(); };
    hooks.GetTimeLeftOnActiveShopOfferLong = [offers] { return offers->GetTimeLeftOnActiveShopOfferLong(); };
    hooks.GetPercentOff = [offers] { return offers->GetPercentOff(); };
    hooks.OpenShopOfferMenu = [offers] { offers->OpenShopOfferMenu(); };
    hooks.SendPopUpPackShownEvent = [offers] { offers->SendPopUpPackShownEvent(); };
}

}  // namespace Glissom::Managers
