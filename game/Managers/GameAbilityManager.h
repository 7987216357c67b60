#pragma once
// The game's half of the ability system: for every ability id the game knows it gives the platform's
// registry the three callbacks (which targets the host may pick and whether its button shows, what
// firing does, what ending does), and it holds the routines those callbacks share. The registrations are
// one table (Registrations()), in the order they are made; an id that the static data lacks is not
// registered, so the registry treats it as unknown.
//
// It keeps no saved state: what an ability leaves behind is an effect flag in the saved record of the
// entity it touched, which the registry ends (a timed flag on the entity's one-second effect timer) and
// which butterflies and pollen flowers fire again when they are made, so every fire callback is safe to
// run again on an entity that already carries its flag.
//
// A plain object, one per game scene, bound by the game's installer and started by the game manager. The
// callbacks it gives the registry hold its lifetime token, not the object alone: once it has gone they do
// nothing (a check answers no button). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Tasks/CancelToken.h"
#include "platform-server/MailAttachment.h"
#include "platform/Managers/AbilityCheck.h"

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Effects {
class EffectManager;
}
namespace VerrinGamePlatform::Entities {
class GameEntity;
}
namespace VerrinGamePlatform::Managers {
class AbilityManager;
class BuffManager;
class CollectionManager;
class EntityManager;
class EntitySpawnManager;
class ExpansionManager;
class GiftManager;
class IEventManager;
class MiscManager;
class MissionManager;
class PlayerInventory;
class RoomManager;
class ShopManager;
}  // namespace VerrinGamePlatform::Managers
namespace Glissom::Entities {
class FrogFoodEntity;
class MothEntity;
class PollenFlowerBeeEntity;
class PollenFlowerEntity;
}  // namespace Glissom::Entities

namespace Glissom::Managers {

class GameMarkerManager;
class GameParticleManager;
class GameSpawnManager;

class GameAbilityManager {
public:
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;
    // The registry's answer of a check (the member AbilityCheck below is the plain flag predicate).
    using CheckResult = VerrinGamePlatform::Managers::AbilityCheck;
    using AbilityManager = VerrinGamePlatform::Managers::AbilityManager;
    using EffectManager = VerrinGamePlatform::Effects::EffectManager;
    using EntityManager = VerrinGamePlatform::Managers::EntityManager;
    using MissionManager = VerrinGamePlatform::Managers::MissionManager;
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;
    using EntitySpawnManager = VerrinGamePlatform::Managers::EntitySpawnManager;
    using GiftManager = VerrinGamePlatform::Managers::GiftManager;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using CollectionManager = VerrinGamePlatform::Managers::CollectionManager;
    using IEventManager = VerrinGamePlatform::Managers::IEventManager;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using MiscManager = VerrinGamePlatform::Managers::MiscManager;
    using PlayerInventory = VerrinGamePlatform::Managers::PlayerInventory;
    using Reference = VerrinGamePlatform::Data::Reference;
    using ShopManager = VerrinGamePlatform::Managers::ShopManager;
    using BuffManager = VerrinGamePlatform::Managers::BuffManager;
    using ExpansionManager = VerrinGamePlatform::Managers::ExpansionManager;
    using MothEntity = Glissom::Entities::MothEntity;
    using PollenFlowerBeeEntity = Glissom::Entities::PollenFlowerBeeEntity;
    using PollenFlowerEntity = Glissom::Entities::PollenFlowerEntity;
    using FrogFoodEntity = Glissom::Entities::FrogFoodEntity;
    using Attachments = std::vector<Stagehold::MailAttachment>;

    // The member forms of the three callbacks.
    using CheckMember = CheckResult (GameAbilityManager::*)(const GameEntity& hostEnt);
    using FireMember = void (GameAbilityManager::*)(GameEntity& entity);
    using ClearMember = void (GameAbilityManager::*)(GameEntity& entity, const std::string& abilityID);

    enum class Family { Trail, Aura, Spawn, Gift, Ready, Reset, Boost, Buff, Sweep };
    // Whether the fire callback acts on the host (the record's type must be "SELF") or on the target the
    // player picks among the check's list ("OTHER").
    enum class ActsOn { Host, Target };

    // One registration: the id, its family, what it acts on, and its callbacks with their names.
    struct Registration {
        const char* id;
        Family family;
        ActsOn actsOn;
        const char* checkName;
        CheckMember check;
        const char* fireName;
        FireMember fire;
        const char* clearName;
        ClearMember clear;
    };
    // The 106 registrations, in the order BuildAbilitiesActions makes them.
    static std::span<const Registration> Registrations();

