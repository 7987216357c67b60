/*
 * Fills the shop menu's scrolling column from the shop manager's rows and keeps its blocks for
 * reuse between builds. RefreshMenu starts a routine that waits for the catalogue, moves the old
 * blocks to a hidden holder, then handles one row a frame: the row is filtered, a block is taken
 * from the spares or a factory, and it is stacked under the last one. Make records each product in
 * _placed, which the placing code reads straight afterwards and ClearColumn later empties into
 * _spare. Some rows go to a separate HC shop panel when the scene has all of its parts. Scroll
 * requests, the first-purchase banner and the daily-deal hint depend on the finished column.
 */
#include "platform/UI/Shop/MenuShopView.h"

#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Scroller.h"
#include "engine/UI/UiRect.h"
#include "engine/UI/VerticalLayout.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/Managers/ShopViewItemIndex.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::UI {

using Data::MiniEventType;
using Enumerations::ShopViewItemTypes;

namespace {

// The topmost object of a factory's product: the copy of its template.
eng::SceneObject& ShopMenuCopyRoot(eng::SceneObject& object) {
    // A factory returns a component that may sit deep in its template, while placing and reusing
    // need the whole copy. This has to run before the copy gets a parent in the menu, or the walk
    // would climb out of it.
    eng::SceneObject* top = &object;
    while (top->parent() != nullptr) top = top->parent();
    return *top;
}

// Every component of a type at or below the object, in depth-first order; those on their way out left.
template <class T>
void ShopMenuCollect(const eng::SceneObject& object, std::vector<T*>& found) {
    // A parent on its way out hides its whole subtree from the search, even children not marked
    // themselves.
    if (object.isPendingDestroy()) return;
    for (T* component : object.getComponents<T>()) found.push_back(component);
    for (const auto& child : object.children()) ShopMenuCollect(*child, found);
}

// The last child that stays, or null.
eng::SceneObject* ShopMenuLastLiveChild(const eng::SceneObject& column, const eng::SceneObject* except) {
    const auto& children = column.children();
    // The test reads the index before lowering it, so the unsigned counter visits 0 and stops
    // there without wrapping. An empty column skips the loop and gives null.
    for (std::size_t i = children.size(); i-- > 0;) {
        eng::SceneObject* child = children[i].get();
        if (child != except && !child->isPendingDestroy()) return child;
    }
    return nullptr;
}

// An object without a rectangle counts as zero by zero, so it adds no height of its own to the
// column.
eng::Vector2 ShopMenuSizeOf(const eng::SceneObject& object) {
    const eng::UiRect* rect = object.getComponent<eng::UiRect>();
    return rect != nullptr ? rect->size() : eng::Vector2{};
}

// Stacks child under the column's last other child: the column's padding above the first, its spacing
// between; the headless layout has no pass that would place them.
void ShopMenuStack(eng::SceneObject& column, eng::SceneObject& child) {
    const eng::VerticalLayout* layout = column.getComponent<eng::VerticalLayout>();
    const float spacing = layout != nullptr ? layout->spacing : 0.0f;
    float top = layout != nullptr ? static_cast<float>(layout->padding.top) : 0.0f;
    // Positions run downwards as negative y, so the sign is turned to get a distance from the top.
    // With the block above at y -100, 400 high, and a spacing of 20, top is 100 + 400 + 20 = 520
    // and the child lands at y -520. The child is left out of the search because it is already in
    // the column and would otherwise be placed under itself.
    if (const eng::SceneObject* above = ShopMenuLastLiveChild(column, &child))
        top = -above->transform().localPosition().y + ShopMenuSizeOf(*above).y + spacing;
    eng::Transform& transform = child.transform();
    transform.setLocalPosition({transform.localPosition().x, -top, 0.0f});
}

// Sizes the column to hold its children, once a build is through: resizing it at each block would lay
// every block below it out again, a column's worth of work a block.
void ShopMenuFitColumn(eng::SceneObject* column) {
    eng::UiRect* rect = column != nullptr ? column->getComponent<eng::UiRect>() : nullptr;
    if (rect == nullptr) return;
    const eng::VerticalLayout* layout = column->getComponent<eng::VerticalLayout>();
    // An empty column is as high as its two paddings. Otherwise the last child decides: at y -520,
    // 400 high, with a bottom padding of 30, the column becomes 520 + 400 + 30 = 950 high. Only
    // the last child is measured, which relies on the blocks having been stacked in child order.
    float bottom =
        layout != nullptr ? static_cast<float>(layout->padding.top + layout->padding.bottom) : 0.0f;
    if (const eng::SceneObject* last = ShopMenuLastLiveChild(*column, nullptr))
        bottom = -last->transform().localPosition().y + ShopMenuSizeOf(*last).y +
                 (layout != nullptr ? static_cast<float>(layout->padding.bottom) : 0.0f);
    rect->setSizeDelta({rect->sizeDelta().x, bottom});
}

// A child without a rectangle of its own takes one of the size its place gives it, so the column can
// stack it and the scroll measure it.
void ShopMenuGiveRect(eng::SceneObject& child, eng::Vector2 size) {
    if (child.getComponent<eng::UiRect>() == nullptr) child.addComponent<eng::UiRect>().setSizeDelta(size);
}

}  // namespace

