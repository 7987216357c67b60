#pragma once
// The shop menu (key "SHOP", scene "MenuShop"): one scrolling column of blocks, built at each opening
// from the catalogue's rows, one row a frame, each turned into a block or a banner by its view type:
// a block of that kind the last build left over is shown again, else its factory makes one (the
// surplus stays hidden, never destroyed). Half-width blocks pair two to a row in a ShopPackGridGroup. The
// hard-currency items go to the HC shop panel, which slides in over the column, when the template has
// one (else to the column). A spinner covers the menu while the catalogue is not ready (up to 7 s, then
// the failure action, or a build from what the catalogue holds when there is none) and while a
// purchase runs; the purchase flow's thank-you shows in the menu's own pop-up. The first hard-currency
// purchase's banner and double-bonus badges go at that purchase, without a rebuild. The daily deals'
// banner counts down to their refresh, with a hint to scroll down while it is out of view. The menu
// scrolls to the first block of a type at once, or after the next build.
//
// A daily deal the rows list twice gets one block; the repeat changes nothing on the shared record, so
// its daily limit stays what the catalogue gave. The currency exchange's block, made without a record,
// counts as HC2SC when scrolling, where the buy-currency dialog sends the player for soft currency.
//
// Its subscriptions to the purchase flow are scoped connections; its build is a routine of its own;
// its tweens end with their targets. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "platform/Enumerations/ShopViewItemTypes.h"
#include "platform/UI/Shop/ShopAdTokenBanner.h"
#include "platform/UI/Shop/ShopAdTokenBlock.h"
#include "platform/UI/Shop/ShopBeetleBankBlock.h"
#include "platform/UI/Shop/ShopBumbleBeeBlock.h"
#include "platform/UI/Shop/ShopCarpenterBeeBlock.h"
#include "platform/UI/Shop/ShopDailyDealBanner.h"
#include "platform/UI/Shop/ShopDailyDealBlock.h"
#include "platform/UI/Shop/ShopDecorBlock.h"
#include "platform/UI/Shop/ShopExtraPopulationBlock.h"
#include "platform/UI/Shop/ShopHC2SCBlock.h"
#include "platform/UI/Shop/ShopHCEntityBlock.h"
#include "platform/UI/Shop/ShopHCShopBlock.h"
#include "platform/UI/Shop/ShopHCShopBuffBanner.h"
#include "platform/UI/Shop/ShopHCShopButton.h"
#include "platform/UI/Shop/ShopHCShopFlyBanner.h"
#include "platform/UI/Shop/ShopHCShopRarityItemBanner.h"
#include "platform/UI/Shop/ShopHCShopSetItemBanner.h"
#include "platform/UI/Shop/ShopHCShopSizeItemBanner.h"
#include "platform/UI/Shop/ShopHCShopStorageItemBanner.h"
#include "platform/UI/Shop/ShopHardCoinBanner.h"
#include "platform/UI/Shop/ShopHardCoinBlock.h"
#include "platform/UI/Shop/ShopItemBigValuePackBlock.h"
#include "platform/UI/Shop/ShopItemPackBlock.h"
#include "platform/UI/Shop/ShopItemPremDecorPackBlock.h"
#include "platform/UI/Shop/ShopPackGridGroup.h"
#include "platform/UI/Shop/ShopSnailBlock.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Image;
class RichLabel;
class Scene;
class SceneObject;
class UiRect;
class VerticalLayout;
}  // namespace eng
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace Quorrel::Zendesk {
class ZendeskManager;
}
namespace VerrinGamePlatform::Managers {
class IMiniEventManager;
class MiscManager;
class PlayerInventory;
class RewardVideoManager;
class ShopManager;
class ShopPurchaseManager;
class ShopViewItemDetail;
class ShopViewItemIndex;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::UI {

class ShopBlockBase;

class MenuShopView : public UIViewVGP {
public:
    using ShopViewItemTypes = Enumerations::ShopViewItemTypes;
    using Action = std::function<void()>;
    using Detail = std::shared_ptr<Managers::ShopViewItemDetail>;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using ZendeskManager = Quorrel::Zendesk::ZendeskManager;

