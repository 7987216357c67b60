/*
 * Starts a headless game on a temporary data folder and gives the ability tests short ways to set
 * it up and look into it. The usual path is to set a record's arguments, make entities through the
 * marker manager, run frames, and compare a live entity with its record in the save. The managers
 * are looked up in the current scene at each call, because Restart makes the scene again. After a
 * restart, entities have to be found anew by their GUID, and records given their arguments again.
 */
#include "tests/game/Managers/AbilityGardenFixture.h"

#include <memory>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Task.h"
#include "game/Entities/MothEntity.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/GameAbilityManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/CreatureBucket.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Managers/AbilityCheck.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/SceneManagement/VerrinGameCore.h"
#include "tests/support/HeadlessGameOptions.h"

namespace test {

using VerrinGamePlatform::SceneManagement::VerrinGameCore;

// The engine's options are made from the data folder, so that member has to stay declared before
// the engine in the class. The checks are EXPECT because the ASSERT macros return from the
// function, which a constructor does not allow.
AbilityGardenFixture::AbilityGardenFixture() : engine(headlessGameOptions(data)) {
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    EXPECT_TRUE(game.Build());
    EXPECT_TRUE(game.RunToGameScene(60.0)) << log.tail(30);
}

// Looked up on each call and not kept, since a container held from before a restart would belong
// to the old scene.
eng::Container& AbilityGardenFixture::Scene() {
    auto* context = engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
    EXPECT_NE(context, nullptr);
    return *context->SceneContainer();
}

Glissom::Managers::GameAbilityManager& AbilityGardenFixture::Abilities() {
    return Scene().resolve<Glissom::Managers::GameAbilityManager>();
}

VerrinGamePlatform::Managers::AbilityManager& AbilityGardenFixture::Registry() {
    return Scene().resolve<VerrinGamePlatform::Managers::AbilityManager>();
}

Glissom::Managers::GameMarkerManager& AbilityGardenFixture::Markers() {
    return Scene().resolve<Glissom::Managers::GameMarkerManager>();
}

VerrinGamePlatform::Managers::PlayerInventory& AbilityGardenFixture::Inventory() {
    return Scene().resolve<VerrinGamePlatform::Managers::PlayerInventory>();
}

std::int64_t AbilityGardenFixture::Now() {
    return Scene().resolve<Quorrel::Groundwell::Managers::TimeManager>().GetCurrentTimestamp();
}

// The arguments are overwritten on each call, while a null type leaves the record the type it has.
// The callbacks are built last, when the record is complete.
void AbilityGardenFixture::Record(const std::string& id, int arg1, int arg2, const char* type) {
    auto& records = Registry()._Abilities;
    auto& record = records[id];
    // The lookup above adds an empty slot for an unknown id, so null here means the content has no
    // such record.
    if (record == nullptr) {
        record = std::make_shared<VerrinGamePlatform::Data::AbilityItem>();
        record->id = id;
        record->abilityType = VerrinGamePlatform::Managers::AbilityManager::OtherType;
    }
    record->arg1 = arg1;
    record->arg2 = arg2;
    if (type != nullptr) record->abilityType = type;
    Abilities().BuildAbilitiesActions();
}

AbilityGardenFixture::MothEntity& AbilityGardenFixture::Moth(bool ready, eng::Vector3 at) {
    GameEntity* made = Markers().CreateNewMoth(at, "A01", 0.0f, std::nullopt, std::nullopt, -1);
    EXPECT_NE(made, nullptr);
    auto* butterfly = dynamic_cast<MothEntity*>(made);
    // Its start runs in the next frame.
    engine.tick(0.02);
    // Done after the tick, so that the butterfly has had its start before its times are moved.
    if (ready) MakeReady(*butterfly);
    return *butterfly;
}

// Moves the start of the wait 30 days back (30 x 86400 = 2,592,000 seconds) in place of running
// the clock, then works out the time left at once. It makes ready an entity whose wait is no
// longer than that.
void AbilityGardenFixture::MakeReady(GameEntity& entity) {
    entity.data.lastTimeStamp -= 30 * 86400;
    entity.UpdateTimeLeft();
}

// The pointer leads into the save's own list and is no copy: ask again after anything that may
// add, remove or reload creatures.
const VerrinGamePlatform::Data::EntityDataItem* AbilityGardenFixture::Saved(const std::string& guid) {
    for (const auto& record : Save().creatureBucket.creatures)
        if (record.GUID == guid) return &record;
    return nullptr;
}

AbilityGardenFixture::GameEntity* AbilityGardenFixture::Live(const std::string& guid) {
    return Scene().resolve<VerrinGamePlatform::Managers::EntityManager>().GetEntityByGUID(guid);
}

void AbilityGardenFixture::Frames(double seconds, double frame) {
    // The small margin keeps rounding from adding a frame: ten steps of 0.1 add up to just under
    // 1.0, and without it an eleventh would run. A part of a frame is run whole, so 0.25 seconds
    // at 0.1 takes three frames.
    for (double passed = 0.0; passed < seconds - 1e-9; passed += frame) engine.tick(frame);
}

// Works in two waits: first for the reset task to end, then for the new scene's manager to have
// started. The answer is asked once more at the end, so a wait that gave up gives false.
bool AbilityGardenFixture::Restart() {
    auto& core = game.Project().resolve<VerrinGameCore>();
    eng::Task<> reset = core.ResetAsync(false);
    engine.runUntil([&] { return reset.isCompleted(); }, 100000, 30.0);
    auto started = [&] {
        // Fetched at each poll, because there may be no manager, or not yet the new one, while the
        // scene loads.
        auto* manager = dynamic_cast<Glissom::Managers::GameManager*>(VerrinGameCore::FetchGameManager());
        return core.IsLoaded() && manager != nullptr && manager->HasStarted();
    };
    engine.runUntil(started, 100000, 60.0);
    return started();
}

// An object marked for destruction can still be among the children. Passing it over lets a test
// see a glow gone right after the harvest, with no frame in between.
bool AbilityGardenFixture::HasChild(const GameEntity& entity, const std::string& name) {
    for (const auto& child : entity.sceneObject().children())
        if (!child->isPendingDestroy() && child->name() == name) return true;
    return false;
}

// A record whose flags were never set counts as one without the flag.
bool AbilityGardenFixture::HasFlag(const GameEntity& entity, const std::string& abilityID) {
    return entity.data.effectFlag && entity.data.effectFlag->contains(abilityID);
}

bool AbilityGardenFixture::Lists(const VerrinGamePlatform::Managers::AbilityCheck& check,
                                 const GameEntity* entity) {
    // Compares addresses, so another entity of the same type and id does not count.
    for (const GameEntity* listed : check._updatedEntityList)
        if (listed == entity) return true;
    return false;
}

}  // namespace test
