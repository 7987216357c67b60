#pragma once
// The wisp rules under a running Customer event on the manual clock, over the mini-event fixture's
// inventory and the wisp tests' tables: the orders, the order items and the restart over a saved text
// (a kill between frames). Orders are set straight into the save with `SetOrder`.
#include <memory>
#include <string>
#include <vector>

#include "platform/Data/MiniEventCustomerOrder.h"
#include "platform/Data/MiniEventOrderData.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/RandomManager.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/MiniEventFixture.h"
#include "tests/support/WispTables.h"

namespace test {

class CustomerOrdersFixture : public MiniEventFixture {
protected:
    using MiniEventWispSubmanager = VerrinGamePlatform::Managers::MiniEventWispSubmanager;
    using MiniEventCustomerOrder = VerrinGamePlatform::Data::MiniEventCustomerOrder;

    CustomerOrdersFixture() {
        setMisc({{"miniEvntUnlckScr", "0"}});
        FillWispTables(reference, misc);
        accounts.userGameID = 1000;
        random.Init(*inventory, accounts);
        MakeRules();
    }

    void MakeRules() {
        orders = std::make_unique<MiniEventWispSubmanager>();
        orders->Init(*manager, misc, reference, *inventory, time, &dialogs, nullptr, nullptr, registry,
                     nullptr, nullptr, nullptr, random);
    }

    // A running Customer event that began ten seconds ago, started by the manager.
    void StartCustomerEvent() {
        Item("customers", T0 - 10, T0 + 14 * DaySeconds, MiniEventType::Customer);
        manager->ManualStart(false);
    }

    // The game ends and starts again over the save as it stands or over the saved text given.
    void RestartGame(const std::string& savedText = {}) {
        manager->CleanupManager();
        orders.reset();
        engine.tickFrames(1, 1.0 / 60.0);
        if (!savedText.empty()) save.FromJsonOverwrite(savedText);
        manager = Made();
        MakeRules();
        manager->ManualStart(false);
    }

    static MiniEventCustomerOrder Order(std::vector<std::int32_t> required,
                                        std::vector<std::int32_t> completed = {0, 0, 0, 0, 0},
                                        std::int64_t timeStamp = 0) {
        MiniEventCustomerOrder order;
        order.RequiredOrderItemList = std::move(required);
        order.CompletedItemsByIndexList = std::move(completed);
        order.CustomerID = std::string();
        order.TimeStamp = timeStamp;
        return order;
    }

    VerrinGamePlatform::Data::MiniEventOrderData& orderData() { return bucket().orderData; }
    void SetOrder(int slot, MiniEventCustomerOrder order) {
        inventory->MiniEventSetMiniEventCustomerOrder(order, slot);
    }
    void SetOwned(std::vector<std::int32_t> owned) { orderData().OwnedOrderItemsList = std::move(owned); }
    std::vector<std::int32_t> Owned() { return orderData().OwnedOrderItemsList; }
    std::vector<std::int32_t> Served(int slot) {
        return orderData()
            .CurrentCustomerOrders.at(static_cast<std::size_t>(slot))
            .CompletedItemsByIndexList.value();
    }
    int Points() { return bucket().rewardData.playerPoints.value_or(0); }

    FakeAccountProvider accounts;
    VerrinGamePlatform::Managers::RandomManager random;
    std::unique_ptr<MiniEventWispSubmanager> orders;
};

}  // namespace test