    static constexpr const char* SceneName = "MenuShop";
    static constexpr float CATALOGUE_WAIT_SECONDS = 7.0f;
    static constexpr float HC_SHOP_BLOCKER_ALPHA = 0.4f;
    static constexpr float HC_SHOP_FADE_SECONDS = 0.2f;
    static constexpr const char* FAILED_TO_INITIALISE_EVENT = "ShopFailedToInitialise";
    // The size a full-width block whose template has no rectangle takes in the column.
    static constexpr float FULL_WIDTH_BLOCK_WIDTH = 1000.0f;
    static constexpr float FULL_WIDTH_BLOCK_HEIGHT = 400.0f;

    // The factories of every kind the column holds. The HC shop button's and the HC shop banners' are
    // taken only with the button's, the ad-token block's only with the ad-token banner's.
    struct Factories {
        ShopItemBigValuePackBlock::Factory* bigValuePack = nullptr;
        ShopItemPackBlock::Factory* pack = nullptr;
        ShopHardCoinBlock::Factory* hardCoin = nullptr;
        ShopDailyDealBlock::Factory* dailyDeal = nullptr;
        ShopBumbleBeeBlock::Factory* bumbleBee = nullptr;
        ShopCarpenterBeeBlock::Factory* carpenterBee = nullptr;
        ShopDecorBlock::Factory* decor = nullptr;
        ShopBeetleBankBlock::Factory* beetleBank = nullptr;
        ShopAdTokenBlock::Factory* adToken = nullptr;
        ShopHCEntityBlock::Factory* hcEntity = nullptr;
        ShopItemPremDecorPackBlock::Factory* premDecorPack = nullptr;
        ShopHCShopBlock::Factory* hcShop = nullptr;
        ShopSnailBlock::Factory* snail = nullptr;
        ShopExtraPopulationBlock::Factory* extraPopulation = nullptr;
        ShopHC2SCBlock::Factory* hc2sc = nullptr;
        ShopHardCoinBanner::Factory* hardCoinBanner = nullptr;
        ShopDailyDealBanner::Factory* dailyDealBanner = nullptr;
        ShopHCShopButton::Factory* hcShopButton = nullptr;
        ShopHCShopBuffBanner::Factory* hcShopBuffBanner = nullptr;
        ShopHCShopFlyBanner::Factory* hcShopFlyBanner = nullptr;
        ShopHCShopSetItemBanner::Factory* hcShopSetItemBanner = nullptr;
        ShopHCShopSizeItemBanner::Factory* hcShopSizeItemBanner = nullptr;
        ShopHCShopRarityItemBanner::Factory* hcShopRarityItemBanner = nullptr;
        ShopHCShopStorageItemBanner::Factory* hcShopStorageItemBanner = nullptr;
        ShopAdTokenBanner::Factory* adTokenBanner = nullptr;
        ShopPackGridGroup::Factory* packGridGroup = nullptr;
    };

    // ---- The template's parts ----
    eng::Ref<eng::VerticalLayout> ContentGroup;
    eng::Ref<eng::SceneObject> ScrollDownForDailyDeals;
    eng::Ref<eng::SceneObject> SpinnerPanel;
    eng::Ref<eng::UiRect> _contentPanel;
    eng::Ref<eng::VerticalLayout> _contentLayoutGroup;
    eng::Ref<eng::SceneObject> _hcShop;
    eng::Ref<eng::Image> _hcShopBlocker;
    eng::Ref<UIAnimator> _hcShopAnimator;
    eng::Ref<eng::UiRect> _hcShopContentPanel;
    eng::Ref<eng::VerticalLayout> _hcShopLayout;
    eng::Ref<eng::SceneObject> purchasedPopup;
    eng::Ref<eng::RichLabel> purchasedPopupLabel;
    float _scrollToitemDuration = 0.6f;

    // Run when the catalogue is still not ready after the wait; none: the column is built anyway.
    Action OnFailedToRefresh;
    // Run once at the end of each build: a pending scroll.
    Action OnFinishRefresh;
    float _dailyDealBannerPosYPercent = 0.0f;
    bool _usingHCShop = false;

