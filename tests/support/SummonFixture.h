#pragma once
// The summon manager and its summoning pool over the rule fixture: species of three rarities in one
// open NORMAL set, the summoning rows of each trait, and one pool row per tier.
#include <memory>

#include "engine/Injection/Container.h"
#include "platform/Data/PoolItem.h"
#include "platform/Managers/SocialPointsManager.h"
#include "platform/Managers/SummonManager.h"
#include "platform/Managers/SummoningPool.h"
#include "tests/support/RulesFixture.h"

namespace test {

class SummonFixture : public RulesFixture {
protected:
    using Pool = VerrinGamePlatform::Managers::SummoningPool;
    using SummonManager = VerrinGamePlatform::Managers::SummonManager;

    SummonFixture() {
        table<SetDetailsItem>().items = {MakeSet("S001", 1, 1)};
        table<SpeciesItem>().items = {Species("001", "S001", "Common", "Small"), Species("002", "S001", "Uncommon", "Large"),
                                      Species("003", "S001", "Rare", "Medium")};
        table<SummoningDataItem>().items = {
            Row("set", "Asia", 1, 100, {"S001"}), Row("rarity", "Common", 1, 50), Row("rarity", "Uncommon", 2, 30),
            Row("rarity", "Rare", 3, 20),         Row("size", "Small", 1, 40),    Row("size", "Medium", 2, 30),
            Row("size", "Large", 3, 30)};
        // Every tier of the random pool holds two of species 002 and one "dupe"; the rarity pools one Rare.
        auto& pools = table<VerrinGamePlatform::Data::SummoningPoolItem>().items;
        for (int row = 0; row < 19; ++row) {
            auto item = std::make_shared<VerrinGamePlatform::Data::SummoningPoolItem>();
            item->summonsTier = row < 16 ? row * 10 : (row - 16) * 10;
            if (row < 16) {
                item->pool = {Entry("002", 2), Entry("dupe", 1)};
            } else {
                item->pool = {Entry("Rare", 1)};
            }
            pools.push_back(item);
        }
        Tiers({10, 20, 50, 100});
        reference.ManualStart();
        container.bindInstance<VerrinGamePlatform::Managers::PlayerInventory>(*inventory);
        container.bindInstance<VerrinGamePlatform::Data::Reference>(reference);
        container.bindInstance<VerrinGamePlatform::Managers::CollectionManager>(rules);
        container.bindInstance<VerrinGamePlatform::Managers::MiscManager>(misc);
        container.bindInstance<Quorrel::Groundwell::Managers::Analytics::AnalyticsManager>(analytics);
        container.bindFactory<Pool::Factory>();
        container.bind<VerrinGamePlatform::Managers::SocialPointsManager>();
        container.bind<SummonManager>();
        container.build();
        summons = &container.resolve<SummonManager>();
        summons->ManualStart();
        pool = summons->Pool();
    }

    static VerrinGamePlatform::Data::PoolItem Entry(const std::string& key, int entries) {
        VerrinGamePlatform::Data::PoolItem item;
        item.key = key;
        item.entries = entries;
        return item;
    }

    // Species 001 as summoned before, so duplicate draws have a candidate.
    void SummonedBefore(const std::string& speciesID) { Counters(speciesID).numSummoned = 1; }

    eng::Container container;
    SummonManager* summons = nullptr;
    Pool* pool = nullptr;
};

}  // namespace test
