// The trails and auras: 39 timed cosmetic effects on one butterfly at a time, an effect object loaded by
// address as the butterfly's child and named after the ability, ended by the butterfly's effect timer.
#include <array>
#include <utility>

#include "engine/Content/AssetDatabase.h"
#include "engine/Scene/SceneObject.h"
#include "game/Managers/GameAbilityManager.h"
#include "platform/Effects/EffectManager.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/AbilityManager.h"

namespace Glissom::Managers {

namespace {

using TrailAssetRow = std::pair<const char*, const char*>;

// The count is part of the type, so a new row needs it raised too. With fewer rows than the count,
// the spare pairs would hold null pointers, which the loops over this table would still read. The
// key is the ability's ID, the value the effect's name inside the trails folder.
constexpr std::array<TrailAssetRow, 23> TrailAssetRows{{
    {"trlbig1", "BigSparkle_Trail"},
    {"carnavalTrail", "Carnaval_Trail"},
    {"cusTrl1", "Custom1_Trail"},
    {"cusTrl3", "Custom3_Trail"},
    {"cusTrl6", "Custom6_Trail"},
    {"cusTrl8", "Custom8_Trail"},
    {"summerDust", "Custom_SummerDust_Trail"},
    {"trlDot1", "Dotted_Trail"},
    {"trlexp1", "ExplosiveSparkle_Trail"},
    {"festiveTrail", "Festive_Trail"},
    {"trlFrog1", "Frog_Trail"},
    {"trlMus1", "Music_Trail"},
    {"trlrnbw1", "RainbowSparkle1_Trail"},
    {"trlrnbw2", "RainbowSparkle2_Trail"},
    {"trlRose1", "Rose_Trail"},
    {"trlSham1", "Shamrock_Trail"},
    {"trlSkeleton", "Skeleton_Trail"},
    {"trlSml1", "SmallSparkle1_Trail"},
    {"trlSml2", "SmallSparkle2_Trail"},
    {"trlsmk1", "SmokeSparkle_Trail"},
    {"cusTrl10", "Snow_Trail"},
    {"trlSoc1", "Social_Trail"},
    {"trlStar1", "Star_Trail"},
}};

// Kept apart from the trails because the table an ID stands in picks the folder its address is
// built with. The ID's spelling decides nothing: "cusFire1" and "nightSparkles" are auras only
// because their rows are here.
constexpr std::array<TrailAssetRow, 16> AuraAssetRows{{
    {"auraBoomerang", "Boomerang_Aura"},
    {"auraColor1", "Color_Aura"},
    {"cusAura1", "Custom1_Aura"},
    {"cusAura2", "Custom2_Aura"},
    {"cusFire1", "Custom_Firework_Aura"},
    {"auraFire1", "Firework1_Aura"},
    {"auraFire2", "Firework2_Aura"},
    {"auraHeart1", "Heart_Aura"},
    {"auraLace1", "Lacewing_Aura"},
    {"auraMet1", "Metallic_Aura"},
    {"nightSparkles", "Night_Sparkles_Aura"},
    {"auraOrb1", "Orb_Aura"},
    {"auraPsn1", "Poison_Aura"},
    {"auraSoc1", "Social_Aura"},
    {"auraSpark1", "Sparkle_Aura"},
    {"auraWisp1", "Wispy_Aura"},
}};

// Any flag with both a duration and a start: the effect timer has work while one remains.
bool CarriesTimedFlag(const VerrinGamePlatform::Entities::GameEntity& entity) {
    // The flags are optional on an entity, so their presence is tested before the loop
    // dereferences them.
    if (!entity.data.effectFlag) return false;
    // Both numbers of a flag must be at least 1: a pair of 30 and 0 does not count, a pair of 30
    // and 5 does, and the first that does ends the search.
    for (const auto& [abilityID, timing] : *entity.data.effectFlag)
        if (timing.first >= 1 && timing.second >= 1) return true;
    return false;
}

}  // namespace

// Copies the fixed rows into the lookup tables that the checks and the effect loading read. While
// those tables are empty, TrailCheck and AuraCheck pass every entity and ApplyAbilityEffect finds
// no address to load.
void GameAbilityManager::FillEffectTables() {
    for (const auto& [id, asset] : TrailAssetRows) trailToEffect.emplace(id, asset);
    for (const auto& [id, asset] : AuraAssetRows) auraToEffect.emplace(id, asset);
    // The two cooldown glows have a table of their own, so the aura checks do not test their IDs
    // and ApplyAbilityEffect does not find them.
    coolDownToEffect.emplace("incHrvst1", "CoolDown_Aura");
    coolDownToEffect.emplace("dcrPolCost1", "CoolDown_Bling_Aura");
}

// Gives each effect address something to load. The addresses come from the same EffectAddress call
// and folders that ApplyAbilityEffect uses, so both sides must change together. An address that
// already resolves is left alone, so a template or asset present beforehand is not replaced.
void GameAbilityManager::RegisterEffectTemplates() {
    eng::AssetDatabase& content = eng::content();
    const auto add = [&content](const char* folder, const char* name) {
        const std::string address = EffectAddress(folder, name);
        // The effect is the object itself: its look belongs to a renderer this build has not.
        if (!content.resolves(address)) content.registerTemplate(address, [](eng::SceneObject&) {});
    };
    for (const auto& [id, asset] : TrailAssetRows) add(TrailsFolder, asset);
    for (const auto& [id, asset] : AuraAssetRows) add(AurasFolder, asset);
    // These names stand in neither row table, so they are listed by hand and must match the values
    // FillEffectTables puts in the cooldown table.
    for (const char* glow : {"CoolDown_Aura", "CoolDown_Bling_Aura"}) add(AurasFolder, glow);
}

// Passes only when AbilityCheck passes for every trail ID; the first refusal settles it and the
// remaining IDs are not asked.
bool GameAbilityManager::TrailCheck(const GameEntity& entity) const {
    for (const auto& [id, asset] : trailToEffect)
        if (!AbilityCheck(entity, id)) return false;
    return true;
}

bool GameAbilityManager::AuraCheck(const GameEntity& entity) const {
    for (const auto& [id, asset] : auraToEffect)
        if (!AbilityCheck(entity, id)) return false;
    return true;
}

// A butterfly qualifies only when it passes the checks of all 39 IDs, not just that of the ability
// about to be fired. One refused trail ID therefore rules it out for an aura as well, and the
// other way round. The entity passed in is ignored, as the candidates come from the type's list.
GameAbilityManager::CheckResult GameAbilityManager::AuraTrailCheck(const GameEntity&) {
    return ListCheck(
        "TYPE_BUTTERFLY",
        [this](const GameEntity& butterfly) { return TrailCheck(butterfly) && AuraCheck(butterfly); },
        "ABILITY_ERROR_41");
}

// The shared path of all the trail and aura fires below. The flag is set first, then the effect
// object is added, and the timer starts last, when the flag it has to end is already in place.
void GameAbilityManager::ApplyAuraTrail(GameEntity& targetEnt, const std::string& abilityID) {
    ApplyAbility(targetEnt, abilityID, true);
    ApplyAbilityEffect(targetEnt, abilityID);
    targetEnt.StartEffectTimer();
}

// Turns the ability's ID into an address and hands it to the effect manager. For example,
// "trlbig1" is found among the trails and gives BigSparkle_Trail in the trails folder, while
// "auraOrb1" misses there, is found among the auras and gives Orb_Aura in the auras folder.
void GameAbilityManager::ApplyAbilityEffect(GameEntity& targetEnt, const std::string& abilityID) {
    std::string address;
    if (const auto trail = trailToEffect.find(abilityID); trail != trailToEffect.end()) {
        address = EffectAddress(TrailsFolder, trail->second);
    } else if (const auto aura = auraToEffect.find(abilityID); aura != auraToEffect.end()) {
        address = EffectAddress(AurasFolder, aura->second);
    } else {
        // An ID in neither table, such as the cooldown "incHrvst1", adds no object and raises no
        // error.
        return;
    }
    // The effect is added under the ability's ID, the same key ClearAuraTrail later passes to
    // remove it.
    _effectManager->AddAbilityEffect(targetEnt, abilityID, address, EffectOffset);
}

// Undoes ApplyAuraTrail for one ability. The timer is stopped before the object and the flag go,
// and started again only if another timed flag is left.
void GameAbilityManager::ClearAuraTrail(GameEntity& entity, const std::string& abilityID) {
    entity.StopEffectTimer();
    // The object goes while the flag is still there: the effect manager removes it only then.
    _effectManager->RemoveAbilityEffect(entity, abilityID);
    // Cleared before the test below, which would otherwise count this ability's own timing and
    // start the timer again for an effect that has just ended.
    _abilityManager->ClearEffectFlag(entity, abilityID);
    // The timer ends every timed flag of the butterfly, not only this one: it runs on for the others.
    if (CarriesTimedFlag(entity)) entity.StartEffectTimer();
}

// From here on, each fire only names its row. The ID must match the table's key letter for letter:
// an unknown one would still set a flag and start the timer, but no effect would appear.
void GameAbilityManager::ApplyBigSparkleTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "trlbig1");
}