// Every service and factory may be null: the code that uses a service tests it, and Make logs a
// kind that has neither a factory nor a spare block.
void MenuShopView::Init(
    Managers::ShopManager* shopManager, Managers::ShopPurchaseManager* shopPurchaseManager,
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
    ShopHCShopFlyBanner::Factory* hcShopFlyBanner, ShopHCShopSetItemBanner::Factory* hcShopSetItemBanner,
    ShopHCShopSizeItemBanner::Factory* hcShopSizeItemBanner,
    ShopHCShopRarityItemBanner::Factory* hcShopRarityItemBanner,
    ShopHCShopStorageItemBanner::Factory* hcShopStorageItemBanner, ShopAdTokenBanner::Factory* adTokenBanner,
    ShopPackGridGroup::Factory* packGridGroup, ZendeskManager* zendeskManager,
    AnalyticsManager* analyticsManager, Managers::RewardVideoManager* rewardVideoManager,
    Managers::MiscManager* miscManager, Managers::PlayerInventory* playerInventory) {
    _shopManager = shopManager;
    _shopPurchaseManager = shopPurchaseManager;
    _miniEventManager = miniEventManager;
    _zendeskManager = zendeskManager;
    _analyticsManager = analyticsManager;
    _rewardVideoManager = rewardVideoManager;
    _miscManager = miscManager;
    _playerInventory = playerInventory;

    Factories& f = _factories;
    f.bigValuePack = bigValuePack;
    f.pack = pack;
    f.hardCoin = hardCoin;
    f.dailyDeal = dailyDeal;
    f.bumbleBee = bumbleBee;
    f.carpenterBee = carpenterBee;
    f.decor = decor;
    f.beetleBank = beetleBank;
    f.hcEntity = hcEntity;
    f.premDecorPack = premDecorPack;
    f.hcShop = hcShop;
    f.snail = snail;
    f.extraPopulation = extraPopulation;
    f.hc2sc = hc2sc;
    f.hardCoinBanner = hardCoinBanner;
    f.dailyDealBanner = dailyDealBanner;
    f.packGridGroup = packGridGroup;
    // The button's factory decides for the HC shop's banners too: without it none of their
    // factories is taken over, even if some were passed in. The factory for the panel's packs is
    // stored above regardless.
    if (hcShopButton != nullptr) {
        f.hcShopButton = hcShopButton;
        f.hcShopBuffBanner = hcShopBuffBanner;
        f.hcShopFlyBanner = hcShopFlyBanner;
        f.hcShopSetItemBanner = hcShopSetItemBanner;
        f.hcShopSizeItemBanner = hcShopSizeItemBanner;
        f.hcShopRarityItemBanner = hcShopRarityItemBanner;
        f.hcShopStorageItemBanner = hcShopStorageItemBanner;
    }
    // The ad token block goes with its banner in the same way: no banner factory, no block
    // factory.
    if (adTokenBanner != nullptr) {
        f.adTokenBanner = adTokenBanner;
        f.adToken = adToken;
    }

    if (_shopPurchaseManager != nullptr) {
        // These callbacks hold a bare this pointer, so the connections must be cut before the menu
        // goes; Dispose does that, and onDestroy calls it.
        _purchaseStarted = _shopPurchaseManager->OnPurchaseStarted.connect([this] { ShowSpinner(true); });
        _purchaseFinished = _shopPurchaseManager->OnPurchaseFinished.connect([this] { ShowSpinner(false); });
        _firstHCPurchased =
            _shopPurchaseManager->OnFirstHCPurchased.connect([this] { HandleFirstHCPurchased(); });
        // This game thanks the player in the menu's own pop-up.
        const eng::Ref<MenuShopView> self(this);
        // This is a single slot and not a signal, so assigning it replaces whatever handler was
        // there. The handle makes a late call do nothing once the menu is gone.
        _shopPurchaseManager->OnPurchaseSuccessDialog = [self](const std::string& text) {
            if (MenuShopView* menu = self.get()) menu->ShowPurchasedPopup(text);
        };
    }

    // The panel is used only when all five parts are set. If one is missing, Column sends the HC
    // shop's rows to the main column and the opening and closing methods return at once.
    _usingHCShop = _hcShop && _hcShopBlocker && _hcShopAnimator && _hcShopContentPanel && _hcShopLayout;
    if (_usingHCShop) {
        // The animator is put in its initial state before the panel is turned on, and the shade
        // stays off until HandleHCShopButtonPressed.
        _hcShopAnimator->SetToInitialSizeOrPosition(true);
        _hcShop->setActive(true);
        _hcShopBlocker->sceneObject().setActive(false);
    }
}

