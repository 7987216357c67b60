// The scripted player's part in a customer orders event: once the items its wisps gave make the first
// orders achievable, the customer page is opened as the event entity's tap opens it, and one order is
// served, an item a step, each dragged from its slot and dropped on the order's card; the order's points
// are told once it is paid.
#include <string>

#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/UI/Rect.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/FirstShown.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Data/MiniEventCustomerOrder.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/MiniEventCustomerPage.h"
#include "platform/UI/MiniEventOrder.h"
#include "platform/UI/MiniEventOrderItem.h"

namespace Glissom::Managers {

namespace {

using VerrinGamePlatform::Data::MiniEventCustomerOrder;
using VerrinGamePlatform::Managers::MiniEventWispSubmanager;

int Asked(const MiniEventCustomerOrder& order, int tier) {
    const auto at = static_cast<std::size_t>(tier);
    return order.RequiredOrderItemList && at < order.RequiredOrderItemList->size()
               ? (*order.RequiredOrderItemList)[at]
               : 0;
}

int Served(const MiniEventCustomerOrder& order, int tier) {
    const auto at = static_cast<std::size_t>(tier);
    return order.CompletedItemsByIndexList && at < order.CompletedItemsByIndexList->size()
               ? (*order.CompletedItemsByIndexList)[at]
               : 0;
}

// "2 common, 1 epic".
std::string Items(const MiniEventCustomerOrder& order) {
    std::string items;
    for (int tier = 0; tier < MiniEventWispSubmanager::WISP_KIND_COUNT; ++tier)
        if (const int asked = Asked(order, tier); asked > 0)
            items += (items.empty() ? "" : ", ") + std::to_string(asked) + " " +
                     MiniEventWispSubmanager::TierName(tier);
    return items.empty() ? "nothing" : items;
}

// The first servable order the items held and served cover (only the one asked for, when given); -1 for
// none.
int CompletableOrder(MiniEventWispSubmanager& rules, int only = -1) {
    const auto& orders = rules.GetCustomerOrderList();
    for (std::size_t slot = 0; slot < orders.size(); ++slot) {
        if (only >= 0 && static_cast<int>(slot) != only) continue;
        const MiniEventCustomerOrder& order = orders[slot];
        if (order.TimeStamp != 0) continue;
        bool covered = true, asks = false;
        for (int tier = 0; tier < MiniEventWispSubmanager::WISP_KIND_COUNT; ++tier) {
            asks = asks || Asked(order, tier) > 0;
            covered = covered && Asked(order, tier) - Served(order, tier) <= rules.GetCountOfOrderItem(tier);
        }
        if (asks && covered) return static_cast<int>(slot);
    }
    return -1;
}

}  // namespace

void ScriptedPlayer::PlayOrders() {
    if (_orderServed || _miniEventEntityStep != MiniEventEntityStep::Ready) return;
    VerrinGamePlatform::Entities::MiniEventEntity* entity = _miniEventEntity.get();
    const double now = eng::engine().time().time;
    if (entity == nullptr || (_ordersLookedAt >= 0 && now - _ordersLookedAt < StepSeconds)) return;
    _ordersLookedAt = now;
    const auto* context = FirstShown<Injection::GameSceneContext>();
    eng::Container* container = context != nullptr ? context->SceneContainer() : nullptr;
    auto* rules = container != nullptr ? container->tryResolve<MiniEventWispSubmanager>() : nullptr;
    auto* events = container != nullptr
                       ? container->tryResolve<VerrinGamePlatform::Managers::MiniEventManager>()
                       : nullptr;
    auto* inventory = container != nullptr
                          ? container->tryResolve<VerrinGamePlatform::Managers::PlayerInventory>()
                          : nullptr;
    VerrinGamePlatform::UI::MiniEventCustomerPage* page = entity->CustomerPage();
    if (rules == nullptr || events == nullptr || inventory == nullptr || page == nullptr || !rules->Active ||
        events->ActiveType() != VerrinGamePlatform::Data::MiniEventType::Customer)
        return;

    // A lesson about to begin is waited for; a running one chooses the order.
    const int lesson = OrdersLessonOrder();
    if (lesson == OrdersLessonPending) return;
    if (!page->PageShowing) {
        // The first opening deals the event's first orders from what is held: it waits until that is
        // worth the first milestone, so the dealt orders can be met; a later opening waits for an order
        // the items cover.
        const bool opened = inventory->MiniEventGetHasCustomerMenuBeenOpened();
        if (!opened ? !rules->CheckOrderItemPointsTotalForFirstMilestone()
                    : lesson < 0 && CompletableOrder(*rules) < 0)
            return;
        // As the orders' lesson lets the page open; the lessons are not played here.
        page->ForceShowMenu = true;
        page->ShowPage();
        if (!page->PageShowing) return;
        _changed = true;
        std::string told;
        for (const MiniEventCustomerOrder& order : rules->GetCustomerOrderList())
            told += (told.empty() ? "" : "; ") + Items(order);
        Say("Customer event: opened the customer page, " + std::string(opened ? "" : "first ") +
            "orders: " + told);
        return;
    }
    const int slot = CompletableOrder(*rules, lesson);
    if (slot < 0) {
        // The lesson's order not covered: opened again, the lesson gives what is lacking.
        if (lesson >= 0 && !_ordersLessonReopened) {
            _ordersLessonReopened = true;
            page->HidePage();
            Say("Customer event: the lesson's order " + std::to_string(lesson) +
                " asks for more than is held; the page closed to open again");
        }
        return;
    }
    const MiniEventCustomerOrder& order = *rules->GetCustomerOrderDataItem(slot);
    VerrinGamePlatform::UI::MiniEventOrder* card =
        page->GetCustomerOrderObjectList()[static_cast<std::size_t>(slot)].get();
    if (card == nullptr || card->SequenceRunning()) return;
    for (int tier = 0; tier < MiniEventWispSubmanager::WISP_KIND_COUNT; ++tier) {
        if (Asked(order, tier) <= Served(order, tier) || rules->GetCountOfOrderItem(tier) < 1) continue;
        VerrinGamePlatform::UI::MiniEventOrderItem* item = page->GetOrderItemSlotObject(tier);
        if (item == nullptr) return;
        const int pointsBefore = inventory->MiniEventBucket()->rewardData.playerPoints.value_or(0);
        const int worth = rules->CalculatePointsForOrder(order);
        const std::string items = Items(order);
        // The press on the slot starts the drag; the release over the card's middle drops the item.
        item->OnDragStarted();
        const eng::Rect bounds = card->GetBounds();
        page->DropAt({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, 0.0f});
        _changed = true;
        const int pointsAfter = inventory->MiniEventBucket()->rewardData.playerPoints.value_or(0);
        if (pointsAfter == pointsBefore) {
            Say("Customer event: served a " + MiniEventWispSubmanager::TierName(tier) + " item to order " +
                std::to_string(slot));
            return;
        }
        _orderServed = true;
        Say("Customer event: served order " + std::to_string(slot) + " (" + items + ") for " +
            std::to_string(worth) + " points; the event's points " + std::to_string(pointsBefore) + " -> " +
            std::to_string(pointsAfter));
        page->HidePage();
        return;
    }
}

}  // namespace Glissom::Managers