    using Inject = eng::Deps<
        eng::Optional<Managers::ShopManager>, eng::Optional<Managers::ShopPurchaseManager>,
        eng::Optional<Managers::IMiniEventManager>, eng::Optional<ShopItemBigValuePackBlock::Factory>,
        eng::Optional<ShopItemPackBlock::Factory>, eng::Optional<ShopHardCoinBlock::Factory>,
        eng::Optional<ShopDailyDealBlock::Factory>, eng::Optional<ShopBumbleBeeBlock::Factory>,
        eng::Optional<ShopCarpenterBeeBlock::Factory>, eng::Optional<ShopDecorBlock::Factory>,
        eng::Optional<ShopBeetleBankBlock::Factory>, eng::Optional<ShopAdTokenBlock::Factory>,
        eng::Optional<ShopHCEntityBlock::Factory>, eng::Optional<ShopItemPremDecorPackBlock::Factory>,
        eng::Optional<ShopHCShopBlock::Factory>, eng::Optional<ShopSnailBlock::Factory>,
        eng::Optional<ShopExtraPopulationBlock::Factory>, eng::Optional<ShopHC2SCBlock::Factory>,
        eng::Optional<ShopHardCoinBanner::Factory>, eng::Optional<ShopDailyDealBanner::Factory>,
        eng::Optional<ShopHCShopButton::Factory>, eng::Optional<ShopHCShopBuffBanner::Factory>,
        eng::Optional<ShopHCShopFlyBanner::Factory>, eng::Optional<ShopHCShopSetItemBanner::Factory>,
        eng::Optional<ShopHCShopSizeItemBanner::Factory>, eng::Optional<ShopHCShopRarityItemBanner::Factory>,
        eng::Optional<ShopHCShopStorageItemBanner::Factory>, eng::Optional<ShopAdTokenBanner::Factory>,
        eng::Optional<ShopPackGridGroup::Factory>, eng::Optional<ZendeskManager>,
        eng::Optional<AnalyticsManager>, eng::Optional<Managers::RewardVideoManager>,
        eng::Optional<Managers::MiscManager>, eng::Optional<Managers::PlayerInventory>>;
    void Init(Managers::ShopManager* shopManager, Managers::ShopPurchaseManager* shopPurchaseManager,
              Managers::IMiniEventManager* miniEventManager, ShopItemBigValuePackBlock::Factory* bigValuePack,
              ShopItemPackBlock::Factory* pack, ShopHardCoinBlock::Factory* hardCoin,
              ShopDailyDealBlock::Factory* dailyDeal, ShopBumbleBeeBlock::Factory* bumbleBee,
              ShopCarpenterBeeBlock::Factory* carpenterBee, ShopDecorBlock::Factory* decor,
              ShopBeetleBankBlock::Factory* beetleBank, ShopAdTokenBlock::Factory* adToken,
              ShopHCEntityBlock::Factory* hcEntity, ShopItemPremDecorPackBlock::Factory* premDecorPack,
              ShopHCShopBlock::Factory* hcShop, ShopSnailBlock::Factory* snail,
              ShopExtraPopulationBlock::Factory* extraPopulation, ShopHC2SCBlock::Factory* hc2sc,
              ShopHardCoinBanner::Factory* hardCoinBanner, ShopDailyDealBanner::Factory* dailyDealBanner,
              ShopHCShopButton::Factory* hcShopButton, ShopHCShopBuffBanner::Factory* hcShopBuffBanner,
              ShopHCShopFlyBanner::Factory* hcShopFlyBanner,
              ShopHCShopSetItemBanner::Factory* hcShopSetItemBanner,
              ShopHCShopSizeItemBanner::Factory* hcShopSizeItemBanner,
              ShopHCShopRarityItemBanner::Factory* hcShopRarityItemBanner,
              ShopHCShopStorageItemBanner::Factory* hcShopStorageItemBanner,
              ShopAdTokenBanner::Factory* adTokenBanner, ShopPackGridGroup::Factory* packGridGroup,
              ZendeskManager* zendeskManager, AnalyticsManager* analyticsManager,
              Managers::RewardVideoManager* rewardVideoManager, Managers::MiscManager* miscManager,
              Managers::PlayerInventory* playerInventory);