void MenuShopView::onDestroy() {
    Dispose();
    UIViewVGP::onDestroy();
}

void MenuShopView::Dispose() {
    // The purchase flow thanks the player itself again once the menu is gone.
    if (_shopPurchaseManager != nullptr) _shopPurchaseManager->OnPurchaseSuccessDialog = nullptr;
    _purchaseStarted.disconnect();
    _purchaseFinished.disconnect();
    _firstHCPurchased.disconnect();
    _shopManager = nullptr;
    _shopPurchaseManager = nullptr;
    _miniEventManager = nullptr;
    _zendeskManager = nullptr;
    _analyticsManager = nullptr;
    _rewardVideoManager = nullptr;
    _miscManager = nullptr;
    _playerInventory = nullptr;
    // With the factories gone, Make can only hand out spare blocks.
    _factories = {};
}

void MenuShopView::ShowSpinner(bool shown) {
    if (eng::SceneObject* spinner = SpinnerPanel.get()) spinner->setActive(shown);
}

void MenuShopView::ShowPurchasedPopup(const std::string& text) {
    if (eng::SceneObject* popup = purchasedPopup.get()) popup->setActive(true);
    if (eng::RichLabel* label = purchasedPopupLabel.get()) label->text = text;
}

// ---- Building the column ----

void MenuShopView::RefreshMenu(bool resetScrollToTop) {
    ++_refreshes;
    if (resetScrollToTop) {
        if (eng::UiRect* content = _contentPanel.get()) {
            eng::Transform& transform = content->sceneObject().transform();
            // A local y of 0 is the column's top; ScrollToShopItem moves down the list by raising
            // it.
            transform.setLocalPosition({transform.localPosition().x, 0.0f, transform.localPosition().z});
        }
        if (_usingHCShop) {
            CloseHCShop();
            eng::Transform& transform = _hcShopContentPanel->sceneObject().transform();
            transform.setLocalPosition({transform.localPosition().x, 0.0f, transform.localPosition().z});
        }
        // An opening from the top scrolls only where it asked to: a scroll an earlier opening left
        // unfound would otherwise move a column opened at no particular item.
        if (!_scrollAskedForNextBuild) {
            OnFinishRefresh = nullptr;
            _scrollTarget.reset();
        }
    }
    // The flag spares a scroll request from one refresh only. The next refresh that resets to the
    // top drops a request that is still unmet, unless it was asked for again.
    _scrollAskedForNextBuild = false;
    startRoutine(BuildColumn());
}

// Runs over many frames, so the order matters: wait for the catalogue, put the old blocks away,
// place the rows, size the columns, then run what depends on a complete column. A menu without a
// shop manager builds nothing.
eng::Routine MenuShopView::BuildColumn() {
    Managers::ShopManager* shop = _shopManager;
    if (shop == nullptr) co_return;
    // Counts this build as running until its frame goes, also when the menu's hiding stops it.
    struct Running {
        int& count;
        explicit Running(int& building) : count(building) { ++count; }
        ~Running() { --count; }
    } running(_building);
    float waited = 0.0f;
    // Checks once a second until the catalogue is ready or the limit is reached. With a limit of 3
    // it would wait after the checks at 0, 1 and 2 and give up at 3.
    while (!shop->Initialised()) {
        if (waited >= CATALOGUE_WAIT_SECONDS) break;
        ShowSpinner(true);
        co_yield eng::WaitForSeconds{1.0f};
        waited += 1.0f;
    }
    // Without a failure handler the build goes on with whatever rows the manager can give. With
    // one, the build ends here and the previous column is left in place.
    if (!shop->Initialised() && OnFailedToRefresh) {
        if (_analyticsManager != nullptr) _analyticsManager->LogEvent(FAILED_TO_INITIALISE_EVENT);
        // Called through a copy, so that a handler which replaces or clears the member does not
        // destroy the function while it runs.
        const Action failed = OnFailedToRefresh;
        failed();
        co_return;
    }
    // The old blocks stay on show through the whole wait and are taken down only from here on.
    ShowSpinner(false);
    // The last build's blocks are set aside, hidden, for this one to show again.
    ClearColumn();
    // Started and not waited for, so the rows below do not depend on its being finished.
    Quorrel::Awaiting::Forget(shop->OnPreShopPanelViewed());

    // The packs placed in this build, by pack id.
    std::unordered_map<std::string, Detail> placed;
    // The list is copied because the loop spans many frames, and a change to the manager's own
    // list must not disturb it.
    const std::vector<Managers::ShopManager::IndexPtr> rows = shop->ShopViewItemsIndexes();
    for (const Managers::ShopManager::IndexPtr& row : rows) {
        // One row is handled a frame, which spreads the cost of making blocks. A list of 30 rows
        // therefore takes at least 30 frames to fill.
        co_yield eng::WaitForEndOfFrame{};
        if (row) ProcessViewItem(*row, placed);
    }

    ShopMenuFitColumn(ContentGroup ? &ContentGroup->sceneObject() : nullptr);
    if (_usingHCShop) ShopMenuFitColumn(&_hcShopLayout->sceneObject());
    // Only the banner is switched here, on while no hard currency has been bought; the badges on
    // the blocks are left as they are.
    RefreshFirstHCPurchased(shop->HCPurchasedNum() == 0, true);
    if (OnFinishRefresh) {
        // The copy matters: ScrollToShopItem clears OnFinishRefresh when it finds its item, which
        // would destroy the callback in the middle of its own call.
        const Action finish = OnFinishRefresh;
        finish();
    }
    shop->OnPostShopPanelViewed();
    // Counts only builds that placed all their rows; one that failed or was stopped earlier is not
    // included.
    ++_builds;
    // The banner's place is measured against the height of the scrolled content, so a frame passes
    // after the columns are resized.
    co_yield eng::WaitForEndOfFrame{};
    ProcessShopDailyBanner();
}