void GameAbilityManager::ApplyCarnavalTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "carnavalTrail");
}

void GameAbilityManager::ApplyCustomTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "cusTrl1");
}

void GameAbilityManager::ApplyCustomTrail3(GameEntity& entity) {
    ApplyAuraTrail(entity, "cusTrl3");
}

void GameAbilityManager::ApplyCustomTrail6(GameEntity& entity) {
    ApplyAuraTrail(entity, "cusTrl6");
}

void GameAbilityManager::ApplyCustomTrail8(GameEntity& entity) {
    ApplyAuraTrail(entity, "cusTrl8");
}

void GameAbilityManager::ApplyCustomSummerDustTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "summerDust");
}

void GameAbilityManager::ApplyDottedTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "trlDot1");
}

void GameAbilityManager::ApplyExplosiveSparkleTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "trlexp1");
}

void GameAbilityManager::ApplyFestiveTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "festiveTrail");
}

void GameAbilityManager::ApplyFrogTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "trlFrog1");
}

void GameAbilityManager::ApplyMusicTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "trlMus1");
}

void GameAbilityManager::ApplyRainbowSparkleTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "trlrnbw1");
}

void GameAbilityManager::ApplyRainbowSparkleTrail2(GameEntity& entity) {
    ApplyAuraTrail(entity, "trlrnbw2");
}

