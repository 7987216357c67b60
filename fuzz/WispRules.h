#pragma once
// The wisp rules of the wisp targets over a mini-event inventory: the calendar, the entity registry
// (which makes no wisp entity, counting the ones asked for), the seeded rolls, the mini-event manager and
// the wisp rules, each given the inventory's services. Made per input, after the save is read.
#include "fuzz/MiniEventInventory.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/RandomManager.h"
#include "tests/support/FakeAccountProvider.h"

namespace fuzz {

struct WispRules {
    VerrinGamePlatform::Managers::CalendarManager calendar;
    VerrinGamePlatform::Managers::EntityManager entities;
    test::FakeAccountProvider accounts;
    VerrinGamePlatform::Managers::RandomManager random;
    VerrinGamePlatform::Managers::MiniEventManager manager;
    VerrinGamePlatform::Managers::MiniEventWispSubmanager wisps;
    // Wisp entities the rules asked the registry for.
    int made = 0;

    WispRules(MiniEventInventory& player, Gatewise::CoroutineManager& runner) {
        calendar.Init(player.inventory, player.time, nullptr, &player.misc, nullptr);
        entities.Init(player.reference, nullptr, nullptr);
        entities.AddEntityCreationFunc("wispBaby", [this](VerrinGamePlatform::Data::EntityDataItem&) {
            ++made;
            return nullptr;
        });
        random.Init(player.inventory, accounts);
        manager.Init(nullptr, player.reference, player.inventory, nullptr, nullptr, nullptr, &runner,
                     calendar, player.time, nullptr, nullptr, player.misc, player.analytics, nullptr,
                     entities, nullptr, nullptr, nullptr);
        wisps.Init(manager, player.misc, player.reference, player.inventory, player.time, nullptr, nullptr,
                   nullptr, entities, nullptr, nullptr, nullptr, random);
    }
    ~WispRules() {
        manager.CleanupManager();
        wisps.CleanupManager();
    }
    WispRules(const WispRules&) = delete;
    WispRules& operator=(const WispRules&) = delete;
};

}  // namespace fuzz
