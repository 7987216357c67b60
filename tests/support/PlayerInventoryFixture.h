#pragma once
// A player inventory over a fresh save document and an empty game database (the item grammar works
// without tables), with recording fakes of the rule holders and world managers it calls, and a ledger
// server that records each command and answers it at once. The currency functions are the game's: the
// save's "fb" and "hd". A platform fixture.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Gatewise/Core/ErrorLogging/ErrorLoggingManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "build-settings/BuildConfiguration.h"
#include "platform-server/HCTransactionData.h"
#include "platform/Data/Reference.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/IBuffManager.h"
#include "platform/Managers/ICreatureManager.h"
#include "platform/Managers/IExpansionManager.h"
#include "platform/Managers/IStorageManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeCollectionManager.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/LedgerCommandFactory.h"
#include "tests/support/RecordingAudioController.h"
#include "tests/support/ReferenceTables.h"
#include "tests/support/StubPlatformServer.h"

namespace test {

class FakeExpansionManager : public VerrinGamePlatform::Managers::IExpansionManager {
public:
    int chopCost = 0;
    int firstExpansionCost = 0;
    int GetCurrentChopCost(int, bool) const override { return chopCost; }
    int GetExpansionCost(int) const override { return firstExpansionCost; }
};

class FakeStorageManager : public VerrinGamePlatform::Managers::IStorageManager {
public:
    std::vector<std::tuple<int, int, int>> updates;
    void UpdateStorageResources(int twig, int leaf, int sap) override {
        updates.emplace_back(twig, leaf, sap);
    }
};

class RecordingBuffManager : public VerrinGamePlatform::Managers::IBuffManager {
public:
    std::vector<std::pair<std::string, int>> applied;
    float GetMultiplierEggLayPrice() const override { return 1; }
    float GetMultiplierFuseCost() const override { return 1; }
    float GetMultiplierSCHarvest() const override { return 1; }
    float GetMultiplierTimeEgg() const override { return 1; }
    float GetMultiplierPollenTime() const override { return 1; }
    float GetMultiplierSummonFlowerCost() const override { return 1; }
    float dailyGifts = 1;
    float GetMultiplierDailyGifts() const override { return dailyGifts; }
    void ApplyBuff(const std::string& buffID, int lastMinutes) override {
        applied.emplace_back(buffID, lastMinutes);
    }
};

class RecordingCreatureManager : public VerrinGamePlatform::Managers::ICreatureManager {
public:
    std::vector<std::tuple<std::string, int, std::int64_t>> added;
    std::vector<std::pair<std::string, std::int64_t>> addedOne;
    void AddCreatures(const std::string& id, int quantity, std::int64_t days) override {
        added.emplace_back(id, quantity, days);
    }
    void AddCreature(const std::string& id, std::int64_t days) override { addedOne.emplace_back(id, days); }
    std::optional<std::string> GetCreatureSkinForEvent(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> GetNarrativeKeyForDayOfEvent(const std::string&) const override {
        return std::nullopt;
    }
    int GetUnclaimedPediaCreatureCount() const override { return 0; }
};

// Records each ledger call as the client receives it and answers success with a new transaction id.
class RecordingLedgerServer : public StubPlatformServer {
public:
    struct Call {
        std::string kind;
        std::string text;
        std::int32_t amount = 0;
        std::int32_t quantity = 0;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    std::int64_t lastId = 0;
    // While set, answers wait until answerHeld().
    bool holdAnswers = false;

    void answerHeld() {
        auto held = std::move(_held);
        _held.clear();
        for (auto& callback : held) reply(callback);
    }

    void AddHC(const std::string& source, std::int32_t amount, HCTransactionDelegate callback,
               const std::string& = {}) override {
        answer({"add", source, amount, 0}, callback);
    }
    void AddHC(const std::string& source, std::int32_t amount, std::int64_t, HCTransactionDelegate callback,
               const std::string& = {}) override {
        answer({"add", source, amount, 0}, callback);
    }
    void SpendHC(const std::string& item, std::int32_t cost, std::int32_t quantity,
                 HCTransactionDelegate callback, const std::string& = {}) override {
        answer({"spend", item, cost, quantity}, callback);
    }
    void SpendHC(const std::string& item, std::int32_t cost, std::int32_t quantity, std::int64_t,
                 HCTransactionDelegate callback, const std::string& = {}) override {
        answer({"spend", item, cost, quantity}, callback);
    }
    void InitialiseHCBalance(const std::string& source, std::int32_t balance, HCTransactionDelegate callback,
                             const std::string& = {}) override {
        answer({"init", source, balance, 0}, callback);
    }

private:
    void answer(Call call, const HCTransactionDelegate& callback) {
        calls.push_back(std::move(call));
        if (holdAnswers) {
            _held.push_back(callback);
        } else {
            reply(callback);
        }
    }
    void reply(const HCTransactionDelegate& callback) {
        // An answer as the server's: a 200 with the new transaction id.
        Stagehold::HCTransactionData data(nullptr);
        data.StatusCode = 200;
        data.IsSuccessStatusCode = true;
        data.hc_transaction_id = ++lastId;
        if (callback) callback(data);
    }
    std::vector<HCTransactionDelegate> _held;
};

class PlayerInventoryFixture : public EngineTest {
protected:
    using Inventory = VerrinGamePlatform::Managers::PlayerInventory;

    // Built and torn down out of line (PlayerInventoryFixture.cpp): the fixture's members and fake tables
    // are compiled once rather than in each of the many tests that use it.
    explicit PlayerInventoryFixture(bool disableSave = true);
    ~PlayerInventoryFixture() override;

    // Wires an inventory as the game's start-up does: collaborators, the currency functions on the
    // save's "fb" and "hd", the buckets.
    void start(Inventory& target);
    void start(Inventory& target, Stagehold::ServerCommands::IServerCommandFactory& commands);

    // Replaces the misc values with these keys and texts.
    void setMisc(const std::vector<std::pair<std::string, std::string>>& values);

    template <class T>
    FakeDatabaseTable<T>& table() {
        return static_cast<FakeDatabaseTable<T>&>(*tables.template get<T>());
    }

    // The ledger's calls once a save of the document as it is now has reached the disk (the ledger's
    // changes go to the server only then).
    const std::vector<RecordingLedgerServer::Call>& ledgerCalls() {
        if (inventory) inventory->SendSavedLedgerChanges(save.ToJson());
        return ledger.calls;
    }

    std::int64_t hc() const { return save.playerBucket.Inventory.fb.value_or(0); }
    std::int64_t sc() const { return save.playerBucket.Inventory.hd.value_or(0); }

    ReferenceTables tables;
    VerrinGamePlatform::Managers::MiscManager misc;
    VerrinGamePlatform::Data::Reference reference;
    Quorrel::Groundwell::Managers::TimeManager time;
    VerrinGamePlatform::Data::VerrinGameSaveData save;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    RecordingAudioController audio;
    FakeCollectionManager collection;
    FakeExpansionManager expansion;
    FakeStorageManager storage;
    RecordingBuffManager buffs;
    RecordingCreatureManager creatures;
    Quorrel::Forgewright::BuildConfiguration build;
    RecordingLedgerServer ledger;
    LedgerCommandFactory factory{ledger, build};
    Gatewise::ErrorLoggingManager errors;
    std::unique_ptr<Inventory> inventory;
};

}  // namespace test
