#pragma once
// A player inventory over a fresh save document, its buckets assigned as the game's start-up assigns
// them, a game database of fake tables and a clock set to a known time; the message buses record what
// the operations announce.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Signals/Delegate.h"
#include "platform/Data/Reference.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/ReferenceTables.h"

namespace test {

// Records each broadcast of the given ids on one bus.
template <class... T>
class BusRecorder {
public:
    using Message = std::pair<VerrinGamePlatform::Managers::MessageIDs, std::tuple<T...>>;

    explicit BusRecorder(std::vector<VerrinGamePlatform::Managers::MessageIDs> ids) : _ids(std::move(ids)) {
        auto& bus = VerrinGamePlatform::Managers::MessagePost<T...>::Instance();
        for (auto id : _ids) {
            _handlers.emplace_back(
                [this, id](const T&... values) { messages.emplace_back(id, std::tuple<T...>(values...)); });
            bus.Listen(id, _handlers.back());
        }
    }
    ~BusRecorder() {
        auto& bus = VerrinGamePlatform::Managers::MessagePost<T...>::Instance();
        for (std::size_t i = 0; i < _ids.size(); ++i) bus.Unlisten(_ids[i], _handlers[i]);
    }
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    std::vector<Message> messages;

private:
    std::vector<VerrinGamePlatform::Managers::MessageIDs> _ids;
    std::vector<eng::Delegate<T...>> _handlers;
};

// The inventory with its collaborators set directly: these operations reach only the game database,
// the clock and the save.
class WiredPlayerInventory : public VerrinGamePlatform::Managers::PlayerInventory {
public:
    void Wire(VerrinGamePlatform::Data::Reference& reference,
              Quorrel::Groundwell::Managers::TimeManager& clock,
              VerrinGamePlatform::Data::VerrinGameSaveData& saveData) {
        _reference = &reference;
        _timeManager = &clock;
        _saveData = &saveData;
        AssignBuckets(saveData, saveData.userData);
    }
};

class PlayerInventoryRecordsFixture : public EngineTest {
protected:
    // Built and torn down out of line (PlayerInventoryRecordsFixture.cpp), so that its members and fake
    // tables are compiled once rather than in each test that uses it.
    PlayerInventoryRecordsFixture();
    ~PlayerInventoryRecordsFixture() override;

    template <class T>
    FakeDatabaseTable<T>& fake() {
        return static_cast<FakeDatabaseTable<T>&>(*tables.get<T>());
    }
    void addSpecies(const std::string& id, const std::string& size) {
        auto item = std::make_shared<VerrinGamePlatform::Data::SpeciesItem>();
        item->id = id;
        item->size = size;
        fake<VerrinGamePlatform::Data::SpeciesItem>().items.push_back(item);
    }
    void addFlowerTiers(const std::vector<int>& tiers) {
        for (int tier : tiers) {
            auto item = std::make_shared<VerrinGamePlatform::Data::FlowerPercentItem>();
            item->id = std::to_string(tier);
            item->teir = tier;
            item->symbolSuffix = tier;
            fake<VerrinGamePlatform::Data::FlowerPercentItem>().items.push_back(item);
        }
    }
    void addRaritySummoningData(int index, const std::string& word) {
        auto item = std::make_shared<VerrinGamePlatform::Data::SummoningDataItem>();
        item->id = "rarity" + word;
        item->index = index;
        item->traitID = word;
        item->traitType = "rarity";
        item->flowerName = word;
        item->value = 10;
        fake<VerrinGamePlatform::Data::SummoningDataItem>().items.push_back(item);
    }
    void startReference() {
        tables.init(reference);
        reference.ManualStart();
    }

    VerrinGamePlatform::Data::VerrinGameSaveData save{true};
    Quorrel::Groundwell::Managers::TimeManager timeManager;
    ReferenceTables tables;
    VerrinGamePlatform::Data::Reference reference;
    WiredPlayerInventory inventory;
};

}  // namespace test