void GameAbilityManager::ApplyRoseTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "trlRose1");
}

void GameAbilityManager::ApplyShamrockTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "trlSham1");
}

void GameAbilityManager::ApplySkeletonTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "trlSkeleton");
}

void GameAbilityManager::ApplySmallSparkleTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "trlSml1");
}

void GameAbilityManager::ApplySmallSparkleTrail2(GameEntity& entity) {
    ApplyAuraTrail(entity, "trlSml2");
}

void GameAbilityManager::ApplySmokeSparkleTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "trlsmk1");
}

// The snow trail's ID belongs to the "cusTrl" series, yet its asset is Snow_Trail, so neither can
// be worked out from the other.
void GameAbilityManager::ApplySnowTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "cusTrl10");
}

void GameAbilityManager::ApplySocialTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "trlSoc1");
}

void GameAbilityManager::ApplyStarTrail(GameEntity& entity) {
    ApplyAuraTrail(entity, "trlStar1");
}

void GameAbilityManager::ApplyBoomerangAura(GameEntity& entity) {
    ApplyAuraTrail(entity, "auraBoomerang");
}

void GameAbilityManager::ApplyColorAura(GameEntity& entity) {
    ApplyAuraTrail(entity, "auraColor1");
}

void GameAbilityManager::ApplyCustomAura(GameEntity& entity) {
    ApplyAuraTrail(entity, "cusAura1");
}

void GameAbilityManager::ApplyCustomAura2(GameEntity& entity) {
    ApplyAuraTrail(entity, "cusAura2");
}

// Separate from the two firework auras that follow: "cusFire1" loads Custom_Firework_Aura,
// "auraFire1" loads Firework1_Aura.
void GameAbilityManager::ApplyCustomFirework(GameEntity& entity) {
    ApplyAuraTrail(entity, "cusFire1");
}

void GameAbilityManager::ApplyFireworkAura(GameEntity& entity) {
    ApplyAuraTrail(entity, "auraFire1");
}

void GameAbilityManager::ApplyFireworkAura2(GameEntity& entity) {
    ApplyAuraTrail(entity, "auraFire2");
}

void GameAbilityManager::ApplyHeartAura(GameEntity& entity) {
    ApplyAuraTrail(entity, "auraHeart1");
}

void GameAbilityManager::ApplyLacewingAura(GameEntity& entity) {
    ApplyAuraTrail(entity, "auraLace1");
}

void GameAbilityManager::ApplyMetallicAura(GameEntity& entity) {
    ApplyAuraTrail(entity, "auraMet1");
}

void GameAbilityManager::ApplyNightSparklesAura(GameEntity& entity) {
    ApplyAuraTrail(entity, "nightSparkles");
}

void GameAbilityManager::ApplyOrbAura(GameEntity& entity) {
    ApplyAuraTrail(entity, "auraOrb1");
}

void GameAbilityManager::ApplyPoisonAura(GameEntity& entity) {
    ApplyAuraTrail(entity, "auraPsn1");
}

void GameAbilityManager::ApplySocialAura(GameEntity& entity) {
    ApplyAuraTrail(entity, "auraSoc1");
}

void GameAbilityManager::ApplySparkleAura(GameEntity& entity) {
    ApplyAuraTrail(entity, "auraSpark1");
}

void GameAbilityManager::ApplyWispyAura(GameEntity& entity) {
    ApplyAuraTrail(entity, "auraWisp1");
}

}  // namespace Glissom::Managers