// A row without a record, such as a plain banner, skips every filter and goes straight to its view
// type. A row with a record must be unsold, not a repeated daily deal, and wanted by the manager.
void MenuShopView::ProcessViewItem(const Managers::ShopViewItemIndex& viewItem,
                                   std::unordered_map<std::string, Detail>& placed) {
    Detail detail = _shopManager->GetShopViewItemDetail(viewItem.ActivedPackName);
    if (detail) {
        if (detail->IsSoldOut()) return;
        const std::string& packID = detail->PackID().empty() ? viewItem.ActivedPackName : detail->PackID();
        // A daily deal listed again shares the first one's record: no second block, and its allowance
        // stays the catalogue's (adding it again at each build would raise the daily limit for good).
        if (placed.contains(packID) && viewItem.ViewType == ShopViewItemTypes::DailyDeal) return;
        // Noted before the visibility test, so a daily deal that is hidden still counts: if row 2
        // lists a deal that should not show, row 5 with the same id is skipped too. Other view
        // types may repeat an id, and the later record then replaces the earlier one.
        placed[packID] = detail;
        if (!_shopManager->ShouldShowItem(viewItem)) return;
    }
    RefreshShopViewItemDetail(viewItem.ViewType, detail);
}

bool MenuShopView::MiniEventPackShown(ShopViewItemTypes viewType,
                                      const Managers::ShopViewItemDetail& detail) const {
    // Despite its name this is a number and not a flag; it is matched against the running event's
    // type below.
    const int packKind = detail.IsMiniEventPack;
    const bool active = _miniEventManager != nullptr && _miniEventManager->AnyEventActive();
    const MiniEventType eventType = active ? _miniEventManager->ActiveType() : MiniEventType::Undefined;
    // An active event of undefined type is treated as a garden one. The value is also true when no
    // event is active, so each branch has to test active before relying on it.
    const bool gardenKind = eventType == MiniEventType::Undefined || eventType == MiniEventType::Garden;
    const bool catchKind = eventType == MiniEventType::Capture || eventType == MiniEventType::Customer;
    // In the main column a mini-event pack needs a running event and an exact match: 1 for the
    // garden kind, 2 for the capture and customer kind. A pack of 0 passes the -1 test but matches
    // neither, so it stays hidden.
    if (viewType == ShopViewItemTypes::MiniEvent) {
        if (!active || packKind == -1) return false;
        if (gardenKind) return packKind == 1;
        if (catchKind) return packKind == 2;
        eng::logWarning("Attempting to show shop item for an event type that isn't set up yet: " +
                        std::string(Data::MiniEventTypeName(eventType)));
        return false;
    }
    // The HC shop's packs: those of no event always.
    if (packKind <= 0) return true;
    if (!active) return false;
    if (gardenKind) return packKind == 1;
    // The HC shop is wider than the main column here: during a capture event a pack of 3 shows in
    // it but not as a mini-event row.
    if (catchKind) return packKind == 2 || packKind == 3;
    return false;
}