    // Where the ability effects' templates live: "{base}/{folder}/{name}.{ext}".
    static constexpr const char* TrailsFolder = "Trails";
    static constexpr const char* AurasFolder = "Auras";
    static constexpr const char* TemplateExtension = "prefab";
    // The effect objects sit this far in front of their entity.
    static constexpr eng::Vector3 EffectOffset{0.0f, 0.0f, 5.0f};

    GameAbilityManager();
    ~GameAbilityManager();
    GameAbilityManager(const GameAbilityManager&) = delete;
    GameAbilityManager& operator=(const GameAbilityManager&) = delete;

    using Inject =
        eng::Deps<AbilityManager&, EffectManager&, EntityManager&, eng::Optional<MissionManager>,
                  eng::Optional<RoomManager>, eng::Optional<EntitySpawnManager>, GiftManager&, TimeManager&,
                  eng::Optional<CollectionManager>, eng::Optional<GameParticleManager>,
                  eng::Optional<GameMarkerManager>, eng::Optional<IEventManager>, ILocalisationProvider&,
                  MiscManager&, PlayerInventory&, Reference&, eng::Optional<ShopManager>,
                  eng::Optional<BuffManager>, eng::Optional<ExpansionManager>,
                  eng::Optional<GameSpawnManager>>;
    // The spawns take their items from the garden's spawn pools (the same kinds, made the same way).
    void Init(AbilityManager& abilityManager, EffectManager& effectManager, EntityManager& entityManager,
              MissionManager* missionManager, RoomManager* roomManager,
              EntitySpawnManager* entitySpawnManager, GiftManager& giftManager, TimeManager& timeManager,
              CollectionManager* collectionManager, GameParticleManager* particleManager,
              GameMarkerManager* markerManager, IEventManager* eventManager,
              ILocalisationProvider& localisation, MiscManager& miscManager, PlayerInventory& playerInventory,
              Reference& reference, ShopManager* shopManager, BuffManager* buffManager,
              ExpansionManager* expansionManager, GameSpawnManager* spawnManager = nullptr);

    // Once per game scene, after the buffs, storage and creatures have started: the registry's own start,
    // the records, then the callbacks.
    void ManualStart();
    // Every ability record of the static data into the registry, in table order; a later record of an id
    // replaces an earlier one.
    void BuildAbilities();
    // Every registration of the table whose id has a record, in the table's order.
    void BuildAbilitiesActions();
    // Binds the callbacks under the id when the registry holds its record (replacing earlier ones);
    // otherwise does nothing. A frog-food record that names no food kind is refused, logged.
    void InsertAbility(const std::string& id, CheckMember check, FireMember fire, ClearMember clear);

    // The first step of every fire callback: the announcement (with the sparkle) and the flag, each only
    // when the entity does not carry the id's flag yet; timed flags hold (arg2, now).
    void ApplyAbility(GameEntity& targetEnt, const std::string& abilityID, bool timeStamp);
    // True when the entity is free of the id's effect (no flag map, or no flag of the id).
    bool AbilityCheck(const GameEntity& hostEnt, const std::string& abilityID) const;
    // Always usable: the button, no text, no targets.
    CheckResult EmptyFuncCheck(const GameEntity& hostEnt);
    void EmptyFuncClear(GameEntity& hostEnt, const std::string& abilityID);
    void ClearEffectFlag(GameEntity& entity, const std::string& abilityID);

    // ---- Shared predicates: each is given only entities of its kind ----

    // Neither fusing nor laying, a yield still to wait for and not maturing.
    bool IsMothNotReady(const MothEntity& butterfly) const;
    // Neither fusing nor laying, and its yield ready.
    bool IsMothReady(const MothEntity& butterfly) const;
    // Interactable and recharging (both asked).
    bool IsBeeNotReady(const PollenFlowerBeeEntity& bee) const;
    // Time still to run, or else ready to harvest.
    bool IsPollenFlowerValid(const PollenFlowerEntity& flower) const;
    // In the frog's cage and not on its way there.
    bool IsInCageFly(const FrogFoodEntity& frogFood) const;
    // The entity, as a butterfly, can lay an egg.
    bool CanLayEgg(const GameEntity& entity) const;

    // ---- The common shape of a check ----

