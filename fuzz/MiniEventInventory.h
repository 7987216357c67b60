/*
 * Supplies a working player inventory with the least around it: two engine components shared by
 * the process, and one struct that owns the remaining objects the inventory is initialised with. A
 * target passes its engine to the service function, hands the audio component it gets to the
 * struct's constructor, and then changes the clock, save or tables through the public members. The
 * stub managers give fixed answers and keep no state, so a rule's outcome does not vary through
 * them. A struct built per input starts fresh, while one held in a static carries its save and
 * clock from one input to the next.
 */
#pragma once
// The player inventory the mini-event targets run their rules over: a fresh save, empty tables and misc
// values, the rule holders it calls answering "nothing" and a server command factory that is never asked
// (nothing fuzzed here reaches a server). The clock is set by the target.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Gatewise/Core/ErrorLogging/ErrorLoggingManager.h"
#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "audio/AudioControllerMiddleware.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "game/Data/Server/GlissomServerTemplates.h"
#include "platform/Data/Reference.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/IBuffManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/ICreatureManager.h"
#include "platform/Managers/IExpansionManager.h"
#include "platform/Managers/IStorageManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace fuzz {

// The engine objects the mini-event rules run on: made once in the fuzzing engine, kept for every input.
struct MiniEventServices {
    // Both fields are references, so a caller that binds them with auto& works on the components
    // themselves and owns neither.
    Gatewise::CoroutineManager& runner;
    Quorrel::Audio::AudioControllerMiddleware& audio;
};
// The static is filled on the first call only. Later calls return the same two components and
// ignore the engine argument, so the first engine has to outlive each use of them.
inline MiniEventServices& miniEventServices(eng::Engine& engine) {
    static MiniEventServices services{
        engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>(),
        engine.createObject("Audio").addComponent<Quorrel::Audio::AudioControllerMiddleware>()};
    return services;
}

struct MiniEventInventory {
    struct NoCollection : VerrinGamePlatform::Managers::ICollectionManager {
        bool AreAnySpeciesInSetOwned(const std::string&) const override { return false; }
        bool IsSpeciesDiscovered(const std::string&) const override { return false; }
        bool DoesSpeciesExistInForestOrStorage(const std::string&) const override { return false; }
        int GetHighestLevelOwnedSpeciesByID(const std::string&) const override { return -1; }
        bool GetIsSetNearingCompletion(const std::string&) const override { return false; }
        bool IsSetAvailable(const std::string&) const override { return false; }
        bool IsSetCompleted(const std::string&) const override { return false; }
        bool IsSetPerfected(const std::string&) const override { return false; }
        int GetPediaClaimedStageForSpeciesID(const std::string&) const override { return 0; }
        int GetPediaClaimableStageForSpeciesID(const std::string&) const override { return 0; }
        void UpdateMenuBookAttentionBadges() override {}
        int RefreshAttentionBadgeCountForSetsID(const std::string&) override { return 0; }
        int RefreshAttentionBadgeCountForSpeciesID(const std::string&) override { return 0; }
    };
    struct NoExpansions : VerrinGamePlatform::Managers::IExpansionManager {
        int GetCurrentChopCost(int, bool) const override { return 0; }
        int GetExpansionCost(int) const override { return 0; }
    };
    struct NoStorage : VerrinGamePlatform::Managers::IStorageManager {
        void UpdateStorageResources(int, int, int) override {}
    };
    // A multiplier of 1 is neutral: a price of 250 stays 250, where 0 would turn it into 0.
    struct NoBuffs : VerrinGamePlatform::Managers::IBuffManager {
        float GetMultiplierEggLayPrice() const override { return 1; }
        float GetMultiplierFuseCost() const override { return 1; }
        float GetMultiplierSCHarvest() const override { return 1; }
        float GetMultiplierTimeEgg() const override { return 1; }
        float GetMultiplierPollenTime() const override { return 1; }
        float GetMultiplierSummonFlowerCost() const override { return 1; }
        void ApplyBuff(const std::string&, int) override {}
    };
    // Added creatures are dropped, so the unclaimed count stays 0 however many a rule grants.
    struct NoCreatures : VerrinGamePlatform::Managers::ICreatureManager {
        void AddCreatures(const std::string&, int, std::int64_t) override {}
        void AddCreature(const std::string&, std::int64_t) override {}
        std::optional<std::string> GetCreatureSkinForEvent(const std::string&) const override {
            return std::nullopt;
        }
        std::optional<std::string> GetNarrativeKeyForDayOfEvent(const std::string&) const override {
            return std::nullopt;
        }
        int GetUnclaimedPediaCreatureCount() const override { return 0; }
    };

    // The audio component is the one dependency taken from outside, and it must outlive this
    // object.
    explicit MiniEventInventory(Quorrel::Audio::AudioControllerMiddleware& audio) {
        // The dictionaries must exist before a target adds to them: the mini-event target pushes
        // unit values straight through this pointer.
        misc.miscDict = std::make_shared<VerrinGamePlatform::Data::MiscDictionaries>();
        inventory.Init(misc, collection, expansions, reference, time, save, analytics, audio, storage, buffs,
                       creatures, commands, errors);
        // Both arguments come from the same save member, so the user data belongs to the save
        // passed with it.
        inventory.AssignBuckets(save, save.userData);
    }

    // The hard currency on the save's wallet, as the game wires it.
    void UseSaveWallet() {
        // The handlers capture the wallet inside the save member, not a local copy, so they stay
        // valid after this returns for as long as this object stays alive and in place.
        auto& wallet = save.playerBucket.Inventory;
        inventory.AddOnSetHCEvent([&wallet](std::int64_t v) { wallet.fb = v; });
        // An absent amount reads as 0 and is left absent; after a set of 7, the next get gives 7.
        inventory.AddOnGetHCEvent([&wallet](std::int64_t& out) { out = wallet.fb.value_or(0); });
    }

    VerrinGamePlatform::Managers::MiscManager misc;
    VerrinGamePlatform::Data::Reference reference;
    Quorrel::Groundwell::Managers::TimeManager time;
    VerrinGamePlatform::Data::VerrinGameSaveData save{true};
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    NoCollection collection;
    NoExpansions expansions;
    NoStorage storage;
    NoBuffs buffs;
    NoCreatures creatures;
    Stagehold::ServerCommands::ServerCommandFactory<Glissom::Data::Server::GlissomGameData,
                                                    Glissom::Data::Server::GlissomPublicData>
        commands;
    Gatewise::ErrorLoggingManager errors;
    // Declared last, so it is built after the members passed to its Init and destroyed before
    // them.
    VerrinGamePlatform::Managers::PlayerInventory inventory;
};

}  // namespace fuzz
