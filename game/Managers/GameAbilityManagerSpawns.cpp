// The spawns and gifts: pick-up flowers, expansion resources, chase petals and fairies, hidden bugs, frog
// food and seasonal gift boxes, made on the host's use. Each fire announces and flags its host once (the
// flag stays, so later uses act silently) and ends at once.
#include <array>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "game/Managers/GameAbilityManager.h"
#include "game/Managers/GameParticleManager.h"
#include "game/Managers/GameSpawnManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/IEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"

namespace Glissom::Managers {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::SpawnEntityItem;

namespace {

// One attachment of one item.
Stagehold::MailAttachment SpawnGiftItem(const char* item) {
    // The quantity starts at 1; PumpkinRoll overwrites it where a row asks for more.
    Stagehold::MailAttachment attachment;
    attachment.itemName = item;
    attachment.itemQuantity = 1;
    return attachment;
}

// A whole number below the count, from the engine's shared generator.
int SpawnDraw(int count) {
    // The count itself is never drawn: SpawnDraw(3) gives 0, 1 or 2. Callers use the result as an
    // array index, so the count passed must match the length of the array.
    return eng::Rng::shared().range(0, count);
}

// The threshold is the highest roll that still takes the row. Thresholds are cumulative, so the
// rows must stay in rising order for PumpkinRoll to work.
struct PumpkinRow {
    const char* item;
    int quantity;
    int threshold;
};
constexpr std::array<PumpkinRow, 5> PumpkinRows{
    {{"FlyThin", 1, 40}, {"FlyThin", 2, 70}, {"FlyThin", 3, 90}, {"FlyThin", 4, 95}, {"FlyFat", 1, 100}}};

// The weight is the row's own share and not a running total, unlike the pumpkin thresholds. The
// shares add up to 1, so a change to one has to be balanced in another.
struct FrogGiftRow {
    float weight;
    int thin;
    int fat;
};
// Thin flies first, then fat ones.
constexpr std::array<FrogGiftRow, 7> FrogGiftRows{
    {{0.2f, 1, 0}, {0.4f, 2, 0}, {0.2f, 3, 0}, {0.1f, 4, 0}, {0.05f, 0, 1}, {0.04f, 1, 1}, {0.01f, 0, 2}}};

}  // namespace

// ---- Fire callbacks ----

void GameAbilityManager::SpawnAttractFlower(GameEntity& entity) {
    ApplyAbility(entity, "spwnAttFlw1", false);
    // Without a spawn manager no flower appears, but the ability is still flagged and ended.
    if (_entitySpawnManager != nullptr) _entitySpawnManager->SpawnFlowerInRandomSlot();
    _abilityManager->EndAbility(entity, "spwnAttFlw1");
}

void GameAbilityManager::SpawnExpansionResourceA(GameEntity& entity) {
    ApplyAbility(entity, "spwnTwig", false);
    // The host's position is used just for the particle; the resource itself goes straight to the
    // player's inventory.
    SpawnExpansionResource("A", entity.sceneObject().transform().position());
    _abilityManager->EndAbility(entity, "spwnTwig");
}

void GameAbilityManager::SpawnExpansionResourceB(GameEntity& entity) {
    ApplyAbility(entity, "spwnLeaf", false);
    SpawnExpansionResource("B", entity.sceneObject().transform().position());
    _abilityManager->EndAbility(entity, "spwnLeaf");
}

void GameAbilityManager::SpawnExpansionResourceC(GameEntity& entity) {
    ApplyAbility(entity, "spwnSap", false);
    SpawnExpansionResource("C", entity.sceneObject().transform().position());
    _abilityManager->EndAbility(entity, "spwnSap");
}

void GameAbilityManager::SpawnExpansionResourcesABC(GameEntity& entity) {
    ApplyAbility(entity, "spwnLeafTwigSap", false);
    // The position is read once and the three are spread along x so that their particles do not
    // overlap: a host at x 10 shows A at 7.5, B at 10 and C at 12.5.
    const eng::Vector3 at = entity.sceneObject().transform().position();
    SpawnExpansionResource("A", {at.x - 2.5f, at.y, at.z});
    SpawnExpansionResource("B", at);
    SpawnExpansionResource("C", {at.x + 2.5f, at.y, at.z});
    _abilityManager->EndAbility(entity, "spwnLeafTwigSap");
}

void GameAbilityManager::SpawnChasePetal(GameEntity& entity) {
    ApplyAbility(entity, "spwnPetal1", false);
    // This calls the overload that takes an amount. It does not touch the ability flag, which is
    // why SpawnChasePetals and SpawnForestGoodies can use it under ids of their own.
    SpawnChasePetal(entity, 1);
    _abilityManager->EndAbility(entity, "spwnPetal1");
}

void GameAbilityManager::SpawnChasePetals(GameEntity& entity) {
    ApplyAbility(entity, "petalFrenzy", false);
    SpawnChasePetal(entity, 4);
    _abilityManager->EndAbility(entity, "petalFrenzy");
}

void GameAbilityManager::SpawnChaseFairy(GameEntity& entity) {
    ApplyAbility(entity, "spwnFairy1", false);
    SpawnChaseFairy(entity, 1);
    _abilityManager->EndAbility(entity, "spwnFairy1");
}

// The six bug fires differ in nothing but their id, which picks the record from which SpawnBugs
// reads count and kind. A new one needs a line below and a declaration in the class; the macro is
// undefined after use so that it does not leak further.
#define GLISSOM_SPAWN_BUGS(Name, id)                    \
    void GameAbilityManager::Name(GameEntity& entity) { \
        ApplyAbility(entity, id, false);                \
        SpawnBugs(entity, id);                          \
        _abilityManager->EndAbility(entity, id);        \
    }
GLISSOM_SPAWN_BUGS(SpawnBugs1, "spwnBugs1")
GLISSOM_SPAWN_BUGS(SpawnBugs2, "spwnBugs2")
GLISSOM_SPAWN_BUGS(SpawnBugs3, "spwnBugs3")
GLISSOM_SPAWN_BUGS(SpawnBugs4, "spwnBugs4")
GLISSOM_SPAWN_BUGS(SpawnBugs5, "spwnBugs5")
GLISSOM_SPAWN_BUGS(SpawnBugs6, "spwnBugs6")
#undef GLISSOM_SPAWN_BUGS

void GameAbilityManager::SpawnFlyThin(GameEntity& entity) {
    ApplyAbility(entity, "spwnFlyThn1", false);
    // Count and kind of food come from the ability's record. SpawnFlyFat runs the same code under
    // another id, so it is the data that makes the two differ.
    SpawnFireflies(entity, "spwnFlyThn1");
    _abilityManager->EndAbility(entity, "spwnFlyThn1");
}

void GameAbilityManager::SpawnFlyFat(GameEntity& entity) {
    ApplyAbility(entity, "createDelicacies", false);
    SpawnFireflies(entity, "createDelicacies");
    _abilityManager->EndAbility(entity, "createDelicacies");
}

void GameAbilityManager::SpawnForestGoodies(GameEntity& entity) {
    ApplyAbility(entity, "forestFrenzy", false);
    // The amounts are fixed here and not read from the record: two petals, five leaf bugs and two
    // of food type 2, which FrogFoodKind turns into FROGFOOD_A.
    SpawnChasePetal(entity, 2);
    SpawnBugsAmount("LEAFBUG", 5);
    SpawnFireflies(2, 2);
    _abilityManager->EndAbility(entity, "forestFrenzy");
}

void GameAbilityManager::SpawnEasterEgg1(GameEntity& entity) {
    ApplyAbility(entity, "spwnEaster1", false);
    static constexpr std::array<const char*, 3> eggs{"easterEggA", "easterEggB", "easterEggC"};
    // One egg is drawn, each of the three being equally likely. The draw's 3 must follow the
    // length of the array.
    SpawnGifts(1, {SpawnGiftItem(eggs[SpawnDraw(3)])}, "EasterGift");
    _abilityManager->EndAbility(entity, "spwnEaster1");
}

void GameAbilityManager::SpawnEasterEgg2(GameEntity& entity) {
    ApplyAbility(entity, "spwnEaster2", false);
    // Three separate gifts with one egg each, not one gift holding three. SpawnEasterEgg1 gives
    // one of the same three at random.
    for (const char* egg : {"easterEggA", "easterEggB", "easterEggC"})
        SpawnGifts(1, {SpawnGiftItem(egg)}, "EasterGift");
    _abilityManager->EndAbility(entity, "spwnEaster2");
}

void GameAbilityManager::SpawnXmasPrez1(GameEntity& entity) {
    ApplyAbility(entity, "spwnXmas1", false);
    static constexpr std::array<const char*, 3> presents{"xmasPrezA", "xmasPrezB", "xmasPrezC"};
    SpawnGifts(1, {SpawnGiftItem(presents[SpawnDraw(3)])}, "XmasGift");
    _abilityManager->EndAbility(entity, "spwnXmas1");
}

void GameAbilityManager::SpawnXmasPrez2(GameEntity& entity) {
    ApplyAbility(entity, "spwnXmas2", false);
    for (const char* present : {"xmasPrezA", "xmasPrezB", "xmasPrezC"})
        SpawnGifts(1, {SpawnGiftItem(present)}, "XmasGift");
    _abilityManager->EndAbility(entity, "spwnXmas2");
}

void GameAbilityManager::SpawnLargeXmasGift(GameEntity& entity) {
    ApplyAbility(entity, "spwnLrgXmasGift", false);
    SpawnGifts(1, {SpawnGiftItem("xmasPrezE")}, "XmasGift");
    _abilityManager->EndAbility(entity, "spwnLrgXmasGift");
}

void GameAbilityManager::SpawnSmallChinaGifts(GameEntity& entity) {
    ApplyAbility(entity, "spawnSmallChinaGifts", false);
    // The 3 is the number of gifts, each with a single item inside.
    SpawnGifts(3, {SpawnGiftItem("chinaPrezB")}, "ChinaGift");
    _abilityManager->EndAbility(entity, "spawnSmallChinaGifts");
}

void GameAbilityManager::SpawnLargeChinaGift(GameEntity& entity) {
    ApplyAbility(entity, "spawnLargeChinaGift", false);
    SpawnGifts(1, {SpawnGiftItem("chinaPrezA")}, "ChinaGift");
    _abilityManager->EndAbility(entity, "spawnLargeChinaGift");
}

void GameAbilityManager::SpawnSmallQixiGifts(GameEntity& entity) {
    ApplyAbility(entity, "spawnSmallQixiGifts", false);
    // The item is the same as in the small China gifts; the gift type is what sets these apart.
    SpawnGifts(3, {SpawnGiftItem("chinaPrezB")}, "QixiGift");
    _abilityManager->EndAbility(entity, "spawnSmallQixiGifts");
}

void GameAbilityManager::SpawnPumpkin(GameEntity& entity) {
    ApplyAbility(entity, "spawnPumpkin", false);
    // The upper bound is 101 so that 100 can be drawn, giving 101 possible rolls from 0 to 100. A
    // roll of 96 to 100 lands on the fat fly.
    SpawnGifts(1, PumpkinRoll(eng::Rng::shared().range(0, 101)), "HalloweenChest");
    _abilityManager->EndAbility(entity, "spawnPumpkin");
}

void GameAbilityManager::GetGiftFrog(GameEntity& entity) {
    ApplyAbility(entity, "getGiftFromFrog", false);
    // This gift names a sender, so it goes to the longer overload; nullopt leaves it without a
    // gift type.
    SpawnGifts(1, GetRewardIDsFromFrogGift(eng::Rng::shared().range(0.0f, 1.0f)), "Frog",
               std::string(VerrinConstants::FROG_NAME), std::nullopt);
    _abilityManager->EndAbility(entity, "getGiftFromFrog");
}

// ---- Shared routines ----

void GameAbilityManager::SpawnExpansionResource(const std::string& type, eng::Vector3 position) {
    const std::string itemString = "EXPDRESC_" + type;
    // The reward is given before and apart from the particle, so a missing particle manager costs
    // the player nothing.
    _playerInventory->GiveReward(itemString, "");
    if (_particleManager != nullptr)
        _particleManager->CreateCurrencyParticle(position, 1, itemString, 1.0f, std::nullopt, eng::Vector3{},
                                                 -1.0f);
}

void GameAbilityManager::SpawnChasePetal(GameEntity& host, int amount) {
    if (_spawnManager == nullptr || _entitySpawnManager == nullptr || _roomManager == nullptr) return;
    const auto item = _spawnManager->GetEntitySpawnItem("CHASEPETAL");
    // Slots are searched from the host's local position, while the resource particles use the
    // world position. The two differ once a parent is moved, so they should not be exchanged.
    const eng::Vector3 local = host.sceneObject().transform().localPosition();
    // One slot for the whole call: every petal starts there.
    const auto slot =
        _roomManager->GetNearestEmptySlotOfTypeToPoint(SlotType::petalSpawn, {local.x, local.y});
    for (int i = 0; i < amount; ++i) _entitySpawnManager->SpawnEntityInWorld(*item, slot);
}

void GameAbilityManager::SpawnChaseFairy(GameEntity& host, int amount) {
    if (_spawnManager == nullptr || _entitySpawnManager == nullptr || _roomManager == nullptr) return;
    const auto item = _spawnManager->GetEntitySpawnItem("CHASEFAIRY");
    const eng::Vector3 local = host.sceneObject().transform().localPosition();
    // Fairies have no slot type of their own here: they take the nearest empty hidden-bug slot,
    // where petals look for a petal slot. As with the petals, one slot serves the whole call.
    const auto slot = _roomManager->GetNearestEmptySlotOfTypeToPoint(SlotType::hiddenBug, {local.x, local.y});
    for (int i = 0; i < amount; ++i) _entitySpawnManager->SpawnEntityInWorld(*item, slot);
}

void GameAbilityManager::SpawnBugs(GameEntity&, const std::string& abilityID) {
    // The record's first argument is the count and the second the kind. Kinds 1 to 3 name a
    // species; any other value leaves it to chance.
    const auto [count, kind] = Args(abilityID);
    std::string speciesID;
    if (kind == 1) {
        speciesID = "LEAFBUG";
    } else if (kind == 2) {
        speciesID = "BARKBUG";
    } else if (kind == 3) {
        speciesID = "CREEPYBUG";
    } else {
        // The draw is made once for the call and not once per bug, so a count of 5 gives five leaf
        // bugs or five bark bugs, never a mix.
        speciesID = SpawnDraw(2) == 0 ? "LEAFBUG" : "BARKBUG";
    }
    SpawnBugsAmount(speciesID, count);
}

void GameAbilityManager::SpawnBugsAmount(const std::string& speciesID, int multiplier) {
    if (_spawnManager == nullptr || _entitySpawnManager == nullptr) return;
    // The pools know the leaf and bark bugs; every bug is made the same way, whatever its kind.
    const auto item = _spawnManager->GetEntitySpawnItem("LEAFBUG");
    // Without the leaf bug's entry there is nothing to copy from, so no bug of any kind is made.
    if (!item) return;
    // Everything about the making, such as slot type, unlock action and flipping, is taken from
    // the leaf bug's entry; the species id is what changes.
    const SpawnEntityItem request(speciesID, item->CreateEntityFunc(), item->SlotType(), item->UnlockAction(),
                                  0, {}, item->FlipEntity());
    _entitySpawnManager->SpawnEntitiesInWorld(request, multiplier);
}

std::string GameAbilityManager::FrogFoodKind(int entityType) const {
    // Type 2 has one kind whatever event is running. Anything but 1 or 2 gives an empty kind,
    // which SpawnFireflies takes as a sign to make nothing.
    if (entityType == 2) return "FROGFOOD_A";
    if (entityType != 1) return std::string();
    // All the conditions must hold for the event food: an event running, of the flower type, and a
    // score that has reached the unlock value. A score equal to that value is enough. The event's
    // type is read only once an event is known to be running.
    const bool flowerEvent =
        _eventManager != nullptr && _eventManager->IsEventActiveAndRunning() &&
        _eventManager->GetCurrentEventType() == VerrinConstants::limitedTimeEventTypes().at("FLOWER") &&
        _playerInventory->Score() >= _miscManager->GetMiscValue<int>("evntUnlckScr");
    return flowerEvent ? "FROGFOOD_EVENT_B" : "FROGFOOD_B";
}

void GameAbilityManager::SpawnFireflies(GameEntity&, const std::string& abilityID) {
    const auto [multiplier, entityType] = Args(abilityID);
    SpawnFireflies(multiplier, entityType);
}

void GameAbilityManager::SpawnFireflies(int multiplier, int entityType) {
    const std::string kind = FrogFoodKind(entityType);
    // Registration refuses a record without a kind; nothing is made without one.
    if (kind.empty() || _spawnManager == nullptr || _entitySpawnManager == nullptr) return;
    // The inventory's count and the spawned entities must agree, so both use the same kind and
    // amount. The guard above runs before either: otherwise flies could be counted that never
    // appear.
    _playerInventory->ModifyFlyInWorldOrInCage(VerrinGamePlatform::Managers::SpawnsListType::InWorld, kind,
                                               multiplier);
    _entitySpawnManager->SpawnEntitiesInWorld(_spawnManager->GetFlowerSpawnItem(kind), multiplier);
}

void GameAbilityManager::SpawnGifts(int amount, const Attachments& attachments,
                                    const std::optional<std::string>& giftType) {
    // The short form for gifts with no named sender; the empty strings pass through and the work
    // is done in the longer overload.
    SpawnGifts(amount, attachments, "", "", giftType);
}

void GameAbilityManager::SpawnGifts(int amount, const Attachments& attachments, const std::string& senderName,
                                    const std::string& senderPicUrl,
                                    const std::optional<std::string>& giftType) {
    // The time is read once, so all gifts of one call share a timestamp and the index i is what
    // tells them apart. An amount of 0 sends nothing.
    const std::int64_t timestamp = _timeManager->GetCurrentTimestamp();
    for (int i = 0; i < amount; ++i)
        _giftManager->ReceiveGift(i, senderName, senderPicUrl, timestamp, attachments, giftType);
}

GameAbilityManager::Attachments GameAbilityManager::PumpkinRoll(int r) {
    for (const PumpkinRow& row : PumpkinRows) {
        // The first row whose threshold is not below the roll wins. A roll of 40 stops at the
        // first row and gives one thin fly; 41 passes it and gives two; 96 passes four rows and
        // gives one fat fly.
        if (row.threshold < r) continue;
        Stagehold::MailAttachment attachment = SpawnGiftItem(row.item);
        attachment.itemQuantity = row.quantity;
        return {attachment};
    }
    // Reached just for a roll above 100, the last threshold, which SpawnPumpkin does not draw.
    return {SpawnGiftItem("FlyThin")};
}

GameAbilityManager::Attachments GameAbilityManager::GetRewardIDsFromFrogGift(float u) {
    float sum = 0.0f;
    for (const FrogGiftRow& row : FrogGiftRows) {
        // The running sum turns shares into limits: 0.2, 0.6, 0.8 and so on. With u at 0.5 the
        // first row is passed, since 0.5 is above 0.2, and the second is taken, since 0.6 covers
        // it: two thin flies.
        sum += row.weight;
        if (u > sum) continue;
        Attachments items;
        // Each fly is an attachment of its own with quantity 1, whereas PumpkinRoll puts the
        // number into one attachment's quantity.
        for (int i = 0; i < row.thin; ++i) items.push_back(SpawnGiftItem("FlyThin"));
        for (int i = 0; i < row.fat; ++i) items.push_back(SpawnGiftItem("FlyFat"));
        return items;
    }
    // Float rounding can leave the full sum a hair under 1, so a u at the very top could pass
    // every row. One thin fly is given then, so the gift is never empty.
    return {SpawnGiftItem("FlyThin")};
}

}  // namespace Glissom::Managers