    // The active entities of the type (a "TYPE_" key of the platform's entity types) that pass the
    // predicate, in the registry's order: the button when any does, the localised error text of the key
    // (none when the key is empty) and the list. A fresh list on every call.
    CheckResult ListCheck(const char* typeKey, const std::function<bool(const GameEntity&)>& keep,
                          const char* errorKey);
    // The active entities of the type, in the registry's order.
    std::vector<GameEntity*> EntitiesOfType(const char* typeKey) const;
    // The localised text of the key; the empty string for an empty key.
    std::string ErrorText(const char* errorKey) const;
    // (arg1, arg2) of the id's record; zeros without one.
    std::pair<int, int> Args(const std::string& abilityID) const;
    // "{base}/{folder}/{name}.{ext}", the base being the platform's ability effect address.
    static std::string EffectAddress(const std::string& folder, const std::string& name);

    // ---- Trails and auras ----

    // No trail flag, no aura flag.
    bool TrailCheck(const GameEntity& entity) const;
    bool AuraCheck(const GameEntity& entity) const;
    // The butterflies free of trails and auras.
    CheckResult AuraTrailCheck(const GameEntity& hostEnt);
    // The timed flag, the effect object, the effect timer.
    void ApplyAuraTrail(GameEntity& targetEnt, const std::string& abilityID);
    void ApplyAbilityEffect(GameEntity& targetEnt, const std::string& abilityID);
    // The effect object and the flag go; the effect timer runs on while another timed flag remains.
    void ClearAuraTrail(GameEntity& entity, const std::string& abilityID);
    // Registers the effect templates of every trail, aura and cool-down glow at their addresses (once per
    // content database).
    static void RegisterEffectTemplates();
    // One line each: ApplyAuraTrail with the id.
    void ApplyBigSparkleTrail(GameEntity& entity);
    void ApplyCarnavalTrail(GameEntity& entity);
    void ApplyCustomTrail(GameEntity& entity);
    void ApplyCustomTrail3(GameEntity& entity);
    void ApplyCustomTrail6(GameEntity& entity);
    void ApplyCustomTrail8(GameEntity& entity);
    void ApplyCustomSummerDustTrail(GameEntity& entity);
    void ApplyDottedTrail(GameEntity& entity);
    void ApplyExplosiveSparkleTrail(GameEntity& entity);
    void ApplyFestiveTrail(GameEntity& entity);
    void ApplyFrogTrail(GameEntity& entity);
    void ApplyMusicTrail(GameEntity& entity);
    void ApplyRainbowSparkleTrail(GameEntity& entity);
    void ApplyRainbowSparkleTrail2(GameEntity& entity);
    void ApplyRoseTrail(GameEntity& entity);
    void ApplyShamrockTrail(GameEntity& entity);
    void ApplySkeletonTrail(GameEntity& entity);
    void ApplySmallSparkleTrail(GameEntity& entity);
    void ApplySmallSparkleTrail2(GameEntity& entity);
    void ApplySmokeSparkleTrail(GameEntity& entity);
    void ApplySnowTrail(GameEntity& entity);
    void ApplySocialTrail(GameEntity& entity);
    void ApplyStarTrail(GameEntity& entity);
    void ApplyBoomerangAura(GameEntity& entity);
    void ApplyColorAura(GameEntity& entity);
    void ApplyCustomAura(GameEntity& entity);
    void ApplyCustomAura2(GameEntity& entity);
    void ApplyCustomFirework(GameEntity& entity);
    void ApplyFireworkAura(GameEntity& entity);
    void ApplyFireworkAura2(GameEntity& entity);
    void ApplyHeartAura(GameEntity& entity);
    void ApplyLacewingAura(GameEntity& entity);
    void ApplyMetallicAura(GameEntity& entity);
    void ApplyNightSparklesAura(GameEntity& entity);
    void ApplyOrbAura(GameEntity& entity);
    void ApplyPoisonAura(GameEntity& entity);
    void ApplySocialAura(GameEntity& entity);
    void ApplySparkleAura(GameEntity& entity);
    void ApplyWispyAura(GameEntity& entity);

    // ---- Spawns and gifts ----