// The product of a kind: the first one the last build left over, shown again, else a new one from the
// factory; none, logged, for a kind the scene has no factory of.
template <class F>
typename F::Product* MenuShopView::Make(F* factory, ShopViewItemTypes type) {
    using Product = typename F::Product;
    // Spares are pooled by the product's C++ type, not by view type, so the view types that share
    // the pack factory share one pool as well.
    const std::type_index kind(typeid(Product));
    if (const auto spare = _spare.find(kind); spare != _spare.end()) {
        std::vector<eng::Ref<eng::SceneObject>>& pool = spare->second;
        // Entries whose object has died, or no longer holds the component, are dropped on the way
        // to the first usable one.
        while (!pool.empty()) {
            eng::SceneObject* root = pool.back().get();
            pool.pop_back();
            Product* reused = root != nullptr && !root->isPendingDestroy()
                                  ? root->getComponentInChildren<Product>(true)
                                  : nullptr;
            if (reused == nullptr) continue;
            // The object itself may have been switched off while it was placed, so leaving the
            // hidden holder is not enough to show it again.
            root->setActive(true);
            // Every product handed out becomes the last entry of _placed. Callers rely on that to
            // find its topmost object, so they must place it before calling Make again.
            _placed.push_back({eng::Ref<eng::SceneObject>(root), kind});
            return reused;
        }
    }
    // Tested after the pool, so a kind without a factory can still be served from its spares.
    if (factory == nullptr) {
        eng::logError("[MenuShopView] the shop lists an item of view type " +
                      std::to_string(static_cast<int>(type)) + " but the menu has no factory for it");
        return nullptr;
    }
    Product& made = factory->Create();
    _placed.push_back({eng::Ref<eng::SceneObject>(ShopMenuCopyRoot(made.sceneObject())), kind});
    return &made;
}

void MenuShopView::ClearColumn() {
    eng::SceneObject* holder = _spareHolder.get();
    // The holder is made once and kept inactive, so whatever is moved under it disappears without
    // being destroyed. If it has been destroyed since, a new one takes its place.
    if (holder == nullptr) {
        eng::SceneObject& made = sceneObject().createChild("SpareBlocks");
        made.setActive(false);
        _spareHolder = made;
        holder = &made;
    }
    // Backwards, so each kind's pool gives its blocks back in the order they were placed.
    for (std::size_t i = _placed.size(); i-- > 0;) {
        eng::SceneObject* root = _placed[i].root.get();
        if (root == nullptr || root->isPendingDestroy()) continue;
        // Half-width blocks have entries of their own, so they leave their grid group here. For
        // blocks A and B in group G the entries run A, G, B: B moves out, then G with A still
        // inside, then A. The group ends up empty and ready for reuse.
        root->setParent(holder);
        _spare[_placed[i].kind].push_back(_placed[i].root);
    }
    _placed.clear();
}

// Chooses the product for a view type, whether it may be half width, and which column it joins.
// Conditions are tested before Make, so a row that is not to be shown takes no spare and creates
// no object.
void MenuShopView::RefreshShopViewItemDetail(ShopViewItemTypes viewType, const Detail& viewItemDetail) {
    using T = ShopViewItemTypes;
    Factories& f = _factories;
    const bool half = viewItemDetail && viewItemDetail->HalfWidth;
    // A record's block: shown with the record, placed half width when the record asks and the kind allows.
    const auto block = [&](ShopBlockBase* made, bool halfAllowed, bool hcColumn) {
        if (made == nullptr) return;
        made->ShowBlock(viewItemDetail);
        // The argument refers to the object and not to its entry, so it stays valid when placing a
        // half-width block makes a grid group and _placed grows.
        AddTransformToBottom(*_placed.back().root, halfAllowed && half, hcColumn);
    };
    // For products that are placed without a record: always full width, with no ShowBlock call.
    const auto entry = [&](eng::Component* made, bool hcColumn) {
        if (made == nullptr) return;
        AddTransformToBottom(*_placed.back().root, false, hcColumn);
    };
    switch (viewType) {
        case T::ValuePack:
            block(Make(f.bigValuePack, viewType), true, false);
            break;
        case T::MiniEvent:
            if (viewItemDetail && MiniEventPackShown(viewType, *viewItemDetail))
                block(Make(f.pack, viewType), true, false);
            break;
        case T::Event:
        case T::Limited:
        case T::Basic:
        case T::SpecialPack:
            block(Make(f.pack, viewType), true, false);
            break;
        case T::HardCoin:
            block(Make(f.hardCoin, viewType), true, false);
            break;
        case T::DailyDeal:
            block(Make(f.dailyDeal, viewType), true, false);
            break;
        case T::BumbleBee:
            block(Make(f.bumbleBee, viewType), false, false);
            break;
        case T::CarpenterBee:
            block(Make(f.carpenterBee, viewType), false, false);
            break;
        case T::Decor:
            block(Make(f.decor, viewType), false, false);
            break;
        case T::BeetleBank:
            block(Make(f.beetleBank, viewType), false, false);
            break;
        case T::AdToken:
            // Without the reward video manager, or before videos are unlocked, the row leaves no
            // trace in the column.
            if (_rewardVideoManager != nullptr && _rewardVideoManager->IsVideosUnlocked())
                block(Make(f.adToken, viewType), true, false);
            break;
        case T::GlowBug:
            block(Make(f.hcEntity, viewType), false, false);
            break;
        case T::PremDecor:
            block(Make(f.premDecorPack, viewType), true, false);
            break;
        case T::HCShop:
            // The only record blocks that ask for the HC shop's column; they may still be half
            // width there.
            if (viewItemDetail && MiniEventPackShown(viewType, *viewItemDetail))
                block(Make(f.hcShop, viewType), true, true);
            break;
        case T::Snail:
            // The score must be above the configured value, not equal to it: with a value of 50, a
            // score of 50 shows nothing and 51 shows the block.
            if (_playerInventory != nullptr && _miscManager != nullptr &&
                _playerInventory->Score() > _miscManager->GetMiscValue<int>("snailUnlckScr"))
                entry(Make(f.snail, viewType), false);
            break;
        case T::ExtraPopulation:
            entry(Make(f.extraPopulation, viewType), false);
            break;
        case T::HC2SC:
            // Placed without ShowBlock, so this block has no record; ScrollTypeOf recognises it by
            // its class instead.
            if (Make(f.hc2sc, viewType) != nullptr) AddTransformToBottom(*_placed.back().root, false, false);
            break;
        case T::HardCoinBanner:
            entry(Make(f.hardCoinBanner, viewType), false);
            break;
        case T::DailyDealBanner:
            entry(Make(f.dailyDealBanner, viewType), false);
            break;
        case T::HCShopButton:
            if (ShopHCShopButton* button = Make(f.hcShopButton, viewType)) {
                // Set each time, for a reused button as well as a new one, before it joins the
                // column.
                button->_menuShopView = this;
                entry(button, false);
            }
            break;
        case T::HCShopBuffBanner:
            entry(Make(f.hcShopBuffBanner, viewType), true);
            break;
        case T::HCShopFlyBanner:
            entry(Make(f.hcShopFlyBanner, viewType), true);
            break;
        case T::HCShopSetItemBanner:
            entry(Make(f.hcShopSetItemBanner, viewType), true);
            break;
        case T::HCShopSizeItemBanner:
            entry(Make(f.hcShopSizeItemBanner, viewType), true);
            break;
        case T::HCShopRarityItemBanner:
            entry(Make(f.hcShopRarityItemBanner, viewType), true);
            break;
        case T::HCShopStorageItemBanner:
            entry(Make(f.hcShopStorageItemBanner, viewType), true);
            break;
        case T::AdTokenBanner:
            // Besides unlocked videos the banner needs a currency symbol, so it is left out while
            // the manager has none to give.
            if (_rewardVideoManager != nullptr && _rewardVideoManager->IsVideosUnlocked() &&
                _shopManager != nullptr && !_shopManager->CurrencySymbol().empty()) {
                if (ShopAdTokenBanner* banner = Make(f.adTokenBanner, viewType)) {
                    banner->Setup();
                    entry(banner, false);
                }
            }
            break;
        // An unlisted view type is passed over silently; only a listed type without a factory is
        // logged.
        default:
            break;
    }
}

