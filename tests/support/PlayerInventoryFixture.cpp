/*
 * Wires an inventory to the fixture's fakes and save document, so that each currency set by the
 * inventory lands in the save's wallet and is read back from there. The constructor readies the
 * tables and the misc dictionary first, then starts the inventory.
 */
#include "tests/support/PlayerInventoryFixture.h"

namespace test {

PlayerInventoryFixture::PlayerInventoryFixture(bool disableSave)
    : tables([]<class T>(const char*) { return std::make_unique<FakeDatabaseTable<T>>(); }),
      save(disableSave) {
    tables.init(reference, &misc);
    analytics.SetPrintAnalytics(true);
    misc.miscDict = std::make_shared<VerrinGamePlatform::Data::MiscDictionaries>();
    inventory = std::make_unique<Inventory>();
    start(*inventory);
}

PlayerInventoryFixture::~PlayerInventoryFixture() = default;

void PlayerInventoryFixture::start(Inventory& target) {
    start(target, factory);
}

void PlayerInventoryFixture::start(Inventory& target,
                                   Stagehold::ServerCommands::IServerCommandFactory& commands) {
    target.Init(misc, collection, expansion, reference, time, save, analytics, audio, storage, buffs,
                creatures, commands, errors);
    // The handlers keep a reference into the save, so the save must outlive the inventory; a
    // second inventory started here shares the same wallet.
    auto& wallet = save.playerBucket.Inventory;
    target.AddOnSetHCEvent([&wallet](std::int64_t v) { wallet.fb = v; });
    target.AddOnSetSCEvent([&wallet](std::int64_t v) { wallet.hd = v; });
    // A balance never set reads as 0.
    target.AddOnGetHCEvent([&wallet](std::int64_t& out) { out = wallet.fb.value_or(0); });
    target.AddOnGetSCEvent([&wallet](std::int64_t& out) { out = wallet.hd.value_or(0); });
    target.AssignBuckets(save, save.userData);
}

void PlayerInventoryFixture::setMisc(const std::vector<std::pair<std::string, std::string>>& values) {
    std::vector<std::shared_ptr<VerrinGamePlatform::Data::MiscItem>> records;
    int id = 1;
    // Ids follow the order of the pairs from 1, and a repeated key still makes a second record.
    for (const auto& [key, value] : values) {
        auto item = std::make_shared<VerrinGamePlatform::Data::MiscItem>();
        item->id = id++;
        item->key = key;
        item->value = value;
        records.push_back(item);
    }
    misc.ApplyValues(records, {});
    // Guarantees a dictionary even when ApplyValues leaves none.
    if (!misc.miscDict) misc.miscDict = std::make_shared<VerrinGamePlatform::Data::MiscDictionaries>();
}

}  // namespace test