    void SpawnFlyFat(GameEntity& entity);
    void SpawnForestGoodies(GameEntity& entity);
    void GetGiftFrog(GameEntity& entity);
    void SpawnChasePetals(GameEntity& entity);
    void SpawnAttractFlower(GameEntity& entity);
    void SpawnBugs1(GameEntity& entity);
    void SpawnBugs2(GameEntity& entity);
    void SpawnBugs3(GameEntity& entity);
    void SpawnBugs4(GameEntity& entity);
    void SpawnBugs5(GameEntity& entity);
    void SpawnBugs6(GameEntity& entity);
    void SpawnChaseFairy(GameEntity& entity);
    void SpawnChasePetal(GameEntity& entity);
    void SpawnEasterEgg1(GameEntity& entity);
    void SpawnEasterEgg2(GameEntity& entity);
    void SpawnLargeChinaGift(GameEntity& entity);
    void SpawnLargeXmasGift(GameEntity& entity);
    void SpawnExpansionResourceB(GameEntity& entity);
    void SpawnExpansionResourcesABC(GameEntity& entity);
    void SpawnPumpkin(GameEntity& entity);
    void SpawnExpansionResourceC(GameEntity& entity);
    void SpawnSmallChinaGifts(GameEntity& entity);
    void SpawnSmallQixiGifts(GameEntity& entity);
    void SpawnFlyThin(GameEntity& entity);
    void SpawnExpansionResourceA(GameEntity& entity);
    void SpawnXmasPrez1(GameEntity& entity);
    void SpawnXmasPrez2(GameEntity& entity);
    // Shared routines of the spawns and gifts.
    void SpawnExpansionResource(const std::string& type, eng::Vector3 position);
    void SpawnChasePetal(GameEntity& host, int amount);
    void SpawnChaseFairy(GameEntity& host, int amount);
    void SpawnBugs(GameEntity& host, const std::string& abilityID);
    void SpawnBugsAmount(const std::string& speciesID, int multiplier);
    // The food kind of a frog-food ability's arg2 (2 the delicacy; 1 the treat, or its event variant in a
    // "FLOWER" set event); empty for any other value.
    std::string FrogFoodKind(int entityType) const;
    void SpawnFireflies(GameEntity& host, const std::string& abilityID);
    void SpawnFireflies(int multiplier, int entityType);
    void SpawnGifts(int amount, const Attachments& attachments, const std::optional<std::string>& giftType);
    void SpawnGifts(int amount, const Attachments& attachments, const std::string& senderName,
                    const std::string& senderPicUrl, const std::optional<std::string>& giftType);
    // The pumpkin's contents for a draw r of 0 to 100, and the frog's for a draw u of 0 to 1.
    static Attachments PumpkinRoll(int r);
    static Attachments GetRewardIDsFromFrogGift(float u);

    // ---- Readies and resets ----

    CheckResult ReadyBeeCheck(const GameEntity& hostEnt);
    CheckResult ReadyButterflyCheck(const GameEntity& hostEnt);
    CheckResult ReadyCaterpillarCheck(const GameEntity& hostEnt);
    CheckResult ReadyEggCheck(const GameEntity& hostEnt);
    CheckResult ReadyMissionCheck(const GameEntity& hostEnt);
    CheckResult ReadyPollenFlowerCheck(const GameEntity& hostEnt);
    CheckResult ReadyPupaCheck(const GameEntity& hostEnt);
    CheckResult ReadyRadiusCheck(const GameEntity& hostEnt);
    CheckResult RefreshMissionCheck(const GameEntity& hostEnt);
    CheckResult ResetBasicGiftsCheck(const GameEntity& hostEnt);
    void ReadyBee(GameEntity& entity);
    void ReadyButterfly(GameEntity& entity);
    void ReadyCaterpillar1(GameEntity& entity);
    void ReadyCaterpillar2(GameEntity& entity);
    void ReadyEgg(GameEntity& entity);
    void ReadyMission(GameEntity& entity);
    void ReadyPollenFlower(GameEntity& entity);
    void ReadyPupa1(GameEntity& entity);
    void ReadyPupa2(GameEntity& entity);
    void ReadyRadius(GameEntity& entity);
    void RefreshMission(GameEntity& entity);
    void ResetBasicGifts(GameEntity& entity);
    void ResetDailyDeal(GameEntity& entity);
    bool ButterflyWithinRadius(const GameEntity& host, const GameEntity& butterfly, float radius) const;

    // ---- Boosts, target actions and buffs ----