// Falls back to the main column when the HC shop panel is not in use, and gives null when that
// column is missing too.
eng::SceneObject* MenuShopView::Column(bool addToHCShop) const {
    if (addToHCShop && _usingHCShop) return &_hcShopLayout->sceneObject();
    return ContentGroup ? &ContentGroup->sceneObject() : nullptr;
}

void MenuShopView::AddTransformToBottom(eng::SceneObject& child, bool halfWidth, bool addToHCShop) {
    eng::SceneObject* column = Column(addToHCShop);
    if (column == nullptr) {
        // The entry in _placed stays behind with a dead handle, which ClearColumn skips.
        child.destroy();
        return;
    }
    if (!halfWidth) {
        ShopMenuGiveRect(child, {FULL_WIDTH_BLOCK_WIDTH, FULL_WIDTH_BLOCK_HEIGHT});
        // The child joins the column first and is stacked second, since the stacking looks for the
        // last child other than this one.
        child.setParent(column);
        ShopMenuStack(*column, child);
        return;
    }
    eng::SceneObject* last = ShopMenuLastLiveChild(*column, nullptr);
    // Only a group at the very bottom is extended, which keeps the rows in order. Two half-width
    // blocks, a full one and another half one give a group of two, the full block, and a new group
    // of one.
    ShopPackGridGroup* group = last != nullptr ? last->getComponent<ShopPackGridGroup>() : nullptr;
    if (group == nullptr) {
        // Checked ahead of Make so that the block can fall back to full width; a spare group is
        // enough even without a factory.
        if (_factories.packGridGroup == nullptr &&
            _spare[std::type_index(typeid(ShopPackGridGroup))].empty()) {
            eng::logError("[MenuShopView] a half-width block but no grid group factory: placed full width");
            ShopMenuGiveRect(child, {FULL_WIDTH_BLOCK_WIDTH, FULL_WIDTH_BLOCK_HEIGHT});
            child.setParent(column);
            ShopMenuStack(*column, child);
            return;
        }
        // The view type serves only Make's error message, and a grid group has none of its own.
        group = Make(_factories.packGridGroup, ShopViewItemTypes::Unknown);
        if (group == nullptr) return;
        _placed.back().root->setParent(column);
    }
    // A block without a rectangle takes the grid's cell size, or half the full width when the
    // group has no grid.
    ShopMenuGiveRect(child, group->Grid
                                ? group->Grid->cellSize
                                : eng::Vector2{FULL_WIDTH_BLOCK_WIDTH / 2.0f, FULL_WIDTH_BLOCK_HEIGHT});
    child.setParent(&group->sceneObject());
    // The group is resized after each block it gains. Stacking it again keeps it under the same
    // neighbour, because the group itself is left out of that search.
    group->AdjustSize();
    ShopMenuStack(*column, group->sceneObject());
}