    // Scrolls both columns to the top first when asked (closing the HC shop, and dropping a scroll an
    // earlier opening left pending unless this one asked for it), then builds the column.
    void RefreshMenu(bool resetScrollToTop);
    // Scrolls to the first block of the type now, or after the next build.
    void SetScrollviewToShopItem(ShopViewItemTypes itemType, bool waitForRefresh);
    void HandleHCShopButtonPressed();
    void HandleHCShopCloseButtonPressed();
    void OnInfoPressed();
    void HandleFirstHCPurchased();
    void RefreshFirstHCPurchased(bool enable, bool hcBannerOnly);
    // Makes and places the block of one view item; the record may be none.
    void RefreshShopViewItemDetail(ShopViewItemTypes viewType, const Detail& viewItemDetail);
    // Appends a block to a column; half-width blocks pair in grid groups.
    void AddTransformToBottom(eng::SceneObject& child, bool halfWidth, bool addToHCShop);
    void ProcessShopDailyBanner();
    void OnHideSelf() override;
    // Empties both columns as a build starts: their blocks, banners and row groups are set aside,
    // hidden, and the next build shows them again, each kind's in its order, before making new ones.
    void ClearColumn();

    // Called as the menu scene's container goes with the game scene's: the menu lets go of the services
    // and the factories, which may go before the menu's scene does.
    void Dispose();

    // ---- What tests and the scripted player read ----
    // The type the last scroll asked for and has not found yet; none once found, or after a build from
    // the top with no scroll pending.
    std::optional<ShopViewItemTypes> ScrollTarget() const { return _scrollTarget; }
    // RefreshMenu's calls so far.
    int Refreshes() const { return _refreshes; }
    // Builds finished so far.
    int Builds() const { return _builds; }
    // True from a build's start to its end.
    bool Building() const { return _building > 0; }
    // The type a column child counts as when scrolling: its block's, HC2SC for the exchange's block,
    // Unknown without a block.
    static ShopViewItemTypes ScrollTypeOf(const eng::SceneObject& child);
    // The blocks in the column (the HC shop's when asked), in order, groups opened.
    std::vector<ShopBlockBase*> Blocks(bool hcShop = false) const;

    // Builds the menu's scene by code: the column in its scroller, the HC shop panel, the spinner, the
    // pop-up and the help button; the scene's container, a child of the game scene's, binds the view and
    // the factories from the kinds' templates.
    static MenuShopView& BuildScene(eng::Scene& scene);

protected:
    void onDestroy() override;

private:
    eng::Routine BuildColumn();
    void ProcessViewItem(const Managers::ShopViewItemIndex& viewItem,
                         std::unordered_map<std::string, Detail>& placed);
    bool MiniEventPackShown(ShopViewItemTypes viewType, const Managers::ShopViewItemDetail& detail) const;
    void ScrollToShopItem(ShopViewItemTypes itemType);
    void CloseHCShop();
    void ShowSpinner(bool shown);
    void ShowPurchasedPopup(const std::string& text);
    void OnContentScrolled(eng::Vector2 position);
    // The column's object: the HC shop's when asked and there is one, else the main one.
    eng::SceneObject* Column(bool addToHCShop) const;
    // The product of a kind, reused from the last build when one is left over.
    template <class F>
    typename F::Product* Make(F* factory, ShopViewItemTypes type);

    Managers::ShopManager* _shopManager = nullptr;
    Managers::ShopPurchaseManager* _shopPurchaseManager = nullptr;
    Managers::IMiniEventManager* _miniEventManager = nullptr;
    ZendeskManager* _zendeskManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    Managers::RewardVideoManager* _rewardVideoManager = nullptr;
    Managers::MiscManager* _miscManager = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    Factories _factories;
    // What the current build placed (each product's top object, by its kind), and what the last one
    // left over, hidden, for the next to show again: blocks are reused by kind in their order.
    struct Placed {
        eng::Ref<eng::SceneObject> root;
        std::type_index kind;
    };
    std::vector<Placed> _placed;
    std::unordered_map<std::type_index, std::vector<eng::Ref<eng::SceneObject>>> _spare;
    eng::Ref<eng::SceneObject> _spareHolder;

    std::optional<ShopViewItemTypes> _scrollTarget;
    bool _scrollAskedForNextBuild = false;
    int _refreshes = 0;
    int _builds = 0;
    int _building = 0;
    eng::Connection _purchaseStarted, _purchaseFinished, _firstHCPurchased;
};

}  // namespace VerrinGamePlatform::UI