    CheckResult DecreasePollenCostCheck(const GameEntity& hostEnt);
    CheckResult DoubleBeeflyBountyCheck(const GameEntity& hostEnt);
    CheckResult DuplicateAttractFlowerCheck(const GameEntity& hostEnt);
    CheckResult DuplicateAttractFlower2Check(const GameEntity& hostEnt);
    CheckResult DuplicateBasicGiftCheck(const GameEntity& hostEnt);
    CheckResult IncreaseBeeflyPollenCheck(const GameEntity& hostEnt);
    CheckResult IncreaseMothHDCheck(const GameEntity& hostEnt);
    CheckResult IncreaseMothPollenEffectivenessCheck(const GameEntity& hostEnt);
    CheckResult MaxAttractFlowerCheck(const GameEntity& hostEnt);
    CheckResult MultiplyPollenCheck(const GameEntity& hostEnt);
    CheckResult SuperBugCheck(const GameEntity& hostEnt);
    CheckResult UpgradeAttractFlowerCheck(const GameEntity& hostEnt);
    CheckResult ExpansionChopCheck(const GameEntity& hostEnt);
    CheckResult ExplodeAttractFlowerCheck(const GameEntity& hostEnt);
    CheckResult LayEggCheck(const GameEntity& hostEnt);
    CheckResult SolveMissionCheck(const GameEntity& hostEnt);
    CheckResult SwitchFlowerColorCheck(const GameEntity& hostEnt);
    void DecreasePollenCost(GameEntity& entity);
    void DoubleBeeflyBounty(GameEntity& entity);
    void DuplicateAttractFlower(GameEntity& entity);
    void DuplicateAttractFlower2(GameEntity& entity);
    void DuplicateBasicGift(GameEntity& entity);
    void IncreaseBeeflyPollen(GameEntity& entity);
    void IncreaseMothHD(GameEntity& entity);
    void IncreaseMothPollenEffectiveness(GameEntity& entity);
    void MaxAttractFlower(GameEntity& entity);
    void DoublePollen(GameEntity& entity);
    void TriplePollen(GameEntity& entity);
    void SuperBug(GameEntity& entity);
    void UpgradeAttractFlower(GameEntity& entity);
    void ExpansionChop(GameEntity& entity);
    void ExplodeAttractFlower(GameEntity& entity);
    void LayEggFree(GameEntity& entity);
    void SolveMission(GameEntity& entity);
    void SwitchFlowerColor(GameEntity& entity);
    void BuffCoinsMega(GameEntity& entity);
    void BuffGiftNumMega(GameEntity& entity);
    void ClearMultiplierEffects(GameEntity& entity, const std::string& abilityID);
    void ApplyVisualCooldownGlow(GameEntity& targetEnt, const std::string& abilityID);
    void ApplyScaleSequence(GameEntity& targetEnt);

    // ---- Garden-wide sweeps ----

    CheckResult BulkFeedFrogCheck(const GameEntity& hostEnt);
    CheckResult HarvestAllMothsCheck(const GameEntity& hostEnt);
    CheckResult HarvestAllFliesCheck(const GameEntity& hostEnt);
    CheckResult HarvestAttractflowersCheck(const GameEntity& hostEnt);
    CheckResult OpenSmallGiftsCheck(const GameEntity& hostEnt);
    CheckResult ExciteButterfliesCheck(const GameEntity& hostEnt);
    void BulkFeedFrog(GameEntity& entity);
    void HarvestAllMoths(GameEntity& entity);
    void HarvestAllFlies(GameEntity& entity);
    void HarvestAttractflowers(GameEntity& entity);
    void OpenSmallGifts(GameEntity& entity);
    void CalmButterflies(GameEntity& entity);
    void ExciteButterflies(GameEntity& entity);
    // Ability id to effect asset name, filled when the object is made.
    std::map<std::string, std::string> trailToEffect;
    std::map<std::string, std::string> auraToEffect;
    std::map<std::string, std::string> coolDownToEffect;

private:
    // The registry's callbacks of one registration, each holding the lifetime token.
    void Bind(const std::string& id, CheckMember check, FireMember fire, ClearMember clear);
    // A frog-food record whose arg2 names no food kind.
    bool RefusedRecord(const std::string& id) const;
    // The trail, aura and cool-down glow tables.
    void FillEffectTables();

    AbilityManager* _abilityManager = nullptr;
    EffectManager* _effectManager = nullptr;
    EntityManager* _entityManager = nullptr;
    MissionManager* _missionManager = nullptr;
    RoomManager* _roomManager = nullptr;
    EntitySpawnManager* _entitySpawnManager = nullptr;
    GiftManager* _giftManager = nullptr;
    TimeManager* _timeManager = nullptr;
    CollectionManager* _collectionManager = nullptr;
    GameParticleManager* _particleManager = nullptr;
    GameMarkerManager* _markerManager = nullptr;
    IEventManager* _eventManager = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    MiscManager* _miscManager = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    Reference* _reference = nullptr;
    ShopManager* _shopManager = nullptr;
    BuffManager* _buffManager = nullptr;
    ExpansionManager* _expansionManager = nullptr;
    // The spawn items of the garden's pools, which the spawns share.
    GameSpawnManager* _spawnManager = nullptr;
    eng::CancelSource _lifetime;
};

}  // namespace Glissom::Managers