// ---- Scrolling ----

ShopViewItemTypes MenuShopView::ScrollTypeOf(const eng::SceneObject& child) {
    // Inactive blocks are searched as well. A grid group is represented by the block found first
    // inside it.
    const ShopBlockBase* block = child.getComponentInChildren<ShopBlockBase>(true);
    if (block == nullptr) return ShopViewItemTypes::Unknown;
    // The exchange's block has no record to tell its type; the buy-currency dialog looks for it as HC2SC.
    if (dynamic_cast<const ShopHC2SCBlock*>(block) != nullptr) return ShopViewItemTypes::HC2SC;
    return block->GetBlockItemType();
}

void MenuShopView::SetScrollviewToShopItem(ShopViewItemTypes itemType, bool waitForRefresh) {
    // To scroll after a build, call this with waitForRefresh before RefreshMenu: the flag set
    // below keeps a refresh that resets to the top from discarding the request. A second request
    // replaces the first, as there is one callback.
    _scrollTarget = itemType;
    if (waitForRefresh) {
        _scrollAskedForNextBuild = true;
        const eng::Ref<MenuShopView> self(this);
        OnFinishRefresh = [self, itemType] {
            if (MenuShopView* menu = self.get()) menu->ScrollToShopItem(itemType);
        };
        return;
    }
    ScrollToShopItem(itemType);
}

// Adds up the heights of the children ahead of the first match and moves the panel by that much.
// If nothing matches, neither the panel nor the pending request is changed.
void MenuShopView::ScrollToShopItem(ShopViewItemTypes itemType) {
    eng::UiRect* content = _contentPanel.get();
    if (content == nullptr) return;
    if (!_contentLayoutGroup)
        _contentLayoutGroup = content->sceneObject().getComponent<eng::VerticalLayout>();
    const float spacing = _contentLayoutGroup ? _contentLayoutGroup->spacing : 0.0f;
    float offset = 0.0f;
    for (const auto& child : content->sceneObject().children()) {
        if (child->isPendingDestroy()) continue;
        if (ScrollTypeOf(*child) == itemType) {
            // The request is met, so it is cleared to keep later builds from scrolling again. The
            // HC shop is closed because the item found lies in the main panel.
            OnFinishRefresh = nullptr;
            _scrollTarget.reset();
            CloseHCShop();
            eng::SceneObject& panel = content->sceneObject();
            // A scroll still under way is stopped first, so that two movements do not pull the
            // panel in different directions.
            eng::Tween::kill(panel);
            const eng::Vector3 from = panel.transform().localPosition();
            eng::Tween::localMove(eng::Ref<eng::SceneObject>(panel), {from.x, offset, 0.0f},
                                  _scrollToitemDuration)
                .setEase(eng::Ease::InOutCubic);
            return;
        }
        const eng::Vector2 size = ShopMenuSizeOf(*child);
        // A child taller than it is wide counts for half its height and half the spacing. With a
        // spacing of 20, a 1000 by 400 child adds 420 and a 300 by 500 child adds 250 + 10 = 260,
        // so an item after both is reached at 680.
        offset += size.x < size.y ? size.y / 2.0f + spacing / 2.0f : size.y + spacing;
    }
}

// ---- The HC shop panel ----

void MenuShopView::HandleHCShopButtonPressed() {
    if (!_usingHCShop) return;
    eng::Image& shade = *_hcShopBlocker;
    // Stops a closing fade that is still running, whose end would switch the shade off while the
    // panel is open.
    eng::Tween::kill(shade);
    shade.sceneObject().setActive(true);
    eng::Tween::fade(eng::Ref<eng::Graphic>(&shade), HC_SHOP_BLOCKER_ALPHA, HC_SHOP_FADE_SECONDS);
    _hcShopAnimator->AnimateIn();
}

void MenuShopView::HandleHCShopCloseButtonPressed() {
    CloseHCShop();
}

void MenuShopView::CloseHCShop() {
    // RefreshMenu and ScrollToShopItem close the panel without asking whether it is open, so this
    // must also cope with a panel that is closed or not in use.
    if (!_usingHCShop) return;
    eng::Image& shade = *_hcShopBlocker;
    eng::Tween::kill(shade);
    // The shade stays active until it has faded out and is only then switched off. The callback
    // holds a handle, since the object may be gone before the fade ends.
    const eng::Ref<eng::SceneObject> shadeObject(shade.sceneObject());
    eng::Tween::fade(eng::Ref<eng::Graphic>(&shade), 0.0f, HC_SHOP_FADE_SECONDS).onComplete([shadeObject] {
        if (eng::SceneObject* shown = shadeObject.get()) shown->setActive(false);
    });
    _hcShopAnimator->AnimateOut();
}

void MenuShopView::OnInfoPressed() {
    if (_zendeskManager != nullptr) _zendeskManager->OpenHelpCenter();
}

// ---- Banners and badges ----

void MenuShopView::HandleFirstHCPurchased() {
    RefreshFirstHCPurchased(false, false);
}

// A finished build passes hcBannerOnly and touches the banner alone; the first purchase switches
// off the banner and the badges on every hard currency block. Only the main column is searched.
void MenuShopView::RefreshFirstHCPurchased(bool enable, bool hcBannerOnly) {
    eng::SceneObject* column = ContentGroup ? &ContentGroup->sceneObject() : nullptr;
    if (column == nullptr) return;
    std::vector<ShopHardCoinBanner*> banners;
    ShopMenuCollect(*column, banners);
    // Only the first banner in the column is switched; a second one would keep its state.
    if (!banners.empty()) banners.front()->sceneObject().setActive(enable);
    if (hcBannerOnly) return;
    std::vector<ShopHardCoinBlock*> blocks;
    ShopMenuCollect(*column, blocks);
    for (ShopHardCoinBlock* block : blocks) {
        if (eng::SceneObject* badge = block->DoubleBonus.get()) badge->setActive(enable);
        block->RefreshGiftACContainer();
    }
}

void MenuShopView::ProcessShopDailyBanner() {
    eng::SceneObject* column = ContentGroup ? &ContentGroup->sceneObject() : nullptr;
    std::vector<ShopDailyDealBanner*> banners;
    if (column != nullptr) ShopMenuCollect(*column, banners);
    // With no daily-deal banner in the column there is nothing to scroll down to, so the hint is
    // switched off.
    if (banners.empty()) {
        if (eng::SceneObject* hint = ScrollDownForDailyDeals.get()) hint->setActive(false);
        return;
    }
    ShopDailyDealBanner& banner = *banners.front();
    banner.StartCountDown();
    eng::Scroller* scroller = banner.sceneObject().getComponentInParent<eng::Scroller>();
    if (scroller == nullptr) return;
    // This runs after each finished build, so the old listener is removed before it is added
    // again; otherwise one scroll would call it once for every build so far. It clears any other
    // listener on the scroller as well.
    scroller->onValueChanged.clear();
    scroller->onValueChanged.add(eng::bind(this, &MenuShopView::OnContentScrolled));
    const eng::UiRect* content = scroller->content.get();
    const float height = content != nullptr ? content->size().y : 0.0f;
    // The banner's place in the column, as a normalised scroll position (1 at the top).
    const float bannerY = banner.sceneObject().transform().localPosition().y;
    // A banner at y -1500 in content 2000 high gives -0.75 + 1 = 0.25. Content without height
    // gives 1, the top, which also avoids dividing by zero.
    _dailyDealBannerPosYPercent = height > 0.0f ? bannerY / height + 1.0f : 1.0f;
    // Called once by hand, so the hint is right before the player has scrolled at all.
    OnContentScrolled(scroller->normalizedPosition());
}

// The hint shows while the view is above the banner: with the banner at 0.25 it is on at 0.6 and
// off at 0.25 or lower.
void MenuShopView::OnContentScrolled(eng::Vector2 position) {
    if (eng::SceneObject* hint = ScrollDownForDailyDeals.get())
        hint->setActive(position.y > _dailyDealBannerPosYPercent);
}

void MenuShopView::OnHideSelf() {
    // The panel goes back to its initial state on hiding, so the next opening of the menu does not
    // find it open.
    if (_usingHCShop) _hcShopAnimator->SetToInitialSizeOrPosition(true);
    UIViewVGP::OnHideSelf();
    if (_shopManager != nullptr) Quorrel::Awaiting::Forget(_shopManager->CheckForGlobalPacks());
    eng::SceneObject* column = ContentGroup ? &ContentGroup->sceneObject() : nullptr;
    std::vector<ShopDailyDealBanner*> banners;
    if (column != nullptr) ShopMenuCollect(*column, banners);
    if (!banners.empty()) {
        // The count-down was started on the column's first daily-deal banner, so the same one is
        // stopped here, along with any routine it still runs.
        banners.front()->StopCountDown();
        banners.front()->stopAllRoutines();
    }
}

// Gives the blocks in depth-first order, including those inside grid groups. Asking for the HC
// shop when its panel is not in use returns the main column's blocks.
std::vector<ShopBlockBase*> MenuShopView::Blocks(bool hcShop) const {
    std::vector<ShopBlockBase*> found;
    const eng::SceneObject* column = Column(hcShop);
    if (column != nullptr) ShopMenuCollect(*column, found);
    return found;
}

}  // namespace VerrinGamePlatform::UI
